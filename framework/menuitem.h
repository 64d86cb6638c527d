#pragma once

#include "framework/text.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace fw {

// A menu, a menu item or a separator (Text "-"), known by its Name: handlers are bound
// to item names, not to item objects.
class MenuItem {
public:
    MenuItem() = default;
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    String Name;
    String Text; // "&" marks the mnemonic
    // "Cmd+Q": the platform's command key and a key; a separator's is never set.
    std::optional<String> KeyboardShortcut;
    bool AutoEnable = false; // enabled whenever it is shown

    bool IsSeparator() const { return Text == "-"; }
    // The quit item: choosing it without a handler of its own quits the application.
    virtual bool IsQuitItem() const { return false; }

    void Append(std::shared_ptr<MenuItem> item);
    // The direct child of that name, or null.
    std::shared_ptr<MenuItem> Child(std::string_view name) const;
    const std::vector<std::shared_ptr<MenuItem>>& Children() const { return children_; }

private:
    std::vector<std::shared_ptr<MenuItem>> children_;
};

class QuitMenuItem : public MenuItem {
public:
    bool IsQuitItem() const override { return true; }
};

// A menu bar: its children are the menus. Usable from the moment it is made.
class MenuBar : public MenuItem {
public:
    ~MenuBar() override;
};

} // namespace fw
