#pragma once

#include "framework/text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace fw {

// The application's resource file: texts stored by four-character type and number.
class ResourceFork {
public:
    virtual ~ResourceFork() = default;
    // The bytes of resource (type, number) as text, unchanged; empty when it is missing.
    virtual String GetResource(std::string_view type, std::int32_t number) = 0;
};

// The application's own resource file: Qt's resource system, where resource
// ("TEXT", 168) is the file ":/TEXT/168".
std::unique_ptr<ResourceFork> appResourceForkGetter();

// Replaces what appResourceForkGetter() opens, so tests can count and vary the reads;
// returns the factory it replaces. An empty factory restores Qt's resources.
using ResourceForkFactory = std::function<std::unique_ptr<ResourceFork>()>;
ResourceForkFactory SetResourceForkFactory(ResourceForkFactory factory);

} // namespace fw
