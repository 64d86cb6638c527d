#pragma once

#include "framework/application.h"

#include <string_view>

// The application object: the framework's Application with nothing of its own.
class App : public fw::Application {
public:
    static constexpr std::string_view ClassName = "App";
};
