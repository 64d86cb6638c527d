#pragma once

#include "framework/rectcontrol.h"

class QPushButton;

namespace fw {

// A push button (QPushButton) raising "Action" when pressed. The window's default button
// is also pressed by Return or Enter, its cancel button by Escape.
class PushButton : public RectControl {
public:
    explicit PushButton(Window& window);
    PropertyTable Properties() const override;
    std::span<const std::string_view> Events() const override;

    // Presses the button as a click would; false when it is hidden or disabled.
    bool Press();

    QPushButton& Button() const;

private:
    friend struct PushButtonEffects;
};

} // namespace fw
