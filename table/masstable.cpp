#include "table/masstable.h"

#include "framework/dialogs.h"
#include "framework/runtime.h"
#include "framework/text.h"

namespace {

// A fixed-width field of a row; columns count characters from 1.
struct Column {
    int first;
    int width;
};

// The columns read from each row, in the layout of the AME2003 mass table. Estimated
// (non-experimental) values carry "#" in place of their decimal point, so such a value
// reads as its whole part: Val stops at the "#".
constexpr Column NeutronNumber{6, 4};
constexpr Column ProtonNumber{11, 4};
constexpr Column MassNumber{16, 4};
constexpr Column Symbol{21, 2};             // two characters, blanks kept
constexpr Column BindingPerNucleon{55, 10}; // keV
constexpr Column AtomicMassWhole{97, 3};    // u
constexpr Column AtomicMassMicro{101, 12};  // micro-u

std::string_view field(std::string_view row, Column c) {
    return fw::Mid(row, c.first, c.width);
}

double number(std::string_view row, Column c) {
    return fw::Val(field(row, c));
}

std::int32_t integer(std::string_view row, Column c) {
    return fw::ToInteger(number(row, c));
}

} // namespace

bool ReadMassTable(std::string_view text, IsobarArray& isobars) {
    const auto lines = fw::Split(text, fw::Chr(10));
    const std::int32_t last = lines.Ubound();
    if (last < HeaderLines) {
        fw::MsgBox("Bug: Did not find data");
        return false;
    }
    for (std::int32_t i = HeaderLines; i <= last; ++i) {
        const std::string_view row = lines[i];
        const std::int32_t N = integer(row, NeutronNumber);
        const std::int32_t Z = integer(row, ProtonNumber);
        const std::int32_t A = integer(row, MassNumber);
        fw::String Sy(field(row, Symbol));
        const double BEA = number(row, BindingPerNucleon) / 1000.0;
        const double M =
            double(integer(row, AtomicMassWhole)) + number(row, AtomicMassMicro) / 1000000.0;

        // The index has no slot for a mass number outside 0 to MaxA: such a row is skipped.
        if (A >= 0 && A <= isobars.Ubound()) {
            auto& slot = isobars[A];
            if (!slot)
                slot = std::make_shared<Isobar>(N, Z, std::move(Sy), M, BEA);
            else
                slot->NucList.Insert(slot->NucList.Ubound() + 1,
                                     std::make_shared<const Nuclide>(N, Z, std::move(Sy), M, BEA));
        }
        fw::BackgroundTask();
    }
    return true;
}
