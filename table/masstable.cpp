#include "table/masstable.h"

#include "framework/backgroundtask.h"
#include "framework/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

bool isAscii(std::string_view s) {
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, sizeof word);
        high |= word;
    }
    for (; i < s.size(); ++i)
        high |= static_cast<unsigned char>(s[i]);
    return (high & 0x8080808080808080ULL) == 0;
}

// One line of the table. Columns count characters, as Mid does; in an ASCII line (the
// real table is all ASCII) they are bytes, and a field is cut out without counting.
class Row {
public:
    explicit Row(std::string_view text) : text_(text), ascii_(isAscii(text)) {}

    std::string_view field(Column c) const {
        if (!ascii_)
            return fw::Mid(text_, c.first, c.width);
        return text_.substr(std::min(text_.size(), std::size_t(c.first - 1)), std::size_t(c.width));
    }

    double number(Column c) const { return fw::Val(field(c)); }

    std::int32_t integer(Column c) const { return fw::ToInteger(number(c)); }

private:
    std::string_view text_;
    bool ascii_;
};

} // namespace

bool ReadMassTable(std::string_view text, IsobarArray& isobars) {
    const auto lines = fw::Split(text, fw::Chr(10));
    const std::int32_t last = lines.Ubound();
    if (last < HeaderLines)
        return false;
    for (std::int32_t i = HeaderLines; i <= last; ++i) {
        const Row row(lines[i]);
        const std::int32_t N = row.integer(NeutronNumber);
        const std::int32_t Z = row.integer(ProtonNumber);
        const std::int32_t A = row.integer(MassNumber);
        fw::String Sy(row.field(Symbol));
        const double BEA = row.number(BindingPerNucleon) / 1000.0;
        const double M =
            double(row.integer(AtomicMassWhole)) + row.number(AtomicMassMicro) / 1000000.0;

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
