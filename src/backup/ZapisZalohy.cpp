/*
 * Copies a slice of each of two source files onto a backup medium, between a header and a closing
 * word, and starts the medium again when the user agrees to a retry. WriteZaloha and WriteMedium
 * differ only in the arguments they give the local Zapis, which hands OpakujMedium one attempt as
 * a lambda: create the temporary file, then let ZapisObsah fill it. The KrokMedia returned says
 * whether the attempt finished, should be repeated, was cancelled or failed. The sources are
 * positioned anew before each block, so a repeated attempt needs no rewinding.
 */
#include "backup/ZapisZalohy.h"

#include <memory>

#include "backup/PokusyMedia.h"
#include "platform/controls/QVMessageBox.h"

wxString TextMistaNaDisku() {
    return wxString::FromUTF8("Na cílovém disku není dostatek místa. Přejete si pokus opakovat?");
}
wxString TextMechanikyDiskety() {
    return wxString::FromUTF8("Disketová mechanika není připravena. Přejete si pokus opakovat?");
}
wxString TextZarizeni() {
    return wxString::FromUTF8("Zařízení není připraveno. Přejete si pokus opakovat?");
}
wxString TextCesty() {
    return wxString::FromUTF8("Cesta k souboru není platná. Přejete si pokus zopakovat?");
}

namespace {

// One attempt at a medium after its file was created.
KrokMedia ZapisObsah(CSouborZalohy& medium, CSouborZalohy& main, CSouborZalohy& labels,
                     const ZahlaviZalohy& z, uint32_t nKonec, const SpojeniVlakna& spojeni, uint32_t nZaklad,
                     uint32_t nCelkem, char* buf) {
    // A full disk may be asked about again; anything else ends the medium.
    auto poSelhaniZapisu = [&]() {
        // The cause is read before the medium is closed, so closing cannot affect it.
        const PricinaChyby pricina = medium.Pricina();
        medium.Zavri();
        if (pricina != PricinaChyby::diskFull) return KrokMedia::chyba;
        // A cancel that is already set ends the run without putting a question to the user.
        if (spojeni.Preruseno()) return KrokMedia::preruseno;
        return spojeni.Dotaz(TextMistaNaDisku(), QVMB_QUESTION, QVMB_YESNO) == QVMB_IDYES
                   ? KrokMedia::znovu
                   : KrokMedia::preruseno;
    };

    const BajtyZahlavi hlava = ZakodujZahlavi(z);
    if (!medium.Zapis(hlava.data(), hlava.size())) return poSelhaniZapisu();

    // pred is the number of payload bytes that precede the slice on this medium; it serves the
    // progress only.
    struct Usek {
        CSouborZalohy& zdroj;
        uint32_t off, len, pred;
    };
    const Usek useky[] = {{main, z.offMain, z.lenMain, 0}, {labels, z.offLabels, z.lenLabels, z.lenMain}};
    for (const Usek& u : useky) {
        uint32_t zbyva = u.len;
        for (uint64_t i = 0; zbyva > 0; ++i) {
            // The last block may be shorter: with blocks of 100, a slice of 250 is read as 100,
            // 100 and 50 from off, off + 100 and off + 200.
            const size_t n = std::min<uint32_t>(zbyva, kVelikostBloku);
            size_t precteno = 0;
            // The position is computed in 64 bits so that the sum cannot wrap. A short read counts
            // as a failure, and a failed read ends the medium without a question.
            if (!u.zdroj.Posun(uint64_t(u.off) + i * kVelikostBloku) || !u.zdroj.Cti(buf, n, precteno) ||
                precteno != n) {
                medium.Zavri();
                return KrokMedia::chyba;
            }
            zbyva -= static_cast<uint32_t>(n);
            if (!medium.Zapis(buf, n)) return poSelhaniZapisu();
            // zbyva is already reduced here, so the block just written counts. With nZaklad 1000,
            // lenMain 300 and 20 of 50 label bytes left, the progress is 1000 + 300 + 50 - 20 =
            // 1330. The header and the closing word are not counted.
            spojeni.Pokrok(nCelkem, nZaklad + u.pred + u.len - zbyva);
            if (spojeni.Preruseno()) {
                medium.Zavri();
                return KrokMedia::preruseno;
            }
        }
    }

    unsigned char konec[4];
    ZapisSlovo(konec, nKonec);
    if (!medium.Zapis(konec, sizeof konec)) return poSelhaniZapisu();
    // The one sync of the medium; a full disk may show only here.
    if (!medium.Dokonci()) return poSelhaniZapisu();
    return KrokMedia::hotovo;
}

bool Zapis(const wxString& strJmeno, CSouborZalohy& main, CSouborZalohy& labels, const ZahlaviZalohy& z,
           uint32_t nKonec, const SpojeniVlakna& spojeni, uint32_t nZaklad, uint32_t nCelkem, bool bDisketa,
           bool& bPreruseno) {
    // The block buffer and the medium object are shared by all attempts, which is why a failed
    // attempt closes the medium before it returns.
    std::unique_ptr<char[]> buf(new char[kVelikostBloku]);
    CSouborZalohy medium;
    return OpakujMedium(
        [&] {
            if (!medium.VytvorDocasny(strJmeno)) {
                wxString otazka;
                switch (medium.Pricina()) {
                    case PricinaChyby::diskFull:
                        otazka = TextMistaNaDisku();
                        break;
                    // bDisketa changes only the wording of this question, not the handling.
                    case PricinaChyby::hardIO:
                        otazka = bDisketa ? TextMechanikyDiskety() : TextZarizeni();
                        break;
                    case PricinaChyby::badPath:
                        otazka = TextCesty();
                        break;
                    default:
                        return KrokMedia::chyba;
                }
                // A worker whose dialog is disconnected gets QVMB_IDNO from
                // CSchrankaZalohy::Dotaz, so it ends here as cancelled instead of retrying for
                // ever.
                if (spojeni.Preruseno() || spojeni.Dotaz(otazka, QVMB_QUESTION, QVMB_YESNO) == QVMB_IDNO)
                    return KrokMedia::preruseno;
                return KrokMedia::znovu;
            }
            return ZapisObsah(medium, main, labels, z, nKonec, spojeni, nZaklad, nCelkem, buf.get());
        },
        bPreruseno);
}

}  // namespace

bool WriteZaloha(const wxString& strJmeno, CSouborZalohy& main, CSouborZalohy& labels, const ZahlaviZalohy& z,
                 uint32_t nKonec, const SpojeniVlakna& spojeni, bool& bPreruseno) {
    // A single file starts its progress at 0 and takes the total from the header.
    return Zapis(strJmeno, main, labels, z, nKonec, spojeni, 0, z.celkem, false, bPreruseno);
}

bool WriteMedium(const wxString& strJmeno, CSouborZalohy& main, CSouborZalohy& labels, const ZahlaviZalohy& z,
                 uint32_t nKonec, const SpojeniVlakna& spojeni, uint32_t nZaklad, uint32_t nCelkem,
                 bool& bPreruseno) {
    return Zapis(strJmeno, main, labels, z, nKonec, spojeni, nZaklad, nCelkem, true, bPreruseno);
}
