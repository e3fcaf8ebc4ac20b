#pragma once

// A program directory with a register and a label database built by the tools' code, opened by the
// application's document as at start, and a diskette directory of its own (not there until a test
// makes it). What the backup dialogs see of the program.

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <memory>

#include "../backup/logic/Soubory.h"
#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "TestRegister.h"
#include "backup/ZahlaviZalohy.h"
#include "core/Stavarn2App.h"
#include "core/Stavarn2Doc.h"
#include "data/SetSkupina.h"

class ProgramovyAdresar : public ::testing::Test {
protected:
    ProgramovyAdresar() : m_puvodniMechanika(DisketovaMechanika()) {
        m_reg.AddSkupina("Nábytek");
        m_reg.AddVec("INV-1", "Stůl", 1200.0);
        m_reg.Db().Close();
        CStavarn2App& app = wxGetApp();
        app.m_strAdresar = W(Dir());
        app.m_pDoc = std::make_unique<CStavarn2Doc>(app.m_strAdresar);
        app.m_pDB = &app.m_pDoc->m_db;
        NastavDisketovouMechaniku(W(Mechanika()));
    }
    ~ProgramovyAdresar() override {
        for (wxWindow* w : wxTopLevelWindows) w->Destroy();
        PumpEvents();
        CStavarn2App& app = wxGetApp();
        app.m_pDB = nullptr;
        app.m_pDoc.reset();
        app.m_bUkoncit = false;
        app.m_strAdresar.clear();
        NastavDisketovouMechaniku(m_puvodniMechanika);
    }

    const std::filesystem::path& Dir() const { return m_reg.Dir().Path(); }
    std::filesystem::path Mechanika() const { return Dir() / "A"; }
    std::filesystem::path Registr() const { return Dir() / "stavarn.mdb"; }
    std::filesystem::path Stitky() const { return Dir() / "Labels.mdb"; }
    std::filesystem::path VychoziZaloha() const { return Dir() / "Export" / "Zaloha.stm"; }
    Database& Db() { return *wxGetApp().m_pDB; }

    // The names of the groups in the register, which must be open.
    std::vector<wxString> Skupiny() {
        std::vector<wxString> nazvy;
        CSetSkupina set(&Db());
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) nazvy.push_back(set.m_NAZEV);
        return nazvy;
    }

    // Makes the register larger than one diskette.
    void ZvetsiRegistr() {
        Db().Execute(
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
            "INSERT INTO VECI SELECT i, printf('INV-%06d', i), i * 10.0, 'Psací stůl ' || i, 20240305, -1, "
            "1, 1, 'nákup', 1, NULL, 0 FROM n");
        ASSERT_GT(std::filesystem::file_size(Registr()), kKapacitaDiskety);
    }

    TestRegister m_reg;
    wxString m_puvodniMechanika;
};

#include "core/Chyba.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/QVMessageBox.h"

// Answers every message box through `akce` (OK / yes when it is empty) and keeps the texts shown.
class Boxy {
public:
    using Akce = std::function<int(const QVMessageBoxCall&)>;
    explicit Boxy(Akce akce = {}) : m_akce(std::move(akce)) {
        m_predchozi = SetQVMessageBoxHook([this](const QVMessageBoxCall& call) {
            m_texty.push_back(call.text);
            m_druhy.push_back(call.kind);
            return m_akce ? m_akce(call) : QVMB_IDOK;
        });
    }
    ~Boxy() { SetQVMessageBoxHook(std::move(m_predchozi)); }
    Boxy(const Boxy&) = delete;
    Boxy& operator=(const Boxy&) = delete;

    const std::vector<wxString>& Texty() const { return m_texty; }
    const std::vector<int>& Druhy() const { return m_druhy; }

private:
    Akce m_akce;
    std::vector<wxString> m_texty;
    std::vector<int> m_druhy;
    QVMessageBoxHook m_predchozi;
};

inline wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

inline wxString Chyba(uint32_t kod) {
    return CChyba::Text(kod);
}

// Presses Start and lets the run go to its end.
template <class D>
void Spust(D* dlg) {
    driver::Click(dlg, IDOK);
    PumpUntil([dlg] { return !dlg->m_bBezi; });
    PumpEvents();
}

inline ZahlaviZalohy HlavickaSouboru(const std::filesystem::path& soubor) {
    const std::string obsah = Obsah(soubor);
    EXPECT_GE(obsah.size(), kVelikostZahlavi);
    if (obsah.size() < kVelikostZahlavi) return {};
    return DekodujZahlavi(reinterpret_cast<const unsigned char*>(obsah.data()));
}
