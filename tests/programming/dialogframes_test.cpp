// Every dialog a student meets from the BASIC window and the programming
// topics has a title bar with no minimise or maximise button: the message
// and input boxes and the file and print dialogs show their title and a close
// box, as the desktop's own dialogs do; the two keypads, which the student
// leaves with their own OK and Cancel, their title alone.
#include "programmingtest.h"

#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/boxes.h"
#include "platform/form.h"
#include "platform/services.h"
#include "programming/computerprogramming.h"
#include "programming/inputtextform.h"
#include "programming/programming.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <string>

using namespace tavimo;

namespace dialogframes_test {

// A dialog as it was shown: what it said (a box's prompt, or its title) and
// the flags of its window, as the widget keeps them and as the desktop gets them.
struct Shown {
    QString name;
    Qt::WindowFlags widgetFlags;
    Qt::WindowFlags windowFlags;
};

Shown shownDialog(const QWidget& dialog) {
    QString name = dialog.windowTitle();
    if (const auto* box = qobject_cast<const platform::FittedBox*>(&dialog)) name = box->promptText()->text();
    const QWindow* window = dialog.windowHandle();
    return {name, dialog.windowFlags(), window ? window->flags() : Qt::WindowFlags()};
}

enum class CloseBox { Shown, None };

void expectTitleBar(const Shown& shown, CloseBox close) {
    SCOPED_TRACE(shown.name.left(60).toStdString());
    for (const Qt::WindowFlags flags : {shown.widgetFlags, shown.windowFlags}) {
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        // The hints are the title bar itself, not left to the desktop.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), close == CloseBox::Shown);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    }
}

struct DialogFrames : ::testing::Test {
    Programming* basic = nullptr;

    void SetUp() override {
        platform::installTestServices();
        resetLibraryState();
        resetShellState();
        installTopicWindows();
        // The real dialogs, as the student meets them.
        platform::setMsgBoxHandler({});
        platform::setInputBoxHandler({});
        platform::setFileDialogHandler({});
        platform::setPrintDialogHandler({});
        basic = &platform::instance<Programming>();
        basic->show();
    }
    void TearDown() override {
        platform::unloadInstance<InputTextForm>();
        programmingtest::leaveWithoutSaving();
        platform::unloadAllForms();
        platform::flushDeletes();
        resetShellState();
        resetLibraryState();
        platform::installTestServices();
    }

    // Does `act` and closes every modal dialog it opens, as the student would
    // with its close box; gives what each dialog showed.
    static std::vector<Shown> closingEveryDialog(const std::function<void()>& act) {
        std::vector<Shown> seen;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            seen.push_back(shownDialog(*dialog));
            dialog->close();
            // A box that waits for a button (Yes/No) is left by its first.
            if (dialog->isVisible()) dialog->done(0);
        });
        poll.start();
        act();
        poll.stop();
        return seen;
    }

    std::vector<Shown> running(const char* program) {
        basic->setProgramText(QString::fromLatin1(program));
        return closingEveryDialog([&] { basic->RunButton->click(); });
    }
    std::vector<Shown> fromToolbar(const char* button) {
        for (QAction* action : basic->Toolbar1->actions())
            if (action->text() == QLatin1String(button)) return closingEveryDialog([&] { action->trigger(); });
        ADD_FAILURE() << "no toolbar button " << button;
        return {};
    }
};

// The dialogs of one thing a student does, in the order they came up.
struct Reached {
    const char* name;
    std::function<std::vector<Shown>(DialogFrames&)> act;
    QStringList dialogs;  // prompts of the boxes, titles of the other dialogs
};

void PrintTo(const Reached& way, std::ostream* out) { *out << way.name; }

const QString ProgramStopped = QStringLiteral("Program stopped.");

const Reached Ways[] = {
    {"MessageBoxOfAProgram",
     [](DialogFrames& t) { return t.running("START\r\nMsgBox \"Hello\", 0, \"Greeting\"\r\nFINISH"); },
     {QStringLiteral("Hello")}},
    {"QuestionOfAProgram",
     [](DialogFrames& t) { return t.running("START\r\nA = MsgBox(\"Go on?\", 3 + 32, \"Question\")\r\nFINISH"); },
     {QStringLiteral("Go on?")}},
    {"ErrorInProgram",
     [](DialogFrames& t) { return t.running("START\r\nA = 1 / 0\r\nFINISH"); },
     {QStringLiteral("Division by zero\r\nIn Row 2")}},
    {"InputBoxOfAProgram",
     [](DialogFrames& t) { return t.running("START\r\nINPUT Your name, NAME\r\nFINISH"); },
     {QStringLiteral("Your name"), ProgramStopped}},
    {"OpenAProgram", [](DialogFrames& t) { return t.fromToolbar("Open"); }, {QStringLiteral("Open")}},
    {"SaveAProgram", [](DialogFrames& t) { return t.fromToolbar("Save As"); }, {QStringLiteral("Save As")}},
    {"PrintAProgram", [](DialogFrames& t) { return t.fromToolbar("Print Program"); }, {QStringLiteral("Print")}},
    {"MessageBoxBeforeTheMainWindow",
     [](DialogFrames&) {
         // A box shown while there is no window to open over, as the check
         // for a second copy of the program shows its message.
         QWidget* parent = platform::dialogParent();
         platform::setDialogParent(nullptr);
         auto seen = DialogFrames::closingEveryDialog([] {
             platform::MsgBox(QStringLiteral("Your program is already running"), platform::vbOKOnly,
                              QStringLiteral("Invalid User Message."));
         });
         platform::setDialogParent(parent);
         return seen;
     },
     {QStringLiteral("Your program is already running")}},
};

struct EveryDialog : DialogFrames, ::testing::WithParamInterface<Reached> {};

TEST_P(EveryDialog, ShowsATitleAndACloseBoxAlone) {
    const Reached& way = GetParam();
    const std::vector<Shown> seen = way.act(*this);
    QStringList names;
    for (const Shown& shown : seen) names << shown.name;
    EXPECT_EQ(names, way.dialogs);
    for (const Shown& shown : seen) expectTitleBar(shown, CloseBox::Shown);
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryDialog, ::testing::ValuesIn(Ways),
                         [](const ::testing::TestParamInfo<Reached>& info) { return std::string(info.param.name); });

// The two keypads stay open beside their windows while the student works.
TEST_F(DialogFrames, TheProgramLineEntryDialogShowsItsTitleAlone) {
    constexpr int Print = 1;
    basic->StateMentsClick(Print);
    InputTextForm* entry = platform::loadedInstance<InputTextForm>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("Program line entry."));
    expectTitleBar(shownDialog(*entry), CloseBox::None);
}

TEST_F(DialogFrames, TheKeypadShowsItsTitleAlone) {
    constexpr int PrincipalPosition = 62;  // the sub-topic with the principal amount
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(PrincipalPosition));
    auto* topic = qobject_cast<ComputerProgramming*>(CurrentForm.data());
    ASSERT_NE(topic, nullptr);
    topic->Trigger(0).click();
    InputForm* pad = platform::loadedInstance<InputForm>();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->windowTitle(), QStringLiteral("Parameters."));
    expectTitleBar(shownDialog(*pad), CloseBox::None);
}

}  // namespace dialogframes_test
