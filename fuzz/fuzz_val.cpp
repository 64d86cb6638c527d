// The text primitives the table reader is built on, fed arbitrary bytes. The input is a
// control byte, Mid's start and length (8 bytes each), a double for ToInteger and Format
// (8 bytes), Format's pattern (5 bytes), Split's separator and then the text. Control bit 0
// keeps start and length at full 64-bit width; otherwise they are cut to 16 bits, so that
// they mostly land inside the text. Bits 1 and 2 give the separator's length, 0 to 3 bytes.
// The pattern's first byte gives its "#" integer places (bits 0-1), then its "0" ones (bits
// 2-3), a leading "-" (bit 4), a point (bit 5) and the text after the places (bits 6-7); two
// 16-bit numbers follow, its decimal places (up to 1100, with a point only) and how many of
// those are "0"s. Val of the text is checked against strtod, and Format of that value and of
// the double against printf.

#include "check.h"
#include "framework/text.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Far beyond any field or row; keeps the quadratic checks cheap.
constexpr std::size_t MaxInput = 4096;

// Past every digit of the smallest subnormal (1074 places) and well past 400 bytes of text.
constexpr std::size_t MaxPlaces = 1100;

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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number that Val's grammar takes at the start of `text`, after the blanks: a sign,
// digits with an optional point and fraction (one digit at least), and an exponent only
// where a digit follows its letter and sign. Empty where there is none.
std::string_view leadingNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t& at) {
        const std::size_t first = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - first;
    };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = digitsFrom(i);
    if (i < text.size() && text[i] == '.')
        digits += digitsFrom(++i);
    if (digits == 0)
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (digitsFrom(j) > 0)
            i = j;
    }
    return text.substr(start, i - start);
}

// What Val should give: the grammar decides the number, strtod its value. Only that number
// reaches strtod, so its hex, "inf", "nan" and wider white space never come into play; in
// the C locale a fuzz process runs in, glibc's strtod rounds correctly and out of range
// gives an infinity of the sign (HUGE_VAL) or a zero or subnormal.
double valReference(std::string_view text) {
    const std::string number(leadingNumber(text));
    if (number.empty())
        return 0.0;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(number.c_str(), &end);
    FUZZ_CHECK(end == number.c_str() + number.size());
    if (errno == ERANGE)
        FUZZ_CHECK(std::isinf(value) || std::fabs(value) < DBL_MIN);
    return value;
}

void checkVal(std::string_view text) {
    const double value = fw::Val(text);
    FUZZ_CHECK(!std::isnan(value));
    const double expected = valReference(text);
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected))
        std::fprintf(stderr, "Val gave %a, strtod %a\n", value, expected);
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(expected));
    // Leading blanks are skipped and the number ends where it cannot go on.
    const std::string padded = " " + std::string(text) + "x";
    const double same = fw::Val(padded);
    FUZZ_CHECK(same == value && std::signbit(same) == std::signbit(value));
    if (!text.empty() && (text[0] == '.' || (text[0] >= '0' && text[0] <= '9')))
        FUZZ_CHECK(fw::Val("-" + std::string(text)) == -value);
    checkToInteger(value);
}

struct Pattern {
    std::string text;
    std::size_t integerZeros = 0;
    std::size_t places = 0;     // decimal places
    std::size_t placeZeros = 0; // the "0"s among them, which come first
    std::string_view after;
};

Pattern makePattern(std::uint8_t shape, std::uint16_t places, std::uint16_t zeros) {
    static constexpr std::string_view afters[] = {"", " keV", "%", "x.0#"};
    Pattern pattern;
    pattern.integerZeros = std::size_t(shape >> 2) & 3;
    pattern.after = afters[shape >> 6];
    if (shape & 0x10)
        pattern.text += '-';
    pattern.text.append(std::size_t(shape) & 3, '#').append(pattern.integerZeros, '0');
    if (shape & 0x20) {
        pattern.places = places % (MaxPlaces + 1);
        pattern.placeZeros = zeros % (pattern.places + 1);
        pattern.text += '.';
        pattern.text.append(pattern.placeZeros, '0')
            .append(pattern.places - pattern.placeZeros, '#');
    }
    pattern.text += pattern.after;
    return pattern;
}

// What Format should give, from printf's digits: exact, and rounded to nearest with ties
// to even in the default rounding mode.
std::string formatReference(double value, const Pattern& pattern) {
    if (std::isnan(value))
        return "NAN";
    std::string out = std::signbit(value) && value != 0.0 ? "-" : "";
    if (std::isinf(value))
        return out + "INF";
    const int places = int(pattern.places);
    std::string digits(std::size_t(std::snprintf(nullptr, 0, "%.*f", places, std::fabs(value))),
                       '\0');
    std::snprintf(digits.data(), digits.size() + 1, "%.*f", places, std::fabs(value));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string integer = digits.substr(0, point);
    std::string fraction = digits.substr(std::min(point + 1, digits.size()));
    while (fraction.size() > pattern.placeZeros && fraction.back() == '0')
        fraction.pop_back();
    if (integer == "0" && pattern.integerZeros == 0)
        integer.clear();
    if (integer.size() < pattern.integerZeros)
        integer.insert(0, pattern.integerZeros - integer.size(), '0');
    out += integer;
    if (!fraction.empty())
        out += "." + fraction;
    out += pattern.after;
    return out;
}

void checkFormat(double value, const Pattern& pattern) {
    const std::string got = fw::Format(value, pattern.text);
    const std::string expected = formatReference(value, pattern);
    if (got != expected)
        std::fprintf(stderr, "Format(%a, \"%s\")\n gave \"%s\"\n want \"%s\"\n", value,
                     pattern.text.c_str(), got.c_str(), expected.c_str());
    FUZZ_CHECK(got == expected);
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
    const auto shape = input.take<std::uint8_t>();
    const auto places = input.take<std::uint16_t>();
    const auto zeros = input.take<std::uint16_t>();
    const Pattern pattern = makePattern(shape, places, zeros);
    const std::string_view separator = input.text(std::size_t(control >> 1) & 3);
    const std::string_view text = input.rest();

    checkVal(text);
    checkToInteger(raw);
    checkFormat(raw, pattern);
    checkFormat(fw::Val(text), pattern);
    checkMid(text, start, length);
    checkSplit(text, separator);
    return 0;
}
