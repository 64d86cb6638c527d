#pragma once

#include "framework/window.h"

#include <string_view>

// The About window: the About page in one HTML view that fills it but for a margin.
class AboutWndo : public fw::Window {
public:
    static constexpr std::string_view ClassName = "AboutWndo.AboutWndo";

    AboutWndo();

    // The open About window, made and built when there is none.
    static AboutWndo& Get();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers(fw::Window& window) override;
    void Event_Open() override;

private:
    void CreateControls0();
};
