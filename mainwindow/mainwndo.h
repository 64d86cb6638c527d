#pragma once

#include "framework/window.h"
#include "table/isobar.h"

#include <optional>
#include <string_view>

namespace fw {
class EditField;
class StaticText;
} // namespace fw
struct ControlSpec;

// The main window, "Database of Tavolin": the entries A and Z with their steppers, the
// Look Up button, and the nuclide with its isobars, alpha daughter and both predictions.
class MainWndo : public fw::Window {
public:
    static constexpr std::string_view ClassName = "MainWndo.MainWndo";

    MainWndo();

    // The open main window, made and built when there is none.
    static MainWndo& Get();

    fw::PropertyTable Properties() const override;

    // The nuclides by mass number, 0 to MaxA; filled once when the window opens.
    IsobarArray IsobarList;

    void DoLookUp();
    void PBLook_Action();
    void LAA_Up();
    void LAA_Down();
    void LAZ_Up();
    void LAZ_Down();
    bool HelpAbout_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers(fw::Window& window) override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void CreateControls0();
    void CreateControls1();
    void makeControl(const ControlSpec& spec);
    template <class T, class F, class... Args> void make(const ControlSpec& spec, Args... args);
    void step(std::string_view fieldName, std::optional<std::int32_t> next);
    fw::EditField& field(std::string_view name) const;
    fw::StaticText& label(std::string_view name) const;
};
