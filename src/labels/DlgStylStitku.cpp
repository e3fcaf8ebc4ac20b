#include "labels/DlgStylStitku.h"

#include "core/Resource.h"

CDlgStylStitku::CDlgStylStitku(wxWindow* parent)
    : CDialog(parent, IDD, "Zadejte nové parametry stylu štítků", HELP_STYLY_STITKU) {}

int CDlgStylStitku::ShowModal() {
    return IDCANCEL;
}
