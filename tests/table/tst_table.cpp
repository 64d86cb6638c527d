/*
 * Checks the mass table from its small value types up to the full embedded data. The reader tests
 * build short texts with the fixture helpers, run ReadMassTable on them and flatten the resulting
 * index with contents, so one list comparison covers slot, row order and fields. The loader tests
 * swap the process-wide resource factory for a counting fake and put the previous one back at
 * their end. The last two tests fetch resource 168 through appResourceForkGetter, first comparing
 * it with the data file, then parsing it and checking known nuclides.
 */
#include "fixtures/masstablefixture.h"
#include "framework/resources.h"
#include "table/isobar.h"
#include "table/masstable.h"
#include "table/resourcetext.h"

#include <QFile>
#include <QTest>
#include <map>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What a test expects at one place of the index.
struct Placed {
    // The rows below fill this by position, so the field order matters: swapping N and Z would
    // still compile.
    int A;
    int N, Z;
    std::string Sy;
    double M, BEA;
};

// The index read back in order: slot by slot, then row order within a slot.
std::vector<Placed> contents(const IsobarArray& isobars) {
    std::vector<Placed> out;
    // Ubound is the last valid index, hence <=. A slot without any nuclide is null and has to be
    // skipped before NucList is touched.
    for (int A = 0; A <= isobars.Ubound(); ++A) {
        if (!isobars[A])
            continue;
        for (const auto& n : isobars[A]->NucList)
            out.push_back({A, n->N, n->Z, n->Sy, n->M, n->BEA});
    }
    return out;
}

// A resource file of fixed texts that counts its reads.
struct FakeResources {
    std::map<int, std::string> texts;
    std::map<int, int> reads;

    // The factory and the forks it makes hold a pointer to this object, so it must outlive both.
    fw::ResourceForkFactory factory() {
        return [this] {
            struct Fork : fw::ResourceFork {
                FakeResources* owner;
                explicit Fork(FakeResources* o) : owner(o) {}
                fw::String GetResource(std::string_view type, std::int32_t number) override {
                    if (type != "TEXT")
                        return {};
                    ++owner->reads[number];
                    // Indexing the map with an unknown number inserts an empty string, so a
                    // missing resource reads as empty instead of failing, and the read is still
                    // counted.
                    return owner->texts[number];
                }
            };
            return std::make_unique<Fork>(this);
        };
    }
};

// Gives QCOMPARE a std::string on both sides, so the characters are compared.
std::string symbol(const char* s) {
    return s;
}

} // namespace

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<Placed>)

class TableTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared here and takes the rows of a test from the
    // slot of the same name ending in _data.
    void nuclideTakesNeutronNumberFirst();
    void isobarKeepsAppendOrder();

    void loaderReadsOnce();
    void loaderCachesAnEmptyText();
    void loadersAreIndependent();

    void reading_data();
    void reading();
    void tooShortTable_data();
    void tooShortTable();

    void embeddedTableIsTheDataFile();
    void realTable();
};

void TableTest::nuclideTakesNeutronNumberFirst() {
    const Nuclide n(7, 3, "Li", 7.016, 5.6);
    QCOMPARE(n.N, 7);
    QCOMPARE(n.Z, 3);
    QCOMPARE(n.Sy, "Li"s);
    QCOMPARE(n.M, 7.016);
    QCOMPARE(n.BEA, 5.6);
}

void TableTest::isobarKeepsAppendOrder() {
    Isobar isobar(4, 3, "Li", 7.016, 5.6);
    QCOMPARE(isobar.NucList.Ubound(), 0);
    QCOMPARE(isobar.NucList[0]->N, 4);
    // Position 1 is one past the last index, so this insert appends.
    isobar.NucList.Insert(1, std::make_shared<const Nuclide>(0, 0, "", 0.0, 0.0));
    QCOMPARE(isobar.NucList.Ubound(), 1);
    QCOMPARE(isobar.NucList[1]->Sy, ""s);
    QVERIFY_THROWS_EXCEPTION(fw::OutOfBoundsException, isobar.NucList[2]);
}

void TableTest::loaderReadsOnce() {
    FakeResources fake;
    fake.texts[170] = "first";
    const auto previous = fw::SetResourceForkFactory(fake.factory());
    ResourceText loader(170);
    QVERIFY(!loader.IsLoaded());
    QCOMPARE(loader(), "first"s);
    // Changing the source after the first call tells a kept text from a fresh read: the answer
    // stays "first" and the count stays 1.
    fake.texts[170] = "changed";
    QCOMPARE(loader(), "first"s);
    QCOMPARE(fake.reads[170], 1);
    QVERIFY(loader.IsLoaded());

    loader.Exit();
    QCOMPARE(loader(), ""s); // released, still loaded: nothing is read again
    QCOMPARE(fake.reads[170], 1);
    fw::SetResourceForkFactory(previous);
}

// Being loaded must be remembered apart from the text itself. A loader that took an empty text to
// mean "not read yet" would reach a count of 2 here.
void TableTest::loaderCachesAnEmptyText() {
    FakeResources fake; // resource 171 is missing: it reads as empty
    const auto previous = fw::SetResourceForkFactory(fake.factory());
    ResourceText loader(171);
    QCOMPARE(loader(), ""s);
    QCOMPARE(loader(), ""s);
    QCOMPARE(fake.reads[171], 1);
    QVERIFY(loader.IsLoaded());
    fw::SetResourceForkFactory(previous);
}

void TableTest::loadersAreIndependent() {
    FakeResources fake;
    fake.texts = {{168, "table"}, {169, "<html>"}};
    const auto previous = fw::SetResourceForkFactory(fake.factory());
    // These two loaders are shared objects that outlive the test. The counts of 1 hold only if
    // nothing in the process has loaded them before; no other test here calls them.
    QCOMPARE(AtomicMasses(), "table"s);
    QVERIFY(!AboutTavolin.IsLoaded());
    QCOMPARE(fake.reads[169], 0);
    QCOMPARE(AboutTavolin(), "<html>"s);
    QCOMPARE(AtomicMasses(), "table"s);
    QCOMPARE(fake.reads[168], 1);
    QCOMPARE(fake.reads[169], 1);
    fw::SetResourceForkFactory(previous);
}

void TableTest::reading_data() {
    using fixture::nuclide;
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::vector<Placed>>("expected");

    // The binding energy goes from 7680.144 keV to 7.680144 MeV.
    const std::string c12 = nuclide(12, 6, "C", "12", "000000.000", "7680.144");
    const Placed c12Placed{12, 6, 6, "C ", 12.0, 7.680144};
    const std::string shortRow = fixture::line({"1", "1", "2", "H", "", "", ""});

    QTest::newRow("39 lines, the last without a line feed")
        << fixture::rowsOnly({c12}) << std::vector<Placed>{c12Placed};
    // The piece after the final line feed has no fields, so its mass number reads as 0. It is last
    // in the text but first in the expected list, because contents starts at slot 0.
    QTest::newRow("final line feed adds an empty row at slot 0")
        << fixture::table({c12}) << std::vector<Placed>{{0, 0, 0, "", 0.0, 0.0}, c12Placed};
    QTest::newRow("blank line among the rows")
        << fixture::rowsOnly({c12, "", c12})
        << std::vector<Placed>{{0, 0, 0, "", 0.0, 0.0}, c12Placed, c12Placed};
    QTest::newRow("CR LF line ends read the same")
        << fixture::table({c12}, "\r\n") << std::vector<Placed>{{0, 0, 0, "", 0.0, 0.0}, c12Placed};
    // The mass is the whole number plus millionths: 1 + 007825.03207 / 1000000 = 1.00782503207.
    // Rows that leave out the last argument of nuclide expect a BEA of 1.0.
    QTest::newRow("one-letter symbol keeps its blank")
        << fixture::table({}) + nuclide(1, 1, "H", "1", "007825.03207")
        << std::vector<Placed>{{1, 0, 1, "H ", 1.00782503207, 1.0}};
    QTest::newRow("hash ends a number")
        << fixture::table({}) + nuclide(293, 118, "Ei", "293", "214670#", "7074#")
        << std::vector<Placed>{{293, 175, 118, "Ei", 293.21467, 7.074}};
    QTest::newRow("keV to MeV, micro-u to u")
        << fixture::table({}) + nuclide(56, 26, "Fe", "56", "934.5", "879.5")
        << std::vector<Placed>{{56, 30, 26, "Fe", 56.0009345, 0.8795}};
    // Slot 4 comes before slot 12 whatever the text order. Within slot 4 the second He neither
    // replaces nor joins the first.
    QTest::newRow("unsorted rows and a repeated nuclide keep row order")
        << fixture::rowsOnly(
               {nuclide(4, 2, "He", "4", "002603.25415"), nuclide(12, 6, "C", "12", "000000.000"),
                nuclide(4, 2, "He", "4", "999999.0"), nuclide(4, 3, "Li", "4", "027185.558")})
        << std::vector<Placed>{{4, 2, 2, "He", 4.00260325415, 1.0},
                               {4, 2, 2, "He", 4.999999, 1.0},
                               {4, 1, 3, "Li", 4.027185558, 1.0},
                               {12, 6, 6, "C ", 12.0, 1.0}};
    // The fields are N, Z, A, symbol, binding energy, whole mass and micro-u. A - Z would give 4,
    // yet 99 is expected.
    QTest::newRow("N is stored as written, not derived")
        << fixture::table({}) + fixture::line({"99", "3", "7", "Li", "5606.0", "7", "016003.4"})
        << std::vector<Placed>{{7, 99, 3, "Li", 7.0160034, 5.606}};
    // The third field picks the slot: -1 and 9999 are dropped although their whole mass is 1. 300
    // is the last slot kept.
    QTest::newRow("mass numbers outside 0 to 300 are skipped")
        << fixture::rowsOnly({fixture::line({"1", "1", "301", "Xx", "1", "301", "0"}),
                              fixture::line({"1", "1", "-1", "Xx", "1", "1", "0"}),
                              fixture::line({"1", "1", "9999", "Xx", "1", "1", "0"}),
                              nuclide(300, 120, "Zz", "300", "0")})
        << std::vector<Placed>{{300, 180, 120, "Zz", 300.0, 1.0}};
    // The symbol starts at offset 20, so 21 characters keep "H" without its padding blank, and the
    // numbers beyond the cut read as 0.
    QTest::newRow("short row reads what it reaches")
        << fixture::table({}) + shortRow.substr(0, 21)
        << std::vector<Placed>{{2, 1, 1, "H", 0.0, 0.0}};
    QTest::newRow("row ending before the symbol") << fixture::table({}) + shortRow.substr(0, 20)
                                                  << std::vector<Placed>{{2, 1, 1, "", 0.0, 0.0}};
}

void TableTest::reading() {
    QFETCH(std::string, text);
    QFETCH(std::vector<Placed>, expected);
    IsobarArray isobars(MaxA);
    QVERIFY(ReadMassTable(text, isobars));
    QCOMPARE(isobars.Ubound(), 300);
    const auto got = contents(isobars);
    // A mismatch leaves the test here, which keeps expected[i] in range below.
    QCOMPARE(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto& g = got[i];
        const auto& e = expected[i];
        const QByteArray where = "place " + QByteArray::number(qulonglong(i));
        QVERIFY2(g.A == e.A && g.N == e.N && g.Z == e.Z && g.Sy == e.Sy, where);
        // qFuzzyCompare is relative and fails against an exact zero, so both sides are shifted by
        // 1.
        QVERIFY2(qFuzzyCompare(1.0 + g.M, 1.0 + e.M) && qFuzzyCompare(1.0 + g.BEA, 1.0 + e.BEA),
                 where);
    }
}

void TableTest::tooShortTable_data() {
    QTest::addColumn<std::string>("text");
    QTest::newRow("empty") << ""s;
    // Without its last line feed the header is one line short of the 39 that the shortest accepted
    // text has.
    QTest::newRow("38 lines") << fixture::table({}).substr(0, fixture::table({}).size() - 1);
    QTest::newRow("carriage returns alone make one line")
        << fixture::table({fixture::nuclide(12, 6, "C", "12", "0")}, "\r");
}

void TableTest::tooShortTable() {
    QFETCH(std::string, text);
    IsobarArray isobars(MaxA);
    QVERIFY(!ReadMassTable(text, isobars));
    QVERIFY(contents(isobars).empty());
}

void TableTest::embeddedTableIsTheDataFile() {
    // The environment variable must name the data file, or the open fails and so does the test.
    QFile file(qEnvironmentVariable("TAVOLIN_MASS_TABLE"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::string embedded = fw::appResourceForkGetter()->GetResource("TEXT", 168);
    QCOMPARE(embedded.size(), std::size_t(bytes.size()));
    // Compared with QVERIFY so that a difference does not print the whole table.
    QVERIFY(embedded == bytes.toStdString());
    QVERIFY(!fw::appResourceForkGetter()->GetResource("TEXT", 169).empty());
    QVERIFY(fw::appResourceForkGetter()->GetResource("TEXT", 170).empty());
}

void TableTest::realTable() {
    const std::string text = fw::appResourceForkGetter()->GetResource("TEXT", 168);
    IsobarArray isobars(MaxA);
    QVERIFY(ReadMassTable(text, isobars));

    int rows = 0, highest = 0;
    // Starts at 1 to keep the two entries of slot 0 out of the row count.
    for (int A = 1; A <= MaxA; ++A) {
        if (isobars[A]) {
            rows += isobars[A]->NucList.Ubound() + 1;
            highest = A;
        }
    }
    QCOMPARE(rows, 3179);
    QCOMPARE(highest, 293);
    // Slot 0: the units line that ends the header, and the piece after the final line feed.
    QVERIFY(isobars[0]);
    QCOMPARE(isobars[0]->NucList.Ubound(), 1);
    for (const auto& n : isobars[0]->NucList)
        QVERIFY(n->Z == 0 && n->N == 0 && n->M == 0.0 && n->BEA == 0.0);

    struct Known {
        int A, Z;
        const char* Sy;
        double M, BEA;
    };
    const Known known[] = {
        {1, 0, " n", 1.00866491574, 0.0}, // the table right-aligns "n"
        {1, 1, "H ", 1.00782503207, 0.0},
        {4, 2, "He", 4.00260325415, 7.073915},
        {56, 26, "Fe", 55.934937475, 8.790323},
        {208, 82, "Pb", 207.976652071, 7.867452},
        {238, 92, "U ", 238.050788247, 7.570120},
        {293, 118, "Ei", 293.214670, 7.074}, // estimated: "#" ends both numbers
    };
    for (const auto& k : known) {
        const Nuclide* found = nullptr;
        for (const auto& n : isobars[k.A]->NucList)
            if (n->Z == k.Z)
                found = n.get();
        // Leaves the test before found is dereferenced when no nuclide in the slot has this Z.
        QVERIFY2(found, k.Sy);
        QCOMPARE(found->Sy, symbol(k.Sy));
        QCOMPARE(found->N, k.A - k.Z);
        // The tolerance is absolute, so the neutron's BEA of 0.0 can be checked the same way.
        QVERIFY2(std::abs(found->M - k.M) < 1e-11, k.Sy);
        QVERIFY2(std::abs(found->BEA - k.BEA) < 1e-12, k.Sy);
    }
}

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TableTest)
#include "tst_table.moc"
