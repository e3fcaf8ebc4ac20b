// The error reporter shows each code's text in the message box, or nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/Chyba.h"
#include "platform/controls/QVMessageBox.h"

namespace {

// Feeds codes to CChyba and compares the message boxes it asks for with the expected text, kind
// and buttons. Show puts the scripted boxes in place before Zobraz runs and returns a copy of the
// recorded calls, so each code is judged on its own. The tests go from chosen texts, through the
// whole range 1 to 125, to the line breaks inside the texts.
std::vector<QVMessageBoxCall> Show(uint32_t kod) {
    ScriptedMessageBoxes boxes;
    CChyba chyba;
    chyba.SetKod(kod);
    chyba.Zobraz();
    return boxes.Calls();
}

struct Case {
    uint32_t kod;
    int kind;  // 0: nothing is shown
    const wchar_t* text;
};

TEST(Chyba, CodesShowTheirTextOrNothing) {
    const Case cases[] = {
        {1, QVMB_INFORMATION, L"Gratuluji, výsledek je bez chyby."},
        {2, QVMB_ERROR, L"Nastala fatální chyba, nelze pokračovat."},
        {3, QVMB_ERROR, L"Nezadali jste některé potřebné údaje,\ndoplňte je!"},
        {9, QVMB_ERROR, L"Nezadali jste některé potřebné údaje,\ndoplňte je!"},
        {14, QVMB_ERROR, L"Nezadali jste některé potřebné údaje,\ndoplňte je!"},
        {10, QVMB_ERROR, L"Skupina mejetku se zadaným kódem již existuje,\nzvolte jiný název!"},
        {58, QVMB_ERROR,
         L"Některý najetek nemohl být vyřazen, neboť datum jeho pořízení\nbyl novější než zadaný datum "
         L"vyřazení. Toto není možné!\nPokud ho nutně potřebujete vyřadit, musíte změnit datum\nvyřazení "
         L"anebo opravit datum pořízeni."},
        {120, QVMB_ERROR, L"Některé z polí obsahuje nepovolené znaky, odstraňte je!"},
        {125, QVMB_ERROR, L"Došlo k chybě při exportu do HTML!"},
        {0, 0, nullptr},
        {23, 0, nullptr},
        {25, 0, nullptr},
        {105, 0, nullptr},
        {119, 0, nullptr},
        {126, 0, nullptr},
        {1000, 0, nullptr},
        {0xFFFFFFFFu, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        const std::vector<QVMessageBoxCall> calls = Show(c.kod);
        if (c.kind == 0) {
            EXPECT_TRUE(calls.empty());
            // A silent code has no text at all, which differs from having an empty one.
            EXPECT_EQ(CChyba::Text(c.kod), nullptr);
            continue;
        }
        // Has to be an assertion that ends the test, because the lines below read calls[0].
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, wxString(c.text));
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_EQ(calls[0].buttons, QVMB_OK);
    }
}

// The sweep collects the silent codes and groups the others by text, so a code that loses its
// text, or gains one, changes the set compared at the end.
TEST(Chyba, EveryCodeOfTheTableShowsOneErrorBoxWithOKAlone) {
    std::set<uint32_t> silent;
    std::map<wxString, std::set<uint32_t>> byText;
    for (uint32_t kod = 1; kod <= 125; ++kod) {
        SCOPED_TRACE(kod);
        const std::vector<QVMessageBoxCall> calls = Show(kod);
        if (calls.empty()) {
            silent.insert(kod);
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, kod == 1 ? QVMB_INFORMATION : QVMB_ERROR);
        EXPECT_EQ(calls[0].buttons, QVMB_OK);
        EXPECT_FALSE(calls[0].text.empty());
        EXPECT_EQ(calls[0].text, wxString(CChyba::Text(kod)));
        byText[calls[0].text].insert(kod);
    }
    EXPECT_EQ(silent, (std::set<uint32_t>{23, 25, 105, 119}));

    // Keeps the groups of codes with the same text, such as 3, 9 and 14. A text copied to another
    // code by mistake would add a group or enlarge one.
    std::set<std::set<uint32_t>> shared;
    for (const auto& [text, kody] : byText)
        if (kody.size() > 1) shared.insert(kody);
    EXPECT_EQ(shared, (std::set<std::set<uint32_t>>{{3, 9, 14}, {31, 84, 88}, {43, 49}, {61, 65, 69}}));
}

// Three line feeds make the four lines of code 58; a carriage return beside them would mean
// Windows line ends in the table.
TEST(Chyba, LineBreaksAreSingleLineFeeds) {
    const wxString text = CChyba::Text(58);
    EXPECT_EQ(text.Freq('\n'), 3) << "four lines";
    EXPECT_EQ(text.Freq('\r'), 0);
    EXPECT_EQ(wxString(CChyba::Text(36)).Freq('\n'), 2);
}

}  // namespace
