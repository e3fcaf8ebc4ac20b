/*
 * Turns a report row and its parameters into a title and into SQL over VECI. The table kRadky ties
 * the command ids to a row and its descriptors, and the row then selects the title's form and the
 * condition. The report, the summary and the summary's detail query share the condition from
 * PodminkaSestavy and add their own ordering. The detail query takes two steps: a format with the
 * condition already in it, then DoplnDotazPodrobnosti for one summary row. The condition must
 * therefore hold no percent sign, which DoplnVzor would read as a placeholder.
 */
#include "reports/DotazySestav.h"

#include <wx/wxcrt.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/Datum.h"
#include "core/Resource.h"
#include "platform/db/SqlText.h"

namespace {

// A new RadekSestavy value needs an entry here and a case in both DoplnTitulek and
// PodminkaSestavy. Without the cases its title and condition stay empty, and the WHERE of its
// queries has nothing after it.
const RadekPrikazu kRadky[] = {
    {RadekSestavy::Mistnost, ID_SESTAVA_MISTNOST, ID_SOUCET_MISTNOST, &SESTAVA_MISTNOST, &SOUCET_MISTNOST},
    {RadekSestavy::Skupina, ID_SESTAVA_SKUPINA, ID_SOUCET_SKUPINA, &SESTAVA_SKUPINA, &SOUCET_SKUPINA},
    {RadekSestavy::Zamestnanec, ID_SESTAVA_ZAMESTNANEC, ID_SOUCET_ZAMESTNANEC, &SESTAVA_ZAMESTNANEC,
     &SOUCET_ZAMESTNANEC},
    {RadekSestavy::Porizeno, ID_SESTAVA_PORIZENO, ID_SOUCET_PORIZENO, &SESTAVA_PORIZENO, &SOUCET_PORIZENO},
    {RadekSestavy::Vyrazeno, ID_SESTAVA_VYRAZENO, ID_SOUCET_VYRAZENO, &SESTAVA_VYRAZENO, &SOUCET_VYRAZENO},
    {RadekSestavy::VseVyrazene, ID_SESTAVA_VSE_VYRAZENE, ID_SOUCET_VSE_VYRAZENE, &SESTAVA_VSE_VYRAZENE,
     &SOUCET_VSE_VYRAZENE},
    {RadekSestavy::VsePlatne, ID_SESTAVA_VSE_NEVYRAZENE, ID_SOUCET_VSE_NEVYRAZENE, &SESTAVA_VSE_PLATNE,
     &SOUCET_VSE_PLATNE},
    {RadekSestavy::CenaSkupina, ID_SESTAVA_CENA_SKUPINA, ID_SOUCET_CENA_SKUPINA, &SESTAVA_CENA_SKUPINA,
     &SOUCET_CENA_SKUPINA},
    {RadekSestavy::Cena, ID_SESTAVA_CENA, ID_SOUCET_CENA, &SESTAVA_CENA, &SOUCET_CENA},
};

wxString Datum(int32_t nDatum) {
    wxString text;
    FormatDatum(text, nDatum);
    return text;
}

}  // namespace

// The result points into the static table, so it stays valid and is not the caller's to delete.
const RadekPrikazu* NajdiRadekPrikazu(int nId) {
    for (const RadekPrikazu& r : kRadky)
        if (r.nIdSestavy == nId || r.nIdSouctu == nId) return &r;
    return nullptr;
}

const RadekPrikazu* RadkyPrikazu(size_t& nPocet) {
    nPocet = std::size(kRadky);
    return kRadky;
}

wxString FormatCena(double d) {
    // The largest double has 309 digits before the point; with a sign, the point and two decimals
    // that makes 313 characters, so 400 hold any finite price.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 2);
    if (res.ec != std::errc()) return wxString();
    return wxString::FromAscii(buf, static_cast<size_t>(res.ptr - buf));
}

// "%s: %.02f %%" with {"A", "5.00"} gives "A: 5.00 %". Inserted values are not scanned again, so a
// percent sign in a name stays as it is. A conversion ends at its first letter, so "%ld" would
// leave a "d" behind, and a literal percent sign before later text must be doubled.
wxString DoplnVzor(const wxString& strVzor, std::initializer_list<wxString> hodnoty) {
    wxString vysledek;
    auto dalsi = hodnoty.begin();
    for (auto it = strVzor.begin(); it != strVzor.end(); ++it) {
        if (*it != '%') {
            vysledek += *it;
            continue;
        }
        auto konec = it + 1;
        if (konec != strVzor.end() && *konec == '%') {
            vysledek += '%';
            it = konec;
            continue;
        }
        // Flags, width and precision up to the conversion letter.
        while (konec != strVzor.end() && !wxIsalpha(*konec)) ++konec;
        // No letter up to the end means no conversion: the rest, as in "50%", is copied unchanged.
        if (konec == strVzor.end()) {
            vysledek += wxString(it, strVzor.end());
            break;
        }
        // A placeholder with no value left disappears from the text, and surplus values are
        // ignored.
        if (dalsi != hodnoty.end()) vysledek += *dalsi++;
        // The loop's own step then moves past the conversion letter.
        it = konec;
    }
    return vysledek;
}

wxString DoplnTitulek(RadekSestavy radek, const wxString& strTitulek, const ParametrySestavy& p) {
    wxString titulek;
    switch (radek) {
        case RadekSestavy::Mistnost:
        case RadekSestavy::Skupina:
            titulek = strTitulek + p.strNazev;
            break;
        case RadekSestavy::Zamestnanec:
            titulek = strTitulek + p.strNazev + " (" + p.strPrijmeni + " " + p.strJmeno + ")";
            break;
        case RadekSestavy::Porizeno:
        case RadekSestavy::Vyrazeno:
            // Here and in the two price rows the descriptor's title is a format, so its
            // placeholders must come in the order of these values. In the other rows it is plain
            // text.
            titulek = DoplnVzor(strTitulek, {Datum(p.nOd), Datum(p.nDo)});
            break;
        case RadekSestavy::VseVyrazene:
        case RadekSestavy::VsePlatne:
            titulek = strTitulek;
            break;
        case RadekSestavy::CenaSkupina:
            titulek = DoplnVzor(strTitulek, {p.strNazev, FormatCena(p.dOd), FormatCena(p.dDo)});
            break;
        case RadekSestavy::Cena:
            titulek = DoplnVzor(strTitulek, {FormatCena(p.dOd), FormatCena(p.dDo)});
            break;
    }
    // The cut comes after the values are in, so a long name can cost the title its end, such as
    // the employee's closing bracket.
    return titulek.Left(kMaxTitulek);
}

// The terms are joined by AND alone, which lets DotazPodrobnostiSouctu append more of them without
// brackets. A condition with OR would have to bring its own.
wxString PodminkaSestavy(RadekSestavy radek, const ParametrySestavy& p) {
    switch (radek) {
        case RadekSestavy::Mistnost:
            return "VECI.ID_MISTO_VECI=" + SqlInt(p.nId) + " AND NOT VECI.VYRAZENO";
        case RadekSestavy::Skupina:
            return "VECI.ID_SKUPINA_VECI=" + SqlInt(p.nId) + " AND NOT VECI.VYRAZENO";
        case RadekSestavy::Zamestnanec:
            return "VECI.ID_LIDE_VECI=" + SqlInt(p.nId) + " AND NOT VECI.VYRAZENO";
        // The discard flag is not tested here, so assets acquired in the period are included even
        // if discarded since.
        case RadekSestavy::Porizeno:
            return "VECI.DATUM_PORIZENI>=" + SqlInt(p.nOd) + " AND VECI.DATUM_PORIZENI<=" + SqlInt(p.nDo);
        case RadekSestavy::Vyrazeno:
            return "VECI.DATUM_VYRAZENI>=" + SqlInt(p.nOd) + " AND VECI.DATUM_VYRAZENI<=" + SqlInt(p.nDo) +
                   " AND VECI.VYRAZENO";
        case RadekSestavy::VseVyrazene:
            return "VECI.VYRAZENO";
        case RadekSestavy::VsePlatne:
            return "NOT VECI.VYRAZENO";
        case RadekSestavy::CenaSkupina:
            return "VECI.ID_SKUPINA_VECI=" + SqlInt(p.nId) + " AND VECI.CENA >= " + SqlDouble(p.dOd) +
                   " AND VECI.CENA <= " + SqlDouble(p.dDo) + " AND NOT VECI.VYRAZENO";
        case RadekSestavy::Cena:
            return "VECI.CENA >= " + SqlDouble(p.dOd) + " AND VECI.CENA <= " + SqlDouble(p.dDo) +
                   " AND NOT VECI.VYRAZENO";
    }
    return wxString();
}

wxString DotazSestavy(RadekSestavy radek, const ParametrySestavy& p) {
    // The price report's query has always had two blanks after WHERE.
    const wxString zacatek =
        radek == RadekSestavy::Cena ? "SELECT * FROM VECI WHERE  " : "SELECT * FROM VECI WHERE ";
    return zacatek + PodminkaSestavy(radek, p) + " ORDER BY VECI.INVC DESC";
}

wxString DotazSouctu(RadekSestavy radek, const ParametrySestavy& p) {
    // The sort keys are the four columns by which the detail query picks out a summary row.
    return "SELECT * FROM VECI WHERE " + PodminkaSestavy(radek, p) +
           " ORDER BY VECI.NAZEV DESC, VECI.CENA DESC, VECI.DATUM_PORIZENI DESC, VECI.ID_SKUPINA_VECI";
}

// The result is a format and not yet a query; its five placeholders must keep the order in which
// DoplnDotazPodrobnosti supplies the values.
wxString DotazPodrobnostiSouctu(RadekSestavy radek, const ParametrySestavy& p) {
    // A row holds the pieces of one name byte for byte and of exactly one price: the name is compared
    // without the register's case-insensitive collation, the price between its two neighbouring doubles.
    return "SELECT * FROM VECI WHERE " + PodminkaSestavy(radek, p) +
           " AND VECI.NAZEV='%s' COLLATE BINARY AND VECI.CENA>%.17g AND VECI.CENA<%.17g"
           " AND VECI.ID_SKUPINA_VECI=%d AND VECI.DATUM_PORIZENI=%d ORDER BY VECI.INVC DESC";
}

wxString SqlPresne(double d) {
    // The neighbour of the largest price is infinite, which SQLite reads from a literal too large for a
    // double.
    if (std::isinf(d)) return d > 0 ? "9e999" : "-9e999";
    char buf[64];
    // Seventeen significant digits tell any two doubles apart: 0.1 becomes 0.10000000000000001.
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 17);
    if (res.ec != std::errc()) return wxString();
    return wxString::FromAscii(buf, static_cast<size_t>(res.ptr - buf));
}

wxString DoplnDotazPodrobnosti(const wxString& strVzor, const wxString& strNazev, double dCena,
                               int32_t nIdSkupina, int32_t nPorizeno) {
    // For a price of 100 the bounds are written 99.999999999999986 and 100.00000000000001. No
    // other double lies between them, so the strict comparisons leave only 100 itself.
    const double dPod = std::nextafter(dCena, -std::numeric_limits<double>::infinity());
    const double dNad = std::nextafter(dCena, std::numeric_limits<double>::infinity());
    return DoplnVzor(strVzor, {SqlQuote(strNazev), SqlPresne(dPod), SqlPresne(dNad), SqlInt(nIdSkupina),
                               SqlInt(nPorizeno)});
}
