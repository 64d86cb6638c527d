// The text primitives the table reader is built on, fed arbitrary bytes. The input is a
// control byte, Mid's start and length (8 bytes each), a double for ToInteger (8 bytes),
// Split's separator and then the text. Control bit 0 keeps start and length at full 64-bit
// width; otherwise they are cut to 16 bits, so that they mostly land inside the text.
// Bits 1 and 2 give the separator's length, 0 to 3 bytes.

#include "check.h"
#include "framework/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Far beyond any field or row; keeps the quadratic checks cheap.
constexpr std::size_t MaxInput = 4096;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next bytes as a T; zeros stand in for bytes past the end.
    template <class T> T take() {
        T value{};
        const std::string_view bytes = text(sizeof value);
        if (!bytes.empty())
            std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    std::string_view text(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Mid's characters: every byte that is no continuation byte, and a stray one at the very
// start of the text.
std::int64_t characters(std::string_view s, bool atTextStart) {
    const auto continuations = std::count_if(s.begin(), s.end(), isContinuation);
    const bool strayFirst = atTextStart && !s.empty() && isContinuation(s.front());
    return std::int64_t(s.size()) - continuations + (strayFirst ? 1 : 0);
}

// Whether `part` lies inside `whole`; std::less orders unrelated pointers too.
bool within(std::string_view whole, std::string_view part) {
    const std::less_equal<const char*> notAfter;
    return notAfter(whole.data(), part.data()) &&
           notAfter(part.data() + part.size(), whole.data() + whole.size());
}

std::size_t offsetIn(std::string_view whole, std::string_view part) {
    return std::size_t(part.data() - whole.data());
}

void checkToInteger(double value) {
    const std::int32_t got = fw::ToInteger(value);
    if (std::isnan(value)) {
        FUZZ_CHECK(got == 0);
    } else if (value > -2147483649.0 && value < 2147483648.0) {
        FUZZ_CHECK(double(got) == std::trunc(value));
    } else {
        FUZZ_CHECK(got == (value > 0 ? std::numeric_limits<std::int32_t>::max()
                                     : std::numeric_limits<std::int32_t>::min()));
    }
}

void checkVal(std::string_view text) {
    const double value = fw::Val(text);
    FUZZ_CHECK(!std::isnan(value));
    // Leading blanks are skipped and the number ends where it cannot go on.
    const std::string padded = " " + std::string(text) + "x";
    const double same = fw::Val(padded);
    FUZZ_CHECK(same == value && std::signbit(same) == std::signbit(value));
    if (!text.empty() && (text[0] == '.' || (text[0] >= '0' && text[0] <= '9')))
        FUZZ_CHECK(fw::Val("-" + std::string(text)) == -value);
    checkToInteger(value);
}

void checkMid(std::string_view text, std::int64_t start, std::int64_t length) {
    const std::string_view piece = fw::Mid(text, start, length);
    FUZZ_CHECK(piece.size() <= text.size());
    if (length <= 0) {
        FUZZ_CHECK(piece.empty());
        return;
    }
    const std::int64_t skipped = start > 1 ? start - 1 : 0;
    const std::int64_t available = std::max<std::int64_t>(0, characters(text, true) - skipped);
    if (piece.empty()) {
        FUZZ_CHECK(available == 0);
        return;
    }
    FUZZ_CHECK(within(text, piece));
    const std::size_t first = offsetIn(text, piece);
    const std::size_t end = first + piece.size();
    FUZZ_CHECK(characters(piece, first == 0) == std::min(length, available));
    // Never a character cut in two.
    FUZZ_CHECK(first == 0 || !isContinuation(text[first]));
    FUZZ_CHECK(end == text.size() || !isContinuation(text[end]));
    // The next character starts where this piece ends.
    if (start >= 1 && start <= std::numeric_limits<std::int64_t>::max() - length) {
        const std::string_view next = fw::Mid(text, start + length, 1);
        FUZZ_CHECK(next.empty() ? end == text.size() : offsetIn(text, next) == end);
    }
}

void checkSplit(std::string_view text, std::string_view separator) {
    const auto pieces = fw::Split(text, separator);
    FUZZ_CHECK(pieces.Ubound() >= 0);
    if (separator.empty()) {
        FUZZ_CHECK(pieces.Ubound() == 0 && pieces[0] == text);
        return;
    }
    // The pieces and separators in turn make up the text; each separator is the first
    // one after the piece before it.
    std::size_t at = 0;
    for (std::int32_t i = 0; i <= pieces.Ubound(); ++i) {
        const std::string_view piece = pieces[i];
        FUZZ_CHECK(within(text, piece) && offsetIn(text, piece) == at);
        FUZZ_CHECK(piece.find(separator) == std::string_view::npos);
        at += piece.size();
        if (i < pieces.Ubound()) {
            FUZZ_CHECK(text.substr(at, separator.size()) == separator);
            at += separator.size();
        }
    }
    FUZZ_CHECK(at == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxInput)
        return 0;
    Input input(data, size);
    const auto control = input.take<std::uint8_t>();
    auto start = input.take<std::int64_t>();
    auto length = input.take<std::int64_t>();
    if (!(control & 1)) {
        start = static_cast<std::int16_t>(start);
        length = static_cast<std::int16_t>(length);
    }
    const auto raw = input.take<double>();
    const std::string_view separator = input.text(std::size_t(control >> 1) & 3);
    const std::string_view text = input.rest();

    checkVal(text);
    checkToInteger(raw);
    checkMid(text, start, length);
    checkSplit(text, separator);
    return 0;
}
