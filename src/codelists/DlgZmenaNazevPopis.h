#pragma once

#include "codelists/DlgZmenaZaznamu.h"
#include "codelists/PoleCiselniku.h"

// The change dialog of the code lists whose entries are a name and a description (groups, rooms):
// "&Název" (1004) and "&Popis *" (1075), with the values of the last load in m_strPuvodniNazev and
// m_strPuvodniPopis. Enter in the description saves.
class CDlgZmenaNazevPopis : public CDlgZmenaZaznamu, public PoleNazevPopis {
public:
    static constexpr int IDC_NAZEV = 1004;
    static constexpr int IDC_POPIS = 1075;

    bool Validate() override;

    wxString m_strPuvodniNazev;
    wxString m_strPuvodniPopis;

    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pPopis = nullptr;

protected:
    CDlgZmenaNazevPopis(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info,
                        int nIdHledany, const wxString& strPopisekHledany);

    void Puvodni() override;
    void PovolPole(bool bPovolit) override;
    CQVEdit* KlicovePole() const override { return m_pNazev; }
    CQVEdit* PosledniPole() const override { return m_pPopis; }

    // After a load: the row's values into the fields and the loaded values, the focus on the name.
    using CDlgZmenaZaznamu::Nacteno;
    bool Nacteno(const VysledekAkce& vysledek, const PoleNazevPopis& pole);

private:
    void ZapisPole();
};
