#pragma once

// Czech texts in the tests are written in UTF-8, whatever the locale the tests run in.

#include <wx/string.h>

inline wxString U(const char* s) {
    return wxString::FromUTF8(s);
}
