#pragma once

// The record file of the snake game: exactly 4 bytes, a 32-bit little-endian signed score.

#include <cstdint>
#include <string>

// The record, or 0 when the file is missing, shorter than 4 bytes or unreadable.
int32_t CtiRekord(const std::string& strSoubor);

// Writes the record through a temporary file renamed over the old one, so that a failed write keeps
// the old record. False when it could not be written.
bool ZapisRekord(const std::string& strSoubor, int32_t nRekord);
