#include "backup/ZpracujZpravy.h"

#include <wx/evtloop.h>

void ZpracujZpravy() {
    // A yield already running (a pump inside a pump) is left to finish on its own.
    if (wxEventLoopBase* pSmycka = wxEventLoopBase::GetActive()) pSmycka->Yield(true);
}
