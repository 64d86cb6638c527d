/*
 * Starts an isobar's list with its first nuclide, built from the constructor's arguments.
 */
#include "table/isobar.h"

#include <utility>

Isobar::Isobar(std::int32_t N, std::int32_t Z, fw::String Sy, double M, double BEA) {
    NucList.Insert(NucList.Ubound() + 1,
                   std::make_shared<const Nuclide>(N, Z, std::move(Sy), M, BEA));
}
