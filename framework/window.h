#pragma once

#include "framework/cast.h"
#include "framework/menuitem.h"
#include "framework/propertyobject.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace fw {

class PushButton;
class RectControl;

// A top-level window. Its content area is the central widget: every control is a child
// of it, placed at its window coordinates. A window is built by Construct, which raises
// the build events once each, in order: Layout, CreateControls, AddMenuHandlers, Open.
//
// Ownership. A window made by the layer (MakeWindow, and so every accessor) belongs to
// the layer: closing it destroys it, and so does ReleaseWindows at the end of the run.
// A window made any other way (on the stack, in a unique_ptr) belongs to its maker:
// closing it and ReleaseWindows only hide it, and the maker destroys it.
class Window : public QMainWindow, public PropertyObject {
public:
    // `className` is the class's registered name, by which GetImplicitWindow finds it.
    explicit Window(std::string_view className);
    ~Window() override;

    const String& ClassName() const { return className_; }
    PropertyTable Properties() const override;
    // The rows of Window's own table, 0x00 to 0x2e, which a derived class extends.
    static PropertyTable WindowRows();

    // The window constructor: builds the window and raises its build events, then shows it
    // when its Visible property is set. Runs once per window.
    void Construct();
    void Show();

    // Makes a control of class T for this window (its constructor runs with the window
    // and `args`). The window owns it; register it with AddControl.
    template <class T, class... Args> T& New(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& made = *control;
        adopt(std::move(control));
        return made;
    }
    // From now on the window finds `control` by `name` (and its Index).
    void AddControl(std::string_view name, RectControl& control);
    // The first control registered under `name`, or null.
    RectControl* ControlByName(std::string_view name) const;
    // The control registered under `name` whose Index is `index`, or null.
    RectControl* ControlByNameIndex(std::string_view name, std::int32_t index) const;
    // The registered controls in registration order: the window's control order.
    const std::vector<RectControl*>& Controls() const { return order_; }

    void SetMenuBar(std::shared_ptr<MenuBar> bar);
    const std::shared_ptr<MenuBar>& GetMenuBar() const { return menuBar_; }

    // A menu handler of the window, run when the item of that name is chosen; returns
    // whether it handled the command.
    using MenuHandler = std::function<bool()>;
    void AddMenuHandler(std::string_view itemName, MenuHandler handler);
    // What choosing `item` does: the focused control's handler for its name, else the
    // window's, else the item's default (the quit item quits; an edit command goes to a
    // focused entry field).
    void ChooseMenuItem(const MenuItem& item);

    // The default button, pressed by Return or Enter anywhere in the window; the cancel
    // button, pressed by Escape.
    void SetDefaultButton(PushButton* button);
    void SetCancelButton(PushButton* button);
    PushButton* DefaultButton() const { return defaultButton_; }
    PushButton* CancelButton() const { return cancelButton_; }

    QWidget& ContentArea() const { return *content_; }
    // Whether the layer made the window and so destroys it (see Ownership above).
    bool OwnedByLayer() const { return layerOwned_; }

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(Window& window) { (void)window; }
    virtual void Event_Open() {}
    virtual void Event_Close() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowProperties;
    template <class W, class... Args> friend W& MakeWindow(Args&&... args);

    void adopt(std::unique_ptr<RectControl> control);
    void applySize();
    void applyFlags();
    void applyTitle();
    void applyBackground();
    void applyMenuBar();
    void followEdges();
    RectControl* focusedControl() const;

    String className_;
    QWidget* content_;
    std::vector<std::unique_ptr<RectControl>> made_;
    std::vector<RectControl*> order_;
    std::map<String, std::vector<RectControl*>, std::less<>> byName_;
    std::map<String, MenuHandler, std::less<>> menuHandlers_;
    std::shared_ptr<MenuBar> menuBar_;
    PushButton* defaultButton_ = nullptr;
    PushButton* cancelButton_ = nullptr;
    bool layerOwned_ = false;
    bool built_ = false;
    bool laidOut_ = false; // the menu bar is built once Layout has set what it needs
    bool closed_ = false;
};

// The open window of the class registered as `className` that an accessor made, or null.
Window* GetImplicitWindow(std::string_view className);

// A new window of class W, made with `args`, owned by the layer and built.
template <class W, class... Args> W& MakeWindow(Args&&... args) {
    W* made = new W(std::forward<Args>(args)...); // held by the layer's list of windows
    made->layerOwned_ = true;
    made->Construct();
    return *made;
}

// A window class's accessor: the open window of class W, or a new one, built.
template <class W> W& ImplicitWindow() {
    if (Window* open = GetImplicitWindow(W::ClassName))
        return Cast<W>(open);
    return MakeWindow<W>();
}

// End of the run: forgets the implicit windows, then destroys every window the layer
// owns; the others are hidden and left to their makers.
void ReleaseImplicitWindows();
void ReleaseWindows();

} // namespace fw
