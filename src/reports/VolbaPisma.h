#pragma once

#include <wx/font.h>

#include "reports/LogFont.h"

class wxWindow;

// The font a record stands for on screen, at its size cut to whole points.
wxFont PismoObrazovky(const LogFont& lf);

// The toolkit's font dialog with effects, opened at the record's face and whole points; OK takes the
// chosen face, size (in tenths of a point), weight, slant, underline and strike-out into the record and
// keeps its other members. False when the dialog was cancelled.
bool VyberPismo(wxWindow* parent, LogFont& lf);
