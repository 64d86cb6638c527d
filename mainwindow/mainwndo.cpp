/*
 * Runs the main window: it makes the controls from a list of specifications, fills the isobar
 * index when the window opens, and shows the nuclide that the two entry fields name. Button and
 * arrows both end in DoLookUp, which hands the entries to LookUp and writes the returned texts to
 * the labels; an arrow first changes its field through step. The fields themselves hold the
 * current A and Z, so there is no second copy to keep in line with them. The controls must exist
 * before a handler looks them up by name.
 */
#include "mainwindow/mainwndo.h"

#include "framework/cast.h"
#include "framework/dialogs.h"
#include "framework/editfield.h"
#include "framework/groupbox.h"
#include "framework/littlearrows.h"
#include "framework/propertystream.h"
#include "framework/pushbutton.h"
#include "framework/runtime.h"
#include "mainwindow/controls.h"
#include "mainwindow/lookup.h"
#include "mainwindow/stlabel.h"
#include "shell/aboutwndo.h"
#include "shell/menubar1.h"
#include "table/masstable.h"
#include "table/resourcetext.h"

#include <vector>

namespace {

// The control events the window handles, bound right after their control is made.
struct Binding {
    std::string_view control, event;
    void (MainWndo::*handler)();
};

constexpr Binding Bindings[] = {
    {"PBLook", "Action", &MainWndo::PBLook_Action}, {"LAA", "Up", &MainWndo::LAA_Up},
    {"LAA", "Down", &MainWndo::LAA_Down},           {"LAZ", "Up", &MainWndo::LAZ_Up},
    {"LAZ", "Down", &MainWndo::LAZ_Down},
};

} // namespace

// MaxA is the upper bound and not a count: the index has 301 slots, 0 to 300, and ReadMassTable
// skips a row whose mass number has no slot.
MainWndo::MainWndo() : fw::Window(ClassName), IsobarList(MaxA) {}

MainWndo& MainWndo::Get() {
    return fw::ImplicitWindow<MainWndo>();
}

fw::PropertyTable MainWndo::Properties() const {
    // Built on the first call and kept for later ones: the window's own rows, then the hidden one.
    static const std::vector<fw::PropertyRow> rows = [] {
        const fw::PropertyTable base = fw::Window::WindowRows();
        std::vector<fw::PropertyRow> all(base.begin(), base.end());
        all.push_back(fw::HiddenRow("IsobarList"));
        return all;
    }();
    return rows;
}

void MainWndo::Layout() {
    SetMenuBar(MenuBar1::Get());
    fw::SetProperties(*this, MainWindowStream());
}

void MainWndo::CreateControls() {
    CreateControls0();
    CreateControls1();
}

// The two halves meet at FirstControls: this one takes the specifications before it,
// CreateControls1 the rest, so each control is made once, in list order.
void MainWndo::CreateControls0() {
    for (const auto& spec : MainWindowControls().first<FirstControls>())
        makeControl(spec);
}

void MainWndo::CreateControls1() {
    for (const auto& spec : MainWindowControls().subspan<FirstControls>())
        makeControl(spec);
}

// Makes a control of class T, registers it, finds it again, as its framework class F,
// and applies its stream.
template <class T, class F, class... Args>
void MainWndo::make(const ControlSpec& spec, Args... args) {
    AddControl(spec.name, New<T>(args...));
    // The name alone would not single out the label just added, so the index goes into the search
    // too.
    fw::RectControl* found = spec.kind == ControlClass::STLabel
                                 ? ControlByNameIndex(spec.name, spec.index)
                                 : ControlByName(spec.name);
    fw::SetProperties(fw::Cast<F>(found), spec.stream);
}

void MainWndo::makeControl(const ControlSpec& spec) {
    switch (spec.kind) {
    case ControlClass::STLabel:
        make<STLabel, fw::StaticText>(spec, spec.index);
        break;
    case ControlClass::StaticText:
        make<fw::StaticText, fw::StaticText>(spec);
        break;
    case ControlClass::EditField:
        make<fw::EditField, fw::EditField>(spec);
        break;
    case ControlClass::GroupBox:
        make<fw::GroupBox, fw::GroupBox>(spec);
        break;
    case ControlClass::PushButton:
        make<fw::PushButton, fw::PushButton>(spec);
        break;
    case ControlClass::LittleArrows:
        make<fw::LittleArrows, fw::LittleArrows>(spec);
        break;
    }

    // The loop goes on after a match, because LAA and LAZ each have two rows, Up and Down, and
    // both must be bound.
    for (const auto& b : Bindings) {
        if (b.control != spec.name)
            continue;
        fw::RectControl& control = fw::Cast<fw::RectControl>(ControlByName(b.control));
        control.InstallEventHandler(b.event, [this, handler = b.handler] { (this->*handler)(); });
    }
}

void MainWndo::AddMenuHandlers(fw::Window& window) {
    MainWndo& self = fw::Cast<MainWndo>(&window);
    self.AddMenuHandler("HelpAbout", [&self] { return self.HelpAbout_Action(); });
}

void MainWndo::Event_Open() {
    // The index has to be filled before the first look-up. When the read fails, the message
    // replaces that look-up and the labels keep the texts they have.
    if (!ReadMassTable(AtomicMasses(), IsobarList)) {
        fw::MsgBox("Bug: Did not find data");
        return;
    }
    DoLookUp();
}

void MainWndo::Event_Close() {
    fw::Quit(0);
}

bool MainWndo::HelpAbout_Action() {
    AboutWndo::Get().Show();
    return false;
}

void MainWndo::PBLook_Action() {
    DoLookUp();
}

void MainWndo::DoLookUp() {
    const std::int32_t A = EntryValue(field("EFA").Text());
    const std::int32_t Z = EntryValue(field("EFZ").Text());
    const auto result = LookUp(IsobarList, A, Z);
    // A refused look-up leaves the labels and the footnote as they were, so they still show the
    // last accepted nuclide.
    if (!result) {
        fw::Beep();
        return;
    }
    for (const auto& [name, text] : result->labels)
        label(name).SetText(text);
    label("STCaveat").SetVisible(result->caveatVisible);
}

void MainWndo::LAA_Up() {
    step("EFA", StepAUp(EntryValue(field("EFA").Text())));
}

void MainWndo::LAA_Down() {
    step("EFA", StepADown(EntryValue(field("EFA").Text())));
}

// The limit for Z depends on A: with A = 13 it is 11.5, so a step to 11 passes and one to 12 is
// refused.
void MainWndo::LAZ_Up() {
    const std::int32_t Z = EntryValue(field("EFZ").Text());
    const std::int32_t A = EntryValue(field("EFA").Text());
    step("EFZ", StepZUp(Z, A));
}

void MainWndo::LAZ_Down() {
    step("EFZ", StepZDown(EntryValue(field("EFZ").Text())));
}

// The field is written before DoLookUp, which reads the new value back from it. A refused step
// only beeps and leaves field and labels alone.
void MainWndo::step(std::string_view fieldName, std::optional<std::int32_t> next) {
    if (!next) {
        fw::Beep();
        return;
    }
    field(fieldName).SetText(fw::Str(*next));
    DoLookUp();
}

fw::EditField& MainWndo::field(std::string_view name) const {
    return fw::Cast<fw::EditField>(ControlByName(name));
}

fw::StaticText& MainWndo::label(std::string_view name) const {
    return fw::Cast<fw::StaticText>(ControlByName(name));
}
