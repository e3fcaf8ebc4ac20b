#pragma once

#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "backup/ZpravyZalohy.h"
#include "core/Dialog.h"
#include "data/VymenaSouboru.h"

class wxGauge;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// The whole life of a worker thread: `pBeh` runs on the start block taken over, which is then freed
// (closing its files) before the result, its message and code, is posted to the dialog as the last thing.
template <class P>
unsigned BehVlakna(P* pParametry, std::pair<int, uint32_t> (*pBeh)(P&, const SpojeniVlakna&)) {
    std::unique_ptr<P> p(pParametry);
    std::shared_ptr<CSchrankaZalohy> schranka = p->dialog;
    std::pair<int, uint32_t> vysledek;
    {
        const SpojeniVlakna spojeni = schranka->Spojeni(p->cancel);
        vysledek = pBeh(*p, spojeni);
    }
    p.reset();
    schranka->Vysledek(vysledek.first, vysledek.second);
    return 0;
}

// What both full-backup dialogs share: the worker's life, the file row's ids, the progress frame, the
// Start/Storno row and the handlers that do the same in both. The register is closed while a worker
// runs, and the swap's lock (ZamekVymeny) is held as long as it is closed, so that a second copy of the
// program started meanwhile neither opens it nor touches a restore's files; a register that cannot be
// opened again (error 2) ends the program once ShowModal has returned.
class CDlgZalohy : public CDialog {
public:
    static constexpr int IDC_SOUBOR = 1096;
    static constexpr int IDC_ZMENIT = 1001;
    static constexpr int IDC_POKROK = 1112;
    static constexpr int IDC_TEXT_POKROKU = 1117;

    CDlgZalohy(wxWindow* parent, int nIdd, const wxString& strTitulek);
    ~CDlgZalohy() override;

    int ShowModal() override;

    wxString m_strSoubor;
    wxString m_strPokrok;
    std::thread m_pVlakno;
    bool m_bBezi = false;
    std::atomic<bool> m_bPrerusit{false};
    // Error 2 was shown: the program ends when the dialog has returned.
    bool m_bKonecProgramu = false;

protected:
    // Bound here, done by each dialog.
    virtual void OnZmenit() = 0;
    virtual void OnOK() = 0;
    virtual void OnZalohaHotovo(ZalohaEvent& event) = 0;
    virtual void OnZalohaPrerusena(ZalohaEvent& event) = 0;

    void OnCancel();
    void OnZalohaChyba(ZalohaEvent& event);
    void OnZalohaPokrok(ZalohaEvent& event);
    void OnZalohaDotaz(ZalohaEvent& event);

    // The "Pokrok procesu" frame in `box`, with gauge 1112 and its text 1117.
    wxSizer* NovyPokrok(wxWindow* box);
    // Start (the default button) and Storno.
    wxSizer* NovaTlacitka(const wxString& strStorno);
    // The gauge at 0 of 100.
    void ZacniPokrok();
    void ZobrazPokrok(int nProcent, const wxString& strText);

    // Takes the swap's lock (in the register's Temp, made when missing) and closes the register. False,
    // the register left open, when another copy of the program holds the lock. Where Temp cannot be made
    // there is no lock to take, and the register is closed all the same.
    bool ZavriRegistr();

    // Hands the start block to a new worker running `pProc`. Without the worker (`bPripraveno` false, or
    // no thread) the register is opened again and error `nChyba` ends the dialog.
    template <class P>
    void Spust(unsigned (*pProc)(P*), std::unique_ptr<P> p, bool bPripraveno, uint32_t nChyba) {
        p->dialog = m_pSchranka;
        p->cancel = &m_bPrerusit;
        m_bPrerusit = false;
        if (bPripraveno) {
            try {
                m_pVlakno = std::thread(pProc, p.get());
                p.release();
                m_bBezi = true;
                return;
            } catch (const std::system_error&) {
                // No thread: as when the files cannot be prepared.
            }
        }
        p.reset();
        NelzeSpustit(nChyba);
    }

    // The end of a cancelled run: the register open again, `strZprava` shown, the progress back at 0.
    // False when the register could not be opened (the dialog has ended).
    bool PoPreruseni(const wxString& strZprava);
    // Opens the register again and lets go of the lock; on failure error 2, the dialog ends and so will
    // the program, the lock still held.
    bool ZnovuOtevri();
    void Fatalni();
    void UkonciVlakno();
    // Stops and joins a worker still running and opens the register again. Each dialog calls it first
    // in its destructor, while it is still whole.
    void ZastavVlakno();

    wxTextCtrl* m_pSoubor = nullptr;
    wxGauge* m_pPokrok = nullptr;
    wxStaticText* m_pTextPokroku = nullptr;
    std::shared_ptr<CSchrankaZalohy> m_pSchranka;
    std::unique_ptr<ZamekVymeny> m_pZamek;

private:
    void NelzeSpustit(uint32_t nChyba);
};

// What both backup dialogs share outside the dialog.
namespace zaloha {
// A directory under the program directory, created when missing.
wxString Podadresar(const wxString& strJmeno);
// A file of the program directory.
wxString VAdresari(const wxString& strJmeno);
// The register opened again, for an end handler; false when it cannot be.
bool OtevriRegistr();
void ZavriRegistr();
// The question of a worker, answered through the message box.
void Odpovez(ZalohaEvent& event);

// The controls the backup and export dialogs lay out alike.

// A frame captioned `strNadpis` in `parent` with a bar of 100 and its text, right-aligned beside it.
wxSizer* NovyPruh(wxWindow* parent, const wxString& strNadpis, int nIdBaru, int nIdTextu, wxGauge*& pBar,
                  wxStaticText*& pText);
// Start, the default button, and Storno appended to the row `radek`.
void PridejStartAStorno(wxWindow* dlg, wxSizer* radek, const wxString& strStorno);
// The file's read-only text `nSirka` wide and "Změnit..." appended to the row `radek`, both in `box`.
void PridejSoubor(wxWindow* box, wxSizer* radek, int nSirka, int nIdSouboru, int nIdZmenit,
                  wxTextCtrl*& pSoubor);
// Změnit of a selected-data file: the file dialog in the Export directory, the save form for an export
// and the open form of an existing file for a merge; OK takes the name as chosen (no extension added or
// replaced) into `strSoubor` and the file row.
void ZmenSouborVyberu(wxWindow* parent, wxString& strSoubor, wxTextCtrl* pSoubor, bool bOtevrit);
// Změnit, Start and Storno bound to their handlers; Esc and the window's close button are Storno too.
void NavazTlacitka(wxWindow* dlg, int nIdZmenit, std::function<void()> zmenit, std::function<void()> ok,
                   std::function<void()> storno);
}  // namespace zaloha
