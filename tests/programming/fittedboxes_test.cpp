// The message and input boxes a program shows stay on the screen with their
// buttons in view, whatever they are given to show: a word wider than the
// screen, hundreds of lines, a title longer than any title bar.
#include "platform/boxes.h"
#include "platform/services.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

using namespace tavimo;

namespace fittedboxes_test {

// Screens as their desktops leave them for windows: a panel along the top of
// one, a task bar along the bottom of the other.
struct Screen {
    const char* name;
    QRect available;
};
const Screen Screens[] = {
    {"Screen1440x900", QRect(0, 32, 1440, 900 - 32)},
    {"Screen1024x768", QRect(0, 0, 1024, 768 - 40)},
};

// What a box is given: the program's lines that set the prompt P and the
// title T, and the same texts as the test builds them.
struct Given {
    const char* name;
    const char* lines;
    QString prompt;
    QString title;
};

QString numberedLines(int count) {
    QString text;
    for (int i = 1; i <= count; ++i) text += QStringLiteral("Line %1\r\n").arg(i);
    return text;
}

const Given Givens[] = {
    {"NoSpaces300", "P = String(300, \"W\")\r\nT = \"Box\"", QString(300, u'W'), QStringLiteral("Box")},
    {"NoSpaces1024", "P = String(1024, \"W\")\r\nT = \"Box\"", QString(1024, u'W'), QStringLiteral("Box")},
    {"Lines60", "FOR I = 1 TO 60\r\nP = P & \"Line \" & I & vbCrLf\r\nNEXT\r\nT = \"Box\"", numberedLines(60),
     QStringLiteral("Box")},
    {"Lines512", "FOR I = 1 TO 512\r\nP = P & \"Line \" & I & vbCrLf\r\nNEXT\r\nT = \"Box\"", numberedLines(512),
     QStringLiteral("Box")},
    {"Title1024", "P = \"Short\"\r\nT = String(1024, \"T\")", QStringLiteral("Short"), QString(1024, u'T')},
};

// A failing case names its given texts by name alone.
void PrintTo(const Given& given, std::ostream* out) { *out << given.name; }
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// The two boxes, shown by one line of the program that prints the answer.
enum class Kind { Message, Input };
const QString DefaultAnswer(1024, u'd');

QString program(const Given& given, Kind kind) {
    const QString show = kind == Kind::Message ? QStringLiteral("A = MsgBox(P, 35, T)")  // Yes, No, Cancel and "?"
                                               : QStringLiteral("A = InputBox(P, T, String(1024, \"d\"))");
    return QStringLiteral("START\r\n") + QString::fromUtf8(given.lines) + QStringLiteral("\r\n") + show +
           QStringLiteral("\r\nPRINT A\r\nFINISH");
}

// A rectangle on the screen of a widget that is shown.
QRect onScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

using Case = std::tuple<Screen, Given, Kind>;

// The BASIC window with the real boxes, on a screen of the test's choice.
struct RealBoxes : ::testing::Test {
    Programming* w = nullptr;
    QStringList otherBoxes;  // prompts of boxes the test did not wait for

    void open(const QRect& area) {
        platform::installTestServices();
        platform::setMsgBoxHandler({});
        platform::setInputBoxHandler({});
        platform::setScreenAreaHandler([area] { return area; });
        w = &platform::instance<Programming>();
        w->show();
    }
    void TearDown() override { programmingtest::leaveWithoutSaving(); }

    // Presses RUN and hands the first box the program opens to `answer`,
    // from within the box's own event loop. A box is never left waiting: one
    // that `answer` leaves open, and any later one, is closed by the test.
    void runAnswering(const std::function<void(platform::FittedBox&)>& answer) {
        bool handled = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<platform::FittedBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (handled) otherBoxes << box->promptText()->text();
            else answer(*box);
            handled = true;
            if (box->isVisible()) box->done(0);
        });
        poll.start();
        w->RunButton->click();
        poll.stop();
        EXPECT_TRUE(handled) << "no box came up";
    }
};

struct FittedBoxes : RealBoxes, ::testing::WithParamInterface<Case> {
    void SetUp() override { open(std::get<0>(GetParam()).available); }
};

TEST_P(FittedBoxes, StayInsideTheScreenWithTheirButtonsAndGiveTheAnswerWhole) {
    const auto& [screen, given, kind] = GetParam();
    w->setProgramText(program(given, kind));
    runAnswering([&, screen = screen, kind = kind, given = given](platform::FittedBox& box) {
        const QRect area = screen.available;
        EXPECT_TRUE(area.contains(box.frameGeometry()));
        EXPECT_TRUE(area.contains(box.geometry()));
        const std::vector<QPushButton*>& buttons = box.buttons();
        EXPECT_EQ(buttons.size(), kind == Kind::Message ? 3u : 2u);
        for (QAbstractButton* b : buttons) {
            EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
            EXPECT_TRUE(area.contains(onScreen(*b))) << b->text().toStdString();
            EXPECT_TRUE(onScreen(box).contains(onScreen(*b))) << b->text().toStdString();
        }
        EXPECT_EQ(box.windowTitle(), given.title);
        // The whole prompt is there: every line within the box's width, and
        // what does not fit below can be scrolled to.
        platform::BoxText& text = *box.promptText();
        // The dialect shows the first 1,024 characters of a prompt.
        EXPECT_EQ(text.text(), given.prompt.left(1024));
        EXPECT_TRUE(text.isVisible());
        EXPECT_TRUE(area.contains(onScreen(text)));
        EXPECT_TRUE(onScreen(box).contains(onScreen(text)));
        for (QAbstractButton* b : buttons) EXPECT_FALSE(onScreen(text).intersects(onScreen(*b)));
        EXPECT_LE(text.document()->idealWidth(), text.viewport()->width());
        EXPECT_GE(text.viewport()->height(), text.fontMetrics().lineSpacing());
        EXPECT_GE(text.verticalScrollBar()->maximum() + text.viewport()->height(),
                  int(text.document()->size().height()));

        if (kind == Kind::Message) {
            auto& message = static_cast<platform::MsgBoxDialog&>(box);
            message.button(platform::vbNo)->click();
            return;
        }
        auto& input = static_cast<platform::InputBoxDialog&>(box);
        QLineEdit& entry = *input.entry();
        EXPECT_TRUE(entry.isVisible());
        EXPECT_TRUE(area.contains(onScreen(entry)));
        // The student goes to the end of the answer offered and adds to it.
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(&entry, &end);
        for (const QChar c : QStringLiteral(" and more")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&entry, &press);
        }
        input.okButton()->click();
    });
    EXPECT_TRUE(otherBoxes.isEmpty()) << otherBoxes.join(QStringLiteral(" | ")).left(200).toStdString();
    const QString answer = kind == Kind::Message ? QString::number(platform::vbNo)
                                                 : DefaultAnswer + QStringLiteral(" and more");
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n") + answer);
}

INSTANTIATE_TEST_SUITE_P(Prompts, FittedBoxes,
                         ::testing::Combine(::testing::ValuesIn(Screens), ::testing::ValuesIn(Givens),
                                            ::testing::Values(Kind::Message, Kind::Input)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                    (std::get<2>(info.param) == Kind::Message ? "_MessageBox" : "_InputBox");
                         });

// Esc or the close box on a program's message box: Cancel where the box has
// it; on a box with OK alone it is OK and the run goes on (a loop of such
// boxes ends at the run's limit of boxes); a Yes/No box waits for its answer.
enum class Leave { Esc, CloseBox };

struct EscCase {
    const char* name;
    int style;
    bool staysOpen;       // Esc does nothing
    QString pane;         // what the run printed
    QString runMessage;   // the run's own message after the box, if any
    Leave how = Leave::Esc;
};

struct EscOnABox : RealBoxes, ::testing::WithParamInterface<EscCase> {
    void SetUp() override { open(Screens[0].available); }
};

TEST_P(EscOnABox, AnswersAsTheBoxAllows) {
    const EscCase& c = GetParam();
    w->setProgramText(QStringLiteral("START\r\nA = MsgBox(\"Go on?\", %1, \"Box\")\r\nPRINT A\r\nFINISH").arg(c.style));
    bool stayedOpen = false;
    runAnswering([&](platform::FittedBox& box) {
        if (c.how == Leave::Esc) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&box, &esc);
        } else {
            box.close();
        }
        stayedOpen = box.isVisible();
        if (stayedOpen) static_cast<platform::MsgBoxDialog&>(box).button(platform::vbNo)->click();
    });
    EXPECT_EQ(stayedOpen, c.staysOpen);
    EXPECT_EQ(w->runText(), c.pane);
    EXPECT_EQ(otherBoxes, c.runMessage.isEmpty() ? QStringList() : QStringList{c.runMessage});
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EscOnABox,
    ::testing::Values(EscCase{"OkAloneAnswersOk", platform::vbOKOnly, false,
                              QStringLiteral("\r\n%1").arg(platform::vbOK), QString()},
                      EscCase{"OkAloneClosedAnswersOk", platform::vbOKOnly + platform::vbInformation, false,
                              QStringLiteral("\r\n%1").arg(platform::vbOK), QString(), Leave::CloseBox},
                      EscCase{"OkCancelClosedAnswersCancel", platform::vbOKCancel, false,
                              QStringLiteral("\r\n%1").arg(platform::vbCancel), QString(), Leave::CloseBox},
                      EscCase{"OkCancelAnswersCancel", platform::vbOKCancel, false,
                              QStringLiteral("\r\n%1").arg(platform::vbCancel), QString()},
                      EscCase{"YesNoCancelAnswersCancel", platform::vbYesNoCancel, false,
                              QStringLiteral("\r\n%1").arg(platform::vbCancel), QString()},
                      EscCase{"YesNoWaitsForAnAnswer", platform::vbYesNo, true,
                              QStringLiteral("\r\n%1").arg(platform::vbNo), QString()}),
    [](const ::testing::TestParamInfo<EscCase>& info) { return std::string(info.param.name); });

// ---- The buttons of a message box, left to right ----------------------------------------

// Each set of buttons in its classic order, whatever order the desktop's own
// dialogs keep; the default button flags choose the default among them and
// leave the order alone.
struct ButtonSet {
    const char* name;
    int style;
    std::vector<const char*> captions;  // left to right
    std::vector<int> answers;
};

const ButtonSet ButtonSets[] = {
    {"OkOnly", platform::vbOKOnly, {"OK"}, {platform::vbOK}},
    {"OkCancel", platform::vbOKCancel, {"OK", "Cancel"}, {platform::vbOK, platform::vbCancel}},
    {"AbortRetryIgnore",
     platform::vbAbortRetryIgnore,
     {"Abort", "Retry", "Ignore"},
     {platform::vbAbort, platform::vbRetry, platform::vbIgnore}},
    {"YesNoCancel",
     platform::vbYesNoCancel,
     {"Yes", "No", "Cancel"},
     {platform::vbYes, platform::vbNo, platform::vbCancel}},
    {"YesNo", platform::vbYesNo, {"Yes", "No"}, {platform::vbYes, platform::vbNo}},
    {"RetryCancel", platform::vbRetryCancel, {"Retry", "Cancel"}, {platform::vbRetry, platform::vbCancel}},
};

struct DefaultFlag {
    const char* name;
    int flag;
    size_t button;  // counted from the left
};

const DefaultFlag DefaultFlags[] = {{"FirstDefault", 0, 0}, {"SecondDefault", 256, 1}, {"ThirdDefault", 512, 2}};

void PrintTo(const ButtonSet& set, std::ostream* out) { *out << set.name; }
void PrintTo(const DefaultFlag& flag, std::ostream* out) { *out << flag.name; }

using OrderCase = std::tuple<ButtonSet, DefaultFlag>;

struct ButtonOrder : RealBoxes, ::testing::WithParamInterface<OrderCase> {
    void SetUp() override { open(Screens[0].available); }
};

TEST_P(ButtonOrder, ShowsTheClassicOrderAndEnterAnswersTheDefault) {
    const auto& [set, flag] = GetParam();
    // A box without the button the flag names keeps its first as the default.
    const size_t defaultButton = flag.button < set.captions.size() ? flag.button : 0;
    w->setProgramText(QStringLiteral("START\r\nA = MsgBox(\"Choose\", %1, \"Box\")\r\nPRINT A\r\nFINISH")
                          .arg(set.style + flag.flag));
    runAnswering([&, set = set](platform::FittedBox& box) {
        // The buttons as the screen shows them, from left to right.
        std::vector<QPushButton*> shown = box.buttons();
        std::sort(shown.begin(), shown.end(),
                  [](const QPushButton* a, const QPushButton* b) { return onScreen(*a).x() < onScreen(*b).x(); });
        QStringList captions, expected;
        for (const QPushButton* b : shown) captions << QString(b->text()).remove(u'&');
        for (const char* c : set.captions) expected << QString::fromLatin1(c);
        EXPECT_EQ(captions, expected);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(onScreen(*shown[i]).y(), onScreen(*shown[0]).y()) << "one row";
            if (i > 0) {
                EXPECT_GT(onScreen(*shown[i]).left(), onScreen(*shown[i - 1]).right()) << "side by side";
            }
            EXPECT_EQ(shown[i]->isDefault(), i == defaultButton) << captions.value(int(i)).toStdString();
        }
        // Enter presses the default button.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &box, &enter);
    });
    EXPECT_TRUE(otherBoxes.isEmpty()) << otherBoxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w->runText(), QStringLiteral("\r\n") + QString::number(set.answers[defaultButton]));
}

INSTANTIATE_TEST_SUITE_P(Sets, ButtonOrder, ::testing::Combine(::testing::ValuesIn(ButtonSets), ::testing::ValuesIn(DefaultFlags)),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace fittedboxes_test
