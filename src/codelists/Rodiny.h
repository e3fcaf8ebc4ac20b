#pragma once

#include "codelists/PoleCiselniku.h"
#include "codelists/RodinaCiselniku.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"

// The three code lists of the register.
using RodinaSkupin = RodinaCiselniku<CSetSkupina, PoleNazevPopis>;
using RodinaMistnosti = RodinaCiselniku<CSetMisto, PoleNazevPopis>;
using RodinaZamestnancu = RodinaCiselniku<CSetLide, PoleZamestnance>;

// Asset groups: SKUPINA, icon 136, help 4, errors 9 10 11 12 13 26 34.
extern const RodinaSkupin kSkupiny;
// Rooms: MISTO, icon 137, help 5, errors 14 15 16 17 18 27 35. A new room has no responsible employee,
// hiding one clears it.
extern const RodinaMistnosti kMistnosti;
// Employees: LIDE, icon 138, help 6, errors 3 6 5 8 7 28 36. Hiding one clears him as the responsible
// employee of every room, hidden rooms included.
extern const RodinaZamestnancu kZamestnanci;
