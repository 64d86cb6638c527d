#pragma once

#include "framework/menuitem.h"

#include <memory>

namespace fw {

// The application object. Its menu bar is shown by windows that install none of their
// own, as on a platform with one menu bar for the whole application.
class Application {
public:
    virtual ~Application() = default;

    void SetMenuBar(std::shared_ptr<MenuBar> bar) { menuBar_ = std::move(bar); }
    const std::shared_ptr<MenuBar>& GetMenuBar() const { return menuBar_; }

private:
    std::shared_ptr<MenuBar> menuBar_;
};

} // namespace fw
