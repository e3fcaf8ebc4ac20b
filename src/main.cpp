/*
 * Starts the program: wxWidgets supplies the entry point and runs CStavarn2App.
 */
#include "core/Stavarn2App.h"

wxIMPLEMENT_APP(CStavarn2App);
