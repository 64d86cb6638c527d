#pragma once

#include "framework/text.h"

#include <cstdint>

// A text resource of the application ("TEXT", number), read on the first call and
// cached for the rest of the run: whatever the read returns, an empty text too, is
// kept, and the resource is never read again.
class ResourceText {
public:
    constexpr explicit ResourceText(std::int32_t number) : number(number) {}
    ResourceText(const ResourceText&) = delete;
    ResourceText& operator=(const ResourceText&) = delete;

    const fw::String& operator()();

    // End of run: drops the cached text. The loaded flag stays set.
    void Exit();

    bool IsLoaded() const { return loaded; }

private:
    const std::int32_t number;
    fw::String permatext;
    bool loaded = false;
};

// The mass table, "TEXT" 168.
extern ResourceText AtomicMasses;
// The About page, "TEXT" 169.
extern ResourceText AboutTavolin;
