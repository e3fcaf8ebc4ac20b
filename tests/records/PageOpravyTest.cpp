// The "Opravy v datech" page as the user works it, in a real window on the display over a real register.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/testing.h>

#include "GuiTestApp.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/DlgVyberZamestnance.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "logic/NovyMajetekRegistr.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "records/PageOpravy.h"

namespace {

using F = CFormularMajetku;

// Compared with the page's question as a whole, so every character counts, including the space
// before the line break.
const wxString kOtazka = wxString::FromUTF8(
    "Pozor, tato akce je nevratná! Skutečně si přejete vymazat uvedený majetek? \nVeškeré informace o něm "
    "bydou odstraněny.");

// The asset picker, answered with an inventory number as if its row had been chosen.
class MajetekVybran : public wxExpectModalBase<CDlgVyberMajetku, MajetekVybran> {
public:
    explicit MajetekVybran(const wxString& strInvc) : m_strInvc(strInvc) {}

protected:
    // The modal loop does not run and no list row is chosen. The page receives the number and has
    // to load the asset itself.
    int OnInvoked(CDlgVyberMajetku* dlg) const override {
        dlg->m_strInvc = m_strInvc;
        return IDOK;
    }

private:
    wxString m_strInvc;
};

class ZamestnanecVybran : public wxExpectModalBase<CDlgVyberZamestnance, ZamestnanecVybran> {
public:
    explicit ZamestnanecVybran(const wxString& strKod) : m_strKod(strKod) {}

protected:
    // Only the code is handed over; the employee's name and key must come from the page's lookup.
    int OnInvoked(CDlgVyberZamestnance* dlg) const override {
        dlg->m_strKod = m_strKod;
        return IDOK;
    }

private:
    wxString m_strKod;
};

// The change-group dialog, ended with OK after it stored a new name for the group with that key.
class SkupinaZmenena : public wxExpectModalBase<CDlgZmenaSkupiny, SkupinaZmenena> {
public:
    SkupinaZmenena(int32_t nId, const wxString& strNazev) : m_nId(nId), m_strNazev(strNazev) {}

protected:
    // Sets the dialog's result members only and changes no row in SKUPINA. A new name seen on the
    // page therefore came from the dialog and not from a repeated read of the register.
    int OnInvoked(CDlgZmenaSkupiny* dlg) const override {
        dlg->m_nId = m_nId;
        dlg->m_strNazev = m_strNazev;
        dlg->m_strPopis = "nový popis";
        return IDOK;
    }

private:
    int32_t m_nId;
    wxString m_strNazev;
};

// Every test starts with the page empty and one asset, A-1, in the register. Tests load it, act on
// the page's controls and use OcekavejStav to check that the page is wholly in its loaded or its
// empty state.
class PageOpravyTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &Db();
        m_frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(900, 650));
        m_page = new CPageOpravy(m_frame);
        m_frame->Show();
        m_frame->Raise();
        PumpEvents();
    }
    // The page must be gone before the register pointer is cleared, and the frame is really
    // deleted only while events are being processed.
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
    }

    CQVEdit* Pole(int id) { return m_page->m_formular.Pole(id); }
    wxString Text(int id) { return Pole(id)->GetValue(); }
    void Napis(int id, const wxString& text) {
        Pole(id)->SetFocus();
        Pole(id)->SetValue(text);
    }
    void Enter(int id) {
        Pole(id)->SetFocus();
        wxKeyEvent e(wxEVT_CHAR);
        e.m_keyCode = WXK_RETURN;
        e.SetId(id);
        e.SetEventObject(Pole(id));
        Pole(id)->GetEventHandler()->ProcessEvent(e);
    }
    void Klik(wxButton* b) {
        wxCommandEvent e(wxEVT_BUTTON, b->GetId());
        e.SetEventObject(b);
        b->GetEventHandler()->ProcessEvent(e);
    }
    // The command is tried on the page only and does not travel up to the frame, so the page's own
    // handler has to react.
    void Prikaz(int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(m_page);
        m_page->GetEventHandler()->ProcessEventLocally(e);
    }
    int Fokus() {
        wxWindow* w = wxWindow::FindFocus();
        return w ? w->GetId() : 0;
    }
    // The loaded or the empty state, control by control; the empty one keeps a refused number's text.
    void OcekavejStav(bool bNacteny) {
        // These controls stay enabled in both states, since another asset can be loaded or the
        // page emptied at any time. The longer list that follows is enabled only while an asset is
        // loaded.
        for (int id :
             std::initializer_list<int>{F::IDC_INVC, CPageOpravy::IDC_NACIST_MAJETEK,
                                        CPageOpravy::IDC_NALISTOVAT_MAJETEK, CPageOpravy::IDC_STORNO})
            EXPECT_TRUE(m_page->FindWindow(id)->IsEnabled()) << id;
        for (int id : std::initializer_list<int>{F::IDC_NAZEV,
                                                 F::IDC_NABYTI,
                                                 F::IDC_CENA,
                                                 F::IDC_POZNAMKA,
                                                 F::IDC_DATUM,
                                                 F::IDC_SKUPINA,
                                                 F::IDC_POPIS_SKUPINY,
                                                 F::IDC_MISTNOST,
                                                 F::IDC_POPIS_MISTNOSTI,
                                                 F::IDC_KOD_ODPOVEDNEHO,
                                                 F::IDC_JMENO_ODPOVEDNEHO,
                                                 CPageOpravy::IDC_NACIST_SKUPINU,
                                                 CPageOpravy::IDC_NALISTOVAT_SKUPINU,
                                                 CPageOpravy::IDC_NACIST_MISTNOST,
                                                 CPageOpravy::IDC_NALISTOVAT_MISTNOST,
                                                 CPageOpravy::IDC_NACIST_ZAMESTNANCE,
                                                 CPageOpravy::IDC_NALISTOVAT_ZAMESTNANCE,
                                                 CPageOpravy::IDC_OPRAVIT,
                                                 CPageOpravy::IDC_PUVODNI,
                                                 CPageOpravy::IDC_VYMAZAT})
            EXPECT_EQ(m_page->FindWindow(id)->IsEnabled(), bNacteny) << id;
        // The empty state fixes the texts, the key and the focus too. For the loaded state they
        // differ from test to test and are checked by the caller.
        if (!bNacteny) {
            for (int id : {F::IDC_NAZEV, F::IDC_CENA, F::IDC_DATUM, F::IDC_SKUPINA, F::IDC_MISTNOST,
                           F::IDC_KOD_ODPOVEDNEHO, F::IDC_JMENO_ODPOVEDNEHO})
                EXPECT_TRUE(Text(id).empty()) << id;
            EXPECT_EQ(m_page->m_nIdVeci, -1);
            EXPECT_EQ(Fokus(), F::IDC_INVC);
        }
    }
    // Does not check the outcome, because it also serves the loads that are meant to be refused.
    void Nacti(const wxString& invc = "A-1") {
        Napis(F::IDC_INVC, invc);
        Enter(F::IDC_INVC);
    }

    // The base class is constructed before the members, so reg and the three keys are ready here.
    // The price has more decimals than the field shows, which lets a test see whether the rounded
    // text "12.35" ever overwrites the stored value.
    int32_t idVec = reg.AddVec("A-1", W("Psací stůl"), 12.3456789, idSkupina, idMisto, idLide, 20240305);
    wxFrame* m_frame = nullptr;
    CPageOpravy* m_page = nullptr;
};

}  // namespace

TEST_F(PageOpravyTest, LoadedByEnterCorrectedAndStoredThenTheEmptyPageAgain) {
    ScriptedMessageBoxes boxy;
    OcekavejStav(false);
    EXPECT_EQ(m_page->m_pVymazat->GetIconId(), 233u);
    EXPECT_FALSE(ShadeButtonArtId(233).empty());

    // The spaces are trimmed and the case ignored in the search, and the field then shows the
    // number as stored, "A-1".
    Nacti(" a-1 ");
    EXPECT_TRUE(boxy.Calls().empty());
    OcekavejStav(true);
    EXPECT_EQ(Fokus(), F::IDC_NAZEV);
    EXPECT_EQ(Text(F::IDC_INVC), "A-1");
    EXPECT_EQ(Text(F::IDC_CENA), "12.35");
    EXPECT_EQ(Text(F::IDC_DATUM), " 5. 3.2024");
    EXPECT_EQ(Text(F::IDC_JMENO_ODPOVEDNEHO), W("Jan Novák"));

    // The name changed, a room typed with Enter, an employee picked; "Původni" brings it all back.
    reg.AddMisto(W("Sklad"));
    const int32_t idEva = reg.AddLide("EV", W("Eva"), W("Malá"));
    Napis(F::IDC_NAZEV, W("Stůl"));
    Napis(F::IDC_MISTNOST, "sklad");
    Enter(F::IDC_MISTNOST);
    EXPECT_EQ(Text(F::IDC_MISTNOST), "Sklad");
    // Here the asset already has an employee, so resolving a room leaves him in place and the
    // focus moves to his code. On the page for new assets the room fills the employee in.
    EXPECT_EQ(Text(F::IDC_KOD_ODPOVEDNEHO), "JN") << "no offer of the room's employee";
    EXPECT_EQ(Fokus(), F::IDC_KOD_ODPOVEDNEHO);
    wxTEST_DIALOG(Klik(m_page->m_pNalistovatZamestnance), ZamestnanecVybran("EV"));
    EXPECT_EQ(Text(F::IDC_JMENO_ODPOVEDNEHO), W("Eva Malá"));
    EXPECT_EQ(Fokus(), CPageOpravy::IDC_OPRAVIT);
    // Restores the loaded asset in the form without touching the register: the room "Sklad" and
    // the employee "EV" were resolved but not stored.
    Klik(m_page->m_pPuvodni);
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Psací stůl"));
    EXPECT_EQ(Text(F::IDC_MISTNOST), W("Kancelář 12"));
    EXPECT_EQ(Text(F::IDC_KOD_ODPOVEDNEHO), "JN");
    EXPECT_EQ(Text(F::IDC_CENA), "12.35");
    EXPECT_EQ(Fokus(), F::IDC_NAZEV);

    Napis(F::IDC_NAZEV, W("Stůl"));
    Napis(F::IDC_POZNAMKA, W("opravený"));
    wxTEST_DIALOG(Klik(m_page->m_pNalistovatZamestnance), ZamestnanecVybran("EV"));
    Klik(m_page->m_pOpravit);
    EXPECT_TRUE(boxy.Calls().empty());
    EXPECT_TRUE(Text(F::IDC_INVC).empty());
    // The price keeps all its decimals although the field showed "12.35", so an untouched price is
    // not written back from its text. The room is still the original one because "Sklad" was
    // undone, while name, note and employee are changed.
    EXPECT_EQ(Obsah(Db(), "VECI"), std::to_string(idVec) + "|A-1|12.3456789|" + W("Stůl").utf8_string() +
                                       "|20240305|-1|" + std::to_string(idMisto) + "|" +
                                       std::to_string(idEva) + "|NULL|" + std::to_string(idSkupina) + "|" +
                                       W("opravený").utf8_string() + "|0|\n");
    OcekavejStav(false);

    // "Storno" empties a loaded page as well.
    Nacti();
    OcekavejStav(true);
    Klik(m_page->m_pStorno);
    OcekavejStav(false);
    // Leaving the page and coming back to it empty it too.
    Nacti();
    EXPECT_TRUE(m_page->OnKillActive());
    OcekavejStav(false);
    Nacti();
    EXPECT_TRUE(m_page->OnSetActive());
    OcekavejStav(false);
}

TEST_F(PageOpravyTest, RefusedLoadsShowTheirErrorAndFailingOnesEmptyThePage) {
    // The asset exists but its room key leads to no room, so the number is found and the load
    // fails afterwards, with error 44.
    reg.AddVec("M-1", W("Lampa"), 1, idSkupina, idMisto + 50, idLide);
    struct Pripad {
        const char* invc;
        uint32_t kod;
        int fokus;
    } pripady[] = {
        {"", 42, F::IDC_INVC}, {"x'y", 120, F::IDC_INVC}, {"Z-9", 43, F::IDC_INVC}, {"M-1", 44, F::IDC_INVC}};
    for (const Pripad& p : pripady) {
        ScriptedMessageBoxes boxy;
        Nacti(p.invc);
        ASSERT_EQ(boxy.Calls().size(), 1u) << p.invc;
        EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(p.kod)) << p.invc;
        EXPECT_EQ(Fokus(), p.fokus) << p.invc;
        OcekavejStav(false);
        // A number refused by 120 or 43 stays in the field for correction, while the load that
        // failed with 44 empties it as well.
        EXPECT_EQ(Text(F::IDC_INVC), p.kod == 44 ? "" : p.invc) << p.invc;
    }
}

TEST_F(PageOpravyTest, PickerLoadsThePickedNumberWhateverWasTyped) {
    ScriptedMessageBoxes boxy;
    // This text would be refused with error 120 if the page read it, so an empty list of boxes
    // proves that the picked number replaced it first.
    Napis(F::IDC_INVC, "x'y");
    wxTEST_DIALOG(Klik(m_page->m_pNalistovatMajetek), MajetekVybran("A-1"));
    EXPECT_TRUE(boxy.Calls().empty());
    EXPECT_EQ(m_page->m_nIdVeci, idVec);
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Psací stůl"));
    OcekavejStav(true);
}

TEST_F(PageOpravyTest, DeleteAsksAndGoesOnOnlyOnYes) {
    Nacti();
    {
        // Each answer has its own script in its own block, so the count of one question belongs to
        // one press of the button.
        ScriptedMessageBoxes boxy({QVMB_IDNO});
        Klik(m_page->m_pVymazat);
        ASSERT_EQ(boxy.Calls().size(), 1u);
        EXPECT_EQ(boxy.Calls()[0].text, kOtazka);
        EXPECT_EQ(boxy.Calls()[0].kind, QVMB_QUESTION);
        EXPECT_EQ(boxy.Calls()[0].buttons, QVMB_YESNO);
    }
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI"), 1);
    // After "No" the asset must stay loaded, which also lets the second press below start without
    // loading again.
    OcekavejStav(true);
    const std::string ids = Obsah(Db(), "IDS");
    {
        ScriptedMessageBoxes boxy({QVMB_IDYES});
        Klik(m_page->m_pVymazat);
        EXPECT_EQ(boxy.Calls().size(), 1u);
    }
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI"), 0);
    // Deleting removes the row from VECI and leaves the contents of IDS as they were.
    EXPECT_EQ(Obsah(Db(), "IDS"), ids);
    OcekavejStav(false);
}

TEST_F(PageOpravyTest, StoreFailureAndRefusalAsTheUserSeesThem) {
    reg.AddVec("B-2", W("Židle"), 1, idSkupina, idMisto, idLide);
    Nacti();
    {
        ScriptedMessageBoxes boxy;
        // Belongs to B-2 regardless of case. The refusal keeps the page loaded so that the number
        // can be corrected.
        Napis(F::IDC_INVC, "b-2");
        Klik(m_page->m_pOpravit);
        ASSERT_EQ(boxy.Calls().size(), 1u);
        EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(47));
        EXPECT_EQ(Fokus(), F::IDC_INVC);
        OcekavejStav(true);
    }
    const std::string veci = Obsah(Db(), "VECI");
    // Makes every update of VECI fail while reads still work, so the store passes its checks and
    // breaks only at the write.
    Db().Execute("CREATE TRIGGER t BEFORE UPDATE ON VECI BEGIN SELECT RAISE(ABORT, 'disk'); END");
    {
        ScriptedMessageBoxes boxy;
        // The refused "b-2" is still in the field. Without the asset's own number back, OK would
        // stop at error 47 again and never reach the failing update.
        Napis(F::IDC_INVC, "A-1");
        Napis(F::IDC_NAZEV, W("Jiný"));
        Klik(m_page->m_pOpravit);
        ASSERT_EQ(boxy.Calls().size(), 1u);
        EXPECT_EQ(boxy.Calls()[0].text, CChyba::Text(45));
    }
    Db().Execute("DROP TRIGGER t");
    EXPECT_EQ(Obsah(Db(), "VECI"), veci);
    // A failed store empties the page, whereas the refusal above left it loaded.
    OcekavejStav(false);
}

TEST_F(PageOpravyTest, GroupRenamedAndRoomMovedWhileLoaded) {
    ScriptedMessageBoxes boxy;
    Nacti();
    // 32793 with the asset's group: the field and the loaded group take the new name.
    wxTEST_DIALOG(Prikaz(ID_ZMENA_SKUPINY), SkupinaZmenena(idSkupina, "Kusy"));
    EXPECT_EQ(Text(F::IDC_SKUPINA), "Kusy");
    // Typed over so that "Původni" has something to undo. It brings back "Kusy" and not "Nábytek",
    // which shows that the rename reached the remembered asset and not just the field.
    Napis(F::IDC_SKUPINA, "cokoli");
    Klik(m_page->m_pPuvodni);
    EXPECT_EQ(Text(F::IDC_SKUPINA), "Kusy");

    // A room move overwrites what was typed since and is what "Původni" brings back.
    const int32_t idSklad = reg.AddMisto(W("Sklad"));
    // The move is written straight into the register, so the page learns of it only from the
    // message sent below.
    Db().Execute("UPDATE VECI SET ID_MISTO_VECI=" + std::to_string(idSklad));
    Napis(F::IDC_NAZEV, "typed");
    EXPECT_EQ(PosliMajetekPresunut(m_page, PRESUN_MISTNOSTI), 0);
    EXPECT_EQ(Text(F::IDC_MISTNOST), "Sklad");
    // The message makes the page load the asset again as a whole, so the typed name is lost along
    // with the old room.
    EXPECT_EQ(Text(F::IDC_NAZEV), W("Psací stůl"));
    Klik(m_page->m_pPuvodni);
    EXPECT_EQ(Text(F::IDC_MISTNOST), "Sklad");
    EXPECT_TRUE(boxy.Calls().empty());
}
