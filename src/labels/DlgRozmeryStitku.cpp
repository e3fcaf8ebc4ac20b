#include "labels/DlgRozmeryStitku.h"

#include "core/Resource.h"

CDlgRozmeryStitku::CDlgRozmeryStitku(wxWindow* parent)
    : CDialog(parent, IDD, "Zadejte nové rozměry štítků", HELP_TYPY_STITKU) {}

int CDlgRozmeryStitku::ShowModal() {
    return IDCANCEL;
}
