// The settings file comes from the user's folder, so its reader must take any bytes: the input is
// written as stset.dat and loaded as the program loads it. What loads must save and load back the same,
// and no text read holds a NUL.

#include <filesystem>

#include "FuzzSoubor.h"
#include "FuzzTarget.h"
#include "core/Nastaveni.h"

namespace {

// The first field in which the two differ, or nullptr.
const char* Difference(const CNastaveni& a, const CNastaveni& b) {
    if (a.m_strJmeno != b.m_strJmeno) return "the user's name changed on a save and load";
    if (a.m_strHeslo != b.m_strHeslo) return "the password changed on a save and load";
    if (a.m_bHesloPriStartu != b.m_bHesloPriStartu) return "the password option changed on a save and load";
    if (a.m_bUzamykani != b.m_bUzamykani) return "the locking option changed on a save and load";
    if (a.m_nSestava != b.m_nSestava) return "the report changed on a save and load";
    if (a.m_nOdpovedny != b.m_nOdpovedny) return "the responsible person changed on a save and load";
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PripravSouborovyFuzz();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = ZapisVstup("stset.dat", data, size);
    const wxString name = wxString::FromUTF8(file.string());

    CNastaveni loaded;
    if (!loaded.Load(name)) return 0;
    // A password is kept only with a security option; without one it must not survive a load.
    if (!loaded.m_bHesloPriStartu && !loaded.m_bUzamykani && !loaded.m_strHeslo.empty())
        FuzzFail("a password was read without a security option");
    if (loaded.m_strJmeno.find(wxUniChar(0)) != wxString::npos) FuzzFail("a name was read with a NUL");
    if (loaded.m_strHeslo.find(wxUniChar(0)) != wxString::npos) FuzzFail("a password was read with a NUL");

    const wxString againName = wxString::FromUTF8((AdresarFuzzu() / "stset2.dat").string());
    CNastaveni reloaded;
    if (!loaded.Save(againName)) FuzzFail("settings that loaded do not save");
    if (!reloaded.Load(againName)) FuzzFail("saved settings do not load");
    // The five bytes the code page leaves undefined are read as U+FFFD and saved as '?', so such a name
    // (the name or the password) changes once; after that a save and a load change nothing.
    CNastaveni expected = loaded;
    expected.m_strJmeno.Replace(wxString(wxUniChar(0xFFFD)), "?");
    expected.m_strHeslo.Replace(wxString(wxUniChar(0xFFFD)), "?");
    if (const char* what = Difference(expected, reloaded)) FuzzFail(what);
    return 0;
}
