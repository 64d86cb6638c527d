#include "shell/aboutwndo.h"

#include "framework/cast.h"
#include "framework/designstreams.h"
#include "framework/htmlviewer.h"
#include "table/resourcetext.h"

namespace {

constexpr auto WindowStream = fw::design::Encode<[](fw::StreamWriter& w) {
    fw::design::WriteWindow(w, {656, 619, "About Tavolin", true, true});
}>();

// 20 from the window's left, right and bottom edges, 14 from its top, locked to all four.
constexpr auto ViewStream = fw::design::Encode<[](fw::StreamWriter& w) {
    fw::design::WritePlainControl(w, {"HTMLViewer1", fw::NoIndex, 20, 14, 616, 585, true}, "");
}>();

// The view's own edit commands, bound on the view under the Edit items' names.
struct EditBinding {
    std::string_view item;
    bool (fw::HTMLViewer::*handler)();
};
constexpr EditBinding EditBindings[] = {
    {"EditCopy", &fw::HTMLViewer::EditCopy_Action},
    {"EditPaste", &fw::HTMLViewer::EditPaste_Action},
    {"EditSelectAll", &fw::HTMLViewer::EditSelectAll_Action},
    {"EditCut", &fw::HTMLViewer::EditCut_Action},
    {"EditClear", &fw::HTMLViewer::EditClear_Action},
};

} // namespace

AboutWndo::AboutWndo() : fw::Window(ClassName) {}

AboutWndo& AboutWndo::Get() {
    return fw::ImplicitWindow<AboutWndo>();
}

void AboutWndo::Layout() {
    fw::SetProperties(*this, WindowStream);
}

void AboutWndo::CreateControls() {
    CreateControls0();
}

void AboutWndo::CreateControls0() {
    AddControl("HTMLViewer1", New<fw::HTMLViewer>());
    fw::SetProperties(fw::Cast<fw::HTMLViewer>(ControlByName("HTMLViewer1")), ViewStream);
    for (const auto& b : EditBindings) {
        auto& view = fw::Cast<fw::HTMLViewer>(ControlByName("HTMLViewer1"));
        view.AddMenuHandler(b.item, [&view, handler = b.handler] { return (view.*handler)(); });
    }
}

void AboutWndo::AddMenuHandlers(fw::Window& window) {
    (void)fw::Cast<AboutWndo>(&window); // the About window binds no menu item itself
}

void AboutWndo::Event_Open() {
    fw::Cast<fw::HTMLViewer>(ControlByName("HTMLViewer1")).LoadPage(AboutTavolin());
}
