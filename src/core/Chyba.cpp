/*
 * Turns a numeric error code into its Czech message and shows it in a message box. The texts sit
 * in a constant table sorted by code, which Text searches by halving; Druh picks the kind of box
 * from the code alone, without the table. Zobraz joins the two and stays silent when Text finds no
 * row, so a code can be left without a message on purpose. The overload that takes a code goes the
 * same way through a temporary object, so both forms of display behave alike.
 */
#include "core/Chyba.h"

#include <algorithm>
#include <iterator>

#include "platform/controls/QVMessageBox.h"

namespace {

// One message with its code. A new row has to go in at the place its code gives it, because the
// search relies on ascending order: a row put at the end with a low code could be missed, and
// could make the search miss others too. Each code should appear once; of two rows with the same
// code the search finds the first, and the second is never shown.
struct Radek {
    // Unsigned like the argument of Text, so the comparisons in the search mix no signs. A -1
    // converted to this type becomes 4294967295, which lies past the last row and therefore has no
    // message.
    uint32_t kod;
    // Points to a string literal, which lives as long as the program, so nobody frees it. Line
    // breaks are part of the text. A long message is written as several adjacent literals that the
    // language joins with nothing between them, so the space at a joint must stand inside one of
    // them, as after "tlačítko " in row 8.
    const wxChar* text;
};

// Sorted by code. Codes 23 and 25 have no row; 105 and 119 show nothing.
const Radek kTabulka[] = {
    {1, L"Gratuluji, výsledek je bez chyby."},
    {2, L"Nastala fatální chyba, nelze pokračovat."},
    {3, L"Nezadali jste některé potřebné údaje,\ndoplňte je!"},
    {4, L"Datum narození není platné, opravte ho!"},
    {5, L"Nastala databázová chyba při práci s číselníkem zaměstnanců!"},
    {6, L"Zaměstnanec se zadaným kódem již existuje,\nzvolte jiný kód!"},
    {7, L"Zaměstnanec se zadaným kódem nebyl nalezen,\nzkontrolujte svoje zadání!"},
    {8,
     L"Musíte zadat kód zaměstnance, jehož data chcate opravit.\nMůžete také použít tlačítko "
     L"'Nalistovat...'."},
    {9, L"Nezadali jste některé potřebné údaje,\ndoplňte je!"},
    {10, L"Skupina mejetku se zadaným kódem již existuje,\nzvolte jiný název!"},
    {11, L"Nastala databázová chyba při práci s číselníkem skupin majetku!"},
    {12,
     L"Musíte zadat název skupiny majetku, kterou chcete opravit.\nMůžete také použít tlačítko "
     L"'Nalistovat...'."},
    {13, L"Skupina majetku se zadaným názvem nebyla nalezena,\nzkontrolujte svoje zadání!"},
    {14, L"Nezadali jste některé potřebné údaje,\ndoplňte je!"},
    {15, L"Místnost se zadaným kódem již existuje,\nzvolte jiný název!"},
    {16, L"Nastala databázová chyba při práci s číselníkem místností!"},
    {17,
     L"Musíte zadat název místnosti, kterou chcete opravit.\nMůžete také použít tlačítko 'Nalistovat...'."},
    {18, L"Místnost se zadaným názvem nebyla nalezena,\nzkontrolujte svoje zadání!"},
    {19, L"Došlo k chybě při čtení nebo zápisu do souboru nastavení.\nPřekontrolujte místo na disku!"},
    {20,
     L"Aktivovali jste zabezpečovací funkci, ale zadali jste heslo nesprávné\nvelikosti. Jeho délka musí být "
     L"3 - 16 znaků. Opravte ho!"},
    {21, L"Musíte zadat pro kontrolu heslo dvakrát. Jeho velikost\nmusí být 3 - 16 znaků. Opravte ho!"},
    {22, L"První heslo se neshoduje s druhým, opravte je!"},
    {24, L"Nezadali jste uživatelské jméno, doplňte jej!"},
    {26, L"Název skupiny majetku není zadán. Doplňte jej\nnebo použijte tlačítko 'Nalistovat...'"},
    {27, L"Název místnosti není zadán. Doplňte jej\nnebo použijte tlačítko 'Nalistovat...'"},
    {28, L"Kód odpovědného zaměstnance není zadán. Doplňte jej\nnebo použijte tlačítko 'Nalistovat...'"},
    {29, L"Některé údaje nejsou správně zadány. Opravte je!"},
    {30, L"Hodnota ceny není platné číslo. Opravte ji!"},
    {31, L"Zadané datum není platné. Opravte ho!"},
    {32, L"Byla zjištěna chyba integrity dat. Akce bude stornována!"},
    {33,
     L"Při pokusu o přidání nového majetku do databáze se vyskytla chyba.\nZkuste restartovat program a "
     L"ověřte místo na disku!"},
    {34,
     L"Odstraňovaná skupina obsahuje nevyřazený majetek, což není povoleno.\nMusíte majetek přesunout jinam "
     L"nebo vyřadit!"},
    {35,
     L"Odstraňovaná místnost obsahuje nevyřazený majetek, což není povoleno.\nMusíte majetek přesunout jinam "
     L"nebo vyřadit!"},
    {36,
     L"Odstraňovaný zaměstnanec odpovídá za nějaký majetek, což není povoleno.\nMusíte přesunout odpovědnost "
     L"za tento majetek\nnebo jej vyřadit!"},
    {37, L"Zvolená místnost neobsahuje žádný majetek, akce nemá smysl."},
    {38,
     L"Selhala inicializace databáze majetku. Zkontrolujte místo na disku,\npopřípadě ukončete ostatní "
     L"běžící apllikace!"},
    {39, L"Byla zjištěna chyba integrity dat!"},
    {40, L"Na stránce prohlížení došlo při navigaci k databázové chybě."},
    {41, L"Při aktualizaci stránky došlo k chybě, akce bude stornována."},
    {42, L"Nezadali jste inventární číslo majetku, který chcete opravovat.\nDoplňte jej nebo ho nalistujte."},
    {43, L"Majetek se zadaným inventárním číslem nebyl nalezen.\nZkontrolujte svoje zadání!"},
    {44, L"Byla zjištěna chyba integrity dat na stránce oprav majetku!"},
    {45, L"Nastala databázová chyba na stránce oprav majetku!"},
    {46,
     L"Zadané inventární číslo je přiřazeno jinému majetku, který\nje již vyřazen. Duplicita tohoto typu "
     L"není povolena!"},
    {47, L"Zadané inventární číslo je již přiděleno jinému majetku. Opravte ho!"},
    {48, L"Nezadali jste inventární číslo majetku, který chcete vyřadit.\nZadejte jej nebo ho nalistujte!"},
    {49, L"Majetek se zadaným inventárním číslem nebyl nalezen.\nZkontrolujte svoje zadání!"},
    {50, L"Byla zjištěna chyba integrity dat na stránce vyřazování majetku."},
    {51, L"Došlo k databázové chybě na stránce vyřazování majetku."},
    {52,
     L"Byl zjištěn nedostatek paměti. Zkuste ukončit ostatní aplikace\nnebo restartovat program nebo i "
     L"počítač!"},
    {53, L"Zvolený majetek je již v seznamu, zadejte jiný!"},
    {54, L"Žádná položka ze seznamu není vybrána. Vyberte nějakou!"},
    {55, L"Není zadán datum vyřazení. Doplňte jej!"},
    {56, L"Datum vyřazení není platný. Opravte jej!"},
    {57, L"Seznam majetku připraveného k vyřazení je prázdný.\nNejprve musíte nějaký majetek zadat!"},
    {58,
     L"Některý najetek nemohl být vyřazen, neboť datum jeho pořízení\nbyl novější než zadaný datum vyřazení. "
     L"Toto není možné!\nPokud ho nutně potřebujete vyřadit, musíte změnit datum\nvyřazení anebo opravit "
     L"datum pořízeni."},
    {59, L"Nastala databázová chyba při práci s tabulkou majetku!"},
    {60, L"Nezadali jste název skupiny majetku pro přesun, doplňte jej!"},
    {61, L"Žádný majetek není vybrán, zvolte si nějaký!"},
    {62, L"Musíte určit skupiny majetku pro přesun vlevo i vpravo!"},
    {63, L"Zvololi jste stejnou zdrojovou a cílovou skupinu majetku,\ncož nedává smysl, opravte to!"},
    {64, L"Nezadali jste název místnosti pro přesun, doplňte jej!"},
    {65, L"Žádný majetek není vybrán, zvolte si nějaký!"},
    {66, L"Musíte určit místnost pro přesun vlevo i vpravo!"},
    {67, L"Zvololi jste stejnou zdrojovou a cílovou místnost,\ncož nedává smysl, opravte to!"},
    {68, L"Nezadali jste kód zaměstnance pro přesun odpovědnosti, doplňte jej!"},
    {69, L"Žádný majetek není vybrán, zvolte si nějaký!"},
    {70, L"Musíte určit kód zaměstnance pro přesun vlevo i vpravo!"},
    {71, L"Zvololi jste stejného odpovědného zaměstnance vlevo i vpravo,\ncož nedává smysl, opravte to!"},
    {72, L"Nezadali jste inventární číslo hledaného majetku. Doplňte jej!"},
    {73, L"Majetek za zadaným inventárním číslem nebyl nalezen!"},
    {74, L"K provedení požadovaných změn musíte správně zadat původní\npřístupové heslo. Opravte jej!"},
    {75, L"Přístupové heslo není správné, opravte jej!"},
    {76,
     L"Selhala inicializace seznamu. Možná se potýkáte s nedostatkem paměti.\nZkuste ukončit ostatní "
     L"aplikace nebo restartovat počítač."},
    {77, L"Nevybrali jste žádnou položku ze seznamu.\nVyberte nějakou nebo stiskněte 'Storno'!"},
    {78, L"Při přepočítávání sestavy se vyskytla chyba integrity dat!"},
    {79, L"Při přepočítávání sestavy se vyskytla databázová chyba!"},
    {80, L"Nezadali jste některé potřebné údaje. Doplňte je!"},
    {81, L"Skupina se zadaným názvem nebyla nalezena!"},
    {82, L"Místnost se zadaným názvem nebyla nalezena!"},
    {83, L"Zaměstnanec se zadaným kódem nebyl nalezen!"},
    {84, L"Zadané datum není platné. Opravte ho!"},
    {85, L"Není zadán titulek sestavy. Toto není povoleno!"},
    {86, L"Není zvolena žádná položka pro tisk. Toto nedává smysl!"},
    {87, L"Zadaná hodnota ceny není platné číslo. Opravte ji!"},
    {88, L"Zadané datum není platné. Opravte ho!"},
    {89, L"Byla zjištěna chyba integrity dat při práci se štítky!"},
    {90, L"Při práci se štítky došlo k databázové chybě!"},
    {91, L"Nebylo možné správně inicializovat dialog, inicializační bitmapa nebyla nalezena!"},
    {92, L"Nevybrali jste žádný štítek, zvolte si nějaký!"},
    {93, L"Některé hodnoty nejsou správně vyplněny, opravte je!"},
    {94, L"Byla zjištěna duplicita názvu. Zadejte jiný název!"},
    {95,
     L"Zvolili jste vlastnost, která vyžaduje zadání rozměrů rámce,\nale tyto rozměry jsou špatně zadány. "
     L"Opravte je!"},
    {96, L"Zvolili jste tisk záhlaví, ale nezadali jste heho text!"},
    {97, L"Zvolili jste tisk zápatí, ale nezadali jste jeho text!"},
    {98, L"Nezvolili jste žádný typ štítků. Vyberte si nějaký!"},
    {99, L"Nezvolili jste žádný styl štítků. Vyberte si nějaký!"},
    {100, L"Seznam majetku k vytištění je prázdný, zadejte nějaký!"},
    {101, L"Nelze otevřít databázový soubor pro export dat!"},
    {102, L"Při exportu dat došlo k souborové chybě, proces bude ukončen!"},
    {103, L"Nelze otevřít přechodný soubor pro import dat.\nZkontrolujte místo na disku!"},
    {104, L"Při importu dat došlo k souborové chybě, proces bude ukončen!"},
    {106, L"Zadané číslo není platné, opravte jej!"},
    {107, L"Při načítání seznamu číselníku došlo k chybě, export bude ukončen!"},
    {108, L"Nejsou vybrána žádná data k exportu!"},
    {109, L"Byla zjištěna chyba integrity dat při exportu!"},
    {110, L"Při exportu dat došlo k nečekané databázové chybě, možná je málo paměti!"},
    {111, L"Ve vybraných položkách pro export neexistují žádná data, export nelze provést!"},
    {112, L"Při zápisu dat došlo k chybě. Zkontrolujte název souboru a místo na disku!"},
    {113,
     L"Při importu došlo k chybě. Zkontrolujte, zda není importní soubor\npoškozen a je dostatek místa na "
     L"disku!"},
    {114, L"Při importu dat byla zjištěna chyba integrity. Soubor je asi poškozen!"},
    {115, L"Při importu dat došlo k databázové chybě, proces musel být přerušen!"},
    {116, L"Byla zjištěna chyba integrity dat při práci s inventárními kartami!"},
    {117, L"Při práci s inventárními kartami došlo k databázové chybě!"},
    {118, L"Seznam majetku k vytištění na karty je prázdný, zadejte nějaký!"},
    {120, L"Některé z polí obsahuje nepovolené znaky, odstraňte je!"},
    {121, L"Inventární číslo vyřazeného majetku není zadáno. Doplňte jej!"},
    {122, L"Žádný vyřazený majetek se zadaným inventárním číslem nebyl nalezen!"},
    {123, L"Došlo k databázové chybě při rušení vyřazení!"},
    {124, L"Došlo k chybě integrity dat při rušení vyřazení!"},
    {125, L"Došlo k chybě při exportu do HTML!"},
};

}  // namespace

// Gives the message of a code, or null when the table has no row for it; callers must test for
// null before using the text. The pointer leads into constant data, so it stays valid and is not
// to be freed.
const wxChar* CChyba::Text(uint32_t nKod) {
    // Finds the first row whose code is not less than nKod, which is the wanted row only if the
    // codes are equal. For 54 it stops at row 54; for 23 it stops at row 24, the next one present;
    // for 126 it runs to the end. The comparison takes a row on the left and a bare code on the
    // right, so no dummy Radek is needed for the search.
    const Radek* it = std::lower_bound(std::begin(kTabulka), std::end(kTabulka), nKod,
                                       [](const Radek& r, uint32_t kod) { return r.kod < kod; });
    // The end test must come first, since for a code above 125 there is no row to read. The
    // equality test then turns a near hit into null: 23 stopped at row 24, and without the test it
    // would show the message about the missing user name. Code 0 stops at row 1 and is refused the
    // same way, so it does not show the success message.
    return it != std::end(kTabulka) && it->kod == nKod ? it->text : nullptr;
}

// Only code 1, the message of success, gets the information kind. Every other code counts as an
// error, also one without a row, because the table is not consulted. Code 54, which merely asks
// the user to select something, is therefore shown as an error as well. Another message of success
// would need its own case here besides its row in the table.
int CChyba::Druh(uint32_t nKod) {
    return nKod == 1 ? QVMB_INFORMATION : QVMB_ERROR;
}

// Shows the message of the code this object holds and leaves the object unchanged. The result of
// the message box is not used, so the caller learns nothing from the call, not even whether a box
// appeared.
void CChyba::Zobraz() const {
    const wxChar* text = Text(m_nKod);
    // A code without a row ends here quietly, which is how 105 and 119 show nothing. The same
    // happens to any new code until it gets its row, so the two have to be added together. The
    // test also keeps a null text from reaching the message box.
    if (!text) return;
    QVMessageBox(nullptr, text, Druh(m_nKod), QVMB_OK, nullptr, 0);
}

// A shortcut for callers that have just a code. It works on a CChyba of its own, so the code is
// not kept anywhere after the call.
void CChyba::Zobraz(uint32_t nKod) {
    CChyba chyba;
    chyba.SetKod(nKod);
    // Without an argument this picks the other overload, so the function does not call itself. The
    // code must be set before it, as that overload reads it from the object.
    chyba.Zobraz();
}
