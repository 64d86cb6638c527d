// The main window's look-up against its floor, the 29 label writes it ends with, on the
// same shown window holding the real table; and the design-time streams of its 57
// controls applied as the window's creation applies them, timed per set.

#include "bench/ratioreporter.h"
#include "framework/cast.h"
#include "framework/dialogs.h"
#include "framework/editfield.h"
#include "framework/propertyids.h"
#include "framework/propertystream.h"
#include "framework/statictext.h"
#include "mainwindow/controls.h"
#include "mainwindow/lookup.h"
#include "mainwindow/mainwndo.h"
#include "shell/menubar1.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace {

// Looked up in turn: QLabel::setText does nothing for the text a label already shows, so
// one nuclide alone would leave Qt's share of every write out.
struct Entry {
    fw::String a, z;
};
const std::array<Entry, 2> Entries = {{{"238", "92"}, {"56", "26"}}};

// What a look-up of one entry writes: each label, found up front, with its text.
using Writes = std::array<std::pair<fw::StaticText*, fw::String>, 29>;

// False when the window's index holds no such isobar: the table was not read.
bool writesOf(const MainWndo& window, const Entry& entry, Writes& writes) {
    const std::int32_t A = EntryValue(entry.a);
    const auto result = LookUp(window.IsobarList, A, EntryValue(entry.z));
    if (!result || !window.IsobarList[A])
        return false;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto& [name, text] = result->labels[i];
        writes[i] = {&fw::Cast<fw::StaticText>(window.ControlByName(name)), text};
    }
    return true;
}

void LookUps(benchmark::State& state, MainWndo& window) {
    auto& a = fw::Cast<fw::EditField>(window.ControlByName("EFA"));
    auto& z = fw::Cast<fw::EditField>(window.ControlByName("EFZ"));
    std::size_t next = 0;
    for (auto _ : state) {
        const Entry& entry = Entries[next ^= 1];
        a.SetText(entry.a);
        z.SetText(entry.z);
        window.DoLookUp();
    }
}

void LabelWrites(benchmark::State& state, const std::array<Writes, 2>& sets) {
    std::size_t next = 0;
    for (auto _ : state)
        for (const auto& [label, text] : sets[next ^= 1])
            label->SetText(text);
}

// The main window with its controls made as always, never shown and with no table: the
// state in which its creation applies the streams.
class UnshownMainWindow : public MainWndo {
protected:
    void Layout() override {
        MainWndo::Layout();
        SetProperty(fw::ids::window::Visible, false);
    }
    void Event_Open() override {}
};

// After the first set the controls hold these values already, so Qt's setters take their
// no-change paths; the decoding and the framework's work are whole each time.
void ApplyStreams(benchmark::State& state, const MainWndo& window) {
    std::vector<std::pair<fw::RectControl*, fw::Stream>> targets;
    for (const auto& spec : MainWindowControls())
        targets.emplace_back(spec.kind == ControlClass::STLabel
                                 ? window.ControlByNameIndex(spec.name, spec.index)
                                 : window.ControlByName(spec.name),
                             spec.stream);
    for (auto _ : state)
        for (const auto& [control, stream] : targets)
            fw::SetProperties(*control, stream);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(targets.size()));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qt(qtArgc, qtArgv);
    fw::SetMsgBoxHook([](const fw::String& message) { std::cerr << message << '\n'; });
    fw::SetBeepHook([] {});

    MainWndo shown;
    shown.Construct(); // reads the table and looks up the entries it opens with
    QApplication::processEvents();
    std::array<Writes, 2> sets;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (!writesOf(shown, Entries[i], sets[i])) {
            std::cerr << "no look-up of A = " << Entries[i].a << ", Z = " << Entries[i].z << '\n';
            return 1;
        }
    }
    UnshownMainWindow unshown;
    unshown.Construct();

    benchmark::RegisterBenchmark("DoLookUp", [&](benchmark::State& s) { LookUps(s, shown); });
    benchmark::RegisterBenchmark("LabelWrites", [&](benchmark::State& s) { LabelWrites(s, sets); });
    benchmark::RegisterBenchmark("ApplyStreams",
                                 [&](benchmark::State& s) { ApplyStreams(s, unshown); });
    const int status = bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        r.PrintRatio("look-up / its label writes", "DoLookUp", "LabelWrites", "0.00");
        r.PrintTime("streams of the 57 controls, per set", "ApplyStreams");
    });
    MenuBar1::Exit();
    return status;
}
