// The look-up's decisions and texts, and the steppers' bounds, without a window.

#include "mainwindow/lookup.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

// A small index made row by row: (A, Z, mass in u), with binding energy per nucleon 1 MeV.
class Table {
public:
    // A negative N means "derive it": add(56, 26, ...) stores 56 - 26 = 30. Passing N stores it as
    // given, which lets a test plant a wrong one.
    Table& add(int A, int Z, double M, const std::string& Sy = "Xx", int N = -1) {
        const int n = N < 0 ? A - Z : N;
        // The first row of a mass number becomes the Isobar itself and later rows are appended to
        // its NucList. After add(20, 10, ...) and add(20, 11, ...), Z = 10 is in the Isobar and Z
        // = 11 in the list, so the order of the calls decides which place a test exercises.
        if (!isobars[A])
            isobars[A] = std::make_shared<Isobar>(n, Z, Sy, M, 1.0);
        else
            isobars[A]->NucList.Append(std::make_shared<const Nuclide>(n, Z, Sy, M, 1.0));
        return *this;
    }

    // Slots start out empty, and a test that adds no rows relies on that.
    IsobarArray isobars{MaxA};
};

// Turns the result into a map so that a test can ask for a label by name. The map loses the order
// and would hide a label written twice, so writesEveryLabelOnceInOrder reads the labels directly.
std::map<std::string, std::string> texts(const LookUpResult& r) {
    std::map<std::string, std::string> out;
    for (const auto& [label, text] : r.labels)
        out[std::string(label)] = text;
    return out;
}

// A refused look-up gives an empty map. Asking it for a label then yields an empty text, so the
// comparison fails instead of an empty optional being read.
std::map<std::string, std::string> lookUp(const Table& t, int A, int Z) {
    const auto r = LookUp(t.isobars, A, Z);
    return r ? texts(*r) : std::map<std::string, std::string>{};
}

// Masses for the beta cases: the nuclide (10, 5) at 10 u, its isobars offset from it.
constexpr double M0 = 10.0;

} // namespace

// Lets QTest keep optional masses in a data column and QFETCH take them out again. It has to stand
// outside any namespace and before the first use as a column type.
Q_DECLARE_METATYPE(std::optional<double>)

class LookUpTest : public QObject {
    Q_OBJECT

private slots:
    void rejectedEntries_data();
    void rejectedEntries();
    void betaVerdict_data();
    void betaVerdict();
    void electronCaptureThreshold();
    void alphaVerdict_data();
    void alphaVerdict();
    void nuclideTexts();
    void missingNuclide();
    void laterRowsWin();
    void neutronNumbersFromAAndZ();
    void protonNumberOneShowsTheNeutron();
    void writesEveryLabelOnceInOrder();
    void entryValue_data();
    void entryValue();
    void steps_data();
    void steps();
};

// The rows pin the accepted range: A from 1 to 300, Z from 1 with no upper bound. Z may exceed A,
// as in A = 12 with Z = 40; such a look-up runs and finds nothing.
void LookUpTest::rejectedEntries_data() {
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("Z");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("A 0") << 0 << 1 << false;
    QTest::newRow("A 1") << 1 << 1 << true;
    QTest::newRow("A 300") << 300 << 1 << true;
    QTest::newRow("A 301") << 301 << 1 << false;
    QTest::newRow("A negative") << -5 << 1 << false;
    QTest::newRow("A largest") << std::numeric_limits<int>::max() << 1 << false;
    QTest::newRow("Z 0") << 12 << 0 << false;
    QTest::newRow("Z negative") << 12 << -3 << false;
    QTest::newRow("Z above A") << 12 << 40 << true;
    QTest::newRow("Z largest") << 12 << std::numeric_limits<int>::max() << true;
}

void LookUpTest::rejectedEntries() {
    QFETCH(int, A);
    QFETCH(int, Z);
    QFETCH(bool, accepted);
    // The table stays empty on purpose: whether an entry is accepted depends on the numbers alone,
    // not on the nuclide being present.
    Table t;
    const auto r = LookUp(t.isobars, A, Z);
    QCOMPARE(r.has_value(), accepted);
    if (r && Z == std::numeric_limits<int>::max()) // Z + 1 does not wrap around
        QCOMPARE(texts(*r)["STZ0"], "*"s);
}

// Differences are neighbour minus nuclide, in u, so a negative one means that the neighbour is
// lighter and the decay can happen. A lighter Z+1 gives "e-". A lighter Z-1 gives "EC" while the
// gap is under two electron masses, about 0.0011 u, and "e+" from there on: -0.0005 is capture,
// -0.002 is beta-plus.
void LookUpTest::betaVerdict_data() {
    QTest::addColumn<bool>("nuclide");
    QTest::addColumn<std::optional<double>>("plusOne");  // mass difference of Z+1
    QTest::addColumn<std::optional<double>>("minusOne"); // mass difference of Z-1
    QTest::addColumn<QString>("verdict");
    const std::optional<double> none;
    QTest::newRow("nuclide missing") << false << std::optional(-0.5) << std::optional(-0.5) << "*";
    QTest::newRow("both neighbours heavier")
        << true << std::optional(0.01) << std::optional(0.01) << "Stable";
    // A missing neighbour counts as no decay in that direction, not as unknown; just the missing
    // nuclide itself makes the verdict "*".
    QTest::newRow("both neighbours missing") << true << none << none << "Stable";
    QTest::newRow("beta-minus only") << true << std::optional(-0.01) << std::optional(0.01) << "e-";
    QTest::newRow("beta-minus, Z-1 missing") << true << std::optional(-0.01) << none << "e-";
    QTest::newRow("electron capture only")
        << true << std::optional(0.01) << std::optional(-0.0005) << "EC";
    QTest::newRow("beta-plus only") << true << none << std::optional(-0.002) << "e+";
    QTest::newRow("beta-minus and electron capture")
        << true << std::optional(-0.01) << std::optional(-0.0005) << "e-, EC";
    QTest::newRow("beta-minus and beta-plus")
        << true << std::optional(-0.01) << std::optional(-0.002) << "e-, e+";
    // Equal masses release no energy, so the test for a lighter neighbour has to be strict.
    QTest::newRow("zero differences add nothing")
        << true << std::optional(0.0) << std::optional(0.0) << "Stable";
}

void LookUpTest::betaVerdict() {
    QFETCH(bool, nuclide);
    QFETCH(std::optional<double>, plusOne);
    QFETCH(std::optional<double>, minusOne);
    QFETCH(QString, verdict);
    Table t;
    // Without the nuclide, the Z+1 row comes first and becomes the Isobar itself, so that case
    // also covers a slot whose first row is not the one looked for.
    if (nuclide)
        t.add(10, 5, M0);
    if (plusOne)
        t.add(10, 6, M0 + *plusOne);
    if (minusOne)
        t.add(10, 4, M0 + *minusOne);
    auto shown = lookUp(t, 10, 5);
    QCOMPARE(QString::fromStdString(shown["STBPred"]), verdict);
    if (!nuclide) { // the neighbours show, their differences cannot
        QCOMPARE(shown["STpDM"], "*"s);
        QCOMPARE(shown["STmDM"], "*"s);
        QCOMPARE(shown["STpZ"], "6"s);
        QCOMPARE(shown["STmCS"], "Xx"s);
    }
}

void LookUpTest::electronCaptureThreshold() {
    // A difference of exactly two electron masses is beta-plus; just below it, capture.
    Table exact, below;
    // The Z-1 mass is 0.0 so that the subtraction gives back the first mass exactly. With masses
    // near M0, rounding could push the difference across the threshold. nextafter then supplies
    // the largest double still below it.
    exact.add(10, 5, TwoElectronMasses).add(10, 4, 0.0);
    below.add(10, 5, std::nextafter(TwoElectronMasses, 0.0)).add(10, 4, 0.0);
    QCOMPARE(lookUp(exact, 10, 5)["STBPred"], "e+"s);
    QCOMPARE(lookUp(below, 10, 5)["STBPred"], "EC"s);
}

// The verdict compares the size of the mass difference to the daughter (A - 4, Z - 2) with the
// mass of helium. No daughter gives "*", whatever else is known; a daughter without the nuclide
// gives "?".
void LookUpTest::alphaVerdict_data() {
    QTest::addColumn<int>("A");
    QTest::addColumn<bool>("nuclide");
    QTest::addColumn<bool>("daughter");
    QTest::addColumn<double>("nuclideMass");
    QTest::addColumn<double>("daughterMass");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("caveat");
    // The smallest double above the helium mass, so the rows using it test a strict comparison;
    // 5.0 just sets the upward direction.
    const double above = std::nextafter(HeliumMass, 5.0);
    QTest::newRow("daughter missing") << 120 << true << false << 10.0 << 0.0 << "*" << false;
    // Here the daughter row lands in slot 0, since 4 - 4 = 0. The "*" shows that the look-up
    // leaves that slot alone even when it is filled; at A = 5 the daughter in slot 1 does count.
    QTest::newRow("A 4 never looks at slot 0") << 4 << true << true << 10.0 << 0.0 << "*" << false;
    QTest::newRow("A 5 looks at slot 1") << 5 << true << true << 10.0 << 0.0 << "Unstable" << false;
    QTest::newRow("nuclide missing") << 120 << false << true << 10.0 << 0.0 << "?" << false;
    QTest::newRow("exactly helium is stable")
        << 120 << true << true << HeliumMass << 0.0 << "Stable" << false;
    QTest::newRow("lighter than helium") << 120 << true << true << 3.0 << 0.0 << "Stable" << false;
    // The asterisk and the footnote need both A above 100 and a difference below AlphaCaveatMass.
    // The next two rows break one condition each: A = 100, and a difference of exactly that mass.
    QTest::newRow("just above helium at A 101")
        << 101 << true << true << above << 0.0 << "Unstable*" << true;
    QTest::newRow("just above helium at A 100")
        << 100 << true << true << above << 0.0 << "Unstable" << false;
    QTest::newRow("exactly the caveat mass at A 101")
        << 101 << true << true << AlphaCaveatMass << 0.0 << "Unstable" << false;
    QTest::newRow("well above helium") << 238 << true << true << 10.0 << 0.0 << "Unstable" << false;
    // Daughter minus nuclide is +10 here where a decay would give a negative number. The verdict
    // ignores the sign, so 10 is above helium and reads "Unstable".
    QTest::newRow("a heavier daughter counts by size")
        << 120 << true << true << 0.0 << 10.0 << "Unstable" << false;
    // Masses read from "1e999" are infinite: their difference is no number, not above helium.
    const double infinite = std::numeric_limits<double>::infinity();
    // Infinity minus infinity is NaN, and each ordering comparison with NaN is false, so the
    // "above helium" branch is not taken.
    QTest::newRow("a difference that is no number is stable")
        << 120 << true << true << infinite << infinite << "Stable" << false;
}

void LookUpTest::alphaVerdict() {
    QFETCH(int, A);
    QFETCH(bool, nuclide);
    QFETCH(bool, daughter);
    QFETCH(double, nuclideMass);
    QFETCH(double, daughterMass);
    QFETCH(QString, verdict);
    QFETCH(bool, caveat);
    Table t;
    if (nuclide)
        t.add(A, 40, nuclideMass);
    // Z is fixed at 40 throughout this test, so the daughter has Z = 38. The verdict depends on A
    // and the masses, not on Z.
    if (daughter)
        t.add(A - 4, 38, daughterMass);
    const auto r = LookUp(t.isobars, A, 40);
    QVERIFY(r);
    auto shown = texts(*r);
    QCOMPARE(QString::fromStdString(shown["STAPred"]), verdict);
    QCOMPARE(r->caveatVisible, caveat);
    // The daughter's own values show without the nuclide, but a difference needs both masses.
    if (daughter && !nuclide) {
        QCOMPARE(shown["STmmZ"], "38"s);
        QCOMPARE(shown["STmmDM"], "*"s);
    }
}

void LookUpTest::nuclideTexts() {
    Table t;
    t.add(56, 26, 55.934937475, "Fe")
        .add(56, 27, 55.939838798, "Co")
        .add(52, 24, 51.940507472, "Cr");
    // Repeats (56, 26) with a real binding energy in place of the 1.0 that add stores. The texts
    // below can hold only if this row replaces the first one.
    t.isobars[56]->NucList.Append(std::make_shared<const Nuclide>(30, 26, "Fe", 55.934937475,
                                                                  8.790323)); // the later row
    auto shown = lookUp(t, 56, 26);
    QCOMPARE(shown["STM0"], "55.934937475"s);
    QCOMPARE(shown["STM1"], shown["STM0"]);
    QCOMPARE(shown["STM2"], shown["STM0"]);
    QCOMPARE(shown["STSym"], "Fe"s);
    // The total is the mass number times the energy per nucleon: 56 * 8.790323 = 492.258088.
    QCOMPARE(shown["STBE"], "492.258088"s);
    QCOMPARE(shown["STBEA"], "8.790323"s);
    QCOMPARE(shown["STpM"], "55.939838798"s);
    QCOMPARE(shown["STpDM"], "0.004901323"s);
    QCOMPARE(shown["STmmDM"], "-3.994430003"s); // 51.940507472 - 55.934937475, shown signed
    QCOMPARE(shown["STmM"], "*"s);
    QCOMPARE(shown["STmCS"], "**"s);
    // Co is heavier by 0.004901323 and Z = 25 has no row, so neither beta decay applies. For
    // alpha, 3.994430003 is below the helium mass of about 4.0026.
    QCOMPARE(shown["STBPred"], "Stable"s);
    QCOMPARE(shown["STAPred"], "Stable"s);
}

void LookUpTest::missingNuclide() {
    Table t; // every slot empty, as after a failed table reading
    const auto r = LookUp(t.isobars, 12, 6);
    QVERIFY(r);
    // Symbols take two characters and so show "**" when unknown, other labels a single "*". This
    // holds for Z and N too: the look-up does not echo the entered numbers when no nuclide is
    // found.
    for (const auto& [label, text] : r->labels) {
        const bool symbol = label.find("CS") != std::string_view::npos || label == "STSym";
        QCOMPARE(text, symbol ? "**"s : "*"s);
    }
    QVERIFY(!r->caveatVisible);
}

// Both kinds of repeat are covered: for (20, 10) and (16, 8) the earlier row is the Isobar itself
// and the later one is in its list, while for Z = 11 and Z = 9 both rows are in the list.
void LookUpTest::laterRowsWin() {
    Table t;
    t.add(20, 10, 20.1).add(20, 10, 20.2).add(20, 11, 20.3).add(20, 11, 20.4);
    t.add(20, 9, 20.5).add(20, 9, 20.6).add(16, 8, 16.1).add(16, 8, 16.2);
    auto shown = lookUp(t, 20, 10);
    QCOMPARE(shown["STM0"], "20.200000"s);
    QCOMPARE(shown["STpM"], "20.400000"s);
    QCOMPARE(shown["STmM"], "20.600000"s);
    QCOMPARE(shown["STmmM"], "16.200000"s);
}

void LookUpTest::neutronNumbersFromAAndZ() {
    Table t; // rows whose stored N is wrong: the shown ones follow from A and Z
    t.add(20, 10, 20.0, "Ne", 99).add(20, 11, 20.0, "Na", 99).add(20, 9, 20.0, "F ", 99);
    t.add(16, 8, 16.0, "O ", 99);
    // Expected are 20 - 10 = 10, 20 - 11 = 9, 20 - 9 = 11 and, for the alpha daughter, 16 - 8 = 8;
    // a 99 would mean that the stored number was shown.
    auto shown = lookUp(t, 20, 10);
    QCOMPARE(shown["STN0"], "10"s);
    QCOMPARE(shown["STN1"], "10"s);
    QCOMPARE(shown["STpN"], "9"s);
    QCOMPARE(shown["STmN"], "11"s);
    QCOMPARE(shown["STmmN"], "8"s);
    QCOMPARE(shown["STmCS"], "F "s); // a one-letter symbol keeps its blank
}

// Z = 0 is refused as an entry but must still be found as the Z-1 neighbour of hydrogen. A - 4 is
// negative here, so the alpha verdict has to be "*" without a slot being read.
void LookUpTest::protonNumberOneShowsTheNeutron() {
    Table t;
    t.add(1, 0, 1.00866491574, " n").add(1, 1, 1.00782503207, "H ");
    auto shown = lookUp(t, 1, 1);
    QCOMPARE(shown["STmZ"], "0"s);
    QCOMPARE(shown["STmCS"], " n"s);
    QCOMPARE(shown["STM0"], "1.007825032"s);
    QCOMPARE(shown["STBPred"], "Stable"s); // the neutron is heavier
    QCOMPARE(shown["STAPred"], "*"s);
}

void LookUpTest::writesEveryLabelOnceInOrder() {
    Table t;
    // One row is enough: labels of the missing neighbours and the missing daughter are written as
    // well, in their usual places.
    t.add(10, 5, 10.0);
    const char* order[] = {"STM0",  "STM1",  "STM2",   "STZ0",   "STZ1",    "STN0",
                           "STN1",  "STCS0", "STCS1",  "STBE",   "STBEA",   "STSym",
                           "STpM",  "STpZ",  "STpN",   "STpDM",  "STpCS",   "STmM",
                           "STmZ",  "STmN",  "STmDM",  "STmCS",  "STBPred", "STmmM",
                           "STmmZ", "STmmN", "STmmCS", "STmmDM", "STAPred"};
    const auto r = LookUp(t.isobars, 10, 5);
    QVERIFY(r);
    for (std::size_t i = 0; i < std::size(order); ++i)
        QCOMPARE(r->labels[i].label, std::string_view(order[i]));
}

// An entry counts as its leading number, cut to a whole one and held within the range of int. Text
// with no leading number is 0, which the look-up then refuses for A and for Z.
void LookUpTest::entryValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "56" << 56;
    QTest::newRow("blanks and fraction") << "  12.9" << 12;
    QTest::newRow("trailing letters") << "14C" << 14;
    QTest::newRow("word") << "iron" << 0;
    QTest::newRow("empty") << "" << 0;
    // This is too large even for a double, while -1e300 in the next row fits a double but not an
    // int. Both must end at the limit of int, since converting an out-of-range double to int is
    // undefined.
    QTest::newRow("huge") << QString(100000, '9') << std::numeric_limits<int>::max();
    QTest::newRow("huge negative") << "-1e300" << std::numeric_limits<int>::min();
}

void LookUpTest::entryValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(EntryValue(text.toStdString()), value);
}

// Each step checks just the bound it moves towards, so a typed value beyond the other bound can be
// stepped back: A up from 0 gives 1 and A down from 500 gives 499.
void LookUpTest::steps_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("A");        // for the Z step up
    QTest::addColumn<int>("expected"); // -1: refused
    // The rows at these limits check that a step is refused before the addition or subtraction
    // that would overflow.
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    QTest::newRow("A up to 300") << "A up" << 299 << 0 << 300;
    QTest::newRow("A up from 300 refused") << "A up" << 300 << 0 << -1;
    QTest::newRow("A up from 0") << "A up" << 0 << 0 << 1;
    QTest::newRow("A up from far below") << "A up" << min << 0 << min + 1;
    QTest::newRow("A up from the largest refused") << "A up" << max << 0 << -1;
    QTest::newRow("A down to 1") << "A down" << 2 << 0 << 1;
    QTest::newRow("A down from 1 refused") << "A down" << 1 << 0 << -1;
    QTest::newRow("A down from above the range") << "A down" << 500 << 0 << 499;
    QTest::newRow("A down from the smallest refused") << "A down" << min << 0 << -1;
    QTest::newRow("A down from the largest") << "A down" << max << 0 << max - 1;
    // Z may rise as far as A / 2 + 5. For A = 20 that is 15, for A = 21 it is 15.5, so 15 is the
    // last value in both cases; at A = 1 the bound of 5.5 lets 4 go to 5 and refuses 6.
    QTest::newRow("Z up, even A, to the bound") << "Z up" << 14 << 20 << 15;
    QTest::newRow("Z up, even A, past the bound") << "Z up" << 15 << 20 << -1;
    QTest::newRow("Z up, odd A, to the bound") << "Z up" << 14 << 21 << 15;
    QTest::newRow("Z up, odd A, past the bound") << "Z up" << 15 << 21 << -1;
    QTest::newRow("Z up at A 1") << "Z up" << 4 << 1 << 5;
    QTest::newRow("Z up at A 1, past 5.5") << "Z up" << 5 << 1 << -1;
    QTest::newRow("Z up at A 0") << "Z up" << 4 << 0 << 5;
    QTest::newRow("Z up, A above the range") << "Z up" << 100 << 500 << 101;
    // Half of 2147483647 plus 5 is 1073741828.5, so 1073741828 is the last Z allowed.
    QTest::newRow("Z up, largest A") << "Z up" << 1073741827 << max << 1073741828;
    QTest::newRow("Z up, largest Z refused") << "Z up" << max << max << -1;
    // Half of the smallest A is far below zero, so even Z = 1 lies past the bound.
    QTest::newRow("Z up, smallest A refused") << "Z up" << 0 << min << -1;
    QTest::newRow("Z down to 1") << "Z down" << 2 << 0 << 1;
    QTest::newRow("Z down from 1 refused") << "Z down" << 1 << 0 << -1;
    QTest::newRow("Z down from 0 refused") << "Z down" << 0 << 0 << -1;
    QTest::newRow("Z down from the smallest refused") << "Z down" << min << 0 << -1;
}

void LookUpTest::steps() {
    QFETCH(QString, step);
    QFETCH(int, value);
    QFETCH(int, A);
    QFETCH(int, expected);
    std::optional<std::int32_t> next;
    if (step == "A up")
        next = StepAUp(value);
    else if (step == "A down")
        next = StepADown(value);
    else if (step == "Z up")
        next = StepZUp(value, A);
    else
        next = StepZDown(value);
    // -1 can stand for a refusal because no accepted step in the table ends at -1.
    QCOMPARE(next.value_or(-1), expected);
}

// Makes no application object, so a test added here cannot use widgets.
QTEST_APPLESS_MAIN(LookUpTest)
#include "tst_lookup.moc"
