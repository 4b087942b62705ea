// The range limiter's message on every page whose value box takes a limit of
// a million or more: the student types more than the box takes, the message
// and the value label show the limit as it would be typed (never in exponent
// form), and the page works on that number.
#include "tests/common/pagedriver.h"
#include "tests/common/testsupport.h"

#include "platform/services.h"
#include "shell/sharedwindows.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tavimo;

namespace limitmessages_test {

using pagedriver::Page;
using pagedriver::PageKind;

struct LimitCase {
    const char* name;
    Page page;
    int button;
    const char* typed;
    const char* limit;  // the text after "restricted to " and in the label
    const char* drawn;  // a text the page or its calculations draw with the number worked
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name << " " << c.typed; }

Page position(int p) { return {PageKind::Position, {}, p, 0}; }

class LimitMessage : public pagedriver::PageFixture, public ::testing::WithParamInterface<LimitCase> {
protected:
    // The other tests of this program start from the shell's first state.
    void TearDown() override {
        pagedriver::PageFixture::TearDown();
        restoreShellState();
    }
};

TEST_P(LimitMessage, ShowsTheLimitAsTypedAndThePageWorksOnIt) {
    const LimitCase& c = GetParam();
    TopicWindow* w = open(c.page, 0);
    ASSERT_NE(w, nullptr);
    InputForm* pad = pressValueButton(*w, c.button);
    ASSERT_NE(pad, nullptr);
    platform::clearMsgBoxLog();
    typeAndConfirm(*pad, QString::fromLatin1(c.typed));

    const QString limit = QString::fromUtf8(c.limit);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    EXPECT_EQ(platform::msgBoxLog()[0].prompt,
              QStringLiteral("Your input value is out of range and has been restricted to ") + limit);
    EXPECT_FALSE(platform::msgBoxLog()[0].prompt.contains(QStringLiteral("E+")));
    EXPECT_EQ(w->InputLabel(c.button).text(), limit);
    const QString drawn = QString::fromUtf8(c.drawn);
    EXPECT_TRUE(testing_support::findText(*w->Picture1, drawn) || testing_support::findText(*w->Calcbox, drawn))
        << drawn.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LimitMessage,
    ::testing::Values(
        LimitCase{"BinaryToDecimal", position(71), 0, "111111111111111", "1000000000", "Binary Number = 1000000000"},
        LimitCase{"OctalToDecimal", position(73), 0, "777777777777777", " 7777777o", "Octal Number = 7777777"},
        LimitCase{"DataSearching", position(20), 2, "999999999999999", "1000000", "search a file containing  1000000 records."},
        LimitCase{"CheckDigits", position(32), 0, "999999999999999", "99999999", "Operator key entry = 99999999"},
        LimitCase{"SignAndMagnitude", position(77), 0, "999999999999999", "9999999", "Decimal Value =  9999999"},
        LimitCase{"OnesComplement", position(78), 0, "999999999999999", "9999999", "Decimal Number =  9999999"},
        LimitCase{"Addition", position(85), 0, "999999999999999", "9999999", "Value a = 9999999"},
        LimitCase{"Subtraction", position(86), 0, "999999999999999", "9999999", "a = 9999999 : b = 1"},
        LimitCase{"Division", position(88), 1, "999999999999999", "999999999", "999999999 \u00F7 17 = 58823529.35"},
        // Kinds with a unit write the limit in their unit, as the keypad shows it.
        LimitCase{"DiskBytesPerSector", position(13), 5, "999999999999999", "1Mbytes",
                  "Disk Capacity = 10 \u00D7 8 \u00D7 200 \u00D7 1000000 = 16Gbytes"},
        LimitCase{"CapacitorFrequency", Page{PageKind::Unlisted, QStringLiteral("Capacitors"), 0, 0}, 1,
                  "999999999999999", "1000GHz", "Frequency = 1000GHz"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace limitmessages_test
