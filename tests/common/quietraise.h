#pragma once
// The offscreen platform cannot bring a window to the front and says so each
// time the notes, the keypad or the calculations window is raised: tens of
// thousands of lines that say nothing of the windows, not passed on. A test
// program that includes this header drops them; every other message goes on
// to the handler installed before.
#include <QString>
#include <QtGlobal>

namespace quietraise {

void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message);
inline const QtMessageHandler PassOn = qInstallMessageHandler(dropRaiseWarning);
inline void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == u"This plugin does not support raise()") return;
    if (PassOn) PassOn(type, context, message);
}

}  // namespace quietraise
