// The keyboard of a live message box: a letter underlined on a button
// answers with that button, on its own and with Alt; a box that only its
// buttons can answer shows no close box in its title bar.
#include "platform/boxes.h"
#include "platform/services.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace msgboxkeys_test {

// Each classic box: its buttons with the letters underlined on them (OK and
// Cancel have none), and whether the box can be left without a button (Esc
// or the close box answer Cancel, or OK on a box with OK alone).
struct Labelled {
    char letter;  // 0: nothing underlined
    int answer;
};
struct Style {
    const char* name;
    int style;
    std::vector<Labelled> buttons;
    bool leftWithoutAButton;
};

const Style kStyles[] = {
    {"OkOnly", platform::vbOKOnly, {{0, platform::vbOK}}, true},
    {"OkCancel", platform::vbOKCancel, {{0, platform::vbOK}, {0, platform::vbCancel}}, true},
    {"AbortRetryIgnore",
     platform::vbAbortRetryIgnore,
     {{'A', platform::vbAbort}, {'R', platform::vbRetry}, {'I', platform::vbIgnore}},
     false},
    {"YesNoCancel", platform::vbYesNoCancel, {{'Y', platform::vbYes}, {'N', platform::vbNo}, {0, platform::vbCancel}},
     true},
    {"YesNo", platform::vbYesNo, {{'Y', platform::vbYes}, {'N', platform::vbNo}}, false},
    {"RetryCancel", platform::vbRetryCancel, {{'R', platform::vbRetry}, {0, platform::vbCancel}}, true},
};

void PrintTo(const Style& s, std::ostream* out) { *out << s.name; }

// The underlined letters of every box, and two that no box underlines.
const char kLetters[] = {'Y', 'N', 'A', 'R', 'I', 'O', 'C'};

enum class Press { Plain, Shift, Alt };
const char* pressName(Press p) { return p == Press::Plain ? "Plain" : p == Press::Shift ? "Shift" : "Alt"; }

// What the box answers when the letter is pressed; nothing when it stays open.
std::optional<int> expectedAnswer(const Style& s, char letter) {
    for (const Labelled& b : s.buttons)
        if (b.letter == letter) return b.answer;
    return std::nullopt;
}

// The message box on the screen, once it is up.
platform::MsgBoxDialog* shownBox() {
    if (auto* box = qobject_cast<platform::MsgBoxDialog*>(QApplication::activeModalWidget())) return box;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<platform::MsgBoxDialog*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// What a box still open after the test looked at it is closed with, so that
// nothing waits.
constexpr int kStillOpen = -100;

// Opens a real box of `style` and runs `act` on it once it is up; returns
// what MsgBox answered (0 for a box the test closed).
template <class Act>
int openBox(int style, Act&& act) {
    platform::setMsgBoxHandler({});
    QTimer::singleShot(0, [&] {
        platform::MsgBoxDialog* box = shownBox();
        if (!box) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        act(*box);
        if (box->isVisible()) box->done(kStillOpen);
    });
    const int answer = platform::MsgBox(QStringLiteral("Go on?"), style, QStringLiteral("Box"));
    platform::installTestServices();
    return answer;
}

using KeyCase = std::tuple<Style, char, Press>;

class LetterOnABox : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LetterOnABox, AnswersWithTheButtonItIsUnderlinedOn) {
    const auto& [s, letter, press] = GetParam();
    bool stayedOpen = false;
    const int answer = openBox(s.style, [&, letter = letter, press = press](platform::MsgBoxDialog& box) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        const Qt::KeyboardModifiers modifiers = press == Press::Alt     ? Qt::AltModifier
                                                : press == Press::Shift ? Qt::ShiftModifier
                                                                        : Qt::NoModifier;
        QTest::keyClick(target, static_cast<Qt::Key>(letter), modifiers);
        stayedOpen = box.isVisible();
    });
    const std::optional<int> expected = expectedAnswer(s, letter);
    EXPECT_EQ(stayedOpen, !expected.has_value());
    EXPECT_EQ(answer, expected.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, LetterOnABox,
    ::testing::Combine(::testing::ValuesIn(kStyles), ::testing::ValuesIn(kLetters),
                       ::testing::Values(Press::Plain, Press::Shift, Press::Alt)),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param) + "_" +
               pressName(std::get<2>(info.param));
    });

class TitleBarOfABox : public ::testing::TestWithParam<Style> {};

TEST_P(TitleBarOfABox, HasACloseBoxOnlyWhereItCanBeLeftWithoutAButton) {
    const Style& s = GetParam();
    Qt::WindowFlags flags;
    int answeredByClosing = 0;
    openBox(s.style, [&](platform::MsgBoxDialog& box) {
        flags = box.windowFlags();
        // Closing it (Esc, or the close box where there is one) answers as
        // the box allows, or leaves it open.
        box.close();
        answeredByClosing = box.isVisible() ? kStillOpen : box.answer();
    });
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), s.leftWithoutAButton);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const int cancel = s.buttons.size() == 1 ? platform::vbOK : platform::vbCancel;
    EXPECT_EQ(answeredByClosing, s.leftWithoutAButton ? cancel : kStillOpen);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, TitleBarOfABox, ::testing::ValuesIn(kStyles),
                         [](const ::testing::TestParamInfo<Style>& info) { return std::string(info.param.name); });

}  // namespace msgboxkeys_test
