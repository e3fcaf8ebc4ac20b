#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

// The program's 8-bit files keep their texts in code page 1250. A character that code page lacks is
// written as '?'.
std::string ToCp1250(const wxString& text);
wxString FromCp1250(const std::string& bytes);

// The bytes of ToCp1250(text), one per character, written at `cil` (room for text.length() bytes): a
// writer of many texts keeps one buffer instead of a new string per text. Returns the end of the bytes.
char* ZapisCp1250(const wxString& text, char* cil);

// The same bytes for a text held as valid UTF-8 (one byte per character, a character past U+FFFF as '?'),
// so that texts kept as UTF-8 need no wide string on their way to the file.
char* ZapisCp1250(std::string_view utf8, char* cil);
