/*
 * Reads a backup set back, one medium at a time. OpenMedium opens a medium, checks its header and
 * leaves the file positioned just behind it; ReadMedium must follow on that same open file,
 * because it reads straight on from there into the two working files and ends at the closing word.
 * Questions to the user go through SpojeniVlakna, and bPreruseno separates a refusal from a
 * failure, since both come back as false.
 */
#include "backup/CteniZalohy.h"

#include <algorithm>
#include <memory>

#include "backup/PokusyMedia.h"
#include "core/Datum.h"
#include "platform/controls/QVMessageBox.h"

wxString TextSpatneZalohy() {
    return wxString::FromUTF8(
        "Záložní soubor není správný. Možná, že je porušen,\n nebo jste vložili disk v nesprávném pořadí.\n"
        "Přejete si pokus zopakovat?");
}
wxString TextNenalezeno() {
    return wxString::FromUTF8("Soubor nebyl nalezen, přejete si pokus zopakovat?");
}
wxString TextZarizeniImportu() {
    return wxString::FromUTF8("Zařízení není připraveno, přejete si pokus zopakovat?");
}
wxString TextMistaImportu() {
    return wxString::FromUTF8("Na disku není dostatek místa. Přejete si pokus zopakovat?");
}

// The size is cut down to whole kilobytes: 1474560 bytes show as 1440 KB and 1023 bytes as 0 KB.
wxString TextPotvrzeniImportu(const ZahlaviZalohy& z) {
    wxString datum;
    FormatDatum(datum, static_cast<int32_t>(z.datum));
    return wxString::Format(wxString::FromUTF8("Záloha, kterou se snažíte importovat, má tyto vlastnosti:\n\n"
                                               "Datum vytvoření:  %s\nCelková velikost:  %u KB\n"
                                               "Počet médií:  %d\n\nChcete skutečně provést kompletní "
                                               "import těchto dat?"),
                            datum, z.celkem / 1024u, static_cast<int>(z.pocetMedii));
}

// Media count from 0 inside and from 1 for the user, so k = 1 asks for disk 2.
wxString TextVymenyDisku(uint32_t k) {
    return wxString::Format(wxString::FromUTF8("Vložte, prosím, disk s číslem : %d "),
                            static_cast<int>(k + 1));
}

bool OpenMedium(const wxString& strJmeno, uint32_t nPoradi, const SpojeniVlakna& spojeni,
                const ZahlaviZalohy* pPrvni, ZahlaviZalohy& z, CSouborZalohy& medium, bool& bPreruseno) {
    // Cleared first, so that a false returned without a question reads as a failure.
    bPreruseno = false;
    for (;;) {
        if (!medium.OtevriProCteni(strJmeno)) {
            wxString otazka;
            // Two causes are worth a question, as the user can remedy them. With another cause the
            // call gives up at once and bPreruseno stays false.
            if (medium.Pricina() == PricinaChyby::fileNotFound)
                otazka = TextNenalezeno();
            else if (medium.Pricina() == PricinaChyby::hardIO)
                otazka = TextZarizeniImportu();
            else
                return false;
            if (spojeni.Dotaz(otazka, QVMB_QUESTION, QVMB_YESNO) == QVMB_IDNO) {
                bPreruseno = true;
                return false;
            }
            continue;
        }
        unsigned char hlava[kVelikostZahlavi];
        size_t precteno = 0;
        if (!medium.Cti(hlava, sizeof hlava, precteno)) {
            medium.Zavri();
            return false;
        }
        // A file shorter than a header is no read error. It skips the check and falls through to
        // the question about a wrong medium.
        if (precteno == sizeof hlava) {
            // z is overwritten on each attempt, also by a header then refused, so its content
            // counts only after a true result.
            z = DekodujZahlavi(hlava);
            if (ZahlaviPlatne(z, nPoradi, pPrvni)) return true;
        }
        // Closed before the question, so that the user can change the disk while it is shown and
        // the next pass opens the medium anew.
        if (!medium.Zavri()) return false;
        if (spojeni.Dotaz(TextSpatneZalohy(), QVMB_QUESTION, QVMB_YESNO) == QVMB_IDNO) {
            bPreruseno = true;
            return false;
        }
    }
}

namespace {

// Copies one medium in a single pass and answers how it went; znovu asks the caller to rewind the
// medium and call again.
KrokMedia KopirujUseky(const ZahlaviZalohy& z, CSouborZalohy& tmpMain, CSouborZalohy& tmpLabels,
                       CSouborZalohy& medium, const SpojeniVlakna& spojeni, char* buf) {
    // One chunk: its target file, its offset there, its length, and the bytes of this medium that
    // come before it, which the progress needs.
    struct Usek {
        CSouborZalohy& cil;
        uint32_t off, len, pred;
    };
    // The medium is read in sequence, so the order here must be the order of the chunks on it.
    const Usek useky[] = {{tmpMain, z.offMain, z.lenMain, 0},
                          {tmpLabels, z.offLabels, z.lenLabels, z.lenMain}};
    // Progress counts the earlier media as full ones: medium 2 starts from two capacities.
    const uint32_t zaklad = z.poradi * kKapacitaDiskety;
    for (const Usek& u : useky) {
        uint32_t zbyva = u.len;
        for (uint64_t j = 0; zbyva > 0; ++j) {
            // The last block of a chunk may be shorter: two and a half blocks are read as one, one
            // and a half.
            const size_t n = std::min<uint32_t>(zbyva, kVelikostBloku);
            size_t precteno = 0;
            if (!medium.Cti(buf, n, precteno) || precteno != n) return KrokMedia::chyba;
            // The place is worked out from the block number, not from where the last write ended,
            // so a repeated copy overwrites the same bytes. The sum is 64-bit and cannot wrap.
            if (!u.cil.Posun(uint64_t(u.off) + j * kVelikostBloku)) return KrokMedia::chyba;
            if (spojeni.Preruseno()) return KrokMedia::preruseno;
            if (!u.cil.Zapis(buf, n)) {
                if (u.cil.Pricina() != PricinaChyby::diskFull) return KrokMedia::chyba;
                if (spojeni.Preruseno()) return KrokMedia::preruseno;
                if (spojeni.Dotaz(TextMistaImportu(), QVMB_QUESTION, QVMB_YESNO) == QVMB_IDNO)
                    return KrokMedia::preruseno;
                return KrokMedia::znovu;
            }
            if (spojeni.Preruseno()) return KrokMedia::preruseno;
            zbyva -= static_cast<uint32_t>(n);
            // With lenMain 1000, lenLabels 500 and 200 bytes of the labels left, the position is
            // zaklad + 1000 + 500 - 200 = zaklad + 1300.
            spojeni.Pokrok(z.celkem, zaklad + u.pred + u.len - zbyva);
        }
    }
    unsigned char konec[4];
    size_t precteno = 0;
    if (!medium.Cti(konec, sizeof konec, precteno) || precteno != sizeof konec) return KrokMedia::chyba;
    return CtiSlovo(konec) == kKonecZalohy ? KrokMedia::hotovo : KrokMedia::chyba;
}

}  // namespace

// Expects the medium just behind its header, as OpenMedium leaves it. One block buffer serves all
// attempts.
bool ReadMedium(const ZahlaviZalohy& z, CSouborZalohy& tmpMain, CSouborZalohy& tmpLabels,
                CSouborZalohy& medium, const SpojeniVlakna& spojeni, bool& bPreruseno) {
    std::unique_ptr<char[]> buf(new char[kVelikostBloku]);
    return OpakujMedium(
        [&] {
            const KrokMedia krok = KopirujUseky(z, tmpMain, tmpLabels, medium, spojeni, buf.get());
            // Again, from the first block after the header.
            if (krok == KrokMedia::znovu && !medium.Posun(kVelikostZahlavi)) return KrokMedia::chyba;
            return krok;
        },
        bPreruseno);
}
