/*
 * Builds the menu bar from three constant tables and hands out one shared instance of it. Rows
 * turn into menu items in makeItem, and build hangs a table's items under the menu named by its
 * first row. The constructor takes the tables in the order File, Edit, Help, which is the order
 * they are appended to the bar.
 */
#include "shell/menubar1.h"

#include <optional>
#include <span>

namespace {

enum class Kind { Menu, Item, Quit, Separator };

struct MenuRow {
    std::string_view name;
    Kind kind;
    std::string_view text; // "&" marks the mnemonic
    std::string_view shortcut;
};

// Each menu's row first, then its items, in order.
constexpr MenuRow FileRows[] = {
    {"FileMenu", Kind::Menu, "&File", ""},
    {"FileQuit", Kind::Quit, "Quit", "Cmd+Q"},
};
constexpr MenuRow EditRows[] = {
    {"EditMenu", Kind::Menu, "&Edit", ""},       {"EditUndo", Kind::Item, "&Undo", "Cmd+Z"},
    {"UntitledMenu0", Kind::Separator, "-", ""}, {"EditCut", Kind::Item, "Cu&t", "Cmd+X"},
    {"EditCopy", Kind::Item, "&Copy", "Cmd+C"},  {"EditPaste", Kind::Item, "&Paste", "Cmd+V"},
    {"EditClear", Kind::Item, "Clear", ""},
};
constexpr MenuRow HelpRows[] = {
    {"HelpMenu", Kind::Menu, "Help", ""},
    {"HelpAbout", Kind::Item, "About Tavolin\u2026", ""},
};

std::shared_ptr<fw::MenuItem> makeItem(const MenuRow& row) {
    std::shared_ptr<fw::MenuItem> item;
    // Only the quit row needs a class of its own; menus, items and separators share the plain one.
    if (row.kind == Kind::Quit)
        item = std::make_shared<fw::QuitMenuItem>();
    else
        item = std::make_shared<fw::MenuItem>();
    item->Name = row.name;
    item->AutoEnable = true;
    item->Text = row.text;
    if (row.kind != Kind::Separator) // a separator's shortcut is never set
        item->KeyboardShortcut = fw::String(row.shortcut);
    return item;
}

// Appends the menu to the bar, then each item, complete, to the menu found afresh.
void build(fw::MenuBar& bar, std::span<const MenuRow> rows) {
    // The menu must be in the bar before its items, since each item finds it there by name.
    bar.Append(makeItem(rows.front()));
    for (const auto& row : rows.subspan(1)) {
        auto item = makeItem(row);
        bar.Child(rows.front().name)->Append(std::move(item));
    }
}

} // namespace

std::shared_ptr<MenuBar1> MenuBar1::implicitInstance;

MenuBar1::MenuBar1() {
    Untitled1();
    Untitled2();
    Untitled4();
}

void MenuBar1::Untitled1() {
    build(*this, FileRows);
}

void MenuBar1::Untitled2() {
    build(*this, EditRows);
}

void MenuBar1::Untitled4() {
    build(*this, HelpRows);
}

std::shared_ptr<MenuBar1> MenuBar1::Get() {
    if (!implicitInstance)
        implicitInstance = std::make_shared<MenuBar1>(); // stored once fully built
    return implicitInstance;
}

// Drops only this reference: another holder keeps the bar alive, and a later Get would build a new
// one.
void MenuBar1::Exit() {
    implicitInstance.reset();
}
