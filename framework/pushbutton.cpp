/*
 * Ties a Qt push button to its property table, its window and its event. Setting a property stores
 * it and runs the row's function, which updates the widget or the window's default and cancel
 * buttons. Clicks, from the user or from Press(), come out through one connection as the Action
 * event.
 */
#include "framework/pushbutton.h"

#include "framework/window.h"

#include <QPushButton>

namespace fw {

struct PushButtonEffects {
    static PushButton& of(PropertyObject& o) { return static_cast<PushButton&>(o); }
    static void caption(PropertyObject& o) {
        of(o).Button().setText(
            QString::fromStdString(of(o).StringProperty(ids::pushbutton::Caption)));
    }
    // Turning the flag off clears the window's default (or cancel) button only when this
    // button holds it.
    static void isDefault(PropertyObject& o) {
        auto& b = of(o);
        const bool on = b.BooleanProperty(ids::pushbutton::Default);
        b.Button().setDefault(on);
        if (on)
            b.Owner().SetDefaultButton(&b);
        else if (b.Owner().DefaultButton() == &b)
            b.Owner().SetDefaultButton(nullptr);
    }
    static void cancel(PropertyObject& o) {
        auto& b = of(o);
        if (b.BooleanProperty(ids::pushbutton::Cancel))
            b.Owner().SetCancelButton(&b);
        else if (b.Owner().CancelButton() == &b)
            b.Owner().SetCancelButton(nullptr);
    }
    static void font(PropertyObject& o) {
        using namespace ids::pushbutton;
        of(o).ApplyFont(TextFont, TextSize, Bold, Italic, Underline);
    }

    // Row order fixes the ids: after the shared control rows come Caption at 0x20, Default at 0x21
    // and Cancel at 0x22, then the font rows from 0x23, matching propertyids.h.
    static constexpr auto rows =
        ControlRows(std::to_array<PropertyRow>({
                        {"Caption", PropertyType::String, true, caption},
                        {"Default", PropertyType::Boolean, true, isDefault},
                        {"Cancel", PropertyType::Boolean, true, cancel},
                    }),
                    FontRows(font));
};

namespace {
constexpr std::string_view PushButtonEvents[] = {"Action"};
}

PushButton::PushButton(Window& window)
    : RectControl(window, new QPushButton(&window.ContentArea())) {
    // The button is also the connection's context, so the connection ends with it.
    QObject::connect(&Button(), &QPushButton::clicked, &Button(), [this] { RaiseEvent("Action"); });
}

PropertyTable PushButton::Properties() const {
    return PushButtonEffects::rows;
}

std::span<const std::string_view> PushButton::Events() const {
    return PushButtonEvents;
}

bool PushButton::Press() {
    QPushButton& b = Button();
    // isVisibleTo() disregards whether the window itself is shown, but fails for a button hidden
    // on its own or by a parent inside the window. click() does nothing on a disabled button, so
    // without this test the result would be wrong.
    if (!b.isVisibleTo(&Owner()) || !b.isEnabled())
        return false;
    b.click();
    return true;
}

QPushButton& PushButton::Button() const {
    return static_cast<QPushButton&>(Widget());
}

} // namespace fw
