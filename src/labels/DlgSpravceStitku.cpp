#include "labels/DlgSpravceStitku.h"

#include "core/Resource.h"

CDlgSpravceStitku::CDlgSpravceStitku(wxWindow* parent)
    : CDialog(parent, IDD, "Správce štítků", HELP_TYPY_STITKU) {}

int CDlgSpravceStitku::ShowModal() {
    return IDCANCEL;
}
