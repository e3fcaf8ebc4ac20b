#pragma once

// The program's language set-up, made once at start before any window: the program's texts are UTF-8
// and numbers are written with a decimal point whatever the user's locale, so the character type is
// UTF-8, the toolkit's own texts come from its Czech catalog and everything else stays "C".
void NastavLokalizaci();
