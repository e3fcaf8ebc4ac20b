// A selected-data file comes from anywhere, so its readers must take any bytes: the input is written as a
// file and read as the import does. What they accept must be whole and consistent: the counts of the
// header, the lengths of the columns, every asset's group (and room and employee unless discarded) in the
// file, and nothing left over after the closing MAGIC; prices finite, dates -1 or days of the calendar, and
// no text holding U+0000.

#include <wx/datetime.h>

#include <cmath>
#include <filesystem>

#include "FuzzSoubor.h"
#include "FuzzTarget.h"
#include "backup/CteniVyberu.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PripravSouborovyFuzz();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = ZapisVstup("Zaloha.sts", data, size);
    CVstupVyberu f;
    if (!f.Otevri(wxString::FromUTF8(file.string()))) FuzzFail("cannot open the input file");
    ObsahVyberu o;
    int32_t nPosledni = 0;
    const VysledekVyberu v = CtiVyber(f, o, [&](int32_t n) {
        if (n != nPosledni + 1) FuzzFail("the progress skipped an asset");
        nPosledni = n;
        return false;
    });
    if (v.bPreruseno) FuzzFail("a reading nobody cancelled was cancelled");
    if (!v.Ok()) {
        if (v.nChyba != 52 && v.nChyba != 113 && v.nChyba != 114) FuzzFail("an unknown error code");
        return 0;
    }
    const ZahlaviVyberu& z = o.m_zahlavi;
    if (z.magic != kMagicVyberu || z.pocetSkupin <= 0 || z.pocetMajetku <= 0 ||
        o.m_mapSkupiny.size() != size_t(z.pocetSkupin) ||
        o.m_mapMistnosti.size() != size_t(z.pocetMistnosti) ||
        o.m_mapZamestnanci.size() != size_t(z.pocetZamestnancu) ||
        o.m_vecMajetek.size() != size_t(z.pocetMajetku))
        FuzzFail("a file was taken whose header does not match its records");
    for (const auto& [i, r] : o.m_mapSkupiny)
        if (i < 0 || r.strNazev.empty() || r.strNazev.length() > 32 || r.strPopis.length() > 128)
            FuzzFail("a group breaking its rules was taken");
    auto den = [](int32_t n) {
        const int32_t d = n % 100, m = n / 100 % 100, y = n / 10000;
        return n == -1 || (n > 0 && y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 &&
                           d <= wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), y));
    };
    auto bezNul = [](const wxString& s) { return s.find(wxUniChar(0)) == wxString::npos; };
    for (const auto& [i, r] : o.m_mapZamestnanci)
        if (!den(r.nNarozeni) || !bezNul(r.strKod) || !bezNul(r.strJmeno) || !bezNul(r.strPrijmeni) ||
            !bezNul(r.strAdresa))
            FuzzFail("an employee with a date that is no day or a text holding U+0000 was taken");
    for (const CRecMajetek& r : o.m_vecMajetek) {
        if (r.strInvc.empty() || r.strInvc.length() > 32 || r.strNazev.empty() || r.strNazev.length() > 128)
            FuzzFail("an asset breaking its rules was taken");
        if (!std::isfinite(r.dCena) || !den(r.nDatumPorizeni) || !den(r.nDatumVyrazeni))
            FuzzFail("an asset with a price or date no export writes was taken");
        if (!bezNul(r.strInvc) || !bezNul(r.strNazev) || !bezNul(r.strNabyti) || !bezNul(r.strPoznamka))
            FuzzFail("an asset text holding U+0000 was taken");
        if (!o.m_mapSkupiny.count(r.nSkupina) ||
            (!r.bVyrazeno &&
             (!o.m_mapMistnosti.count(r.nMistnost) || !o.m_mapZamestnanci.count(r.nZamestnanec))))
            FuzzFail("an asset naming a record the file lacks was taken");
    }
    if (nPosledni != z.pocetMajetku) FuzzFail("the progress did not count every asset");
    return 0;
}
