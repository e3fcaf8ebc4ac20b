// F1 in every dialog of the backup shows the backup's help page.
#include <gtest/gtest.h>

#include "NapovedaOken.h"
#include "ProgramovyAdresar.h"
#include "backup/DlgDuplicitaInvc.h"
#include "backup/DlgExportVsechDat.h"
#include "backup/DlgExportVybranychDat.h"
#include "backup/DlgImportVsechDat.h"
#include "backup/DlgImportVybranychDat.h"
#include "logic/StavitelVyberu.h"

namespace {

using driver::Shown;

// Fits dialogs whose constructor takes the parent alone. An instantiation is a plain function, so
// the table in the test can hold it beside the dialog's label.
template <class D>
void F1NaOK() {
    Shown<D> dlg(nullptr);
    StiskniF1(dlg.get(), IDOK);
}

class NapovedaZalohy : public ProgramovyAdresar {};

TEST_F(NapovedaZalohy, EveryDialogShowsContext13) {
    const NapovedaOkna okna[] = {
        {"export of all data", F1NaOK<CDlgExportVsechDat>, 13},
        {"export of selected data", F1NaOK<CDlgExportVybranychDat>, 13},
        {"import of all data", F1NaOK<CDlgImportVsechDat>, 13},
        {"import of selected data", F1NaOK<CDlgImportVybranychDat>, 13},
        {"duplicate inventory number",
         [] {
             // This dialog takes two records before the parent, so F1NaOK cannot build it; a
             // lambda without captures fills its place in the table.
             Shown<CDlgDuplicitaInvc> dlg(ZaznamMajetku("A-1"), ZaznamMajetku("a-1"), nullptr);
             StiskniF1(dlg.get(), IDOK);
         },
         13},
    };
    OverNapovedu(okna);
}

}  // namespace
