/*
 * Gives dialogs their common frame: an ending, an icon, an OK and Storno row, and letter keys. A
 * key pressed in a dialog reaches the hook set by BindMnemoniky, PismenoMnemoniky turns it into a
 * letter or 0, and ProvedMnemoniku looks for that letter among the window's descendants and acts
 * on the match. The search keeps no state: the window tree and the focus are read afresh for each
 * letter, so controls added, hidden or disabled later need no registration.
 */
#include "core/Dialog.h"

#include <wx/anybutton.h>
#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/help/Help.h"

CDialog::CDialog(wxWindow* parent, int nIdd, const wxString& strTitulek, int nHelpContext)
    : wxDialog(parent, nIdd, strTitulek, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    SetAffirmativeId(IDOK);
    SetEscapeId(IDCANCEL);
    if (nHelpContext > 0) BindHelpContext(this, nHelpContext);
    BindMnemoniky(this);
}

// The hook runs before the focused control gets the key. Skip passes on what no control answered;
// without it, typing in the dialog would stop.
void BindMnemoniky(wxDialog* pDialog) {
    pDialog->Bind(wxEVT_CHAR_HOOK, [pDialog](wxKeyEvent& event) {
        const wxUniChar c = PismenoMnemoniky(event);
        if (!c || !ProvedMnemoniku(pDialog, c)) event.Skip();
    });
}

// EndModal is valid only inside a modal loop, so a window shown by Show gets its return code set
// and is hidden instead. Neither path destroys the dialog, so the caller can still read its
// members.
void CDialog::EndDialog(int nVysledek) {
    if (IsModal()) {
        EndModal(nVysledek);
    } else {
        SetReturnCode(nVysledek);
        Hide();
    }
}

wxStaticBitmap* CDialog::Ikona(wxWindow* parent, unsigned nIkona) {
    const wxArtID art = ShadeButtonArtId(nIkona);
    return new wxStaticBitmap(
        parent, IDC_IKONA,
        wxArtProvider::GetBitmap(art.empty() ? wxART_INFORMATION : art, wxART_MESSAGE_BOX));
}

void CDialog::EnterStiskneOK(CQVEdit* pPole) {
    Bind(QVEVT_EDIT_ENTER, [this, pPole](EditEnterEvent& event) {
        if (event.GetEdit() != pPole) {
            event.Skip();
            return;
        }
        // Straight to the handler: the button itself need not be shown for Enter to confirm.
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        ok.SetEventObject(FindWindow(IDOK));
        ProcessWindowEvent(ok);
        event.SetResult(1);
    });
}

void PridejOKStorno(wxWindow* pOkno, wxSizer* pRadek, const wxString& strOK, const wxString& strStorno,
                    unsigned nIkonaStorno) {
    auto* ok = NovyShadeButton(pOkno, IDOK, strOK, CxShadeButton::kIconPotvrdit);
    ok->SetDefault();
    pRadek->Add(ok, 0, wxRIGHT, 6);
    pRadek->Add(NovyShadeButton(pOkno, IDCANCEL, strStorno, nIkonaStorno));
}

CxShadeButton* NovyJedinyOK(CDialog* pDialog) {
    auto* ok = NovyShadeButton(pDialog, IDOK, "OK", CxShadeButton::kIconPotvrdit);
    ok->SetDefault();
    ok->Bind(wxEVT_BUTTON, [pDialog](wxCommandEvent&) { pDialog->EndDialog(IDOK); });
    // Replaces the IDCANCEL set by the constructor, for which such a dialog has no button.
    pDialog->SetEscapeId(IDOK);
    return ok;
}

wxBoxSizer* RadekOKStorno(wxWindow* pOkno, wxSizer* pHlavni, const wxString& strOK, const wxString& strStorno,
                          unsigned nIkonaStorno) {
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    PridejOKStorno(pOkno, radek, strOK, strStorno, nIkonaStorno);
    // From here the row belongs to `pHlavni`: the caller may add to it but must not delete it.
    pHlavni->Add(radek, 0, wxALL | wxALIGN_RIGHT, 8);
    return radek;
}

namespace {

// Labels and keys both pass through here, so a plain comparison of the two ignores case.
wxUniChar VelkePismeno(wxUniChar c) {
    return wxString(c).Upper()[0];
}

// The windows inside `pOkno` in tab order, each container before what it holds.
void PoradiTabulatoru(wxWindow* pOkno, std::vector<wxWindow*>& poradi) {
    for (wxWindow* w : pOkno->GetChildren()) {
        // A top-level child, such as a dialog opened over this one, is left out with all it holds:
        // its letters are its own.
        if (w->IsTopLevel()) continue;
        poradi.push_back(w);
        PoradiTabulatoru(w, poradi);
    }
}

bool JePopisek(wxWindow* w) {
    return dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxStaticBox*>(w);
}

bool Pouzitelny(wxWindow* w) {
    return w->IsShownOnScreen() && w->IsEnabled();
}

// A control the keyboard reaches (a container passes the focus on to what it holds).
bool PrijmeFokus(wxWindow* w) {
    return dynamic_cast<wxControl*>(w) && !JePopisek(w) && Pouzitelny(w) && w->AcceptsFocusFromKeyboard();
}

// The letter of a control that has one: labels, group boxes and the kinds of button.
wxUniChar PismenoOvladace(wxWindow* w) {
    if (!JePopisek(w) && !dynamic_cast<wxAnyButton*>(w) && !dynamic_cast<wxCheckBox*>(w) &&
        !dynamic_cast<wxRadioButton*>(w))
        return 0;
    return PismenoPopisku(w->GetLabel());
}

// SetValue changes a control without telling its handlers, so the event a click would send is
// built and sent by hand. The focus moves first, so that a handler may still move it elsewhere.
void Stiskni(wxWindow* w) {
    w->SetFocus();
    if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue() ? 1 : 0);
        box->Command(event);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
        event.SetEventObject(radio);
        event.SetInt(1);
        radio->Command(event);
    } else if (auto* button = dynamic_cast<wxAnyButton*>(w)) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->Command(event);
    }
}

}  // namespace

wxUniChar PismenoMnemoniky(const wxKeyEvent& event) {
    const int nModifikatory = event.GetModifiers();
    // The modifiers must match exactly: Ctrl+Alt, which AltGr may report, is refused, so that
    // characters typed with it still reach the field.
    if (nModifikatory != wxMOD_ALT && nModifikatory != (wxMOD_ALT | wxMOD_SHIFT)) return 0;
    wxUniChar c = event.GetUnicodeKey();
    if (c == WXK_NONE) {
        const int nKod = event.GetKeyCode();
        if (nKod <= 0 || nKod >= 128) return 0;
        c = nKod;
    }
    if (!wxIsalnum(c)) return 0;
    return VelkePismeno(c);
}

wxUniChar PismenoPopisku(const wxString& strPopisek) {
    wxString strText;
    // The index counts in the text without its markers, so the letter is read from strText:
    // "Odpo&vídá" gives index 4 and the result V.
    const int i = wxControl::FindAccelIndex(strPopisek, &strText);
    if (i == wxNOT_FOUND || static_cast<size_t>(i) >= strText.length()) return 0;
    return VelkePismeno(strText[i]);
}

bool ProvedMnemoniku(wxWindow* pOkno, wxUniChar cPismeno) {
    std::vector<wxWindow*> poradi;
    PoradiTabulatoru(pOkno, poradi);
    const size_t n = poradi.size();
    // The search starts after the focus (or the window that holds it), so that a shared letter moves on.
    size_t nZacatek = n - 1;
    for (wxWindow* f = wxWindow::FindFocus(); f && f != pOkno; f = f->GetParent()) {
        const auto it = std::find(poradi.begin(), poradi.end(), f);
        if (it != poradi.end()) {
            nZacatek = static_cast<size_t>(it - poradi.begin());
            break;
        }
    }
    // Steps onward from the window after `i` and wraps round: with n = 5 and i = 3, k from 0 to 4
    // gives 4, 0, 1, 2, 3, so the focused window is tried last. When no focus was found, i = n - 1
    // makes the search begin at index 0.
    auto po = [&](size_t i, size_t k) { return (i + 1 + k) % n; };

    std::vector<size_t> shody;
    for (size_t k = 0; k < n; ++k) {
        wxWindow* w = poradi[po(nZacatek, k)];
        if (Pouzitelny(w) && PismenoOvladace(w) == cPismeno) shody.push_back(po(nZacatek, k));
    }
    if (shody.empty()) return false;
    wxWindow* pOvladac = poradi[shody[0]];
    if (JePopisek(pOvladac)) {
        // Stops one short of the full round, so that the label itself is not tried. If nothing can
        // take the focus, the key still counts as used.
        for (size_t k = 0; k + 1 < n; ++k) {
            wxWindow* w = poradi[po(shody[0], k)];
            if (PrijmeFokus(w)) {
                w->SetFocus();
                break;
            }
        }
    } else if (shody.size() > 1) {
        pOvladac->SetFocus();
    } else {
        Stiskni(pOvladac);
    }
    return true;
}
