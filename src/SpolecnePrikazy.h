#pragma once

class CView;

// The commands every view handles in the same way: the report and summary commands, the switches to the
// entry and search views, and the dialogs that any view opens (code-list windows, marks, cards, backups,
// selected data, undoing a discard). Bound on the view after its own handlers, so these come first.
void PripojSpolecnePrikazy(CView* pView);

// How a shared command runs its dialog.
enum class SpusteniDialogu {
    Nemodalni,         // a modeless dialog, from whatever view is shown
    NaPrvniStrance,    // modal, on the entry view's first page
    NaAktivniStrance,  // modal; from the entry view its active page stays
};

// One shared command: its id, how it runs, and what opens its dialog (null while the dialog is not
// there: the command is then disabled).
struct SpolecnyPrikaz {
    int nId;
    SpusteniDialogu spusteni;
    void (*pfnSpustit)();
};

// The shared commands that open dialogs, or null for another id.
const SpolecnyPrikaz* NajdiSpolecnyPrikaz(int nId);
// Runs a shared dialog command from the view: a modeless dialog at once; a modal one from the entry
// view's first page (or, for NaAktivniStrance, the entry view's page as it is). From another view the
// command first empties its list and switches to the entry view, and goes on only when the entry view
// is shown after the switch.
void SpustSpolecnyPrikaz(CView& view, const SpolecnyPrikaz& prikaz);
