#pragma once
// Readable QString values in the failure messages of these tests.
#include "tests/common/printqstring.h"
#include <QString>
#include <QStringList>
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
};

}  // namespace programmingtest
