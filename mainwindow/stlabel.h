#pragma once

#include "framework/statictext.h"

#include <cstdint>

// A fixed caption of the main window, a member of the control array "STLabel": all
// members share that name and are found by it together with their index.
class STLabel : public fw::StaticText {
public:
    static constexpr std::string_view ClassName = "MainWndo.STLabel";

    // `index` is the member's index in the array.
    STLabel(fw::Window& window, std::int32_t index) : fw::StaticText(window) {
        SetProperty(fw::ids::Index, index);
    }
};
