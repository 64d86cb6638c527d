// Property streams: the byte format, the program's streams, the decoder's errors, and the
// main window's controls and settings as the streams make them.

#include "fixtures/pendingexception.h"
#include "framework/editfield.h"
#include "framework/groupbox.h"
#include "framework/littlearrows.h"
#include "framework/propertystream.h"
#include "framework/pushbutton.h"
#include "framework/statictext.h"
#include "mainwindow/controls.h"
#include "mainwindow/mainwndo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Copies the stream into a byte array, so that tests can use startsWith, contains and left on it
// and get readable output when a comparison fails.
QByteArray bytes(fw::Stream s) {
    return QByteArray(reinterpret_cast<const char*>(s.data()), qsizetype(s.size()));
}

// The reverse of bytes(). The result is built from b's own buffer, so b has to stay alive while
// the stream is in use. The callers here pass the result straight to SetProperties, and even a
// temporary b lives until that call ends.
fw::Stream stream(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())};
}

// Matches on name and index together, because the twenty STLabel members share one name. A pair
// that is not in the table gives nullptr. itemEncodings and littleArrowsUseOnlyCommonRows
// dereference the result at once, so the controls they ask for must exist.
const ControlSpec* spec(std::string_view name, std::int32_t index) {
    for (const auto& s : MainWindowControls())
        if (s.name == name && s.index == index)
            return &s;
    return nullptr;
}

// The Index of a control in no array, which a stream carries as 80000000. The rows of
// streamLengths_data write -1 instead, and streamLengths translates it.
constexpr std::int32_t None = std::numeric_limits<std::int32_t>::min();

// A bare window for applying streams to controls.
class Bench : public fw::Window {
public:
    Bench() : fw::Window("Test.Bench") {}
};

// The main window with its controls and no table: no look-up runs when it opens.
class UnreadMainWindow : public MainWndo {
protected:
    // Left empty so that the tests read the texts and settings as the streams left them.
    void Event_Open() override {}
};

// Construct is called on the finished object and not from a constructor, so virtual calls made
// during it reach the overrides of UnreadMainWindow. The caller owns the window, which gives each
// test, and each data row, a fresh one.
std::unique_ptr<UnreadMainWindow> openMainWindow() {
    auto w = std::make_unique<UnreadMainWindow>();
    w->Construct();
    return w;
}

} // namespace

// Qt Test runs the private slots as tests, apart from the special names: a slot ending in _data
// fills the table for the test it is named after, which then runs once per row, and cleanup runs
// after each of those runs. The tests up to labelGrowsToItsText work on the raw bytes or apply
// streams to a Bench. Those from controlSet on open the main window and read back what its streams
// made.
class StreamsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void itemEncodings();
    void streamLengths_data();
    void streamLengths();
    void windowStream();
    void littleArrowsUseOnlyCommonRows();
    void sameBytesDifferentClasses();
    void malformedStreams_data();
    void malformedStreams();
    void extremeGeometry_data();
    void extremeGeometry();
    void labelGrowsToItsText_data();
    void labelGrowsToItsText();

    void controlSet();
    void everyStreamCarriesTheCommonSettings();
    void inBoxControlsLieInTheirBox();
    void initialTexts_data();
    void initialTexts();
    void windowSettings();
};

// Runs after each data row as well as after each plain test, so a failure here points at the row
// that caused it.
void StreamsTest::cleanup() {
    fixture::VerifyNoPendingException();
}

// Pins the byte layout with literal hex. An item is a two-byte id, high byte first, followed by
// the value: four bytes for an integer, or a four-byte count and then the bytes for a string.
void StreamsTest::itemEncodings() {
    // The first three items of caption member 0: Name "STLabel", Index 0, Left 24.
    const QByteArray member0 = bytes(spec("STLabel", 0)->stream);
    // The 25 bytes are 2 + 4 + 7 for the Name item and 2 + 4 for each of the two integers. 0x18 is
    // 24, the Left value.
    QCOMPARE(member0.left(25), QByteArray::fromHex("00000000000753544C6162656C"
                                                   "000100000000"
                                                   "001300000018"));
    QCOMPARE(member0.size(), 143);
    // A String's count is in bytes: "∆m (u)" has 6 characters and 8 bytes.
    QVERIFY(bytes(spec("STLabel", 15)->stream)
                .contains(QByteArray::fromHex("0020000000"
                                              "08E28886"
                                              "6D20287529")));
    // A control in no array carries the smallest 32-bit integer as its Index.
    QVERIFY(bytes(spec("EFA", None)->stream)
                .startsWith(QByteArray::fromHex("0000000000034546"
                                                "41000180000000")));
    // 32000 as MaxWidth: 00 00 7D 00.
    QVERIFY(bytes(MainWindowStream()).contains(QByteArray::fromHex("001A00007D00")));
}

// The lengths can be checked against each other. STpZ with the text "*" takes 145 bytes. STpCS has
// one more letter in its name and one more star, which gives 147, and STCS0 with the text "Sym"
// has one more byte again, which gives 148.
void StreamsTest::streamLengths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");
    // Name, member index (-1: no array) and stream length of every control, in creation
    // order: each class's base length plus the UTF-8 lengths of its strings.
    const struct {
        const char* name;
        int index, length;
    } rows[] = {
        {"STLabel", 0, 143},   {"EFA", -1, 185},     {"STLabel", 1, 143},  {"EFZ", -1, 185},
        {"GBBeta", -1, 135},   {"STLabel", 2, 148},  {"STpZ", -1, 145},    {"STZ0", -1, 145},
        {"STmZ", -1, 145},     {"STLabel", 3, 148},  {"STpN", -1, 145},    {"STN0", -1, 145},
        {"STmN", -1, 145},     {"STLabel", 4, 150},  {"STpCS", -1, 147},   {"STCS0", -1, 148},
        {"STmCS", -1, 148},    {"STLabel", 5, 155},  {"STpM", -1, 145},    {"STM1", -1, 145},
        {"STmM", -1, 145},     {"STLabel", 6, 146},  {"STBPred", -1, 153}, {"STM0", -1, 139},
        {"STLabel", 7, 142},   {"STLabel", 8, 144},  {"STBE", -1, 139},    {"STLabel", 9, 144},
        {"STLabel", 10, 146},  {"STBEA", -1, 140},   {"STLabel", 11, 144}, {"PBLook", -1, 127},
        {"GBAlpha", -1, 137},  {"STLabel", 14, 149}, {"STLabel", 12, 149}, {"STLabel", 13, 151},
        {"STLabel", 15, 155},  {"STpDM", -1, 146},   {"STmDM", -1, 146},   {"STLabel", 16, 156},
        {"STZ1", -1, 146},     {"STN1", -1, 146},    {"STCS1", -1, 149},   {"STM2", -1, 146},
        {"STLabel", 17, 156},  {"STmmZ", -1, 147},   {"STmmN", -1, 147},   {"STmmCS", -1, 150},
        {"STmmM", -1, 147},    {"STmmDM", -1, 148},  {"STLabel", 18, 158}, {"STLabel", 19, 159},
        {"STAPred", -1, 154},  {"STSym", -1, 140},   {"LAA", -1, 78},      {"LAZ", -1, 78},
        {"STCaveat", -1, 174},
    };
    // The sum guards the hand-written lengths: a change to one row has to be matched by a change
    // to the total below.
    int total = 0;
    for (const auto& r : rows) {
        // The index is part of the row's name because STLabel occurs twenty times, and the name
        // alone would not tell those rows apart.
        QTest::addRow("%s %d", r.name, r.index) << r.name << r.index << r.length;
        total += r.length;
    }
    QCOMPARE(total, 8316);
    // streamLengths only looks up the controls listed here, so it would not notice an extra one in
    // the table. Comparing the counts does.
    QCOMPARE(std::size(rows), MainWindowControls().size());
}

void StreamsTest::streamLengths() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(int, length);
    const std::string wanted = name.toStdString();
    // -1 is only the rows' shorthand; the table holds None, so the index is translated before the
    // search.
    const ControlSpec* found = spec(wanted, index == -1 ? None : index);
    QVERIFY2(found, "no such control");
    const ControlSpec& s = *found;
    QCOMPARE(int(s.stream.size()), length);
    // The stream's Name is the name the control is registered under.
    const std::string streamedName(reinterpret_cast<const char*>(s.stream.data()) + 6,
                                   s.name.size());
    // The name is read from offset 6, past the two-byte id and the four-byte count, so this holds
    // only while Name is the first item of every control's stream.
    QCOMPARE(streamedName, std::string(s.name));
}

// Applies the main window's stream to a Bench, so the values read back come from the stream and
// not from anything MainWndo does itself.
void StreamsTest::windowStream() {
    QCOMPARE(MainWindowStream().size(), std::size_t(120));
    Bench w;
    fw::SetProperties(w, MainWindowStream());
    using namespace fw::ids::window;
    QCOMPARE(w.StringProperty(Title), std::string("Database of Tavolin"));
    QCOMPARE(w.IntegerProperty(Width), 476);
    QCOMPARE(w.IntegerProperty(Height), 405);
    QCOMPARE(w.IntegerProperty(MaxHeight), 32000);
    QVERIFY(w.BooleanProperty(Visible));
    QVERIFY(!w.BooleanProperty(Resizeable));
    QVERIFY(!w.BooleanProperty(MaximizeButton));
    QVERIFY(w.BooleanProperty(MinimizeButton));
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(w.ColorProperty(BackColor), (fw::Color{255, 255, 255}));
}

void StreamsTest::littleArrowsUseOnlyCommonRows() {
    const fw::Stream s = spec("LAA", None)->stream;
    Bench w;
    fw::LittleArrows& arrows = w.New<fw::LittleArrows>();
    // The walk below makes no bounds checks of its own. It relies on the decoder having accepted
    // the stream here without throwing.
    fw::SetProperties(arrows, s);
    // Walk the items: every id is below the first id a control class adds.
    std::size_t at = 0;
    while (at < s.size()) {
        const int id = s[at] << 8 | s[at + 1];
        QVERIFY(id < fw::ids::FirstOwnControlId);
        // An item does not say what type it has. The type comes from the class's property table,
        // where the id is the row number.
        const auto type = arrows.Properties()[std::size_t(id)].type;
        // Steps over the id and the value: 6 bytes for an integer, 3 for a boolean, 5 for a
        // colour, and 6 plus the count for a string, which is the remaining case. The Name item
        // "LAA" at offset 0 takes 2 + 4 + 3 bytes, so the next id is read at 9. The count's bytes
        // are widened before shifting, so a high top byte cannot run into a sign bit.
        at += 2 + (type == fw::PropertyType::Integer   ? 4
                   : type == fw::PropertyType::Boolean ? 1
                   : type == fw::PropertyType::Color
                       ? 3
                       : 4 + (std::size_t(s[at + 2]) << 24 | std::size_t(s[at + 3]) << 16 |
                              std::size_t(s[at + 4]) << 8 | s[at + 5]));
    }
    // Landing exactly on the end shows that no item was measured wrongly along the way.
    QCOMPARE(at, s.size());
}

// An id means nothing by itself; it selects a row of the receiving object's class. Id 0x12 reaches
// Visible on a label and LiveResize on a window.
void StreamsTest::sameBytesDifferentClasses() {
    const QByteArray item = QByteArray::fromHex("001200");
    Bench w;
    fw::StaticText& label = w.New<fw::StaticText>();
    fw::SetProperties(label, stream(item));
    QVERIFY(!label.BooleanProperty(fw::ids::Visible)); // a control's Visible
    fw::SetProperties(w, stream(QByteArray::fromHex("001201")));
    QVERIFY(w.BooleanProperty(fw::ids::window::LiveResize)); // a window's LiveResize
}

// Apart from its one defect each row is kept as well-formed as possible, so that a particular
// check of the decoder has to refuse it.
void StreamsTest::malformedStreams_data() {
    QTest::addColumn<QByteArray>("stream");
    // Each starts with a good Text item, which must not be applied either.
    const QByteArray text = QByteArray::fromHex("0020000000024F4B");
    // Row 0x60 is 96. The byte after it would do as a boolean, so the id is what has to be
    // refused.
    QTest::newRow("id beyond the class's rows") << text + QByteArray::fromHex("006001");
    // Four value bytes follow, enough for an integer, so the item is not cut short and the row
    // itself is the reason to refuse it.
    QTest::newRow("a row that streams never carry") << text + QByteArray::fromHex("000300000000");
    // Three bytes follow the id where an integer needs four.
    QTest::newRow("integer cut short") << text + QByteArray::fromHex("0013000000");
    QTest::newRow("id cut short") << text + QByteArray::fromHex("00");
    // The count is 4294967295 with one byte behind it. Adding such a count to a position can wrap
    // around in 32-bit arithmetic, and read as a signed number it is -1.
    QTest::newRow("string count past the end") << text + QByteArray::fromHex("0020FFFFFFFF41");
    // The count says 5 and only three bytes follow.
    QTest::newRow("string cut short") << text + QByteArray::fromHex("002000000005414243");
    QTest::newRow("boolean other than 00 or 01") << text + QByteArray::fromHex("001202");
    QTest::newRow("colour cut short") << text + QByteArray::fromHex("00230000");
    // The count is right, so the bytes themselves must be checked: C3 opens a two-byte sequence,
    // and 28 is not a continuation byte.
    QTest::newRow("text that is not UTF-8") << text + QByteArray::fromHex("002000000002C328");
}

// A stream is applied as a whole or not at all. The good item at the front would set the text to
// "OK", so finding "before" afterwards shows that nothing was applied ahead of the error.
void StreamsTest::malformedStreams() {
    QFETCH(QByteArray, stream);
    Bench w;
    fw::StaticText& label = w.New<fw::StaticText>();
    label.SetText("before");
    // The leading :: is needed because QFETCH declares a local variable named stream, which hides
    // the helper function.
    QVERIFY_THROWS_EXCEPTION(fw::RuntimeException, fw::SetProperties(label, ::stream(stream)));
    QCOMPARE(label.Text(), std::string("before"));
    // The property and the Qt widget hold the text separately, so both are checked for a change.
    QCOMPARE(label.Label().text(), QString("before"));
}

// Gives the placement expected on the widget: coordinates are clamped to plus or minus
// QWIDGETSIZE_MAX, sizes to the range from 0 to QWIDGETSIZE_MAX. Items a row leaves out are
// expected as 0.
void StreamsTest::extremeGeometry_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QRect>("placed");
    const int limit = QWIDGETSIZE_MAX;
    QTest::newRow("left at the smallest integer")
        << QByteArray::fromHex("001380000000") << QRect(-limit, 0, 0, 0);
    // 7FFFFFFF is 2147483647. Left and Width together would overflow a 32-bit sum, so a right edge
    // cannot be computed from the raw values in that type.
    QTest::newRow("left and width at the largest")
        << QByteArray::fromHex("00137FFFFFFF00157FFFFFFF") << QRect(limit, 0, limit, 0);
    // FFFFFFF6 is -10, given for both Width and Height; each is expected to become 0.
    QTest::newRow("negative size")
        << QByteArray::fromHex("0015FFFFFFF60016FFFFFFF6") << QRect(0, 0, 0, 0);
}

void StreamsTest::extremeGeometry() {
    // Well-formed streams with any 32-bit placement: kept as given, placed within Qt's
    // widget limits, and no edge computation overflows.
    QFETCH(QByteArray, stream);
    QFETCH(QRect, placed);
    Bench w;
    fw::LittleArrows& arrows = w.New<fw::LittleArrows>();
    fw::SetProperties(arrows, ::stream(stream));
    QCOMPARE(arrows.Widget().geometry(), placed);
    fw::StaticText& label = w.New<fw::StaticText>();
    // The text is set first, so applying the stream also takes the label through its growing step
    // with extreme values. The grown width depends on the font, so only the upper limit is
    // checked.
    label.SetText("a text wider than nothing");
    fw::SetProperties(label, ::stream(stream));
    QVERIFY(label.Widget().geometry().width() <= QWIDGETSIZE_MAX);
    // A window's rows are numbered differently from a control's, so it needs its own stream: row 3
    // gets the largest integer and row 4 the smallest.
    fw::SetProperties(w, ::stream(QByteArray::fromHex("00037FFFFFFF000480000000")));
    QVERIFY(w.ContentArea().width() <= QWIDGETSIZE_MAX);
}

// The left column counts halves of the growth. If a label grows by 30 pixels, its left edge moves
// by 0, -15 or -30.
void StreamsTest::labelGrowsToItsText_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("left"); // of the grown label, with `extra` its growth
    QTest::newRow("left-aligned grows to the right") << 0 << 0;
    QTest::newRow("centred grows both ways") << 1 << -1;
    QTest::newRow("right-aligned grows to the left") << 2 << -2;
}

void StreamsTest::labelGrowsToItsText() {
    // The text is too wide for the designed 10 px in the stream's own large font, whose
    // items come after the geometry: the label is measured once all of them are applied.
    QFETCH(int, align);
    QFETCH(int, left);
    // StreamWriter is given only a pointer, so the array must be large enough for everything
    // written below. The items take 66 bytes: six integers of 6, strings of 15 and 12, and one
    // boolean of 3. Longer texts or more items must still fit in 128.
    std::array<std::uint8_t, 128> bytes{};
    fw::StreamWriter w(bytes.data());
    using namespace fw::ids;
    w.WriteInteger(Left, 100);
    w.WriteInteger(Top, 10);
    w.WriteInteger(Width, 10);
    w.WriteInteger(Height, 20);
    w.WriteString(statictext::Text, "Unstable*");
    w.WriteInteger(statictext::TextAlign, align);
    w.WriteString(statictext::TextFont, "System");
    w.WriteInteger(statictext::TextSize, 40);
    w.WriteBoolean(statictext::Bold, true);
    Bench window;
    fw::StaticText& label = window.New<fw::StaticText>();
    // Only the written part is passed on. The zero bytes after it would otherwise be read as
    // further items.
    fw::SetProperties(label, fw::Stream(bytes.data(), w.Size()));

    const QLabel& shown = label.Label();
    QCOMPARE(shown.font().pixelSize(), 40);
    // Measured with the label's own font, so the test does not depend on which font the machine
    // supplies for "System". The label is expected to be one pixel wider than the text's advance.
    const int needed = shown.fontMetrics().horizontalAdvance(shown.text()) + 1;
    // Makes sure that the label really had to grow; without this the geometry check could pass
    // with nothing to test.
    QVERIFY(needed > 10);
    const int extra = needed - 10;
    // The division rounds toward zero. With a growth of 31 the centred label starts at 100 - 15 =
    // 85, and the right-aligned one at 100 - 31 = 69, which keeps its right edge in place.
    QCOMPARE(shown.geometry(), QRect(100 + left * extra / 2, 10, needed, 20));
}

// The 57 controls are the 20 members of STLabel and 37 single controls. The single names go into a
// set, so a duplicate would show up as a smaller count.
void StreamsTest::controlSet() {
    const auto w = openMainWindow();
    QCOMPARE(w->Controls().size(), std::size_t(57));
    QList<int> members;
    QSet<QString> names;
    for (const fw::RectControl* c : w->Controls()) {
        if (c->Name() == "STLabel") {
            members << c->Index();
            continue;
        }
        QVERIFY2(c->Index() == None, c->Name().c_str());
        names.insert(QString::fromStdString(c->Name()));
    }
    QCOMPARE(names.size(), 37);
    // Sorts a copy, because members must keep the creation order for the check on the caption row
    // below.
    QList<int> inOrder = members;
    std::sort(inOrder.begin(), inOrder.end());
    QCOMPARE(inOrder,
             (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    // Members 0 to 11 are created in order, so positions 12 to 14 of the list hold the three that
    // are out of sequence.
    QCOMPARE(members.mid(12, 3), (QList<int>{14, 12, 13})); // the alpha panel's caption row
    // Members 14, 12 and 13 are the Z, N and Sym of the alpha panel's caption row.
    const auto* z = static_cast<fw::StaticText*>(w->ControlByNameIndex("STLabel", 14));
    QCOMPARE(z->Text(), std::string("Z"));
    QCOMPARE(z->Widget().geometry().topLeft(), QPoint(59, 292));
    QCOMPARE(static_cast<fw::StaticText*>(w->ControlByNameIndex("STLabel", 12))->Text(),
             std::string("N"));
    // One past the last member: a look-up that finds nothing gives a null pointer.
    QVERIFY(!w->ControlByNameIndex("STLabel", 20));
    // Every control is a real child widget named after it.
    QVERIFY(w->findChild<QLineEdit*>("EFA"));
    QCOMPARE(w->findChildren<QLabel*>("STLabel").size(), 20);
}

void StreamsTest::everyStreamCarriesTheCommonSettings() {
    const auto w = openMainWindow();
    for (const fw::RectControl* c : w->Controls()) {
        const char* name = c->Name().c_str();
        using namespace fw::ids;
        QVERIFY2(c->BooleanProperty(Visible) && c->BooleanProperty(Enabled) &&
                     c->BooleanProperty(AutoDeactivate),
                 name);
        QVERIFY2(!c->BooleanProperty(LockLeft) && !c->BooleanProperty(LockTop) &&
                     !c->BooleanProperty(LockRight) && !c->BooleanProperty(LockBottom),
                 name);
        QVERIFY2(c->IntegerProperty(TabPanelIndex) == 0 && c->StringProperty(HelpTag).empty(),
                 name);
        // Every class with a font keeps its five font rows in the same order from its own
        // first row on; all are "System", none italic or underlined.
        for (const auto& [font, italic, underline] :
             {std::tuple{statictext::TextFont, statictext::Italic, statictext::Underline},
              std::tuple{editfield::TextFont, editfield::Italic, editfield::Underline},
              std::tuple{groupbox::TextFont, groupbox::Italic, groupbox::Underline},
              std::tuple{pushbutton::TextFont, pushbutton::Italic, pushbutton::Underline}}) {
            // Each control is tried against the font rows of all four classes. The size is tested
            // before the row is read, and the row's name then tells whether the ids belong to this
            // class. A control without a font passes over all four.
            const auto rows = c->Properties();
            if (rows.size() <= italic || rows[font].name != "TextFont")
                continue;
            QVERIFY2(c->StringProperty(font) == "System", name);
            QVERIFY2(!c->BooleanProperty(italic) && !c->BooleanProperty(underline), name);
        }
    }
    const auto& field = static_cast<const fw::EditField&>(*w->ControlByName("EFZ"));
    QVERIFY(field.BooleanProperty(fw::ids::editfield::Border));
    QVERIFY(field.BooleanProperty(fw::ids::editfield::ScrollBarVertical));
    QCOMPARE(field.IntegerProperty(fw::ids::editfield::TextSize), 12);
    QCOMPARE(field.IntegerProperty(fw::ids::editfield::LimitText), 0);
    const auto& button = static_cast<const fw::PushButton&>(*w->ControlByName("PBLook"));
    QVERIFY(button.BooleanProperty(fw::ids::pushbutton::Default));
    QVERIFY(!button.BooleanProperty(fw::ids::pushbutton::Cancel));
    QVERIFY(!button.BooleanProperty(fw::ids::pushbutton::Bold));
    QVERIFY(!w->ControlByName("GBBeta")->BooleanProperty(fw::ids::groupbox::Bold));
}

void StreamsTest::inBoxControlsLieInTheirBox() {
    const auto w = openMainWindow();
    // Moves the content area's rectangle to the origin, since the controls' coordinates are
    // relative to that area.
    const QRect content(QPoint(0, 0), w->ContentArea().size());
    for (const fw::RectControl* c : w->Controls()) {
        // Uses the designed geometry from the properties and not the widget's, because a label's
        // widget may have grown to fit its text in the local font.
        const QRect r(c->IntegerProperty(fw::ids::Left), c->IntegerProperty(fw::ids::Top),
                      c->IntegerProperty(fw::ids::Width), c->IntegerProperty(fw::ids::Height));
        QVERIFY2(content.contains(r), c->Name().c_str());
        // Controls inside a box are children of the content area too, not of the group box. Both
        // rectangles therefore share one origin and can be compared below without conversion.
        QCOMPARE(c->Widget().parentWidget(), &w->ContentArea());
        const std::string& box = c->StringProperty(fw::ids::InitialParent);
        if (box.empty())
            continue;
        const QRect boxRect = w->ControlByName(box)->Widget().geometry();
        QVERIFY2(boxRect.contains(r), c->Name().c_str());
    }
    // The footnote overlaps the alpha panel's lower edge but lies in no box.
    const fw::RectControl* caveat = w->ControlByName("STCaveat");
    QVERIFY(caveat->StringProperty(fw::ids::InitialParent).empty());
    // Because the two do overlap, the empty InitialParent above cannot be worked out from the
    // positions; it has to come from the stream.
    QVERIFY(
        caveat->Widget().geometry().intersects(w->ControlByName("GBAlpha")->Widget().geometry()));
}

void StreamsTest::initialTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"STSym", "H"},
                             {"STZ0", "1"},
                             {"STN0", "0"},
                             {"STCS0", "Sym"},
                             {"STpZ", "*"},
                             {"STpCS", "**"},
                             {"STBPred", "Stable"},
                             {"STAPred", "Stable"},
                             {"STCaveat", "*But lifetime >> age of universe"}};
    // The control's name serves as the row's name and as the object name that initialTexts
    // searches for.
    for (const auto& r : rows)
        QTest::newRow(r[0]) << r[0] << r[1];
}

void StreamsTest::initialTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto w = openMainWindow();
    const auto* label = w->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // isVisibleTo asks about the label relative to the window, so the answer does not depend on
    // whether the window itself is on screen.
    QVERIFY(label->isVisibleTo(w.get())); // the footnote too, with no look-up run
}

void StreamsTest::windowSettings() {
    const auto w = openMainWindow();
    QCOMPARE(w->windowTitle(), QString("Database of Tavolin"));
    // The stream's Width and Height set the size of the content area, without the window's frame.
    QCOMPARE(w->ContentArea().size(), QSize(476, 405));
    // Equal minimum and maximum sizes are how a window that cannot be resized shows itself in Qt.
    QCOMPARE(w->ContentArea().minimumSize(), w->ContentArea().maximumSize()); // not resizable
    QVERIFY(w->isVisible()); // its stream shows it; no code does
    const auto* efa = w->findChild<QLineEdit*>("EFA");
    QCOMPARE(efa->text(), QString("1"));
    // Any huge limit is accepted, not one exact number. The bound is 1073741823, far above the
    // 32767 that a QLineEdit starts with, so an untouched default fails.
    QVERIFY(efa->maxLength() >= std::numeric_limits<int>::max() / 2); // no length limit
    // Fonts: pixel size equal to point size; STSym 24 bold, STCaveat 10.
    QCOMPARE(w->findChild<QLabel*>("STSym")->font().pixelSize(), 24);
    QVERIFY(w->findChild<QLabel*>("STSym")->font().bold());
    QCOMPARE(w->findChild<QLabel*>("STCaveat")->font().pixelSize(), 10);
    QCOMPARE(w->findChild<QGroupBox*>("GBBeta")->title(), QString("Beta Decay Prediction"));
    QVERIFY(static_cast<fw::PushButton*>(w->ControlByName("PBLook"))->Button().isDefault());
    // Caption labels show the increment sign as one character.
    QCOMPARE(static_cast<fw::StaticText*>(w->ControlByNameIndex("STLabel", 15))->Label().text(),
             QString::fromUtf8("\xE2\x88\x86m (u)"));
}

// Creates the application object that widgets need, then runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(StreamsTest)
#include "tst_streams.moc"
