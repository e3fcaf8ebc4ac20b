#pragma once

// How one attempt at a medium of a backup or restore ended.
enum class KrokMedia { hotovo, znovu, preruseno, chyba };

// Runs `pokus` again for as long as it asks to (after a question the user answered yes). True when it
// is done; on false `bPreruseno` tells a cancel from a failure.
template <class Pokus>
bool OpakujMedium(Pokus pokus, bool& bPreruseno) {
    bPreruseno = false;
    for (;;) {
        switch (pokus()) {
            case KrokMedia::hotovo:
                return true;
            case KrokMedia::znovu:
                continue;
            case KrokMedia::preruseno:
                bPreruseno = true;
                return false;
            case KrokMedia::chyba:
                return false;
        }
    }
}
