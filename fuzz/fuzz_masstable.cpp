// Arbitrary bytes as the mass-table text. The first byte is a switch: when it is odd, a
// header of HeaderLines lines goes before the rest, so that even short inputs reach the
// row parser instead of stopping at "Did not find data".

#include "check.h"
#include "table/isobar.h"
#include "table/masstable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Rows are about 120 bytes; this is some hundreds of them, and keeps each run fast.
constexpr std::size_t MaxInput = 64 * 1024;

std::string header() {
    std::string text;
    for (int i = 0; i < HeaderLines; ++i)
        text += "header\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > MaxInput)
        return 0;
    static const std::string withHeader = header();
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text = (data[0] & 1) ? withHeader + std::string(body) : std::string(body);

    IsobarArray isobars(MaxA);
    const bool read = ReadMassTable(text, isobars);

    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    FUZZ_CHECK(read == (lines > HeaderLines));
    FUZZ_CHECK(isobars.Ubound() == MaxA);
    std::int64_t nuclides = 0;
    for (const auto& isobar : isobars) {
        if (!isobar)
            continue;
        FUZZ_CHECK(isobar->NucList.Ubound() >= 0);
        nuclides += isobar->NucList.Ubound() + 1;
    }
    // Each row adds one nuclide at most: those outside 0 to MaxA add none.
    FUZZ_CHECK(nuclides <= (read ? lines - HeaderLines : 0));
    return 0;
}
