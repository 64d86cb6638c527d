#pragma once

#include "framework/menuitem.h"

#include <memory>
#include <string_view>

// The application's one menu bar: File, Edit and Help. Shared by the application object
// and the main window; handlers are bound elsewhere to its item names.
class MenuBar1 : public fw::MenuBar {
public:
    static constexpr std::string_view ClassName = "MenuBar1.MenuBar1";

    MenuBar1();

    // The shared instance, built on the first request.
    static std::shared_ptr<MenuBar1> Get();
    // End of run: drops the shared instance.
    static void Exit();

private:
    void Untitled1(); // File
    void Untitled2(); // Edit
    void Untitled4(); // Help

    static std::shared_ptr<MenuBar1> implicitInstance;
};
