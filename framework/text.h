#pragma once

#include "framework/array.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace fw {

// The layer's string: UTF-8 bytes. Character positions (Mid) count code points.
using String = std::string;

// The pieces of `text` between occurrences of `separator`, in order; the pieces view
// `text`, which must outlive them. A text without the separator is one piece, and so is
// any text split at an empty separator.
Array<std::string_view> Split(std::string_view text, std::string_view separator);

// At most `length` characters of `text` from the 1-based character position `start`.
// A start beyond the end gives an empty view; a range past the end stops at the end.
// A start below 1 counts from the first character; a length of 0 or less gives nothing.
// Malformed UTF-8 never splits or loses a byte: a stray continuation byte belongs to the
// character before it (or is one, at the very start).
std::string_view Mid(std::string_view text, std::int64_t start, std::int64_t length);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The character with the given Unicode code point, in UTF-8; empty for a value that is
// no code point (negative, a surrogate, or above U+10FFFF).
String Chr(std::int64_t codePoint);

// The number at the start of `text` after leading blanks (spaces, tabs): an optional
// sign, digits with an optional point and fraction (at least one digit in all), an
// optional exponent (e or E, optional sign, digits). It ends at the first character that
// cannot continue it; 0 when there is none. Correctly rounded; a value too large for a
// double gives an infinity of its sign, one too small a zero.
double Val(std::string_view text);

// double -> 32-bit integer: truncates toward zero and saturates at the 32-bit limits;
// NaN gives 0. Inline: the table reading converts four fields of every row.
inline std::int32_t ToInteger(double value) {
    if (!(value > -2147483649.0)) // also NaN
        return value != value ? 0 : std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// The decimal digits of `value`, with a minus sign before a negative one.
String Str(std::int64_t value);

double Abs(double value);

// `value` rendered by a digit pattern: an optional leading "-" (the sign of a negative
// value), then integer places ("#" a digit shown where significant, "0" a digit always
// shown), optionally "." and decimal places ("0"s then "#"s). The value is correctly
// rounded to the last decimal place the pattern allows; trailing zeros are shown only
// down to the last "0". A negative value always shows its minus sign, so nothing is
// silently dropped; integer digits beyond the pattern's places are shown too. A NaN
// shows as NAN (never signed), an infinity as INF after its sign.
String Format(double value, std::string_view pattern);

} // namespace fw
