#pragma once

#include <cstdint>

#include "data/SetIDS.h"
#include "data/StitkyKalibraceSet.h"

// Draws the key of a new row from its counter: inside the add's transaction, with the counter recordset
// open, moves to its first row, takes the counter as the key and stores key + 1. A key once drawn is
// never given again. Throws DbException outside a transaction, when the counter row is missing, and when
// the counter cannot give a valid key (0, negative, at the end of the range, or not an integer of the
// range at all: NULL, a text).
//
//   m_ID_VECI_VECI = NovyKlic(ids, &CSetIDS::m_ID_INVC_FIRSTFREE);
int32_t NovyKlic(CSetIDS& ids, int32_t CSetIDS::*counter);
// The same for label types and styles, from the calibration row.
int32_t NovyKlic(CStitkyKalibraceSet& kalibrace, int32_t CStitkyKalibraceSet::*counter);
