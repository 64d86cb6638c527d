#pragma once

#include "framework/propertyids.h"
#include "framework/propertyobject.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace fw {

// A property stream: items and nothing else, each a 2-byte big-endian id followed by a
// value whose encoding is the type of that id's row in the object's class:
//   Integer  4 bytes, signed, big-endian
//   Boolean  1 byte, 00 or 01
//   String   4-byte big-endian byte count, then that many bytes of UTF-8
//   Color    3 bytes: red, green, blue
using Stream = std::span<const std::uint8_t>;

// Applies every item of `stream` to `object`, in stream order. A stream that is not
// well-formed for the object's class (an id that is no streamable row, a value cut short,
// a Boolean other than 00/01, a String that is not UTF-8) raises RuntimeException before
// anything is applied; nothing is ever read outside the stream.
void SetProperties(PropertyObject& object, Stream stream);

// Writes the items of a stream, at compile time too; given no buffer, it only counts the
// bytes, so a constant stream can be sized before it is written.
class StreamWriter {
public:
    constexpr explicit StreamWriter(std::uint8_t* out = nullptr) : out_(out) {}

    constexpr void WriteInteger(ids::Id id, std::int32_t value) {
        writeId(id);
        writeU32(static_cast<std::uint32_t>(value));
    }
    constexpr void WriteBoolean(ids::Id id, bool value) {
        writeId(id);
        writeByte(value ? 1 : 0);
    }
    constexpr void WriteString(ids::Id id, std::string_view utf8) {
        writeId(id);
        writeU32(static_cast<std::uint32_t>(utf8.size()));
        for (const char c : utf8)
            writeByte(static_cast<std::uint8_t>(c));
    }
    constexpr void WriteColor(ids::Id id, Color color) {
        writeId(id);
        writeByte(color.red);
        writeByte(color.green);
        writeByte(color.blue);
    }

    constexpr std::size_t Size() const { return size_; }

private:
    constexpr void writeByte(std::uint32_t b) {
        if (out_)
            out_[size_] = static_cast<std::uint8_t>(b & 0xFF);
        ++size_;
    }
    constexpr void writeId(ids::Id id) {
        writeByte(std::uint32_t(id) >> 8);
        writeByte(id);
    }
    constexpr void writeU32(std::uint32_t v) {
        writeByte(v >> 24);
        writeByte(v >> 16);
        writeByte(v >> 8);
        writeByte(v);
    }

    std::uint8_t* out_;
    std::size_t size_ = 0;
};

} // namespace fw
