#pragma once

// Tunes in tests: a tune far longer than any test, which a test ends itself through the mixer rather
// than wait for it, and whether the mixer still plays one.

#include <SDL_mixer.h>

#include <string>
#include <thread>

#include "tools/Media.h"

// A minute of one held note; no test waits for its end.
inline std::string DlouhaSkladba() {
    Melodie m;
    m.noty = {{{60}, 480}};
    return ZapisMidi(m);
}

// The playing tune ends now as at its last note: the mixer stops it and calls its end hook, on a
// thread of its own as its audio thread does. Nothing when no tune plays.
inline void DohrajSkladbu() {
    std::thread([] { Mix_HaltMusic(); }).join();
}

// Whether the mixer plays a tune: while none plays, no end can come.
inline bool MixerHraje() {
    return Mix_PlayingMusic() != 0;
}
