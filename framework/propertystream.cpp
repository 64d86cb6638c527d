/*
 * Decodes a byte stream into typed values and applies them to an object in one change. The
 * object's table decides how many bytes follow each id, so an unknown id can't be skipped and must
 * fail. Items are gathered first and applied only once the whole stream has been decoded, which
 * leaves the object untouched by a malformed one.
 */
#include "framework/propertystream.h"

#include "framework/exceptions.h"

#include <utility>
#include <vector>

namespace fw {

namespace {

class Reader {
public:
    explicit Reader(Stream stream) : stream_(stream) {}

    bool AtEnd() const { return at_ == stream_.size(); }

    // Reads big-endian: 00 00 01 2C gives 300. At most 4 bytes fit the result.
    std::uint32_t Unsigned(std::size_t bytes) {
        need(bytes);
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            v = (v << 8) | stream_[at_++];
        return v;
    }

    String Bytes(std::size_t count) {
        need(count);
        String s(reinterpret_cast<const char*>(stream_.data() + at_), count);
        at_ += count;
        return s;
    }

    [[noreturn]] void Fail(const String& what) const {
        throw RuntimeException("property stream, byte " + std::to_string(at_) + ": " + what);
    }

private:
    void need(std::size_t bytes) const {
        // at_ never exceeds the size, so the subtraction can't wrap, whereas at_ + bytes could
        // with a huge count.
        if (stream_.size() - at_ < bytes)
            Fail("value cut short");
    }

    Stream stream_;
    std::size_t at_ = 0;
};

} // namespace

void SetProperties(PropertyObject& object, Stream stream) {
    const PropertyTable table = object.Properties();
    std::vector<std::pair<ids::Id, Value>> items;
    Reader in(stream);
    while (!in.AtEnd()) {
        const auto id = static_cast<ids::Id>(in.Unsigned(2));
        if (id >= table.size() || !table[id].streamable)
            in.Fail("id " + std::to_string(id) + " is no property of this class");
        switch (table[id].type) {
        case PropertyType::Integer:
            // The cast restores the sign: FF FF FF FF becomes -1.
            items.emplace_back(id, static_cast<std::int32_t>(in.Unsigned(4)));
            break;
        case PropertyType::Boolean: {
            const std::uint32_t b = in.Unsigned(1);
            if (b > 1)
                in.Fail("a Boolean is 00 or 01");
            items.emplace_back(id, b == 1);
            break;
        }
        case PropertyType::String: {
            // A count beyond the remaining bytes fails before the string is built; zero gives an
            // empty string.
            String text = in.Bytes(in.Unsigned(4));
            if (!IsValidUtf8(text))
                in.Fail("text that is not UTF-8");
            items.emplace_back(id, std::move(text));
            break;
        }
        case PropertyType::Color: {
            const std::uint32_t rgb = in.Unsigned(3);
            // FF 80 00 arrives as 0xFF8000 and splits into 255, 128 and 0.
            items.emplace_back(
                id, Color{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
            break;
        }
        }
    }
    object.SetProperties(std::move(items));
}

} // namespace fw
