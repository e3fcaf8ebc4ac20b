/*
 * Checks what was typed into a parameter dialog and, where a name or code is asked for, finds its
 * row. The first failed test ends the check and names its field, and the caller's strings stay
 * trimmed even then. DotazVolby builds the exact-match query; Vyhledej runs it and turns both an
 * empty result and a DbException into a refusal. The group and price check joins that look-up with
 * ZkontrolujCeny.
 */
#include "reports/VolbaParametru.h"

#include "core/Datum.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/DbException.h"
#include "platform/db/SqlText.h"

namespace {

constexpr uint32_t kPrazdne = 80;
constexpr uint32_t kZakazaneZnaky = 120;
constexpr uint32_t kDatabaze = 79;
constexpr uint32_t kDatum = 84;
constexpr uint32_t kCislo = 106;

void Orizni(wxString& text) {
    text.Trim(true).Trim(false);
}

// Opens the query on the recordset; true with the first row current when there is one.
template <class Set>
bool Otevri(Set& set, const wxString& strSql) {
    set.Open(strSql);
    // No match closes the recordset here; a match leaves it open, because the caller still has to
    // read the row's fields.
    if (set.IsEmpty()) {
        set.Close();
        return false;
    }
    set.MoveFirst();
    return true;
}

VysledekAkce Vyhledej(Database* pDB, DruhVolby druh, const wxString& strText, int nPole,
                      NalezenyZaznam& nalezeno) {
    const wxString strSql = DotazVolby(druh, strText);
    try {
        switch (druh) {
            case DruhVolby::Mistnost: {
                // Each kind has its own recordset class and key member. The recordset lives just
                // inside its case, so what is needed later is copied to nalezeno first; without a
                // match nalezeno keeps what it held.
                CSetMisto set(pDB);
                if (!Otevri(set, strSql)) return Odmitnuto(82, nPole);
                nalezeno.nId = set.m_ID_MISTO_MISTO;
                break;
            }
            case DruhVolby::Skupina: {
                CSetSkupina set(pDB);
                if (!Otevri(set, strSql)) return Odmitnuto(81, nPole);
                nalezeno.nId = set.m_ID_SKUPINA_SKUPINA;
                break;
            }
            case DruhVolby::Zamestnanec: {
                CSetLide set(pDB);
                if (!Otevri(set, strSql)) return Odmitnuto(83, nPole);
                nalezeno.nId = set.m_ID_LIDE_LIDE;
                nalezeno.strJmeno = set.m_JMENO;
                nalezeno.strPrijmeni = set.m_PRIJMENI;
                break;
            }
        }
    } catch (const DbException&) {
        // The dialog stays open on the field: the user may try again.
        return Odmitnuto(kDatabaze, nPole);
    }
    // The key goes out twice, in nalezeno and in the result, so a caller that keeps just the
    // result still has it.
    VysledekAkce ok;
    ok.nId = nalezeno.nId;
    return ok;
}

// A typed name or code before its look-up.
VysledekAkce ZkontrolujText(const wxString& strText, int nPole) {
    if (strText.empty()) return Odmitnuto(kPrazdne, nPole);
    if (CheckForbiddenChars(strText)) return Odmitnuto(kZakazaneZnaky, nPole);
    return {};
}

}  // namespace

wxString DotazVolby(DruhVolby druh, const wxString& strText) {
    // The text stands between single quotes in the SQL, where a lone quote would end the literal:
    // a'b becomes a''b.
    const wxString t = SqlQuote(strText);
    switch (druh) {
        case DruhVolby::Mistnost:
            return "SELECT * FROM MISTO WHERE MISTO.NAZEV='" + t + "' AND MISTO.UKAZOVAT";
        case DruhVolby::Skupina:
            return "SELECT * FROM SKUPINA WHERE SKUPINA.NAZEV='" + t + "' AND SKUPINA.UKAZOVAT";
        case DruhVolby::Zamestnanec:
            return "SELECT * FROM LIDE WHERE LIDE.KOD='" + t + "' AND LIDE.UKAZOVAT";
    }
    // Reached just by a value outside the enumerators, as each case above returns.
    return wxString();
}

VysledekAkce NajdiVolbu(Database* pDB, DruhVolby druh, wxString& strText, int nPole,
                        NalezenyZaznam& nalezeno) {
    Orizni(strText);
    const VysledekAkce kontrola = ZkontrolujText(strText, nPole);
    if (!kontrola.Ok()) return kontrola;
    return Vyhledej(pDB, druh, strText, nPole, nalezeno);
}

VysledekAkce ZkontrolujObdobi(wxString& strOd, wxString& strDo, int32_t& nOd, int32_t& nDo) {
    Orizni(strOd);
    Orizni(strDo);
    // Both texts are tested for being empty before either is parsed: a malformed "from" beside an
    // empty "to" gives 80 on "to", not 84 on "from".
    if (strOd.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_OD);
    if (strDo.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_DO);
    wxDateTime od, do_;
    if (!ParseQVDate(strOd, od)) return Odmitnuto(kDatum, IDC_VOLBA_OD);
    if (!ParseQVDate(strDo, do_)) return Odmitnuto(kDatum, IDC_VOLBA_DO);
    // Written after both dates parsed, so a refusal leaves both outputs as they were.
    nOd = DatumFromOleDate(od);
    nDo = DatumFromOleDate(do_);
    return {};
}

VysledekAkce ZkontrolujCeny(wxString& strOd, wxString& strDo, double& dOd, double& dDo) {
    Orizni(strOd);
    Orizni(strDo);
    if (strOd.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_CENA_OD);
    if (strDo.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_CENA_DO);
    if (!ParseQVDouble(strOd, dOd)) return Odmitnuto(kCislo, IDC_VOLBA_CENA_OD);
    // dOd is already filled when this one fails, so the outputs count only together with an Ok
    // result.
    if (!ParseQVDouble(strDo, dDo)) return Odmitnuto(kCislo, IDC_VOLBA_CENA_DO);
    return {};
}

VysledekAkce ZkontrolujSkupinuACeny(Database* pDB, wxString& strNazev, wxString& strOd, wxString& strDo,
                                    NalezenyZaznam& nalezeno, double& dOd, double& dDo) {
    Orizni(strNazev);
    Orizni(strOd);
    Orizni(strDo);
    if (strNazev.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_SKUPINA);
    if (strOd.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_CENA_OD);
    if (strDo.empty()) return Odmitnuto(kPrazdne, IDC_VOLBA_CENA_DO);
    if (CheckForbiddenChars(strNazev)) return Odmitnuto(kZakazaneZnaky, IDC_VOLBA_SKUPINA);
    // An unknown group beside a malformed price is therefore reported as the group's error.
    const VysledekAkce hledani = Vyhledej(pDB, DruhVolby::Skupina, strNazev, IDC_VOLBA_SKUPINA, nalezeno);
    if (!hledani.Ok()) return hledani;
    // The two price texts were found filled above, so a refusal from here can only be 106.
    const VysledekAkce ceny = ZkontrolujCeny(strOd, strDo, dOd, dDo);
    if (!ceny.Ok()) return ceny;
    // The look-up's result is returned rather than the prices' one, because it carries the group's
    // key.
    return hledani;
}
