#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <span>

// How the columns of a printed table share the page so that nothing a reader trusts is lost: the
// arithmetic of every printed table (reports, summaries, code lists, cards), in printer pixels. It
// depends on numbers only; the job measures its texts and hands the widths in.

// One column on paper: where it starts, how wide it is, and where its text ends.
struct SloupecTisku {
    int x = 0;
    int nSirka = 0;
    int xKonecTextu = 0;
    bool bTisknout = false;
};

// Widens every printed column marked in `abCely` (a number or a date) whose widest text, `anNejsirsi`,
// does not fit its text box, until it does, and takes the width from the other printed columns (texts,
// which may be shortened) in proportion to their widths. When the texts cannot give enough, the whole
// columns share what they can give in proportion to what each lacks. A column keeps the room it leaves
// free after its text, the total width stays, the columns stay in order from the first one's start,
// and a table where everything fits is left as it is. The three spans are as long as `sloupce`.
void RozsirCeleSloupce(std::span<SloupecTisku> sloupce, std::span<const int> anNejsirsi,
                       std::span<const bool> abCely);

// The text as it fits `nSirka` pixels by `sirka`, which measures a text: the text itself when it fits,
// otherwise as many of its first characters as fit with "…" after them (trailing blanks dropped), and
// nothing when not even "…" fits.
wxString ZkratTextTisku(const wxString& strText, int nSirka,
                        const std::function<int(const wxString&)>& sirka);
