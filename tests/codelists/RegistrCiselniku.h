#pragma once

// What the code-list tests share: a register in a temporary program directory that the dialogs work on,
// the message boxes answered by script, reading the register back, and answering a selection dialog.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/app.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "TestRegister.h"
#include "codelists/DlgVyber.h"
#include "core/Chyba.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"

inline wxString U(const char* text) {
    return wxString::FromUTF8(text);
}

class RegistrCiselniku : public ::testing::Test {
protected:
    RegistrCiselniku() { wxGetApp().m_pDB = &m_reg.Db(); }
    ~RegistrCiselniku() override { wxGetApp().m_pDB = nullptr; }

    void Sql(const std::string& sql) { m_reg.Db().Execute(wxString::FromUTF8(sql)); }

    // Every row of the query, its columns as texts joined by "|" (NULL as "").
    std::vector<std::string> Radky(const std::string& sql) {
        std::vector<std::string> radky;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_reg.Db().Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_reg.Db().Handle());
            return radky;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string radek;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                if (i) radek += "|";
                if (const unsigned char* t = sqlite3_column_text(st, i))
                    radek += reinterpret_cast<const char*>(t);
            }
            radky.push_back(radek);
        }
        sqlite3_finalize(st);
        return radky;
    }
    // The single value of a query, "" when it gives no row.
    std::string Hodnota(const std::string& sql) {
        const std::vector<std::string> radky = Radky(sql);
        return radky.empty() ? std::string() : radky.front();
    }

    // Makes every write of the kind to the table fail inside its transaction.
    void Selze(const std::string& akce, const std::string& tabulka) {
        Sql("CREATE TRIGGER selhani BEFORE " + akce + " ON " + tabulka +
            " BEGIN SELECT RAISE(ABORT, 'disk plny'); END");
    }

    // The texts of the boxes shown so far.
    std::vector<wxString> Zpravy() const {
        std::vector<wxString> texty;
        for (const QVMessageBoxCall& c : m_boxy.Calls()) texty.push_back(c.text);
        return texty;
    }
    static std::vector<wxString> Chyby(std::initializer_list<uint32_t> kody) {
        std::vector<wxString> texty;
        for (uint32_t k : kody) texty.push_back(CChyba::Text(k));
        return texty;
    }

    TestRegister m_reg;
    ScriptedMessageBoxes m_boxy;
};

// A code-list dialog shown modelessly for the length of a test.
class Otevreny {
public:
    explicit Otevreny(wxDialog* dlg) : m_dlg(dlg) {
        m_dlg->Show();
        PumpEvents();
    }
    ~Otevreny() {
        m_dlg->Destroy();
        PumpEvents();
    }
    Otevreny(const Otevreny&) = delete;
    Otevreny& operator=(const Otevreny&) = delete;

    wxDialog* get() const { return m_dlg; }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(m_dlg);
    }
    bool Open() const { return m_dlg->IsShown(); }
    int Result() const { return m_dlg->GetReturnCode(); }

private:
    wxDialog* m_dlg;
};

// What a selection dialog opened by a code-list dialog was asked to list.
struct OtevrenyVyber {
    bool bOtevren = false;
    wxString strSql;
    std::vector<wxString> prvniSloupec;
};

// Answers the next selection dialog that opens modally: it chooses the row whose first column is `text`
// and presses OK (or "Storno" when `text` is empty).
inline void PriVyberu(const wxString& text, OtevrenyVyber& zaznam) {
    wxTheApp->CallAfter([text, &zaznam] {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<wxDialog*>(w);
            if (!dlg || !dlg->IsModal()) continue;
            auto odpovez = [&](auto* vyber) {
                zaznam.bOtevren = true;
                zaznam.strSql = vyber->m_strSql;
                for (long i = 0; i < vyber->m_pSeznam->GetItemCount(); ++i)
                    zaznam.prvniSloupec.push_back(vyber->m_pSeznam->GetItemText(i, 0));
                if (text.empty()) {
                    driver::Click(vyber, IDCANCEL);
                } else {
                    for (long i = 0; i < vyber->m_pSeznam->GetItemCount(); ++i)
                        if (vyber->m_pSeznam->GetItemText(i, 0) == text) vyber->m_pSeznam->Vyber(i);
                    driver::Click(vyber, IDOK);
                }
                if (vyber->IsModal()) vyber->EndModal(driver::kStaleOtevreny);
            };
            if (auto* v = dynamic_cast<CDlgVyber<PolozkaSeznamu>*>(dlg)) return odpovez(v);
            if (auto* v = dynamic_cast<CDlgVyber<PolozkaZamestnance>*>(dlg)) return odpovez(v);
        }
        ADD_FAILURE() << "no selection dialog is open";
    });
}
