#pragma once
// tavimo-snapshot: renders a topic window offscreen, as the contents tree or
// the window's own code opens it, after the student's actions, to a PNG of
// its picture and a text dump of what was drawn and what its controls show;
// or a window of the Editors and Programming menu, by its name.
#include <QString>
#include <QStringList>
#include <functional>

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

}  // namespace tavimo::snapshot
