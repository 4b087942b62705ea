#pragma once
// Test helpers: an engine with an "Output" host object that collects the lines
// a script shows, answers for the input boxes a script opens, and a way to
// catch the error of a failing call.
#include "editors/script/scriptengine.h"
#include "platform/services.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace scripttest {

struct Runner {
    script::ScriptEngine engine;
    QStringList lines;

    Runner() {
        script::HostObject output(QStringLiteral("ProgramClass"));
        output.addMethod(
            QStringLiteral("Show"),
            [this](std::span<const script::Variant> args) {
                lines << args[0].toString();
                return script::Variant();
            },
            1, 1);
        output.addMethod(
            QStringLiteral("Clear"),
            [this](std::span<const script::Variant>) {
                lines.clear();
                return script::Variant();
            },
            0, 0);
        engine.addObject(QStringLiteral("Output"), output);
    }

    // Adds the code and runs Main, as the BASIC window does.
    void runMain(const QString& code) {
        engine.addCode(code);
        engine.run(QStringLiteral("Main"));
    }
};

// Answers input boxes with the given texts in turn and records their prompts;
// puts the cancelling test handler back when it goes.
class InputAnswers {
public:
    explicit InputAnswers(QStringList answers) : m_answers(std::move(answers)) {
        platform::setInputBoxHandler([this](const platform::InputBoxCall& call) -> std::optional<QString> {
            prompts << call.prompt;
            if (m_answers.isEmpty()) return std::nullopt;
            return m_answers.takeFirst();
        });
    }
    ~InputAnswers() {
        platform::setInputBoxHandler([](const platform::InputBoxCall&) { return std::optional<QString>(); });
    }
    QStringList prompts;

private:
    QStringList m_answers;
};

// What the limits of a program's text say when a program meets them.
inline const QString NamesLimitMessage =
    QStringLiteral("Out of stack space: one procedure may use at most 32,767 different names");
inline const QString OperationsLimitMessage =
    QStringLiteral("Out of stack space: one expression may chain or nest at most 2,000 operations");
inline const QString NestingLimitMessage =
    QStringLiteral("Out of stack space: blocks, brackets and signs may nest at most 200 deep");

// The error a step throws; number 0 when it throws none.
inline script::ScriptErrorInfo errorOf(const std::function<void()>& step) {
    script::ScriptErrorInfo info;
    try {
        step();
    } catch (const script::ScriptError& e) {
        info.number = e.number();
        info.description = e.description();
        info.source = e.source();
        info.line = e.line();
        info.column = e.column();
    }
    return info;
}

}  // namespace scripttest
