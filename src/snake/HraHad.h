#pragma once

// The snake game without a window: the board, the snake, one step, the placement of food and bonus,
// the speed-up and the scores. Random numbers come from the caller (rand() in the game, a seeded or
// scripted source in the tests), so every game can be replayed.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

struct Bunka {
    int x = 0;  // column, from 0
    int y = 0;  // row, from 0
    bool operator==(const Bunka&) const = default;
};

class CHraHad {
public:
    static constexpr int kSloupcu = 35;
    static constexpr int kRadku = 22;
    static constexpr int kPocatecniInterval = 160;
    static constexpr int kNejkratsiInterval = 20;
    static constexpr int kZrychleni = 8;
    static constexpr int kPokusu = 4999;

    // Directions as the game numbers them.
    static constexpr int VLEVO = 1;
    static constexpr int VPRAVO = 2;
    static constexpr int NAHORU = 3;
    static constexpr int DOLU = 4;

    // A source of non-negative numbers, as rand() gives.
    using Nahoda = std::function<int()>;

    enum class Vysledek {
        Pokracuje,  // the game goes on
        Konec,      // the snake ran into itself
        PlnaDeska,  // no free 2 x 2 block was found: the player has filled the board
    };

    // What one step did.
    struct VysledekKroku {
        Vysledek vysledek = Vysledek::Pokracuje;
        bool snedl = false;  // food or a bonus was eaten: the eat sound plays
    };

    explicit CHraHad(Nahoda nahoda);
    void SetNahoda(Nahoda nahoda) { m_nahoda = std::move(nahoda); }

    // Starts a game: 11 cells from (10, 10) to (0, 10) moving right, 160 ms a step, food placed.
    Vysledek NovaHra();
    // One step of the game. A result other than Pokracuje has ended the game (see KonecHry) and the
    // rest of the step has not run.
    VysledekKroku Krok();
    // The arrow key's turn: none onto the opposite direction.
    void Otoc(int nSmer);
    // "Stop": the game ends with no record.
    void Zastav();
    // Back to the idle board: no snake, score 0.
    void Vyprazdni();

    // Up to 4999 random tries for the top-left cell of a free 2 x 2 block (no snake cell in it).
    std::optional<Bunka> NahodnaPozice();

    bool Hraje() const { return m_bHraje; }
    int Skore() const { return m_nSkore; }
    int Rekord() const { return m_nRekord; }
    void SetRekord(int nRekord) { m_nRekord = nRekord; }
    // Whether the game that ended last beat the record (which then holds its score).
    bool NovyRekord() const { return m_bNovyRekord; }
    int Interval() const { return m_nInterval; }
    int Smer() const { return m_nSmer; }
    int Rust() const { return m_nRust; }
    const std::deque<Bunka>& Had() const { return m_had; }
    Bunka Jidlo() const { return m_jidlo; }
    bool JeBonus() const { return m_nBonusZivot >= 1; }
    Bunka Bonus() const { return m_bonus; }
    int BonusHodnota() const { return m_nBonusHodnota; }
    int BonusZivot() const { return m_nBonusZivot; }
    bool Deska(int x, int y) const { return m_deska[x][y] != 0; }

    // For the tests of the rules: a game in a chosen state.
    void NastavStav(std::deque<Bunka> had, int nSmer, Bunka jidlo);
    void NastavBonus(Bunka bonus, int nZivot, int nHodnota);
    void NastavSkore(int nSkore, int nSkoreZrychleni);

private:
    // The board shows the snake's cells again.
    void OznacDesku();
    // A game ends, by collision or a full board: the bonus goes, a better score becomes the record.
    void KonecHry();
    // After a gain: 100 points or more since the last speed-up make a step 8 ms shorter, down to 20.
    void Zrychli();
    bool NaHadovi(int x, int y) const;

    Nahoda m_nahoda;
    std::array<std::array<int, kRadku>, kSloupcu> m_deska{};
    std::deque<Bunka> m_had;
    bool m_bHraje = false;
    bool m_bNovyRekord = false;
    int m_nSkore = 0;
    int m_nRekord = 0;
    int m_nSkoreZrychleni = 0;
    int m_nInterval = kPocatecniInterval;
    int m_nSmer = VPRAVO;
    int m_nRust = 0;
    Bunka m_jidlo;
    Bunka m_bonus;
    int m_nBonusZivot = 0;
    int m_nBonusHodnota = 0;
};
