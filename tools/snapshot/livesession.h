#pragma once
// The program as a student has it in front of them: the main window started
// and maximised, the title window gone, the contents window open, and the
// event loop run after every step, so that showing, activation, layout and
// repainting happen as they do live. Timers are driven by hand.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

namespace platform {
class Form;
}

namespace tavimo {
class MDIForm1;
class TavimoTreeIndex;
class TopicWindow;
}  // namespace tavimo

namespace tavimo::snapshot {

class LiveSession {
public:
    // Starts the main window (the window tables must be filled).
    LiveSession();
    ~LiveSession();
    LiveSession(const LiveSession&) = delete;
    LiveSession& operator=(const LiveSession&) = delete;

    MDIForm1& mainWindow() const;
    // The contents window while it is open, else null.
    TavimoTreeIndex* contents() const;

    // Opens a contents position with a mouse click on its node of the tree
    // (opening the contents window from the Contents menu first when it is
    // closed). The window it opened, or null and why.
    TopicWindow* openPosition(int position, QString* why = nullptr);
    // Opens a window of the "More Topics" menu on its sub-topic, as its item does.
    TopicWindow* openMenuTopic(const QString& name, int subTopic, QString* why = nullptr);
    // Opens a window of the "Editors and Programming" menu, as its item does.
    platform::Form* openEditor(int menuIndex);
    // The contents window's close box; the Contents menu.
    void closeContents();
    void showContents();
    // A click on the window's caption: it comes to the front and is activated.
    void activate(platform::Form& window);
    // The toolbar's Topic notes button, then back to `window` by its caption.
    void notesAndBack(platform::Form& window);

    // Runs the event loop until nothing more is waiting.
    static void settle();
    // What the main window shows where `widget` lies (windows in front of it included).
    QImage onScreen(const QWidget& widget) const;

private:
    QTemporaryDir m_lockFolder;
    QPointer<MDIForm1> m_main;
};

}  // namespace tavimo::snapshot
