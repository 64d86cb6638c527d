/*
 * Provides text and number functions for UTF-8 strings, with positions counted in characters, not
 * bytes. Split and Mid return views into the caller's text, which must outlive them; Chr, Str and
 * Format build new strings. Mid finds its byte offsets through advance. Val collects digits with
 * readDigits and computes simple numbers directly, leaving the others to parseLong. Parsing and
 * formatting use from_chars and to_chars, so the locale has no influence.
 */
#include "framework/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace fw {

namespace {

bool isContinuation(char c) {
    // Bytes of the form 10xxxxxx continue a character and never start one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The byte offset `chars` characters after the character that starts at `from`.
std::size_t advance(std::string_view s, std::size_t from, std::uint64_t chars) {
    const std::size_t n = s.size();
    std::size_t i = from;
    // Stops at the end of the text when fewer characters remain. In "aéb", two characters from
    // offset 0 lead to offset 3, because é takes two bytes.
    while (chars > 0 && i < n) {
        std::size_t step = 1;
        // Both counts must be at least 8: the first keeps the unsigned `chars` from wrapping, the
        // second keeps the read inside the text.
        if (chars >= 8 && n - i >= 8) {
            std::uint64_t word;
            // memcpy reads the word at any alignment. The mask tests the top bit of all eight
            // bytes at once, so byte order does not matter.
            std::memcpy(&word, s.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0)
                step = 8; // eight ASCII characters at once: the table's common case
        }
        i += step;
        chars -= step;
        while (i < n && isContinuation(s[i]))
            ++i;
    }
    return i;
}

} // namespace

Array<std::string_view> Split(std::string_view text, std::string_view separator) {
    Array<std::string_view> pieces;
    // An empty separator would match at `begin` without advancing, and the loop would never end;
    // the whole text is the single piece instead.
    if (separator.empty()) {
        pieces.Append(text);
        return pieces;
    }
    std::size_t begin = 0;
    for (;;) {
        // Both searches give an offset from the start of the text, not from `begin`; a single-byte
        // separator takes the memchr route.
        const std::size_t at = separator.size() == 1
                                   ? [&] {
                                         const void* hit = std::memchr(text.data() + begin,
                                                                       separator[0],
                                                                       text.size() - begin);
                                         return hit ? std::size_t(static_cast<const char*>(hit) -
                                                                  text.data())
                                                    : std::string_view::npos;
                                     }()
                                   : text.find(separator, begin);
        if (at == std::string_view::npos) {
            // The rest is appended even when empty, so n separators give n + 1 pieces: "a,,b"
            // gives "a", "" and "b", and "a," gives "a" and "".
            pieces.Append(text.substr(begin));
            return pieces;
        }
        pieces.Append(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
}

// `start` counts from 1, and a smaller value acts as 1 without shortening the length. Mid("héllo",
// 2, 3) finds bytes 1 to 5 and returns "éll". A start past the end gives an empty view, and a
// length past the end stops there.
std::string_view Mid(std::string_view text, std::int64_t start, std::int64_t length) {
    if (length <= 0)
        return {};
    const std::size_t first = advance(text, 0, start > 1 ? std::uint64_t(start - 1) : 0);
    const std::size_t last = advance(text, first, std::uint64_t(length));
    return text.substr(first, last - first);
}

bool IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t cp;
        // The lead byte gives the sequence length and the top bits of the code point; each
        // continuation byte below adds six more.
        if ((b & 0xE0) == 0xC0) {
            length = 2;
            cp = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            cp = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            cp = b & 0x07u;
        } else {
            return false;
        }
        // Comparing with the bytes left rejects a truncated sequence before the loop reads beyond
        // the text.
        if (n - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
        // Indexed by sequence length, this is the lowest code point that needs that many bytes. It
        // rejects overlong forms: C0 80 decodes to 0, below the 0x80 required of two bytes.
        // Surrogates and values above 0x10FFFF fail as well.
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

String Chr(std::int64_t cp) {
    String out;
    // Surrogates and numbers outside Unicode give an empty string, so the result is valid UTF-8 in
    // every case.
    if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return out;
    const auto u = std::uint32_t(cp);
    auto byte = [](std::uint32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
    if (u < 0x80) {
        out += byte(u);
    } else if (u < 0x800) {
        // Chr(233) takes this branch: 233 >> 6 is 3, giving C3, and the low six bits, 0x29, give
        // A9.
        out += byte(0xC0 | (u >> 6));
        out += byte(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += byte(0xE0 | (u >> 12));
        out += byte(0x80 | ((u >> 6) & 0x3F));
        out += byte(0x80 | (u & 0x3F));
    } else {
        out += byte(0xF0 | (u >> 18));
        out += byte(0x80 | ((u >> 12) & 0x3F));
        out += byte(0x80 | ((u >> 6) & 0x3F));
        out += byte(0x80 | (u & 0x3F));
    }
    return out;
}

namespace {

// The powers of ten that a double holds exactly.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits from `i` on, appended to `digits` (which wraps once there are more than 19).
std::size_t readDigits(std::string_view text, std::size_t& i, std::uint64_t& digits) {
    // Val passes the same accumulator for both parts, so "12.34" leaves 1234 in `digits` and a
    // count of 2 for the fraction. Leading zeros count too.
    const std::size_t first = i;
    for (; i < text.size() && isDigit(text[i]); ++i)
        digits = digits * 10 + std::uint64_t(text[i] - '0');
    return i - first;
}

// `number`, unsigned digits with an optional point and fraction and then an optional
// exponent (`exponent` its clamped value), where Val's fast path does not apply. Out of
// range it is an infinity or a zero by the decimal order of its first nonzero digit.
double parseLong(std::string_view number, std::size_t mantissaLength, std::int64_t exponent) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    (void)end;
    // from_chars reports overflow and underflow alike and leaves `value` unchanged, so the digits
    // must tell which it was.
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa = number.substr(0, mantissaLength);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string_view::npos)
            return 0.0;
        // The order is the power of ten just above the mantissa: 3 for "123.4" and -2 for "0.001".
        // Adding the exponent decides the case: "1e400" gives 401 and infinity, "1e-400" gives
        // -399 and zero.
        const std::int64_t order =
            first < point ? std::int64_t(point - first) : -std::int64_t(first - point - 1);
        return order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return error == std::errc() ? value : 0.0;
}

} // namespace

// Reads the longest number at the start of the text and ignores what follows; text without one
// gives 0. "1.5e3x" yields digits 15, one fraction digit and exponent 3, so the scale is 2 and the
// result 1500.
double Val(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The sign stays outside the number because from_chars accepts no leading plus; it is applied
    // at the end.
    const std::size_t numberStart = i;
    std::uint64_t digits = 0;
    const std::size_t intDigits = readDigits(text, i, digits);
    std::size_t fracDigits = 0;
    if (i < n && text[i] == '.') {
        ++i;
        fracDigits = readDigits(text, i, digits);
    }
    if (intDigits + fracDigits == 0)
        return 0.0;
    const std::size_t mantissaLength = i - numberStart;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // A separate index looks ahead, and `i` moves only once an exponent digit is found. In
        // "12e+" the "e+" is thus trailing text and the value is 12.
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            expNegative = text[j++] == '-';
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); ++j)
                exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }

    double value;
    const std::int64_t scale = exponent - std::int64_t(fracDigits);
    // Up to 19 digits fit in 64 bits, so `digits` has not wrapped, and up to 2^53 it converts to
    // double exactly. "0.25" becomes 25 / 100.
    if (intDigits + fracDigits <= 19 && digits <= (std::uint64_t(1) << 53) && scale >= -22 &&
        scale <= 22) {
        // Both operands are exact, so the one rounding of the product or quotient is the
        // correct rounding: the value from_chars would find, without its parse.
        const double exact = double(digits);
        value = scale >= 0 ? exact * exactPowersOfTen[scale] : exact / exactPowersOfTen[-scale];
    } else {
        value = parseLong(text.substr(numberStart, i - numberStart), mantissaLength, exponent);
    }
    return negative ? -value : value;
}

String Str(std::int64_t value) {
    return std::to_string(value);
}

double Abs(double value) {
    return std::fabs(value);
}

String Format(double value, std::string_view pattern) {
    std::size_t p = 0;
    if (p < pattern.size() && pattern[p] == '-')
        ++p; // the sign of a negative value is shown in any case
    std::size_t minInt = 0;
    for (; p < pattern.size() && (pattern[p] == '#' || pattern[p] == '0'); ++p)
        minInt += pattern[p] == '0';
    std::size_t minFrac = 0, maxFrac = 0;
    if (p < pattern.size() && pattern[p] == '.') {
        for (++p; p < pattern.size() && (pattern[p] == '#' || pattern[p] == '0'); ++p) {
            ++maxFrac;
            // The last '0' sets the minimum, so the places before it are forced too: ".#0" shows
            // two places.
            if (pattern[p] == '0')
                minFrac = maxFrac;
        }
    }
    const std::string_view suffix = pattern.substr(p);

    String out;
    if (value < 0.0) // not -0, and a NaN has no sign to show whatever its sign bit
        out += '-';
    if (!std::isfinite(value)) {
        // Infinities and NaN ignore the masks and drop the suffix.
        out += std::isnan(value) ? "NAN" : "INF";
        return out;
    }
    // A finite double has at most 309 integer digits and at most 1074 decimal places (those
    // of the smallest subnormal), so its exact text always fits here and any places past
    // those are zeros.
    using limits = std::numeric_limits<double>;
    constexpr std::size_t maxIntDigits = limits::max_exponent10 + 1;
    constexpr std::size_t maxExactPlaces = limits::digits - limits::min_exponent;
    std::array<char, maxIntDigits + 1 + maxExactPlaces> buffer;
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::fixed, int(std::min(maxFrac, maxExactPlaces)));
    // Cannot fail within these bounds; should it, show no digits rather than stale bytes.
    const std::string_view digits(buffer.data(),
                                  error == std::errc() ? std::size_t(end - buffer.data()) : 0);
    std::string_view integer = digits.substr(0, digits.find('.'));
    std::string_view fraction =
        integer.size() < digits.size() ? digits.substr(integer.size() + 1) : std::string_view{};
    // to_chars wrote up to the allowed number of places; zeros beyond the required ones are taken
    // off again.
    while (fraction.size() > minFrac && fraction.back() == '0')
        fraction.remove_suffix(1);
    // The lone zero before the point is shown only if the integer mask has a '0'.
    if (integer == "0" && minInt == 0)
        integer = {};
    if (minInt > integer.size())
        out.append(minInt - integer.size(), '0');
    out += integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
        // Needed only when the pattern forces more places than to_chars was asked for, since the
        // trimming above stops at `minFrac`.
        if (minFrac > fraction.size())
            out.append(minFrac - fraction.size(), '0');
    }
    out += suffix;
    return out;
}

} // namespace fw
