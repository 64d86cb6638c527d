#pragma once

#include "framework/propertyids.h"
#include "framework/propertyobject.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string_view>

namespace fw {

class Window;

// A control: a real child widget of its window's content area, placed at its window
// coordinates (also inside a group box), with the properties of Control and RectControl
// and events and menu handlers bound by name.
class RectControl : public PropertyObject {
public:
    ~RectControl() override;
    RectControl(const RectControl&) = delete;
    RectControl& operator=(const RectControl&) = delete;

    PropertyTable Properties() const override;

    Window& Owner() const { return window_; }
    // The control's widget; NilObjectException once it is gone.
    QWidget& Widget() const;
    const String& Name() const { return StringProperty(ids::Name); }
    std::int32_t Index() const { return IntegerProperty(ids::Index); }
    void SetVisible(bool visible) { SetProperty(ids::Visible, visible); }

    // The names of the events this class raises.
    virtual std::span<const std::string_view> Events() const { return {}; }
    // Runs `handler` each time the control raises `event`; an event the class does not
    // raise is an error.
    void InstallEventHandler(std::string_view event, std::function<void()> handler);

    // A menu handler on the control, run when the item of that name is chosen while the
    // control has the focus; returns whether it handled the command.
    using MenuHandler = std::function<bool()>;
    void AddMenuHandler(std::string_view itemName, MenuHandler handler);
    // Runs the handler bound under `itemName`; false when there is none.
    bool HandleMenuItem(std::string_view itemName);
    // What the control does with a command no handler took; false when nothing.
    virtual bool DefaultMenuAction(std::string_view itemName) {
        (void)itemName;
        return false;
    }

    // Keeps the control's distances to the edges it is locked to, once the content
    // area has changed from its designed size to `now`.
    void FollowWindowEdges(QSize now, QSize designed);

protected:
    RectControl(Window& window, QWidget* widget);

    // Runs the handler bound to `event`, if any, as a program handler.
    void RaiseEvent(std::string_view event);

    // Sets the widget's font from a class's TextFont, TextSize, Bold, Italic and
    // Underline properties. "System" is the application's default family; the size is
    // in pixels, one per point, as the layout was drawn.
    void ApplyFont(ids::Id font, ids::Id size, ids::Id bold, ids::Id italic, ids::Id underline);
    // Sets a palette role from a Color property.
    void ApplyColor(ids::Id color, QPalette::ColorRole role);

    // Places the widget at `r` (window coordinates, from WidgetRect) as Fit adjusts it;
    // Refit places it again at the last such rectangle, after a change that Fit depends
    // on. Within a change of several properties the widget is placed once, at its end.
    void Place(QRect r);
    void Refit() { Place(placed_); }
    // The rectangle the widget takes for the designed one, which is within the widget
    // limits (WidgetRect); a class may grow it so that its content shows whole, through
    // WidgetRect again.
    virtual QRect Fit(QRect designed) const { return designed; }

    void BeginChange() override;
    void EndChange() override;

public:
    // A widget rectangle for any 32-bit placement: clamped to Qt's widget limits, so that
    // no edge of it overflows.
    static QRect WidgetRect(std::int64_t left, std::int64_t top, std::int64_t width,
                            std::int64_t height);

private:
    friend struct RectControlEffects;

    Window& window_;
    // Owned by Qt, as a child of the window's content area, which the window destroys
    // before its controls.
    QPointer<QWidget> widget_;
    QRect placed_;
    int changing_ = 0;      // nested changes under way
    bool placeDue_ = false; // placed during a change: the widget still is to be placed
    std::map<String, std::function<void()>, std::less<>> events_;
    std::map<String, MenuHandler, std::less<>> menuHandlers_;
};

// Effects of the Control and RectControl properties.
struct RectControlEffects {
    static void name(PropertyObject& o);
    static void geometry(PropertyObject& o);
    static void visible(PropertyObject& o);
    static void enabled(PropertyObject& o);
    static void helpTag(PropertyObject& o);
};

constexpr PropertyRow HiddenRow(std::string_view name) {
    return {name, PropertyType::Integer, false, nullptr};
}

// The rows of Control (0x00 to 0x0d) and RectControl (0x0e to 0x1f), which every control
// class's table starts with.
inline constexpr std::array<PropertyRow, ids::FirstOwnControlId> RectControlRows = {{
    {"Name", PropertyType::String, true, RectControlEffects::name},
    {"Index", PropertyType::Integer},
    {"TabPanelIndex", PropertyType::Integer},
    HiddenRow("PanelIndex"),
    HiddenRow("MouseX"),
    HiddenRow("MouseY"),
    HiddenRow("Window"),
    HiddenRow("Handle"),
    HiddenRow("(private 0x08)"),
    HiddenRow("(private 0x09)"),
    HiddenRow("(private 0x0a)"),
    HiddenRow("(private 0x0b)"),
    HiddenRow("(private 0x0c)"),
    HiddenRow("(private 0x0d)"),
    {"HelpTag", PropertyType::String, true, RectControlEffects::helpTag},
    HiddenRow("BalloonHelp"),
    HiddenRow("DisabledBalloonHelp"),
    HiddenRow("MouseCursor"),
    {"Visible", PropertyType::Boolean, true, RectControlEffects::visible},
    {"Left", PropertyType::Integer, true, RectControlEffects::geometry},
    {"Top", PropertyType::Integer, true, RectControlEffects::geometry},
    {"Width", PropertyType::Integer, true, RectControlEffects::geometry},
    {"Height", PropertyType::Integer, true, RectControlEffects::geometry},
    {"Enabled", PropertyType::Boolean, true, RectControlEffects::enabled},
    HiddenRow("Active"),
    {"AutoDeactivate", PropertyType::Boolean},
    {"LockLeft", PropertyType::Boolean},
    {"LockTop", PropertyType::Boolean},
    {"LockRight", PropertyType::Boolean},
    {"LockBottom", PropertyType::Boolean},
    HiddenRow("Parent"),
    {"InitialParent", PropertyType::String},
}};
static_assert(RectControlRows[ids::InitialParent].name == "InitialParent");
static_assert(RectControlRows[ids::Height].name == "Height");

// Joins runs of rows into one table.
template <std::size_t... N> constexpr auto JoinRows(const std::array<PropertyRow, N>&... parts) {
    std::array<PropertyRow, (N + ...)> rows{};
    auto at = rows.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return rows;
}

// A control class's table: the common rows, then the class's own from 0x20 on.
template <std::size_t... N> constexpr auto ControlRows(const std::array<PropertyRow, N>&... own) {
    return JoinRows(RectControlRows, own...);
}

// TextFont, TextSize, Bold, Italic and Underline: the five rows, always together, that
// make a control's font.
constexpr std::array<PropertyRow, 5> FontRows(void (*apply)(PropertyObject&)) {
    return {{{"TextFont", PropertyType::String, true, apply},
             {"TextSize", PropertyType::Integer, true, apply},
             {"Bold", PropertyType::Boolean, true, apply},
             {"Italic", PropertyType::Boolean, true, apply},
             {"Underline", PropertyType::Boolean, true, apply}}};
}

} // namespace fw
