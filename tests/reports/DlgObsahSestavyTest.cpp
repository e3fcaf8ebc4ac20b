// The report content dialog (171): what it opens with, what OK refuses and what it writes, and the two
// font buttons, whose choice outlives the dialog while title, columns and grouping start again.
#include <gtest/gtest.h>
#include <wx/fontdlg.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DlgObsahTisku.h"
#include "ExpectDialog.h"
#include "core/Chyba.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "reports/DlgObsahSestavy.h"

namespace {

using driver::Shown;
using D = CDlgObsahSestavy;

// The dialog as the report view runs it: parameters set before it is shown.
class Obsah171 : public CDlgObsahSestavy {
public:
    // The dialog writes its result through pNastaveni when OK is accepted, so the settings,
    // declared before the dialog in each test, must outlive it.
    Obsah171(NastaveniTiskuSestavy* pNastaveni, const PopisSestavy* pPopis) {
        NastavParametry(pNastaveni, pPopis);
    }
};

// Five of the eight columns are on, at positions 0, 1, 2, 5 and 6. The OK cases depend on this
// pattern, as they press boxes to flip it.
PopisSestavy Popis(bool bPodleZamestnance) {
    PopisSestavy p;
    p.szTitulek = U("Majetek v místnosti Kancelář");
    const bool sloupce[8] = {true, true, true, false, false, true, true, false};
    for (int i = 0; i < 8; ++i) p.abSloupce[i] = sloupce[i];
    p.bPodleZamestnance = bPodleZamestnance;
    return p;
}

// Settings that differ from the descriptor in everything the dialog takes from the descriptor.
NastaveniTiskuSestavy Nastaveni(const PopisSestavy& popis) {
    // Every flag is inverted, so a dialog that read the settings in place of the descriptor would
    // fail on each box and on the grouping. The fonts stay at their defaults.
    NastaveniTiskuSestavy n = VychoziNastaveniTisku(popis);
    n.strTitulek = "Jiný titulek";
    for (bool& b : n.abSloupce) b = !b;
    n.bPodleZamestnance = !popis.bPodleZamestnance;
    return n;
}

// The parameter is the descriptor's bPodleZamestnance, which decides whether the yes or the no
// button opens pressed.
class Obsah171Otevreni : public ::testing::TestWithParam<bool> {};

TEST_P(Obsah171Otevreni, TitleColumnsAndGroupingComeFromTheDescriptor) {
    const PopisSestavy popis = Popis(GetParam());
    NastaveniTiskuSestavy n = Nastaveni(popis);
    Shown<Obsah171> dlg(&n, &popis);
    EXPECT_EQ(dlg->GetId(), 171);
    EXPECT_EQ(driver::Text(dlg.get(), D::IDC_TITULEK), popis.szTitulek);
    // The control ids of the eight boxes must be consecutive from IDC_INVC, in the order of
    // abSloupce; inserting an id between them would break the mapping.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Zaskrtnuto(dlg.get(), D::IDC_INVC + i), popis.abSloupce[i]) << i;
    EXPECT_EQ(driver::Control<wxRadioButton>(dlg.get(), D::IDC_ANO)->GetValue(), GetParam());
    EXPECT_EQ(driver::Control<wxRadioButton>(dlg.get(), D::IDC_NE)->GetValue(), !GetParam());

    auto* ok = driver::Control<CxShadeButton>(dlg.get(), IDOK);
    EXPECT_EQ(ok->GetLabel(), "Tisk");
    EXPECT_EQ(ok->GetIconId(), 134u);
    auto* storno = driver::Control<CxShadeButton>(dlg.get(), IDCANCEL);
    EXPECT_EQ(storno->GetLabel(), "  Storno");
    EXPECT_EQ(storno->GetIconId(), 135u);
    EXPECT_TRUE(dlg->FindWindow(CDialog::IDC_IKONA));

    // The title field holds at most 128 characters: of the 130 typed, the last two are dropped.
    driver::Type(dlg.get(), D::IDC_TITULEK, wxString('x', 130));
    EXPECT_EQ(driver::Text(dlg.get(), D::IDC_TITULEK).length(), 128u);
}

INSTANTIATE_TEST_SUITE_P(AnoANe, Obsah171Otevreni, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Ano" : "Ne"); });

struct PripadOK {
    const char* nazev;
    const char* titulek;     // typed, null: left as opened
    std::vector<int> kliky;  // check boxes and radio buttons pressed before OK
    uint32_t nChyba;         // 0: closes with OK
    int nFokus;
    // The settings written.
    const char* titulekPo = "";
    // The fields from titulekPo on matter only when nChyba is 0. Refused cases leave them at their
    // defaults, as the test compares the settings with their earlier copy and returns.
    bool sloupcePo[8] = {};
    bool bPodleZamestnancePo = false;
};

// The ids 1099, 1100, 1101, 1104 and 1105 are the five boxes that open checked, so pressing them
// all leaves no column. In the accepted case 1101 clears the third box and 1106 checks the eighth,
// which turns the opening pattern into true, true, false, false, false, true, true, true. A zero
// nFokus means that the focus is not tested.
const PripadOK kPripadyOK[] = {
    {"PrazdnyTitulek", "", {}, 85, D::IDC_TITULEK},
    {"TitulekZMezer", "    ", {}, 85, D::IDC_TITULEK},
    // Both errors at once: the title is asked for first.
    {"PrazdnyTitulekIZadnySloupec", " ", {1099, 1100, 1101, 1104, 1105}, 85, D::IDC_TITULEK},
    {"ZadnySloupec", nullptr, {1099, 1100, 1101, 1104, 1105}, 86, 0},
    {"OrezanyTitulekASloupce",
     "  Nový titulek ",
     {1101, 1106, D::IDC_ANO},
     0,
     0,
     "Nový titulek",
     {true, true, false, false, false, true, true, true},
     true},
    {"JakOtevreno",
     nullptr,
     {},
     0,
     0,
     "Majetek v místnosti Kancelář",
     {true, true, true, false, false, true, true, false},
     false},
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure, where
// it would otherwise dump the bytes of the structure.
void PrintTo(const PripadOK& p, std::ostream* os) {
    *os << p.nazev;
}

class Obsah171OK : public ::testing::TestWithParam<PripadOK> {};

TEST_P(Obsah171OK, OkChecksTheTitleThenTheColumnsAndWritesTheSettings) {
    const PripadOK& p = GetParam();
    // Takes the message boxes and records their texts, so a refused OK does not wait for a user.
    ScriptedMessageBoxes boxes;
    const PopisSestavy popis = Popis(false);
    NastaveniTiskuSestavy n = Nastaveni(popis);
    // The copy differs from the descriptor in title, columns and grouping, so if OK is refused,
    // equality with it proves that nothing was written, not even the values shown in the dialog.
    const NastaveniTiskuSestavy pred = n;
    Shown<Obsah171> dlg(&n, &popis);
    // Null and "" are different cases: null leaves the descriptor's title in the field, "" empties
    // it.
    if (p.titulek) driver::Type(dlg.get(), D::IDC_TITULEK, U(p.titulek));
    for (int id : p.kliky) driver::Press(dlg.get(), id);
    driver::Click(dlg.get(), IDOK);

    if (p.nChyba) {
        // Exactly one box, even when title and columns are both wrong: the check stops at the
        // first error and the dialog stays open.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(p.nChyba));
        EXPECT_TRUE(dlg.Open());
        if (p.nFokus) {
            EXPECT_EQ(driver::FocusId(), p.nFokus);
        }
        EXPECT_EQ(n.strTitulek, pred.strTitulek);
        EXPECT_EQ(n.bPodleZamestnance, pred.bPodleZamestnance);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(n.abSloupce[i], pred.abSloupce[i]) << i;
        return;
    }
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(n.strTitulek, U(p.titulekPo));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(n.abSloupce[i], p.sloupcePo[i]) << i;
    EXPECT_EQ(n.bPodleZamestnance, p.bPodleZamestnancePo);
    // Heights are in tenths of a point, so 120 is 12 points. No font button was pressed, and OK
    // must write the fonts back as they were.
    EXPECT_EQ(n.lfZahlavi.lfHeight, 120);
    EXPECT_EQ(n.lfRadky.lfFaceName, "Times New Roman");
    EXPECT_EQ(n.lfTitulek.lfHeight, 140) << "the title font is not the dialog's";
}

INSTANTIATE_TEST_SUITE_P(Pripady, Obsah171OK, ::testing::ValuesIn(kPripadyOK),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(Obsah171Pisma, TheChosenFontsAreKeptInTenthsAndReopeningKeepsThemButNotTheTitle) {
    ScriptedMessageBoxes boxes;
    const PopisSestavy popis = Popis(false);
    NastaveniTiskuSestavy n = VychoziNastaveniTisku(popis);
    // Receives the point size with which the font dialog opened, so each call checks what was
    // passed in as well as what came back.
    int nBodu = 0;
    {
        Shown<Obsah171> dlg(&n, &popis);
        // The heading starts at 120 tenths and opens at 12. The font picked has 15.5 points to
        // show that half points survive: it is stored as 155, where a whole-point size would lose
        // the half.
        wxTEST_DIALOG(driver::Click(dlg.get(), D::IDC_PISMO_ZAHLAVI),
                      Vybere(wxFont(wxFontInfo(15.5).FaceName("Liberation Serif").Italic().Bold()), nBodu));
        EXPECT_EQ(nBodu, 12) << "the heading font opens at its size";
        wxTEST_DIALOG(driver::Click(dlg.get(), D::IDC_PISMO_RADKU), Zrusi(nBodu));
        EXPECT_EQ(nBodu, 10);
        driver::Type(dlg.get(), D::IDC_TITULEK, U("Pro inventuru"));
        driver::Click(dlg.get(), IDOK);
        EXPECT_FALSE(dlg.Open());
    }
    EXPECT_EQ(n.strTitulek, U("Pro inventuru"));
    EXPECT_EQ(n.lfZahlavi.lfFaceName, "Liberation Serif");
    EXPECT_EQ(n.lfZahlavi.lfHeight, 155);
    // Bold is stored as the weight 700, italic as a flag of its own.
    EXPECT_EQ(n.lfZahlavi.lfWeight, 700);
    EXPECT_TRUE(n.lfZahlavi.lfItalic);
    EXPECT_EQ(n.lfZahlavi.lfCharSet, 238);
    EXPECT_EQ(n.lfRadky.lfHeight, 100) << "a cancelled font dialog keeps the font";
    EXPECT_EQ(n.lfRadky.lfFaceName, "Times New Roman");

    // Reopened: the descriptor's title again, the fonts as chosen.
    Shown<Obsah171> znovu(&n, &popis);
    // The title "Pro inventuru" was stored in n by the first dialog, yet the second one opens with
    // the descriptor's title. The fonts, in contrast, are taken from n.
    EXPECT_EQ(driver::Text(znovu.get(), D::IDC_TITULEK), popis.szTitulek);
    wxTEST_DIALOG(driver::Click(znovu.get(), D::IDC_PISMO_ZAHLAVI), Zrusi(nBodu));
    // 155 tenths give 15 when cut, not 16 as rounding would. The cut affects only the size
    // offered, as the font dialog is cancelled here.
    EXPECT_EQ(nBodu, 15) << "tenths cut to whole points";
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(Obsah171Pisma, StornoLeavesTheSettingsAloneAfterAFontWasChosen) {
    const PopisSestavy popis = Popis(true);
    NastaveniTiskuSestavy n = Nastaveni(popis);
    const NastaveniTiskuSestavy pred = n;
    Shown<Obsah171> dlg(&n, &popis);
    int nBodu = 0;
    // The font is accepted in its own dialog, but that choice belongs to the open report dialog
    // until OK. Storno must drop it together with the typed title.
    wxTEST_DIALOG(driver::Click(dlg.get(), D::IDC_PISMO_RADKU),
                  Vybere(wxFont(wxFontInfo(20).FaceName("Liberation Sans")), nBodu));
    driver::Type(dlg.get(), D::IDC_TITULEK, U("Jinak"));
    driver::Click(dlg.get(), IDCANCEL);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    // 20 points would be stored as 200, so an unchanged height and face name show that the
    // accepted font never reached the settings.
    EXPECT_EQ(n.lfRadky.lfHeight, pred.lfRadky.lfHeight);
    EXPECT_EQ(n.lfRadky.lfFaceName, pred.lfRadky.lfFaceName);
    EXPECT_EQ(n.strTitulek, pred.strTitulek);
    EXPECT_EQ(n.bPodleZamestnance, pred.bPodleZamestnance);
}

}  // namespace
