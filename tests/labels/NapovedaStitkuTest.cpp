// F1 in the dialogs of a label type and a label style shows each one's help page, from any field.
#include <gtest/gtest.h>

#include "NapovedaOken.h"
#include "OknoStitku.h"
#include "core/Resource.h"
#include "labels/DlgRozmeryStitku.h"
#include "labels/DlgStylStitku.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;

class NapovedaStitku : public ::testing::Test, public OknoStitku {};

TEST_F(NapovedaStitku, TheTypeAndTheStyleDialogsShowTheirOwnPages) {
    ScriptedMessageBoxes boxes;
    const NapovedaOkna okna[] = {
        {"label type",
         [this] {
             Shown<NaDatabazi<CDlgRozmeryStitku>> dlg(&db);
             PozadejNapovedu(dlg->FindWindow(typy::IDC_B));
         },
         HELP_TYPY_STITKU},
        {"label style",
         [this] {
             Shown<NaDatabazi<CDlgStylStitku>> dlg(&db);
             PozadejNapovedu(dlg->FindWindow(styly::IDC_NAZEV));
         },
         HELP_STYLY_STITKU},
    };
    OverNapovedu(okna);
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
