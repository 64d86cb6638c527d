/*
 * Shows a group box's stored properties on its Qt widget. Setting a property stores the value,
 * then calls the function in its table row, which reads the store and updates the frame.
 */
#include "framework/groupbox.h"

#include "framework/window.h"

#include <QGroupBox>

namespace fw {

struct GroupBoxEffects {
    static GroupBox& of(PropertyObject& o) { return static_cast<GroupBox&>(o); }
    static void caption(PropertyObject& o) {
        of(o).Box().setTitle(QString::fromStdString(of(o).StringProperty(ids::groupbox::Caption)));
    }
    // Shared by the font rows, so a change to one of them applies all five values again.
    static void font(PropertyObject& o) {
        using namespace ids::groupbox;
        of(o).ApplyFont(TextFont, TextSize, Bold, Italic, Underline);
    }

    static constexpr auto rows =
        ControlRows(std::to_array<PropertyRow>({{"Caption", PropertyType::String, true, caption}}),
                    FontRows(font));
};

GroupBox::GroupBox(Window& window) : RectControl(window, new QGroupBox(&window.ContentArea())) {}

PropertyTable GroupBox::Properties() const {
    return GroupBoxEffects::rows;
}

QGroupBox& GroupBox::Box() const {
    return static_cast<QGroupBox&>(Widget());
}

} // namespace fw
