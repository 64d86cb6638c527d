/*
 * Keeps a control's stored properties and its Qt widget in step. The effect functions read the
 * stored values back and push them to the widget, so the properties, not the widget, hold the
 * designed state. Geometry effects and window resizes both end in Place, which remembers the
 * designed rectangle and lets Fit adjust what the widget gets. Between BeginChange and the
 * matching EndChange a placement is only recorded. Event and menu handlers sit in maps by name,
 * where a later binding replaces an earlier one.
 */
#include "framework/rectcontrol.h"

#include "framework/exceptions.h"
#include "framework/runtime.h"
#include "framework/window.h"

#include <QApplication>
#include <algorithm>
#include <utility>

namespace fw {

RectControl::RectControl(Window& window, QWidget* widget) : window_(window), widget_(widget) {
    StoreProperty(ids::Index, NoIndex);
    StoreProperty(ids::Visible, true);
    StoreProperty(ids::Enabled, true);
    StoreProperty(ids::AutoDeactivate, true);
    // A child shows with its window. Showing it now, before it has a size, would have Qt
    // measure its content to size it, only to be placed by its stream next.
    if (window.ContentArea().isVisible())
        widget->show();
}

RectControl::~RectControl() = default;

// The QPointer turns null when Qt destroys the widget, so late access raises an exception instead
// of following a dangling pointer. Name() reads a stored property and still works then.
QWidget& RectControl::Widget() const {
    if (!widget_)
        throw NilObjectException("the control " + Name() + " has no widget");
    return *widget_;
}

PropertyTable RectControl::Properties() const {
    return RectControlRows;
}

void RectControl::InstallEventHandler(std::string_view event, std::function<void()> handler) {
    // Events() is virtual, so the name is checked against the concrete class's list, and a
    // misspelt event fails here instead of never firing.
    const auto events = Events();
    if (std::find(events.begin(), events.end(), event) == events.end())
        throw RuntimeException("a " + String(Name()) + " control raises no event " + String(event));
    events_.insert_or_assign(String(event), std::move(handler));
}

void RectControl::RaiseEvent(std::string_view event) {
    // An event without a handler is ignored. CallHandler holds back an exception that leaves the
    // handler, so RaiseEvent can be called from Qt signal code.
    if (const auto it = events_.find(event); it != events_.end())
        CallHandler(it->second);
}

void RectControl::AddMenuHandler(std::string_view itemName, MenuHandler handler) {
    menuHandlers_.insert_or_assign(String(itemName), std::move(handler));
}

bool RectControl::HandleMenuItem(std::string_view itemName) {
    const auto it = menuHandlers_.find(itemName);
    // A handler that declines and a missing one both give false. Unlike an event handler, this one
    // is called directly, so its exceptions reach the caller.
    return it != menuHandlers_.end() && it->second();
}

// Works from the stored Left, Top, Width and Height, which Place leaves unchanged, so repeated
// resizes do not add up. With a content area designed 400 wide and now 500, a control at Left 20,
// Width 80 gets Width 180 when locked left and right, and Left 120 when locked right only.
void RectControl::FollowWindowEdges(QSize now, QSize designed) {
    const bool left = BooleanProperty(ids::LockLeft), right = BooleanProperty(ids::LockRight);
    const bool top = BooleanProperty(ids::LockTop), bottom = BooleanProperty(ids::LockBottom);
    if (!right && !bottom)
        return;
    const std::int64_t dx = std::int64_t(now.width()) - designed.width();
    const std::int64_t dy = std::int64_t(now.height()) - designed.height();
    std::int64_t x = IntegerProperty(ids::Left), w = IntegerProperty(ids::Width);
    std::int64_t y = IntegerProperty(ids::Top), h = IntegerProperty(ids::Height);
    if (right && left)
        w += dx;
    else if (right)
        x += dx;
    if (bottom && top)
        h += dy;
    else if (bottom)
        y += dy;
    Place(WidgetRect(x, y, w, h));
}

QRect RectControl::WidgetRect(std::int64_t left, std::int64_t top, std::int64_t width,
                              std::int64_t height) {
    // Any 32-bit values may come from a stream, but QRect keeps its right and bottom
    // edges in int: within the widget limits every edge stays representable.
    constexpr std::int64_t limit = QWIDGETSIZE_MAX;
    const auto within = [](std::int64_t v, std::int64_t low, std::int64_t high) {
        return int(std::clamp(v, low, high));
    };
    // A negative width or height becomes 0, while left and top may stay negative.
    return QRect(within(left, -limit, limit), within(top, -limit, limit), within(width, 0, limit),
                 within(height, 0, limit));
}

void RectControl::Place(QRect r) {
    // The rectangle is kept as it was before Fit, so Refit starts from the design again and
    // earlier growth is not carried along.
    placed_ = r;
    if (changing_ > 0) {
        placeDue_ = true;
        return;
    }
    Widget().setGeometry(Fit(r));
}

void RectControl::BeginChange() {
    ++changing_;
}

void RectControl::EndChange() {
    // Only the outermost EndChange places the widget. The count is already 0 by then, so Place
    // goes through to the widget instead of deferring again.
    if (--changing_ == 0 && std::exchange(placeDue_, false))
        Place(placed_);
}

void RectControl::ApplyFont(ids::Id font, ids::Id size, ids::Id bold, ids::Id italic,
                            ids::Id underline) {
    // Starting from the application's font lets an empty family or a size of 0 or less fall back
    // to its default; setPixelSize needs a positive size.
    QFont f = QApplication::font();
    const String& family = StringProperty(font);
    if (!family.empty() && family != "System")
        f.setFamily(QString::fromStdString(family));
    if (const int points = IntegerProperty(size); points > 0)
        f.setPixelSize(points);
    f.setBold(BooleanProperty(bold));
    f.setItalic(BooleanProperty(italic));
    f.setUnderline(BooleanProperty(underline));
    Widget().setFont(f);
}

void RectControl::ApplyColor(ids::Id color, QPalette::ColorRole role) {
    const Color c = ColorProperty(color);
    // The widget's current palette is the base, so its other colour roles are kept.
    QPalette p = Widget().palette();
    p.setColor(role, QColor(c.red, c.green, c.blue));
    Widget().setPalette(p);
}

void RectControlEffects::name(PropertyObject& o) {
    auto& c = static_cast<RectControl&>(o);
    c.Widget().setObjectName(QString::fromStdString(c.Name()));
}

void RectControlEffects::geometry(PropertyObject& o) {
    auto& c = static_cast<RectControl&>(o);
    // Left, Top, Width and Height share this effect, which reads all four; setting them within one
    // change therefore costs one placement.
    c.Place(RectControl::WidgetRect(c.IntegerProperty(ids::Left), c.IntegerProperty(ids::Top),
                                    c.IntegerProperty(ids::Width), c.IntegerProperty(ids::Height)));
}

void RectControlEffects::visible(PropertyObject& o) {
    auto& c = static_cast<RectControl&>(o);
    c.Widget().setVisible(c.BooleanProperty(ids::Visible));
}

void RectControlEffects::enabled(PropertyObject& o) {
    auto& c = static_cast<RectControl&>(o);
    c.Widget().setEnabled(c.BooleanProperty(ids::Enabled));
}

void RectControlEffects::helpTag(PropertyObject& o) {
    auto& c = static_cast<RectControl&>(o);
    c.Widget().setToolTip(QString::fromStdString(c.StringProperty(ids::HelpTag)));
}

} // namespace fw
