/*
 * Checks the conversion between text and Windows-1250 bytes, first on chosen texts and then on
 * each of the 256 byte values.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Cp1250.h"

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

TEST(Cp1250, TextsBecomeTheirCodePageBytes) {
    struct Pripad {
        const char* text;
        std::string bajty;
    } pripady[] = {
        {"Stůl", "St\xF9l"},
        {"Příliš žluťoučký kůň", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
        {"€ ő Ő", "\x80 \xF5 \xD5"},
        {"a你b", "a?b"},  // the page lacks it
        {"x😀y", "x?y"},   // beyond the basic plane
        {"", ""},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(ToCp1250(U(p.text)), p.bajty) << p.text;
        // A question mark in the expected bytes replaces a character the page lacks: "a你b" becomes
        // "a?b", which cannot be turned back, so only the other texts make the return trip.
        if (p.bajty.find('?') == std::string::npos) {
            EXPECT_EQ(FromCp1250(p.bajty), U(p.text)) << p.text;
        }
    }
}

TEST(Cp1250, EveryDefinedByteComesBackAndTheUndefinedOnesAreMarked) {
    for (int b = 0; b < 256; ++b) {
        // Built with an explicit length, so byte 0 also gives a string of one character.
        const std::string bajt(1, static_cast<char>(b));
        const wxString znak = FromCp1250(bajt);
        ASSERT_EQ(znak.length(), 1u) << b;
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
            EXPECT_EQ(znak[0].GetValue(), 0xFFFDu) << b;
        else
            EXPECT_EQ(ToCp1250(znak), bajt) << b;
    }
}

}  // namespace
