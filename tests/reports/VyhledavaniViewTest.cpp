// The search view in the main frame on a register of its own, driven through its form as a user would:
// the fields and their limits, the reset, the discard-state controls, refused searches, a search that
// ends in the report view, the pickers, the commands it shares, its printing and layout.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "OknoSestavy.h"
#include "SpolecnePrikazy.h"
#include "codelists/DlgVyberMistnosti.h"
#include "codelists/DlgVyberSkupiny.h"
#include "codelists/DlgVyberZamestnance.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/print/Tisk.h"
#include "records/DlgZruseniVyrazeni.h"
#include "records/Sheet.h"
#include "records/ViewZadavani.h"
#include "reports/SestavaView.h"
#include "reports/VyhledavaniView.h"

namespace {

// Opens the main frame and goes to the search view by its command, as a user would. The frame
// keeps the same view object when another view takes over, so the tests hold on to m_view, look at
// it while it is hidden and compare it with the active view after coming back.
class VyhledavaniViewTest : public OknoSestavy {
protected:
    void SetUp() override {
        OtevriOkno(true);
        // A fatal assertion inside a helper returns from the helper alone. Without this check
        // SetUp would go on to use a frame that may not have been opened.
        if (HasFatalFailure()) return;
        Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
        m_view = dynamic_cast<CVyhledavaniView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        // Lets the events queued by the switch run, so that a test starts from a settled focus and
        // layout.
        PumpEvents();
    }
    void TearDown() override {
        ZavriOkno();
        // The print kind belongs to the application and not to the window, so a value set by one
        // test would otherwise reach the next.
        wxGetApp().m_nDruhTisku = 0;
    }

    wxString Text(int id) { return driver::Text(m_view, id); }
    bool Zaskrtnuto(int id) { return driver::Control<wxCheckBox>(m_view, id)->GetValue(); }
    bool Zvoleno(int id) { return driver::Control<wxRadioButton>(m_view, id)->GetValue(); }
    bool Povolen(int id) { return driver::Enabled(m_view, id); }
    // Null whenever some other view is active, which is how the tests tell that a search or a
    // report command really switched.
    CSestavaView* Sestava() const { return dynamic_cast<CSestavaView*>(m_frame->GetActiveView()); }
    std::vector<wxString> Radky(int nSloupec) const {
        // Asks for the active view once and passes a null list if it isn't the report view,
        // instead of reading a member through a null pointer.
        CSestavaView* v = Sestava();
        return TextySloupce(v ? v->m_list : nullptr, nSloupec);
    }

    // The form as every switch to the view leaves it.
    void OcekavejPrazdnyFormular() {
        for (int id : {IDC_HLEDANI_INVC, IDC_HLEDANI_NAZEV, IDC_HLEDANI_NABYTI, IDC_HLEDANI_POZNAMKA,
                       IDC_HLEDANI_CENA_OD, IDC_HLEDANI_CENA_DO, IDC_HLEDANI_PORIZENO_OD,
                       IDC_HLEDANI_PORIZENO_DO, IDC_HLEDANI_SKUPINA, IDC_HLEDANI_MISTNOST,
                       IDC_HLEDANI_ZAMESTNANEC, IDC_HLEDANI_VYRAZENO_OD, IDC_HLEDANI_VYRAZENO_DO})
            EXPECT_TRUE(Text(id).empty()) << id;
        // The defaults differ by field: the first two text fields start with an exact match, the
        // other two without. A test that searches for a part of a name therefore has to toggle the
        // box off first.
        EXPECT_TRUE(Zaskrtnuto(IDC_HLEDANI_PRESNE_INVC));
        EXPECT_TRUE(Zaskrtnuto(IDC_HLEDANI_PRESNE_NAZEV));
        EXPECT_FALSE(Zaskrtnuto(IDC_HLEDANI_PRESNE_NABYTI));
        EXPECT_FALSE(Zaskrtnuto(IDC_HLEDANI_PRESNE_POZNAMKA));
        // The discard state counts and "Nevyřazeno" is chosen, so both radio buttons can be used
        // while the discard dates stay disabled.
        EXPECT_TRUE(Zaskrtnuto(IDC_HLEDANI_STAV_VYRAZENI));
        EXPECT_TRUE(Zvoleno(IDC_HLEDANI_NEVYRAZENO));
        EXPECT_TRUE(Povolen(IDC_HLEDANI_VYRAZENO));
        EXPECT_TRUE(Povolen(IDC_HLEDANI_NEVYRAZENO));
        EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO_OD));
        EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO_DO));
        EXPECT_EQ(driver::FocusId(), IDC_HLEDANI_INVC);
    }

    CVyhledavaniView* m_view = nullptr;
};

}  // namespace

TEST_F(VyhledavaniViewTest, TheFormHasEveryFieldWithItsLimitAndKind) {
    EXPECT_EQ(m_view->GetKind(), VIEW_VYHLEDAVANI);
    EXPECT_EQ(m_view->ZobrazenyDruh(), 0);
    // The limit, and the kind of text the field accepts, for each of the 13 edit fields.
    const struct {
        int id;
        size_t nLimit;
        QVE_RESTYPE typ;
    } pole[] = {
        {IDC_HLEDANI_INVC, 32, QVE_RESTYPE_TEXT},        {IDC_HLEDANI_NAZEV, 128, QVE_RESTYPE_TEXT},
        {IDC_HLEDANI_NABYTI, 64, QVE_RESTYPE_TEXT},      {IDC_HLEDANI_POZNAMKA, 128, QVE_RESTYPE_TEXT},
        {IDC_HLEDANI_CENA_OD, 10, QVE_RESTYPE_DOUBLE},   {IDC_HLEDANI_CENA_DO, 10, QVE_RESTYPE_DOUBLE},
        {IDC_HLEDANI_PORIZENO_OD, 20, QVE_RESTYPE_DATE}, {IDC_HLEDANI_PORIZENO_DO, 20, QVE_RESTYPE_DATE},
        {IDC_HLEDANI_SKUPINA, 32, QVE_RESTYPE_TEXT},     {IDC_HLEDANI_MISTNOST, 32, QVE_RESTYPE_TEXT},
        {IDC_HLEDANI_ZAMESTNANEC, 32, QVE_RESTYPE_TEXT}, {IDC_HLEDANI_VYRAZENO_OD, 20, QVE_RESTYPE_DATE},
        {IDC_HLEDANI_VYRAZENO_DO, 20, QVE_RESTYPE_DATE},
    };
    // The discard dates take typing only while "Vyřazeno" is chosen.
    driver::Choose(m_view, IDC_HLEDANI_VYRAZENO);
    for (const auto& p : pole) {
        SCOPED_TRACE(p.id);
        auto* edit = driver::Control<CQVEdit>(m_view, p.id);
        EXPECT_EQ(edit->GetResType(), p.typ);
        // Five characters more than fit, for example 37 into a field of 32, so the length that
        // remains is the limit. The digit 1 is used for text, price and date fields alike.
        driver::Type(m_view, p.id, wxString('1', p.nLimit + 5));
        EXPECT_EQ(edit->GetValue().length(), p.nLimit);
    }

    const struct {
        int id;
        const wchar_t* text;
    } volby[] = {{IDC_HLEDANI_PRESNE_INVC, L"Přesná shoda"},
                 {IDC_HLEDANI_PRESNE_NAZEV, L"Přesná shoda"},
                 {IDC_HLEDANI_PRESNE_NABYTI, L"Přesná shoda"},
                 {IDC_HLEDANI_PRESNE_POZNAMKA, L"Přesná shoda"},
                 {IDC_HLEDANI_STAV_VYRAZENI, L"Zohledňovat stav vyřazení"}};
    for (const auto& v : volby) EXPECT_EQ(driver::Control<wxCheckBox>(m_view, v.id)->GetLabel(), v.text);
    EXPECT_EQ(driver::Control<wxRadioButton>(m_view, IDC_HLEDANI_VYRAZENO)->GetLabel(), L"Vyřazeno");
    EXPECT_EQ(driver::Control<wxRadioButton>(m_view, IDC_HLEDANI_NEVYRAZENO)->GetLabel(), L"Nevyřazeno");

    const struct {
        int id;
        const char* text;
        // The leading spaces in the first label are part of the expected text, so they must match
        // exactly.
        unsigned nIkona;
    } tlacitka[] = {{IDC_HLEDANI_VYHLEDAT, "    Vyhledat", CxShadeButton::kIconPotvrdit},
                    {IDC_HLEDANI_STORNO, "Storno", CxShadeButton::kIconStorno}};
    for (const auto& t : tlacitka) {
        auto* b = driver::Control<CxShadeButton>(m_view, t.id);
        EXPECT_EQ(b->GetLabel(), t.text);
        EXPECT_EQ(b->GetIconId(), t.nIkona);
        EXPECT_EQ(b->GetShade().highlight, 10);
    }
    for (int id : {IDC_HLEDANI_NALISTOVAT_SKUPINU, IDC_HLEDANI_NALISTOVAT_MISTNOST,
                   IDC_HLEDANI_NALISTOVAT_ZAMESTNANCE})
        EXPECT_EQ(driver::Control<wxButton>(m_view, id)->GetLabel(), "Nalistovat...");
}

TEST_F(VyhledavaniViewTest, TheFormIsCentredAsAWholeAndHoldsEveryControlInsideItsFrame) {
    wxWindow* ramec = m_view->FindWindow(IDC_HLEDANI_RAMEC);
    // The frame has to exist before the lambda and the loops below use it; an ASSERT ends the test
    // here instead of letting them run on a null pointer.
    ASSERT_NE(dynamic_cast<wxStaticBox*>(ramec), nullptr);
    // Where the frame is in the view's client area.
    auto poloha = [&] { return m_view->m_pFormular->GetPosition() + ramec->GetPosition(); };
    // The form is 636 x 436 and its frame sits 10 pixels inside it. In a client area of 836 x 636
    // the form starts at (836 - 636) / 2 = 100, so the frame is at 110. With 637 x 437 the odd
    // pixel is dropped: 1 / 2 = 0, and the frame is at 10. With 760 x 480 the margins are 62 and
    // 22, which gives 72 and 32.
    const struct {
        wxSize klient;
        wxPoint ramec;
    } pripady[] = {{{836, 636}, {110, 110}}, {{637, 437}, {10, 10}}, {{760, 480}, {72, 32}}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.klient.x);
        m_view->SetClientSize(c.klient);
        PumpEvents();
        // The expected positions mean something just for this exact size, so the test stops if the
        // window didn't take it.
        ASSERT_EQ(m_view->GetClientSize(), c.klient);
        EXPECT_EQ(poloha(), c.ramec);
        EXPECT_EQ(m_view->m_pFormular->GetSize(), wxSize(636, 436));
    }

    // Every control is drawn whole inside the frame.
    const wxRect r(ramec->GetScreenPosition(), ramec->GetSize());
    // Starts with the direct children of the frame and grows in the loop below as inner group
    // boxes are met.
    std::vector<wxWindow*> okna(ramec->GetChildren().begin(), ramec->GetChildren().end());
    int nOvladacu = 0;
    // Goes by index because inserting into the vector may move its storage, which would invalidate
    // iterators. The size is read anew on each pass, so the added controls are visited too.
    for (size_t i = 0; i < okna.size(); ++i) {
        wxWindow* w = okna[i];
        // The two inner group boxes hold their own controls.
        if (dynamic_cast<wxStaticBox*>(w))
            okna.insert(okna.end(), w->GetChildren().begin(), w->GetChildren().end());
        // Counts controls with ids from 1000 up: 13 edit fields, 5 check boxes, 2 radio buttons, 2
        // shaded buttons and 3 picker buttons make the 25 expected below. A control added to the
        // form changes that sum.
        if (w->GetId() >= 1000) ++nOvladacu;
        // Compared in screen coordinates, because controls of an inner box have a different parent
        // and their own positions start from another origin.
        EXPECT_TRUE(r.Contains(wxRect(w->GetScreenPosition(), w->GetSize())))
            << "control " << w->GetId() << " \"" << w->GetLabel() << "\" at "
            << w->GetScreenPosition().x - r.x << "," << w->GetScreenPosition().y - r.y << " size "
            << w->GetSize().x << "x" << w->GetSize().y;
    }
    EXPECT_EQ(nOvladacu, 25) << "every numbered control is in the frame";
    // and no control covers another, a label included.
    std::vector<wxWindow*> listy;
    // Group boxes are left out, since each would overlap the controls it surrounds.
    for (wxWindow* w : okna)
        if (!dynamic_cast<wxStaticBox*>(w)) listy.push_back(w);
    // Starting j after i looks at each pair once and never compares a control with itself.
    for (size_t i = 0; i < listy.size(); ++i)
        for (size_t j = i + 1; j < listy.size(); ++j)
            EXPECT_FALSE(wxRect(listy[i]->GetScreenPosition(), listy[i]->GetSize())
                             .Intersects(wxRect(listy[j]->GetScreenPosition(), listy[j]->GetSize())))
                << "\"" << listy[i]->GetLabel() << "\" and \"" << listy[j]->GetLabel() << "\"";
}

TEST_F(VyhledavaniViewTest, TheDiscardStateDecidesWhatCanBeTyped) {
    OcekavejPrazdnyFormular();
    // Typed as a witness: the changes of the discard state below may clear the discard dates but
    // must leave this text alone.
    driver::Type(m_view, IDC_HLEDANI_NAZEV, L"Stůl");

    driver::Choose(m_view, IDC_HLEDANI_VYRAZENO);
    EXPECT_TRUE(Povolen(IDC_HLEDANI_VYRAZENO_OD));
    EXPECT_TRUE(Povolen(IDC_HLEDANI_VYRAZENO_DO));
    EXPECT_EQ(driver::FocusId(), IDC_HLEDANI_VYRAZENO_OD);
    // Both dates are filled so that going back to "Nevyřazeno" has something to clear. A disabled
    // field that kept its date would show a condition that no longer applies.
    driver::Type(m_view, IDC_HLEDANI_VYRAZENO_OD, "1.1.2024");
    driver::Type(m_view, IDC_HLEDANI_VYRAZENO_DO, "31.12.2024");

    driver::Choose(m_view, IDC_HLEDANI_NEVYRAZENO);
    EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO_OD));
    EXPECT_TRUE(Text(IDC_HLEDANI_VYRAZENO_OD).empty());
    EXPECT_TRUE(Text(IDC_HLEDANI_VYRAZENO_DO).empty());
    EXPECT_EQ(Text(IDC_HLEDANI_NAZEV), L"Stůl") << "what else was typed stays";

    driver::Choose(m_view, IDC_HLEDANI_VYRAZENO);
    driver::Type(m_view, IDC_HLEDANI_VYRAZENO_OD, "1.1.2024");
    // Unchecks the box while "Vyřazeno" is chosen, the state with the most to undo: the radio
    // buttons and dates are disabled and the typed date is cleared.
    driver::Toggle(m_view, IDC_HLEDANI_STAV_VYRAZENI);
    EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO));
    EXPECT_FALSE(Povolen(IDC_HLEDANI_NEVYRAZENO));
    EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO_OD));
    EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO_DO));
    EXPECT_TRUE(Text(IDC_HLEDANI_VYRAZENO_OD).empty());
    EXPECT_EQ(Text(IDC_HLEDANI_NAZEV), L"Stůl");

    // Checking the box again doesn't bring back the earlier choice of "Vyřazeno": the form returns
    // to "Nevyřazeno", so the dates stay disabled.
    driver::Toggle(m_view, IDC_HLEDANI_STAV_VYRAZENI);
    EXPECT_TRUE(Zvoleno(IDC_HLEDANI_NEVYRAZENO)) << "checking the box chooses \"Nevyřazeno\"";
    EXPECT_TRUE(Povolen(IDC_HLEDANI_VYRAZENO));
    EXPECT_TRUE(Povolen(IDC_HLEDANI_NEVYRAZENO));
    EXPECT_FALSE(Povolen(IDC_HLEDANI_VYRAZENO_OD));

    // "Storno" starts afresh.
    driver::Toggle(m_view, IDC_HLEDANI_PRESNE_INVC);
    driver::Toggle(m_view, IDC_HLEDANI_PRESNE_POZNAMKA);
    driver::Choose(m_view, IDC_HLEDANI_VYRAZENO);
    driver::Type(m_view, IDC_HLEDANI_VYRAZENO_DO, "2.2.2024");
    driver::Type(m_view, IDC_HLEDANI_CENA_OD, "10");
    driver::Click(m_view, IDC_HLEDANI_STORNO);
    OcekavejPrazdnyFormular();
    EXPECT_EQ(m_frame->GetActiveView(), m_view) << "nothing is searched";
}

TEST_F(VyhledavaniViewTest, ARefusedSearchShowsItsErrorsFocusesTheFieldAndKeepsTheForm) {
    Vec("A-1");
    // Each case puts one bad text into one field. The codes are listed in the order in which their
    // boxes must appear; the failing table gives two, 5 and then 7.
    struct Pripad {
        const char* co;
        int nPole;
        const wchar_t* text;
        const char* zmena;  // what breaks the register first
        std::vector<uint32_t> chyby;
    } pripady[] = {
        {"an apostrophe in the note", IDC_HLEDANI_POZNAMKA, L" O'Neil", nullptr, {120}},
        {"a price that is no number", IDC_HLEDANI_CENA_DO, L"12x", nullptr, {87}},
        {"an acquisition date that is no date", IDC_HLEDANI_PORIZENO_OD, L"31.4.2024", nullptr, {88}},
        {"an unknown room", IDC_HLEDANI_MISTNOST, L"Sklad", nullptr, {18}},
        {"the employees' table failing", IDC_HLEDANI_ZAMESTNANEC, L"K01", "DROP TABLE LIDE", {5, 7}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        // The dropped table stays missing for the rest of the test, so the case that drops it has
        // to stand last.
        if (c.zmena) Db().Execute(c.zmena);
        // The trailing space matters: the check after the search shows that trimming for the query
        // doesn't change the text in the form.
        driver::Type(m_view, IDC_HLEDANI_NAZEV, L"Stůl ");
        driver::Type(m_view, c.nPole, c.text);
        // Made anew in each pass, so that its calls are those of this one search.
        ScriptedMessageBoxes boxy;
        driver::Click(m_view, IDC_HLEDANI_VYHLEDAT);
        std::vector<uint32_t> ukazane;
        // Turns the texts shown back into error codes. A text outside this list is skipped here,
        // and the comparison of sizes below is what catches it; a case with a new code needs that
        // code added to the list.
        for (const QVMessageBoxCall& call : boxy.Calls())
            for (uint32_t kod : {120u, 87u, 88u, 18u, 5u, 7u})
                if (call.text == CChyba::Text(kod)) ukazane.push_back(kod);
        EXPECT_EQ(ukazane, c.chyby);
        EXPECT_EQ(boxy.Calls().size(), c.chyby.size());
        EXPECT_EQ(driver::FocusId(), c.nPole);
        EXPECT_EQ(m_frame->GetActiveView(), m_view) << "nothing is switched";
        EXPECT_EQ(Text(c.nPole), c.text) << "the field keeps what was typed";
        EXPECT_EQ(Text(IDC_HLEDANI_NAZEV), L"Stůl ");
        // Empties the form, or the bad field of this case would still be there to refuse the next
        // search.
        driver::Click(m_view, IDC_HLEDANI_STORNO);
    }
}

TEST_F(VyhledavaniViewTest, ASearchShowsItsAssetsInTheReportViewAndTheViewComesBackReset) {
    // Three valid assets worth 100 + 250.50 + 300 = 650.50 and two discarded ones worth 50 + 70 =
    // 120. The names share "stů" in different case and position, and C-2 alone is discarded with a
    // date given here, in 2023, so a period from 2024 must leave it out.
    Vec("A-1", 100.0, L"Psací stůl");
    Vec("A-2", 250.5, L"STŮL");
    Vec("B-1", 300.0, L"Židle");
    Vyrad(Vec("C-1", 50.0, L"Stůl starý"));
    Vyrad(Vec("C-2", 70.0, L"Skříň"), 20230101);

    // The function fills in the form, and the rest is what the report view must then show. A null
    // query means that its text isn't compared for that case.
    const struct {
        const char* co;
        std::function<void()> formular;
        std::vector<wxString> invc;
        const wchar_t* vysledek;
        const wchar_t* dotaz;
    } pripady[] = {
        {"a part of a name among valid assets",
         [&] {
             // "stů" has to match "Psací stůl" and "STŮL", so anywhere in the name and in either
             // case. "Stůl starý" matches as well but is discarded, which leaves 100 + 250.50 =
             // 350.50.
             driver::Toggle(m_view, IDC_HLEDANI_PRESNE_NAZEV);
             driver::Type(m_view, IDC_HLEDANI_NAZEV, L"stů");
             driver::Type(m_view, IDC_HLEDANI_CENA_OD, "100");
         },
         {"A-1", "A-2"},
         L"Nalezeno celkem 2 kusů v hodnotě 350.50 Kč",
         L"SELECT * FROM VECI WHERE 1 AND NAZEV LIKE '*stů*' AND CENA >= 100.000000 AND NOT VYRAZENO ORDER "
         L"BY "
         L"INVC DESC"},
        {"discarded assets of a period, the group picked",
         [&] {
             // The handler runs in place of the user: it checks the picker's query, sets the name
             // as a picked row would and returns IDOK, so the click comes back without waiting for
             // input.
             wxTEST_DIALOG(
                 driver::Click(m_view, IDC_HLEDANI_NALISTOVAT_SKUPINU),
                 ExpectDialog<CDlgVyberSkupiny>([](CDlgVyberSkupiny* dlg) {
                     EXPECT_EQ(dlg->m_strSql,
                               "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC");
                     dlg->m_strNazev = L"Nábytek";
                     return IDOK;
                 }));
             driver::Choose(m_view, IDC_HLEDANI_VYRAZENO);
             driver::Type(m_view, IDC_HLEDANI_VYRAZENO_OD, "1.1.2024");
         },
         {"C-1"},
         L"Nalezeno celkem 1 vyřazených kusů v hodnotě 50.00 Kč",
         nullptr},
        {"everything, the discard state off",
         [&] { driver::Toggle(m_view, IDC_HLEDANI_STAV_VYRAZENI); },
         {"A-1", "A-2", "B-1", "C-1", "C-2"},
         L"Platných kusů: 3 v hodnotě 650.50 Kč,  vyřazených kusů: 2 v hodnotě 120.00 Kč",
         L"SELECT * FROM VECI WHERE 1 ORDER BY INVC DESC"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.co);
        // Filled in before the message boxes are scripted, so the check that there were none
        // covers the search itself.
        c.formular();
        ScriptedMessageBoxes boxy;
        driver::Click(m_view, IDC_HLEDANI_VYHLEDAT);
        EXPECT_TRUE(boxy.Calls().empty());
        CSestavaView* sestava = Sestava();
        // Fatal, because the checks below read members through this pointer.
        ASSERT_NE(sestava, nullptr);
        EXPECT_EQ(Radky(0), c.invc);
        EXPECT_EQ(sestava->m_popis.szTitulek, L"Inventární soupis");
        EXPECT_EQ(sestava->m_popis.nDruh, 8);
        EXPECT_EQ(sestava->m_strVysledek, c.vysledek);
        if (c.dotaz) {
            EXPECT_EQ(sestava->m_strDotaz, c.dotaz);
        }
        // The report must have been built from the very query that the search view put together.
        EXPECT_EQ(sestava->m_strDotaz, m_view->m_strSql);
        EXPECT_EQ(m_view->GetId(), VIEW_VYHLEDAVANI) << "the search view is left as kind 3";
        EXPECT_FALSE(m_view->IsShown());

        Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
        ASSERT_EQ(m_frame->GetActiveView(), m_view);
        // This also prepares the next case: its toggles flip the defaults, so they would do the
        // opposite on a form that wasn't reset.
        OcekavejPrazdnyFormular();
    }
}

TEST_F(VyhledavaniViewTest, EachPickerFillsItsFieldAndACancelChangesNothing) {
    driver::Type(m_view, IDC_HLEDANI_NAZEV, "Stolek");
    wxTEST_DIALOG(driver::Click(m_view, IDC_HLEDANI_NALISTOVAT_MISTNOST),
                  ExpectDialog<CDlgVyberMistnosti>([](CDlgVyberMistnosti* dlg) {
                      EXPECT_EQ(dlg->m_strSql,
                                "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV DESC");
                      dlg->m_strNazev = L"Kancelář";
                      // An arbitrary key that the view must ignore, as the last check of this test
                      // shows.
                      dlg->m_nId = 99;
                      return IDOK;
                  }));
    wxTEST_DIALOG(driver::Click(m_view, IDC_HLEDANI_NALISTOVAT_ZAMESTNANCE),
                  ExpectDialog<CDlgVyberZamestnance>([](CDlgVyberZamestnance* dlg) {
                      EXPECT_EQ(dlg->m_strSql,
                                "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC");
                      dlg->m_strKod = "K01";
                      return IDOK;
                  }));
    // Cancelled without a handler: the group field was empty before and must remain so.
    wxTEST_DIALOG(driver::Click(m_view, IDC_HLEDANI_NALISTOVAT_SKUPINU),
                  ExpectDialog<CDlgVyberSkupiny>(IDCANCEL));
    EXPECT_EQ(Text(IDC_HLEDANI_MISTNOST), L"Kancelář");
    EXPECT_EQ(Text(IDC_HLEDANI_ZAMESTNANEC), "K01");
    EXPECT_TRUE(Text(IDC_HLEDANI_SKUPINA).empty());
    EXPECT_EQ(Text(IDC_HLEDANI_NAZEV), "Stolek") << "the rest of the form stays";
    EXPECT_EQ(m_view->m_nIdMistnosti, -1) << "the picked key is not kept: the search looks the name up";
}

namespace {

// What a summary view is asked to show; the summary commands need a view of kind 4 to be enabled.
struct ZadostSouctu {
    int32_t oldKind = 0;
    // Whether the request carried a query for the detail.
    bool bDetail = false;
    int32_t nDruh = 0;
};

// Takes the place of the summary view and records each request to show it. The vector belongs to
// the test and is held by reference, so it must still exist whenever the view is switched to.
class ZaznamSouctu : public CView {
public:
    ZaznamSouctu(wxWindow* parent, wxWindowID id, std::vector<ZadostSouctu>& zadosti)
        : CView(parent, id), m_zadosti(zadosti) {}
    int32_t GetKind() const override { return VIEW_SOUCET; }
    void Reinitialize(const ViewSwitchRequest& r) override {
        // The description arrives as an untyped pointer and the cast trusts it to be a
        // PopisSouctu, which fits as this view is registered for summaries. A request without one
        // is recorded as kind 0.
        m_zadosti.push_back({r.oldKind, r.pDetailSql != nullptr,
                             r.pPopis ? static_cast<const PopisSouctu*>(r.pPopis)->nDruh : 0});
    }
    void FocusAfterSwitch() override {}

private:
    std::vector<ZadostSouctu>& m_zadosti;
};

}  // namespace

TEST_F(VyhledavaniViewTest, TheSharedCommandsLeaveKindThree) {
    Vec("A-1");
    // The view's own command is disabled while it is active, whereas the commands that lead
    // elsewhere are enabled.
    EXPECT_FALSE(Povoleno(ID_ZOBRAZIT_VYHLEDAVANI));
    EXPECT_TRUE(Povoleno(ID_ZOBRAZIT_ZADAVANI));
    EXPECT_TRUE(Povoleno(ID_SESTAVA_VSE_NEVYRAZENE));
    Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
    EXPECT_EQ(m_frame->GetActiveView(), m_view) << "a disabled command goes nowhere";

    // A report command switches to the report view, leaving kind 3 behind.
    driver::Type(m_view, IDC_HLEDANI_INVC, "X");
    Prikaz(ID_SESTAVA_VSE_NEVYRAZENE);
    ASSERT_NE(Sestava(), nullptr);
    EXPECT_EQ(Sestava()->m_popis.nDruh, 6);
    EXPECT_EQ(Radky(0), std::vector<wxString>{"A-1"});
    EXPECT_EQ(m_view->GetId(), VIEW_VYHLEDAVANI);
    Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
    ASSERT_EQ(m_frame->GetActiveView(), m_view);
    OcekavejPrazdnyFormular();

    // A summary command goes to the summary view the same way.
    std::vector<ZadostSouctu> zadosti;
    // Registered under the kind the program uses for summaries, so the ordinary command leads to
    // the recording view. The factory keeps a reference to the local vector.
    Registr().Pohled(VIEW_SOUCET, [&zadosti](wxWindow* parent, wxWindowID id) -> CView* {
        auto* view = new ZaznamSouctu(parent, id, zadosti);
        // The recording view needs the shared commands too: the way back to the search is sent
        // while it is the active view.
        PripojSpolecnePrikazy(view);
        return view;
    });
    EXPECT_TRUE(Povoleno(ID_SOUCET_VSE_VYRAZENE));
    Prikaz(ID_SOUCET_VSE_VYRAZENE);
    // Fatal, since the next lines read the first element. It also shows that one command makes
    // exactly one request.
    ASSERT_EQ(zadosti.size(), 1u);
    EXPECT_EQ(zadosti[0].oldKind, VIEW_VYHLEDAVANI);
    EXPECT_TRUE(zadosti[0].bDetail);
    EXPECT_EQ(zadosti[0].nDruh, 7);
    EXPECT_EQ(m_view->GetId(), VIEW_VYHLEDAVANI);
    Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
    ASSERT_EQ(m_frame->GetActiveView(), m_view);
    // Removes the factory before the vector it refers to goes out of scope, then registers the
    // program's views again.
    Registr().Pohled(VIEW_SOUCET, {});
    RegisterProgramViews();

    // A shared dialog command runs on the entry view's first page.
    CView* pPri = nullptr;
    int nStrana = -1;
    wxTEST_DIALOG(Prikaz(ID_ZRUSENI_VYRAZENI), ExpectDialog<CDlgZruseniVyrazeni>([&](CDlgZruseniVyrazeni*) {
                      pPri = m_frame->GetActiveView();
                      if (auto* z = dynamic_cast<CViewZadavani*>(pPri))
                          nStrana = z->m_pSheet->GetActiveIndex();
                      // Cancelled, so the command changes no record and just the switch of views
                      // is tested.
                      return IDCANCEL;
                  }));
    EXPECT_NE(dynamic_cast<CViewZadavani*>(pPri), nullptr);
    EXPECT_EQ(nStrana, 0);
    EXPECT_EQ(m_view->GetId(), VIEW_VYHLEDAVANI);

    // The dialog command has left the entry view active, so the test returns to the search before
    // it leaves again by the direct command.
    Prikaz(ID_ZOBRAZIT_VYHLEDAVANI);
    Prikaz(ID_ZOBRAZIT_ZADAVANI);
    EXPECT_NE(dynamic_cast<CViewZadavani*>(m_frame->GetActiveView()), nullptr);
    EXPECT_EQ(m_view->GetId(), VIEW_VYHLEDAVANI);
}

namespace {

// Global because the job's destructor writes to it as well, when the job is no longer in the
// test's hands. The test clears it before each run whose steps it checks.
std::vector<std::string> g_kroky;

// The test's own job of print kind 7: it records its steps and reads no parameters.
struct ParametryZaznamu {};
// Records when it is made, prepared and deleted, which is enough to see whether the view started a
// job and whether it was released afterwards.
class ZaznamUlohy : public KrokyTisku {
public:
    explicit ZaznamUlohy(CView* pView) : m_pView(pView) { g_kroky.push_back("made"); }
    ~ZaznamUlohy() override { g_kroky.push_back("deleted"); }
    bool OnPreparePrinting(CPrintInfo* pInfo) override {
        g_kroky.push_back("prepare");
        // Leads to the print dialog, which the test's hook answers. A false result is passed on,
        // and the job ends before a page is printed.
        return m_pView->DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(wxDC*, CPrintInfo* pInfo) override { pInfo->SetMaxPage(1); }
    void OnPrint(wxDC*, CPrintInfo*) override {}
    void OnEndPrinting(wxDC*, CPrintInfo*) override {}

private:
    // The view that prints; the job uses it without owning it.
    CView* m_pView;
};

}  // namespace

TEST_F(VyhledavaniViewTest, ThePrintCommandServesTheJobsOfOtherWindowsAndNeverTheReports) {
    g_kroky.clear();
    Registr().TiskovaUloha<ParametryZaznamu>(
        TISK_KALIBRACE, [](CView* pView, const ParametryZaznamu*, int32_t) -> std::unique_ptr<KrokyTisku> {
            return std::make_unique<ZaznamUlohy>(pView);
        });
    int nDialogu = 0;
    // Answers the print dialog without showing it: each call is counted, and false stands for a
    // cancel, so nothing reaches a printer. The hook refers to a local counter, which is why the
    // previous one is kept and put back at the end.
    TiskovyDialogHook predchozi = SetTiskovyDialogHook([&](wxPrintData&, const CPrintInfo&) {
        ++nDialogu;
        return false;
    });
    wxGetApp().m_nDruhTisku = TISK_KALIBRACE;
    Prikaz(wxID_PRINT);
    // A cancelled dialog must still release the job: it is made, prepared and deleted, with no
    // step left out or repeated, and none is alive afterwards.
    EXPECT_EQ(g_kroky, (std::vector<std::string>{"made", "prepare", "deleted"}));
    EXPECT_EQ(nDialogu, 1);
    EXPECT_FALSE(Registr().ZivaUloha(TISK_KALIBRACE));

    // Kinds that this view must not serve: those of the report and the summary view, and two
    // numbers for which the test registers no job. Printing, preview and preparing are called
    // directly on the view, and each has to end without making a job.
    for (int32_t nDruh : {TISK_SESTAVA, TISK_SOUCET, 0, 3}) {
        SCOPED_TRACE(nDruh);
        g_kroky.clear();
        wxGetApp().m_nDruhTisku = nDruh;
        m_view->OnFilePrint();
        m_view->DoFilePrintPreview();
        CPrintInfo info;
        EXPECT_FALSE(m_view->OnPreparePrinting(&info));
        EXPECT_TRUE(g_kroky.empty());
        EXPECT_EQ(OtevrenyNahled(), nullptr);
    }
    EXPECT_EQ(nDialogu, 1) << "a kind the view does not serve shows no print dialog";
    // Put back before the counter goes out of scope, as the hook would otherwise write to a
    // variable that no longer exists.
    SetTiskovyDialogHook(std::move(predchozi));
    RegisterProgramViews();
}
