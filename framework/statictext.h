#pragma once

#include "framework/rectcontrol.h"

class QLabel;

namespace fw {

// A label (QLabel). TextAlign: 0 left, 1 centre, 2 right.
class StaticText : public RectControl {
public:
    explicit StaticText(Window& window);
    PropertyTable Properties() const override;

    const String& Text() const { return StringProperty(ids::statictext::Text); }
    void SetText(const String& text) { SetProperty(ids::statictext::Text, text); }

    QLabel& Label() const;

protected:
    // A single-line label wider than its designed width grows, away from its aligned
    // edge, so that no text is clipped whatever font the platform gives "System".
    QRect Fit(QRect designed) const override;

private:
    friend struct StaticTextEffects;
};

} // namespace fw
