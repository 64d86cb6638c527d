/*
 * Turns one table of control designs into the property streams the main window's controls are
 * created from, all at compile time. A row passes through writeControl, which picks the writer for
 * its class. That path runs twice over the table: once to encode the bytes into AllStreams and
 * once to measure where each control begins. Specs then cuts the bytes into one slice per control,
 * and the two functions at the end hand out these constants. Both passes must go through the same
 * writer in the same row order, or the slices would no longer match their controls.
 */
#include "mainwindow/controls.h"

#include "framework/designstreams.h"

#include <array>

namespace {

using fw::NoIndex;
namespace design = fw::design;
// Scoped, so that no name here can stand in for a property id of the same name.
enum class Align : std::int32_t { Left = 0, Right = 2 };
// Unlike Align, whose numbers go into the stream as they are, these values are only compared:
// writeFont turns them into a boolean.
enum class Weight { Plain, Bold };

// One row of Designs. A row's position is its place in the creation order, so moving one also
// moves its spec. The array length is fixed by ControlCount: too many rows do not compile, but too
// few do, and the rest become zeroed rows, which read as an STLabel with index 0 and no name.
struct ControlDesign {
    std::string_view name;
    // The STLabel indexes run from 0 to 19, each used once, but not in table order: 14 comes
    // before 12 and 13.
    std::int32_t index;
    ControlClass kind;
    std::int32_t left, top, width, height;
    std::string_view text; // initial text, or caption
    // Not written for the arrows, whose rows hold 0 here; the same goes for their text, weight and
    // align.
    std::int32_t textSize;
    Weight weight;
    // Read by writeLabel alone; the other classes ignore it.
    Align align;
    // Must be spelled exactly like the name of a GroupBox row, since nothing here checks it. In
    // the table each box comes before the controls that lie in it.
    std::string_view box; // the group box it lies in, or empty
};

// Short names that keep the table rows narrow; writeControl uses them as its case labels too.
constexpr ControlClass Member = ControlClass::STLabel, Label = ControlClass::StaticText,
                       Field = ControlClass::EditField, Box = ControlClass::GroupBox,
                       Button = ControlClass::PushButton, Arrows = ControlClass::LittleArrows;

// The layout in window coordinates, also for controls inside a group box. "\u2206" is
// the increment sign of "∆m (u)".
constexpr std::array<ControlDesign, ControlCount> Designs = {{
    {"STLabel", 0, Member, 24, 14, 17, 20, "A:", 12, Weight::Plain, Align::Left, ""},
    {"EFA", NoIndex, Field, 45, 13, 47, 22, "1", 12, Weight::Plain, Align::Left, ""},
    {"STLabel", 1, Member, 123, 14, 12, 20, "Z:", 12, Weight::Plain, Align::Left, ""},
    {"EFZ", NoIndex, Field, 143, 14, 47, 22, "1", 12, Weight::Plain, Align::Left, ""},
    {"GBBeta", NoIndex, Box, 20, 96, 431, 157, "Beta Decay Prediction", 12, Weight::Plain,
     Align::Left, ""},
    {"STLabel", 2, Member, 59, 121, 14, 20, "Z", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STpZ", NoIndex, Label, 36, 153, 30, 20, "*", 12, Weight::Plain, Align::Right, "GBBeta"},
    {"STZ0", NoIndex, Label, 36, 185, 30, 20, "1", 12, Weight::Bold, Align::Right, "GBBeta"},
    {"STmZ", NoIndex, Label, 36, 217, 30, 20, "0", 12, Weight::Plain, Align::Right, "GBBeta"},
    {"STLabel", 3, Member, 93, 121, 14, 20, "N", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STpN", NoIndex, Label, 72, 153, 30, 20, "*", 12, Weight::Plain, Align::Right, "GBBeta"},
    {"STN0", NoIndex, Label, 72, 185, 30, 20, "0", 12, Weight::Bold, Align::Right, "GBBeta"},
    {"STmN", NoIndex, Label, 72, 217, 30, 20, "1", 12, Weight::Plain, Align::Right, "GBBeta"},
    {"STLabel", 4, Member, 129, 121, 29, 20, "Sym", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STpCS", NoIndex, Label, 129, 153, 29, 20, "**", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STCS0", NoIndex, Label, 129, 185, 29, 20, "Sym", 12, Weight::Bold, Align::Left, "GBBeta"},
    {"STmCS", NoIndex, Label, 129, 217, 29, 20, "Sym", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STLabel", 5, Member, 179, 121, 50, 20, "Mass (u)", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STpM", NoIndex, Label, 179, 153, 103, 20, "*", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STM1", NoIndex, Label, 179, 185, 103, 20, "0", 12, Weight::Bold, Align::Left, "GBBeta"},
    {"STmM", NoIndex, Label, 179, 217, 103, 20, "0", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STLabel", 6, Member, 222, 14, 38, 20, "Mass:", 12, Weight::Plain, Align::Left, ""},
    {"STBPred", NoIndex, Label, 375, 185, 42, 20, "Stable", 12, Weight::Bold, Align::Left,
     "GBBeta"},
    {"STM0", NoIndex, Label, 265, 14, 100, 20, "0", 12, Weight::Plain, Align::Left, ""},
    {"STLabel", 7, Member, 370, 14, 13, 20, "u", 12, Weight::Plain, Align::Left, ""},
    {"STLabel", 8, Member, 222, 39, 38, 20, "BE:", 12, Weight::Plain, Align::Left, ""},
    {"STBE", NoIndex, Label, 265, 39, 100, 20, "0", 12, Weight::Plain, Align::Left, ""},
    {"STLabel", 9, Member, 370, 39, 31, 20, "MeV", 12, Weight::Plain, Align::Left, ""},
    {"STLabel", 10, Member, 222, 64, 38, 20, "BE/A:", 12, Weight::Plain, Align::Left, ""},
    {"STBEA", NoIndex, Label, 265, 64, 100, 20, "0", 12, Weight::Plain, Align::Left, ""},
    {"STLabel", 11, Member, 370, 64, 31, 20, "MeV", 12, Weight::Plain, Align::Left, ""},
    {"PBLook", NoIndex, Button, 24, 56, 85, 22, "Look Up", 12, Weight::Plain, Align::Left, ""},
    {"GBAlpha", NoIndex, Box, 20, 265, 431, 105, "Alpha Decay Prediction", 12, Weight::Plain,
     Align::Left, ""},
    {"STLabel", 14, Member, 59, 292, 14, 20, "Z", 12, Weight::Plain, Align::Left, "GBAlpha"},
    {"STLabel", 12, Member, 93, 292, 14, 20, "N", 12, Weight::Plain, Align::Left, "GBAlpha"},
    {"STLabel", 13, Member, 129, 292, 29, 20, "Sym", 12, Weight::Plain, Align::Left, "GBAlpha"},
    {"STLabel", 15, Member, 298, 121, 50, 20, "\u2206m (u)", 12, Weight::Plain, Align::Left,
     "GBBeta"},
    {"STpDM", NoIndex, Label, 298, 153, 103, 20, "*", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STmDM", NoIndex, Label, 298, 217, 103, 20, "0", 12, Weight::Plain, Align::Left, "GBBeta"},
    {"STLabel", 16, Member, 179, 292, 50, 20, "Mass (u)", 12, Weight::Plain, Align::Left,
     "GBAlpha"},
    {"STZ1", NoIndex, Label, 36, 317, 30, 20, "1", 12, Weight::Bold, Align::Right, "GBAlpha"},
    {"STN1", NoIndex, Label, 72, 317, 30, 20, "0", 12, Weight::Bold, Align::Right, "GBAlpha"},
    {"STCS1", NoIndex, Label, 129, 317, 29, 20, "Sym", 12, Weight::Bold, Align::Left, "GBAlpha"},
    {"STM2", NoIndex, Label, 179, 317, 103, 20, "0", 12, Weight::Bold, Align::Left, "GBAlpha"},
    {"STLabel", 17, Member, 298, 292, 50, 20, "\u2206m (u)", 12, Weight::Plain, Align::Left,
     "GBAlpha"},
    {"STmmZ", NoIndex, Label, 36, 344, 30, 20, "1", 12, Weight::Plain, Align::Right, "GBAlpha"},
    {"STmmN", NoIndex, Label, 72, 344, 30, 20, "0", 12, Weight::Plain, Align::Right, "GBAlpha"},
    {"STmmCS", NoIndex, Label, 129, 344, 29, 20, "Sym", 12, Weight::Plain, Align::Left, "GBAlpha"},
    {"STmmM", NoIndex, Label, 179, 344, 103, 20, "0", 12, Weight::Plain, Align::Left, "GBAlpha"},
    {"STmmDM", NoIndex, Label, 298, 344, 103, 20, "0", 12, Weight::Plain, Align::Left, "GBAlpha"},
    {"STLabel", 18, Member, 298, 185, 65, 20, "Prediction:", 12, Weight::Plain, Align::Left,
     "GBBeta"},
    {"STLabel", 19, Member, 294, 317, 65, 20, "Prediction:", 12, Weight::Plain, Align::Left,
     "GBAlpha"},
    {"STAPred", NoIndex, Label, 371, 317, 64, 20, "Stable", 12, Weight::Bold, Align::Left,
     "GBAlpha"},
    {"STSym", NoIndex, Label, 143, 52, 47, 30, "H", 24, Weight::Bold, Align::Left, ""},
    {"LAA", NoIndex, Arrows, 96, 13, 13, 23, "", 0, Weight::Plain, Align::Left, ""},
    {"LAZ", NoIndex, Arrows, 194, 14, 13, 23, "", 0, Weight::Plain, Align::Left, ""},
    {"STCaveat", NoIndex, Label, 234, 365, 217, 20, "*But lifetime >> age of universe", 10,
     Weight::Plain, Align::Left, ""},
}};

// A class's five font rows, which its streams write together.
struct FontIds {
    // All five have the same type, so the compiler cannot notice two that are swapped in a
    // caller's braces.
    fw::ids::Id font, size, bold, italic, underline;
};

// The ids come from the caller because each class takes them from its own namespace; the values
// are chosen here alike for all classes.
constexpr void writeFont(fw::StreamWriter& w, const FontIds& f, const ControlDesign& d) {
    w.WriteString(f.font, design::SystemFont);
    w.WriteInteger(f.size, d.textSize);
    w.WriteBoolean(f.bold, d.weight == Weight::Bold);
    // Italic and underline have no column in the table, so every control with font rows gets them
    // off.
    w.WriteBoolean(f.italic, false);
    w.WriteBoolean(f.underline, false);
}

// Enabled, Visible, no tool tip, AutoDeactivate: in this order in labels, boxes, buttons.
constexpr void writeState(fw::StreamWriter& w) {
    using namespace fw::ids;
    w.WriteBoolean(Enabled, true);
    w.WriteBoolean(Visible, true);
    w.WriteString(HelpTag, "");
    w.WriteBoolean(AutoDeactivate, true);
}

// Serves both STLabel members and single labels: their streams differ only in the values of their
// row, such as the index that writeControl passes on.
constexpr void writeLabel(fw::StreamWriter& w, const ControlDesign& d) {
    using namespace fw::ids;
    using namespace fw::ids::statictext;
    w.WriteString(Text, d.text);
    // The enumerator's own number is stored, so Align::Right goes out as 2. Renumbering Align
    // would change the streams.
    w.WriteInteger(TextAlign, static_cast<std::int32_t>(d.align));
    w.WriteColor(TextColor, design::Black);
    w.WriteBoolean(MultiLine, false);
    writeState(w);
    // The ids are matched to FontIds by position: font, size, bold, italic, underline.
    writeFont(w, {TextFont, TextSize, statictext::Bold, Italic, Underline}, d);
    w.WriteString(DataSource, "");
    w.WriteString(DataField, "");
    // Empty for a control that lies directly in the window, otherwise the box's name, such as
    // "GBBeta" for STpZ.
    w.WriteString(InitialParent, d.box);
}

// Most settings are fixed for both fields; only the font size, weight, text and parent come from
// the row here.
constexpr void writeField(fw::StreamWriter& w, const ControlDesign& d) {
    using namespace fw::ids;
    using namespace fw::ids::editfield;
    w.WriteBoolean(Border, true);
    w.WriteBoolean(MultiLine, false);
    w.WriteBoolean(ScrollBarHorizontal, false);
    w.WriteBoolean(ScrollBarVertical, true);
    w.WriteBoolean(Styled, false);
    w.WriteBoolean(Password, false);
    w.WriteBoolean(UseFocusRing, true);
    w.WriteColor(TextColor, design::Black);
    w.WriteColor(BackColor, design::White);
    // These state rows are written out instead of calling writeState, because in a field Format
    // stands between Enabled and Visible.
    w.WriteBoolean(Enabled, true);
    w.WriteString(Format, ""); // no display format
    w.WriteBoolean(Visible, true);
    w.WriteString(HelpTag, "");
    w.WriteBoolean(AutoDeactivate, true);
    writeFont(w, {TextFont, TextSize, Bold, Italic, Underline}, d);
    // A field's text follows its font rows, while a label's comes first.
    w.WriteString(Text, d.text);
    w.WriteString(Mask, ""); // no input mask: any text is accepted
    w.WriteBoolean(ReadOnly, false);
    w.WriteInteger(LimitText, 0); // no length limit
    w.WriteBoolean(AcceptTabs, false);
    // Fixed at 0 whatever the row's align says, so changing that column for a field has no effect.
    w.WriteInteger(Alignment, 0);
    w.WriteString(DataSource, "");
    w.WriteString(DataField, "");
    w.WriteString(InitialParent, d.box);
}

// The shortest of the four writers with font rows: caption, state, font and parent, with no data
// source or field.
constexpr void writeBox(fw::StreamWriter& w, const ControlDesign& d) {
    using namespace fw::ids;
    using namespace fw::ids::groupbox;
    w.WriteString(Caption, d.text);
    writeState(w);
    writeFont(w, {TextFont, TextSize, Bold, Italic, Underline}, d);
    w.WriteString(InitialParent, d.box);
}

constexpr void writeButton(fw::StreamWriter& w, const ControlDesign& d) {
    using namespace fw::ids;
    using namespace fw::ids::pushbutton;
    w.WriteString(Caption, d.text);
    // Set for any Button row. The table has just one, PBLook; a second would be written as the
    // default as well.
    w.WriteBoolean(Default, true); // the window's default button
    w.WriteBoolean(Cancel, false);
    writeState(w);
    writeFont(w, {TextFont, TextSize, Bold, Italic, Underline}, d);
    w.WriteString(InitialParent, d.box);
}

// The single way from a row to bytes, shared by AllStreams and Offsets. It must write the same for
// the same row each time, since one pass places the bytes and the other measures them.
constexpr void writeControl(fw::StreamWriter& w, const ControlDesign& d) {
    const design::Placement at{d.name, d.index, d.left, d.top, d.width, d.height, false};
    // Arrows leave before WriteCommon, because WritePlainControl gets the placement and the box
    // itself; going on would write the common rows in addition.
    if (d.kind == Arrows) {
        design::WritePlainControl(w, at, d.box);
        return;
    }
    // The common rows precede those of the class, for every class but the arrows.
    design::WriteCommon(w, at);
    switch (d.kind) {
    case Member:
    case Label:
        writeLabel(w, d);
        break;
    case Field:
        writeField(w, d);
        break;
    case Box:
        writeBox(w, d);
        break;
    case Button:
        writeButton(w, d);
        break;
    // Already dealt with above; listed so that the switch names each ControlClass and a compiler
    // can warn when a new one has no case.
    case Arrows:
        break;
    }
}

// All 57 streams, one after the other, and where each begins.
constexpr auto AllStreams = design::Encode<[](fw::StreamWriter& w) {
    // The loop puts no marks of its own between controls, so the bounds have to come from Offsets.
    for (const auto& d : Designs)
        writeControl(w, d);
}>();

// Repeats the writing with a second writer and notes its size before each control. If the first
// two streams took 100 and 120 bytes, the entries would begin 0, 100, 220.
constexpr auto Offsets = [] {
    // One entry more than there are controls, so that the last one has an end too.
    std::array<std::size_t, ControlCount + 1> at{};
    fw::StreamWriter counter;
    for (std::size_t i = 0; i < ControlCount; ++i) {
        at[i] = counter.Size();
        writeControl(counter, Designs[i]);
    }
    // The total size. Without it the slice of the last control, STCaveat, would end at 0 and its
    // length would wrap around.
    at[ControlCount] = counter.Size();
    return at;
}();

// Joins each row's name, index and class with its part of AllStreams: control i takes the bytes
// from Offsets[i] up to, but not including, Offsets[i + 1]. The streams point into AllStreams,
// which lives as long as the program.
constexpr auto Specs = [] {
    std::array<ControlSpec, ControlCount> specs{};
    for (std::size_t i = 0; i < ControlCount; ++i)
        specs[i] = {Designs[i].name, Designs[i].index, Designs[i].kind,
                    fw::Stream(AllStreams.data() + Offsets[i], Offsets[i + 1] - Offsets[i])};
    return specs;
}();

// Kept apart from AllStreams, so the window's own bytes do not shift the offsets of the controls.
constexpr auto WindowStream = design::Encode<[](fw::StreamWriter& w) {
    design::WriteWindow(w, {476, 405, "Database of Tavolin", false, false});
}>();

} // namespace

// Entry i is row i of Designs. The span refers to a constant of static lifetime, so callers may
// keep it.
std::span<const ControlSpec, ControlCount> MainWindowControls() {
    return Specs;
}

fw::Stream MainWindowStream() {
    return WindowStream;
}
