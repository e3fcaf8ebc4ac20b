#pragma once

// A text up to its first U+0000 (a NUL byte in the query's UTF-8): SQLite reads a query, and the toolkit's
// fields show a text, only up to there, so what follows could never be run, shown, searched or kept.
// Every place that cuts a text there cuts it here, whether the text is a std::string, a std::string_view
// or a wxString. What comes back is of the type given: a std::string_view a view into the same bytes,
// a std::string a new string, which a view must not be left pointing into.
template <class Text>
Text UpToNul(const Text& text) {
    return text.substr(0, text.find(typename Text::value_type(0)));
}
