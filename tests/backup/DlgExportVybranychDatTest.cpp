/*
 * Fills the register with rows through SQL, moves list rows as a user would, presses Start and
 * takes the written file apart again to compare its fields. The lists are read when the dialog
 * opens and again when a mode is chosen, so rows have to be inserted before that. Start runs the
 * whole export before the click returns, which lets the tests check results on the next line;
 * those that act halfway do so from an idle handler. Failure and cancelling are judged by whether
 * an earlier file in the target's place survives byte for byte.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <optional>

#include "../backup/logic/RozlozenyVyber.h"
#include "ExpectDialog.h"
#include "FileSizeLimit.h"
#include "OdmitnutaVolba.h"
#include "ProgramovyAdresar.h"
#include "backup/DlgExportVybranychDat.h"
#include "core/Cp1250.h"
#include "core/Datum.h"
#include "platform/controls/ShadeButton.h"
#include "platform/db/SqlText.h"

namespace fs = std::filesystem;

namespace {

using driver::Shown;
using Dlg = CDlgExportVybranychDat;
using Seznam = CSeznamPolozek<PolozkaExportu>;

const wxString kHotovo = U("Export dat byl úspěšně dokončen!");
const wxString kPreruseno = U("Export dat byl přerušen uživatelem, záloha není kompletní");

Seznam* Zdroj(wxWindow* dlg) {
    return driver::Control<Seznam>(dlg, Dlg::IDC_ZDROJ);
}
Seznam* Export(wxWindow* dlg) {
    return driver::Control<Seznam>(dlg, Dlg::IDC_EXPORT);
}
wxString Pokrok(wxWindow* dlg) {
    return driver::Control<wxStaticText>(dlg, Dlg::IDC_TEXT_POKROKU)->GetLabel();
}

// The first texts of a list's rows, top to bottom.
std::vector<wxString> Radky(Seznam* s) {
    std::vector<wxString> v;
    for (long i = 0; i < s->GetItemCount(); ++i) v.push_back(s->GetItemText(i, 0));
    return v;
}

// Gives each column as its title and width in one string, such as "Skupina 120", so one comparison
// covers both.
std::vector<wxString> Sloupce(Seznam* s) {
    std::vector<wxString> v;
    for (int i = 0; i < s->GetColumnCount(); ++i) {
        wxListItem item;
        // GetColumn fills only the fields named in the mask; without it the text or the width
        // would be missing.
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        s->GetColumn(i, item);
        v.push_back(wxString::Format("%s %d", item.GetText(), item.GetWidth()));
    }
    return v;
}

// Selects the rows of those first texts (and no other) as a user's clicks would.
void Vyber(Seznam* s, std::initializer_list<const char*> texty) {
    // Any earlier selection has to go first, or the next move would take those rows along.
    s->ZrusVyber();
    for (const char* t : texty)
        for (long i = 0; i < s->GetItemCount(); ++i)
            if (s->GetItemText(i, 0) == U(t))
                s->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Sends the list's activation event straight to its handlers instead of moving a mouse. The row is
// selected first, because the event takes its index from the selection.
void Poklepej(Seznam* s, const char* text) {
    Vyber(s, {text});
    wxListEvent e(wxEVT_LIST_ITEM_ACTIVATED, s->GetId());
    e.m_itemIndex = s->Vybrana();
    e.SetEventObject(s);
    s->GetEventHandler()->ProcessEvent(e);
}

// Sends the heading click as an event too; columns count from 0.
void KlikNaSloupec(Seznam* s, int nSloupec) {
    wxListEvent e(wxEVT_LIST_COL_CLICK, s->GetId());
    e.m_col = nSloupec;
    e.SetEventObject(s);
    s->GetEventHandler()->ProcessEvent(e);
}

// Expected text in Windows-1250, the encoding in which the file holds its strings.
std::string C(const char* s) {
    return ToCp1250(U(s));
}

class ExportVyberu : public ProgramovyAdresar {
protected:
    fs::path Cil() const { return Dir() / "Export" / "Zaloha.sts"; }

    // Returns the new row's key. SQLite keeps the last key per connection, so it must be asked on
    // the handle that ran the insert, before another insert replaces it.
    int32_t Vloz(const wxString& sql) {
        Db().Execute(sql);
        return static_cast<int32_t>(sqlite3_last_insert_rowid(Db().Handle()));
    }
    int32_t Skupina(const char* nazev, const char* popis = "", bool ukazovat = true) {
        return Vloz(wxString::Format("INSERT INTO SKUPINA (NAZEV, POPIS, UKAZOVAT) VALUES ('%s', '%s', %d)",
                                     SqlQuote(U(nazev)), SqlQuote(U(popis)), ukazovat ? 1 : 0));
    }
    // NULLIF turns an empty description into NULL, so a room made with the default tests how the
    // export writes a NULL text: as an empty string.
    int32_t Misto(const char* nazev, const char* popis = "") {
        return Vloz(
            wxString::Format("INSERT INTO MISTO (NAZEV, POPIS, ID_LIDE_MISTO, UKAZOVAT) VALUES ('%s', "
                             "NULLIF('%s', ''), -1, 1)",
                             SqlQuote(U(nazev)), SqlQuote(U(popis))));
    }
    int32_t Lide(const char* kod, const char* jmeno = "Jan", const char* prijmeni = "Novák") {
        return Vloz(
            wxString::Format("INSERT INTO LIDE (KOD, JMENO, PRIJMENI, ROZSIRENE, IS_DOKLAD, IS_NAROZENI, "
                             "IS_ADRESA, IS_FUNKCE, NAROZENI, UKAZOVAT) VALUES ('%s', '%s', '%s', 0, 0, 0, "
                             "0, 0, -1, 1)",
                             SqlQuote(U(kod)), SqlQuote(U(jmeno)), SqlQuote(U(prijmeni))));
    }
    // Dates are numbers in the order year, month, day, and -1 stands for none. The discard flag
    // and the discard date are set together, so an asset is either in use with -1 or discarded
    // with a date. The note is always NULL.
    int32_t Vec(const char* invc, const char* nazev, int32_t skupina, int32_t misto, int32_t lide,
                double cena = 100, bool vyrazeno = false) {
        return Vloz(
            wxString::Format("INSERT INTO VECI (INVC, CENA, NAZEV, DATUM_PORIZENI, DATUM_VYRAZENI, "
                             "ID_MISTO_VECI, ID_LIDE_VECI, NABYTI, ID_SKUPINA_VECI, POZNAMKA, VYRAZENO) "
                             "VALUES ('%s', %s, '%s', 20230115, %d, %d, %d, 'dar', %d, NULL, %d)",
                             SqlQuote(U(invc)), SqlDouble(cena), SqlQuote(U(nazev)), vyrazeno ? 20240601 : -1,
                             misto, lide, skupina, vyrazeno ? 1 : 0));
    }

    // Moves those rows of the source list into the export list with "Přidat".
    static void Pridej(wxWindow* dlg, std::initializer_list<const char*> texty) {
        // Vyber drops the earlier selection, so only the named rows move. A text that matches no
        // row moves nothing and raises no error here.
        Vyber(Zdroj(dlg), texty);
        driver::Click(dlg, Dlg::IDC_PRIDAT);
    }

    // A file that cannot be taken apart fails the test at this point, but the parts are still
    // returned, so callers check the sizes before they index.
    RozlozenyVyber Soubor() const {
        const RozlozenyVyber o = RozlozVyber(Obsah(Cil()));
        EXPECT_EQ(o.chyba, "");
        return o;
    }
};

TEST_F(ExportVyberu, OneGroupWritesItsRoomsInKeyOrderAndIndexesInTheOrderTheAssetsMetThem) {
    const int32_t jn = Lide("JN", "Jan", "Novák");
    const int32_t a = Misto("A", "");
    // A is inserted before B and so has the lower key, while V1 below lies in B and makes the
    // export meet B first. The two orders must differ for the index checks to mean anything.
    const int32_t b = Misto("B", "druhé patro");
    const int32_t g = Skupina("Kancelář", "stoly");
    Vec("V1", "Stůl € ő 中", g, b, jn, 1234.5);
    Vec("V2", "Židle", g, a, jn, 99.9);
    Vec("V3", "Skříň", g, b, jn);
    // Not chosen for the export, so it must not be counted among the groups in the file.
    Skupina("Jiná");

    Shown<Dlg> dlg(nullptr);
    Pridej(dlg.get(), {"Kancelář"});
    Boxy boxy;
    driver::Click(dlg.get(), IDOK);
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{kHotovo});
    EXPECT_EQ(boxy.Druhy(), std::vector<int>{QVMB_INFORMATION});
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.sts"});

    const RozlozenyVyber o = Soubor();
    EXPECT_EQ(o.magic, 0x01010101u);
    EXPECT_EQ(o.datum, DatumFromOleDate(wxDateTime::Now()));
    // The expected counts in order: one group, two rooms, one employee shared by all the assets,
    // three assets.
    EXPECT_EQ((std::vector<int32_t>{o.pocetSkupin, o.pocetMistnosti, o.pocetZamestnancu, o.pocetMajetku}),
              (std::vector<int32_t>{1, 2, 1, 3}));
    ASSERT_EQ(o.mistnosti.size(), 2u);
    // A (the lower key) first, though B was met first.
    EXPECT_EQ(o.mistnosti[0].nazev, "A");
    EXPECT_EQ(o.mistnosti[0].index, 1);
    EXPECT_EQ(o.mistnosti[0].popis, "");
    EXPECT_EQ(o.mistnosti[1].nazev, "B");
    EXPECT_EQ(o.mistnosti[1].index, 0);
    EXPECT_EQ(o.mistnosti[1].popis, C("druhé patro"));
    ASSERT_EQ(o.majetek.size(), 3u);
    // Assets refer to a room by its index, not by its place among the records. B has index 0 and A
    // has 1, so V1, V2 and V3, which lie in B, A and B, carry 0, 1, 0.
    EXPECT_EQ((std::vector<int32_t>{o.majetek[0].mistnost, o.majetek[1].mistnost, o.majetek[2].mistnost}),
              (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(o.majetek[0].invc, "V1");
    // Windows-1250 has codes for ů, € and ő (F9, 80 and F5) but none for the Chinese character,
    // which becomes a question mark.
    EXPECT_EQ(o.majetek[0].nazev, std::string("St\xF9l \x80 \xF5 ?"));
    EXPECT_EQ(o.majetek[0].cena, 1234.5);
    EXPECT_EQ(o.majetek[0].porizeni, 20230115);
    EXPECT_EQ(o.majetek[0].vyrazeni, -1);
    EXPECT_EQ(o.majetek[0].nabyti, "dar");
    // The note is NULL in the register and comes out as an empty string.
    EXPECT_EQ(o.majetek[0].poznamka, "");
    EXPECT_EQ(o.majetek[1].cena, 99.9);
    for (const MajetekVSouboru& m : o.majetek) {
        EXPECT_EQ(m.skupina, 0);
        EXPECT_EQ(m.zamestnanec, 0);
        EXPECT_EQ(m.vyrazeno, 0u);
    }
    ASSERT_EQ(o.skupiny.size(), 1u);
    EXPECT_EQ(o.skupiny[0].nazev, C("Kancelář"));
    EXPECT_EQ(o.skupiny[0].popis, "stoly");
    EXPECT_EQ(o.skupiny[0].ukazovat, 1u);
    ASSERT_EQ(o.zamestnanci.size(), 1u);
    EXPECT_EQ(o.zamestnanci[0].kod, "JN");
    EXPECT_EQ(o.zamestnanci[0].prijmeni, C("Novák"));
    EXPECT_EQ(o.zamestnanci[0].narozeni, -1);
}

TEST_F(ExportVyberu, DiscardedAssetsComeOnlyWith1043AndWithoutTheirRoomAndEmployee) {
    const int32_t m = Misto("M");
    const int32_t l = Lide("L");
    const int32_t g = Skupina("Stroje");
    Vec("V1", "Soustruh", g, m, l);
    // A room and employee that are not there: the export must not look for them.
    Vec("V2", "Lis", g, 404, 405, 10, true);
    // The same register is exported twice, first without and then with the discarded assets; the
    // second file replaces the first.
    for (bool bVyrazene : {false, true}) {
        Shown<Dlg> dlg(nullptr);
        Pridej(dlg.get(), {"Stroje"});
        if (bVyrazene) driver::Toggle(dlg.get(), Dlg::IDC_VCETNE_VYRAZENYCH);
        Boxy boxy;
        driver::Click(dlg.get(), IDOK);
        ASSERT_EQ(boxy.Texty(), std::vector<wxString>{kHotovo});
        const RozlozenyVyber o = Soubor();
        ASSERT_EQ(o.majetek.size(), bVyrazene ? 2u : 1u);
        // The count stays 1 in both rounds, because the discarded asset brings no room or employee
        // of its own.
        EXPECT_EQ(o.pocetMistnosti, 1);
        EXPECT_EQ(o.pocetZamestnancu, 1);
        EXPECT_EQ(o.skupiny.size(), 1u);
        if (!bVyrazene) continue;
        EXPECT_EQ(o.majetek[1].invc, "V2");
        // -1 means no room and no employee. The group is still given, so a reader must expect -1
        // in these two fields but not in the group's here.
        EXPECT_EQ(o.majetek[1].mistnost, -1);
        EXPECT_EQ(o.majetek[1].zamestnanec, -1);
        EXPECT_EQ(o.majetek[1].skupina, 0);
        EXPECT_EQ(o.majetek[1].vyrazeno, 1u);
        EXPECT_EQ(o.majetek[1].vyrazeni, 20240601);
    }
}

TEST_F(ExportVyberu, GroupsMovedInTurnComeInThatOrderAndShareTheirRoomOnce) {
    const int32_t m = Misto("Sklad");
    const int32_t l = Lide("L");
    const int32_t b = Skupina("B");
    // B has the lower key but A is moved first, so key order and the order of moving differ.
    const int32_t a = Skupina("A");
    Vec("B1", "x", b, m, l);
    Vec("A1", "x", a, m, l);
    Vec("A2", "x", a, m, l);
    Shown<Dlg> dlg(nullptr);
    Pridej(dlg.get(), {"A"});
    Pridej(dlg.get(), {"B"});
    // Each moved row goes on top, so the list shows B above A although A was moved first. The
    // assets below follow the order of moving, not the order on the screen.
    EXPECT_EQ(Radky(Export(dlg.get())), (std::vector<wxString>{"B", "A"}));
    Boxy boxy;
    driver::Click(dlg.get(), IDOK);
    ASSERT_EQ(boxy.Texty(), std::vector<wxString>{kHotovo});
    const RozlozenyVyber o = Soubor();
    ASSERT_EQ(o.majetek.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{o.majetek[0].invc, o.majetek[1].invc, o.majetek[2].invc}),
              (std::vector<std::string>{"A1", "A2", "B1"}));
    // Records in key order (B's is the lower), indexes in the order met (A's first).
    ASSERT_EQ(o.skupiny.size(), 2u);
    EXPECT_EQ(o.skupiny[0].nazev, "B");
    EXPECT_EQ(o.skupiny[0].index, 1);
    EXPECT_EQ(o.skupiny[1].nazev, "A");
    EXPECT_EQ(o.skupiny[1].index, 0);
    EXPECT_EQ(o.majetek[2].skupina, 1);
    // All three assets lie in the same room, and it is written once.
    EXPECT_EQ(o.mistnosti.size(), 1u);
}

TEST_F(ExportVyberu, ABrokenRegisterEndsTheDialogWithItsErrorAndLeavesTheEarlierFile) {
    const int32_t m = Misto("M");
    const int32_t l = Lide("L");
    const int32_t g = Skupina("G");
    Vec("V1", "x", g, m, l);
    fs::create_directories(Dir() / "Export");
    const std::string dobra = Vzorek(3000, 4);
    const struct {
        const char* co;
        const char* sql;
        uint32_t chyba;
    } pripady[] = {
        {"the asset's group row is missing", "DELETE FROM SKUPINA WHERE NAZEV = 'G'", 109},
        {"the asset's employee row is missing", "DELETE FROM LIDE", 109},
        {"a text where a date belongs", "UPDATE VECI SET DATUM_PORIZENI = 'x' WHERE INVC = 'V1'", 110},
    };
    for (const auto& p : pripady) {
        Zapis(Cil(), dobra);
        Shown<Dlg> dlg(nullptr);
        Pridej(dlg.get(), {"G"});
        // The group is already in the export list when the register is broken, so Start is what
        // meets the fault. The transaction makes the change temporary.
        Db().BeginTrans();
        Db().Execute(p.sql);
        Boxy boxy;
        driver::Click(dlg.get(), IDOK);
        // Puts the deleted or changed rows back; the next case needs the group, its asset and the
        // employee again.
        Db().Rollback();
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(p.chyba)}) << p.co;
        EXPECT_FALSE(dlg.Open()) << p.co;
        EXPECT_EQ(dlg.Result(), IDCANCEL) << p.co;
        // A failed export empties both lists and drops the collected data, besides closing the
        // dialog.
        EXPECT_EQ(Zdroj(dlg.get())->GetItemCount() + Export(dlg.get())->GetItemCount(), 0) << p.co;
        EXPECT_TRUE(dlg->m_vecMajetek.empty() && dlg->m_mapSkupiny.empty()) << p.co;
        EXPECT_TRUE(Obsah(Cil()) == dobra) << p.co;
        EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.sts"}) << p.co;
    }
}

// Twenty assets in one group, and an earlier file in the target's place.
class ExportVyberuDvaceti : public ExportVyberu {
protected:
    // The rows are inserted in the constructor, so the base fixture must have the register open by
    // the end of its own.
    ExportVyberuDvaceti() {
        const int32_t m = Misto("M");
        const int32_t l = Lide("L");
        const int32_t g = Skupina("G");
        // Twenty names of 900 characters make 18000, twice the 9000 bytes that the full-disk case
        // below allows a file.
        for (int i = 1; i <= 20; ++i)
            Vec(wxString::Format("V%02d", i).utf8_str(), std::string(900, 'n').c_str(), g, m, l);
        fs::create_directories(Dir() / "Export");
        Zapis(Cil(), m_dobra);
    }

    // Runs `pri(dlg)` at the pump after the tenth asset, once.
    void PoDesatem(wxWindow* dlg, std::function<void()> pri) {
        // The export lets events through between assets, so idle events reach the dialog while the
        // click on Start is still being handled. The flag lives in the mutable lambda and so keeps
        // its value from call to call.
        dlg->Bind(wxEVT_IDLE, [dlg, pri, hotovo = false](wxIdleEvent& e) mutable {
            // Lets the toolkit's own idle handling go on after this handler.
            e.Skip();
            if (hotovo || driver::Control<wxGauge>(dlg, Dlg::IDC_POKROK)->GetValue() != 10) return;
            // Set before the call, because the action may itself lead to more idle events. It also
            // keeps the handler quiet when a second Start on the same dialog passes ten again.
            hotovo = true;
            pri();
        });
    }

    // Members are initialised before the constructor's body runs, so the content is ready when the
    // body writes it out, although it is declared further down.
    const std::string m_dobra = Vzorek(5000, 7);
};

TEST_F(ExportVyberuDvaceti, StornoOrClosingTheWindowAfterTenOfTwentyKeepsTheEarlierFileAndTheDialog) {
    for (bool bZavrit : {false, true}) {
        SCOPED_TRACE(bZavrit ? "the window closed" : "Storno");
        Shown<Dlg> dlg(nullptr);
        Pridej(dlg.get(), {"G"});
        std::vector<int> povolene;
        PoDesatem(dlg.get(), [&] {
            // Collects which controls still respond in the middle of a run; the check after the
            // click expects Storno alone.
            for (int nId : {IDOK, IDCANCEL, Dlg::IDC_ZMENIT, Dlg::IDC_PRIDAT, Dlg::IDC_ODEBRAT,
                            Dlg::IDC_ZDROJ, Dlg::IDC_EXPORT, Dlg::IDC_SKUPINY, Dlg::IDC_MISTNOSTI,
                            Dlg::IDC_ZAMESTNANCI, Dlg::IDC_VCETNE_VYRAZENYCH})
                if (driver::Enabled(dlg.get(), nId)) povolene.push_back(nId);
            // Ten of twenty assets are done, which is 50 %.
            EXPECT_EQ(Pokrok(dlg.get()), "50 % hotovo");
            if (bZavrit)
                dlg->Close();
            else
                driver::Click(dlg.get(), IDCANCEL);
        });
        Boxy boxy;
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(povolene, std::vector<int>{IDCANCEL});
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{kPreruseno});
        // Closing the window during a run counts as Storno: it stops the export and the dialog
        // stays.
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(Pokrok(dlg.get()), "0 % hotovo");
        EXPECT_EQ(driver::Control<wxGauge>(dlg.get(), Dlg::IDC_POKROK)->GetValue(), 0);
        // The chosen group is still listed, so Start can be pressed again without a new selection,
        // while the collected assets are dropped and read afresh.
        EXPECT_EQ(Radky(Export(dlg.get())), std::vector<wxString>{"G"});
        EXPECT_TRUE(dlg->m_vecMajetek.empty());
        EXPECT_TRUE(Obsah(Cil()) == m_dobra);
        EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.sts"});
        for (int nId : {IDOK, Dlg::IDC_ZMENIT, Dlg::IDC_PRIDAT, Dlg::IDC_SKUPINY, Dlg::IDC_VCETNE_VYRAZENYCH})
            EXPECT_TRUE(driver::Enabled(dlg.get(), nId)) << nId;

        // A second Start writes the whole file.
        Boxy znovu;
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(znovu.Texty(), std::vector<wxString>{kHotovo});
        EXPECT_EQ(Soubor().majetek.size(), 20u);
        // Puts the earlier file back over the one just written, as the next round compares with it
        // again.
        Zapis(Cil(), m_dobra);
    }
}

TEST_F(ExportVyberuDvaceti, RunModallyStornoStopsTheWritingAndThenClosesTheDialog) {
    Dlg dlg(nullptr);
    Boxy boxy;
    const int vysledek = driver::RunModal(dlg, [&] {
        Pridej(&dlg, {"G"});
        // This Storno arrives during the run and only stops it, which is why the dialog is still
        // modal afterwards. The second one finds nothing running and closes the dialog with
        // IDCANCEL.
        PoDesatem(&dlg, [&] { driver::Click(&dlg, IDCANCEL); });
        driver::Click(&dlg, IDOK);
        EXPECT_TRUE(dlg.IsModal());
        driver::Click(&dlg, IDCANCEL);
    });
    EXPECT_EQ(vysledek, IDCANCEL);
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{kPreruseno});
    EXPECT_TRUE(Obsah(Cil()) == m_dobra);
}

TEST_F(ExportVyberuDvaceti, AFailedWriteIs112AndLeavesTheEarlierFileAndNoTemporaryFile) {
    const struct {
        const char* co;
        std::optional<rlim_t> limit;
        std::function<void(ExportVyberu&, Dlg*)> priprav;
    } pripady[] = {
        {"a full disk", 9000, {}},
        {"a directory that is not there", std::nullopt,
         [](ExportVyberu&, Dlg* d) { d->m_strSoubor += "/nic/Zaloha.sts"; }},
    };
    for (const auto& p : pripady) {
        Shown<Dlg> dlg(nullptr);
        Pridej(dlg.get(), {"G"});
        // The second case appends to the default path and gets Zaloha.sts/nic/Zaloha.sts.
        // Zaloha.sts is a file, so no directory can exist below it and the write must fail.
        if (p.priprav) p.priprav(*this, dlg.get());
        Boxy boxy;
        {
            // The limit ends with this block, before the files are checked and before the next
            // case starts.
            std::optional<FileSizeLimit> limit;
            if (p.limit) limit.emplace(*p.limit);
            driver::Click(dlg.get(), IDOK);
        }
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(112)}) << p.co;
        EXPECT_FALSE(dlg.Open()) << p.co;
        EXPECT_EQ(dlg.Result(), IDCANCEL) << p.co;
        EXPECT_TRUE(Obsah(Cil()) == m_dobra) << p.co;
        EXPECT_EQ(Jmena(Dir() / "Export"), std::vector<std::string>{"Zaloha.sts"}) << p.co;
    }
}

TEST_F(ExportVyberu, EveryClickOnAModeAlsoTheChosenOneEmptiesTheExportListAndSetsItsColumns) {
    // The register already holds the group Nábytek, which is why the group lists expected below
    // have one more name than is inserted here.
    Skupina("Dílna");
    Misto("Sklad");
    Lide("K1", "Eva", "Malá");
    Shown<Dlg> dlg(nullptr);
    const std::vector<wxString> skupiny = {"Skupina 120", "Popis 336"};
    EXPECT_EQ(Sloupce(Zdroj(dlg.get())), skupiny);
    EXPECT_EQ(Sloupce(Export(dlg.get())), skupiny);
    auto* vyrazene = driver::Control<wxCheckBox>(dlg.get(), Dlg::IDC_VCETNE_VYRAZENYCH);
    // Ticked before the steps begin, so they can show when the tick is kept and when it is lost.
    driver::Toggle(dlg.get(), Dlg::IDC_VCETNE_VYRAZENYCH);

    const struct {
        int nRadio;
        int nRezim;
        std::vector<wxString> sloupce;
        std::vector<wxString> zdroj;
        bool bPovoleno;  // 1043
        bool bZaskrtnuto;
    } kroky[] = {
        // The groups again: 1043 stays as it was.
        {Dlg::IDC_SKUPINY, 0, skupiny, {U("Dílna"), U("Nábytek")}, true, true},
        {Dlg::IDC_MISTNOSTI, 1, {U("Místnost 120"), "Popis 336"}, {"Sklad"}, false, false},
        {Dlg::IDC_MISTNOSTI, 1, {U("Místnost 120"), "Popis 336"}, {"Sklad"}, false, false},
        {Dlg::IDC_ZAMESTNANCI, 2, {U("Kód 120"), U("Jméno 168"), U("Příjmení 168")}, {"K1"}, false, false},
        {Dlg::IDC_SKUPINY, 0, skupiny, {U("Dílna"), U("Nábytek")}, true, false},
    };
    for (const auto& k : kroky) {
        // Something in the export list before every click.
        Vyber(Zdroj(dlg.get()), {Zdroj(dlg.get())->GetItemText(0, 0).utf8_str()});
        driver::Click(dlg.get(), Dlg::IDC_PRIDAT);
        // Without a row in the export list, the check that the click empties it would prove
        // nothing.
        ASSERT_EQ(Export(dlg.get())->GetItemCount(), 1);
        driver::Choose(dlg.get(), k.nRadio);
        EXPECT_EQ(dlg->m_nRezim, k.nRezim);
        EXPECT_EQ(Export(dlg.get())->GetItemCount(), 0) << k.nRadio;
        EXPECT_EQ(Sloupce(Zdroj(dlg.get())), k.sloupce);
        EXPECT_EQ(Sloupce(Export(dlg.get())), k.sloupce);
        // Sorted because only the content matters here; the order of rows has its own test.
        auto zdroj = Radky(Zdroj(dlg.get()));
        std::sort(zdroj.begin(), zdroj.end());
        EXPECT_EQ(zdroj, k.zdroj);
        EXPECT_EQ(vyrazene->IsEnabled(), k.bPovoleno);
        // Leaving the groups unticks the box as well as disabling it, and coming back enables it
        // without restoring the tick: the steps expect ticked, unticked three times, and unticked
        // again at the groups.
        EXPECT_EQ(vyrazene->GetValue(), k.bZaskrtnuto);
        EXPECT_EQ(dlg->m_bVcetneVyrazenych, k.bZaskrtnuto);
    }
}

TEST_F(ExportVyberu, AMouseClickOnTheChosenModeChoosesItAgain) {
    Shown<Dlg> dlg(nullptr);
    Pridej(dlg.get(), {"Nábytek"});
    ASSERT_EQ(Export(dlg.get())->GetItemCount(), 1);
    // The toolkit raises no radio event for the button that is already on.
    auto* radio = driver::Control<wxRadioButton>(dlg.get(), Dlg::IDC_SKUPINY);
    // A press and a release inside the button, sent to the control itself, since a choice made
    // through a radio event would not cover this path.
    for (wxEventType typ : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent klik(typ);
        klik.SetPosition(wxPoint(3, 3));
        klik.SetEventObject(radio);
        radio->GetEventHandler()->ProcessEvent(klik);
    }
    // Lets whatever the click has queued run before the lists are looked at.
    PumpEvents();
    EXPECT_EQ(Export(dlg.get())->GetItemCount(), 0);
    EXPECT_EQ(Radky(Zdroj(dlg.get())), std::vector<wxString>{U("Nábytek")});
}

TEST_F(ExportVyberu, StartWithAnEmptyListIs108AndWithNoAssets111AndTheDialogStays) {
    const int32_t g = Skupina("Prázdná");
    // The group's only asset is discarded and the box for discarded assets is not ticked, so the
    // group has nothing to export.
    Vec("V1", "vyřazený", g, -1, -1, 1, true);
    Shown<Dlg> dlg(nullptr);
    {
        Boxy boxy;
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(108)});
        EXPECT_TRUE(dlg.Open());
    }
    Pridej(dlg.get(), {"Prázdná"});
    Boxy boxy;
    driver::Click(dlg.get(), IDOK);
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(111)});
    EXPECT_TRUE(dlg.Open());
    // The export list is kept after the refusal, so the user can tick the box or add a group and
    // press Start again.
    EXPECT_EQ(Radky(Export(dlg.get())), std::vector<wxString>{U("Prázdná")});
    EXPECT_FALSE(fs::exists(Cil()));
}

TEST_F(ExportVyberu, RowsMoveToTheTopOfTheOtherListByButtonOrDoubleClick) {
    for (const char* n : {"C", "B", "A", "D"}) Skupina(n);
    Shown<Dlg> dlg(nullptr);
    Seznam* zdroj = Zdroj(dlg.get());
    Seznam* exp = Export(dlg.get());
    // The query's order, each row put on top: the reverse.
    EXPECT_EQ(Radky(zdroj), (std::vector<wxString>{"D", "A", "B", "C", U("Nábytek")}));

    Vyber(zdroj, {"A", "C"});
    driver::Click(dlg.get(), Dlg::IDC_PRIDAT);
    // A went to the top first, then C above it.
    EXPECT_EQ(Radky(exp), (std::vector<wxString>{"C", "A"}));
    EXPECT_EQ(Radky(zdroj), (std::vector<wxString>{"D", "B", U("Nábytek")}));
    // A double click moves the row just like the button, again to the top: B lands above C and A.
    Poklepej(zdroj, "B");
    EXPECT_EQ(Radky(exp), (std::vector<wxString>{"B", "C", "A"}));
    Poklepej(exp, "C");
    EXPECT_EQ(Radky(zdroj), (std::vector<wxString>{"C", "D", U("Nábytek")}));
    Vyber(exp, {"B", "A"});
    // The selected rows move from top to bottom, each going on top of the last: B first, then A
    // above it.
    driver::Click(dlg.get(), Dlg::IDC_ODEBRAT);
    EXPECT_EQ(Radky(zdroj), (std::vector<wxString>{"A", "B", "C", "D", U("Nábytek")}));
    EXPECT_TRUE(Radky(exp).empty());
    // Nothing selected moves nothing.
    driver::Click(dlg.get(), Dlg::IDC_PRIDAT);
    EXPECT_EQ(zdroj->GetItemCount(), 5);

    // One click on the heading leaves the list ascending, and it already stood that way, so it
    // must not be turned round.
    KlikNaSloupec(zdroj, 0);
    EXPECT_EQ(Radky(zdroj), (std::vector<wxString>{"A", "B", "C", "D", U("Nábytek")}));
    Vyber(zdroj, {"D", U("Nábytek").utf8_str()});
    driver::Click(dlg.get(), Dlg::IDC_PRIDAT);
    // Nábytek was moved last and stands on top, so sorting has to change the order. Two clicks on
    // the same heading end ascending, with D above it.
    KlikNaSloupec(exp, 0);
    KlikNaSloupec(exp, 0);
    EXPECT_EQ(Radky(exp), (std::vector<wxString>{"D", U("Nábytek")}));
}

TEST_F(ExportVyberu, StartsWithTheDefaultTargetTheGroupsModeAndItsPictures) {
    Shown<Dlg> dlg(nullptr);
    EXPECT_EQ(dlg->GetTitle(), U("Proveďte export vybraných dat"));
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(Cil()));
    // The path cannot be typed, so the Change button is the user's way to another target.
    EXPECT_FALSE(driver::Control<wxTextCtrl>(dlg.get(), Dlg::IDC_SOUBOR)->IsEditable());
    EXPECT_EQ(Pokrok(dlg.get()), "0 % hotovo");
    EXPECT_TRUE(fs::is_directory(Dir() / "Temp"));
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), Dlg::IDC_SKUPINY)->GetValue());
    EXPECT_EQ(dlg->m_nRezim, 0);
    EXPECT_TRUE(driver::Enabled(dlg.get(), Dlg::IDC_VCETNE_VYRAZENYCH));
    EXPECT_NE(dynamic_cast<wxStaticBitmap*>(dlg->FindWindow(CDialog::IDC_IKONA)), nullptr);
    const struct {
        int nId;
        const char* text;
        unsigned nIkona;
    } tlacitka[] = {{IDOK, "Start", 134},
                    {IDCANCEL, "Storno", 135},
                    {Dlg::IDC_PRIDAT, "Přidat", 218},
                    {Dlg::IDC_ODEBRAT, "  Odebrat", 217}};
    for (const auto& t : tlacitka) {
        auto* b = driver::Control<CxShadeButton>(dlg.get(), t.nId);
        EXPECT_EQ(b->GetLabel(), U(t.text));
        // The id tells which picture was asked for; the bitmap check below tells that it was
        // really loaded.
        EXPECT_EQ(b->GetIconId(), t.nIkona);
        EXPECT_TRUE(b->GetBitmap().IsOk()) << t.text;
    }
    EXPECT_TRUE(Zdroj(dlg.get())->HasFlag(wxLC_HRULES));
    // Both lists must allow several selected rows, as the buttons move the whole selection at
    // once.
    EXPECT_FALSE(Zdroj(dlg.get())->HasFlag(wxLC_SINGLE_SEL));
    EXPECT_FALSE(Export(dlg.get())->HasFlag(wxLC_SINGLE_SEL));
}

TEST_F(ExportVyberu, AListThatCannotBeReadAtTheStartClosesTheDialogWith107) {
    // With the table renamed, the query that fills the source list at the opening fails.
    Db().Execute("ALTER TABLE SKUPINA RENAME TO SKUPINY");
    Boxy boxy;
    Dlg dlg(nullptr);
    // Run with ShowModal because the dialog has to end by itself, with no click from the test.
    EXPECT_EQ(dlg.ShowModal(), IDCANCEL);
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(107)});
    // A normal start makes this directory; a failed one leaves none behind.
    EXPECT_FALSE(fs::exists(Dir() / "Temp"));
    Db().Execute("ALTER TABLE SKUPINY RENAME TO SKUPINA");
}

TEST_F(ExportVyberu, ChangeAsksForASaveFileAndStartTakesTheNameAsChosen) {
    Shown<Dlg> dlg(nullptr);
    // Removed so that the check after the click shows the button making the directory again.
    fs::remove_all(Dir() / "Export");
    wxTEST_DIALOG(
        driver::Click(dlg.get(), Dlg::IDC_ZMENIT),
        OdmitnutaVolba(W(Dir() / "Export"), U("Záložní soubory výběru (*.sts)|*.sts"), "Zaloha.sts"));
    EXPECT_TRUE(fs::is_directory(Dir() / "Export"));
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(Cil()));

    const int32_t g = Skupina("G");
    // The room and the employee are made while the arguments are evaluated, in an order C++ leaves
    // open. That does no harm, as their keys come from different tables.
    Vec("V1", "x", g, Misto("M"), Lide("L"));
    // The group was inserted after the dialog had opened, so the list does not show it yet;
    // choosing the mode again reads the groups anew.
    driver::Choose(dlg.get(), Dlg::IDC_SKUPINY);
    Pridej(dlg.get(), {"G"});
    // A name chosen without the extension.
    const fs::path zvoleny = Dir() / "vyber";
    // Sets the target as an accepted file choice would, without opening the file dialog.
    dlg->m_strSoubor = W(zvoleny);
    Boxy boxy;
    driver::Click(dlg.get(), IDOK);
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{kHotovo});
    EXPECT_EQ(RozlozVyber(Obsah(zvoleny)).majetek.size(), 1u);
    // The name is used exactly as chosen, with no extension added, unlike the full export, which
    // puts its own on.
    EXPECT_FALSE(fs::exists(Dir() / "vyber.sts"));
}

}  // namespace
