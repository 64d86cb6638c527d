#pragma once

#include "table/isobar.h"

#include <string_view>

// Reads the mass-table text into `isobars` (indexes 0 to MaxA, all empty): the first
// HeaderLines lines are skipped and every later line is a row. Returns false when the
// text is too short to hold a row (fewer than HeaderLines + 1 lines); nothing is then
// read, and telling the user is the caller's part.
bool ReadMassTable(std::string_view text, IsobarArray& isobars);

// The lines before the first row.
inline constexpr int HeaderLines = 38;
