/*
 * Stores one row's values; the initializers follow the field order, not the argument order.
 */
#include "table/nuclide.h"

#include <utility>

Nuclide::Nuclide(std::int32_t N, std::int32_t Z, fw::String Sy, double M, double BEA)
    : Z(Z), Sy(std::move(Sy)), M(M), N(N), BEA(BEA) {}
