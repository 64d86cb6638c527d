#pragma once

#include "framework/rectcontrol.h"

class QLineEdit;

namespace fw {

// A single-line entry field (QLineEdit). It accepts any text: LimitText 0 means no
// limit. Alignment: 0 the platform's default, 1 left, 2 centre, 3 right.
class EditField : public RectControl {
public:
    explicit EditField(Window& window);
    PropertyTable Properties() const override;

    // The text as the user typed it or the program set it.
    String Text() const;
    void SetText(const String& text) { SetProperty(ids::editfield::Text, text); }

    // Cut, copy, paste, clear, undo and select-all of the Edit menu.
    bool DefaultMenuAction(std::string_view itemName) override;

    QLineEdit& LineEdit() const;

private:
    friend struct EditFieldEffects;
};

} // namespace fw
