#pragma once

#include <wx/string.h>

#include <string>

// The program's 8-bit files keep their texts in code page 1250. A character that code page lacks is
// written as '?'.
std::string ToCp1250(const wxString& text);
wxString FromCp1250(const std::string& bytes);
