// The "Nový majetek" page as the user works it, in a real window on the display over a real register.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <functional>

#include "GuiTestApp.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgVyberMistnosti.h"
#include "core/Chyba.h"
#include "core/Datum.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "logic/NovyMajetekRegistr.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "records/PageNovy.h"

namespace {

using F = CFormularMajetku;

// Hands the event straight to the window's handlers, so its effects are complete on return and no
// events need pumping. The caller picks the event type the field listens to: Enter is sent as
// wxEVT_CHAR, Ctrl+Space as wxEVT_KEY_DOWN.
void Klavesa(wxWindow* w, wxEventType type, int code, bool ctrl = false) {
    wxKeyEvent e(type);
    e.m_keyCode = code;
    e.m_controlDown = ctrl;
    e.SetId(w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

// Uses FormatOleDate because the date field shows padded dates: 5.3.2024 comes back as " 5.
// 3.2024", so a plainly formatted date would not compare equal.
wxString Dnes() {
    wxString s;
    FormatOleDate(s, wxDateTime::Now());
    return s;
}

// Presses a button of a dialog as the user does.
void Stiskni(wxButton* b) {
    wxCommandEvent e(wxEVT_BUTTON, b->GetId());
    e.SetEventObject(b);
    b->GetEventHandler()->ProcessEvent(e);
}

// The new-group dialog, answered by typing a name and pressing its OK.
class NovaSkupinaZadana : public wxExpectModalBase<CDlgNovaSkupina, NovaSkupinaZadana> {
public:
    explicit NovaSkupinaZadana(const wxString& strNazev) : m_strNazev(strNazev) {}

protected:
    // Called in place of the modal loop, on a dialog that is constructed but not shown to a user.
    // Pressing the real OK button runs the dialog's own checks and storing, and the code it ended
    // with is passed back as the result of ShowModal, so a refusal by the dialog is not hidden
    // from the page.
    int OnInvoked(CDlgNovaSkupina* dlg) const override {
        dlg->m_pNazev->ChangeValue(m_strNazev);
        dlg->m_pPopis->ChangeValue(wxString::FromUTF8("Soustruhy"));
        Stiskni(dlg->m_pOK);
        return dlg->GetReturnCode();
    }

private:
    wxString m_strNazev;
};

// The remove-group dialog, answered with a group name and its OK (the question is answered by script).
class OdstraneniSkupinyZadano : public wxExpectModalBase<CDlgOdstraneniSkupiny, OdstraneniSkupinyZadano> {
public:
    explicit OdstraneniSkupinyZadano(const wxString& strNazev) : m_strNazev(strNazev) {}

protected:
    // The OK handler runs here for real and brings up its question, so a ScriptedMessageBoxes has
    // to be alive around the call that opens this dialog.
    int OnInvoked(CDlgOdstraneniSkupiny* dlg) const override {
        dlg->m_pKlic->ChangeValue(m_strNazev);
        Stiskni(dlg->m_pOK);
        return dlg->GetReturnCode();
    }

private:
    wxString m_strNazev;
};

// The room picker, answered with a room as if its row had been chosen.
class MistnostVybrana : public wxExpectModalBase<CDlgVyberMistnosti, MistnostVybrana> {
public:
    explicit MistnostVybrana(const wxString& strNazev) : m_strNazev(strNazev) {}

protected:
    // Sets the picker's result directly and reports IDOK. Neither the list nor the OK button takes
    // part, so the page gets just a name and has to find the room by itself.
    int OnInvoked(CDlgVyberMistnosti* dlg) const override {
        dlg->m_strNazev = m_strNazev;
        return IDOK;
    }

private:
    wxString m_strNazev;
};

// The register comes from the base class NovyMajetekRegistr, which supplies the database, the
// helper reg and the keys of a ready group, room and employee. It is a base and not a local of
// SetUp so that it outlives the page, which reaches it through the application's m_pDB.
class PageNovyTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &Db();
        // As the start-up sets them: the history re-reads in the application's register.
        wxGetApp().m_historie = CHistorieZaznamu();
        wxGetApp().m_historie.m_pDB = &Db();
        wxGetApp().m_nastaveni.m_nOdpovedny = 0;
        // The application already points at the test register when the page is created. The frame
        // owns the page, so destroying the frame is enough to get rid of both.
        m_frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(800, 600));
        m_page = new CPageNovy(m_frame);
        // Keyboard focus can only be checked in a window that is really shown, so the frame is
        // shown, raised and given its pending events before a test asks where the focus is.
        m_frame->Show();
        m_frame->Raise();
        PumpEvents();
    }
    // The frame's deletion is deferred until events are processed. Pumping them before m_pDB is
    // cleared lets the page go while the register is still attached, and keeps its window from
    // lingering into the next test.
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
        wxGetApp().m_historie = CHistorieZaznamu();
    }

    CQVEdit* Pole(int id) { return m_page->m_formular.Pole(id); }
    wxString Text(int id) { return Pole(id)->GetValue(); }
    // What the user types: focus, then the text.
    void Napis(int id, const wxString& text) {
        Pole(id)->SetFocus();
        // SetValue sends a text event, as typing does, while ChangeValue would change the text
        // silently.
        Pole(id)->SetValue(text);
    }
    void Enter(int id) {
        Pole(id)->SetFocus();
        Klavesa(Pole(id), wxEVT_CHAR, WXK_RETURN);
    }
    void Klik(wxButton* b) { Stiskni(b); }
    // Sends a menu command to the page alone: ProcessEventLocally does not pass an unhandled event
    // on to the parent window, so an effect seen afterwards comes from the page's own handler.
    void Prikaz(int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(m_page);
        m_page->GetEventHandler()->ProcessEventLocally(e);
    }
    // Gives 0 when no window has the focus, so a lost focus shows up as a failed comparison and
    // not as a null pointer.
    int Fokus() {
        wxWindow* w = wxWindow::FindFocus();
        return w ? w->GetId() : 0;
    }
    // The asset's own data and the three parts resolved by Enter, as a user enters them.
    void ZadejMajetek(const wxString& invc = "INV-001") {
        Napis(F::IDC_INVC, invc);
        Napis(F::IDC_NAZEV, W("Psací stůl"));
        Napis(F::IDC_CENA, "1500");
        Napis(F::IDC_DATUM, "5.3.2024");
        Napis(F::IDC_SKUPINA, W("nábytek"));
        Enter(F::IDC_SKUPINA);
        // Two Enters resolve three parts, because the room brings its responsible employee with
        // it. Both names are typed in lower case and are replaced by the stored spelling,
        // "Nábytek" and "Kancelář 12".
        Napis(F::IDC_MISTNOST, W("kancelář 12"));
        Enter(F::IDC_MISTNOST);
    }
    static wxString TextChyby(uint32_t kod) { return CChyba::Text(kod); }

    wxFrame* m_frame = nullptr;
    CPageNovy* m_page = nullptr;
};

}  // namespace

// Follows one asset through the whole page: resolving the parts, storing, and the form being ready
// for the next entry. The scripted boxes stay empty, which shows that no step raised an error.
TEST_F(PageNovyTest, EnterResolvesThePartsAndOkStoresTheAssetAndClearsTheForm) {
    ScriptedMessageBoxes boxy;
    EXPECT_EQ(Text(F::IDC_DATUM), Dnes());
    EXPECT_EQ(Fokus(), F::IDC_INVC);

    Napis(F::IDC_INVC, "INV-001");
    Napis(F::IDC_NAZEV, W("Psací stůl"));
    Napis(F::IDC_CENA, "1500");
    Napis(F::IDC_DATUM, "5.3.2024");
    Napis(F::IDC_SKUPINA, W("nábytek"));
    Enter(F::IDC_SKUPINA);
    EXPECT_EQ(Text(F::IDC_SKUPINA), W("Nábytek"));
    EXPECT_EQ(Text(F::IDC_POPIS_SKUPINY), W("Stoly a židle"));
    EXPECT_EQ(Fokus(), F::IDC_MISTNOST);
    Napis(F::IDC_MISTNOST, W("kancelář 12"));
    // The room's employee is filled in by the same Enter, so the focus skips the employee code and
    // goes straight to OK.
    Enter(F::IDC_MISTNOST);
    EXPECT_EQ(Text(F::IDC_MISTNOST), W("Kancelář 12"));
    EXPECT_EQ(Text(F::IDC_KOD_ODPOVEDNEHO), "JN");
    EXPECT_EQ(Text(F::IDC_JMENO_ODPOVEDNEHO), W("Jan Novák"));
    EXPECT_EQ(Fokus(), CPageNovy::IDC_OK);

    Klik(m_page->m_pOK);
    EXPECT_TRUE(boxy.Calls().empty());
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI WHERE INVC='INV-001' AND NAZEV IS NOT NULL"), 1);
    // The date is left out of this list since it goes back to today's date and not to an empty
    // text.
    for (int id : {F::IDC_INVC, F::IDC_NAZEV, F::IDC_NABYTI, F::IDC_CENA, F::IDC_POZNAMKA, F::IDC_SKUPINA,
                   F::IDC_POPIS_SKUPINY, F::IDC_MISTNOST, F::IDC_POPIS_MISTNOSTI, F::IDC_KOD_ODPOVEDNEHO,
                   F::IDC_JMENO_ODPOVEDNEHO})
        EXPECT_TRUE(Text(id).empty()) << id;
    EXPECT_EQ(Text(F::IDC_DATUM), Dnes());
    EXPECT_EQ(Fokus(), F::IDC_INVC);
    // The key has to go together with the text. A key left behind would let the next asset take
    // the previous group without anything visible in the field.
    EXPECT_EQ(m_page->m_nIdSkupina, -1);
    // A successful store is what sets the history; after a failed one it stays unset.
    EXPECT_TRUE(wxGetApp().m_historie.JeNastavena());
}

// Every case starts from a complete, valid form and spoils one thing, so the error shown belongs
// to that change alone. The spoiled field is not confirmed by Enter, which leaves the refusal to
// OK.
TEST_F(PageNovyTest, RefusedEntryShowsItsErrorAndFocusesTheFieldKeepingTheForm) {
    struct Pripad {
        const char* co;
        std::function<void()> zmena;
        uint32_t kod;
        int fokus;
    } pripady[] = {
        {"quote in the group name", [&] { Napis(F::IDC_SKUPINA, W("Ná'bytek")); }, 120, F::IDC_SKUPINA},
        {"name missing", [&] { Napis(F::IDC_NAZEV, "   "); }, 29, F::IDC_NAZEV},
        {"negative price", [&] { Napis(F::IDC_CENA, "-1"); }, 30, F::IDC_CENA},
        {"no 31st of April", [&] { Napis(F::IDC_DATUM, "31.4.2024"); }, 31, F::IDC_DATUM},
        {"inventory number of a live asset",
         [&] { reg.AddVec("inv-001", "x", 1, idSkupina, idMisto, idLide); }, 47, F::IDC_INVC},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // A refused entry keeps its form, so the previous case's text must be removed before the
        // next one is entered.
        m_page->VymazatFormular();
        ZadejMajetek();
        p.zmena();
        // Counted after the change because the last case adds an asset itself. The number is 0 for
        // the first four cases and 1 for the last, and it must be the same after OK. That last
        // case also shows that "inv-001" and "INV-001" count as the same number.
        const int64_t veci = Cislo(Db(), "SELECT COUNT(*) FROM VECI");
        // New for each case, so that exactly one call is expected and index 0 is always the error
        // of this case.
        ScriptedMessageBoxes boxy;
        Klik(m_page->m_pOK);
        ASSERT_EQ(boxy.Calls().size(), 1u);
        EXPECT_EQ(boxy.Calls()[0].text, TextChyby(p.kod));
        EXPECT_EQ(boxy.Calls()[0].kind, QVMB_ERROR);
        EXPECT_EQ(Fokus(), p.fokus);
        EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI"), veci);
        EXPECT_EQ(Text(F::IDC_MISTNOST), W("Kancelář 12"));
        EXPECT_EQ(Text(F::IDC_KOD_ODPOVEDNEHO), "JN");
    }
}

TEST_F(PageNovyTest, FailedStoreShowsError33AndClearsTheForm) {
    // Only the insert into VECI fails, while other statements of the store can still run. Anything
    // they wrote to MISTO or IDS must be taken back, which the comparison with the contents saved
    // below proves.
    Db().Execute("CREATE TRIGGER t BEFORE INSERT ON VECI BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const std::string mista = Obsah(Db(), "MISTO"), ids = Obsah(Db(), "IDS");
    ZadejMajetek();
    ScriptedMessageBoxes boxy;
    Klik(m_page->m_pOK);
    ASSERT_EQ(boxy.Calls().size(), 1u);
    EXPECT_EQ(boxy.Calls()[0].text, TextChyby(33));
    // A failed store empties the form, unlike a refused entry, which keeps it for correction.
    EXPECT_TRUE(Text(F::IDC_NAZEV).empty());
    EXPECT_TRUE(Text(F::IDC_MISTNOST).empty());
    EXPECT_EQ(Text(F::IDC_DATUM), Dnes());
    EXPECT_EQ(m_page->m_nIdMisto, -1);
    EXPECT_EQ(Fokus(), F::IDC_INVC);
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI"), 0);
    EXPECT_EQ(Obsah(Db(), "MISTO"), mista);
    EXPECT_EQ(Obsah(Db(), "IDS"), ids);
    EXPECT_FALSE(wxGetApp().m_historie.JeNastavena());
}

TEST_F(PageNovyTest, HistoryRefillsTheFormWithTheRowsAsTheyAreNow) {
    ScriptedMessageBoxes boxy;
    // Before any store the field asks in vain.
    Pole(F::IDC_NAZEV)->SetFocus();
    // ChangeValue puts in the half-written text without a text event. Ctrl+Space then empties the
    // field even though there is no history to fill it from.
    Pole(F::IDC_NAZEV)->ChangeValue(W("rozepsáno"));
    Klavesa(Pole(F::IDC_NAZEV), wxEVT_KEY_DOWN, WXK_SPACE, true);
    EXPECT_TRUE(Text(F::IDC_NAZEV).empty());

    ZadejMajetek();
    Napis(F::IDC_NABYTI, W("nákup"));
    Napis(F::IDC_POZNAMKA, W("dubový"));
    Klik(m_page->m_pOK);
    ASSERT_TRUE(boxy.Calls().empty());

    // The rows are changed behind the page's back, so the new group name can only come from a
    // fresh read by key. The asset's own data have no such row to re-read and return as they were
    // entered.
    Db().Execute(W("UPDATE SKUPINA SET NAZEV='Kancelářský nábytek'"));
    Db().Execute("UPDATE MISTO SET UKAZOVAT=0");
    Prikaz(ID_HISTORIE_ZAZNAMU);
    EXPECT_EQ(Text(F::IDC_INVC), "INV-001");
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Psací stůl"));
    EXPECT_EQ(Text(F::IDC_NABYTI), W("nákup"));
    EXPECT_EQ(Text(F::IDC_POZNAMKA), W("dubový"));
    // Numbers and dates return formatted, not as typed: "1500" becomes "1500.00" and "5.3.2024"
    // becomes " 5. 3.2024", with day and month padded to two places.
    EXPECT_EQ(Text(F::IDC_CENA), "1500.00");
    EXPECT_EQ(Text(F::IDC_DATUM), " 5. 3.2024");
    EXPECT_EQ(Text(F::IDC_SKUPINA), W("Kancelářský nábytek"));
    EXPECT_EQ(Text(F::IDC_POPIS_SKUPINY), W("Stoly a židle"));
    // A room with UKAZOVAT=0 counts as missing, so both its name and its key are empty. The
    // employee is re-read separately and still appears, although the room that offered him does
    // not.
    EXPECT_TRUE(Text(F::IDC_MISTNOST).empty());
    EXPECT_EQ(m_page->m_nIdMisto, -1);
    EXPECT_EQ(Text(F::IDC_KOD_ODPOVEDNEHO), "JN");
    EXPECT_EQ(Fokus(), F::IDC_INVC);

    // The hidden room is gone from the history, so OK asks for one.
    Napis(F::IDC_INVC, "INV-002");
    Klik(m_page->m_pOK);
    ASSERT_EQ(boxy.Calls().size(), 1u);
    EXPECT_EQ(boxy.Calls()[0].text, TextChyby(27));
    EXPECT_EQ(Fokus(), F::IDC_MISTNOST);
}

TEST_F(PageNovyTest, FieldHistoryFillsOnlyTheFieldAskedFor) {
    ScriptedMessageBoxes boxy;
    ZadejMajetek();
    Klik(m_page->m_pOK);
    ASSERT_TRUE(boxy.Calls().empty());

    // A marker: had the whole form been refilled, the name would return to "Psací stůl". The same
    // text is checked after each of the later field requests.
    Napis(F::IDC_NAZEV, W("Židle"));
    Pole(F::IDC_CENA)->SetFocus();
    Klavesa(Pole(F::IDC_CENA), wxEVT_KEY_DOWN, WXK_SPACE, true);
    EXPECT_EQ(Text(F::IDC_CENA), "1500.00");
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Židle"));

    Db().Execute(W("UPDATE SKUPINA SET POPIS='Kancelářský'"));
    Pole(F::IDC_SKUPINA)->SetFocus();
    Klavesa(Pole(F::IDC_SKUPINA), wxEVT_KEY_DOWN, WXK_SPACE, true);
    EXPECT_EQ(Text(F::IDC_SKUPINA), W("Nábytek"));
    EXPECT_EQ(Text(F::IDC_POPIS_SKUPINY), W("Kancelářský"));
    // Asking for the group restores its name, description and key together, as a name without its
    // key could not be stored.
    EXPECT_EQ(m_page->m_nIdSkupina, idSkupina);
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Židle"));

    // The command takes the focused field: nothing for a read-only one, the employee re-read for the code.
    Db().Execute("UPDATE LIDE SET UKAZOVAT=0");
    // The read-only description can hold the focus but has no history of its own, so the command
    // leaves its text alone.
    Pole(F::IDC_POPIS_SKUPINY)->SetFocus();
    Prikaz(ID_HISTORIE_POLE);
    EXPECT_EQ(Text(F::IDC_POPIS_SKUPINY), W("Kancelářský"));
    // "XY" has to disappear. The employee in the history is hidden by now, and the field is
    // emptied so that it does not keep a code that matches no resolved employee.
    Napis(F::IDC_KOD_ODPOVEDNEHO, "XY");
    Prikaz(ID_HISTORIE_POLE);
    EXPECT_TRUE(Text(F::IDC_KOD_ODPOVEDNEHO).empty());
    EXPECT_EQ(m_page->m_nIdLide, -1);
    Pole(F::IDC_DATUM)->SetFocus();
    Prikaz(ID_HISTORIE_POLE);
    EXPECT_EQ(Text(F::IDC_DATUM), " 5. 3.2024");
    EXPECT_EQ(Text(F::IDC_SKUPINA), W("Nábytek"));
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Židle"));
}

TEST_F(PageNovyTest, LeavingOrComingBackEmptiesTheForm) {
    ScriptedMessageBoxes boxy;
    // Both handlers are called through member pointers, so one body checks each of them against a
    // form filled anew. Enter has resolved the three parts before the call, which makes the -1
    // keys below a real change.
    for (auto krok : {&CPageNovy::OnKillActive, &CPageNovy::OnSetActive}) {
        ZadejMajetek();
        Napis(F::IDC_DATUM, "1.1.2000");
        EXPECT_TRUE((m_page->*krok)());
        EXPECT_TRUE(Text(F::IDC_INVC).empty());
        EXPECT_TRUE(Text(F::IDC_SKUPINA).empty());
        EXPECT_TRUE(Text(F::IDC_JMENO_ODPOVEDNEHO).empty());
        EXPECT_EQ(Text(F::IDC_DATUM), Dnes());
        EXPECT_EQ(m_page->m_nIdSkupina, -1);
        EXPECT_EQ(m_page->m_nIdMisto, -1);
        EXPECT_EQ(m_page->m_nIdLide, -1);
    }
    EXPECT_TRUE(boxy.Calls().empty());
}

TEST_F(PageNovyTest, FieldsTakeNoMoreThanTheirLimitAndDescriptionsAreReadOnly) {
    const struct {
        int id;
        size_t limit;
        bool jenProCteni;
    } pole[] = {{F::IDC_INVC, 32, false},
                {F::IDC_NAZEV, 128, false},
                {F::IDC_NABYTI, 64, false},
                {F::IDC_CENA, 10, false},
                {F::IDC_POZNAMKA, 128, false},
                {F::IDC_DATUM, 20, false},
                {F::IDC_SKUPINA, 32, false},
                {F::IDC_POPIS_SKUPINY, 128, true},
                {F::IDC_MISTNOST, 32, false},
                {F::IDC_POPIS_MISTNOSTI, 128, true},
                {F::IDC_KOD_ODPOVEDNEHO, 32, false},
                {F::IDC_JMENO_ODPOVEDNEHO, 180, true}};
    for (const auto& p : pole) {
        CQVEdit* edit = Pole(p.id);
        ASSERT_NE(edit, nullptr) << p.id;
        EXPECT_EQ(edit->IsEditable(), !p.jenProCteni) << p.id;
        // The descriptions are made editable only after their read-only state was checked, because
        // their length limit could not be tried by typing otherwise.
        edit->SetEditable(true);
        edit->ChangeValue("");
        edit->SetFocus();
        // Typed one character at a time, as a user does.
        for (size_t i = 0; i < p.limit + 5; ++i) edit->WriteText("x");
        // Five characters too many were written: the price field, with a limit of 10, was given 15
        // and must keep 10. WriteText puts letters even into the price and date fields, so the
        // length is tested apart from their value types.
        EXPECT_EQ(edit->GetValue().length(), p.limit) << p.id;
    }
    EXPECT_EQ(Pole(F::IDC_CENA)->GetResType(), QVE_RESTYPE_DOUBLE);
    EXPECT_EQ(Pole(F::IDC_DATUM)->GetResType(), QVE_RESTYPE_DATE);
}

// The captions are static texts separate from the boxes they name, so their colour is checked on
// those controls. The search through the children of both boxes then has to leave the two captions
// out.
TEST_F(PageNovyTest, GroupBoxCaptionsAreDarkBlueAndButtonsCarryTheirIcons) {
    const CFormularMajetku& f = m_page->m_formular;
    for (wxStaticText* titulek : {f.m_pTitulekMajetek, f.m_pTitulekZarazeni})
        EXPECT_EQ(titulek->GetForegroundColour(), wxColour(0, 0, 192));
    EXPECT_EQ(f.m_pTitulekMajetek->GetLabel(), "Majetek");
    EXPECT_EQ(f.m_pTitulekZarazeni->GetLabel(), W("Zařazení"));
    EXPECT_EQ(f.m_pMajetek->GetId(), 1026);
    EXPECT_EQ(f.m_pZarazeni->GetId(), 1027);
    // Only the captions: the labels inside the boxes keep the usual colour.
    for (wxStaticBox* box : {f.m_pMajetek, f.m_pZarazeni})
        for (wxWindow* w : box->GetChildren())
            if (auto* popisek = dynamic_cast<wxStaticText*>(w);
                popisek && popisek != f.m_pTitulekMajetek && popisek != f.m_pTitulekZarazeni) {
                EXPECT_NE(popisek->GetForegroundColour(), wxColour(0, 0, 192)) << popisek->GetLabel();
            }
    const struct {
        CxShadeButton* b;
        int id;
        unsigned ikona;
        const char* text;
    } tlacitka[] = {{m_page->m_pOK, 1000, 134, "OK"},
                    {m_page->m_pStorno, 1001, 135, "  Storno"},
                    {m_page->m_pNovaSkupina, ID_NOVA_SKUPINA, 136, "  Nová skupina..."},
                    {m_page->m_pNovaMistnost, ID_NOVA_MISTNOST, 137, "  Nová místnost..."},
                    {m_page->m_pNovyZamestnanec, ID_NOVY_ZAMESTNANEC, 138, "  Nový zaměst. ..."}};
    for (const auto& t : tlacitka) {
        EXPECT_EQ(t.b->GetId(), t.id);
        EXPECT_EQ(t.b->GetIconId(), t.ikona);
        EXPECT_EQ(t.b->GetIconAlign(), CxShadeButton::kIconVlevo);
        EXPECT_EQ(t.b->GetShade().granularity, 0);
        EXPECT_EQ(t.b->GetShade().highlight, 10);
        EXPECT_EQ(t.b->GetLabel(), W(t.text));
    }
}

TEST_F(PageNovyTest, CodeListDialogsFillTheFieldsTheyConcern) {
    ScriptedMessageBoxes boxy;
    Napis(F::IDC_NAZEV, W("Soustruh"));

    // A new group from the page's own button: the group fields take it, the focus goes on.
    wxTEST_DIALOG(Klik(m_page->m_pNovaSkupina), NovaSkupinaZadana(W("Stroje")));
    // The dialog stored the group itself, so its key is not known beforehand and is read from the
    // register for comparison with the page's.
    const int64_t idStroje = Cislo(Db(), "SELECT ID_SKUPINA_SKUPINA FROM SKUPINA WHERE NAZEV='Stroje'");
    EXPECT_EQ(Text(F::IDC_SKUPINA), "Stroje");
    EXPECT_EQ(Text(F::IDC_POPIS_SKUPINY), "Soustruhy");
    EXPECT_EQ(m_page->m_nIdSkupina, idStroje);
    EXPECT_EQ(Fokus(), F::IDC_MISTNOST);
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Soustruh"));

    // A room from the picker is looked up, its responsible employee offered.
    wxTEST_DIALOG(Klik(m_page->m_pNalistovatMistnost), MistnostVybrana(W("Kancelář 12")));
    // The picker returned only a name. The key and the employee's code come from the page's own
    // lookup, as after Enter in the room field.
    EXPECT_EQ(m_page->m_nIdMisto, idMisto);
    EXPECT_EQ(Text(F::IDC_KOD_ODPOVEDNEHO), "JN");
    EXPECT_EQ(Fokus(), CPageNovy::IDC_OK);

    // A new room cancelled from the menu changes nothing and puts the focus on the room.
    wxTEST_DIALOG(Prikaz(ID_NOVA_MISTNOST), wxExpectDismissableModal<CDlgNovaMistnost>(IDCANCEL));
    EXPECT_EQ(m_page->m_nIdMisto, idMisto);
    EXPECT_EQ(Fokus(), F::IDC_MISTNOST);

    // Hiding another group leaves the form's; hiding the form's own empties it, and OK then asks for one.
    reg.AddSkupina(W("Nářadí"));
    wxTEST_DIALOG(Prikaz(ID_ODSTRANENI_SKUPINY), OdstraneniSkupinyZadano(W("Nářadí")));
    // "Nářadí" was hidden, but the form holds "Stroje". The page must compare the hidden group
    // with its own before it empties anything.
    EXPECT_EQ(m_page->m_nIdSkupina, idStroje);
    wxTEST_DIALOG(Prikaz(ID_ODSTRANENI_SKUPINY), OdstraneniSkupinyZadano("Stroje"));
    // Removal keeps the row and only sets UKAZOVAT to 0.
    EXPECT_EQ(Cislo(Db(), "SELECT UKAZOVAT FROM SKUPINA WHERE NAZEV='Stroje'"), 0);
    EXPECT_TRUE(Text(F::IDC_SKUPINA).empty());
    EXPECT_TRUE(Text(F::IDC_POPIS_SKUPINY).empty());
    EXPECT_EQ(m_page->m_nIdSkupina, -1);
    // Number and price complete the entry. The name is still there from the start and the room and
    // employee from the picker, so the group is what OK finds missing.
    Napis(F::IDC_INVC, "INV-009");
    Napis(F::IDC_CENA, "10");
    // Drops the questions asked by the two removals, so that the list holds only what OK shows.
    boxy.Clear();
    Klik(m_page->m_pOK);
    ASSERT_FALSE(boxy.Calls().empty());
    EXPECT_EQ(boxy.Calls().back().text, TextChyby(26));
    EXPECT_EQ(Fokus(), F::IDC_SKUPINA);
}
