/*
 * Sets up the shared manager dialog for label styles, giving the base its texts, its loader of
 * live styles and its help topic.
 */
#include "labels/DlgSpravceStylu.h"

#include "core/Resource.h"

namespace {

// The base keeps a reference to this record, so it has to outlive the dialogs.
const RodinaSpravce kStyly{CDlgSpravceStylu::IDD,
                           "Správce stylů",
                           {"Vytvořit nový styl", "Opravit existující styl", "Odebrat existující styl"},
                           &NactiZiveStyly,
                           HELP_STYLY_STITKU};

}  // namespace

CDlgSpravceStylu::CDlgSpravceStylu(wxWindow* parent) : CDlgSpravce(parent, kStyly) {}

int CDlgSpravceStylu::ShowModal() {
    return CDlgSpravce::ShowModal();
}
