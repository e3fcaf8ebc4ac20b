#include "labels/DlgSpravceStylu.h"

#include "core/Resource.h"

CDlgSpravceStylu::CDlgSpravceStylu(wxWindow* parent)
    : CDialog(parent, IDD, "Správce stylů", HELP_STYLY_STITKU) {}

int CDlgSpravceStylu::ShowModal() {
    return IDCANCEL;
}
