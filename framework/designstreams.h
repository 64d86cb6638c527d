#pragma once

// Design-time settings written as property streams at compile time: each class's items
// in the order its streams list them.

#include "framework/propertyids.h"
#include "framework/propertystream.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace fw::design {

inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr std::string_view SystemFont = "System";

struct WindowDesign {
    std::int32_t width, height;
    std::string_view title;
    bool composite;
    bool liveResize;
};

// The 22 items of a window's stream.
constexpr void WriteWindow(StreamWriter& w, const WindowDesign& d) {
    using namespace ids::window;
    w.WriteInteger(Placement, 0);
    w.WriteInteger(Width, d.width);
    w.WriteInteger(Height, d.height);
    w.WriteInteger(MinWidth, 64);
    w.WriteInteger(MinHeight, 64);
    w.WriteInteger(MaxWidth, 32000);
    w.WriteInteger(MaxHeight, 32000);
    w.WriteInteger(Frame, 0);
    w.WriteBoolean(Composite, d.composite);
    w.WriteBoolean(HasBackColor, false);
    w.WriteColor(BackColor, White);
    w.WriteString(Title, d.title);
    w.WriteBoolean(Visible, true);
    w.WriteBoolean(FullScreen, false);
    w.WriteBoolean(MenuBarVisible, true);
    w.WriteBoolean(CloseButton, true);
    w.WriteBoolean(Resizeable, false);
    w.WriteBoolean(LiveResize, d.liveResize);
    w.WriteBoolean(MaximizeButton, false);
    w.WriteBoolean(MinimizeButton, true);
    w.WriteString(BalloonHelp, "");
    w.WriteInteger(MacProcId, 0);
}

struct Placement {
    std::string_view name;
    std::int32_t index;
    std::int32_t left, top, width, height;
    bool locked; // to all four window edges
};

// Items 1 to 11, common to every control stream.
constexpr void WriteCommon(StreamWriter& w, const Placement& p) {
    using namespace ids;
    w.WriteString(Name, p.name);
    w.WriteInteger(Index, p.index);
    w.WriteInteger(Left, p.left);
    w.WriteInteger(Top, p.top);
    w.WriteInteger(Width, p.width);
    w.WriteInteger(Height, p.height);
    w.WriteBoolean(LockLeft, p.locked);
    w.WriteBoolean(LockTop, p.locked);
    w.WriteBoolean(LockRight, p.locked);
    w.WriteBoolean(LockBottom, p.locked);
    w.WriteInteger(TabPanelIndex, 0);
}

// The stream of a control with no settings of its own (little arrows, HTML view).
constexpr void WritePlainControl(StreamWriter& w, const Placement& p, std::string_view box) {
    using namespace ids;
    WriteCommon(w, p);
    w.WriteString(InitialParent, box);
    w.WriteBoolean(Visible, true);
    w.WriteString(HelpTag, "");
    w.WriteBoolean(AutoDeactivate, true);
    w.WriteBoolean(Enabled, true);
}

// A byte string made at compile time by `write`, sized by a first counting pass.
template <auto write> constexpr auto Encode() {
    constexpr std::size_t size = [] {
        StreamWriter counter;
        write(counter);
        return counter.Size();
    }();
    std::array<std::uint8_t, size> bytes{};
    StreamWriter writer(bytes.data());
    write(writer);
    return bytes;
}

} // namespace fw::design
