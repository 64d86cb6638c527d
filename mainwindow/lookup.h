#pragma once

// The look-up and the two decay predictions, decided from the index and the entries
// alone; the window only reads its fields and writes what this returns.

#include "framework/text.h"
#include "table/isobar.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Masses in u.
inline constexpr double TwoElectronMasses = 0.001097; // below it, a lighter Z-1 gives "EC"
inline constexpr double HeliumMass = 4.002603254;     // atomic mass of helium-4
inline constexpr double AlphaCaveatMass = 4.006;      // "Unstable*" needs |mmDM| below it
inline constexpr std::int32_t AlphaCaveatMinA = 100;  // ... and A above it

// The value of an entry field's text: Val, then the conversion to a 32-bit integer.
std::int32_t EntryValue(std::string_view text);

struct LabelText {
    std::string_view label; // the result label's control name
    fw::String text;
};

// What an accepted look-up shows: the texts of the 29 result labels, in the order they
// are written, and whether the footnote is shown.
struct LookUpResult {
    std::array<LabelText, 29> labels;
    bool caveatVisible = false;
};

// The look-up of nuclide (A, Z) in `isobars`; nothing when the entries are refused
// (A outside 1 to the index's upper bound, or Z below 1).
std::optional<LookUpResult> LookUp(const IsobarArray& isobars, std::int32_t A, std::int32_t Z);

// The stepped value, or nothing when the step is refused. Computed in 64 bits, so a step
// from either 32-bit limit follows the same rule as any other; every accepted value fits
// 32 bits.
std::optional<std::int32_t> StepAUp(std::int32_t A);   // refused above MaxA
std::optional<std::int32_t> StepADown(std::int32_t A); // refused below 1
// Refused above A/2 + 5, compared as doubles.
std::optional<std::int32_t> StepZUp(std::int32_t Z, std::int32_t A);
std::optional<std::int32_t> StepZDown(std::int32_t Z); // refused below 1
