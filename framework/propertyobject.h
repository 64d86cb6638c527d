#pragma once

#include "framework/text.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fw {

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class PropertyType { Integer, Boolean, String, Color };

using Value = std::variant<std::int32_t, bool, String, Color>;

class PropertyObject;

// One row of a class's property table; a property's id is its row number. Rows that
// design-time streams never carry (read-only or run-time state) are not streamable.
struct PropertyRow {
    std::string_view name;
    PropertyType type;
    bool streamable = true;
    // The visible effect of a new value, if any; the value itself is always kept.
    void (*apply)(PropertyObject&) = nullptr;
};

using PropertyTable = std::span<const PropertyRow>;

// Something that design-time settings are applied to: a window or a control. It keeps
// the last value set for every property of its class, and applies each new value's
// effect through its table.
class PropertyObject {
public:
    virtual ~PropertyObject() = default;

    // The table of the object's class: the base class's rows first, then its own.
    virtual PropertyTable Properties() const = 0;

    void SetProperty(std::uint16_t id, Value value);
    // Sets the values in order, as SetProperty does, as one change: what depends on
    // several of them (a label's measure) is worked out once, after the last.
    void SetProperties(std::vector<std::pair<std::uint16_t, Value>> values);
    const Value& Property(std::uint16_t id) const;

    std::int32_t IntegerProperty(std::uint16_t id) const;
    bool BooleanProperty(std::uint16_t id) const;
    const String& StringProperty(std::uint16_t id) const;
    Color ColorProperty(std::uint16_t id) const;

protected:
    // Sets a value without applying its effect: the defaults of a new object.
    void StoreProperty(std::uint16_t id, Value value);

    // Around the values of one SetProperties call: a class may put work off from the
    // first to the second.
    virtual void BeginChange() {}
    virtual void EndChange() {}

private:
    // Grows the value list to the class's table, each new row at its type's zero value.
    std::vector<Value>& values() const;

    mutable std::vector<Value> values_;
};

} // namespace fw
