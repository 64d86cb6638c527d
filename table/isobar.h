#pragma once

#include "framework/array.h"
#include "table/nuclide.h"

#include <cstdint>
#include <memory>

// The nuclides of one mass number, in the order of their rows in the table. Never
// empty: the constructor appends the first one. Entries are only ever appended.
class Isobar {
public:
    Isobar(std::int32_t N, std::int32_t Z, fw::String Sy, double M, double BEA);

    fw::Array<std::shared_ptr<const Nuclide>> NucList;
};

// The highest mass number: the index runs from 0 to MaxA.
inline constexpr std::int32_t MaxA = 300;

// Isobars indexed by mass number; a slot without rows holds no Isobar.
using IsobarArray = fw::Array<std::shared_ptr<Isobar>>;
