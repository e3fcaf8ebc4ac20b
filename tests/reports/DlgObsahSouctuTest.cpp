// The summary content dialog (197): what it opens with, what OK refuses and what it writes (the flags
// in the settings' order, which is not the order of the boxes), and the two font buttons, whose choice
// outlives the dialog while the title and the columns start again from the descriptor.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/fontdlg.h>
#include <wx/statbmp.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "DlgObsahTisku.h"
#include "ExpectDialog.h"
#include "core/Chyba.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "reports/DlgObsahSouctoveSestavy.h"

namespace {

using driver::Shown;
using D = CDlgObsahSouctoveSestavy;

// The check box of each flag of the settings: name, price, total, count, group, date.
constexpr int kIdPriznaku[6] = {D::IDC_NAZEV, D::IDC_CENA,    D::IDC_CELKEM,
                                D::IDC_POCET, D::IDC_SKUPINA, D::IDC_DATUM};

// The dialog as the summary view runs it: parameters set before it is shown.
class Obsah197 : public CDlgObsahSouctoveSestavy {
public:
    // Both pointers are handed over in the constructor, so they are in place before Shown opens
    // the dialog. OK writes through pNastaveni, so the tests declare the settings and the
    // descriptor before the dialog and let them outlive it.
    Obsah197(NastaveniTiskuSouctu* pNastaveni, const PopisSouctu* pPopis) {
        NastavParametry(pNastaveni, pPopis);
    }
};

// A descriptor whose flags tell the boxes apart: name, total and date on, price, count and group off.
PopisSouctu Popis() {
    PopisSouctu p;
    p.szTitulek = U("Souhrn majetku v místnosti Sklad");
    // The order is that of the settings: name, price, total, count, group, date. Total is on and
    // count is off, so a mix-up with the order of the boxes, where count follows price, would show
    // as a tick on the wrong box.
    const bool sloupce[6] = {true, false, true, false, false, true};
    for (int i = 0; i < 6; ++i) p.abSloupce[i] = sloupce[i];
    p.nDruh = 1;
    return p;
}

// Settings that differ from the descriptor in everything the dialog takes from the descriptor.
NastaveniTiskuSouctu Nastaveni(const PopisSouctu& popis) {
    NastaveniTiskuSouctu n = VychoziNastaveniTiskuSouctu(popis);
    n.strTitulek = U("Jiný titulek");
    // The reference flips the flags in place. From the descriptor's on, off, on, off, off, on they
    // become off, on, off, on, on, off, so a dialog that read the settings instead of the
    // descriptor would fail on each of the six boxes.
    for (bool& b : n.abSloupce) b = !b;
    return n;
}

TEST(Obsah197, OpensWithTheDescriptorsTitleAndColumnsAndItsControls) {
    const PopisSouctu popis = Popis();
    NastaveniTiskuSouctu n = Nastaveni(popis);
    // The settings carry another title and the opposite flags here, so the checks below can pass
    // only with values that came from the descriptor.
    Shown<Obsah197> dlg(&n, &popis);
    EXPECT_EQ(dlg->GetId(), 197);
    EXPECT_EQ(dlg->GetTitle(), U("Určete obsah tiskové sestavy"));
    EXPECT_EQ(driver::Text(dlg.get(), D::IDC_TITULEK), popis.szTitulek);
    EXPECT_EQ(driver::FocusId(), D::IDC_TITULEK);

    const char* const popisky[6] = {"&Název majetku", "Cenu za &kus (Kč)",      "&Cenu celkem (Kč)",
                                    "&Počet kusů",    "Název &skupiny majetku", "Datum p&ořízení"};
    for (int i = 0; i < 6; ++i) {
        auto* box = driver::Control<wxCheckBox>(dlg.get(), kIdPriznaku[i]);
        // GetLabel keeps the ampersands, so this checks the access keys as well as the words.
        EXPECT_EQ(box->GetLabel(), U(popisky[i])) << i;
        EXPECT_EQ(box->GetValue(), popis.abSloupce[i]) << i;
    }
    // Left column name, price, count; right column total, group, date.
    auto x = [&](int id) { return driver::Control<wxCheckBox>(dlg.get(), id)->GetScreenPosition(); };
    // The places are compared with one another, not with fixed coordinates, so the check does not
    // depend on where the window opens. An equal x means the same column, an equal y the same row.
    EXPECT_EQ(x(D::IDC_CENA).x, x(D::IDC_NAZEV).x);
    EXPECT_EQ(x(D::IDC_POCET).x, x(D::IDC_NAZEV).x);
    EXPECT_GT(x(D::IDC_CENA).y, x(D::IDC_NAZEV).y);
    EXPECT_GT(x(D::IDC_POCET).y, x(D::IDC_CENA).y);
    EXPECT_GT(x(D::IDC_CELKEM).x, x(D::IDC_NAZEV).x);
    EXPECT_EQ(x(D::IDC_CELKEM).y, x(D::IDC_NAZEV).y);
    EXPECT_EQ(x(D::IDC_DATUM).x, x(D::IDC_CELKEM).x);

    EXPECT_EQ(driver::Control<wxButton>(dlg.get(), D::IDC_PISMO_ZAHLAVI)->GetLabel(), U("Písmo záhlaví"));
    EXPECT_EQ(driver::Control<wxButton>(dlg.get(), D::IDC_PISMO_RADKU)->GetLabel(), U("Písmo běžných řádků"));
    auto* ok = driver::Control<CxShadeButton>(dlg.get(), IDOK);
    EXPECT_EQ(ok->GetLabel(), "Tisk");
    EXPECT_EQ(ok->GetIconId(), 134u);
    auto* storno = driver::Control<CxShadeButton>(dlg.get(), IDCANCEL);
    EXPECT_EQ(storno->GetLabel(), "  Storno");
    EXPECT_EQ(storno->GetIconId(), 135u);
    auto* ikona = dynamic_cast<wxStaticBitmap*>(dlg->FindWindow(CDialog::IDC_IKONA));
    ASSERT_TRUE(ikona);
    EXPECT_FALSE(ShadeButtonArtId(196).empty()) << "the dialog's own icon, not a stand-in";

    // The field stops at 128 characters: of the 130 typed, the last two are not taken.
    driver::Type(dlg.get(), D::IDC_TITULEK, wxString('x', 130));
    EXPECT_EQ(driver::Text(dlg.get(), D::IDC_TITULEK).length(), 128u);
}

// One press of OK and its outcome. A row with an error code leaves the last two members at their
// defaults, because the test returns before it reads them.
struct PripadOK {
    // Also becomes the name of the test case, so it must be unique in the table and hold only
    // characters that GoogleTest accepts in a name.
    const char* nazev;
    // Null and empty differ: null types nothing and keeps the descriptor's title, an empty string
    // clears the field.
    const char* titulek;     // typed, null: left as opened
    std::vector<int> kliky;  // check boxes pressed before OK
    uint32_t nChyba;         // 0: closes with OK
    // The settings written, in their order: name, price, total, count, group, date.
    const char* titulekPo = "";
    bool sloupcePo[6] = {};
};

// The presses start from the descriptor's ticks: name, total and date. Pressing these three leaves
// no column, which gives 86. Pressing price, group and total ends with name, price, group and
// date. The title " Jen počty  " is written without its outer spaces, and a title of spaces and a
// tab counts as empty.
const PripadOK kPripadyOK[] = {
    {"PrazdnyTitulek", "", {}, 85},
    {"TitulekZMezer", "   \t ", {}, 85},
    // Both wrong at once: the title is asked for first.
    {"PrazdnyTitulekIZadnySloupec", " ", {D::IDC_NAZEV, D::IDC_CELKEM, D::IDC_DATUM}, 85},
    {"ZadnySloupec", nullptr, {D::IDC_NAZEV, D::IDC_CELKEM, D::IDC_DATUM}, 86},
    {"JenPocet",
     " Jen počty  ",
     {D::IDC_NAZEV, D::IDC_CELKEM, D::IDC_DATUM, D::IDC_POCET},
     0,
     "Jen počty",
     {false, false, false, true, false, false}},
    {"CenaASkupinaPrirazene",
     nullptr,
     {D::IDC_CENA, D::IDC_SKUPINA, D::IDC_CELKEM},
     0,
     "Souhrn majetku v místnosti Sklad",
     {true, true, false, false, true, true}},
    {"JakOtevreno",
     nullptr,
     {},
     0,
     "Souhrn majetku v místnosti Sklad",
     {true, false, true, false, false, true}},
};

// GoogleTest finds this overload through the namespace of the type and prints the case's name in a
// failure instead of the bytes of the struct.
void PrintTo(const PripadOK& p, std::ostream* os) {
    *os << p.nazev;
}

class Obsah197OK : public ::testing::TestWithParam<PripadOK> {};

// A refused OK must show one message, stay open and leave the settings as they were. An accepted
// one must close without a message and write the title and the flags.
TEST_P(Obsah197OK, OkChecksTheTitleThenTheColumnsAndWritesTheSettings) {
    const PripadOK& p = GetParam();
    ScriptedMessageBoxes boxes;
    const PopisSouctu popis = Popis();
    NastaveniTiskuSouctu n = Nastaveni(popis);
    // A copy taken before the dialog opens, against which a refusal is compared.
    const NastaveniTiskuSouctu pred = n;
    Shown<Obsah197> dlg(&n, &popis);
    if (p.titulek) driver::Type(dlg.get(), D::IDC_TITULEK, U(p.titulek));
    for (int id : p.kliky) driver::Press(dlg.get(), id);
    // The dialog opens with the focus in the title, so the focus is moved away first. Finding it
    // there after error 85 then proves that the refusal put it back.
    if (p.nChyba) driver::Control<wxWindow>(dlg.get(), IDOK)->SetFocus();
    driver::Click(dlg.get(), IDOK);

    if (p.nChyba) {
        // An assertion that ends the test, because the next line reads the first call.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(p.nChyba));
        EXPECT_TRUE(dlg.Open());
        if (p.nChyba == 85) {
            EXPECT_EQ(driver::FocusId(), D::IDC_TITULEK);
        }
        EXPECT_EQ(n.strTitulek, pred.strTitulek);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(n.abSloupce[i], pred.abSloupce[i]) << i;
        return;
    }
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(n.strTitulek, U(p.titulekPo));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(n.abSloupce[i], p.sloupcePo[i]) << i;
    // Heights are in tenths of a point, so 120 is the 12 points at which the heading font opens.
    // OK writes the fonts even when no font button was pressed.
    EXPECT_EQ(n.lfZahlavi.lfHeight, 120);
    EXPECT_EQ(n.lfRadky.lfFaceName, "Times New Roman");
    EXPECT_EQ(n.lfTitulek.lfHeight, 140) << "the title font is not the dialog's";
}

// The generator takes the name from the row, so a failing case is reported by its name instead of
// its index.
INSTANTIATE_TEST_SUITE_P(Pripady, Obsah197OK, ::testing::ValuesIn(kPripadyOK),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(Obsah197Pisma, ReopenedAfterAChangeItShowsTheDescriptorsTitleAndColumnsAndTheLastFonts) {
    ScriptedMessageBoxes boxes;
    const PopisSouctu popis = Popis();
    NastaveniTiskuSouctu n = VychoziNastaveniTiskuSouctu(popis);
    int nBodu = 0;
    {
        // The inner block destroys this dialog before the second one is made. Only the settings in
        // n link the two, so a font seen again later must have been written there by OK.
        Shown<Obsah197> dlg(&n, &popis);
        // wxTEST_DIALOG runs the click with the given answer waiting for the font dialog, and
        // reports a failure if that dialog does not appear. The answer stores the size the dialog
        // opened with in nBodu before it chooses the font.
        wxTEST_DIALOG(driver::Click(dlg.get(), D::IDC_PISMO_RADKU),
                      Vybere(wxFont(wxFontInfo(13.5).FaceName("Liberation Sans").Bold()), nBodu));
        EXPECT_EQ(nBodu, 10) << "the rows font opens at its size";
        wxTEST_DIALOG(driver::Click(dlg.get(), D::IDC_PISMO_ZAHLAVI), Zrusi(nBodu));
        EXPECT_EQ(nBodu, 12);
        driver::Type(dlg.get(), D::IDC_TITULEK, U("Pro inventuru"));
        // The name was on and count was off, so the two presses swap them. The settings must end
        // with flag 0 off and flag 3 on.
        driver::Press(dlg.get(), D::IDC_NAZEV);
        driver::Press(dlg.get(), D::IDC_POCET);
        driver::Click(dlg.get(), IDOK);
        EXPECT_FALSE(dlg.Open());
    }
    EXPECT_EQ(n.strTitulek, U("Pro inventuru"));
    EXPECT_FALSE(n.abSloupce[0]);
    EXPECT_TRUE(n.abSloupce[3]);
    EXPECT_EQ(n.lfRadky.lfFaceName, "Liberation Sans");
    // The chosen 13.5 points are kept as 135 tenths, so the half point is not lost.
    EXPECT_EQ(n.lfRadky.lfHeight, 135);
    EXPECT_EQ(n.lfRadky.lfWeight, 700);
    EXPECT_EQ(n.lfRadky.lfCharSet, 238);
    EXPECT_EQ(n.lfZahlavi.lfHeight, 120) << "a cancelled font dialog keeps the font";
    EXPECT_EQ(n.lfZahlavi.lfFaceName, "Arial");

    // Reopened: the descriptor's title and columns again, the fonts as chosen.
    Shown<Obsah197> znovu(&n, &popis);
    EXPECT_EQ(driver::Text(znovu.get(), D::IDC_TITULEK), popis.szTitulek);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Zaskrtnuto(znovu.get(), kIdPriznaku[i]), popis.abSloupce[i]) << i;
    // The kept 135 tenths are handed to the font dialog as 135 / 10 = 13 whole points. Cancelling
    // must not write this shortened size back, which the height checked after OK confirms.
    wxTEST_DIALOG(driver::Click(znovu.get(), D::IDC_PISMO_RADKU), Zrusi(nBodu));
    EXPECT_EQ(nBodu, 13) << "tenths cut to whole points";
    driver::Click(znovu.get(), IDOK);
    EXPECT_EQ(n.lfRadky.lfHeight, 135) << "OK writes the kept font back";
    // This OK writes the ticks of the reopened dialog, so the choice of columns from the first
    // round is overwritten by the descriptor's.
    EXPECT_TRUE(n.abSloupce[0]);
    EXPECT_FALSE(n.abSloupce[3]);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(Obsah197Pisma, StornoLeavesTheSettingsAloneAfterAFontWasChosen) {
    const PopisSouctu popis = Popis();
    NastaveniTiskuSouctu n = Nastaveni(popis);
    const NastaveniTiskuSouctu pred = n;
    Shown<Obsah197> dlg(&n, &popis);
    int nBodu = 0;
    // A font of 20 points would give a height of 200 if it were written. The dialog holds the
    // choice itself until OK, so Storno can drop it together with the title and the tick.
    wxTEST_DIALOG(driver::Click(dlg.get(), D::IDC_PISMO_ZAHLAVI),
                  Vybere(wxFont(wxFontInfo(20).FaceName("Liberation Serif")), nBodu));
    driver::Type(dlg.get(), D::IDC_TITULEK, U("Jinak"));
    driver::Press(dlg.get(), D::IDC_SKUPINA);
    driver::Click(dlg.get(), IDCANCEL);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(n.lfZahlavi.lfHeight, pred.lfZahlavi.lfHeight);
    EXPECT_EQ(n.lfZahlavi.lfFaceName, pred.lfZahlavi.lfFaceName);
    EXPECT_EQ(n.strTitulek, pred.strTitulek);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(n.abSloupce[i], pred.abSloupce[i]) << i;
}

}  // namespace
