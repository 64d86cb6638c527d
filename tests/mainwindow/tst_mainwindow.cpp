// The main window driven as a user drives it: typing, Look Up, Return, the arrows.

#include "fixtures/masstablefixture.h"
#include "fixtures/pendingexception.h"
#include "framework/dialogs.h"
#include "framework/editfield.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "mainwindow/mainwndo.h"
#include "table/masstable.h"
#include "table/resourcetext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace {

// The main window reading a given table when it opens, as it reads its resource.
class FixtureWindow : public MainWndo {
public:
    explicit FixtureWindow(std::string table) : table_(std::move(table)) {}

protected:
    // Takes the place of the window's own opening step, so the shared mass-table resource is not
    // read. As there, a table that cannot be read leaves the labels untouched, because no look-up
    // follows.
    void Event_Open() override {
        if (ReadMassTable(table_, IsobarList))
            DoLookUp();
    }

private:
    std::string table_; // the index views it: kept for the window's life
};

// Counts beeps and messages instead of sounding or showing them.
struct Alerts {
    int beeps = 0;
    std::vector<std::string> messages;
    // Setting a hook returns the one before it, which is kept here for the destructor. The lambdas
    // hold this object's address, so it must not be copied or moved.
    fw::BeepHook beep = fw::SetBeepHook([this] { ++beeps; });
    fw::MsgBoxHook box = fw::SetMsgBoxHook([this](const fw::String& m) { messages.push_back(m); });
    // Tests that count alerts declare this object before the window, so the window is destroyed
    // first and a late beep still finds the counters alive.
    ~Alerts() {
        fw::SetBeepHook(beep);
        fw::SetMsgBoxHook(box);
    }
};

using fixture::nuclide;

// A = 20 with Z = 9, 10, 11; A = 16 with Z = 8; A = 101 and its daughter, "Unstable*".
std::string smallTable() {
    // The mass comes in two parts, whole u and millionths of u, and the last text is the binding
    // energy per nucleon in keV: "19" and "992440.175" make 19.992440175 u, and "8032.240" is
    // 8.03224 MeV.
    return fixture::table({
        nuclide(20, 10, "Ne", "19", "992440.175", "8032.240"),
        nuclide(20, 9, "F", "19", "999981.0"),
        nuclide(20, 11, "Na", "20", "007354.0"),
        nuclide(16, 8, "O", "15", "994914.619"),
        nuclide(101, 45, "Rh", "100", "906164.0"),
        nuclide(97, 43, "Tc", "96", "902164.0"), // 4.004 u lighter: "Unstable*"
        nuclide(102, 46, "Pd", "101", "905608.0"),
        nuclide(98, 44, "Ru", "97", "902608.0"),
    });
}

std::unique_ptr<FixtureWindow> open(std::string table = smallTable()) {
    auto w = std::make_unique<FixtureWindow>(std::move(table));
    // Building the window runs Event_Open and with it the first look-up, for the initial entries A
    // = 1 and Z = 1. The small table has no such nuclide, so a test using it starts with
    // placeholder labels.
    w->Construct();
    return w;
}

QLineEdit& entry(const MainWndo& w, const char* name) {
    // The widgets carry the names of their controls. A name that does not exist would give a null
    // pointer here, so callers must pass one the window has.
    return *w.findChild<QLineEdit*>(name);
}
QString text(const MainWndo& w, const char* label) {
    return w.findChild<QLabel*>(label)->text();
}
bool caveatShown(const MainWndo& w) {
    // Asks isHidden and not isVisible, because the tests do not show the window: isVisible is
    // false for a child of a window that is not shown, whatever its own setting.
    return !w.findChild<QLabel*>("STCaveat")->isHidden();
}

void type(MainWndo& w, const char* field, const QString& t) {
    QLineEdit& e = entry(w, field);
    // Cleared first, because key clicks add to the text already in the field.
    e.clear();
    QTest::keyClicks(&e, t);
}

// Goes through the real fields and button, so the parsing of the entries and the button's handler
// are tested along with the look-up.
void lookUp(MainWndo& w, const QString& A, const QString& Z) {
    type(w, "EFA", A);
    type(w, "EFZ", Z);
    QTest::mouseClick(w.findChild<QPushButton*>("PBLook"), Qt::LeftButton);
}

// Every label's text: what must stay the same when nothing is to change.
QStringList allLabels(const MainWndo& w) {
    QStringList out;
    // The hidden state is part of the entry, so a footnote that appears or disappears counts as a
    // change even when its text stays the same. The order follows the tree of widgets, which
    // allows two lists from one window to be compared directly.
    for (const QLabel* l : w.findChildren<QLabel*>())
        out << l->objectName() + "=" + l->text() + (l->isHidden() ? " hidden" : "");
    return out;
}

// Clicks an arrow of a little-arrows control: its upper or its lower half.
void clickArrow(MainWndo& w, const char* arrows, bool up) {
    QWidget* widget = &w.ControlByName(arrows)->Widget();
    // Two pixels inside the upper or the lower edge, halfway across, so the point stays in the
    // intended half whatever the height of the control.
    const QPoint at(widget->width() / 2, up ? 2 : widget->height() - 3);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void firstLookUpShowsTheInitialEntries();
    void lookUpButtonShowsTheNuclide();
    void returnKeyPressesLookUp();
    void rejectedLookUpChangesNothing_data();
    void rejectedLookUpChangesNothing();
    void footnoteFollowsTheAlphaVerdict();
    void steppers_data();
    void steppers();
    void heldArrowRepeats();
    void hostileEntries_data();
    void hostileEntries();
    void tooShortTableShowsTheMessage();
    void indexIsEmptyBeforeOpen();
    void accessorReturnsTheOpenWindow();
    void realTable_data();
    void realTable();
};

// Runs after each data row as well as after each plain test, so a pending exception is reported
// against the row that caused it.
void MainWindowTest::cleanup() {
    fixture::VerifyNoPendingException();
}

void MainWindowTest::firstLookUpShowsTheInitialEntries() {
    const std::string table = fixture::table(
        {nuclide(1, 1, "H", "1", "007825.03207"), nuclide(1, 0, "n", "1", "008664.91574")});
    // Set up before the window opens, so that a beep from the first look-up would be counted.
    Alerts alerts;
    const auto w = open(table);
    QCOMPARE(text(*w, "STM0"), QString("1.007825032"));
    QCOMPARE(text(*w, "STSym"), QString("H "));
    // The neutron shows as the neighbour with Z = 0, although 0 typed into the Z field is refused.
    QCOMPARE(text(*w, "STmZ"), QString("0"));
    QCOMPARE(text(*w, "STpCS"), QString("**"));
    QVERIFY(!caveatShown(*w)); // hidden: no alpha daughter for A = 1
    QCOMPARE(alerts.beeps, 0);
}

void MainWindowTest::lookUpButtonShowsTheNuclide() {
    Alerts alerts;
    const auto w = open();
    lookUp(*w, "20", "10");
    QCOMPARE(text(*w, "STM0"), QString("19.992440175"));
    // 20 nucleons times 8.03224 MeV is 160.6448 MeV.
    QCOMPARE(text(*w, "STBE"), QString("160.644800"));
    QCOMPARE(text(*w, "STBEA"), QString("8.03224"));
    QCOMPARE(text(*w, "STZ1"), QString("10"));
    QCOMPARE(text(*w, "STpCS"), QString("Na"));
    // 20.007354 - 19.992440175 = 0.014913825 for Na, and 19.999981 - 19.992440175 = 0.007540825
    // for F. Both neighbours are heavier, hence "Stable" below.
    QCOMPARE(text(*w, "STpDM"), QString("0.014913825"));
    QCOMPARE(text(*w, "STmDM"), QString("0.007540825"));
    QCOMPARE(text(*w, "STmmCS"), QString("O "));
    QCOMPARE(text(*w, "STBPred"), QString("Stable"));
    // The step to O-16 is 19.992440175 - 15.994914619 = 3.997525556 u, below the helium mass.
    QCOMPARE(text(*w, "STAPred"), QString("Stable"));
    QCOMPARE(alerts.beeps, 0);
    // Typing alone looks nothing up.
    type(*w, "EFZ", "11");
    QCOMPARE(text(*w, "STZ0"), QString("10"));
}

void MainWindowTest::returnKeyPressesLookUp() {
    const auto w = open();
    type(*w, "EFA", "20");
    type(*w, "EFZ", "11");
    QTest::keyClick(&entry(*w, "EFZ"), Qt::Key_Return);
    QCOMPARE(text(*w, "STCS0"), QString("Na"));
    // Ne-20 is lighter than Na-20 by 0.014913825 u, well over two electron masses, so the verdict
    // is beta-plus and not capture.
    QCOMPARE(text(*w, "STBPred"), QString("e+"));
    type(*w, "EFZ", "9");
    // The keypad's Enter is a different key code from Return, and here it is sent to the other
    // field: both keys and both fields must reach the button.
    QTest::keyClick(&entry(*w, "EFA"), Qt::Key_Enter);
    QCOMPARE(text(*w, "STCS0"), QString("F "));
}

// Each row has one entry out of range and the other acceptable, so the refusal can be put down to
// that entry. Text without a number counts as 0.
void MainWindowTest::rejectedLookUpChangesNothing_data() {
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("Z");
    QTest::newRow("A 0") << "0"
                         << "10";
    QTest::newRow("A 301") << "301"
                           << "10";
    QTest::newRow("Z 0") << "20"
                         << "0";
    QTest::newRow("A not a number") << "iron"
                                    << "10";
    QTest::newRow("A empty") << ""
                             << "10";
    QTest::newRow("Z negative") << "20"
                                << "-1";
}

void MainWindowTest::rejectedLookUpChangesNothing() {
    QFETCH(QString, A);
    QFETCH(QString, Z);
    Alerts alerts;
    const auto w = open();
    lookUp(*w, "101", "45"); // shows the footnote: it must stay shown
    QVERIFY(caveatShown(*w));
    const QStringList before = allLabels(*w);
    lookUp(*w, A, Z);
    // The look-up for A = 101 above was accepted, so the one beep belongs to the refused entry.
    QCOMPARE(alerts.beeps, 1);
    QCOMPARE(allLabels(*w), before);
    // The refused text stays in the fields for the user to correct; it is neither reset nor
    // rewritten as a number.
    QCOMPARE(entry(*w, "EFA").text(), A);
    QCOMPARE(entry(*w, "EFZ").text(), Z);
}

void MainWindowTest::footnoteFollowsTheAlphaVerdict() {
    const auto w = open();
    lookUp(*w, "101", "45");
    QCOMPARE(text(*w, "STAPred"), QString("Unstable*"));
    QVERIFY(caveatShown(*w));
    // 101.905608 - 97.902608 = 4.003 u, just above helium, so the footnote's verdict must also
    // come up for a second nuclide in a row.
    lookUp(*w, "102", "46");
    QCOMPARE(text(*w, "STAPred"), QString("Unstable*"));
    // A is below 100 here and the difference is under the helium mass, so the footnote shown by
    // the earlier look-ups has to be hidden again.
    lookUp(*w, "20", "10");
    QCOMPARE(text(*w, "STAPred"), QString("Stable"));
    QVERIFY(!caveatShown(*w));
}

// The last column tells how far a click got. The labels start at Ne-20, so "*" means that the
// look-up ran and found no nuclide. In rows ending in "10" with a beep, the step or the look-up
// was refused and the old labels stayed.
void MainWindowTest::steppers_data() {
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("newA");
    QTest::addColumn<QString>("newZ");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("shownZ"); // STZ0 afterwards
    QTest::newRow("A up to 300") << "299"
                                 << "1"
                                 << "LAA" << true << "300"
                                 << "1" << 0 << "*";
    QTest::newRow("A up from 300 refused") << "300"
                                           << "1"
                                           << "LAA" << true << "300"
                                           << "1" << 1 << "10";
    QTest::newRow("A down to 1") << "2"
                                 << "1"
                                 << "LAA" << false << "1"
                                 << "1" << 0 << "*";
    QTest::newRow("A down from 1 refused") << "1"
                                           << "1"
                                           << "LAA" << false << "1"
                                           << "1" << 1 << "10";
    QTest::newRow("A down to 20") << "21"
                                  << "10"
                                  << "LAA" << false << "20"
                                  << "10" << 0 << "10";
    QTest::newRow("A up from a typed 0") << "0"
                                         << "1"
                                         << "LAA" << true << "1"
                                         << "1" << 0 << "*";
    // The step itself is accepted and writes 499 into the field; the look-up that follows refuses
    // it. That is why the field changes, one beep sounds and the labels stay.
    QTest::newRow("A down from a typed 500 then the look-up beeps") << "500"
                                                                    << "10"
                                                                    << "LAA" << false << "499"
                                                                    << "10" << 1 << "10";
    QTest::newRow("A up from text that is no number") << "iron"
                                                      << "1"
                                                      << "LAA" << true << "1"
                                                      << "1" << 0 << "*";
    QTest::newRow("Z up, even A, to the bound") << "20"
                                                << "14"
                                                << "LAZ" << true << "20"
                                                << "15" << 0 << "*";
    QTest::newRow("Z up, even A, past the bound") << "20"
                                                  << "15"
                                                  << "LAZ" << true << "20"
                                                  << "15" << 1 << "10";
    QTest::newRow("Z up, odd A, past the bound") << "21"
                                                 << "15"
                                                 << "LAZ" << true << "21"
                                                 << "15" << 1 << "10";
    // The labels still show A = 20, whose bound of 20 / 2 + 5 = 15 would refuse this step. The
    // typed 40 gives 25, so Z = 21 is accepted.
    QTest::newRow("Z up measures against the typed A") << "40"
                                                       << "20"
                                                       << "LAZ" << true << "40"
                                                       << "21" << 0 << "*";
    QTest::newRow("Z down to 9") << "20"
                                 << "10"
                                 << "LAZ" << false << "20"
                                 << "9" << 0 << "9";
    QTest::newRow("Z down from 1 refused") << "20"
                                           << "1"
                                           << "LAZ" << false << "20"
                                           << "1" << 1 << "10";
    // 30 is past the upper bound of 15 for A = 20, but that bound applies to steps up; a step down
    // checks just that Z stays at 1 or more.
    QTest::newRow("Z down from a typed 30 is accepted") << "20"
                                                        << "30"
                                                        << "LAZ" << false << "20"
                                                        << "29" << 0 << "*";
    QTest::newRow("Z up with A typed 500 then the look-up beeps") << "500"
                                                                  << "100"
                                                                  << "LAZ" << true << "500"
                                                                  << "101" << 1 << "10";
    // The field is read as the number 9 and written back as plain "10", so the zeros do not
    // survive an accepted step.
    QTest::newRow("Z up replaces leading zeros") << "20"
                                                 << "009"
                                                 << "LAZ" << true << "20"
                                                 << "10" << 0 << "10";
    // The entry counts as 300, from which A cannot rise. A refused step leaves the field alone, so
    // the text does not turn into "300".
    QTest::newRow("refused step keeps a fraction as typed") << "300.5"
                                                            << "1"
                                                            << "LAA" << true << "300.5"
                                                            << "1" << 1 << "10";
}

void MainWindowTest::steppers() {
    QFETCH(QString, A);
    QFETCH(QString, Z);
    QFETCH(QString, arrows);
    QFETCH(bool, up);
    QFETCH(QString, newA);
    QFETCH(QString, newZ);
    QFETCH(int, beeps);
    QFETCH(QString, shownZ);
    Alerts alerts;
    const auto w = open();
    // Without this look-up the labels would be placeholders already, and a look-up that found
    // nothing could not be told from one that did not run.
    lookUp(*w, "20", "10"); // the labels show Ne-20 before the step
    type(*w, "EFA", A);
    type(*w, "EFZ", Z);
    // The temporary byte array lives until the end of this statement, which is long enough for the
    // call to use its characters.
    clickArrow(*w, arrows.toLatin1().constData(), up);
    QCOMPARE(entry(*w, "EFA").text(), newA);
    QCOMPARE(entry(*w, "EFZ").text(), newZ);
    QCOMPARE(alerts.beeps, beeps);
    QCOMPARE(text(*w, "STZ0"), shownZ);
}

void MainWindowTest::heldArrowRepeats() {
    Alerts alerts;
    const auto w = open();
    QWidget* arrows = &w->ControlByName("LAZ")->Widget();
    QTest::mousePress(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, 2));
    // The first step comes with the press itself, not with the release: Z goes from its initial 1
    // to 2.
    QCOMPARE(entry(*w, "EFZ").text(), QString("2"));
    // Waits for at least two repeats, up to five seconds, so the test does not depend on the exact
    // repeat rate.
    QTRY_VERIFY_WITH_TIMEOUT(entry(*w, "EFZ").text().toInt() >= 4, 5000);
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, 2));
    const QString released = entry(*w, "EFZ").text();
    // Leaves time for a repeat that wrongly went on after the release to show itself in the field.
    QTest::qWait(300);
    QCOMPARE(entry(*w, "EFZ").text(), released);
    // For A = 1 the bound is 1 / 2 + 5 = 5.5, so Z = 5 is the last value a held arrow can reach.
    QVERIFY(released.toInt() <= 5); // the bound at A = 1 stops it
}

// The last column is about the Look Up click alone. What decides is A after it has been brought
// into the range of int: "1e400" and 2^31 both end at the largest int, far above 300, and are
// refused.
void MainWindowTest::hostileEntries_data() {
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<bool>("beeps");
    QTest::newRow("100000 digits") << QString(100000, '9') << QString(100000, '9') << true;
    QTest::newRow("huge exponent") << "1e400"
                                   << "20" << true;
    QTest::newRow("2^31") << "2147483648"
                          << "10" << true;
    // Z has no upper limit in the look-up, so this entry is accepted without a beep and finds no
    // nuclide.
    QTest::newRow("Z at the 32-bit limit") << "20"
                                           << "2147483647" << false;
    QTest::newRow("negative limit") << "-2147483648"
                                    << "-2147483648" << true;
    QTest::newRow("NaN text") << "nan"
                              << "nan" << true;
    QTest::newRow("unicode") << QString::fromUtf8("\xE2\x88\x86\xF0\x9F\x98\x80") << "1" << true;
    // Leading blanks and a plus sign are read as part of the number, so this is an ordinary
    // look-up of Ne-20.
    QTest::newRow("blanks and signs") << "  +20"
                                      << " +10 " << false;
}

void MainWindowTest::hostileEntries() {
    QFETCH(QString, A);
    QFETCH(QString, Z);
    QFETCH(bool, beeps);
    Alerts alerts;
    const auto w = open();
    // Set in one go and not typed, as 100000 digits would otherwise be sent as single key events.
    entry(*w, "EFA").setText(A);
    entry(*w, "EFZ").setText(Z);
    QCOMPARE(entry(*w, "EFA").text(), A); // nothing limits what the fields take
    QTest::mouseClick(w->findChild<QPushButton*>("PBLook"), Qt::LeftButton);
    // Checked before the arrows are clicked, since those clicks may beep as well.
    QCOMPARE(alerts.beeps, beeps ? 1 : 0);
    // The four clicks work on whatever the click before left in the fields. Their results are not
    // compared; what matters is that no exception is left pending afterwards.
    for (const char* arrows : {"LAA", "LAZ"})
        for (const bool up : {true, false})
            clickArrow(*w, arrows, up);
    QVERIFY(!fw::TakePendingException());
}

void MainWindowTest::tooShortTableShowsTheMessage() {
    // The window's own Open reads the mass-table resource: here a text of 38 lines.
    struct ShortTable : fw::ResourceFork {
        // Answers each request with the same text, whatever type and number are asked for. It is
        // the fixture's table without nuclides, cut by its last character.
        fw::String GetResource(std::string_view, std::int32_t) override {
            const auto t = fixture::table({});
            return t.substr(0, t.size() - 1);
        }
    };
    // Must be in place before the window is built, because the table is read while it opens.
    const auto previous = fw::SetResourceForkFactory([] { return std::make_unique<ShortTable>(); });
    Alerts alerts;
    {
        // The plain window and not FixtureWindow, so that its own opening step runs. The inner
        // block destroys it before the former factory is put back.
        MainWndo w;
        w.Construct();
        QCOMPARE(alerts.messages, std::vector<std::string>{"Bug: Did not find data"});
        // These are the texts the window is laid out with. They and the visible footnote prove
        // that no look-up ran, as one would have replaced them with placeholders or values.
        QCOMPARE(text(w, "STSym"), QString("H")); // no look-up ran
        QCOMPARE(text(w, "STM0"), QString("0"));
        QVERIFY(caveatShown(w));
        // The entry is valid, so the look-up runs even though the index was not filled. It then
        // overwrites the layout's texts and hides the footnote.
        lookUp(w, "12", "6"); // later look-ups find every slot empty
        QCOMPARE(text(w, "STSym"), QString("**"));
        QCOMPARE(text(w, "STBPred"), QString("*"));
        QCOMPARE(text(w, "STAPred"), QString("*"));
        QVERIFY(!caveatShown(w));
    }
    // The failed reading still counts as loaded, so the short text is kept for later windows in
    // this run.
    QVERIFY(AtomicMasses.IsLoaded());
    fw::SetResourceForkFactory(previous);
}

void MainWindowTest::indexIsEmptyBeforeOpen() {
    // The table is read when the window opens, so before Construct the index has its full size but
    // no isobars.
    const MainWndo w; // made, not yet built
    QCOMPARE(w.IsobarList.Ubound(), MaxA);
    for (const auto& slot : w.IsobarList)
        QVERIFY(!slot);
}

void MainWindowTest::accessorReturnsTheOpenWindow() {
    Alerts alerts; // the table read earlier in this run is the short one
    QStringList steps;
    // The hook keeps a reference to the local list. The text arrives as a view with a length and
    // is converted by that length, as a view need not end in a zero.
    const auto previous = fw::SetTraceHook(
        [&](std::string_view s) { steps << QString::fromUtf8(s.data(), qsizetype(s.size())); });
    MainWndo& first = MainWndo::Get();
    MainWndo& second = MainWndo::Get();
    // Put back before the first comparison: a failing one returns from the test at once and would
    // leave a hook that refers to a list already gone.
    fw::SetTraceHook(previous);
    QCOMPARE(&first, &second);
    // One layout and one opening for two calls: the first call makes and builds the window, the
    // second returns the same one.
    QCOMPARE(steps.count("MainWndo.MainWndo Layout"), 1);
    QCOMPARE(steps.count("MainWndo.MainWndo Open"), 1);
    // Deleting the window must also take it off the record of implicit windows, otherwise the next
    // request would get a dangling pointer.
    delete &first;
    QVERIFY(!fw::GetImplicitWindow(MainWndo::ClassName));
}

// The nuclides are picked to reach different verdicts with the real masses: 7Be gives capture
// where 40K and 64Cu give beta-plus, and 209Bi gets the footnote where 238U, also above A = 100,
// does not.
void MainWindowTest::realTable_data() {
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<bool>("caveat");
    QTest::newRow("14C") << "14"
                         << "6"
                         << "e-"
                         << "Stable" << false;
    QTest::newRow("40K") << "40"
                         << "19"
                         << "e-, e+"
                         << "Stable" << false;
    QTest::newRow("64Cu") << "64"
                          << "29"
                          << "e-, e+"
                          << "Stable" << false;
    QTest::newRow("209Bi") << "209"
                           << "83"
                           << "Stable"
                           << "Unstable*" << true;
    QTest::newRow("238U") << "238"
                          << "92"
                          << "Stable"
                          << "Unstable" << false;
    // Unstable against alpha decay, but A is not above 100, so there is no asterisk and no
    // footnote.
    QTest::newRow("8Be") << "8"
                         << "4"
                         << "Stable"
                         << "Unstable" << false;
    QTest::newRow("56Fe") << "56"
                          << "26"
                          << "Stable"
                          << "Stable" << false;
    QTest::newRow("7Be") << "7"
                         << "4"
                         << "EC"
                         << "Stable" << false;
    // Accepted, as Z may exceed A, but neither the nuclide nor an alpha daughter exists, so both
    // verdicts are "*".
    QTest::newRow("Z far above A") << "20"
                                   << "60"
                                   << "*"
                                   << "*" << false;
}

void MainWindowTest::realTable() {
    QFETCH(QString, A);
    QFETCH(QString, Z);
    QFETCH(QString, beta);
    QFETCH(QString, alpha);
    QFETCH(bool, caveat);
    // Read once for all rows and straight from the resource fork. The shared table may hold the
    // short text left by tooShortTableShowsTheMessage, so it cannot be used here.
    static const std::string real = fw::appResourceForkGetter()->GetResource("TEXT", 168);
    Alerts alerts;
    const auto w = open(real);
    lookUp(*w, A, Z);
    QCOMPARE(text(*w, "STBPred"), beta);
    QCOMPARE(text(*w, "STAPred"), alpha);
    QCOMPARE(caveatShown(*w), caveat);
    QCOMPARE(alerts.beeps, 0);
    // One mass is compared in full, to show that the digits of the real table reach the label and
    // not just the verdicts.
    if (A == "238")
        QCOMPARE(text(*w, "STM0"), QString("238.050788247"));
}

// Makes the application object that the widgets, key clicks and repeat timer in these tests need.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
