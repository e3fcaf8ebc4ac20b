/*
 * Keeps the whole snake game as plain state that moves one step per call. NovaHra lays out the
 * snake, the counters and the first food; each Krok then moves the head, settles growth, food and
 * bonus in that order, and copies the snake into m_deska. Otoc only sets the direction the next
 * Krok uses. Once a game has ended, Krok does nothing until NovaHra or NastavStav sets m_bHraje
 * again.
 */
#include "snake/HraHad.h"

#include <algorithm>
#include <utility>

namespace {

// A block is named by its top-left cell: (5, 7) covers (5, 7), (6, 7), (5, 8) and (6, 8). No wrap
// is needed, as NahodnaPozice refuses the last column and row.
bool VBloku(const Bunka& c, const Bunka& blok) {
    return (c.x == blok.x || c.x == blok.x + 1) && (c.y == blok.y || c.y == blok.y + 1);
}

}  // namespace

CHraHad::CHraHad(Nahoda nahoda) : m_nahoda(std::move(nahoda)) {}

CHraHad::Vysledek CHraHad::NovaHra() {
    m_nSkore = 0;
    m_nSkoreZrychleni = 0;
    m_nInterval = kPocatecniInterval;
    m_bHraje = true;
    m_bNovyRekord = false;
    m_nSmer = VPRAVO;
    m_nRust = 0;
    m_nBonusZivot = 0;
    m_had.clear();
    for (int x = 10; x >= 0; --x) m_had.push_back({x, 10});
    // The snake must be in place first, since its cells are what keeps the food away.
    const std::optional<Bunka> jidlo = NahodnaPozice();
    if (!jidlo) {
        KonecHry();
        return Vysledek::PlnaDeska;
    }
    m_jidlo = *jidlo;
    OznacDesku();
    return Vysledek::Pokracuje;
}

CHraHad::VysledekKroku CHraHad::Krok() {
    VysledekKroku krok;
    // Vyprazdni removes the snake without touching m_bHraje, and front() on an empty deque is
    // undefined.
    if (!m_bHraje || m_had.empty()) return krok;

    Bunka hlava = m_had.front();
    switch (m_nSmer) {
        case VLEVO:
            hlava.x = hlava.x == 0 ? kSloupcu - 1 : hlava.x - 1;
            break;
        case VPRAVO:
            hlava.x = hlava.x == kSloupcu - 1 ? 0 : hlava.x + 1;
            break;
        case NAHORU:
            hlava.y = hlava.y == 0 ? kRadku - 1 : hlava.y - 1;
            break;
        case DOLU:
            hlava.y = hlava.y == kRadku - 1 ? 0 : hlava.y + 1;
            break;
    }
    // The tail counts even though it would move away in this step.
    if (NaHadovi(hlava.x, hlava.y)) {
        KonecHry();
        krok.vysledek = Vysledek::Konec;
        return krok;
    }
    m_had.push_front(hlava);
    // Growing means leaving the tail in place: a meal adds 4 to m_nRust, so each of the next four
    // steps lengthens the snake by one cell.
    if (m_nRust > 0)
        --m_nRust;
    else
        m_had.pop_back();

    bool naJidle = false;
    for (const Bunka& c : m_had)
        if (VBloku(c, m_jidlo)) {
            naJidle = true;
            break;
        }
    if (naJidle) {
        const std::optional<Bunka> jidlo = NahodnaPozice();
        if (!jidlo) {
            KonecHry();
            krok.vysledek = Vysledek::PlnaDeska;
            return krok;
        }
        m_jidlo = *jidlo;
        m_nSkore += 10;
        m_nRust += 4;
        krok.snedl = true;
        Zrychli();
    }

    if (m_nBonusZivot < 1) {
        // The draws have a fixed order that a scripted source must follow: this chance, x and y
        // for each try, then the kind.
        if (m_nahoda() % 8 == 0) {
            const std::optional<Bunka> bonus = NahodnaPozice();
            if (!bonus) {
                KonecHry();
                krok.vysledek = Vysledek::PlnaDeska;
                return krok;
            }
            m_bonus = *bonus;
            // The shorter its life, the more a bonus pays: from 40 steps for 10 points to 20 steps
            // for 100.
            static constexpr int kZivot[4] = {40, 30, 25, 20};
            static constexpr int kHodnota[4] = {1, 3, 6, 10};
            const int druh = m_nahoda() % 4;
            m_nBonusZivot = kZivot[druh];
            m_nBonusHodnota = kHodnota[druh];
        }
    } else if (VBloku(hlava, m_bonus)) {
        m_nSkore += m_nBonusHodnota * 10;
        m_nRust += 4;
        m_nBonusZivot = 0;
        krok.snedl = true;
        Zrychli();
    } else {
        --m_nBonusZivot;
    }

    OznacDesku();
    return krok;
}

void CHraHad::Otoc(int nSmer) {
    static constexpr int kOpacny[5] = {0, VPRAVO, VLEVO, DOLU, NAHORU};
    // The range test guards the index into kOpacny. While moving VPRAVO (2), VLEVO (1) is ignored
    // because kOpacny[1] is 2.
    if (nSmer < VLEVO || nSmer > DOLU || m_nSmer == kOpacny[nSmer]) return;
    m_nSmer = nSmer;
}

void CHraHad::Zastav() {
    m_bHraje = false;
    m_nBonusZivot = 0;
}

void CHraHad::Vyprazdni() {
    m_had.clear();
    m_nSkore = 0;
    m_nBonusZivot = 0;
    OznacDesku();
}

std::optional<Bunka> CHraHad::NahodnaPozice() {
    for (int pokus = 0; pokus < kPokusu; ++pokus) {
        const int x = m_nahoda() % kSloupcu;
        const int y = m_nahoda() % kRadku;
        // The block needs x + 1 and y + 1 on the board.
        if (x == kSloupcu - 1 || y == kRadku - 1) continue;
        if (NaHadovi(x, y) || NaHadovi(x + 1, y) || NaHadovi(x, y + 1) || NaHadovi(x + 1, y + 1)) continue;
        return Bunka{x, y};
    }
    return std::nullopt;
}

void CHraHad::NastavStav(std::deque<Bunka> had, int nSmer, Bunka jidlo) {
    m_had = std::move(had);
    m_nSmer = nSmer;
    m_jidlo = jidlo;
    m_bHraje = true;
    OznacDesku();
}

void CHraHad::NastavBonus(Bunka bonus, int nZivot, int nHodnota) {
    m_bonus = bonus;
    m_nBonusZivot = nZivot;
    m_nBonusHodnota = nHodnota;
}

void CHraHad::NastavSkore(int nSkore, int nSkoreZrychleni) {
    m_nSkore = nSkore;
    m_nSkoreZrychleni = nSkoreZrychleni;
}

// Cells index the array unchecked, so they must lie within 35 x 22; Krok's wrapping keeps them
// there.
void CHraHad::OznacDesku() {
    for (auto& sloupec : m_deska) sloupec.fill(0);
    for (const Bunka& c : m_had) m_deska[c.x][c.y] = 1;
}

void CHraHad::KonecHry() {
    m_bHraje = false;
    m_nBonusZivot = 0;
    // Equalling the record is not beating it.
    m_bNovyRekord = m_nSkore > m_nRekord;
    if (m_bNovyRekord) m_nRekord = m_nSkore;
}

void CHraHad::Zrychli() {
    if (m_nSkore - m_nSkoreZrychleni < 100) return;
    // The next 100 points count from the current score: a speed-up at 110 puts the next at 210.
    // The 18th would give 16 ms, so the limit holds it at 20.
    m_nInterval = std::max(kNejkratsiInterval, m_nInterval - kZrychleni);
    m_nSkoreZrychleni = m_nSkore;
}

bool CHraHad::NaHadovi(int x, int y) const {
    for (const Bunka& c : m_had)
        if (c.x == x && c.y == y) return true;
    return false;
}
