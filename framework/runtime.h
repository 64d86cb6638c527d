#pragma once

#include "framework/exceptions.h"
#include "framework/text.h"

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace fw {

class Application;

// Start of the run: makes the Qt application (from the process's arguments, so Qt's own
// options such as -platform work) and registers the layer's classes. Call once.
void RuntimeInit(int& argc, char** argv);
// The layer's library-side classes and the entry points of its plug-in controls.
void RuntimeInitExternalClasses();
void InitPluginEntrypoints();

// Registers a class of the layer or of the program under its class name, once; later
// calls with a registered name do nothing. Returns the name as registered.
const String& RegisterClass(std::string_view className);

// Makes `app` the application object; the layer holds it to the end of the process.
void RegisterAppObject(std::unique_ptr<Application> app);
Application* App();

// Runs the event loop until Quit. An exception that left a program handler during the
// loop ended it; it is rethrown from here.
void RuntimeRun();
// Asks the event loop to end; `code` becomes the exit status.
void Quit(int code = 0);
// The layer's handling of an exception that no handler caught: a modal message naming
// the exception, a line on stderr, and a non-zero exit status.
void UnhandledException(const RuntimeException& error);
// End of the run: releases the application object and the Qt application and returns
// the exit status.
int RuntimeExit();

// Runs a program handler. Qt lets no exception through its loop, so one that leaves
// `handler` is kept, never passed to the caller: during the event loop the loop is asked
// to end and RuntimeRun rethrows it; outside the loop (a test driving widgets by hand) it
// stays pending until TakePendingException or the next RuntimeRun. Only the first one
// is kept.
void CallHandler(const std::function<void()>& handler);
// The pending exception, taken so it is not rethrown by the next RuntimeRun; null when
// there is none.
std::exception_ptr TakePendingException();

// What the layer does, one line per step (start-up, build events, releases), for tests
// of the orders the program relies on. Returns the hook it replaces.
using TraceHook = std::function<void(std::string_view)>;
TraceHook SetTraceHook(TraceHook hook);
void Trace(std::string_view step);

} // namespace fw
