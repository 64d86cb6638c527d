#pragma once

#include "framework/text.h"

#include <cstdint>

// One row of the mass table. Set once by the constructor and never changed; nothing is
// derived or cross-checked (N is not compared with A - Z, nor Sy with Z).
class Nuclide {
public:
    // Note the argument order: the neutron number comes first, unlike the fields.
    Nuclide(std::int32_t N, std::int32_t Z, fw::String Sy, double M, double BEA);

    const std::int32_t Z; // proton number
    const fw::String Sy;  // element symbol: the row's two symbol columns, blanks kept
    const double M;       // atomic mass, u
    const std::int32_t N; // neutron number as the row states it
    const double BEA;     // binding energy per nucleon, MeV
};
