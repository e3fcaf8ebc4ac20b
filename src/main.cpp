#include <wx/init.h>

#include "core/Registr.h"
#include "core/Stavarn2App.h"

wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

int main(int argc, char** argv) {
    // Everything above core is installed before the application object starts.
    RegisterProgramViews();
    return wxEntry(argc, argv);
}
