#include "labels/DlgKalibrace.h"

#include "core/Resource.h"

CDlgKalibrace::CDlgKalibrace(wxWindow* parent)
    : CDialog(parent, IDD, "Proveďte kalibraci tiskárny", HELP_ZNACKY) {}

int CDlgKalibrace::ShowModal() {
    return IDCANCEL;
}
