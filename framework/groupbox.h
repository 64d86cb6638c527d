#pragma once

#include "framework/rectcontrol.h"

class QGroupBox;

namespace fw {

// A captioned frame (QGroupBox). The controls it holds are the window's children too,
// at window coordinates, made after it and so drawn over it.
class GroupBox : public RectControl {
public:
    explicit GroupBox(Window& window);
    PropertyTable Properties() const override;
    QGroupBox& Box() const;

private:
    friend struct GroupBoxEffects;
};

} // namespace fw
