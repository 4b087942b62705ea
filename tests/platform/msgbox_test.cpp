// A message box shows its title whole: however short the message, the box is
// wide enough for the title bar to hold the title next to its icon and its
// buttons.
#include "platform/boxes.h"
#include "platform/services.h"
#include "tests/common/printqstring.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace msgbox_test {

struct TitleCase {
    const char* name;
    const char* title;
    const char* prompt;
    int buttons;
};

const TitleCase TitleCases[] = {
    {"ErrorInProgram", "Error in program", "Syntax error", platform::vbCritical},
    {"LongTitleOneLetter", "The file could not be read from the chosen folder", "?", platform::vbExclamation},
    {"QuestionTwoButtons", "Save the changes to the data file", "Save?", platform::vbYesNo | platform::vbQuestion},
    {"NoIcon", "Value out of range", "Too big", platform::vbOKOnly},
};

class MsgBoxTitle : public ::testing::TestWithParam<TitleCase> {
protected:
    void SetUp() override { platform::setMsgBoxHandler({}); }
};

TEST_P(MsgBoxTitle, TheBoxIsWideEnoughForItsTitle) {
    const TitleCase& c = GetParam();
    int width = 0;
    QString shownTitle, shownText;
    // The box is modal: look at it once it is up, then close it as a user would.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<platform::MsgBoxDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        shownTitle = box->windowTitle();
        shownText = box->promptText()->text();
        box->done(0);
    });
    platform::MsgBox(QString::fromUtf8(c.prompt), c.buttons, QString::fromUtf8(c.title));
    EXPECT_EQ(shownTitle, QString::fromUtf8(c.title));
    EXPECT_EQ(shownText, QString::fromUtf8(c.prompt));
    // A title bar: the window icon (16), three buttons (24 each) and margins
    // (8 each side); the title in bold, as most title bars draw it.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleBar = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(c.title)) + 16 + 3 * 24 + 2 * 8;
    EXPECT_GE(width, titleBar) << "a " << width << "-pixel box for the title \"" << c.title << "\"";
}

INSTANTIATE_TEST_SUITE_P(Titles, MsgBoxTitle, ::testing::ValuesIn(TitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// The modality and default-button parts of a box's style leave its buttons
// as they are: the default is the one asked for, or the first where the box
// has fewer buttons.
struct StyleCase {
    const char* name;
    int style;
    std::vector<const char*> buttons;  // their texts, from left to right
    int defaultButton;                 // from 0
};

const StyleCase StyleCases[] = {
    {"OkSystemModal", platform::vbOKOnly + 4096, {"OK"}, 0},
    {"OkFourthDefault", platform::vbOKOnly + 768, {"OK"}, 0},
    {"YesNoCancelFourthDefault",
     platform::vbYesNoCancel + platform::vbQuestion + 768 + 4096,
     {"&Yes", "&No", "Cancel"},
     0},
    {"YesNoCancelThirdDefault", platform::vbYesNoCancel + 512 + 4096, {"&Yes", "&No", "Cancel"}, 2},
    {"AbortRetryIgnoreSecondDefault", platform::vbAbortRetryIgnore + 256 + 0, {"&Abort", "&Retry", "&Ignore"}, 1},
    {"OkCancelThirdDefault", platform::vbOKCancel + 512, {"OK", "Cancel"}, 0},
};

class MsgBoxStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MsgBoxStyle, ShowsTheButtonsOfItsSetWithTheDefaultAskedFor) {
    const StyleCase& c = GetParam();
    platform::MsgBoxDialog box(QStringLiteral("Go on?"), c.style, QStringLiteral("Box"));
    std::vector<QString> texts;
    int defaultButton = -1;
    for (std::size_t i = 0; i < box.buttons().size(); ++i) {
        texts.push_back(box.buttons()[i]->text());
        if (box.buttons()[i]->isDefault()) defaultButton = int(i);
    }
    std::vector<QString> expected;
    for (const char* text : c.buttons) expected.push_back(QString::fromLatin1(text));
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(defaultButton, c.defaultButton);
}

INSTANTIATE_TEST_SUITE_P(Styles, MsgBoxStyle, ::testing::ValuesIn(StyleCases),
                         [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

}  // namespace msgbox_test
