/*
 * Sets up the shared manager dialog for label types, giving the base its texts, its loader of live
 * types and its help topic.
 */
#include "labels/DlgSpravceStitku.h"

#include "core/Resource.h"

namespace {

// The base keeps a reference to this record, so it has to outlive the dialogs.
const RodinaSpravce kTypy{CDlgSpravceStitku::IDD,
                          "Správce štítků",
                          {"Přidat nový rozměr", "Opravit existující rozměr", "Odebrat existující rozměr"},
                          &NactiZiveTypy,
                          HELP_TYPY_STITKU};

}  // namespace

CDlgSpravceStitku::CDlgSpravceStitku(wxWindow* parent) : CDlgSpravce(parent, kTypy) {}

int CDlgSpravceStitku::ShowModal() {
    return CDlgSpravce::ShowModal();
}
