#pragma once

#include "table/isobar.h"

#include <string_view>

// Reads the mass-table text into `isobars` (indexes 0 to MaxA, all empty): the first
// HeaderLines lines are skipped and every later line is a row. Returns false, after
// telling the user "Bug: Did not find data", when the text has no row at all; nothing is
// then read.
bool ReadMassTable(std::string_view text, IsobarArray& isobars);

// The lines before the first row.
inline constexpr int HeaderLines = 38;
