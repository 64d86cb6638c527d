/*
 * Stores property values in a list indexed by id, with the class's table giving the range, the
 * type and the effect of each. SetProperty checks, stores and then applies; StoreProperty stops
 * after storing, and SetProperties brackets a run of SetProperty calls.
 */
#include "framework/propertyobject.h"

#include "framework/exceptions.h"

namespace fw {

namespace {

Value zero(PropertyType type) {
    switch (type) {
    case PropertyType::Integer:
        return std::int32_t{0};
    case PropertyType::Boolean:
        return false;
    case PropertyType::String:
        return String();
    case PropertyType::Color:
        return Color{};
    }
    return std::int32_t{0};
}

const PropertyRow& row(PropertyTable table, std::uint16_t id) {
    if (id >= table.size())
        throw OutOfBoundsException("no property " + std::to_string(id));
    return table[id];
}

} // namespace

// Filled on first use, not in this class's constructor, where the virtual Properties() can't yet
// reach the derived class's table. Growth keeps values stored earlier.
std::vector<Value>& PropertyObject::values() const {
    const PropertyTable table = Properties();
    while (values_.size() < table.size())
        values_.push_back(zero(table[values_.size()].type));
    return values_;
}

void PropertyObject::StoreProperty(std::uint16_t id, Value value) {
    row(Properties(), id);
    values()[id] = std::move(value);
}

void PropertyObject::SetProperty(std::uint16_t id, Value value) {
    const PropertyRow& r = row(Properties(), id);
    // Compares variant alternatives: a bool given for an Integer row is refused, not converted.
    if (value.index() != zero(r.type).index())
        throw RuntimeException("property " + String(r.name) + " takes another type");
    // Stored first, because effects read the new value back from the object.
    values()[id] = std::move(value);
    if (r.apply)
        r.apply(*this);
}

void PropertyObject::SetProperties(std::vector<std::pair<std::uint16_t, Value>> values) {
    BeginChange();
    try {
        for (auto& [id, value] : values)
            SetProperty(id, std::move(value));
    } catch (...) {
        // Ends the change on failure too, so work put off by BeginChange() isn't left pending;
        // values set before the failing one stay.
        EndChange();
        throw;
    }
    EndChange();
}

const Value& PropertyObject::Property(std::uint16_t id) const {
    row(Properties(), id);
    return values()[id];
}

std::int32_t PropertyObject::IntegerProperty(std::uint16_t id) const {
    return std::get<std::int32_t>(Property(id));
}

bool PropertyObject::BooleanProperty(std::uint16_t id) const {
    return std::get<bool>(Property(id));
}

const String& PropertyObject::StringProperty(std::uint16_t id) const {
    return std::get<String>(Property(id));
}

Color PropertyObject::ColorProperty(std::uint16_t id) const {
    return std::get<Color>(Property(id));
}

} // namespace fw
