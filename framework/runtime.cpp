#include "framework/runtime.h"

#include "framework/application.h"
#include "framework/dialogs.h"

#include <QApplication>
#include <cstdio>
#include <deque>

namespace fw {

namespace {

struct RuntimeState {
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<Application> app;
    std::deque<String> classes; // references to its names stay valid as it grows
    std::exception_ptr pending; // left a handler; rethrown by RuntimeRun
    bool looping = false;
    int exitStatus = 0;
    TraceHook trace;
};

// Never destroyed. RuntimeExit releases the application object and the Qt application,
// in that order, at the end of the run; when the process ends through exit() instead
// (Qt on a lost display connection, Qt Test's -functions), the windows still stand, and
// the Qt application has to outlive them, as it does in a program that keeps it on
// main's stack.
RuntimeState& state() {
    static auto& s = *new RuntimeState;
    return s;
}

// The classes of the layer itself, registered before any of the program's.
constexpr std::string_view LayerClasses[] = {
    "Object",     "Application", "Window",       "Control",    "RectControl",
    "StaticText", "EditField",   "GroupBox",     "PushButton", "LittleArrows",
    "HTMLViewer", "MenuItem",    "QuitMenuItem", "MenuBar",    "FileType"};

} // namespace

void RuntimeInit(int& argc, char** argv) {
    auto& s = state();
    if (!QCoreApplication::instance())
        s.qt = std::make_unique<QApplication>(argc, argv);
    // The program ends only by Quit: closing its last window asks for it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    Trace("RuntimeInit");
    for (const auto name : LayerClasses)
        RegisterClass(name);
}

void RuntimeInitExternalClasses() {
    Trace("RuntimeInitExternalClasses");
}

void InitPluginEntrypoints() {
    Trace("InitPluginEntrypoints");
}

const String& RegisterClass(std::string_view className) {
    auto& classes = state().classes;
    for (const auto& c : classes)
        if (c == className)
            return c;
    classes.emplace_back(className);
    Trace("RegisterClass " + classes.back());
    return classes.back();
}

void RegisterAppObject(std::unique_ptr<Application> app) {
    state().app = std::move(app);
    Trace("RegisterAppObject");
}

Application* App() {
    return state().app.get();
}

void RuntimeRun() {
    auto& s = state();
    Trace("RuntimeRun");
    if (!s.pending) {
        s.looping = true;
        QApplication::exec();
        s.looping = false;
    }
    Trace("RuntimeRun ended");
    if (s.pending)
        std::rethrow_exception(std::exchange(s.pending, nullptr));
}

void Quit(int code) {
    state().exitStatus = code;
    Trace("Quit " + std::to_string(code));
    QCoreApplication::exit(code);
}

void UnhandledException(const RuntimeException& error) {
    auto& s = state();
    const String what = error.what();
    const String line = String("Unhandled ") + error.Name() + (what.empty() ? "" : ": " + what);
    Trace(line);
    std::fprintf(stderr, "Tavolin: %s\n", line.c_str());
    MsgBox("An unexpected error ended Tavolin.\n\n" + line);
    if (s.exitStatus == 0)
        s.exitStatus = 1;
}

int RuntimeExit() {
    auto& s = state();
    s.app.reset();
    s.qt.reset();
    Trace("RuntimeExit " + std::to_string(s.exitStatus));
    return s.exitStatus;
}

void CallHandler(const std::function<void()>& handler) {
    auto& s = state();
    try {
        handler();
    } catch (...) {
        if (!s.pending)
            s.pending = std::current_exception();
        if (s.looping)
            QCoreApplication::exit(1);
    }
}

std::exception_ptr TakePendingException() {
    return std::exchange(state().pending, nullptr);
}

TraceHook SetTraceHook(TraceHook hook) {
    return std::exchange(state().trace, std::move(hook));
}

void Trace(std::string_view step) {
    if (state().trace)
        state().trace(step);
}

} // namespace fw
