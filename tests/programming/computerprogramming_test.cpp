// The computer programming window driven from the contents tree: captions,
// buttons and notes of every sub-topic, the shared view toggle, the principal
// entered through the keypad with its interest, the two animations stepped by
// hand, and the click explanations.
#include "programmingtest.h"

#include "app/topicwindows.h"
#include "library/hotspots.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "programming/computerprogramming.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/toolbarcommand.h"
#include "tests/common/notefacts.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavimo;
using platform::DrawItem;

namespace computerprogramming_test {

constexpr int ComputerProgrammingFirstPosition = 57;
const QString ComputerProgrammingTimes = QString(QChar(0x00D7));

class ComputerProgrammingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        resetLibraryState();
        resetShellState();
        installTopicWindows();
        setNonTopicFormBase(2);
        DrawYScale = 1;
        setHotSpotPopupHandler([this](const HotSpotPopup& p) { popups.push_back(p); });
    }

    void TearDown() override {
        setHotSpotPopupHandler({});
        platform::unloadAllForms();
        platform::flushDeletes();
        resetShellState();
        resetLibraryState();
        platform::installTestServices();
    }

    static TavimoTreeIndex& contents() { return platform::instance<TavimoTreeIndex>(); }

    // Chooses the sub-topic in the contents tree, as a click on its node does.
    static ComputerProgramming& openSub(int subTopic) {
        contents().TreeView1_NodeClick(contents().node(ComputerProgrammingFirstPosition + subTopic - 1));
        auto* w = qobject_cast<ComputerProgramming*>(CurrentForm.data());
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static InputForm* pad() { return platform::loadedInstance<InputForm>(); }

    // Types the keys into the open keypad and presses OK.
    static void typeAndConfirm(const QString& keys) {
        ASSERT_NE(pad(), nullptr);
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
        pad()->OK->click();
    }

    static bool drew(const ComputerProgramming& w, const QString& text) {
        return testing_support::findText(*w.Picture1, text) != nullptr;
    }
    // The text drawn with its top-left corner at drawing point (x, y).
    static QString textAt(const ComputerProgramming& w, int x, int y) {
        QString found;
        for (const DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.x() - x) < 0.5 && std::abs(t->p1.y() - platform::CInt(y * 1.28f)) < 0.5) found = t->text;
        return found;
    }
    static int filledBoxesIn(const ComputerProgramming& w, platform::OleColor colour) {
        int n = 0;
        for (const DrawItem* b : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::FilledBox))
            if (b->colour == colour || b->fillColour == colour) ++n;
        return n;
    }

    // Presses the picture at drawing point (x, y) (y before scaling).
    void press(ComputerProgramming& w, double x, double y) {
        popups.clear();
        emit w.Picture1->MouseDown(1, 0, x, y * 1.28);
    }
    QString shownTitle() const { return popups.empty() ? QString() : popups.back().title; }

    std::vector<HotSpotPopup> popups;
};

// ---- Every sub-topic as the contents tree opens it ------------------------------------

struct ComputerProgrammingPage {
    int sub;
    const char* title;
    const char* trigger0;  // caption; nullptr when hidden
    const char* trigger1;
};

const ComputerProgrammingPage ComputerProgrammingPages[] = {
    {0, "Programming Structure.", "Loop", nullptr},
    {1, "Constant Values.", nullptr, nullptr},
    {2, "Data Types.", "Examples", "New Values"},
    {3, "Data Strings.", "Run", nullptr},
    {4, "Working with Character Strings.", "Print", nullptr},
    {5, "Conditional Branching.", "Yes", nullptr},
    {6, "Select...Case Statement Block.", "RUN", nullptr},
    {7, "For...Next Loop.", "RUN", "Step 2"},
    {8, "Do...Until Loop.", "RUN", "STOP"},
    {9, "Procedures.", "RUN", nullptr},
};

TEST_F(ComputerProgrammingTest, EverySubTopicOpensWithCaptionButtonsAndNotes) {
    for (const ComputerProgrammingPage& c : ComputerProgrammingPages) {
        SCOPED_TRACE(c.title);
        ComputerProgramming& w = openSub(c.sub);
        const QString caption = QStringLiteral("COMPUTER PROGRAMMING:   ") + QString::fromLatin1(c.title);
        EXPECT_EQ(w.Caption(), caption);
        EXPECT_EQ(ToolbarMask[114], 1 + 2 + 4);
        EXPECT_EQ(w.Trigger(0).isVisible(), c.trigger0 != nullptr);
        EXPECT_EQ(w.Trigger(1).isVisible(), c.trigger1 != nullptr);
        EXPECT_FALSE(w.Trigger(2).isVisible());
        EXPECT_FALSE(w.SelectButton(0).isVisible());
        EXPECT_FALSE(w.InputLabel(0).isVisible());
        if (c.trigger0) { EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0)); }
        if (c.trigger1) { EXPECT_EQ(w.Trigger(1).text(), QString::fromLatin1(c.trigger1)); }
        EXPECT_EQ(w.Panel3D1->isVisible(), c.sub != 1);
        EXPECT_EQ(w.SSPanel1->isVisible(), c.sub != 1);
        if (c.sub != 1) { EXPECT_EQ(w.SSPanel1->Caption(), caption); }
        EXPECT_FALSE(w.Picture1->drawnTexts().empty());
        const QString tip = c.sub == 9 ? QStringLiteral("Click over code for details.")
                                       : QStringLiteral("Click over for details.");
        EXPECT_EQ(w.Picture1->toolTip(), tip);
        w.TheoryButton();
        EXPECT_FALSE(TheoryText1.isEmpty());
        EXPECT_FALSE(TheoryText3.isEmpty());
        EXPECT_EQ(TheoryText4.isEmpty(), c.sub == 5);
    }
}

TEST_F(ComputerProgrammingTest, ViewToggleIsSharedBetweenSubTopics) {
    ComputerProgramming& w = openSub(0);
    EXPECT_TRUE(drew(w, QStringLiteral("END")));
    EXPECT_TRUE(drew(w, QStringLiteral("End")));
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Single Pass"));
    EXPECT_TRUE(drew(w, QStringLiteral("GOTO START")));
    EXPECT_FALSE(drew(w, QStringLiteral("END")));
    EXPECT_FALSE(drew(w, QStringLiteral("End")));

    ComputerProgramming& strings = openSub(3);
    EXPECT_EQ(&strings, &w);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Code"));
    EXPECT_EQ(textAt(w, 110, 200),
              QStringLiteral("This is a string of characters ...Some more characters...123456789"));
    EXPECT_TRUE(drew(w, QStringLiteral("Tab  7")));

    openSub(5);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("No"));
    const DrawItem* yes = testing_support::findText(*w.Picture1, QStringLiteral("Yes"));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->colour, platform::qbColor(12));
    w.Trigger(0).click();
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, QStringLiteral("No")).colour, platform::qbColor(12));
    EXPECT_EQ(w.ViewToggle, 0);
}

TEST_F(ComputerProgrammingTest, CharacterStringResultsAreTheStringFunctionsOfTheList) {
    ComputerProgramming& w = openSub(4);
    EXPECT_EQ(textAt(w, 350, 210), QString());
    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Code"));
    // Left 5, Mid from 28 for 3 (the fifth name), Right 3.
    EXPECT_EQ(textAt(w, 350, 210), QStringLiteral("JamesPatBen"));
    EXPECT_EQ(textAt(w, 350, 280), QStringLiteral("James, Pat, Ben"));
}

TEST_F(ComputerProgrammingTest, DataStringsChartShowsCodes33To122) {
    ComputerProgramming& w = openSub(3);
    // Code 122 ends the ninth column's bottom row; the blank is not shown.
    EXPECT_EQ(textAt(w, 90 + 65 * 8, 145), QStringLiteral("z"));
    EXPECT_EQ(textAt(w, 90, 10), QStringLiteral("!"));
    EXPECT_FALSE(drew(w, QStringLiteral("32")));
    EXPECT_TRUE(drew(w, QStringLiteral("122")));
}

// ---- Data types ------------------------------------------------------------------------------

TEST_F(ComputerProgrammingTest, DataTypesNewValuesOnlyInTheExamplesView) {
    ComputerProgramming& w = openSub(2);
    ASSERT_EQ(w.ViewToggle, 0);
    EXPECT_TRUE(w.Trigger(1).isVisible());
    EXPECT_FALSE(w.Trigger(1).isEnabled());
    EXPECT_TRUE(drew(w, QStringLiteral("January 1, 100 to December 31, 9999")));

    w.Trigger(0).click();
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Range"));
    EXPECT_TRUE(w.Trigger(1).isEnabled());
    EXPECT_TRUE(drew(w, QStringLiteral("Negative values are not shown.")));
    const QStringList examples = w.exampleTexts();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(textAt(w, 350, 35 + 20 * i), examples[i].trimmed()) << i;
    EXPECT_GE(w.ExampleFixedLength, 33);
    EXPECT_LE(w.ExampleFixedLength, 78);
    EXPECT_GE(w.ExampleByte, 0);
    EXPECT_GE(w.ExampleInteger, 0);
    EXPECT_GE(w.ExampleLong, 0);
}

TEST_F(ComputerProgrammingTest, FixedLengthStringRowShowsTheWholeSentenceAndItsLength) {
    ComputerProgramming& w = openSub(2);
    w.ExampleFixedLength = 70;
    w.ExampleFixedText = QStringLiteral("This string has a fixed number of characters").left(70);
    EXPECT_EQ(w.exampleTexts()[9],
              QStringLiteral("This string has a fixed number of characters (") + ComputerProgrammingTimes +
                  QStringLiteral(" 70)"));
    w.ExampleFixedLength = 40;
    w.ExampleFixedText = QStringLiteral("This string has a fixed number of characters").left(40);
    EXPECT_EQ(w.exampleTexts()[9], QStringLiteral("This string has a fixed number of charac (") +
                                       ComputerProgrammingTimes + QStringLiteral(" 40)"));
}

TEST_F(ComputerProgrammingTest, CurrencyExampleIsACountOfTenThousandthsShownInFull) {
    ComputerProgramming& w = openSub(2);
    w.Trigger(0).click();  // the examples view
    const QRegularExpression currencyText(QStringLiteral("^[0-9]*(\\.[0-9]{1,4})?$"));
    for (int i = 0; i < 20; ++i) {
        w.Trigger(1).click();  // New Values
        const QString shown = textAt(w, 350, 155);
        EXPECT_TRUE(currencyText.match(shown).hasMatch()) << shown.toStdString();
        EXPECT_GE(w.ExampleCurrency, 0);
        EXPECT_LT(w.ExampleCurrency / 10000, 922337203685478LL);
        // The text is the count itself, with the point four places from the end.
        QString digits = QString::number(w.ExampleCurrency).rightJustified(5, u'0');
        digits.insert(digits.size() - 4, u'.');
        while (digits.endsWith(u'0')) digits.chop(1);
        if (digits.endsWith(u'.')) digits.chop(1);
        while (digits.startsWith(u'0')) digits.remove(0, 1);
        EXPECT_EQ(shown, digits.isEmpty() ? QStringLiteral("0") : digits);
    }

    // A value the page's own generator can give: 0.5 of the range.
    w.ExampleCurrency = 4611686018427388125LL;
    w.Trigger(0).click();
    w.Trigger(0).click();  // back to the examples view, redrawn
    EXPECT_EQ(textAt(w, 350, 155), QStringLiteral("461168601842738.8125"));
}

struct CurrencyCase {
    double value;
    std::int64_t count;
    const char* text;
};

TEST_F(ComputerProgrammingTest, CurrencyConversionAndText) {
    const CurrencyCase cases[] = {
        {461168601842738.8125, 4611686018427388125LL, "461168601842738.8125"},
        {922337203685477.0, 9223372036854770000LL, "922337203685477"},
        {0.5, 5000, ".5"},
        {100.0, 1000000, "100"},
        {-1.25, -12500, "-1.25"},
        {0.03125, 312, ".0312"},  // a half goes to the even neighbour
        {0.09375, 938, ".0938"},
        {0.00004, 0, "0"},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComputerProgramming::toCurrency(c.value), c.count);
        EXPECT_EQ(ComputerProgramming::currencyText(c.count), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(ComputerProgramming::currencyText(std::numeric_limits<std::int64_t>::max()),
              QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(ComputerProgramming::currencyText(std::numeric_limits<std::int64_t>::min()),
              QStringLiteral("-922337203685477.5808"));
    EXPECT_THROW(ComputerProgramming::toCurrency(1e15), platform::RuntimeError);
    EXPECT_THROW(ComputerProgramming::toCurrency(std::nan("")), platform::RuntimeError);
}

// ---- Select...Case --------------------------------------------------------------------------

struct ComputerProgrammingInterestCase {
    const char* entry;
    int applyingCase;  // 0 none
    const char* output;
};

const ComputerProgrammingInterestCase ComputerProgrammingInterestCases[] = {
    {"34000", 3, "Interest Added to \u00A334000.00 = \u00A35100.00"},
    {"5000", 1, "Interest Added to \u00A35000.00 = \u00A3250.00"},
    {"15000", 2, "Interest Added to \u00A315000.00 = \u00A31500.00"},
    {"9000", 1, "Interest Added to \u00A39000.00 = \u00A3450.00"},
    {"9500", 0, "Interest Added to \u00A39500.00 = \u00A30.00"},
    {"19500", 0, "Interest Added to \u00A319500.00 = \u00A30.00"},
    {"19000", 2, "Interest Added to \u00A319000.00 = \u00A31900.00"},
    {"20000", 3, "Interest Added to \u00A320000.00 = \u00A33000.00"},
    {"0", 1, "Interest Added to \u00A30.00 = \u00A30.00"},
    {"1234.4", 1, "Interest Added to \u00A31234.40 = \u00A361.72"},
    // Held in double precision and shown to the penny.
    {"1234567.89", 3, "Interest Added to \u00A31234567.89 = \u00A3185185.18"},
    {"12345678.99", 3, "Interest Added to \u00A312345678.99 = \u00A31851851.85"},
    {"9999.99", 0, "Interest Added to \u00A39999.99 = \u00A30.00"},
    {"20000.01", 3, "Interest Added to \u00A320000.01 = \u00A33000.00"},
    // Half pennies are rounded up as written, whatever the binary fractions say.
    {".7", 1, "Interest Added to \u00A30.70 = \u00A30.04"},
    {"10002.05", 2, "Interest Added to \u00A310002.05 = \u00A31000.21"},
    {"20000.3", 3, "Interest Added to \u00A320000.30 = \u00A33000.05"},
    {"999999999999.99", 3, "Interest Added to \u00A3999999999999.99 = \u00A3150000000000.00"},
    // Money below a pound keeps its leading zero.
    {"5", 1, "Interest Added to \u00A35.00 = \u00A30.25"},
    // Just past a range's top, in the hole before the next one.
    {"9000.5", 0, "Interest Added to \u00A39000.50 = \u00A30.00"},
    {"19000.5", 0, "Interest Added to \u00A319000.50 = \u00A30.00"},
};

TEST_F(ComputerProgrammingTest, DefaultPrincipalFallsInTheSecondCase) {
    ComputerProgramming& w = openSub(6);
    EXPECT_EQ(w.PrincipalAmount, 10000.0f);
    EXPECT_EQ(textAt(w, 340, 285), QStringLiteral("Interest Added to \u00A310000.00 = \u00A31000.00"));
    EXPECT_EQ(filledBoxesIn(w, platform::rgb(152, 220, 243)), 1);
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, QStringLiteral("Block 2.")).colour, platform::qbColor(12));
    EXPECT_EQ(testing_support::drawnText(*w.Picture1, QStringLiteral("Block 1.")).colour, platform::qbColor(0));
}

TEST_F(ComputerProgrammingTest, PrincipalEnteredOnTheKeypadGivesItsCaseAndInterest) {
    for (const ComputerProgrammingInterestCase& c : ComputerProgrammingInterestCases) {
        SCOPED_TRACE(c.entry);
        ComputerProgramming& w = openSub(6);
        w.Trigger(0).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Input_Value_Box->title(), QStringLiteral("Principal Amount."));
        EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Positive Decimal No."));
        typeAndConfirm(QString::fromLatin1(c.entry));
        EXPECT_EQ(ComputerProgramming::selectCaseOf(w.PrincipalAmount), c.applyingCase);
        EXPECT_EQ(textAt(w, 340, 285), QString::fromUtf8(c.output));
        EXPECT_EQ(filledBoxesIn(w, platform::rgb(152, 220, 243)), c.applyingCase == 0 ? 0 : 1);
        for (int k = 1; k <= 3; ++k) {
            const DrawItem* block =
                testing_support::findText(*w.Picture1, QStringLiteral("Block %1.").arg(k));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->colour, platform::qbColor(k == c.applyingCase ? 12 : 0)) << k;
        }
    }
}

// The listing's PRINT line, run by the test on the principal typed and the
// interest its Case gives: what it prints is the output line beside it.
namespace {

// A sum of money in pennies written with two places, as Format(x, "0.00").
QString twoPlaces(std::int64_t pennies) {
    return QStringLiteral("%1.%2").arg(pennies / 100).arg(pennies % 100, 2, 10, QLatin1Char('0'));
}

// What a PRINT line of string literals and Format(name, "0.00") terms joined
// with + prints; "" when the line holds anything else.
QString printed(const QString& line, const std::map<QString, std::int64_t>& pennies) {
    static const QRegularExpression term(
        QStringLiteral("^(?:\"([^\"]*)\"|Format\\((\\w+), \"0\\.00\"\\))"));
    if (!line.startsWith(QStringLiteral("PRINT "))) return {};
    QString rest = line.mid(6), out;
    for (;;) {
        const QRegularExpressionMatch m = term.match(rest);
        if (!m.hasMatch()) return {};
        if (m.capturedLength(2) > 0) {
            const auto value = pennies.find(m.captured(2));
            if (value == pennies.end()) return {};
            out += twoPlaces(value->second);
        } else {
            out += m.captured(1);
        }
        rest = rest.mid(m.capturedLength());
        if (rest.isEmpty()) return out;
        if (!rest.startsWith(QStringLiteral(" + "))) return {};
        rest = rest.mid(3);
    }
}

}  // namespace

TEST_F(ComputerProgrammingTest, TheListingPrintsTheOutputBesideIt) {
    for (const char* entry : {"", "34000", "5000", "9500", "0", "1234.4", "10002.05", "20000.3", ".7"}) {
        SCOPED_TRACE(entry);
        ComputerProgramming& w = openSub(6);
        if (*entry) {
            w.Trigger(0).click();
            typeAndConfirm(QString::fromLatin1(entry));
        }
        // The principal in pennies, from the digits typed (10000 by default).
        const QString typed = *entry ? QString::fromLatin1(entry) : QStringLiteral("10000");
        const QString whole = typed.section(u'.', 0, 0), places = (typed.section(u'.', 1) + QStringLiteral("00")).left(2);
        const std::int64_t principal = whole.toLongLong() * 100 + places.toLongLong();
        // The Case lines on Principal / 1000: 5% from 0 to 9, 10% from 10 to
        // 19, 15% from 20; none between; the interest rounded to the penny,
        // halves up.
        int percent = 0;
        if (principal <= 9 * 100000) percent = 5;
        else if (principal >= 10 * 100000 && principal <= 19 * 100000) percent = 10;
        else if (principal >= 20 * 100000) percent = 15;
        const std::int64_t interest = (principal * percent + 50) / 100;
        // The statement as one line: a line that ends in " _" goes on with
        // the next line of the listing.
        QString listing = textAt(w, 290, 220);
        if (listing.endsWith(QStringLiteral(" _"))) {
            const DrawItem* next = nullptr;
            for (const DrawItem* t : w.Picture1->drawnTexts())
                if (t->p1.x() > 280 && t->p1.y() > platform::CInt(220 * 1.28f) + 0.5 &&
                    (!next || t->p1.y() < next->p1.y()))
                    next = t;
            ASSERT_NE(next, nullptr);
            EXPECT_LT(next->p1.y(), platform::CInt(250 * 1.28f)) << "the statement goes on inside the listing";
            listing = listing.chopped(1) + next->text;
        }
        const QString output = printed(listing, {{QStringLiteral("Principal"), principal}, {QStringLiteral("Interest"), interest}});
        EXPECT_FALSE(output.isEmpty()) << listing.toStdString();
        EXPECT_EQ(output, textAt(w, 340, 285)) << listing.toStdString();
    }
    // The note says how the strings are joined: as the line joins them.
    ComputerProgramming& w = openSub(6);
    press(w, 450, 230);
    ASSERT_FALSE(popups.empty());
    EXPECT_TRUE(popups.back().text.contains(QStringLiteral("joined with +"))) << popups.back().text.toStdString();
    EXPECT_FALSE(textAt(w, 290, 220).contains(u'&'));
}

TEST_F(ComputerProgrammingTest, PrincipalReturnsToItsDefaultOnEveryChoice) {
    ComputerProgramming& w = openSub(6);
    w.Trigger(0).click();
    typeAndConfirm(QStringLiteral("25000"));
    EXPECT_EQ(w.PrincipalAmount, 25000.0f);
    EXPECT_EQ(textAt(w, 340, 285), QStringLiteral("Interest Added to \u00A325000.00 = \u00A33750.00"));
    openSub(6);
    EXPECT_EQ(w.PrincipalAmount, 10000.0f);
}

TEST_F(ComputerProgrammingTest, NegativeOrEmptyEntryOfThePrincipal) {
    ComputerProgramming& w = openSub(6);
    w.Trigger(0).click();
    pad()->InputValue->setText(QStringLiteral("-5000"));
    pad()->OK->click();
    EXPECT_EQ(w.PrincipalAmount, 5000.0f);
    w.Trigger(0).click();
    pad()->OK->click();  // empty: nothing written, principal kept
    EXPECT_EQ(w.PrincipalAmount, 5000.0f);
}

// ---- For...Next -------------------------------------------------------------------------------

// The digit the seven bars drawn last show, read from their colours.
int ComputerProgrammingShownDigit(const ComputerProgramming& w) {
    // top, middle, bottom, upper-left, upper-right, lower-left, lower-right
    const QPointF corners[7] = {{580, 210}, {580, 250}, {580, 290}, {568, 218}, {634, 218}, {568, 258}, {634, 258}};
    bool lit[7] = {};
    for (int s = 0; s < 7; ++s)
        for (const DrawItem* b : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::FilledBox))
            if (std::abs(b->p1.x() - corners[s].x()) < 0.5 && std::abs(b->p1.y() - corners[s].y() * 1.28) < 0.6)
                lit[s] = b->fillColour == platform::qbColor(12) || b->colour == platform::qbColor(12);
    // The segments of each digit as a decoder lights them (6 without its top
    // bar, 9 without its bottom bar).
    const char* const patterns[10] = {"1011111", "0000101", "1110110", "1110101", "0101101",
                                      "1111001", "0111011", "1000101", "1111111", "1101101"};
    QString shown;
    for (bool b : lit) shown += b ? QLatin1Char('1') : QLatin1Char('0');
    for (int d = 0; d < 10; ++d)
        if (shown == QLatin1String(patterns[d])) return d;
    return -1;
}

TEST_F(ComputerProgrammingTest, ForNextCountsZeroToNineAndStops) {
    for (bool byTwo : {false, true}) {
        SCOPED_TRACE(byTwo);
        ComputerProgramming& w = openSub(7);
        if ((w.StepByTwo != 0) != byTwo) w.Trigger(1).click();
        EXPECT_TRUE(drew(w, byTwo ? QStringLiteral("For Count = 0 To 9  Step 2")
                                  : QStringLiteral("For Count = 0 To 9  Step 1")));
        EXPECT_EQ(w.Trigger(1).text(), byTwo ? QStringLiteral("Step 1") : QStringLiteral("Step 2"));
        EXPECT_FALSE(drew(w, QStringLiteral("Seven Segment LED Display.")));
        w.Trigger(0).click();
        EXPECT_TRUE(w.Timer1->Enabled());
        EXPECT_FALSE(w.Trigger(1).isEnabled());
        std::vector<int> shown;
        while (w.Timer1->Enabled() && shown.size() < 20) {
            w.Timer1->fire();
            shown.push_back(ComputerProgrammingShownDigit(w));
        }
        const std::vector<int> expected = byTwo ? std::vector<int>{0, 2, 4, 6, 8}
                                                : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(w.DisplayCount, 0);
        EXPECT_TRUE(w.Trigger(1).isEnabled());
        EXPECT_TRUE(drew(w, QStringLiteral("Seven Segment LED Display.")));
    }
}

TEST_F(ComputerProgrammingTest, DeactivationStopsTheCountWhichRunResumes) {
    ComputerProgramming& w = openSub(7);
    w.Trigger(0).click();
    w.Timer1->fire();
    w.Timer1->fire();
    w.Form_Deactivate();
    EXPECT_FALSE(w.Timer1->Enabled());
    w.Form_Activate();
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_EQ(w.DisplayCount, 2);
    w.Trigger(0).click();
    w.Timer1->fire();
    EXPECT_EQ(ComputerProgrammingShownDigit(w), 2);
}

// ---- Do...Until -------------------------------------------------------------------------------

// The centre of the lit LED (the core drawn in light red), in picture units.
QPointF ComputerProgrammingLitLed(const ComputerProgramming& w) {
    QPointF at(-1, -1);
    for (const DrawItem* c : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::Circle))
        if (c->radius == 5 && c->colour == platform::qbColor(12)) at = c->p1;
    return at;
}

TEST_F(ComputerProgrammingTest, LedRingStepsClockwiseUntilStop) {
    ComputerProgramming& w = openSub(8);
    EXPECT_TRUE(w.Trigger(0).isVisible());
    EXPECT_TRUE(w.Trigger(1).isVisible());
    w.Trigger(0).click();
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_FALSE(w.Trigger(0).isVisible());
    EXPECT_TRUE(w.Trigger(1).isVisible());

    const double cy = 250 * 1.28;
    w.Timer1->fire();  // 360: right of the centre
    QPointF led = ComputerProgrammingLitLed(w);
    EXPECT_NEAR(led.x(), 400 + 65, 0.5);
    EXPECT_NEAR(led.y(), cy, 0.5);
    w.Timer1->fire();  // 315: below right
    led = ComputerProgrammingLitLed(w);
    EXPECT_GT(led.x(), 400);
    EXPECT_GT(led.y(), cy);
    w.Timer1->fire();  // 270: straight down
    led = ComputerProgrammingLitLed(w);
    EXPECT_NEAR(led.x(), 400, 0.5);
    EXPECT_NEAR(led.y(), cy + 50 * 1.28, 0.5);
    for (int i = 0; i < 5; ++i) w.Timer1->fire();
    EXPECT_EQ(w.LedAngle, 360.0f);  // after eight ticks, back at the right

    w.Trigger(1).click();
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_TRUE(w.Trigger(0).isVisible());
    EXPECT_FALSE(w.Trigger(1).isVisible());
}

TEST_F(ComputerProgrammingTest, TickOnAnotherSubTopicDrawsNothing) {
    ComputerProgramming& w = openSub(8);
    w.Trigger(0).click();
    openSub(5);
    const size_t before = w.Picture1->drawn().size();
    w.Timer1->fire();
    EXPECT_EQ(w.Picture1->drawn().size(), before);
}

// ---- What the animations leave on the page survives a redraw ---------------------------

// A run of one animation: the page, the counter's step (For...Next), how many
// ticks (all: until the count stops) and what ends it.
struct AnimationRun {
    const char* name;
    int sub;
    int stepBy;
    int ticks;  // -1: every tick until the timer stops
    enum End { Ticks, Stop, Deactivation } end;
};

void PrintTo(const AnimationRun& r, std::ostream* os) { *os << r.name; }

const AnimationRun AnimationRuns[] = {
    {"CountToNine", 7, 1, -1, AnimationRun::Ticks},
    {"CountByTwo", 7, 2, -1, AnimationRun::Ticks},
    {"CountStoppedByDeactivation", 7, 1, 4, AnimationRun::Deactivation},
    {"RingRunningAfterThreeTicks", 8, 0, 3, AnimationRun::Ticks},
    {"RingAfterFiveTicksAndStop", 8, 0, 5, AnimationRun::Stop},
    {"RingRunningRoundOnceAndOneMore", 8, 0, 9, AnimationRun::Ticks},
};

// The digit a count that goes 0, s, 2s ... up to 9 shows after `ticks` ticks
// (-1: the last digit of the count).
int digitAfter(int stepBy, int ticks) {
    int shown = 0;
    for (int d = 0, t = 0; d <= 9 && (ticks < 0 || t < ticks); d += stepBy, ++t) shown = d;
    return shown;
}

// Where the ring lights its LED after `ticks` ticks: the first at 360 degrees
// (right of the centre), each tick 45 degrees clockwise; the spoke is 50 long,
// x stretched by 1.3 and y scaled by 1.28 with y growing downwards.
QPointF ledAfter(int ticks) {
    const double degrees = 360 - 45 * ((ticks - 1) % 8);
    const double r = degrees * M_PI / 180;
    return {400 + 50 * std::cos(r) * 1.3, (250 - 50 * std::sin(r)) * 1.28};
}

enum class Redraw { Resize, Print, Copy };
const char* nameOf(Redraw r) { return r == Redraw::Resize ? "a resize" : r == Redraw::Print ? "Print" : "Copy"; }

class AnimationRedraw : public ComputerProgrammingTest, public ::testing::WithParamInterface<AnimationRun> {
protected:
    void SetUp() override {
        ComputerProgrammingTest::SetUp();
        ASSERT_TRUE(m_printDir.isValid());
        platform::Printer::setOutputFile(m_printDir.filePath(QStringLiteral("page.pdf")));
    }
    void TearDown() override {
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
        ComputerProgrammingTest::TearDown();
    }
    static void redraw(Redraw how, ComputerProgramming& w) {
        switch (how) {
        case Redraw::Resize: w.resize(w.width() + 40, w.height()); break;
        case Redraw::Print: RunToolbarCommand(ToolPrint); break;
        case Redraw::Copy: RunToolbarCommand(ToolCopy); break;
        }
    }
    static int countOf(const ComputerProgramming& w, const QString& text) {
        int n = 0;
        for (const DrawItem* t : w.Picture1->drawnTexts()) n += t->text == text;
        return n;
    }
    static std::vector<QPointF> litLeds(const ComputerProgramming& w) {
        std::vector<QPointF> at;
        for (const DrawItem* c : testing_support::itemsOf(*w.Picture1, DrawItem::Kind::Circle))
            if (c->radius == 5 && c->colour == platform::qbColor(12)) at.push_back(c->p1);
        return at;
    }
    QTemporaryDir m_printDir;
};

TEST_P(AnimationRedraw, EveryRedrawShowsWhatTheLastTickShowed) {
    const AnimationRun& run = GetParam();
    ComputerProgramming& w = openSub(run.sub);
    if (run.sub == 7 && (w.StepByTwo != 0) != (run.stepBy == 2)) w.Trigger(1).click();
    w.Trigger(0).click();
    int ticks = 0;
    while (w.Timer1->Enabled() && (run.ticks < 0 ? ticks < 20 : ticks < run.ticks)) {
        w.Timer1->fire();
        ++ticks;
    }
    if (run.end == AnimationRun::Stop) w.Trigger(1).click();
    if (run.end == AnimationRun::Deactivation) w.Form_Deactivate();
    // The count has stopped; the ring runs on until STOP.
    ASSERT_EQ(w.Timer1->Enabled(), run.sub == 8 && run.end == AnimationRun::Ticks);

    for (Redraw how : {Redraw::Resize, Redraw::Print, Redraw::Copy}) {
        SCOPED_TRACE(nameOf(how));
        redraw(how, w);
        if (run.sub == 7) {
            // Drawn once, by the redraw, where the ticks drew it many times.
            EXPECT_EQ(countOf(w, QStringLiteral("Seven Segment LED Display.")), 1);
            EXPECT_EQ(ComputerProgrammingShownDigit(w), digitAfter(run.stepBy, run.ticks));
        } else {
            const std::vector<QPointF> lit = litLeds(w);
            ASSERT_EQ(lit.size(), 1u);
            const QPointF expected = ledAfter(ticks);
            EXPECT_NEAR(lit[0].x(), expected.x(), 0.6);
            EXPECT_NEAR(lit[0].y(), expected.y(), 0.6);
        }
    }

    // The page chosen again starts without a digit or a lit LED.
    openSub(run.sub);
    EXPECT_EQ(countOf(w, QStringLiteral("Seven Segment LED Display.")), 0);
    EXPECT_TRUE(litLeds(w).empty());
}

INSTANTIATE_TEST_SUITE_P(Animations, AnimationRedraw, ::testing::ValuesIn(AnimationRuns),
                         [](const ::testing::TestParamInfo<AnimationRun>& info) {
                             return std::string(info.param.name);
                         });

// A new step starts the listing without a display, as before the count.
TEST_F(ComputerProgrammingTest, StepPressClearsTheDisplayForGood) {
    ComputerProgramming& w = openSub(7);
    w.Trigger(0).click();
    while (w.Timer1->Enabled()) w.Timer1->fire();
    w.Trigger(1).click();
    EXPECT_FALSE(drew(w, QStringLiteral("Seven Segment LED Display.")));
    w.results();
    EXPECT_FALSE(drew(w, QStringLiteral("Seven Segment LED Display.")));
}

// ---- Procedures -------------------------------------------------------------------------------

TEST_F(ComputerProgrammingTest, ProceduresResultsAreSumAndProductOfNewValues) {
    ComputerProgramming& w = openSub(9);
    for (int i = 0; i < 40; ++i) {
        w.Trigger(0).click();
        ASSERT_GE(w.ProcedureA, 1);
        ASSERT_LE(w.ProcedureA, 9);
        ASSERT_GE(w.ProcedureB, 1);
        ASSERT_LE(w.ProcedureB, 9);
        const int a = w.ProcedureA, b = w.ProcedureB;
        EXPECT_EQ(textAt(w, 70, 285), QStringLiteral("Results.   C =  %1").arg(a + b));
        EXPECT_EQ(textAt(w, 70, 300), QStringLiteral("Results.   D =  %1").arg(a * b));
        EXPECT_EQ(textAt(w, 420, 300), QStringLiteral("A =  %1 : B =  %2").arg(a).arg(b));
    }
}

// ---- Click explanations -----------------------------------------------------------------------

TEST_F(ComputerProgrammingTest, PressOnARegionExplainsItInCapitals) {
    ComputerProgramming& w = openSub(0);
    press(w, 170, 20);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.back().title, QStringLiteral("Start"));
    EXPECT_TRUE(popups.back().text.startsWith(QStringLiteral("START  ")));
    EXPECT_EQ(popups.back().caption, w.Caption());

    press(w, 5, 5);  // outside every region
    EXPECT_TRUE(popups.empty());
    // On the left edge of "Start" (x 156) nothing is hit.
    press(w, 156, 20);
    EXPECT_TRUE(popups.empty());
}

TEST_F(ComputerProgrammingTest, RegionsFollowTheView) {
    ComputerProgramming& w = openSub(0);
    press(w, 310, 145);
    EXPECT_EQ(shownTitle(), QStringLiteral("END"));
    w.Trigger(0).click();
    press(w, 310, 145);
    EXPECT_EQ(shownTitle(), QStringLiteral("GOTO START"));
    press(w, 170, 270);
    EXPECT_TRUE(popups.empty());

    openSub(4);  // the results view is the one left on
    press(w, 360, 215);
    EXPECT_EQ(shownTitle(), QStringLiteral("JamesPatBen"));
    w.Trigger(0).click();
    press(w, 360, 215);
    EXPECT_TRUE(popups.empty());
}

TEST_F(ComputerProgrammingTest, OverlappingRegionsShowTheLaterOne) {
    ComputerProgramming& w = openSub(8);
    // The LED code region reaches y 160 (125 x 1.28), the Loop Until line starts at 153.6.
    popups.clear();
    emit w.Picture1->MouseDown(1, 0, 400, 157);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups.back().title, QStringLiteral("Loop Until Stop = TRUE"));
}

TEST_F(ComputerProgrammingTest, SelectCaseGapIsExplained) {
    ComputerProgramming& w = openSub(6);
    press(w, 360, 125);
    EXPECT_EQ(shownTitle(), QStringLiteral("Case 10 To 19"));
    const QString note = popups.back().firstParagraph;
    // Every run of principals, to the penny, that no Case takes: Principal /
    // 1000 lies between the bounds of two Case ranges (0 To 9, 10 To 19, >= 20).
    const auto taken = [](std::int64_t pennies) {
        const double v = static_cast<double>(pennies) / 100000.0;
        return (v >= 0 && v <= 9) || (v >= 10 && v <= 19) || v >= 20;
    };
    QStringList holes;
    for (std::int64_t p = 0; p <= 3000000; ++p) {
        if (taken(p)) continue;
        std::int64_t last = p;
        while (!taken(last + 1)) ++last;
        // Named by the taken principals either side of the hole.
        holes << QStringLiteral("above %1 and below %2").arg((p - 1) / 100).arg((last + 1) / 100);
        p = last;
    }
    ASSERT_EQ(holes.size(), 2);
    for (const QString& hole : holes) EXPECT_TRUE(note.contains(hole)) << hole.toStdString();

    // Each example the note gives, typed on the keypad, falls into a hole:
    // no Case is marked and no interest is added.
    const QRegularExpression example(QStringLiteral("such as ([0-9.]+)"));
    int examples = 0;
    for (auto it = example.globalMatch(note); it.hasNext(); ++examples) {
        const QString entry = it.next().captured(1);
        SCOPED_TRACE(entry.toStdString());
        const double principal = entry.toDouble();
        EXPECT_NE(principal, std::floor(principal)) << "a fraction of a pound";
        EXPECT_FALSE(taken(std::llround(principal * 100)));
        w.Trigger(0).click();
        typeAndConfirm(entry);
        EXPECT_EQ(filledBoxesIn(w, platform::rgb(152, 220, 243)), 0);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(testing_support::drawnText(*w.Picture1, QStringLiteral("Block %1.").arg(k)).colour,
                      platform::qbColor(0));
        EXPECT_TRUE(textAt(w, 340, 285).endsWith(QStringLiteral(" = \u00A30.00"))) << textAt(w, 340, 285).toStdString();
    }
    EXPECT_EQ(examples, 2);
}

// ---- What the listings and the notes teach ---------------------------------------------------

// The texts of the listing panel (x 280 to 685) in the code colour, top to bottom.
QStringList listingLines(const ComputerProgramming& w) {
    std::vector<const DrawItem*> lines;
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == platform::qbColor(1) && t->p1.x() >= 280 && t->p1.x() < 685) lines.push_back(t);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->p1.y() < b->p1.y(); });
    QStringList out;
    for (const DrawItem* t : lines) out << t->text;
    return out;
}

TEST_F(ComputerProgrammingTest, TheLoopingListingJumpsToALabelBeforeTheFirstInput) {
    ComputerProgramming& w = openSub(0);
    w.Trigger(0).click();  // Loop
    const QStringList lines = listingLines(w);
    const QRegularExpression jump(QStringLiteral("^GOTO\\s+(\\w+)$"));
    int jumps = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = jump.match(lines[i].trimmed());
        if (!m.hasMatch()) continue;
        ++jumps;
        const QString label = m.captured(1) + QLatin1Char(':');
        int target = -1;
        for (int k = 0; k < lines.size(); ++k)
            if (lines[k].trimmed().startsWith(label)) target = k;
        ASSERT_GE(target, 0) << "no line holds the label " << label.toStdString();
        // The lines the jump repeats read both numbers again, add them and print.
        const QStringList repeated = lines.mid(target, i - target);
        const QString body = repeated.join(u'\n');
        for (const char* step : {"INPUT FIRST_NUMBER", "INPUT SECOND_NUMBER", "LET RESULT", "PRINT RESULT"})
            EXPECT_TRUE(body.contains(QString::fromLatin1(step))) << step;
        EXPECT_FALSE(body.contains(QStringLiteral("REM"))) << "the remark is not repeated";
    }
    EXPECT_EQ(jumps, 1);
}

// A code line's click explanation is titled with the line as drawn (the
// pop-up shows titles in capitals).
struct ProgrammingTitledPage {
    const char* name;
    int sub;
    bool otherView;
};

const ProgrammingTitledPage ProgrammingTitledPages[] = {
    {"ProgrammingStructure", 0, false}, {"ProgrammingStructureLoop", 0, true}, {"ConstantValues", 1, false},
    {"ConditionalBranching", 5, false}, {"SelectCase", 6, false},              {"DoUntil", 8, false},
    {"Procedures", 9, false},
};

class ProgrammingTitles : public ComputerProgrammingTest,
                          public ::testing::WithParamInterface<ProgrammingTitledPage> {};

TEST_P(ProgrammingTitles, EveryCodeLineOpensItsOwnLine) {
    const ProgrammingTitledPage& c = GetParam();
    ComputerProgramming& w = openSub(c.sub);
    if (c.otherView) w.Trigger(0).click();
    std::vector<DrawItem> lines;
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == platform::qbColor(1) && !t->text.trimmed().isEmpty()) lines.push_back(*t);
    ASSERT_FALSE(lines.empty());
    // A statement that goes on to the next line (its line ends in " _") is
    // one code line: each of its lines is titled with the whole statement.
    std::vector<QString> statements(lines.size());
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t last = first;
        QString statement = lines[first].text.trimmed();
        while (statement.endsWith(QStringLiteral(" _")) && last + 1 < lines.size())
            statement = statement.chopped(1) + lines[++last].text.trimmed();
        for (std::size_t k = first; k <= last; ++k) statements[k] = statement;
        first = last + 1;
    }
    int explained = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const DrawItem& line = lines[k];
        popups.clear();
        emit w.Picture1->MouseDown(1, 0, line.p1.x() + line.textWidth / 2, line.p1.y() + 4);
        if (popups.empty()) continue;
        ++explained;
        // In capitals, but a line that holds a string literal as written:
        // in capitals it would print other text.
        const QString heading = statements[k].contains(u'"') ? statements[k] : statements[k].toUpper();
        EXPECT_TRUE(popups.back().text.startsWith(heading + QStringLiteral("  ")))
            << line.text.toStdString() << " opens " << popups.back().title.toStdString();
    }
    EXPECT_GT(explained, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, ProgrammingTitles, ::testing::ValuesIn(ProgrammingTitledPages),
                         [](const auto& info) { return std::string(info.param.name); });

// A note that quotes a program line with a string literal quotes it as the
// listing writes it, so that the literal is the text the program prints.
struct QuotedLine {
    const char* name;
    int sub;
    bool otherView;
    const char* line;     // the statement as the listing writes it
    const char* printed;  // the literal's text as the page's output shows it, or ""
    const char* drawn = nullptr;  // its first line, where it goes on to a second
};

const QuotedLine QuotedLines[] = {
    {"DataString", 3, false, "DataString = \"This is a string of characters ...\"", ""},
    {"NamesList", 4, false,
     "NamesList = \"James, John, Brian, Katie, Pat, Pam, Carol, Tobrin, Paul, Ben\"", ""},
    {"InterestAdded", 6, false,
     "PRINT \"Interest Added to \xC2\xA3\" + Format(Principal, \"0.00\") + \" = \xC2\xA3\" + Format(Interest, \"0.00\")",
     "Interest Added to \xC2\xA3", "PRINT \"Interest Added to \xC2\xA3\" + Format(Principal, \"0.00\") + _"},
    {"ResultsD", 9, false, "PRINT \"Results.   D = \" + str(D)", "Results.   D = "},
    {"ValueFor", 1, false, "INPUT \"value for \", C", ""},
};

class QuotedProgramLines : public ComputerProgrammingTest, public ::testing::WithParamInterface<QuotedLine> {};

TEST_P(QuotedProgramLines, AreQuotedAsTheListingWritesThem) {
    const QuotedLine& c = GetParam();
    ComputerProgramming& w = openSub(c.sub);
    if (c.otherView) w.Trigger(0).click();
    const QString line = QString::fromUtf8(c.line);
    const QString first = c.drawn ? QString::fromUtf8(c.drawn) : line;
    const DrawItem* drawn = testing_support::findText(*w.Picture1, first);
    ASSERT_NE(drawn, nullptr) << "the listing writes " << first.toStdString();
    popups.clear();
    emit w.Picture1->MouseDown(1, 0, drawn->p1.x() + drawn->textWidth / 2, drawn->p1.y() + 4);
    ASSERT_FALSE(popups.empty());
    EXPECT_TRUE(popups.back().text.startsWith(line + QStringLiteral("  "))) << popups.back().text.toStdString();
    const QString printed = QString::fromUtf8(c.printed);
    if (!printed.isEmpty()) {
        bool shown = false;
        for (const QString& t : testing_support::textsOf(*w.Picture1)) shown = shown || t.startsWith(printed);
        EXPECT_TRUE(shown) << "the output starts with " << printed.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, QuotedProgramLines, ::testing::ValuesIn(QuotedLines),
                         [](const auto& info) { return std::string(info.param.name); });

// If...Then without Else does nothing when its test is false, as the page's
// own listing does for an old order.
TEST_F(ComputerProgrammingTest, ConditionalNotesAllowDoingNothing) {
    ComputerProgramming& w = openSub(5);
    w.TheoryButton();
    EXPECT_FALSE(TheoryText1.contains(QStringLiteral("Doing nothing is not an option")));
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("with no Else, do nothing")));
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("otherwise the program continues with the next instruction")));
}

// What a note says, and a wrong statement it must not make.
const notefacts::NoteFact ProgrammingNoteFacts[] = {
    {"FormulaFollowsPrecedence", 1, 330, 275, "worked by the rules of precedence",
     "one line and worked from left to right"},
    {"IntegerRoundsAFraction", 2, 20, 80, "2.7 is stored as 3", "fractions are ignored"},
    {"LongIsNoSlower", 2, 20, 100, "as fast as an Integer", "slower"},
    {"CurrencyKeepsFourPlaces", 2, 20, 160, "1.23456 is stored as 1.2346", "nothing is rounded"},
    {"CaseBlockIsAStatementBlock", 6, 380, 185, "statement block", "self-contained function"},
    {"CountIsTheControlVariable", 7, 310, 65, "0 on the first pass", "how many times"},
    {"CompilerPlacesTheVariables", 0, 400, 220, "the compiler or interpreter", "the operating system decides"},
    {"InterpreterStillReadsRemarks", 0, 350, 45, "reads and skips every REM line", "cost no run time"},
    {"AssignmentReplacesTheOldString", 3, 100, 265, "it is the assignment (=) that replaces", "with + overwrites"},
    {"DatePromptNamesTheOrder", 5, 70, 65, "should name the order of the date", "must be read as dd/mm/yy"},
    {"UpperLimitIsNotAlwaysReached", 7, 70, 230, "without passing the limit", "with the counter at the limit"},
    {"JoinedListIsReplacedByTheAssignment", 4, 60, 185, "the assignment (=) then replaces", "which overwrites"},
    {"SubPrintsItsOwnResult", 9, 100, 200, "since a sub returns no value", "does not exist outside"},
};

class ProgrammingNotes : public ComputerProgrammingTest, public ::testing::WithParamInterface<notefacts::NoteFact> {};

TEST_P(ProgrammingNotes, TeachTheFact) {
    const notefacts::NoteFact& c = GetParam();
    ComputerProgramming& w = openSub(c.subTopic);
    press(w, c.x, c.y);
    ASSERT_FALSE(popups.empty());
    const QString text = popups.back().text;
    notefacts::expectTeaches(text, c);
}

INSTANTIATE_TEST_SUITE_P(Notes, ProgrammingNotes, ::testing::ValuesIn(ProgrammingNoteFacts),
                         [](const auto& info) { return std::string(info.param.name); });

// The figures a note gives, worked out from the page the student clicks on.

// The last pass of the For line as drawn, for each step: the note names it.
TEST_F(ComputerProgrammingTest, UpperLimitNoteNamesTheLastPassOfEachStep) {
    ComputerProgramming& w = openSub(7);
    const QRegularExpression forLine(QStringLiteral("^For Count = (\\d+) To (\\d+)\\s+Step (\\d+)$"));
    std::set<int> steps;
    for (int toggle = 0; toggle < 2; ++toggle) {
        if (toggle) w.Trigger(1).click();
        const QRegularExpressionMatch m = forLine.match(textAt(w, 300, 60));
        ASSERT_TRUE(m.hasMatch()) << textAt(w, 300, 60).toStdString();
        const int from = m.captured(1).toInt(), to = m.captured(2).toInt(), step = m.captured(3).toInt();
        steps.insert(step);
        QStringList passes;
        for (int count = from; count <= to; count += step) passes << QString::number(count);
        press(w, 80, 234);
        ASSERT_EQ(shownTitle(), QStringLiteral("Upper Limit?"));
        const QString note = popups.back().firstParagraph;
        EXPECT_TRUE(note.contains(passes.last() + QStringLiteral(" with Step ") + QString::number(step)))
            << note.toStdString();
        if (passes.last().toInt() != to) {
            EXPECT_TRUE(note.contains(QStringLiteral("(") + passes.join(QStringLiteral(", ")) + QStringLiteral(")")))
                << note.toStdString();
        }
    }
    EXPECT_EQ(steps, (std::set<int>{1, 2}));
}

// The sub and function page dimensions its variables for the whole program
// ("Dimensioned Variables A, B, C and D."): the note on the sub's PRINT line
// gives C that scope, never a scope inside the sub alone.
TEST_F(ComputerProgrammingTest, SubNoteGivesCTheScopeThePageLists) {
    ComputerProgramming& w = openSub(9);
    QString listed;
    for (const QString& t : testing_support::textsOf(*w.Picture1))
        if (t.startsWith(QStringLiteral("Dimensioned Variables"))) listed = t;
    ASSERT_FALSE(listed.isEmpty());
    const QStringList names = listed.mid(QStringLiteral("Dimensioned Variables").size())
                                  .remove(u'.')
                                  .replace(QStringLiteral(" and "), QStringLiteral(","))
                                  .split(u',', Qt::SkipEmptyParts);
    QStringList trimmed;
    for (const QString& n : names) trimmed << n.trimmed();
    ASSERT_TRUE(trimmed.contains(QStringLiteral("C"))) << listed.toStdString();
    press(w, 100, 200);
    ASSERT_FALSE(popups.empty());
    ASSERT_TRUE(popups.back().title.contains(QStringLiteral("str(C)"))) << popups.back().title.toStdString();
    const QString note = popups.back().text;
    EXPECT_FALSE(note.contains(QStringLiteral("not exist outside"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("local"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("C is dimensioned with A, B and D"))) << note.toStdString();
}

// A fixed length for the Dim line must hold the list as the page assigns it.
TEST_F(ComputerProgrammingTest, DimNoteNamesALengthThatHoldsTheList) {
    ComputerProgramming& w = openSub(4);
    const QString assigned = textAt(w, 50, 45);
    const int open = assigned.indexOf(u'"'), close = assigned.lastIndexOf(u'"');
    ASSERT_GT(close, open + 1) << assigned.toStdString();
    const QString list = assigned.mid(open + 1, close - open - 1);
    // Right(NamesList, 3) as the page prints it ends the list.
    w.Trigger(0).click();
    ASSERT_TRUE(textAt(w, 350, 210).endsWith(list.right(3)));
    press(w, 100, 15);
    const QString note = popups.back().firstParagraph;
    EXPECT_TRUE(note.contains(QStringLiteral("exactly the list's %1 characters").arg(list.size()))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("length of 50")));
}

// The character set note names the codes the chart shows.
TEST_F(ComputerProgrammingTest, CharacterSetNoteNamesTheCodesShown) {
    ComputerProgramming& w = openSub(3);
    // The chart: each code drawn right-aligned, its character in colour 9 beside it.
    std::map<int, QString> shown;
    for (const DrawItem* code : w.Picture1->drawnTexts()) {
        bool number = false;
        const int value = code->text.toInt(&number);
        if (!number || code->p1.y() > 160 * 1.28) continue;
        for (const DrawItem* c : w.Picture1->drawnTexts())
            if (c->colour == platform::qbColor(9) && std::abs(c->p1.y() - code->p1.y()) < 0.5 &&
                c->p1.x() > code->p1.x() && c->p1.x() - (code->p1.x() + code->textWidth) < 12)
                shown[value] = c->text;
    }
    ASSERT_FALSE(shown.empty());
    for (const auto& [code, character] : shown) EXPECT_EQ(character, QString(QChar(code))) << code;
    int printable = 0;
    for (int c = 0; c < 128; ++c) printable += QChar(c).isPrint() ? 1 : 0;
    const int first = shown.begin()->first, last = shown.rbegin()->first;
    EXPECT_EQ(static_cast<int>(shown.size()), last - first + 1) << "no gaps in the chart";
    press(w, 300, 80);
    const QString expected = QStringLiteral("from code %1 (%2) to code %3 (%4), %5 of the %6")
                                 .arg(first).arg(shown.begin()->second).arg(last).arg(shown.rbegin()->second)
                                 .arg(shown.size()).arg(printable);
    EXPECT_TRUE(popups.back().firstParagraph.contains(expected))
        << popups.back().firstParagraph.toStdString() << "\n" << expected.toStdString();
}

// Each printed line of the run view names the stop it starts at by the label
// the page draws under that stop.
TEST_F(ComputerProgrammingTest, TabNotesNameTheStopsAsLabelled) {
    ComputerProgramming& w = openSub(3);
    w.Trigger(0).click();
    ASSERT_EQ(w.Trigger(0).text(), QStringLiteral("Code"));
    std::vector<const DrawItem*> stops, labels;
    for (const DrawItem& i : w.Picture1->drawn())
        if (i.kind == DrawItem::Kind::Line && std::abs(i.p1.x() - i.p2.x()) < 0.5 && i.p1.y() > 150) stops.push_back(&i);
    for (const DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Tab "))) labels.push_back(t);
    ASSERT_EQ(stops.size(), labels.size());
    for (int y : {180, 200, 220}) {
        const DrawItem* printed = nullptr;
        for (const DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.y() - platform::CInt(y * 1.28f)) < 0.5 && t->text.startsWith(QStringLiteral("This")))
                printed = t;
        ASSERT_NE(printed, nullptr) << y;
        // The stop the line starts at, and the label nearest under it.
        const auto stop = std::find_if(stops.begin(), stops.end(),
                                       [&](const DrawItem* s) { return std::abs(s->p1.x() - printed->p1.x()) < 0.5; });
        ASSERT_NE(stop, stops.end()) << y;
        const DrawItem* label = *std::min_element(labels.begin(), labels.end(), [&](const DrawItem* a, const DrawItem* b) {
            return std::abs(a->p1.x() + a->textWidth / 2 - (*stop)->p1.x()) <
                   std::abs(b->p1.x() + b->textWidth / 2 - (*stop)->p1.x());
        });
        press(w, printed->p1.x() + 5, y + 5);
        ASSERT_FALSE(popups.empty()) << y;
        const QString note = popups.back().firstParagraph;
        // The label as read: "Tab" and its number.
        const QString name = label->text.simplified();
        EXPECT_TRUE(note.contains(QStringLiteral("at ") + name + QStringLiteral(".")) ||
                    note.contains(QStringLiteral("position, ") + name + QStringLiteral(";")))
            << note.toStdString() << " / " << name.toStdString();
        for (const char* ordinal : {"first", "second", "third", "fourth"})
            EXPECT_FALSE(note.contains(QString::fromLatin1(ordinal))) << note.toStdString();
    }
}

// The date prompt's example date, read every way the note says it can be.
TEST_F(ComputerProgrammingTest, DatePromptNoteGivesEveryReadingOfItsExample) {
    ComputerProgramming& w = openSub(5);
    press(w, 70, 65);
    ASSERT_EQ(shownTitle(), QStringLiteral("Input order date"));
    const QString note = popups.back().firstParagraph;
    const QStringList readings = notefacts::readingsOf(QStringLiteral("05/09/08"));
    ASSERT_EQ(readings.size(), 3);
    for (const QString& r : readings) EXPECT_TRUE(note.contains(r)) << r.toStdString();
}

// The Step 2 count of the For...Next page shows the control variable's values.
TEST_F(ComputerProgrammingTest, StepTwoShowsTheControlVariableOnEveryPass) {
    ComputerProgramming& w = openSub(7);
    w.Trigger(1).click();  // Step 2
    w.Trigger(0).click();  // RUN
    std::vector<int> shown;
    for (int guard = 0; w.Timer1->Enabled() && guard < 20; ++guard) {
        w.Timer1->fire();
        shown.push_back(w.ShownDigit);
    }
    std::vector<int> count;
    for (int c = 0; c <= 9; c += 2) count.push_back(c);
    EXPECT_EQ(shown, count);
}

// The data types table: every range has both ends, and a variable-length
// string takes its 10 bytes plus one for each character.
TEST_F(ComputerProgrammingTest, DataTypeRowsGiveWholeRangesAndStorage) {
    ComputerProgramming& w = openSub(2);
    const struct {
        const char* type;
        int row;
        const char* storage;
        const char* range;
    } rows[] = {
        {"Date", 7, "8 bytes", "January 1, 100 to December 31, 9999"},
        {"String (variable-length)", 8, "10 bytes + string length", "0 to approximately 2 billion"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(textAt(w, 10, 35 + 20 * r.row), QString::fromLatin1(r.type));
        EXPECT_EQ(textAt(w, 236, 35 + 20 * r.row), QString::fromLatin1(r.storage));
        EXPECT_EQ(textAt(w, 375, 35 + 20 * r.row), QString::fromLatin1(r.range));
    }
}

// A redraw shows the values of the last RUN again; only RUN draws new ones.
TEST_F(ComputerProgrammingTest, ProcedureValuesStayThroughRedraws) {
    ComputerProgramming& w = openSub(9);
    w.Trigger(0).click();
    const QString shown = textAt(w, 420, 300);
    const int a = w.ProcedureA, b = w.ProcedureB;
    for (int i = 0; i < 3; ++i) {
        w.results();
        EXPECT_EQ(w.ProcedureA, a);
        EXPECT_EQ(w.ProcedureB, b);
        EXPECT_EQ(textAt(w, 420, 300), shown);
    }
}

// The procedures page promises values from 1 to 9, and every one of them comes.
TEST_F(ComputerProgrammingTest, ProcedureValuesRunFromOneToNineOverManySeeds) {
    ComputerProgramming& w = openSub(9);
    const QDateTime still(QDate(2024, 3, 1), QTime(10, 0));
    platform::setClockHandler([still] { return still; });
    EXPECT_TRUE(textAt(w, 420, 270).startsWith(QStringLiteral("Assign random values between 1 and 9 to")));
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        platform::Randomize(seed);
        w.Trigger(0).click();
        for (int v : {w.ProcedureA, w.ProcedureB}) {
            ASSERT_GE(v, 1) << "seed " << seed;
            ASSERT_LE(v, 9) << "seed " << seed;
            seen.insert(v);
        }
    }
    platform::setClockHandler({});
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
