#pragma once

#include <wx/string.h>

#include <cstdint>

// The control ids of the asset form's fields, group boxes and look-up buttons. The pages' logic names them as
// the field an error is about or the one the focus goes to next; the window builds its controls with them.
struct IdyFormulare {
    enum : int {
        IDC_INVC = 1002,
        IDC_DATUM = 1003,
        IDC_NAZEV = 1004,
        IDC_SKUPINA = 1005,
        IDC_POPIS_SKUPINY = 1009,
        IDC_MISTNOST = 1010,
        IDC_NABYTI = 1012,
        IDC_POZNAMKA = 1013,
        IDC_POPIS_MISTNOSTI = 1014,
        IDC_KOD_ODPOVEDNEHO = 1017,
        IDC_JMENO_ODPOVEDNEHO = 1018,
        IDC_CENA = 1024,
        IDC_MAJETEK = 1026,
        IDC_ZARAZENI = 1027,
        // The look-up buttons beside the code lists' fields, on the pages that have them.
        IDC_NACIST_SKUPINU = 1006,
        IDC_NALISTOVAT_SKUPINU = 1007,
        IDC_NALISTOVAT_MISTNOST = 1011,
        IDC_NACIST_MISTNOST = 1015,
        IDC_NACIST_ZAMESTNANCE = 1019,
        IDC_NALISTOVAT_ZAMESTNANCE = 1020,
    };
};

// The twelve texts of the asset form, as the new-asset, corrections and browse pages hold them.
struct TextyMajetku {
    wxString m_strInvc;
    wxString m_strNazev;
    wxString m_strNabyti;
    wxString m_strCena;
    wxString m_strPoznamka;
    wxString m_strDatum;
    wxString m_strSkupina;
    wxString m_strPopisSkupiny;
    wxString m_strMistnost;
    wxString m_strPopisMistnosti;
    wxString m_strKodOdpovedneho;
    wxString m_strJmenoOdpovedneho;

    void VymazTexty() { *this = TextyMajetku(); }
};

// The form's values that its code lists fill: the texts, the key of the asset shown (-1: a new one, or
// none) and the keys of its group, room and responsible employee (-1: not resolved).
struct HodnotyMajetku : TextyMajetku {
    int32_t m_nIdVeci = -1;
    int32_t m_nIdSkupina = -1;
    int32_t m_nIdMisto = -1;
    int32_t m_nIdLide = -1;
};
