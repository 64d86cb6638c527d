/*
 * Checks the framework's text functions: reading numbers, converting them to integers, cutting and
 * splitting text, encoding characters and formatting. Most tests are driven by tables: a function
 * with the _data suffix adds the rows, and its namesake runs once for each row and fetches the
 * columns by name, so names and types must agree in both. The mass-table reader relies on several
 * of these functions, which is why rows with padded numbers, "#" endings and multi-byte characters
 * matter.
 */
#include "framework/text.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <string>

using namespace std::string_literals;

// Makes std::string known to Qt's meta-type system, which addColumn and QFETCH need for a column
// of that type.
Q_DECLARE_METATYPE(std::string)

class TextTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; one ending in _data only supplies rows to its
    // namesake.
    void val_data();
    void val();
    void valNeverReadsPastText();
    void toInteger_data();
    void toInteger();
    void mid_data();
    void mid();
    void split_data();
    void split();
    void chr();
    void format_data();
    void format();
};

// The rule behind the rows: skip leading blanks, read the longest decimal number that starts
// there, ignore what follows, and give 0 when no number is found.
void TextTest::val_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("empty") << ""s << 0.0;
    QTest::newRow("blanks only") << "   \t "s << 0.0;
    QTest::newRow("leading blanks") << "   42"s << 42.0;
    QTest::newRow("leading tab") << "\t7"s << 7.0;
    QTest::newRow("fraction") << "8790.323"s << 8790.323;
    // The mass table writes "#" in place of the decimal point of an estimated value, so such a
    // field must read as its whole part, here 7123.
    QTest::newRow("hash ends the number") << " 7123#    "s << 7123.0;
    QTest::newRow("hash after a fraction") << "214670.5#"s << 214670.5;
    QTest::newRow("leading point") << ".5"s << 0.5;
    QTest::newRow("trailing point") << "5."s << 5.0;
    QTest::newRow("lone point") << "."s << 0.0;
    QTest::newRow("minus") << "-13736"s << -13736.0;
    QTest::newRow("plus") << "+3"s << 3.0;
    // No digit follows the sign directly in these three rows, so the result is 0. It must be plain
    // zero and not -0.0, because val() compares sign bits as well.
    QTest::newRow("sign alone") << "-"s << 0.0;
    QTest::newRow("double sign") << "--5"s << 0.0;
    QTest::newRow("blank after sign") << "- 5"s << 0.0;
    QTest::newRow("exponent") << "1.5e3"s << 1500.0;
    QTest::newRow("exponent upper and sign") << "25E-1"s << 2.5;
    // An "e" counts as an exponent only with digits after it; otherwise the number ends before it
    // and 7 remains.
    QTest::newRow("exponent without digits") << "7e"s << 7.0;
    QTest::newRow("exponent sign without digits") << "7e+x"s << 7.0;
    QTest::newRow("overflow") << "1e400"s << inf;
    QTest::newRow("negative overflow") << "-1e400"s << -inf;
    QTest::newRow("underflow") << "1e-400"s << 0.0;
    // This exponent is too large for a signed 64-bit integer, so reading it must not wrap round to
    // a small or negative one.
    QTest::newRow("huge exponent") << "1e99999999999999999999"s << inf;
    // A zero stays zero whatever the exponent, so a large exponent alone must not lead to
    // infinity.
    QTest::newRow("zero with huge exponent") << "0e99999"s << 0.0;
    // One more than the largest 32-bit integer: Val returns it unchanged, as limiting the range is
    // left to ToInteger.
    QTest::newRow("2^31") << "2147483648"s << 2147483648.0;
    QTest::newRow("word") << "carbon"s << 0.0;
    QTest::newRow("number then word") << "12abc"s << 12.0;
    // The C function strtod would accept these three texts. Val knows decimal numbers only: the
    // first two hold none, and the third ends after its leading 0.
    QTest::newRow("inf is no number") << "inf"s << 0.0;
    QTest::newRow("nan is no number") << "nan"s << 0.0;
    QTest::newRow("hex is no number") << "0x1A"s << 0.0;
    // The length of the text must not matter: 100000 nines lie far beyond the largest double, and
    // 100000 threes after the point give the double nearest to one third.
    QTest::newRow("100000 digits") << std::string(100000, '9') << inf;
    QTest::newRow("100000 digit fraction") << "0." + std::string(100000, '3') << 1.0 / 3.0;
    QTest::newRow("correctly rounded") << "0.1"s << 0.1;
    QTest::newRow("leading zeros") << "008664.91574"s << 8664.91574;
    QTest::newRow("non-ASCII after number") << "12\xE2\x88\x86"s << 12.0;
}

void TextTest::val() {
    QFETCH(std::string, text);
    QFETCH(double, expected);
    const double got = fw::Val(text);
    // Comparing values cannot tell -0.0 from 0.0, and isinf accepts either infinity, so the sign
    // is checked on its own.
    QCOMPARE(std::signbit(got), std::signbit(expected));
    if (std::isinf(expected))
        QVERIFY(std::isinf(got));
    else
        QCOMPARE(got, expected); // exact: Val is correctly rounded
}

void TextTest::valNeverReadsPastText() {
    // A view that stops in the middle of a number must not see the digits after it.
    const std::string text = "123456";
    QCOMPARE(fw::Val(std::string_view(text).substr(0, 3)), 123.0);
    // The view is empty although its pointer still stands at the digit 1, so the length has to be
    // tested before the first character is read.
    QCOMPARE(fw::Val(std::string_view(text).substr(0, 0)), 0.0);
}

// The value is cut toward zero and then held within the 32-bit limits, with NaN giving 0. In C++ a
// plain cast of an out-of-range value or NaN is undefined behaviour.
void TextTest::toInteger_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    QTest::newRow("whole") << 56.0 << 56;
    QTest::newRow("truncates toward zero") << 2.9 << 2;
    QTest::newRow("negative truncates toward zero") << -2.9 << -2;
    QTest::newRow("largest") << 2147483647.0 << max;
    // This row and the next both give the largest integer, but for different reasons: 2147483647.9
    // fits once its fraction is cut, while 2147483648.0 has to be limited.
    QTest::newRow("just below 2^31") << 2147483647.9 << max;
    QTest::newRow("2^31 saturates") << 2147483648.0 << max;
    QTest::newRow("smallest") << -2147483648.0 << min;
    // The same edge on the negative side: cutting the fraction gives -2147483648, which still
    // fits, and -2147483649 is the first whole value that does not.
    QTest::newRow("just above the smallest") << -2147483648.9 << min;
    QTest::newRow("below the smallest saturates") << -2147483649.0 << min;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << max;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << min;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("minus zero") << -0.0 << 0;
}

void TextTest::toInteger() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(fw::ToInteger(value), expected);
}

// Start counts from 1, and both start and length count characters of UTF-8 text. A range that runs
// past the end is cut short, and one that begins past it gives an empty text.
void TextTest::mid_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("inside") << "abcdef"s << qint64(2) << qint64(3) << "bcd"s;
    QTest::newRow("from the first") << "abcdef"s << qint64(1) << qint64(2) << "ab"s;
    QTest::newRow("past the end") << "abcdef"s << qint64(5) << qint64(10) << "ef"s;
    QTest::newRow("start beyond the end") << "abc"s << qint64(4) << qint64(2) << ""s;
    QTest::newRow("start far beyond the end") << "abc"s << qint64(1000) << qint64(2) << ""s;
    QTest::newRow("empty text") << ""s << qint64(1) << qint64(4) << ""s;
    QTest::newRow("zero length") << "abc"s << qint64(1) << qint64(0) << ""s;
    QTest::newRow("negative length") << "abc"s << qint64(1) << qint64(-5) << ""s;
    // A start below 1 is treated as 1 and the length is kept whole: -3 with length 2 gives "ab",
    // so the positions before the text use up none of the length.
    QTest::newRow("start below 1") << "abc"s << qint64(-3) << qint64(2) << "ab"s;
    // The first character takes three bytes, E2 88 86, so two characters come to four bytes here.
    QTest::newRow("characters, not bytes")
        << "\xE2\x88\x86m (u)"s << qint64(1) << qint64(2) << "\xE2\x88\x86m"s;
    QTest::newRow("after a multi-byte character")
        << "\xE2\x88\x86m (u)"s << qint64(2) << qint64(3) << "m ("s;
    // Ten ASCII letters come first, so character 11 is the two-byte C3 A9, and two characters make
    // three bytes.
    QTest::newRow("multi-byte after ASCII run")
        << "abcdefghij\xC3\xA9xyz"s << qint64(11) << qint64(2) << "\xC3\xA9x"s;
    // A stray continuation byte counts as one character, which puts "a" at position 2. The literal
    // is in two parts because "a" and "b" are hex digits and would otherwise be read as part of
    // the \x80 escape.
    QTest::newRow("stray continuation byte") << "\x80"
                                                "ab"s
                                             << qint64(2) << qint64(1) << "a"s;
    // The last character lacks its third byte; the two bytes that are there come back unchanged.
    QTest::newRow("cut multi-byte character")
        << "ab\xE2\x88"s << qint64(3) << qint64(5) << "\xE2\x88"s;
    QTest::newRow("long ASCII") << std::string(200, 'x') + "END"s << qint64(201) << qint64(3)
                                << "END"s;
}

void TextTest::mid() {
    QFETCH(std::string, text);
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(std::string, expected);
    QCOMPARE(std::string(fw::Mid(text, start, length)), expected);
}

void TextTest::split_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("separator");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("lines") << "a\nb\nc"s
                           << "\n"s << QStringList{"a", "b", "c"};
    // There is always one piece more than there are separators, so a text ending in a line feed
    // has an empty last piece, and two line feeds alone give three empty pieces.
    QTest::newRow("final separator gives an empty piece") << "a\n"s
                                                          << "\n"s << QStringList{"a", ""};
    QTest::newRow("no separator") << "abc"s
                                  << "\n"s << QStringList{"abc"};
    QTest::newRow("empty text") << ""s
                                << "\n"s << QStringList{""};
    QTest::newRow("separators only") << "\n\n"s
                                     << "\n"s << QStringList{"", "", ""};
    // Only the separator itself is removed, so lines ending in CR LF keep their CR when split at
    // the line feed.
    QTest::newRow("CR stays in the piece") << "a\r\nb"s
                                           << "\n"s << QStringList{"a\r", "b"};
    QTest::newRow("long separator") << "a, b, c"s
                                    << ", "s << QStringList{"a", "b", "c"};
    QTest::newRow("empty separator") << "abc"s
                                     << ""s << QStringList{"abc"};
}

void TextTest::split() {
    QFETCH(std::string, text);
    QFETCH(std::string, separator);
    QFETCH(QStringList, expected);
    const auto pieces = fw::Split(text, separator);
    QStringList got;
    for (const auto piece : pieces)
        got << QString::fromUtf8(piece.data(), qsizetype(piece.size()));
    QCOMPARE(got, expected);
    // Ubound is the last index and not the count: three pieces give 2.
    QCOMPARE(pieces.Ubound(), expected.size() - 1);
}

void TextTest::chr() {
    QCOMPARE(fw::Chr(10), "\n"s);
    // Code points come back as UTF-8, so the length grows with the value: three bytes here, four
    // for 0x1F600.
    QCOMPARE(fw::Chr(0x2206), "\xE2\x88\x86"s);
    QCOMPARE(fw::Chr(0x2026), "\xE2\x80\xA6"s);
    QCOMPARE(fw::Chr(0x1F600), "\xF0\x9F\x98\x80"s);
    // Surrogates, negative numbers and values above 0x10FFFF have no UTF-8 form, and the result is
    // an empty text.
    QCOMPARE(fw::Chr(0xD800), ""s);
    QCOMPARE(fw::Chr(-1), ""s);
    QCOMPARE(fw::Chr(0x110000), ""s);
}

void TextTest::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<std::string>("expected");
    // In a pattern "0" is a digit that is always shown and "#" one that is left out when it is not
    // needed. Both patterns therefore give six to nine decimals: 4.0026 becomes 4.002600, while
    // 1.00782503207 is rounded to 1.007825032.
    const std::string mass = "##0.000000###", difference = "-##0.000000###";
    QTest::newRow("mass, nine decimals") << 1.00782503207 << mass << "1.007825032"s;
    QTest::newRow("mass, trailing zeros dropped") << 4.0026 << mass << "4.002600"s;
    QTest::newRow("mass, three integer digits") << 238.050788247 << mass << "238.050788247"s;
    // Integer digits beyond the places in the pattern are still shown, so 1234.5 keeps all four.
    QTest::newRow("mass, more digits than places") << 1234.5 << mass << "1234.500000"s;
    QTest::newRow("mass, zero") << 0.0 << mass << "0.000000"s;
    QTest::newRow("difference, negative") << -0.000156 << difference << "-0.000156"s;
    QTest::newRow("difference, positive") << 0.0012 << difference << "0.001200"s;
    // The sign follows the value before rounding: -1e-12 is below zero and keeps its minus though
    // all the digits shown are 0, while -0.0 in the row after next is not below zero and gets
    // none.
    QTest::newRow("difference, tiny negative keeps its sign")
        << -1e-12 << difference << "-0.000000"s;
    QTest::newRow("minus zero shows no sign") << -0.0 << difference << "0.000000"s;
    // A negative value gets its minus even when the pattern has no place for one.
    QTest::newRow("negative without sign place") << -4.5 << mass << "-4.500000"s;
    QTest::newRow("total binding energy") << 492.2538 << "###0.000000"s
                                          << "492.253800"s;
    QTest::newRow("total binding energy rounds") << 1801.6951234567 << "###0.000000"s
                                                 << "1801.695123"s;
    QTest::newRow("per nucleon, three decimals") << 8.79 << "0.000###"s
                                                 << "8.790"s;
    QTest::newRow("per nucleon, six decimals") << 7.0739151 << "0.000###"s
                                               << "7.073915"s;
    QTest::newRow("per nucleon, zero") << 0.0 << "0.000###"s
                                       << "0.000"s;
    // Rounding to nine decimals carries through to the integer part and gives 10.000000000, whose
    // last three zeros are optional and dropped.
    QTest::newRow("rounds up across the point") << 9.9999999996 << mass << "10.000000"s;
    // 0.125 is exact in binary and lies midway between 0.12 and 0.13; the tie goes to the even
    // digit.
    QTest::newRow("correctly rounded half") << 0.125 << "0.00"s
                                            << "0.12"s; // exact tie
    // With "#" as the only integer place, a zero before the point is not shown.
    QTest::newRow("no integer place") << 0.5 << "#.##"s
                                      << ".5"s;
    // 2^70 does not fit a 64-bit integer, so the digits cannot come from a conversion to one.
    QTest::newRow("all integer digits, exactly") << std::ldexp(1.0, 70) << "0"s
                                                 << "1180591620717411303424"s;
    // Values that are not finite ignore the pattern and give a fixed word, with a minus only for
    // negative infinity.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << mass << "INF"s;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << mass << "NAN"s;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << mass << "-INF"s;
    QTest::newRow("NaN with its sign bit set shows no sign")
        << std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0) << mass << "NAN"s;

    // Exact expansions, worked out independently with Python's fractions.
    const std::string exact1e308 =
        "100000000000000001097906362944045541740492309677311846336810682903157585404911491537163328"
        "978494688899061249669721172515611590283743140088328307009198146046031271664502933027185697"
        "489699588559043338384466165001178426897626212945177628091195786707458122783970171784415105"
        "291802893207873272974885715430223118336";
    // The double nearest to 0.1 lies slightly above it, and its exact value ends after 55
    // decimals.
    const std::string exactTenth = "0.1000000000000000055511151231257827021181583404541015625";
    const std::string denormMinDigits =
        "494065645841246544176568792868221372365059802614324764425585682500675507270208751865299836"
        "361635992379796564695445717730926656710355939796398774796010781878126300713190311404527845"
        "817167848982103688718636056998730723050006387409153564984387312473397273169615140031715385"
        "398074126238565591171026658556686768187039560310624931945271591492455329305456544401127480"
        "129709999541931989409080416563324524757147869014726780159355238611550134803526493472019379"
        "026810710749170333222684475333572083243193609238289345836806010601150616980975307834227731"
        "832924790498252473077637592724787465608477820373446969953364701797267771758512566055119913"
        "150489110145103786273816725095583738973359899366480994116420570263709027924276754456522908"
        "7538682506419718265533447265625";
    const double denormMin = std::numeric_limits<double>::denorm_min();
    QTest::newRow("1e308 with 100 places")
        << 1e308 << "0." + std::string(100, '0') << exact1e308 + "." + std::string(100, '0');
    // When all optional decimals are zero and dropped, the decimal point goes with them.
    QTest::newRow("-1e308 with 100 optional places")
        << -1e308 << "0." + std::string(100, '#') << "-" + exact1e308;
    QTest::newRow("500 optional places show the exact value")
        << 0.1 << "0." + std::string(500, '#') << exactTenth;
    // Required places are filled to the end: 55 digits of the value, then 1100 - 55 = 1045 zeros.
    QTest::newRow("places past the last digit are zeros")
        << 0.1 << "0." + std::string(1100, '0') << exactTenth + std::string(1100 - 55, '0');
    // The first digit other than 0 is at place 324, so 328 places leave room for five digits:
    // 49406 followed by 5645 rounds up to 49407.
    QTest::newRow("smallest subnormal rounds up at its fifth digit")
        << denormMin << "0." + std::string(328, '#') << "0." + std::string(323, '0') + "49407";
    // The value is 2^-1074, which has exactly 1074 decimals, so 1100 optional places show it in
    // full without rounding.
    QTest::newRow("smallest subnormal, every digit")
        << denormMin << "#." + std::string(1100, '#')
        << "." + std::string(323, '0') + denormMinDigits;
}

void TextTest::format() {
    QFETCH(double, value);
    QFETCH(std::string, pattern);
    QFETCH(std::string, expected);
    QCOMPARE(fw::Format(value, pattern), expected);
}

// Supplies a main that creates no application object, since these functions need none. The moc
// file is included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TextTest)
#include "tst_text.moc"
