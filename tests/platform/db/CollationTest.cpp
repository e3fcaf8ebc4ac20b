#include <gtest/gtest.h>

#include <string>

#include "platform/db/Collation.h"

TEST(CzechCollation, CzechOrderIgnoringCaseOnly) {
    CzechCollation c;
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"hrad", "chata", -1},        // ch is a letter of its own, after h
        {"chata", "i", -1},           //
        {"cukr", "čaj", -1},          // č after c
        {"rak", "řeka", -1},          // ř after r
        {"KANCELÁŘ", "kancelář", 0},  // case does not count
        {"Kancelář", "kancelar", 1},  // accents do
        {"sál", "sal", 1},            //
        {"", "a", -1},                //
        {"Žirafa", "zebra", 1},       //
    };
    for (const auto& t : cases) {
        const int r = c.Compare(t.a, t.b);
        EXPECT_EQ((r > 0) - (r < 0), t.sign) << t.a << " vs " << t.b;
        const int back = c.Compare(t.b, t.a);
        EXPECT_EQ((back > 0) - (back < 0), -t.sign) << t.b << " vs " << t.a;
    }
}

TEST(JetLike, WildcardsAndLiterals) {
    const struct {
        const char* pattern;
        const char* value;
        bool match;
    } cases[] = {
        {"*a_b*", "axb", false},  // _ is a plain character
        {"*a_b*", "xa_by", true},
        {"*50%*", "sleva 50% letos", true},
        {"*50%*", "sleva 500 letos", false},
        {"*", "", true},
        {"*", "cokoli", true},
        {"", "", true},
        {"", "x", false},
        {"st?l", "stůl", true},  // ? is one character, also a non-ASCII one
        {"st?l", "stl", false},
        {"st?l", "stoul", false},
        {"#", "7", true},
        {"#", "x", false},
        {"INV-###", "INV-042", true},
        {"INV-###", "INV-04", false},
        {"INV-###", "INV-04a", false},
        {"*kancelář*", "Hlavní KANCELÁŘ 2", true},  // case-insensitive for Czech letters
        {"*ŘEKA*", "u řeky", false},
        {"*řek*", "U ŘEKY", true},
        {"*kancelar*", "kancelář", false},  // accents still count
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXcYb", false},
        {"*aab", "aaab", true},
        {"Praha", "praha", true},
        {"Praha", "Praha 4", false},
    };
    for (const auto& t : cases)
        EXPECT_EQ(JetLike(t.pattern, t.value), t.match) << t.pattern << " ~ " << t.value;
}

TEST(JetLike, EscapeMakesWildcardLiteral) {
    EXPECT_TRUE(JetLike("100!*", "100*", U'!'));
    EXPECT_FALSE(JetLike("100!*", "1000", U'!'));
    EXPECT_TRUE(JetLike("*!?", "proč?", U'!'));
    EXPECT_FALSE(JetLike("*!?", "proč", U'!'));
    EXPECT_TRUE(JetLike("a!!b", "a!b", U'!'));
}
