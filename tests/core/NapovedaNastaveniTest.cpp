// F1 in both settings dialogs shows the settings' help page, from the password field too.
#include <gtest/gtest.h>

#include "NapovedaOken.h"
#include "core/DlgNastaveni.h"
#include "core/DlgPrvniNastaveni.h"
#include "core/Nastaveni.h"
#include "core/OddilNastaveni.h"

namespace {

using driver::Shown;

// Every dialog lives only inside its own lambda, so the first is gone before the second is built.
// Both get the address of the same nastaveni, which the lambdas capture by reference and which
// must therefore outlive them.
TEST(NapovedaNastaveni, BothDialogsShowContext15) {
    CNastaveni nastaveni;
    nastaveni.m_strJmeno = "Jan";
    nastaveni.m_strHeslo = "tajne";
    nastaveni.m_bHesloPriStartu = true;
    const NapovedaOkna okna[] = {
        {"settings",
         [&] {
             Shown<CDlgNastaveni> dlg(nullptr, &nastaveni);
             // IDC_ZMENIT is clicked before F1 goes to IDC_STARE_HESLO; keep this order.
             driver::Click(dlg.get(), CDlgNastaveni::IDC_ZMENIT);
             StiskniF1(dlg.get(), CDlgNastaveni::IDC_STARE_HESLO);
         },
         15},
        {"first settings",
         [&] {
             Shown<CDlgPrvniNastaveni> dlg(nullptr, &nastaveni);
             driver::Toggle(dlg.get(), IDC_HESLO_PRI_STARTU);
             StiskniF1(dlg.get(), IDC_HESLO);
         },
         15},
    };
    OverNapovedu(okna);
}

}  // namespace
