/*
 * Drives the dialog that merges a file of selected data into the register, and the dialog it opens
 * for an inventory number the register already has. A test writes a file to the default path,
 * opens the dialog, presses Start through Spust and compares the message texts, the state of the
 * dialog and the register. Boxy must exist before Spust, since it answers the box that reports the
 * outcome. A finished merge closes the dialog with IDOK, an error closes it with IDCANCEL, and a
 * cancel leaves it open. After an error or a cancel the register must match the dump taken
 * beforehand.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <cmath>
#include <optional>

#include "ExpectDialog.h"
#include "OdmitnutaVolba.h"
#include "ProgramovyAdresar.h"
#include "backup/DlgDuplicitaInvc.h"
#include "backup/DlgImportVybranychDat.h"
#include "data/SetVeci.h"
#include "logic/StavitelVyberu.h"
#include "logic/VypisRegistru.h"
#include "platform/controls/ShadeButton.h"

namespace fs = std::filesystem;

namespace {

using driver::Shown;
using Dlg = CDlgImportVybranychDat;
using Dup = CDlgDuplicitaInvc;

const char* const kPreruseno = "Import dat byl přerušen uživatelem!";
const char* const kHotovo = "Import dat byl úspěšně dokončen!";

// The base class opens a register holding group Nábytek and asset INV-1, so a file with an INV-1
// of its own meets a duplicate.
class ImportVyberu : public ProgramovyAdresar {
protected:
    fs::path Soubor() const { return Dir() / "Export" / "Zaloha.sts"; }

    // A file of one group, one room, one employee and the assets given.
    static ObsahVyberu Obsah(std::vector<CRecMajetek> majetek) {
        ObsahVyberu o;
        o.m_mapSkupiny[0] = ZaznamCiselniku(0, U("Kancelář"));
        o.m_mapMistnosti[0] = ZaznamCiselniku(0, "Sklad");
        o.m_mapZamestnanci[0] = ZaznamZamestnance(0, "K01");
        o.m_vecMajetek = std::move(majetek);
        return o;
    }
    // Two digits keep the numbers equally long, so up to 100 assets have records of one size. The
    // cut file in the error test is computed from that.
    static std::vector<CRecMajetek> Majetek(int n, const char* szPredpona = "NEW-") {
        std::vector<CRecMajetek> v;
        for (int i = 0; i < n; ++i) v.push_back(ZaznamMajetku(wxString::Format("%s%02d", szPredpona, i)));
        return v;
    }
    void Uloz(const std::string& bajty) {
        fs::create_directories(Soubor().parent_path());
        Zapis(Soubor(), bajty);
    }
    void Uloz(const ObsahVyberu& o) { Uloz(StavitelVyberu().Vse(o).Bajty()); }

    std::vector<wxString> Invc() {
        std::vector<wxString> v;
        CSetVeci set(&Db());
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) v.push_back(set.m_INVC + "=" + set.m_NAZEV);
        return v;
    }
    static wxString TextCteni(Dlg* dlg) {
        return driver::Control<wxStaticText>(dlg, Dlg::IDC_TEXT_CTENI)->GetLabel();
    }
    static wxString TextAktualizace(Dlg* dlg) {
        return driver::Control<wxStaticText>(dlg, Dlg::IDC_TEXT_AKTUALIZACE)->GetLabel();
    }
    static std::vector<bool> Povoleno(Dlg* dlg) {
        std::vector<bool> v;
        // The order fixes what the flags mean: Start is first, Storno last. The casts give the
        // braced list the single element type that a range for needs.
        for (int nId : {int(IDOK), Dlg::IDC_ZMENIT, Dlg::IDC_SOUBOR, Dlg::IDC_PRESKOCIT, Dlg::IDC_VAROVANI,
                        Dlg::IDC_PREPSAT, int(IDCANCEL)})
            v.push_back(driver::Enabled(dlg, nId));
        return v;
    }
};

TEST_F(ImportVyberu, StartsFromTheDefaultFileInSkipMode) {
    Shown<Dlg> dlg(nullptr);
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(Soubor()));
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), Dlg::IDC_PRESKOCIT)->GetValue());
    EXPECT_EQ(dlg->m_nRezim, 0);
    EXPECT_EQ(TextCteni(dlg.get()), "0 % hotovo");
    EXPECT_EQ(TextAktualizace(dlg.get()), "0 % hotovo");
    EXPECT_TRUE(fs::is_directory(Dir() / "Temp"));

    wxTEST_DIALOG(
        driver::Click(dlg.get(), Dlg::IDC_ZMENIT),
        OdmitnutaVolba(W(Dir() / "Export"), U("Záložní soubory výběru (*.sts)|*.sts"), "Zaloha.sts", true));
    EXPECT_EQ(driver::Text(dlg.get(), Dlg::IDC_SOUBOR), W(Soubor())) << "a cancelled choice changes nothing";
}

TEST_F(ImportVyberu, AMergedFileIsInTheRegisterAndEndsTheDialogWithIdok) {
    Uloz(Obsah(Majetek(3)));
    Shown<Dlg> dlg(nullptr);
    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U(kHotovo)});
    EXPECT_EQ(boxy.Druhy()[0], QVMB_INFORMATION);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Invc(), (std::vector<wxString>{U("INV-1=Stůl"), "NEW-00=Stul NEW-00", "NEW-01=Stul NEW-01",
                                             "NEW-02=Stul NEW-02"}));
    // Kancelář, index 0 in the file, is added beside Nábytek and does not replace it.
    EXPECT_EQ(Skupiny(), (std::vector<wxString>{U("Nábytek"), U("Kancelář")}));
    EXPECT_TRUE(dlg->m_vecMajetek.empty() && dlg->m_mapSkupiny.empty()) << "the containers are emptied";
}

TEST_F(ImportVyberu, StornovatAtTheSecondDuplicateLeavesEveryTableAsBeforeAndTheDialogOpen) {
    // The last value, 1, marks the asset as discarded; it appears as the x that ends the second
    // expected list.
    Db().Execute(
        U("INSERT INTO VECI VALUES (7, 'INV-7', 70.5, 'Skříň', 20230115, -1, 1, 1, NULL, 1, NULL, 1)"));
    std::vector<CRecMajetek> majetek = Majetek(2);
    // The file's order becomes NEW-00, INV-1, NEW-01, INV-7, so an overwrite has been confirmed
    // before the second duplicate cancels, and there is something to undo.
    majetek.insert(majetek.begin() + 1, ZaznamMajetku("INV-1", 0, 0, 0, 5));
    majetek.push_back(ZaznamMajetku("INV-7", 0, 0, 0, 6.127));
    majetek.back().nDatumPorizeni = 20240229;
    Uloz(Obsah(majetek));
    // Taken after INV-7 was added, so that row belongs to the state the cancel must restore.
    const std::string pred = VypisRegistru(Db());

    Shown<Dlg> dlg(nullptr);
    driver::Choose(dlg.get(), Dlg::IDC_VAROVANI);
    Boxy boxy;
    std::vector<std::vector<wxString>> zobrazeno;
    // Collects ten entries per dialog: number, date, price and name of the imported asset, the
    // same four of the existing one, then the two discarded boxes as x or -.
    auto hodnoty = [&](Dup* d) {
        std::vector<wxString> v;
        for (int nId : {Dup::IDC_INVC_IMPORT, Dup::IDC_DATUM_IMPORT, Dup::IDC_CENA_IMPORT,
                        Dup::IDC_NAZEV_IMPORT, Dup::IDC_INVC_STAVAJICI, Dup::IDC_DATUM_STAVAJICI,
                        Dup::IDC_CENA_STAVAJICI, Dup::IDC_NAZEV_STAVAJICI})
            v.push_back(driver::Text(d, nId));
        for (int nId : {Dup::IDC_VYRAZENO_IMPORT, Dup::IDC_VYRAZENO_STAVAJICI})
            v.push_back(driver::Control<wxCheckBox>(d, nId)->GetValue() ? "x" : "-");
        zobrazeno.push_back(v);
    };
    // The expectations are used in order, one per duplicate: the first overwrites INV-1, the
    // second presses Stornovat on INV-7. The returned code is what the merge receives from the
    // dialog.
    wxTEST_DIALOG(Spust(dlg.get()), ExpectDialog<Dup>([&](Dup* d) {
                      hodnoty(d);
                      driver::Click(d, IDOK);
                      return d->GetReturnCode();
                  }),
                  ExpectDialog<Dup>([&](Dup* d) {
                      hodnoty(d);
                      driver::Click(d, Dup::IDC_STORNOVAT);
                      EXPECT_TRUE(d->m_bStornovat);
                      return d->GetReturnCode();
                  }));
    ASSERT_EQ(zobrazeno.size(), 2u);
    // Day and month are padded with a space to two places, so 20240305 gives " 5. 3.2024". Prices
    // are rounded to two decimals, 6.127 to 6.13.
    EXPECT_EQ(zobrazeno[0], (std::vector<wxString>{"INV-1", " 5. 3.2024", "5.00", "Stul INV-1", "INV-1",
                                                   " 1. 1.2024", "1200.00", U("Stůl"), "-", "-"}));
    EXPECT_EQ(zobrazeno[1], (std::vector<wxString>{"INV-7", "29. 2.2024", "6.13", "Stul INV-7", "INV-7",
                                                   "15. 1.2023", "70.50", U("Skříň"), "-", "x"}));
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U(kPreruseno)});
    EXPECT_TRUE(dlg.Open());
    EXPECT_FALSE(dlg->m_bBezi || dlg->m_bPrerusit);
    EXPECT_EQ(Povoleno(dlg.get()), std::vector<bool>(7, true));
    EXPECT_EQ(TextCteni(dlg.get()), "0 % hotovo");
    EXPECT_EQ(TextAktualizace(dlg.get()), "0 % hotovo");
    EXPECT_EQ(VypisRegistru(Db()), pred);
}

TEST_F(ImportVyberu, ZachovatAndEscKeepTheRegistersAssetsAndTheRestIsAdded) {
    Db().Execute("INSERT INTO VECI VALUES (7, 'INV-7', 70, 'Puvodni', 20230115, -1, 1, 1, NULL, 1, NULL, 0)");
    Uloz(Obsah({ZaznamMajetku("INV-1"), ZaznamMajetku("NEW-1"), ZaznamMajetku("INV-7")}));
    Shown<Dlg> dlg(nullptr);
    driver::Choose(dlg.get(), Dlg::IDC_VAROVANI);
    Boxy boxy;
    wxTEST_DIALOG(Spust(dlg.get()), ExpectDialog<Dup>([](Dup* d) {
                      driver::Click(d, IDCANCEL);
                      return d->GetReturnCode();
                  }),
                  ExpectDialog<Dup>([](Dup* d) {
                      driver::PressKey(d, WXK_ESCAPE);
                      // Zachovat and Esc both return IDCANCEL, as Stornovat does; the flag left
                      // false is what lets the merge go on.
                      EXPECT_FALSE(d->m_bStornovat);
                      return d->GetReturnCode();
                  }));
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U(kHotovo)});
    // Not the order of insertion: INV-7 was in the register before NEW-1 but has 7 in its first
    // column and is listed last.
    EXPECT_EQ(Invc(), (std::vector<wxString>{U("INV-1=Stůl"), "NEW-1=Stul NEW-1", "INV-7=Puvodni"}));
}

TEST_F(ImportVyberu, TheDuplicityDialogsButtonsAndItsFieldsThatChangeNothing) {
    CRecMajetek imp = ZaznamMajetku("A-1", 0, 0, 0, 1234.567);
    imp.bVyrazeno = true;
    CRecMajetek stav = ZaznamMajetku("a-1", 0, 0, 0, 0);
    stav.nDatumPorizeni = 20001231;
    // Three of the four ways out return IDCANCEL, so the result alone cannot tell keeping an asset
    // from cancelling the import; bStornovat does.
    const struct {
        const char* co;
        std::function<void(Dup*)> akce;
        int nVysledek;
        bool bStornovat;
    } pripady[] = {
        {"Přepsat", [](Dup* d) { driver::Click(d, IDOK); }, IDOK, false},
        {"Zachovat", [](Dup* d) { driver::Click(d, IDCANCEL); }, IDCANCEL, false},
        {"Esc", [](Dup* d) { driver::PressKey(d, WXK_ESCAPE); }, IDCANCEL, false},
        {"Stornovat", [](Dup* d) { driver::Click(d, Dup::IDC_STORNOVAT); }, IDCANCEL, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Shown<Dup> d(imp, stav, nullptr);
        EXPECT_EQ(d->GetTitle(), U("Duplicita inventárního čísla"));
        EXPECT_EQ(driver::Text(d.get(), Dup::IDC_CENA_IMPORT), "1234.57");
        EXPECT_EQ(driver::Text(d.get(), Dup::IDC_CENA_STAVAJICI), "0.00");
        EXPECT_EQ(driver::Text(d.get(), Dup::IDC_DATUM_STAVAJICI), "31.12.2000");
        // The check boxes show the values and a click does not change them.
        driver::Toggle(d.get(), Dup::IDC_VYRAZENO_IMPORT);
        driver::Toggle(d.get(), Dup::IDC_VYRAZENO_STAVAJICI);
        EXPECT_TRUE(driver::Control<wxCheckBox>(d.get(), Dup::IDC_VYRAZENO_IMPORT)->GetValue());
        EXPECT_FALSE(driver::Control<wxCheckBox>(d.get(), Dup::IDC_VYRAZENO_STAVAJICI)->GetValue());
        EXPECT_EQ(static_cast<CxShadeButton*>(d->FindWindow(Dup::IDC_STORNOVAT))->GetIconId(), 173u);
        EXPECT_EQ(d->GetDefaultItem(), d->FindWindow(IDOK));
        p.akce(d.get());
        EXPECT_FALSE(d.Open());
        EXPECT_EQ(d.Result(), p.nVysledek);
        EXPECT_EQ(d->m_bStornovat, p.bStornovat);
    }
}

TEST_F(ImportVyberu, ABrokenOrMissingFileShowsItsErrorClosesTheDialogAndLeavesTheRegister) {
    // Twenty assets with one thing changed by f. The builder also writes values that the reader
    // refuses.
    auto zmen = [](std::function<void(ObsahVyberu&)> f) {
        ObsahVyberu o = Obsah(Majetek(20));
        f(o);
        return StavitelVyberu().Vse(o).Bajty();
    };
    const std::string dvacet = StavitelVyberu().Vse(Obsah(Majetek(20))).Bajty();
    // Bytes of one asset record. Taking off the closing word of 4 bytes and ten records leaves ten
    // assets, while the header still announces twenty.
    const size_t nMajetku = StavitelVyberu().Majetek(Majetek(1)[0]).Velikost();
    StavitelVyberu adresa;
    {
        ObsahVyberu o = Obsah(Majetek(1));
        ZahlaviVyberu z;
        // Built step by step, because the address length has to be false. The counts promise an
        // asset, but the data stop after the employee.
        z.pocetSkupin = z.pocetMistnosti = z.pocetZamestnancu = z.pocetMajetku = 1;
        adresa.Hlavicka(z).Ciselnik(o.m_mapSkupiny[0]).Ciselnik(o.m_mapMistnosti[0]);
        CRecZamestnanec zam = o.m_mapZamestnanci[0];
        zam.bRozsirene = zam.bIsAdresa = true;
        zam.strAdresa = "Brno";
        adresa.Zamestnanec(zam, 0x7FFFFFFF);
    }
    // 113, 114 and 52 are found in the file; 115 needs the database to refuse an insert, so that
    // case alone has a trigger and a good file.
    const struct {
        const char* co;
        std::optional<std::string> bajty;  // none: no file
        const char* trigger;
        uint32_t nChyba;
    } pripady[] = {
        {"no file", std::nullopt, nullptr, 113},
        {"cut after the tenth of twenty assets", dvacet.substr(0, dvacet.size() - 4 - 10 * nMajetku), nullptr,
         113},
        {"INVC of 33", zmen([](ObsahVyberu& o) { o.m_vecMajetek[3].strInvc = wxString('1', 33); }), nullptr,
         114},
        {"ADRESA of 0x7FFFFFFF", adresa.Bajty(), nullptr, 113},
        {"ROZSIRENE 0 with a function", zmen([](ObsahVyberu& o) { o.m_mapZamestnanci[0].strFunkce = "x"; }),
         nullptr, 114},
        {"two groups of one index",
         zmen([](ObsahVyberu& o) { o.m_mapSkupiny[1] = ZaznamCiselniku(0, "Druha"); }), nullptr, 52},
        {"an insert into VECI fails", dvacet, "BEFORE INSERT ON VECI", 115},
        {"price NaN", zmen([](ObsahVyberu& o) { o.m_vecMajetek[19].dCena = std::nan(""); }), nullptr, 113},
        {"price +inf", zmen([](ObsahVyberu& o) { o.m_vecMajetek[0].dCena = HUGE_VAL; }), nullptr, 113},
        {"price -inf", zmen([](ObsahVyberu& o) { o.m_vecMajetek[5].dCena = -HUGE_VAL; }), nullptr, 113},
        {"acquired 20241399", zmen([](ObsahVyberu& o) { o.m_vecMajetek[7].nDatumPorizeni = 20241399; }),
         nullptr, 113},
        {"discarded 2147483647", zmen([](ObsahVyberu& o) { o.m_vecMajetek[2].nDatumVyrazeni = 2147483647; }),
         nullptr, 113},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // The cases share one directory and one register. Removing a file that is not there does
        // nothing, so the first case passes here too.
        fs::remove(Soubor());
        if (p.bajty) Uloz(*p.bajty);
        if (p.trigger)
            Db().Execute(wxString("CREATE TRIGGER selhani ") + p.trigger +
                         " BEGIN SELECT RAISE(ABORT, 'injected'); END");
        // Taken after the trigger is made and compared before it is dropped, so the trigger cannot
        // make the two dumps differ.
        const std::string pred = VypisRegistru(Db());
        Shown<Dlg> dlg(nullptr);
        Boxy boxy;
        Spust(dlg.get());
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{Chyba(p.nChyba)});
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        EXPECT_EQ(VypisRegistru(Db()), pred);
        // A failed merge must end its transaction too; the next case works on the same database.
        EXPECT_FALSE(Db().InTransaction());
        if (p.trigger) Db().Execute("DROP TRIGGER selhani");
    }
}

TEST_F(ImportVyberu, TheLargestPricesMergeWholeAndANameEndsAtItsNul) {
    std::vector<CRecMajetek> majetek = Majetek(3);
    // The largest finite double and its negative. Infinity, the next step up, is refused with 113.
    majetek[0].dCena = 1.7976931348623157e308;
    majetek[1].dCena = -1.7976931348623157e308;
    // The length is given because a plain pointer would end at the NUL: 5 letters, the NUL and 6
    // more characters make 12.
    majetek[2].strNazev = wxString(L"Skříň\0 navíc", 12);
    Uloz(Obsah(majetek));
    Shown<Dlg> dlg(nullptr);
    Boxy boxy;
    Spust(dlg.get());
    EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U(kHotovo)});
    EXPECT_EQ(Invc(), (std::vector<wxString>{U("INV-1=Stůl"), "NEW-00=Stul NEW-00", "NEW-01=Stul NEW-01",
                                             U("NEW-02=Skříň")}));
    CSetVeci set(&Db());
    set.Open();
    std::vector<double> ceny;
    for (; !set.IsEOF(); set.MoveNext()) ceny.push_back(set.m_CENA);
    // Compared without tolerance, as the prices must come through file and database unchanged.
    // 1200 is INV-1, 100 the price ZaznamMajetku gives by default.
    EXPECT_EQ(ceny, (std::vector<double>{1200.0, 1.7976931348623157e308, -1.7976931348623157e308, 100.0}));
}

TEST_F(ImportVyberu, StornoOrClosingTheWindowStopsTheReadingOrTheMergeAndKeepsTheDialogOpen) {
    std::vector<CRecMajetek> majetek = Majetek(40);
    // Makes 41 assets with the duplicate as the sixth, so the press during the merge comes with
    // assets still to go.
    majetek.insert(majetek.begin() + 5, ZaznamMajetku("INV-1"));
    Uloz(Obsah(majetek));
    const std::string pred = VypisRegistru(Db());
    const struct {
        const char* co;
        bool bPriSlouceni;  // pressed while the register is updated (at the duplicate), else while reading
        bool bZavrit;       // the window's close button instead of Storno
    } pripady[] = {
        {"Storno while reading", false, false},
        {"closing while reading", false, true},
        {"Storno while merging", true, false},
        {"closing while merging", true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Shown<Dlg> dlg(nullptr);
        Boxy boxy;
        std::vector<bool> povoleno;
        // Stays -1 if the press never happens, which the comparison with 41 or 1 would show.
        int nCteni = -1;
        // Runs in the middle of the import. The states are read before the press, because the
        // controls are enabled again once the run has stopped.
        auto stiskni = [&] {
            povoleno = Povoleno(dlg.get());
            nCteni = driver::Control<wxGauge>(dlg.get(), Dlg::IDC_CTENI)->GetValue();
            if (p.bZavrit)
                dlg->Close();
            else
                driver::Click(dlg.get(), IDCANCEL);
        };
        if (p.bPriSlouceni) {
            // The duplicate's dialog is the point in the merge where the test can act, so the
            // warning mode is needed.
            driver::Choose(dlg.get(), Dlg::IDC_VAROVANI);
            // "Přepsat": the flag is looked at after the asset is rewritten.
            wxTEST_DIALOG(Spust(dlg.get()), ExpectDialog<Dup>([&](Dup*) {
                              stiskni();
                              return IDOK;
                          }));
        } else {
            // The first events handled are those after the first asset read.
            dlg->CallAfter(stiskni);
            Spust(dlg.get());
        }
        EXPECT_EQ(boxy.Texty(), std::vector<wxString>{U(kPreruseno)});
        EXPECT_TRUE(dlg.Open());
        // While it ran, only Storno could be used.
        EXPECT_EQ(povoleno, (std::vector<bool>{false, false, false, false, false, false, true}));
        // At the duplicate the file is read to its end, 40 + 1 assets; otherwise one asset has
        // been read.
        EXPECT_EQ(nCteni, p.bPriSlouceni ? 41 : 1);
        EXPECT_EQ(Povoleno(dlg.get()), std::vector<bool>(7, true));
        EXPECT_EQ(TextCteni(dlg.get()), "0 % hotovo");
        EXPECT_TRUE(dlg->m_vecMajetek.empty());
        EXPECT_EQ(VypisRegistru(Db()), pred);
    }
}

}  // namespace
