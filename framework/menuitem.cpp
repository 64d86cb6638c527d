/*
 * Builds the menu tree, whose parents share ownership of their children, and looks items up by
 * name.
 */
#include "framework/menuitem.h"

#include "framework/exceptions.h"
#include "framework/runtime.h"

namespace fw {

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
    // Child() dereferences each entry, so null must not get in.
    if (!item)
        throw NilObjectException("no menu item to append");
    children_.push_back(std::move(item));
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
    // Among equal names, the first appended is returned.
    for (const auto& c : children_)
        if (c->Name == name)
            return c;
    return nullptr;
}

MenuBar::~MenuBar() {
    Trace("MenuBar released");
}

} // namespace fw
