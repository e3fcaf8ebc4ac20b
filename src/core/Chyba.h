#pragma once

#include <wx/chartype.h>

#include <cstdint>

// The program's one error reporter: a failing operation sets its error code and shows it. Every error
// text of the program lives in this class's table.
class CChyba {
public:
    CChyba() = default;
    ~CChyba() {}

    // Any value may be stored; codes without a text show nothing.
    void SetKod(uint32_t nKod) { m_nKod = nKod; }
    // Shows the code's text in a modal box with OK alone and returns when it is closed; returns at once
    // for a code that shows nothing.
    void Zobraz() const;
    // The same for a code at hand: what a failing operation calls in one line.
    static void Zobraz(uint32_t nKod);

    // The code's text, or null for a code that shows nothing.
    static const wxChar* Text(uint32_t nKod);
    // The box kind of a code that shows a text: information for code 1, error for the others.
    static int Druh(uint32_t nKod);

    uint32_t m_nKod = 0;
};
