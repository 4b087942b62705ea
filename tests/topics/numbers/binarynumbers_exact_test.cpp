// The conversions of the binary numbers window against the test's own exact
// expansions: the octal and hexadecimal digits of a decimal fraction, worked
// in whole numbers from its decimal digits, and the decimal value of a mixed
// binary entry of every length the keypad takes.
#include "numbersfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/exactfigures.h"
#include "tests/common/printqstring.h"

#include "topics/numbers/binarynumbers.h"

#include <QRegularExpression>

using namespace tavimo;

namespace binarynumbers_exact_test {

class ExactConversion : public numberstest::BinaryNumbersTest {
protected:
    // The rest of the last text drawn that starts with `prefix` (a page
    // writes a whole-number result first and the full one over it).
    // A long line that goes on under its figures, in its colour on the
    // lines drawn next below it, is read whole, its pieces joined by a blank
    // where they were broken at one.
    static QString after(const platform::PictureBox& box, const QString& prefix) {
        std::optional<QString> found;
        const std::vector<const platform::DrawItem*> drawn = box.drawnTexts();
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i]->text.startsWith(prefix)) continue;
            QString line = drawn[i]->text.mid(prefix.size());
            double y = drawn[i]->p1.y();
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const platform::DrawItem* next = drawn[j];
                // Under the line's own figures, on the line just below.
                const bool under = next->p1.x() > drawn[i]->p1.x() && next->p1.x() < drawn[i]->p1.x() + drawn[i]->textWidth;
                if (next->colour != drawn[i]->colour || !under || next->p1.y() <= y || next->p1.y() - y > 16) break;
                line += (line.contains(u' ') ? QStringLiteral(" ") : QString()) + next->text;
                y = next->p1.y();
            }
            found = line;
        }
        if (!found) ADD_FAILURE() << "no text starting with " << prefix.toStdString();
        return found.value_or(QString());
    }
};

// ---- Decimal to octal and hexadecimal ----------------------------------------------------

struct BaseCase {
    const char* name;
    int sub;  // 4 octal, 6 hexadecimal
    const char* typed;
};

// The digits of `whole` in base 2^bits.
QString wholeDigits(long long whole, int bits) {
    const char* symbols = "0123456789ABCDEF";
    QString s;
    do {
        s.prepend(QChar::fromLatin1(symbols[whole % (1 << bits)]));
        whole /= 1 << bits;
    } while (whole != 0);
    return s;
}

// The fraction numerator / denominator, its first `count` binary digits and
// whether it ends within them.
struct Expansion {
    QString bits;
    bool ends = false;
};

Expansion binaryExpansion(long long numerator, long long denominator, int count) {
    Expansion e;
    for (int i = 0; i < count; ++i) {
        if (numerator == 0) {
            e.ends = true;
            return e;
        }
        numerator *= 2;
        e.bits += numerator >= denominator ? u'1' : u'0';
        if (numerator >= denominator) numerator -= denominator;
    }
    e.ends = numerator == 0;
    return e;
}

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name << " " << c.typed; }

class BaseDigits : public ExactConversion, public ::testing::WithParamInterface<BaseCase> {};

// Every digit after the point is the exact value's, truncated; the
// fractional binary shown and its groups give those digits.
TEST_P(BaseDigits, AreTheExactExpansionOfTheDecimalShown) {
    const BaseCase& c = GetParam();
    const bool hex = c.sub == 6;
    const int bits = hex ? 4 : 3;
    const QString typed = QString::fromLatin1(c.typed);
    const QString wholeText = typed.section(u'.', 0, 0);
    const QString decimals = typed.section(u'.', 1);
    const long long whole = wholeText.toLongLong();
    long long numerator = 0, denominator = 1;
    for (QChar d : decimals) {
        numerator = numerator * 10 + d.digitValue();
        denominator *= 10;
    }

    BinaryNumbers& w = openSub(c.sub);
    enter(w, typed);
    {
        const QStringList findings = crowdedpages::unreadableTexts(w, typed);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }
    EXPECT_EQ(after(*w.Picture1, QStringLiteral("Decimal Number = ")), typed);
    EXPECT_EQ(after(*w.Picture1, QStringLiteral("Integer Binary = ")), wholeDigits(whole, 1));
    const QString equivalent = after(*w.Picture1, hex ? QStringLiteral("Hexadecimal Equivalent = ") : QStringLiteral("Octal Equivalent = "));
    EXPECT_EQ(equivalent.section(u'.', 0, 0), wholeDigits(whole, bits));
    if (numerator == 0) {
        EXPECT_FALSE(equivalent.contains(u'.')) << equivalent.toStdString();
        return;
    }
    const QString digits = equivalent.section(u'.', 1);
    ASSERT_FALSE(digits.isEmpty()) << equivalent.toStdString();

    // The test's own digits: the fraction times the base, again and again.
    QString expected;
    long long r = numerator;
    for (int i = 0; i < digits.size(); ++i) {
        r *= 1 << bits;
        expected += wholeDigits(r / denominator, bits);
        r %= denominator;
    }
    EXPECT_EQ(digits, expected) << typed.toStdString();

    // The fractional binary: the exact bits, as many as the digits take or
    // fewer where the fraction ends, and its groups are the digits' own.
    const int needed = bits * static_cast<int>(digits.size());
    const Expansion exact = binaryExpansion(numerator, denominator, needed);
    QString shownBits = after(*w.Picture1, QStringLiteral("Fractional Binary = "));
    if (hex) {
        EXPECT_TRUE(shownBits.startsWith(QStringLiteral("0."))) << shownBits.toStdString();
        shownBits = shownBits.mid(2);
    }
    EXPECT_EQ(shownBits, exact.bits) << typed.toStdString();
    QString groups = after(*w.Picture1, hex ? QStringLiteral("Fractional Hex Groups = 0.") : QStringLiteral("Fractional Oct Groups = "));
    groups.remove(u' ');
    EXPECT_EQ(groups, exact.bits.leftJustified(needed, u'0')) << typed.toStdString();
    for (int i = 0; i < digits.size(); ++i)
        EXPECT_EQ(wholeDigits(groups.mid(bits * i, bits).toLongLong(nullptr, 2), bits), digits.mid(i, 1)) << i;

    // The digits are cut, not rounded: where the fraction goes on past the
    // bits shown, the page says where it cut them; where it ends, it says nothing.
    const bool goesOn = !binaryExpansion(numerator, denominator, static_cast<int>(exact.bits.size())).ends;
    if (goesOn) {
        EXPECT_EQ(after(*w.Picture1, QStringLiteral("The fraction is cut after ")), QStringLiteral("%1 binary places, so after %2 %3 place%4.")
                            .arg(exact.bits.size())
                            .arg(digits.size())
                            .arg(hex ? QStringLiteral("hexadecimal") : QStringLiteral("octal"))
                            .arg(digits.size() == 1 ? QString() : QStringLiteral("s")))
            << typed.toStdString();
    } else {
        for (const QString& t : texts(*w.Picture1)) EXPECT_FALSE(t.contains(QStringLiteral(" cut "))) << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BaseDigits,
    ::testing::Values(BaseCase{"HexOneTenth", 6, "0.1"}, BaseCase{"HexSevenTenths", 6, "0.7"},
                      BaseCase{"HexTwoPointSeven", 6, "2.7"}, BaseCase{"HexTwoPlaces", 6, "191.94"},
                      BaseCase{"HexDefault", 6, "25.479"}, BaseCase{"HexHalf", 6, "0.5"},
                      BaseCase{"HexSixteenth", 6, "0.0625"}, BaseCase{"HexNearTheLimit", 6, "999.99"},
                      BaseCase{"HexLimit", 6, "1000"}, BaseCase{"HexThousandth", 6, "0.001"},
                      BaseCase{"HexFourPlaces", 6, "12.3456"}, BaseCase{"HexFiveHalves", 6, "7.005"},
                      BaseCase{"OctalOneTenth", 4, "0.1"}, BaseCase{"OctalSevenTenths", 4, "0.7"},
                      BaseCase{"OctalTwoPlaces", 4, "191.94"}, BaseCase{"OctalDefault", 4, "25.479"},
                      BaseCase{"OctalEighth", 4, "0.125"}, BaseCase{"OctalFourPlaces", 4, "12.3456"},
                      BaseCase{"OctalNearTheLimit", 4, "999.999"}, BaseCase{"HexSevenPlaces", 6, "0.1234567"},
                      BaseCase{"OctalSevenPlaces", 4, "0.1234567"},
                      // Eight and nine significant digits, which a single would change.
                      BaseCase{"OctalEightDigits", 4, "555.55555"}, BaseCase{"OctalNineDigits", 4, "987.654321"},
                      BaseCase{"OctalNearlyTheLimit", 4, "999.99999"}, BaseCase{"HexNearlyWhole", 6, "999.00001"},
                      BaseCase{"HexNearlyTheLimit", 6, "999.99999"}, BaseCase{"HexEightDigits", 6, "137.99499"},
                      BaseCase{"HexNineDecimals", 6, "0.123456789"},
                      // Fifteen characters, the most the keypad takes: the
                      // longest lines of both pages.
                      BaseCase{"HexFifteenCharacters", 6, "999.99999999999"},
                      BaseCase{"OctalFifteenCharacters", 4, "999.99999999999"},
                      BaseCase{"HexElevenDecimals", 6, "123.45678901234"}),
    [](const ::testing::TestParamInfo<BaseCase>& info) { return std::string(info.param.name); });

// ---- Binary to decimal at every length -------------------------------------------------------

using exactfigures::Fraction;

// The value of binary digits with a point, exactly: each fraction bit j
// adds 5^j / 10^j.
Fraction valueOfBinary(const QString& s) {
    const QString whole = s.section(u'.', 0, 0), fraction = s.section(u'.', 1);
    Fraction v;
    for (QChar c : whole) v = v * Fraction::whole(2) + Fraction::whole(c.digitValue());
    exactfigures::Whole five(1);
    for (int j = 1; j <= fraction.size(); ++j) {
        five = five * exactfigures::Whole(5);
        if (fraction[j - 1] == u'1') v = v + Fraction(five, exactfigures::Whole::powerOfTen(j));
    }
    return v;
}

struct LengthCase {
    std::string name;
    QString typed;
};

// Entries of every length from 1 to 15 characters, the most the keypad
// takes: whole numbers while the page takes them as such (the digits read
// as a decimal are at most a thousand million) and numbers with a point at
// several places, each starting and ending in 1 so that every character counts.
std::vector<LengthCase> lengthCases() {
    std::vector<LengthCase> cases;
    auto pattern = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += (i % 3 == 1) ? u'0' : u'1';
        if (n > 0) s[n - 1] = u'1';
        return s;
    };
    for (int length = 1; length <= 15; ++length) {
        if (length <= 9) cases.push_back({"Whole" + std::to_string(length), pattern(length)});
        for (int whole : {0, 1, 4, 8}) {
            const int fraction = length - whole - 1;
            if (fraction < 1) continue;
            QString typed = (whole > 0 ? QString(u'1') + pattern(whole).mid(1) : QString()) + u'.' + pattern(fraction);
            cases.push_back({"Length" + std::to_string(length) + "Whole" + std::to_string(whole), typed});
        }
    }
    cases.push_back({"TheFifteenCharacterExample", QStringLiteral("10000110.001101")});
    return cases;
}

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.typed.toStdString(); }

class EveryLength : public ExactConversion, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(EveryLength, KeepsEveryCharacterAndGivesItsExactValue) {
    const QString typed = GetParam().typed;
    ASSERT_LE(typed.size(), 15);
    BinaryNumbers& w = openSub(3);
    enter(w, typed);
    {
        const QStringList findings = crowdedpages::unreadableTexts(w, typed);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(w.InputLabel(0).text(), typed);
    EXPECT_EQ(after(*w.Picture1, QStringLiteral("Binary Number = ")), typed);

    // "Decimal Equivalent =  134" and beside it the fraction ".203125".
    const platform::DrawItem* head = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Decimal Equivalent = "))) head = t;
    ASSERT_NE(head, nullptr);
    auto value = exactfigures::numberOf(head->text.mid(21));
    ASSERT_TRUE(value.has_value()) << head->text.toStdString();
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
        if (t == head || t->p1.y() != head->p1.y() || t->p1.x() < head->p1.x() + head->textWidth - 1) continue;
        const auto fraction = exactfigures::numberOf(t->text);
        ASSERT_TRUE(fraction.has_value()) << t->text.toStdString();
        value = *value + *fraction;
    }
    EXPECT_TRUE(*value == valueOfBinary(typed)) << typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryLength, ::testing::ValuesIn(lengthCases()),
                         [](const ::testing::TestParamInfo<LengthCase>& info) { return info.param.name; });


// ---- The worked place weights of binary, octal and hexadecimal numbers -----------------------

struct WeightCase {
    std::string name;
    int sub;             // 3 binary, 5 octal, 7 hexadecimal
    QString typed;
    QString used;        // the digits the page converts
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.typed.toStdString(); }

int radixOf(int sub) { return sub == 3 ? 2 : sub == 5 ? 8 : 16; }

// The value of one digit of the page's base; a digit the page does not
// count (a binary digit other than 1) is 0.
long long digitValueOf(int sub, QChar c) {
    if (sub == 3) return c == u'1' ? 1 : 0;
    if (sub == 5) return c >= u'0' && c <= u'7' ? c.unicode() - u'0' : 0;
    return QStringLiteral("0123456789ABCDEF").indexOf(c);
}

// The base to the power -i, exactly.
Fraction inversePower(int radix, int i) {
    Fraction p = Fraction::whole(1);
    for (int k = 0; k < i; ++k) p = p / Fraction::whole(radix);
    return p;
}

// Entries of every fraction length the page takes (15 characters in all, at
// most seven octal places),
// each with all its fraction digits at the highest the base has and with a
// single 1 in the last place; octal fractions that end inside a group of
// three bits; whole parts of every length; hexadecimal fractions of up to
// five places.
std::vector<WeightCase> weightCases() {
    std::vector<WeightCase> cases;
    auto add = [&](std::string name, int sub, const QString& typed, QString used = {}) {
        cases.push_back({std::move(name), sub, typed, used.isEmpty() ? typed : used});
    };
    for (int m = 1; m <= 14; ++m) {
        const std::string places = std::to_string(m);
        add("BinaryOnes" + places, 3, u'.' + QString(m, u'1'));
        if (m > 1) add("BinaryLastPlace" + places, 3, u'.' + QString(m - 1, u'0') + u'1');
        if (m > 7) continue;  // the octal page keeps seven places
        add("OctalSevens" + places, 5, u'.' + QString(m, u'7'));
        add("OctalLastPlace" + places, 5, u'.' + QString(m - 1, u'0') + u'1');
    }
    add("BinaryDefault", 3, QStringLiteral("1101.101"));
    add("BinaryFifteenCharacters", 3, QStringLiteral("1111111.1111111"));
    add("BinaryWholeNine", 3, QStringLiteral("111111111"));
    add("BinaryNotesExample", 3, QStringLiteral("111.11111111"));
    add("OctalTwoAndAHalf", 5, QStringLiteral("2.4"));         // 2.5: the fraction ends inside the first group
    add("OctalOneQuarter", 5, QStringLiteral(".2"));           // 0.25
    add("OctalThreeEighthsAndABit", 5, QStringLiteral(".31")); // two groups, the second ending early
    add("OctalDefault", 5, QStringLiteral("127.521"));
    add("OctalFifteenCharacters", 5, QStringLiteral("7777776.7777777"));
    add("OctalWholeSeven", 5, QStringLiteral("7654321"));
    add("HexDefault", 7, QStringLiteral("AA23.16"));
    add("HexThreePlaces", 7, QStringLiteral("FFFF.FFF"));
    add("HexLastPlace", 7, QStringLiteral(".001"));
    add("HexOnePlace", 7, QStringLiteral("1.8"));
    add("HexFourPlaces", 7, QStringLiteral("1F.ABCD"));
    add("HexFivePlaces", 7, QStringLiteral("ABCD.FFFFF"));
    add("HexFifthPlace", 7, QStringLiteral(".00001"));
    add("HexWholeSeven", 7, QStringLiteral("FFFFFFF"));
    return cases;
}

class WorkedWeights : public ExactConversion, public ::testing::WithParamInterface<WeightCase> {
protected:
    // A number as the sheet writes it, every digit: no exponent form.
    static Fraction shown(const QString& text) {
        const auto v = exactfigures::numberOf(text, false);
        EXPECT_TRUE(v.has_value()) << "not a number written in full: '" << text.toStdString() << "'";
        return v.value_or(Fraction{});
    }
};

// Every weight and weighted digit of the calculations and of the page is
// the base to the power n times the digit, written in full, and the rows
// add up to the sums written under them.
TEST_P(WorkedWeights, AreWrittenInFullAndAddUpToTheSumsUnderThem) {
    const WeightCase& c = GetParam();
    ASSERT_LE(c.typed.size(), 15);
    const int radix = radixOf(c.sub);
    BinaryNumbers& w = openSub(c.sub);
    enter(w, c.typed);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    {
        const QStringList findings = crowdedpages::unreadableTexts(w, c.typed);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }

    // The test's own value of the digits used.
    const QString wholeDigits = c.used.section(u'.', 0, 0);
    const QString fractionDigits = c.used.section(u'.', 1);
    const bool hasFraction = c.used.contains(u'.');
    Fraction whole;
    for (QChar d : wholeDigits) whole = whole * Fraction::whole(radix) + Fraction::whole(digitValueOf(c.sub, d));
    std::vector<Fraction> terms;
    Fraction fraction;
    for (int i = 1; i <= fractionDigits.size(); ++i) {
        terms.push_back(Fraction::whole(digitValueOf(c.sub, fractionDigits[i - 1])) * inversePower(radix, i));
        fraction = fraction + terms.back();
    }

    // ---- The calculations: columns to the right of the point "(.)".
    const platform::PictureBox& sheet = *w.Calcbox;
    double pointX = sheet.ScaleWidth() * 10;
    for (const platform::DrawItem* t : sheet.drawnTexts())
        if (t->text == QLatin1String("(.)")) pointX = std::min(pointX, t->p1.x());
    ASSERT_EQ(pointX < sheet.ScaleWidth(), hasFraction);
    std::vector<const platform::DrawItem*> weights, fractionTerms;
    Fraction integerTermsSum;
    for (const platform::DrawItem* t : sheet.drawnTexts()) {
        const QString text = t->text.trimmed();
        // The weights' row, with its second line 10 lower.
        if (t->p1.x() > pointX && t->p1.y() > 79.5 && t->p1.y() < 90.5) weights.push_back(t);
        if (!text.startsWith(u'+')) continue;
        if (t->p1.x() > pointX) fractionTerms.push_back(t);
        else integerTermsSum = integerTermsSum + shown(text.mid(1));
    }
    auto byX = [](const platform::DrawItem* a, const platform::DrawItem* b) { return a->p1.x() < b->p1.x(); };
    std::sort(weights.begin(), weights.end(), byX);
    std::sort(fractionTerms.begin(), fractionTerms.end(), byX);
    ASSERT_EQ(weights.size(), terms.size());
    ASSERT_EQ(fractionTerms.size(), terms.size());
    Fraction termsSum;
    for (size_t i = 0; i < terms.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        EXPECT_TRUE(shown(weights[i]->text) == inversePower(radix, n))
            << radix << " to the -" << n << " shown as " << weights[i]->text.toStdString();
        const Fraction term = shown(fractionTerms[i]->text.trimmed().mid(1));
        EXPECT_TRUE(term == terms[i]) << "digit " << n << " weighted, shown as " << fractionTerms[i]->text.toStdString();
        termsSum = termsSum + term;
    }
    EXPECT_TRUE(integerTermsSum == whole) << "the weighted whole digits add up to " << integerTermsSum.toDecimal(0);
    EXPECT_TRUE(shown(after(sheet, QStringLiteral("Integer part = "))) == whole);
    if (hasFraction) {
        const QString fractional = after(sheet, QStringLiteral("Fractional part = "));
        EXPECT_TRUE(shown(fractional) == termsSum) << "the row adds up to " << termsSum.toDecimal(45) << ", the line reads "
                                                   << fractional.toStdString();
        EXPECT_TRUE(termsSum == fraction) << termsSum.toDecimal(45);
    }
    // "Decimal =  13 .625": the whole part, then the fraction.
    Fraction total;
    for (const QString& part : after(sheet, QStringLiteral("Decimal = ")).split(u' ', Qt::SkipEmptyParts))
        total = total + shown(part);
    EXPECT_TRUE(total == whole + fraction) << after(sheet, QStringLiteral("Decimal = ")).toStdString();

    // ---- The page: the weighted fraction digits listed under "(.)" beside
    // their digits, their sum "Added = ", and the result's fraction.
    if (!hasFraction) return;
    const platform::PictureBox& page = *w.Picture1;
    const platform::DrawItem* point = nullptr;
    for (const platform::DrawItem* t : page.drawnTexts())
        if (t->text == QLatin1String("(.)")) point = t;
    ASSERT_NE(point, nullptr);
    std::vector<const platform::DrawItem*> rows;
    for (const platform::DrawItem* t : page.drawnTexts()) {
        const double dx = t->p1.x() - point->p1.x();
        if (t->p1.y() > point->p1.y() && dx > 30 && dx < 90 && !t->text.startsWith(QLatin1String("Added")) &&
            !t->text.startsWith(QLatin1String("Decimal")) && !t->text.startsWith(QLatin1String("Note")))
            rows.push_back(t);
    }
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->p1.y() < b->p1.y(); });
    ASSERT_EQ(rows.size(), terms.size());
    for (size_t i = 0; i < terms.size(); ++i)
        EXPECT_TRUE(shown(rows[i]->text) == terms[i]) << "row " << i + 1 << " shows " << rows[i]->text.toStdString();
    const platform::DrawItem* added = nullptr;
    for (const platform::DrawItem* t : page.drawnTexts())
        if (t->text.startsWith(QLatin1String("Added = ")) && t->p1.y() > point->p1.y()) added = t;
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(shown(added->text.mid(8)) == fraction) << added->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, WorkedWeights, ::testing::ValuesIn(weightCases()),
                         [](const ::testing::TestParamInfo<WeightCase>& info) { return info.param.name; });

// The calculations of the longest entries stay readable and inside their
// surface at every Scale Up step.
class LongestWeights : public ExactConversion, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(LongestWeights, StayReadableAtEveryScaleUpStep) {
    const WeightCase& c = GetParam();
    for (int step = 0; step <= crowdedpages::LargestZoomStep; ++step) {
        crowdedpages::openAtZoomStep(step);
        BinaryNumbers& w = openSub(c.sub);
        enter(w, c.typed);
        const QStringList findings = crowdedpages::unreadableTexts(w, QStringLiteral("zoom step %1").arg(step));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        w.unload();
        platform::flushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LongestWeights,
    ::testing::Values(WeightCase{"BinaryFourteenPlaces", 3, QStringLiteral(".11111111111111"), {}},
                      WeightCase{"BinaryFifteenCharacters", 3, QStringLiteral("1111111.1111111"), {}},
                      WeightCase{"OctalSevenPlaces", 5, QStringLiteral(".7777777"), {}},
                      WeightCase{"OctalFifteenCharacters", 5, QStringLiteral("7777776.7777777"), {}},
                      WeightCase{"HexFifteenCharacters", 7, QStringLiteral("ABCD.FFFFFFFFFF"), {}}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return info.param.name; });

// ---- Decimal to binary: the doubling lines -----------------------------------------------------

struct DoublingCase {
    const char* name;
    const char* typed;
};

void PrintTo(const DoublingCase& c, std::ostream* os) { *os << c.typed; }

class DoublingLines : public ExactConversion, public ::testing::WithParamInterface<DoublingCase> {};

// Hundredths of a text with at most two decimals: "0.48" gives 48.
long long hundredthsOf(const QString& t) {
    const QString decimals = (t.section(u'.', 1) + QStringLiteral("00")).left(2);
    return t.section(u'.', 0, 0).toLongLong() * 100 + decimals.toLongLong();
}

// The value is the typed one rounded half away from zero to two places, and
// every line "f × 2 = p" holds as shown, its bit is the whole part of p, and
// the next line doubles what is left.
TEST_P(DoublingLines, HoldAsShown) {
    const QString typed = QString::fromLatin1(GetParam().typed);
    const QString decimals = typed.section(u'.', 1) + QStringLiteral("000");
    const long long rounded = typed.section(u'.', 0, 0).toLongLong() * 100 + decimals.left(2).toLongLong() +
                              (decimals[2].digitValue() >= 5 ? 1 : 0);
    BinaryNumbers& w = openSub(2);
    enter(w, typed);
    const QString shown = after(*w.Picture1, QStringLiteral("Decimal Number = "));
    EXPECT_EQ(hundredthsOf(shown), rounded) << shown.toStdString();
    // A value that goes on past two places is written with both, its zeros
    // too (999.99999999 is 1000.00); one that ends there drops a ".00".
    const bool goesOn = decimals.mid(2).contains(QRegularExpression(QStringLiteral("[1-9]")));
    EXPECT_EQ(shown.contains(u'.'), rounded % 100 != 0 || goesOn) << shown.toStdString();
    if (goesOn) {
        EXPECT_EQ(shown.section(u'.', 1).size(), 2) << shown.toStdString();
    }

    std::vector<const platform::DrawItem*> signs;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QString(QChar(0x00D7)) + QStringLiteral(" 2 ="))) signs.push_back(t);
    long long f = rounded % 100;
    Expansion exact = binaryExpansion(f, 100, static_cast<int>(signs.size()));
    ASSERT_EQ(signs.empty(), f == 0);
    QString bits;
    for (const platform::DrawItem* sign : signs) {
        const platform::DrawItem *left = nullptr, *right = nullptr, *bit = nullptr;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
            if (t->p1.y() != sign->p1.y() || t == sign) continue;
            if (t->p1.x() < sign->p1.x()) left = t;
            else if (t->text.startsWith(QStringLiteral("Binary "))) bit = t;
            else if (!right || t->p1.x() < right->p1.x()) right = t;
        }
        ASSERT_TRUE(left && right && bit);
        const long long shownF = hundredthsOf(left->text), product = hundredthsOf(right->text);
        EXPECT_EQ(shownF, f) << left->text.toStdString();
        EXPECT_EQ(product, 2 * shownF) << left->text.toStdString() << " x 2 = " << right->text.toStdString();
        EXPECT_EQ(bit->text, product >= 100 ? QStringLiteral("Binary 1") : QStringLiteral("Binary 0"));
        bits += product >= 100 ? u'1' : u'0';
        f = product % 100;
    }
    EXPECT_EQ(bits, exact.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DoublingLines,
    ::testing::Values(DoublingCase{"ThreePlacesBelowATenth", "0.015"}, DoublingCase{"HalfAtTheThirdPlace", "2.675"},
                      DoublingCase{"HalfJustAboveOne", "1.005"}, DoublingCase{"FourAndAHalfHundredths", "0.045"},
                      DoublingCase{"Default", "25.479"}, DoublingCase{"Half", "0.5"},
                      DoublingCase{"RoundsUpToTheLimit", "999.995"}, DoublingCase{"RoundsToWhole", "7.999"},
                      DoublingCase{"RoundsToNothing", "0.001"}, DoublingCase{"Eighth", "0.125"},
                      // Eight and nine significant digits, which a single would round otherwise.
                      DoublingCase{"JustBelowAHalfAtTheFifthPlace", "137.99499"},
                      DoublingCase{"NineDigitsRoundUp", "12.3456789"},
                      DoublingCase{"NearlyTheLimit", "999.99999"}, DoublingCase{"EightDecimals", "0.00499999"},
                      DoublingCase{"EightNinesToTheLimit", "999.99999999"}, DoublingCase{"AMillionth", "0.000001"},
                      DoublingCase{"ElevenNinesToOne", "0.99999999999"}, DoublingCase{"EndsAtTwoPlaces", "25.5"}),
    [](const ::testing::TestParamInfo<DoublingCase>& info) { return std::string(info.param.name); });

// ---- Hexadecimal to decimal: the entry and its result ----------------------------------------

// What the keypad's OK reports: nothing, a number held to the largest the
// page shows, or places after the fifth cut off.
enum class HexMessage { None, OutOfRange, PlacesCut };

struct HexEntryCase {
    const char* name;
    const char* typed;
    const char* used;     // the number the page converts
    const char* label;    // what the value label shows, without its "h"
    HexMessage message;   // a message names `used` and says why
};

void PrintTo(const HexEntryCase& c, std::ostream* os) { *os << c.typed; }

class HexEntries : public ExactConversion, public ::testing::WithParamInterface<HexEntryCase> {};

// The page converts every digit its value label shows, and the result is the
// exact decimal: a hexadecimal place is four binary places, so m places end
// within 4m decimals.
TEST_P(HexEntries, ConvertEveryDigitTheLabelShows) {
    const HexEntryCase& c = GetParam();
    BinaryNumbers& w = openSub(7);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed));
    const QString used = QString::fromLatin1(c.used);

    if (c.message == HexMessage::OutOfRange) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to ") + used + u'h');
    } else if (c.message == HexMessage::PlacesCut) {
        // Not out of range: it has more places than the page shows.
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input places cut."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value has more places than the page shows: the places after the fifth have "
                                 "been cut off, leaving ") +
                      used + u'h');
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label) + u'h');
    {
        const QStringList findings = crowdedpages::unreadableTexts(w, QString::fromLatin1(c.typed));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    }

    // The test's own value of the digits used, and its decimals.
    const QString wholeDigits = used.section(u'.', 0, 0);
    const QString fractionDigits = used.section(u'.', 1);
    long long whole = 0;
    for (QChar d : wholeDigits) whole = whole * 16 + QStringLiteral("0123456789ABCDEF").indexOf(d);
    Fraction fraction;
    Fraction weight = Fraction::whole(1);
    for (QChar d : fractionDigits) {
        weight = weight / Fraction::whole(16);
        fraction = fraction + weight * Fraction::whole(QStringLiteral("0123456789ABCDEF").indexOf(d));
    }
    std::string decimals = fraction.toDecimal(4 * static_cast<int>(fractionDigits.size()));
    while (decimals.find('.') != std::string::npos && (decimals.back() == '0' || decimals.back() == '.'))
        decimals.pop_back();
    ASSERT_TRUE(Fraction::decimal(decimals) == fraction) << decimals;
    // ".9999847412109375", as the page writes a fraction after its whole part.
    const QString fractionText = fraction.isZero() ? QString() : QString::fromStdString(decimals).mid(1);

    const platform::PictureBox& page = *w.Picture1;
    if (!fractionDigits.isEmpty()) {
        EXPECT_TRUE(drew(page, u'.' + fractionDigits)) << fractionDigits.toStdString();
    }
    // The result line, read left to right up to the table of digits at the
    // right: "Decimal Equivalent =", "255", ".9999847412109375".
    const platform::DrawItem *head = nullptr, *table = nullptr;
    for (const platform::DrawItem* t : page.drawnTexts()) {
        if (t->text == QLatin1String("Decimal Equivalent =")) head = t;
        if (t->text == QLatin1String("Dec.")) table = t;
    }
    ASSERT_TRUE(head && table);
    std::vector<const platform::DrawItem*> line;
    for (const platform::DrawItem* t : page.drawnTexts())
        if (t->p1.y() == head->p1.y() && t->p1.x() > head->p1.x() && t->p1.x() < table->p1.x()) line.push_back(t);
    std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    QString result;
    for (const platform::DrawItem* t : line) result += t->text;
    EXPECT_EQ(result, QString::number(whole) + fractionText);
    // The number converted, read the same way: its fraction after a point,
    // a whole number with no point after it.
    const platform::DrawItem* number = nullptr;
    for (const platform::DrawItem* t : page.drawnTexts())
        if (t->text.startsWith(QLatin1String("Hexadecimal Number"))) number = t;
    ASSERT_NE(number, nullptr);
    std::vector<const platform::DrawItem*> numberLine;
    for (const platform::DrawItem* t : page.drawnTexts())
        if (t->p1.y() == number->p1.y() && t->p1.x() > number->p1.x()) numberLine.push_back(t);
    std::sort(numberLine.begin(), numberLine.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    QString numberShown;
    for (const platform::DrawItem* t : numberLine) numberShown += t->text;
    EXPECT_EQ(numberShown, (wholeDigits.isEmpty() ? QStringLiteral("0") : wholeDigits) +
                               (fractionDigits.isEmpty() ? QString() : u'.' + fractionDigits));
    if (!fraction.isZero()) {
        EXPECT_EQ(after(page, QStringLiteral("Added = ")), u' ' + fractionText);
    }
    // The calculations end with the same value: "Decimal =  255 .9999847412109375".
    const QString total = u' ' + QString::number(whole) + (fraction.isZero() ? QString() : u' ' + fractionText);
    EXPECT_EQ(after(*w.Calcbox, QStringLiteral("Decimal = ")), total);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HexEntries,
    ::testing::Values(
        HexEntryCase{"FourPlacesAllF", "FF.FFFF", "FF.FFFF", "FF.FFFF", HexMessage::None},
        HexEntryCase{"OneInTheFourthPlace", "0.0001", "0.0001", "0.0001", HexMessage::None},
        HexEntryCase{"FivePlacesAllF", "FFFF.FFFFF", "FFFF.FFFFF", "FFFF.FFFFF", HexMessage::None},
        HexEntryCase{"OneInTheFifthPlace", ".00001", ".00001", ".00001", HexMessage::None},
        HexEntryCase{"FourLetters", "1F.ABCD", "1F.ABCD", "1F.ABCD", HexMessage::None},
        HexEntryCase{"Default", "AA23.16", "AA23.16", "AA23.16", HexMessage::None},
        HexEntryCase{"Half", "0.8", "0.8", "0.8", HexMessage::None},
        HexEntryCase{"Whole", "1F", "1F", "1F", HexMessage::None},
        HexEntryCase{"WholeOfFourDigits", "44D1", "44D1", "44D1", HexMessage::None},
        HexEntryCase{"WholeTypedWithAPoint", "44D1.", "44D1.", "44D1.", HexMessage::None},
        HexEntryCase{"Zero", "0", "0", "0", HexMessage::None},
        HexEntryCase{"SevenWholeDigits", "FFFFFFF", "FFFFFFF", "FFFFFFF", HexMessage::None},
        HexEntryCase{"LeadingZerosBeforeThePoint", "00012.8", "12.8", "00012.8", HexMessage::None},
        HexEntryCase{"ZerosBeyondTheFifthPlace", "1.8000000", "1.8", "1.8", HexMessage::None},
        HexEntryCase{"SixFsAfterAZero", "0.FFFFFF", "0.FFFFF", "0.FFFFF", HexMessage::PlacesCut},
        HexEntryCase{"SixPlaces", "1.ABCDEF", "1.ABCDE", "1.ABCDE", HexMessage::PlacesCut},
        HexEntryCase{"FifteenCharacters", "ABCD.FFFFFFFFFF", "ABCD.FFFFF", "ABCD.FFFFF", HexMessage::PlacesCut},
        HexEntryCase{"FourteenPlaces", ".FFFFFFFFFFFFFF", ".FFFFF", ".FFFFF", HexMessage::PlacesCut},
        HexEntryCase{"CutBeforeTrailingZeros", "2.1000001", "2.1", "2.1", HexMessage::PlacesCut},
        HexEntryCase{"NothingWithinFivePlaces", ".000001", "0", "0", HexMessage::PlacesCut},
        HexEntryCase{"FiveWholeDigitsAndAFraction", "ABCDE.12", "FFFF.FFFFF", "FFFF.FFFFF", HexMessage::OutOfRange}),
    [](const ::testing::TestParamInfo<HexEntryCase>& info) { return std::string(info.param.name); });

}  // namespace binarynumbers_exact_test
