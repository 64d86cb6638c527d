/*
 * Draws two stacked arrow buttons and turns mouse presses into Up and Down events. A press records
 * the arrow, starts the repeat timer and steps once; a timeout steps again if the pointer is still
 * over that arrow, and a release ends it. The widget knows only a callback, through which
 * LittleArrows raises its events.
 */
#include "framework/littlearrows.h"

#include "framework/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <functional>

namespace fw {

namespace {

constexpr std::string_view LittleArrowsEvents[] = {"Up", "Down"};

// Held arrows repeat like the platform's keyboard auto-repeat.
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 80;

class ArrowsWidget : public QWidget {
public:
    enum Arrow { None, Up, Down };

    ArrowsWidget(QWidget* parent, std::function<void(Arrow)> step)
        : QWidget(parent), step_(std::move(step)) {
        setFocusPolicy(Qt::NoFocus);
        repeat_.setSingleShot(false);
        QObject::connect(&repeat_, &QTimer::timeout, this, [this] {
            // The first timeout comes after 400 ms; from here on the interval is 80 ms, until the
            // next press starts the timer at 400 again.
            repeat_.setInterval(RepeatIntervalMs);
            // Dragging off the arrow pauses the steps and coming back resumes them, since the
            // timer runs on until release.
            if (pressed_ != None && arrowAt(lastPos_) == pressed_)
                step_(pressed_);
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawArrow(painter, Up, QRect(0, 0, width(), height() / 2));
        // The lower half takes the odd pixel: at height 25, Up gets rows 0 to 11 and Down 12 to
        // 24, the same split as in arrowAt().
        drawArrow(painter, Down, QRect(0, height() / 2, width(), height() - height() / 2));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_ = arrowAt(event->position().toPoint());
        lastPos_ = event->position().toPoint();
        update();
        if (pressed_ == None)
            return;
        repeat_.start(RepeatDelayMs);
        step_(pressed_); // may close the window: touch nothing after it
    }

    // Qt sends moves only while a button is held, as mouse tracking is off by default.
    void mouseMoveEvent(QMouseEvent* event) override { lastPos_ = event->position().toPoint(); }

    void mouseReleaseEvent(QMouseEvent*) override {
        pressed_ = None;
        repeat_.stop();
        update();
    }

private:
    Arrow arrowAt(QPoint p) const {
        if (!rect().contains(p))
            return None;
        return p.y() < height() / 2 ? Up : Down;
    }

    void drawArrow(QPainter& painter, Arrow arrow, QRect r) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = r;
        if (pressed_ == arrow)
            option.state |= QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        style()->drawPrimitive(arrow == Up ? QStyle::PE_IndicatorSpinUp
                                           : QStyle::PE_IndicatorSpinDown,
                               &option, &painter, this);
    }

    std::function<void(Arrow)> step_;
    QTimer repeat_;
    Arrow pressed_ = None;
    QPoint lastPos_;
};

} // namespace

LittleArrows::LittleArrows(Window& window)
    : RectControl(window, new ArrowsWidget(&window.ContentArea(), [this](ArrowsWidget::Arrow a) {
                      RaiseEvent(a == ArrowsWidget::Up ? "Up" : "Down");
                  })) {}

PropertyTable LittleArrows::Properties() const {
    return RectControlRows;
}

std::span<const std::string_view> LittleArrows::Events() const {
    return LittleArrowsEvents;
}

} // namespace fw
