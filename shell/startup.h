#pragma once

#include "framework/runtime.h"

#include <functional>

// The program's run: start-up, the event loop, and the end of the run.

// Registers the program's classes, after the framework's.
void Initialize();
// The start-up sequence, ending with `loop`; an exception that leaves any of its steps
// goes to the framework's handling of unhandled exceptions.
void Main(const std::function<void()>& loop);
// Releases the module-level values, in order.
void Finalize();

// The whole run: RuntimeInit, Initialize, Main, Finalize, RuntimeExit; returns the exit
// status. `loop` runs once the main window is up: the event loop for the program itself,
// or a caller's own work with the windows (a test, the screenshot tool).
int RunTavolin(int& argc, char** argv, const std::function<void()>& loop = fw::RuntimeRun);
