#pragma once

// The program brought up by hand in a test process, and what its windows show.

#include "framework/resources.h"
#include "framework/runtime.h"
#include "framework/window.h"
#include "mainwindow/mainwndo.h"
#include "shell/app.h"
#include "shell/menubar1.h"
#include "shell/startup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shellfixture {

// Qt's resources of the application, with a count of the reads of each text. Install it
// before anything reads a text: the loaders read once per process.
class CountingResources {
public:
    CountingResources()
        : real_(fw::appResourceForkGetter()),
          previous_(fw::SetResourceForkFactory([this] { return std::make_unique<Fork>(*this); })) {}
    ~CountingResources() { fw::SetResourceForkFactory(std::move(previous_)); }
    CountingResources(const CountingResources&) = delete;
    CountingResources& operator=(const CountingResources&) = delete;

    int Reads(std::int32_t number) const {
        const auto it = reads_.find(number);
        return it == reads_.end() ? 0 : it->second;
    }

private:
    struct Fork : fw::ResourceFork {
        CountingResources& owner;
        explicit Fork(CountingResources& o) : owner(o) {}
        fw::String GetResource(std::string_view type, std::int32_t number) override {
            ++owner.reads_[number];
            return owner.real_->GetResource(type, number);
        }
    };

    std::unique_ptr<fw::ResourceFork> real_;
    fw::ResourceForkFactory previous_;
    std::map<std::int32_t, int> reads_;
};

// The steps the layer traces, kept for counting.
class TraceLog {
public:
    TraceLog()
        : previous_(fw::SetTraceHook([this](std::string_view s) { steps_.emplace_back(s); })) {}
    ~TraceLog() { fw::SetTraceHook(std::move(previous_)); }
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    long Count(std::string_view step) const {
        return std::count(steps_.begin(), steps_.end(), step);
    }

private:
    fw::TraceHook previous_;
    std::vector<std::string> steps_;
};

// RunTavolin's start-up without the event loop: the runtime, the classes, the application
// object with its menu bar, and the main window.
inline MainWndo& BringUp() {
    static int argc = 1;
    static char name[] = "tavolin";
    static char* argv[] = {name, nullptr};
    fw::RuntimeInit(argc, argv);
    Initialize();
    auto app = std::make_unique<App>();
    app->SetMenuBar(MenuBar1::Get());
    fw::RegisterAppObject(std::move(app));
    return MainWndo::Get();
}

// The menu that the window's menu bar shows for the menu `name`, or null. Only what the
// bar shows counts: a menu left behind as a hidden child is no menu of the window.
inline QMenu* ShownMenu(const fw::Window& window, std::string_view name) {
    for (QAction* a : window.menuBar()->actions())
        if (a->menu() &&
            a->menu()->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
            return a->menu();
    return nullptr;
}

// The action that the window's menu bar shows for the item `name`, or null.
inline QAction* ShownItem(const fw::Window& window, std::string_view name) {
    for (QAction* m : window.menuBar()->actions())
        if (m->menu())
            for (QAction* a : m->menu()->actions())
                if (a->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
                    return a;
    return nullptr;
}

} // namespace shellfixture
