// The data and address bus window, driven from the contents tree and the
// keypad; every bit on the lines and the hexadecimal address are checked
// against the value's own binary and hexadecimal digits.
#include "tests/common/testsupport.h"
#include "tests/topics/logic/logicfixture.h"

#include "shell/theory.h"
#include "topics/microhardware/dataaddressbus.h"

#include <ostream>

using namespace tavimo;

namespace dataaddressbus_test {

// Each test opens a page through openSub, which acts on the shared SubTopic array, then types a
// number with enter or clicks a control, and reads the result back from the items recorded on
// Picture1. The expected text comes from bitsOf and hexOfSixteenLines, which work only from the
// number, so the window's own conversion is never used to check itself. The parameterised suites
// cover the opening state, the entry limits and the hexadecimal digits; the single tests cover
// defaults, resets and empty input. Positions are page units, shifted by one fixed horizontal
// offset.
constexpr int DataAddressBusFirstPosition = 196;
// Index of this window in the shared arrays SubTopic and ToolbarMask.
constexpr int DataAddressBusSlot = 94;
// Horizontal shift of the drawn page: a text looked up at x 50 is expected at 110 on the picture.
constexpr int DataAddressBusOffset = 60;

class DataAddressBusTest : public logictest::LogicTest {
protected:
    DataAddressBus& openSub(int subTopic) {
        // The two pages sit next to each other in the contents tree, so sub-topic 0 opens position
        // 196 and sub-topic 1 position 197.
        TopicWindow* w = open(DataAddressBusFirstPosition + subTopic);
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns a reference.
        EXPECT_NE(w, nullptr);
        return *qobject_cast<DataAddressBus*>(w);
    }
    static QString shown(const DataAddressBus& w, int x, int y) {
        return shownAt(*w.Picture1, x, y, DataAddressBusOffset);
    }
    // The bits shown on `lines` lines at column x, line 0 first (top).
    static QString lineBits(const DataAddressBus& w, int x, int firstY, int lines) {
        QString bits;
        // Lines are 15 units apart, so eight lines from y 95 end at y 200 and sixteen from y 50
        // end at y 275.
        for (int i = 0; i < lines; ++i) bits += shown(w, x, firstY + 15 * i);
        return bits;
    }
    // The bits of a value, least significant first: what lines 0, 1, ... carry.
    static QString bitsOf(std::int64_t value, int lines) {
        QString bits;
        for (int i = 0; i < lines; ++i) bits += ((value >> i) & 1) ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    }
    // The address as four hexadecimal digits, each worked from its own four
    // lines of the sixteen-line bus (A15 to A12 first): 255 is 00FF.
    static QString hexOfSixteenLines(std::int64_t value) {
        const QString bits = bitsOf(value, 16);  // line 0 first
        QString hex;
        for (int digit = 3; digit >= 0; --digit) {
            int nibble = 0;
            for (int line = 4 * digit + 3; line >= 4 * digit; --line)
                nibble = 2 * nibble + (bits[line] == u'1' ? 1 : 0);
            hex += QLatin1Char("0123456789ABCDEF"[nibble]);
        }
        return hex;
    }
};

// ---- Each sub-topic as the contents tree opens it ---------------------------------------

struct DataAddressBusSubTopicCase {
    // 0 is the data bus page and 1 the address bus page; openSub adds it to the first position.
    int sub;
    const char* title;
    const char* button;
    // The default value as the input label shows it when the page opens.
    const char* label;
};

class DataAddressBusSubTopic : public DataAddressBusTest,
                               public ::testing::WithParamInterface<DataAddressBusSubTopicCase> {};

TEST_P(DataAddressBusSubTopic, OpensWithItsCaptionButtonFlagsAndNotes) {
    const DataAddressBusSubTopicCase& c = GetParam();
    DataAddressBus& w = openSub(c.sub);
    const QString caption = QStringLiteral("DATA/ADDRESS BUS:   ") + QString::fromLatin1(c.title);
    EXPECT_EQ(SubTopic[DataAddressBusSlot], c.sub);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.SSPanel1->Caption(), caption);
    EXPECT_FALSE(w.SSPanel1->isHidden());
    EXPECT_FALSE(w.SelectButton(0).isHidden());
    EXPECT_FALSE(w.InputLabel(0).isHidden());
    // Both pages take a single number, so only the first of the four buttons may show.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(w.SelectButton(i).isHidden()) << i;
    EXPECT_EQ(w.TriggerCount(), 0);
    EXPECT_EQ(w.SelectButton(0).text(), QString::fromLatin1(c.button));
    EXPECT_EQ(w.InputLabel(0).text(), QString::fromLatin1(c.label));
    EXPECT_EQ(ToolbarMask[DataAddressBusSlot], 7);
    EXPECT_TRUE(w.Calcbox->drawn().empty());
    // The page is drawn with a shift, but these drawing values are shared, so they must be back at
    // rest once the page is open. A shift left at 60 would fail here.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(SuppressLabelChange, -1);

    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
    // This has to stop the test on failure, since the next line reads the loaded window.
    ASSERT_TRUE(platform::isLoaded<Theory>());
    EXPECT_EQ(testing_support::loadedWindow<Theory>().Caption(), caption);

    // The keypad takes positive whole numbers, framed by the button's caption.
    w.SelectButton(0).click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Positive Integer No."));
    EXPECT_EQ(CurrentLabel, &w.InputLabel(0));
    pad()->Cancel->click();
}

INSTANTIATE_TEST_SUITE_P(
    All, DataAddressBusSubTopic,
    ::testing::Values(DataAddressBusSubTopicCase{0, "Microprocessor Data Bus.", "Range 0-255", "32"},
                      DataAddressBusSubTopicCase{1, "Microprocessor Address Bus.", "Range 0-65535", "63222"}));

TEST_F(DataAddressBusTest, ANumberWithoutAPageDrawsNothingAndHasNoNotes) {
    DataAddressBus& w = openSub(0);
    // No page has the number 2. Page 0 was drawn when the window opened, so results() must also
    // clear that old drawing for the picture to be empty.
    SubTopic[DataAddressBusSlot] = 2;
    w.results();
    EXPECT_TRUE(w.Picture1->drawn().empty());
    // Text planted beforehand shows that TheoryButton clears old notes and does not merely skip
    // writing new ones.
    TheoryText2 = QStringLiteral("left over");
    w.TheoryButton();
    EXPECT_TRUE(TheoryText2.isEmpty());
}

// ---- The data bus ------------------------------------------------------------------------------

TEST_F(DataAddressBusTest, DataBusDefaultShowsThirtyTwoOnD5Only) {
    DataAddressBus& w = openSub(0);
    EXPECT_EQ(w.DataBusValue, 32);
    EXPECT_EQ(shown(w, 50, 20), QStringLiteral("Data value =  32"));
    // 32 is 2 to the power 5, so only the sixth character is 1. Both columns of levels must carry
    // the same bits.
    EXPECT_EQ(lineBits(w, 405, 95, 8), QStringLiteral("00000100"));
    EXPECT_EQ(lineBits(w, 505, 95, 8), QStringLiteral("00000100"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shown(w, 125, 95 + 15 * i), QStringLiteral("D %1").arg(i));
        EXPECT_EQ(shown(w, 373, 95 + 15 * i), QStringLiteral("D %1").arg(i));
        EXPECT_EQ(shown(w, 473, 95 + 15 * i), QStringLiteral("D %1").arg(i));
    }
    // The base mark stands just after the value.
    const platform::DrawItem* value = testing_support::findText(*w.Picture1, QStringLiteral("Data value =  32"));
    const platform::DrawItem* base = testing_support::findText(*w.Picture1, QStringLiteral("10"));
    ASSERT_NE(value, nullptr);
    ASSERT_NE(base, nullptr);
    // The mark may start from 0 to 2 units after the end of the value's text; a larger y is lower
    // on the picture, which makes it a subscript.
    EXPECT_NEAR(base->p1.x(), value->p1.x() + value->textWidth + 1, 1.0);
    EXPECT_GT(base->p1.y(), value->p1.y());
}

struct DataAddressBusEntryCase {
    int sub;
    const char* entry;
    // The value the window should hold afterwards, which is the limit when the entry is too large.
    std::int64_t stored;
    bool limited;
};

class DataAddressBusEntry : public DataAddressBusTest,
                            public ::testing::WithParamInterface<DataAddressBusEntryCase> {};

TEST_P(DataAddressBusEntry, DrawsTheEnteredValueOnEveryLine) {
    const DataAddressBusEntryCase& c = GetParam();
    DataAddressBus& w = openSub(c.sub);
    // Messages logged earlier would upset both the count of exactly one and the check for none.
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.entry));
    const QString limit = c.sub == 0 ? QStringLiteral("255") : QStringLiteral("65535");
    if (c.limited) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to ") + limit);
        // The label must show the limit in place of what was typed, so that it agrees with the
        // value drawn.
        EXPECT_EQ(w.InputLabel(0).text(), limit);
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    // The number brings its own leading space, so with the one after the equals sign the text has
    // two, as in "Data value =  32".
    const QString decimal = QStringLiteral(" ") + QString::number(c.stored);
    if (c.sub == 0) {
        EXPECT_EQ(w.DataBusValue, c.stored);
        EXPECT_EQ(shown(w, 50, 20), QStringLiteral("Data value = ") + decimal);
        EXPECT_EQ(lineBits(w, 405, 95, 8), bitsOf(c.stored, 8));
        EXPECT_EQ(lineBits(w, 505, 95, 8), bitsOf(c.stored, 8));
    } else {
        EXPECT_EQ(w.AddressBusValue, c.stored);
        EXPECT_EQ(shown(w, 30, 15), QStringLiteral("Address in decimal = ") + decimal);
        EXPECT_EQ(shown(w, 350, 15), QStringLiteral("Hexadecimal = ") + hexOfSixteenLines(c.stored));
        EXPECT_EQ(lineBits(w, 415, 50, 16), bitsOf(c.stored, 16));
    }
}

// The pairs 255 and 256, and 65535 and 65536, stand on either side of each limit. 99999999999 does
// not fit in 32 bits, so a value cut to that size before the range check would be caught. 129 sets
// only the two end lines, D0 and D7.
INSTANTIATE_TEST_SUITE_P(All, DataAddressBusEntry,
                         ::testing::Values(DataAddressBusEntryCase{0, "255", 255, false},
                                           DataAddressBusEntryCase{0, "0", 0, false},
                                           DataAddressBusEntryCase{0, "54", 54, false},
                                           DataAddressBusEntryCase{0, "129", 129, false},
                                           DataAddressBusEntryCase{0, "256", 255, true},
                                           DataAddressBusEntryCase{0, "40000", 255, true},
                                           DataAddressBusEntryCase{0, "99999999999", 255, true},
                                           DataAddressBusEntryCase{1, "0", 0, false},
                                           DataAddressBusEntryCase{1, "255", 255, false},
                                           DataAddressBusEntryCase{1, "4096", 4096, false},
                                           DataAddressBusEntryCase{1, "43981", 43981, false},
                                           DataAddressBusEntryCase{1, "65535", 65535, false},
                                           DataAddressBusEntryCase{1, "65536", 65535, true},
                                           DataAddressBusEntryCase{1, "99999999999", 65535, true}));

// The sixteen-bit bus's address in hexadecimal has four digits, one for each
// four lines, whatever its value: zeros in front stand for lines at 0.
struct AddressHexCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* entry;
    const char* hex;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would print the raw bytes of the case.
void PrintTo(const AddressHexCase& c, std::ostream* os) { *os << c.name; }

class AddressHex : public DataAddressBusTest, public ::testing::WithParamInterface<AddressHexCase> {};

TEST_P(AddressHex, ShowsFourDigitsOneForEachFourLines) {
    const AddressHexCase& c = GetParam();
    DataAddressBus& w = openSub(1);
    enter(w, QString::fromLatin1(c.entry));
    const std::int64_t value = QString::fromLatin1(c.entry).toLongLong();
    // Checks the table against the helper first, so that a mistyped figure in a case is not taken
    // for a wrong display.
    ASSERT_EQ(hexOfSixteenLines(value), QString::fromLatin1(c.hex)) << "the case's own figure";
    EXPECT_EQ(shown(w, 350, 15), QStringLiteral("Hexadecimal = ") + QString::fromLatin1(c.hex));
    EXPECT_EQ(lineBits(w, 415, 50, 16), bitsOf(value, 16));
}

// 4095 and 4096 lie on either side of a carry into the top digit, 0FFF and 1000, and the small
// values need zeros in front. Every entry is within range, so none is limited.
INSTANTIATE_TEST_SUITE_P(All, AddressHex,
                         ::testing::Values(AddressHexCase{"Zero", "0", "0000"}, AddressHexCase{"One", "1", "0001"},
                                           AddressHexCase{"LowByteFull", "255", "00FF"},
                                           AddressHexCase{"FirstOfPageOne", "256", "0100"},
                                           AddressHexCase{"TopLineOnly", "32768", "8000"},
                                           AddressHexCase{"FourthLineUp", "4096", "1000"},
                                           AddressHexCase{"BelowTopNibble", "4095", "0FFF"},
                                           AddressHexCase{"Largest", "65535", "FFFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataAddressBusTest, AddressBusDefaultIsF6F6) {
    DataAddressBus& w = openSub(1);
    EXPECT_EQ(shown(w, 30, 15), QStringLiteral("Address in decimal =  63222"));
    EXPECT_EQ(shown(w, 350, 15), QStringLiteral("Hexadecimal = F6F6"));
    // A1, A2, A4 to A7, A9, A10, A12 to A15 at 1.
    EXPECT_EQ(lineBits(w, 415, 50, 16), QStringLiteral("0110111101101111"));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(shown(w, 120, 50 + 15 * i), QStringLiteral("A %1").arg(i));
        EXPECT_EQ(shown(w, 375, 50 + 15 * i), QStringLiteral("A %1").arg(i));
    }
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Address out of CPU.")));
}

TEST_F(DataAddressBusTest, ChoosingASubTopicRestoresTheDefaults) {
    DataAddressBus& w = openSub(0);
    enter(w, QStringLiteral("7"));
    EXPECT_EQ(w.DataBusValue, 7);
    openSub(1);
    enter(w, QStringLiteral("1"));
    EXPECT_EQ(w.AddressBusValue, 1);
    // Opening the data bus page must reset both values, including the address entered on the other
    // page. The reference w is still used here, so the test relies on the tree reusing the same
    // window.
    openSub(0);
    EXPECT_EQ(w.DataBusValue, 32);
    EXPECT_EQ(w.AddressBusValue, 63222);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("32"));
    // Both pages share the one input label, so its text must change with the page.
    openSub(1);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("63222"));
}

TEST_F(DataAddressBusTest, AnEmptyEntryChangesNothing) {
    DataAddressBus& w = openSub(0);
    // Zero is a valid entry that clears every line, so an empty one must not be read as 0.
    enter(w, QString());
    EXPECT_EQ(w.DataBusValue, 32);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("32"));
}

}  // namespace
