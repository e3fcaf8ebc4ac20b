// The two managers, of label types (202) and of label styles (207): what they offer, what their options
// enable, what OK hands back, and how they fail.
#include <gtest/gtest.h>
#include <wx/choice.h>

#include <functional>
#include <memory>
#include <string>

#include "DialogDriver.h"
#include "OknoStitku.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "labels/DlgSpravceStitku.h"
#include "labels/DlgSpravceStylu.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using S = CDlgSpravce;

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// What differs between the two managers. Every test takes one of these as its parameter and is
// written once against the common base class, so a new manager needs only a new entry in the table
// below.
struct Rodina {
    const char* nazev;
    int nIdd;
    const char* titulek;
    const char* volby[3];
    const char* tabulka;
    // Returns a dialog on the heap that the caller must dispose of: Ukazany does it with Destroy,
    // the test of the failed fill with a unique_ptr.
    std::function<CDlgSpravce*(Database*)> vytvor;
    // Inserts a row with the given name and live flag and returns its key, hiding that types and
    // styles go into different tables through different helpers.
    std::function<int32_t(DatabazeStitku&, const std::string&, bool)> pridej;
};

template <class D>
CDlgSpravce* Vytvor(Database* db) {
    auto* dlg = new D;
    // The constructor gets no database, so it must be set here, before anyone shows the dialog and
    // its lists are filled.
    dlg->m_pDb = db;
    return dlg;
}

const Rodina kRodiny[] = {
    {"Typy",
     202,
     "Správce štítků",
     {"Přidat nový rozměr", "Opravit existující rozměr", "Odebrat existující rozměr"},
     "STITKY",
     &Vytvor<CDlgSpravceStitku>,
     [](DatabazeStitku& d, const std::string& n, bool u) { return d.PridejTyp(n, u); }},
    {"Styly",
     207,
     "Správce stylů",
     {"Vytvořit nový styl", "Opravit existující styl", "Odebrat existující styl"},
     "VZHLED",
     &Vytvor<CDlgSpravceStylu>,
     [](DatabazeStitku& d, const std::string& n, bool u) { return d.PridejStyl(n, u); }},
};

// GoogleTest finds this by the type's namespace and prints the name in its messages. Without it a
// failed test would show the raw bytes of the struct.
void PrintTo(const Rodina& r, std::ostream* os) {
    *os << r.nazev;
}

// The manager shown modelessly for the length of a test.
class Ukazany {
public:
    // Shown without a modal loop, so the test body can act and check step by step. After OK the
    // window is only hidden, which is why its return code, option and key can still be read.
    explicit Ukazany(CDlgSpravce* dlg) : m_dlg(dlg) {
        m_dlg->Show();
        PumpEvents();
    }
    ~Ukazany() {
        // Destroy only queues a top-level window for deletion, and pumping the events lets that
        // happen. As a local of the test, this object goes before the fixture's database that the
        // dialog points to.
        m_dlg->Destroy();
        PumpEvents();
    }
    CDlgSpravce* operator->() const { return m_dlg; }
    CDlgSpravce* get() const { return m_dlg; }
    bool Open() const { return m_dlg->IsShown(); }

private:
    CDlgSpravce* m_dlg;
};

std::vector<wxString> Polozky(wxWindow* dlg, int id) {
    auto* seznam = driver::Control<wxChoice>(dlg, id);
    std::vector<wxString> out;
    for (unsigned i = 0; i < seznam->GetCount(); ++i) out.push_back(seznam->GetString(i));
    return out;
}

void Vyber(wxWindow* dlg, int id, int i) {
    auto* seznam = driver::Control<wxChoice>(dlg, id);
    // Setting a selection from code works on a disabled list too, so this stops a test from
    // choosing where a user could not.
    driver::RequireEnabled(seznam);
    seznam->SetSelection(i);
    // SetSelection sends no event, so the one a user's choice would cause is built and sent by
    // hand. Without it the dialog would not learn of the choice.
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(seznam);
    event.SetInt(i);
    seznam->Command(event);
}

class SpravceStitku : public ::testing::TestWithParam<Rodina>, public DatabazeStitku {};

TEST_P(SpravceStitku, WithoutLiveRowsOnlyAddingIsOffered) {
    const Rodina& r = GetParam();
    // A hidden row and not an empty table: the lists must stay empty because the row is filtered
    // out.
    r.pridej(*this, "Skrytý", false);
    ScriptedMessageBoxes boxes;
    Ukazany dlg(r.vytvor(&db));
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(dlg->GetId(), r.nIdd);
    EXPECT_EQ(dlg->GetTitle(), U(r.titulek));
    // In the same order as the labels in volby, which are matched to them by index.
    const int ids[3] = {S::IDC_PRIDAT, S::IDC_OPRAVIT, S::IDC_ODEBRAT};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(driver::Control<wxRadioButton>(dlg.get(), ids[i])->GetLabel(), U(r.volby[i]));
    EXPECT_TRUE(driver::Control<wxRadioButton>(dlg.get(), S::IDC_PRIDAT)->GetValue());
    for (int id : {S::IDC_OPRAVIT, S::IDC_ODEBRAT, S::IDC_SEZNAM_OPRAVIT, S::IDC_SEZNAM_ODEBRAT})
        EXPECT_FALSE(driver::Enabled(dlg.get(), id)) << id;
    EXPECT_TRUE(Polozky(dlg.get(), S::IDC_SEZNAM_OPRAVIT).empty());
    EXPECT_FALSE(dlg->m_bZive);

    driver::Click(dlg.get(), IDOK);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg->GetReturnCode(), IDOK);
    EXPECT_EQ(dlg->m_nVolba, 0);
    // Adding refers to no existing row, and -1 stands for that.
    EXPECT_EQ(dlg->m_nKlic, -1);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_P(SpravceStitku, EditAndRemoveNeedARowChosenInTheirOwnList) {
    const Rodina& r = GetParam();
    r.pridej(*this, "Štítky B", true);
    // The hidden row sits between the two live ones, so a position in the list and a key drift
    // apart. If the first key is k, "Arch A" is at index 1 but has key k + 2; a key worked out
    // from the position would be wrong.
    r.pridej(*this, "Skrytý", false);
    const int32_t druhy = r.pridej(*this, "Arch A", true);
    ScriptedMessageBoxes boxes;
    Ukazany dlg(r.vytvor(&db));
    wxWindow* d = dlg.get();
    // "Štítky B" comes before "Arch A", so a list sorted by name would fail.
    const std::vector<wxString> zive{U("Štítky B"), U("Arch A")};
    EXPECT_EQ(Polozky(d, S::IDC_SEZNAM_OPRAVIT), zive) << "live rows in the query's order";
    EXPECT_EQ(Polozky(d, S::IDC_SEZNAM_ODEBRAT), zive);
    EXPECT_FALSE(driver::Enabled(d, S::IDC_SEZNAM_OPRAVIT));
    EXPECT_FALSE(driver::Enabled(d, S::IDC_SEZNAM_ODEBRAT));

    driver::Choose(d, S::IDC_OPRAVIT);
    EXPECT_TRUE(driver::Enabled(d, S::IDC_SEZNAM_OPRAVIT));
    EXPECT_FALSE(driver::Enabled(d, S::IDC_SEZNAM_ODEBRAT));
    EXPECT_EQ(driver::FocusId(), S::IDC_SEZNAM_OPRAVIT);
    // OK with no row chosen is refused: one box, the dialog stays and the focus is back in the
    // list that needs the choice.
    driver::Click(d, IDOK);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(92));
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), S::IDC_SEZNAM_OPRAVIT);

    // A row chosen for editing is dropped when the user turns to removing.
    Vyber(d, S::IDC_SEZNAM_OPRAVIT, 1);
    driver::Choose(d, S::IDC_ODEBRAT);
    EXPECT_EQ(driver::Control<wxChoice>(d, S::IDC_SEZNAM_OPRAVIT)->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(driver::Enabled(d, S::IDC_SEZNAM_OPRAVIT));
    EXPECT_EQ(driver::FocusId(), S::IDC_SEZNAM_ODEBRAT);
    driver::Click(d, IDOK);
    // The count runs on from the first refusal, so 2 means this OK was refused as well. The row
    // picked for editing did not carry over to removing.
    EXPECT_EQ(boxes.Calls().size(), 2u);
    EXPECT_TRUE(dlg.Open());
    Vyber(d, S::IDC_SEZNAM_ODEBRAT, 1);
    driver::Click(d, IDOK);
    EXPECT_EQ(boxes.Calls().size(), 2u);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg->GetReturnCode(), IDOK);
    // Options are numbered from 0 in the order shown: 0 adds, 1 edits, 2 removes.
    EXPECT_EQ(dlg->m_nVolba, 2);
    EXPECT_EQ(dlg->m_nKlic, druhy);
}

TEST_P(SpravceStitku, BackToAddingClearsBothListsAndGivesNoKey) {
    const Rodina& r = GetParam();
    const int32_t prvni = r.pridej(*this, "Arch A", true);
    Ukazany dlg(r.vytvor(&db));
    wxWindow* d = dlg.get();
    driver::Choose(d, S::IDC_OPRAVIT);
    Vyber(d, S::IDC_SEZNAM_OPRAVIT, 0);
    driver::Choose(d, S::IDC_PRIDAT);
    EXPECT_EQ(driver::Control<wxChoice>(d, S::IDC_SEZNAM_OPRAVIT)->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(driver::Enabled(d, S::IDC_SEZNAM_OPRAVIT));
    driver::Click(d, IDOK);
    EXPECT_EQ(dlg->m_nVolba, 0);
    EXPECT_EQ(dlg->m_nKlic, -1);

    // The counterpart: the same row chosen and left chosen gives option 1 and its key. So the -1
    // above comes from going back to adding.
    Ukazany znovu(r.vytvor(&db));
    driver::Choose(znovu.get(), S::IDC_OPRAVIT);
    Vyber(znovu.get(), S::IDC_SEZNAM_OPRAVIT, 0);
    driver::Click(znovu.get(), IDOK);
    EXPECT_EQ(znovu->m_nVolba, 1);
    EXPECT_EQ(znovu->m_nKlic, prvni);
}

TEST_P(SpravceStitku, AFailedFillShowsTheErrorAndTheManagerDoesNotOpen) {
    const Rodina& r = GetParam();
    r.pridej(*this, "Arch A", true);
    // The rename comes after the insert, which needs the table, and before the dialog, whose query
    // then names a table that does not exist.
    Execute(std::string("ALTER TABLE ") + r.tabulka + " RENAME TO X_X");
    ScriptedMessageBoxes boxes;
    // Ukazany would show the window itself, while here ShowModal has to decide not to. It returns
    // at once, so the dialog can simply be deleted.
    std::unique_ptr<CDlgSpravce> dlg(r.vytvor(&db));
    EXPECT_EQ(dlg->ShowModal(), IDCANCEL);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(90));
    EXPECT_FALSE(dlg->IsShown());
}

// The names become part of the test names, so nazev must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rodiny, SpravceStitku, ::testing::ValuesIn(kRodiny),
                         [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
