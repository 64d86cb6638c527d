/*
 * Keeps a top-level window's stored properties, its Qt widgets and its named controls in step.
 * Setting a property runs the effect named in its table row, which reads the stored values back
 * and pushes them into Qt; building, showing and closing read the remaining ones. Two lists of
 * plain pointers are shared by the whole program: one holds windows from their constructor on, the
 * other those between Construct and closing, where accessors look first. Menu choices and key
 * presses come in from Qt and are offered to controls or handlers before a default applies.
 */
#include "framework/window.h"

#include "framework/application.h"
#include "framework/exceptions.h"
#include "framework/propertyids.h"
#include "framework/pushbutton.h"
#include "framework/rectcontrol.h"
#include "framework/runtime.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <array>
#include <utility>

namespace fw {

namespace {

// The list is made at the first call, so a window built during static initialisation finds it
// ready. It owns nothing: a window enters in its constructor and leaves in its destructor or in
// ReleaseWindows.
std::vector<Window*>& windows() {
    static std::vector<Window*> list;
    return list;
}

std::vector<Window*>& implicitWindows() {
    static std::vector<Window*> list;
    return list;
}

// Does nothing when the window is absent, so the destructor may call it for a window that closing
// or a release has already taken off.
void forget(std::vector<Window*>& list, Window* w) {
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

QKeySequence shortcut(const String& text) {
    // "Cmd" is the platform's command key: Qt's Ctrl, which Qt itself maps to the
    // Command key on macOS.
    QString portable = QString::fromStdString(text);
    // Matches this exact case and replaces every occurrence: "Shift+Cmd+Z" becomes "Shift+Ctrl+Z".
    portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence(portable, QKeySequence::PortableText);
}

} // namespace

// Effects of the window's properties; the values themselves live in the property list.
class WindowProperties {
public:
    // The casts here are unchecked, so these rows belong only in the tables of Window and of
    // classes derived from it.
    static void size(PropertyObject& o) { static_cast<Window&>(o).applySize(); }
    static void flags(PropertyObject& o) { static_cast<Window&>(o).applyFlags(); }
    static void title(PropertyObject& o) { static_cast<Window&>(o).applyTitle(); }
    static void background(PropertyObject& o) { static_cast<Window&>(o).applyBackground(); }
    static void menuBar(PropertyObject& o) {
        auto& w = static_cast<Window&>(o);
        // Until Layout has run the new value is just stored; Construct then builds the bar once
        // from the final values.
        if (w.laidOut_)
            w.applyMenuBar();
    }
    static void balloonHelp(PropertyObject& o) {
        auto& w = static_cast<Window&>(o);
        w.setToolTip(QString::fromStdString(w.StringProperty(ids::window::BalloonHelp)));
    }
};

namespace {

constexpr PropertyRow hidden(std::string_view name) {
    return HiddenRow(name);
}

using P = WindowProperties;
// A row's position is its property id: Title is row 6, so inserting or dropping a row shifts the
// ids of all that follow. Visible and FullScreen name no effect; Construct and Show read them when
// they run.
constexpr std::array<PropertyRow, 0x2f> Rows = {{
    {"Visible", PropertyType::Boolean},
    hidden("Left"),
    hidden("Top"),
    {"Width", PropertyType::Integer, true, P::size},
    {"Height", PropertyType::Integer, true, P::size},
    {"Placement", PropertyType::Integer},
    {"Title", PropertyType::String, true, P::title},
    {"FullScreen", PropertyType::Boolean},
    {"MenuBarVisible", PropertyType::Boolean, true, P::menuBar},
    hidden("CloseBox"),
    {"CloseButton", PropertyType::Boolean, true, P::flags},
    hidden("GrowIcon"),
    {"Resizeable", PropertyType::Boolean, true, P::size},
    hidden("ZoomIcon"),
    {"MaximizeButton", PropertyType::Boolean, true, P::flags},
    {"MinimizeButton", PropertyType::Boolean, true, P::flags},
    {"Frame", PropertyType::Integer},
    {"Composite", PropertyType::Boolean},
    {"LiveResize", PropertyType::Boolean},
    hidden("Backdrop"),
    hidden("Graphics"),
    {"HasBackColor", PropertyType::Boolean, true, P::background},
    {"BackColor", PropertyType::Color, true, P::background},
    {"BalloonHelp", PropertyType::String, true, P::balloonHelp},
    {"MinWidth", PropertyType::Integer, true, P::size},
    {"MinHeight", PropertyType::Integer, true, P::size},
    {"MaxWidth", PropertyType::Integer, true, P::size},
    {"MaxHeight", PropertyType::Integer, true, P::size},
    {"MacProcId", PropertyType::Integer},
    hidden("MouseCursor"),
    hidden("ControlCount"),
    hidden("FloaterProcess"),
    hidden("MouseX"),
    hidden("MouseY"),
    hidden("MacWindowPtr"),
    hidden("WinHWND"),
    hidden("Handle"),
    hidden("DockItem"),
    hidden("MenuBar"),
    hidden("Focus"),
    hidden("(private 0x28)"),
    hidden("(private 0x29)"),
    hidden("(private 0x2a)"),
    hidden("(private 0x2b)"),
    hidden("(private 0x2c)"),
    hidden("(private 0x2d)"),
    hidden("(private 0x2e)"),
}};
// Together the three checks catch a shifted row near the start, one further down (MacProcId is row
// 0x1c) and a table whose length no longer meets the first id of derived classes.
static_assert(Rows[ids::window::Title].name == "Title");
static_assert(Rows[ids::window::MacProcId].name == "MacProcId");
static_assert(Rows.size() == ids::window::FirstOwnId);

} // namespace

Window::Window(std::string_view className) : className_(className), content_(new QWidget(this)) {
    setCentralWidget(content_);
    // The content area is a plain widget, so its resizes reach the window through this filter.
    content_->installEventFilter(this);
    using namespace ids::window;
    StoreProperty(Width, 300);
    StoreProperty(Height, 300);
    StoreProperty(MinWidth, 64);
    StoreProperty(MinHeight, 64);
    StoreProperty(MaxWidth, 32000);
    StoreProperty(MaxHeight, 32000);
    StoreProperty(MenuBarVisible, true);
    StoreProperty(CloseButton, true);
    StoreProperty(Resizeable, true);
    StoreProperty(MinimizeButton, true);
    StoreProperty(MaximizeButton, true);
    // Has no visible result until HasBackColor is set as well.
    StoreProperty(BackColor, Color{255, 255, 255});
    // Must follow the defaults above, since it reads the sizes and, through applyFlags, the button
    // properties.
    applySize();
    windows().push_back(this);
}

Window::~Window() {
    forget(implicitWindows(), this);
    forget(windows(), this);
    // Qt owns the controls' widgets, as children of the content area; they go first, so
    // that no widget outlives its control.
    delete std::exchange(content_, nullptr);
    // The name map and the order list hold plain pointers into made_, so they are emptied before
    // the controls are destroyed.
    byName_.clear();
    order_.clear();
    made_.clear();
}

PropertyTable Window::Properties() const {
    return Rows;
}

PropertyTable Window::WindowRows() {
    return Rows;
}

void Window::Construct() {
    if (built_)
        throw RuntimeException("window " + className_ + " is built already");
    // Set before any event runs, so a build event that calls Construct again gets the exception
    // instead of a second build.
    built_ = true;
    // Listed before Layout, so an accessor called from a build event finds this window rather than
    // making another.
    implicitWindows().push_back(this);
    Trace(className_ + " Layout");
    Layout();
    // From here on, SetMenuBar and a change of MenuBarVisible rebuild the bar at once.
    laidOut_ = true;
    applyMenuBar();
    Trace(className_ + " CreateControls");
    CreateControls();
    Trace(className_ + " AddMenuHandlers");
    AddMenuHandlers(*this);
    Trace(className_ + " Open");
    Event_Open();
    if (BooleanProperty(ids::window::Visible))
        Show();
}

void Window::Show() {
    if (BooleanProperty(ids::window::FullScreen))
        showFullScreen();
    else
        show();
    // Showing a window that is already visible does not bring it forward; these two calls do.
    raise();
    activateWindow();
}

// Takes ownership only. Until AddControl registers it, the control is not found by name,
// considered for focus or told of resizes.
void Window::adopt(std::unique_ptr<RectControl> control) {
    made_.push_back(std::move(control));
}

void Window::AddControl(std::string_view name, RectControl& control) {
    control.Widget().setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    auto it = byName_.find(name);
    // The map compares a string view directly, so a String is made only for the first control of a
    // name. Further controls under that name join its list and are told apart by Index.
    if (it == byName_.end())
        it = byName_.emplace(String(name), std::vector<RectControl*>{}).first;
    it->second.push_back(&control);
    order_.push_back(&control);
}

RectControl* Window::ControlByName(std::string_view name) const {
    const auto it = byName_.find(name);
    // Taking the front needs a non-empty list, which holds because AddControl pushes a control
    // right after creating an entry.
    return it == byName_.end() ? nullptr : it->second.front();
}

RectControl* Window::ControlByNameIndex(std::string_view name, std::int32_t index) const {
    const auto it = byName_.find(name);
    if (it == byName_.end())
        return nullptr;
    // Index is read at each lookup, not at registration, so a later change counts; if two controls
    // share an Index, the one registered first wins.
    for (RectControl* c : it->second)
        if (c->Index() == index)
            return c;
    return nullptr;
}

void Window::SetMenuBar(std::shared_ptr<MenuBar> bar) {
    // A null pointer is allowed and makes the window fall back to the application's bar.
    menuBar_ = std::move(bar);
    if (laidOut_)
        applyMenuBar();
}

void Window::AddMenuHandler(std::string_view itemName, MenuHandler handler) {
    // A second handler for the same item name replaces the first.
    menuHandlers_.insert_or_assign(String(itemName), std::move(handler));
}

void Window::ChooseMenuItem(const MenuItem& item) {
    RectControl* focused = focusedControl();
    if (focused && focused->HandleMenuItem(item.Name))
        return;
    // A handler that returns false lets the command go on to the default, so a window can act on
    // the quit item and still let it quit.
    if (const auto it = menuHandlers_.find(item.Name); it != menuHandlers_.end() && it->second())
        return;
    if (item.IsQuitItem())
        Quit(0);
    else if (focused)
        focused->DefaultMenuAction(item.Name);
}

void Window::SetDefaultButton(PushButton* button) {
    defaultButton_ = button;
}

void Window::SetCancelButton(PushButton* button) {
    cancelButton_ = button;
}

RectControl* Window::focusedControl() const {
    const QWidget* focus = QApplication::focusWidget();
    // The Qt focus may sit on an inner widget of a control, hence the ancestor test. The focus
    // widget is application-wide, so focus in another window gives null here.
    for (RectControl* c : order_)
        if (focus && (focus == &c->Widget() || c->Widget().isAncestorOf(focus)))
            return c;
    return nullptr;
}

void Window::applySize() {
    using namespace ids::window;
    // Any 32-bit sizes may come from a stream; Qt's widgets take 0 to QWIDGETSIZE_MAX.
    const auto extent = [this](ids::Id id) {
        // A stored Width of -5 is used as 0; the stored value itself stays as it was.
        return std::clamp(IntegerProperty(id), 0, QWIDGETSIZE_MAX);
    };
    const QSize size(extent(Width), extent(Height));
    if (BooleanProperty(Resizeable)) {
        // The limits go first because Qt holds a resize within them: Width 50 with MinWidth 64
        // gives a content area 64 wide.
        content_->setMinimumSize(extent(MinWidth), extent(MinHeight));
        content_->setMaximumSize(extent(MaxWidth), extent(MaxHeight));
        // Undoes the fixed constraint that an earlier call may have set while Resizeable was off.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        content_->resize(size);
        // Takes the larger extent in each direction, so a hint of 300 by 322 against a size of 300
        // by 300 gives 300 by 322.
        resize(sizeHint().expandedTo(size));
    } else {
        content_->setFixedSize(size);
        // Ties the window to its size hint, so it cannot be dragged larger; the stored minimum and
        // maximum play no part here.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    // The maximize button depends on Resizeable too, so a change of it has to reach the flags.
    applyFlags();
}

void Window::applyFlags() {
    using namespace ids::window;
    // With the customize hint Qt adds no title bar buttons of its own, so just those chosen below
    // are requested.
    Qt::WindowFlags f =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (BooleanProperty(CloseButton))
        f |= Qt::WindowCloseButtonHint;
    if (BooleanProperty(MinimizeButton))
        f |= Qt::WindowMinimizeButtonHint;
    if (BooleanProperty(MaximizeButton) && BooleanProperty(Resizeable))
        f |= Qt::WindowMaximizeButtonHint;
    // Setting the flags hides a window, so it is done only on a real change, and a visible window
    // is shown again.
    if (windowFlags() != f) {
        const bool wasVisible = isVisible();
        setWindowFlags(f);
        if (wasVisible)
            show();
    }
}

void Window::applyTitle() {
    setWindowTitle(QString::fromStdString(StringProperty(ids::window::Title)));
}

// Serves both HasBackColor and BackColor, so they can be set in either order.
void Window::applyBackground() {
    using namespace ids::window;
    const bool own = BooleanProperty(HasBackColor);
    content_->setAutoFillBackground(own);
    if (own) {
        const Color c = ColorProperty(BackColor);
        QPalette p = content_->palette();
        p.setColor(QPalette::Window, QColor(c.red, c.green, c.blue));
        content_->setPalette(p);
    }
}

void Window::applyMenuBar() {
    // A window that installs no menu bar shows the application's, as on a platform with
    // one menu bar for the whole application.
    std::shared_ptr<MenuBar> bar = menuBar_;
    if (!bar && App())
        bar = App()->GetMenuBar();
    QMenuBar* qbar = menuBar();
    // clear() only takes the menus off the bar: the bar still owns them, each with live
    // actions, shortcuts and handlers. Deferred, as the rebuild may come from one of them.
    for (QAction* shown : qbar->actions())
        if (QMenu* old = shown->menu())
            old->deleteLater();
    // Must come after the loop above, which finds the old menus through the actions that this
    // removes. A hidden bar is emptied as well.
    qbar->clear();
    const bool shown = bar && BooleanProperty(ids::window::MenuBarVisible);
    qbar->setVisible(shown);
    if (!shown)
        return;
    for (const auto& menu : bar->Children()) {
        QMenu* qmenu = qbar->addMenu(QString::fromStdString(menu->Text));
        qmenu->setObjectName(QString::fromStdString(menu->Name));
        qmenu->setEnabled(menu->AutoEnable);
        for (const auto& item : menu->Children()) {
            if (item->IsSeparator()) {
                qmenu->addSeparator()->setObjectName(QString::fromStdString(item->Name));
                continue;
            }
            QAction* action = qmenu->addAction(QString::fromStdString(item->Text));
            action->setObjectName(QString::fromStdString(item->Name));
            action->setEnabled(item->AutoEnable);
            if (item->KeyboardShortcut)
                action->setShortcut(shortcut(*item->KeyboardShortcut));
            if (item->IsQuitItem())
                action->setMenuRole(QAction::QuitRole);
            // The action can outlive the item, for example while its menu awaits deletion; the
            // weak pointer then yields nothing and the choice is ignored. Once locked, the item
            // stays alive even if a handler replaces the menu bar.
            const std::weak_ptr<MenuItem> chosen = item;
            connect(action, &QAction::triggered, this, [this, chosen] {
                if (const auto i = chosen.lock())
                    CallHandler([&] { ChooseMenuItem(*i); });
            });
        }
    }
}

void Window::followEdges() {
    // Each control gets the actual size and the stored one: a content area 400 wide with Width 300
    // lets it work out the 100 extra.
    for (RectControl* c : order_)
        c->FollowWindowEdges(content_->size(), QSize(IntegerProperty(ids::window::Width),
                                                     IntegerProperty(ids::window::Height)));
}

void Window::closeEvent(QCloseEvent* event) {
    // Event_Close runs once, even if the window is shown and closed again. The window leaves the
    // list first, so an accessor called from the handler does not return the closing window.
    if (!closed_) {
        closed_ = true;
        forget(implicitWindows(), this);
        CallHandler([this] { Event_Close(); });
    }
    event->accept();
    // Deferred because Qt is still working with this window when the event handler returns.
    if (layerOwned_)
        deleteLater();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Keys that the focused control left alone reach the window: Return and Enter press
    // the default button, Escape the cancel button.
    PushButton* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        button = defaultButton_;
    else if (event->key() == Qt::Key_Escape)
        button = cancelButton_;
    // A missing button, or a press that reports false, leaves the key to Qt's usual handling.
    if (button && button->Press()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and then passed on; by the time it arrives the content area
    // already has its new size.
    if (watched == content_ && event->type() == QEvent::Resize)
        followEdges();
    return QMainWindow::eventFilter(watched, event);
}

Window* GetImplicitWindow(std::string_view className) {
    // With several open windows of one class, the one constructed first is returned.
    for (Window* w : implicitWindows())
        if (w->ClassName() == className)
            return w;
    return nullptr;
}

void ReleaseImplicitWindows() {
    // Destroys nothing; the windows stay on the other list for ReleaseWindows.
    implicitWindows().clear();
    Trace("ReleaseImplicitWindows");
}

void ReleaseWindows() {
    // Works from the newest window back and looks at the list afresh each time, as destroying one
    // window may change it.
    while (!windows().empty()) {
        Window* w = windows().back();
        if (w->OwnedByLayer()) {
            delete w; // its destructor takes it off the list
        } else {
            w->hide();
            windows().pop_back();
        }
    }
    Trace("ReleaseWindows");
}

} // namespace fw
