#pragma once
// Snapshots of windows that the Editors and Programming menu opens, by window
// name (for example "Programming"), in place of a contents position.
#include <QString>
#include <QStringList>

namespace tavimo::snapshot {

struct EditorArguments {
    QString window;        // the window's name
    QString sample;        // BASIC window: the sample chosen from the list
    bool run = false;      // BASIC window: press RUN
    QStringList answers;   // answers to the program's input boxes, in order
    bool notes = false;    // BASIC window, graph and statistics editors: the notes view
    bool edit = false;     // graph editor: the edit frame
    int kind = -1;         // statistics editor: the chart kind chosen from its list
    bool live = false;     // opened from the started main window's menu, the event loop run after every step
    QString png;
    QString texts;
};

// Opens the window as its menu item would, applies the arguments and writes
// the PNG and the text dump. Returns the tool's exit status.
int snapshotEditorWindow(const EditorArguments& args);

}  // namespace tavimo::snapshot
