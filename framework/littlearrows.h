#pragma once

#include "framework/rectcontrol.h"

namespace fw {

// A little-arrows stepper: an up and a down arrow in the style's spin-box look. A press
// on an arrow raises "Up" or "Down" at once and again while the arrow is held.
class LittleArrows : public RectControl {
public:
    explicit LittleArrows(Window& window);
    PropertyTable Properties() const override;
    std::span<const std::string_view> Events() const override;
};

} // namespace fw
