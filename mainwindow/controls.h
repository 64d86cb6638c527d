#pragma once

#include "framework/propertystream.h"

#include <cstdint>
#include <span>
#include <string_view>

// The main window's fixed control set, in creation order. Each control's settings are
// held only as its property stream; its name and index are those the stream carries.
enum class ControlClass { STLabel, StaticText, EditField, GroupBox, PushButton, LittleArrows };

struct ControlSpec {
    std::string_view name;
    std::int32_t index; // member index for an STLabel, the no-array index otherwise
    ControlClass kind;
    fw::Stream stream;
};

inline constexpr std::size_t ControlCount = 57;
// Controls made by CreateControls0; the rest by CreateControls1.
inline constexpr std::size_t FirstControls = 50;

std::span<const ControlSpec, ControlCount> MainWindowControls();

// The main window's own stream.
fw::Stream MainWindowStream();
