#pragma once
// tavimo-snapshot: shows a topic window as the student sees it, inside the
// started main window, opened from the contents tree or its menu, after the
// student's actions, with the event loop run after every step; writes a PNG
// of its picture as the screen shows it and a text dump of what was drawn and
// what its controls show; or a window of the Editors and Programming menu, by
// its name. With --offscreen, the window alone as before.
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavimo::snapshot {

// The usage text that --help prints.
QString usage();

struct Environment {
    // Runs once the window tables are filled, before a window opens (tests
    // give windows their factories here).
    std::function<void()> afterInstall;
    // Where messages and the usage go; standard error and output when empty.
    std::function<void(const QString&)> error;
    std::function<void(const QString&)> output;
};

// Runs the tool on its command line (args[0] is the program). Returns the exit
// status: 0 written (or --help), 2 wrong arguments or an action without its
// target, 3 nothing opens, 4 a value could not be entered, 5 a file could not
// be written.
int run(const QStringList& args, const Environment& environment = {});

// "W,H" as a screen size in pixels; none when malformed or out of range.
std::optional<QSize> screenSize(const QString& value);
// The screen the tool's own start gives the platform: that of --screen W,H
// among the arguments, or 1440 x 900.
QSize screenFromArguments(const QStringList& args);

}  // namespace tavimo::snapshot
