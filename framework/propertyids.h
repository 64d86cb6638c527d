#pragma once

#include <cstdint>
#include <limits>

// Property ids: the row numbers of each class's property table. A class's rows follow
// its base class's, so every control shares the Control and RectControl rows and the
// same id means different properties in different classes.
namespace fw {
// The Index of a control in no control array.
inline constexpr std::int32_t NoIndex = std::numeric_limits<std::int32_t>::min();
} // namespace fw

namespace fw::ids {

using Id = std::uint16_t;

// Control, 0x00 to 0x0d.
inline constexpr Id Name = 0x00, Index = 0x01, TabPanelIndex = 0x02;
// RectControl, 0x0e to 0x1f.
inline constexpr Id HelpTag = 0x0e, Visible = 0x12, Left = 0x13, Top = 0x14, Width = 0x15,
                    Height = 0x16, Enabled = 0x17, AutoDeactivate = 0x19, LockLeft = 0x1a,
                    LockTop = 0x1b, LockRight = 0x1c, LockBottom = 0x1d, InitialParent = 0x1f;
inline constexpr Id FirstOwnControlId = 0x20;

namespace statictext {
inline constexpr Id Text = 0x20, Caption = 0x21, TextAlign = 0x22, TextColor = 0x23,
                    TextFont = 0x24, TextSize = 0x25, Bold = 0x26, Italic = 0x27, Underline = 0x28,
                    MultiLine = 0x29, DataSource = 0x2a, DataField = 0x2b;
}

namespace editfield {
inline constexpr Id Text = 0x20, Border = 0x22, MultiLine = 0x23, ReadOnly = 0x24, Password = 0x25,
                    Styled = 0x26, AcceptTabs = 0x27, TextColor = 0x28, BackColor = 0x29,
                    ScrollBarHorizontal = 0x2a, ScrollBarVertical = 0x2b, TextFont = 0x2d,
                    TextSize = 0x2e, Bold = 0x2f, Italic = 0x30, Underline = 0x31, LimitText = 0x35,
                    UseFocusRing = 0x42, DataSource = 0x43, DataField = 0x44, Alignment = 0x45,
                    Format = 0x47, Mask = 0x49;
}

namespace groupbox {
inline constexpr Id Caption = 0x20, TextFont = 0x21, TextSize = 0x22, Bold = 0x23, Italic = 0x24,
                    Underline = 0x25;
}

namespace pushbutton {
inline constexpr Id Caption = 0x20, Default = 0x21, Cancel = 0x22, TextFont = 0x23, TextSize = 0x24,
                    Bold = 0x25, Italic = 0x26, Underline = 0x27;
}

// Window, 0x00 to 0x2e.
namespace window {
inline constexpr Id Visible = 0x00, Width = 0x03, Height = 0x04, Placement = 0x05, Title = 0x06,
                    FullScreen = 0x07, MenuBarVisible = 0x08, CloseButton = 0x0a, Resizeable = 0x0c,
                    MaximizeButton = 0x0e, MinimizeButton = 0x0f, Frame = 0x10, Composite = 0x11,
                    LiveResize = 0x12, HasBackColor = 0x15, BackColor = 0x16, BalloonHelp = 0x17,
                    MinWidth = 0x18, MinHeight = 0x19, MaxWidth = 0x1a, MaxHeight = 0x1b,
                    MacProcId = 0x1c;
inline constexpr Id FirstOwnId = 0x2f;
} // namespace window

} // namespace fw::ids
