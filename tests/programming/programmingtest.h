#pragma once
// Readable QString values in the failure messages of these tests.
#include "tests/common/printqstring.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "platform/form.h"
#include "platform/services.h"
#include "programming/programming.h"

namespace programmingtest {

// Closes the BASIC window without saving the program run last, so that the
// next test finds a new window, and gives the test services back.
inline void leaveWithoutSaving() {
    platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbNo); });
    platform::unloadInstance<tavimo::Programming>();
    platform::flushDeletes();
    platform::installTestServices();
}

// The BASIC window with its message boxes answered OK and its input boxes
// answered from `answers` in turn (an empty text when they run out), each
// prompt kept in `prompts`.
struct AnsweredWindow {
    tavimo::Programming* w = nullptr;
    QStringList answers;
    QStringList prompts;

    void openAnswered() {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        platform::setMsgBoxHandler([](const platform::MsgBoxCall&) { return int(platform::vbOK); });
        platform::setInputBoxHandler([this](const platform::InputBoxCall& call) -> std::optional<QString> {
            prompts << call.prompt;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        w = &platform::instance<tavimo::Programming>();
    }

    // Runs the lines of `program` through the RUN button, its input boxes
    // answered `typed` in turn, and gives the run pane; the message box log
    // holds what the run showed.
    QString runTyped(const QStringList& program, const QStringList& typed) {
        answers = typed;
        platform::clearMsgBoxLog();
        w->setProgramText(program.join(QStringLiteral("\r\n")));
        w->RunButtonClick();
        return w->runText();
    }
};

// A program's lines as the program pane holds them.
inline QString programLines(const QStringList& l) { return l.join(QStringLiteral("\r\n")); }
// The run pane after printing `shown`: an empty first line, then each line.
inline QString runPane(const QStringList& shown) { return QStringLiteral("\r\n") + shown.join(QStringLiteral("\r\n")); }
// The window's error box for `message` at `row` (and `column`, which the
// window names where the program holds "()"): its title and its prompt.
inline QStringList errorBox(const QString& message, int row, int column = 0) {
    QString where = QStringLiteral("\r\nIn Row ") + QString::number(row);
    if (column > 0) where += QStringLiteral(", column ") + QString::number(column);
    return {QStringLiteral("Error in program"), message + where};
}

// What a run through the window's RUN button left: the run pane, the
// message boxes and the prompts of the input boxes.
struct Outcome {
    QString pane;
    QStringList messages;  // title, then prompt, of every message box
    QStringList prompts;
    bool operator==(const Outcome&) const = default;
};

// The BASIC window, answered, whose programs run through its RUN button.
struct RunWindow : ::testing::Test, AnsweredWindow {
    void SetUp() override { openAnswered(); }
    void TearDown() override { leaveWithoutSaving(); }

    Outcome run(const QString& program, const QStringList& typed = {}) {
        platform::clearMsgBoxLog();
        answers = typed;
        prompts.clear();
        w->setProgramText(program);
        w->RunButtonClick();
        Outcome o{w->runText(), {}, prompts};
        for (const auto& m : platform::msgBoxLog()) o.messages << m.title << m.prompt;
        return o;
    }
};

// A program typed into the window and run with typed answers, and what the
// run must leave.
struct TypedCase {
    const char* name;
    QStringList program;
    QStringList answers;
    QStringList shown;     // the lines the run pane prints; none where a message stops the run
    QStringList messages;  // title and prompt of each message box
    QStringList prompts;   // of the input boxes
};

inline void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

// Runs `c` through the RUN button of `window` and compares what it left.
inline void expectTypedRun(RunWindow& window, const TypedCase& c) {
    const QString program = programLines(c.program);
    const Outcome o = window.run(program, c.answers);
    EXPECT_EQ(o.pane, c.shown.isEmpty() ? QString() : runPane(c.shown)) << program.toStdString();
    EXPECT_EQ(o.messages, c.messages) << program.toStdString();
    EXPECT_EQ(o.prompts, c.prompts) << program.toStdString();
}

}  // namespace programmingtest
