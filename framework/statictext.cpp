/*
 * Shows a text property in a QLabel and widens a single-line label when its text needs more room
 * than designed. Each property effect first updates the label and then, if the change can affect
 * the width or the anchored edge, calls Refit. That leads through Place to Fit, which measures the
 * label as it stands, so the label must be updated first.
 */
#include "framework/statictext.h"

#include "framework/window.h"

#include <QLabel>

namespace fw {

struct StaticTextEffects {
    static StaticText& of(PropertyObject& o) { return static_cast<StaticText&>(o); }
    static void text(PropertyObject& o) {
        auto& t = of(o);
        t.Label().setText(QString::fromStdString(t.Text()));
        t.Refit();
    }
    static void align(PropertyObject& o) {
        auto& t = of(o);
        Qt::Alignment a = Qt::AlignLeft;
        switch (t.IntegerProperty(ids::statictext::TextAlign)) {
        case 1:
            a = Qt::AlignHCenter;
            break;
        case 2:
            a = Qt::AlignRight;
            break;
        // Values other than 1 and 2 align left.
        default:
            break;
        }
        t.Label().setAlignment(a | Qt::AlignVCenter);
        t.Refit();
    }
    static void color(PropertyObject& o) {
        of(o).ApplyColor(ids::statictext::TextColor, QPalette::WindowText);
    }
    static void font(PropertyObject& o) {
        using namespace ids::statictext;
        of(o).ApplyFont(TextFont, TextSize, Bold, Italic, Underline);
        of(o).Refit();
    }
    static void multiLine(PropertyObject& o) {
        auto& t = of(o);
        t.Label().setWordWrap(t.BooleanProperty(ids::statictext::MultiLine));
        t.Refit();
    }

    // A row's position is its property id, so the order here must match the ids; the assertion
    // below catches a shift at the last row.
    static constexpr auto rows =
        ControlRows(std::to_array<PropertyRow>({
                        {"Text", PropertyType::String, true, text},
                        HiddenRow("Caption"),
                        {"TextAlign", PropertyType::Integer, true, align},
                        {"TextColor", PropertyType::Color, true, color},
                    }),
                    FontRows(font),
                    std::to_array<PropertyRow>({
                        {"MultiLine", PropertyType::Boolean, true, multiLine},
                        {"DataSource", PropertyType::String},
                        {"DataField", PropertyType::String},
                    }));
    static_assert(rows[ids::statictext::DataField].name == "DataField");
};

StaticText::StaticText(Window& window) : RectControl(window, new QLabel(&window.ContentArea())) {
    StaticTextEffects::align(*this);
    // Plain text keeps QLabel from interpreting text that looks like markup.
    Label().setTextFormat(Qt::PlainText);
}

PropertyTable StaticText::Properties() const {
    return StaticTextEffects::rows;
}

QLabel& StaticText::Label() const {
    return static_cast<QLabel&>(Widget());
}

QRect StaticText::Fit(QRect designed) const {
    // A wrapping label uses more lines instead of more width, so it keeps its rectangle.
    if (BooleanProperty(ids::statictext::MultiLine))
        return designed;
    const QLabel& label = Label();
    const std::int64_t needed =
        std::int64_t(label.fontMetrics().horizontalAdvance(label.text())) + 1;
    const std::int64_t extra = needed - designed.width();
    if (extra <= 0)
        return designed;
    // The aligned edge stays put. For a design at left 100, width 50 and a needed width of 70, a
    // right-aligned label moves to left 80 and still ends at 150, a centred one moves to 90, and a
    // left-aligned one stays at 100.
    std::int64_t left = designed.left();
    const Qt::Alignment align = label.alignment();
    if (align & Qt::AlignRight)
        left -= extra;
    else if (align & Qt::AlignHCenter)
        left -= extra / 2;
    // Growth can pass the widget limits, so the result is clamped again.
    return WidgetRect(left, designed.top(), needed, designed.height());
}

} // namespace fw
