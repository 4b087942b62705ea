#pragma once
// One entry into a window's own code: its events, a tick of one of its
// timers, a click or key on one of its surfaces or controls. A window that
// keeps drawing state of its own (the surface it draws on, its offsets and
// scale) takes it up for the length of the entry, whatever window drew
// before, and puts it away when the entry ends.
//
// An entry of a window whose code is running already adds nothing. An entry
// of another window inside it (a window that opens another) hands the outer
// window its state back when it ends, and so does every background entry (a
// timer tick), which leaves the program as it found it.
#include <QPointer>
#include <cstddef>
#include <functional>

namespace platform {

class Form;

class WindowEntry {
public:
    // An action of the student's (a click, a key, an entry, an opening), a
    // redraw that only shows the window again (resize, activation), or a
    // timer tick.
    enum Kind { Interactive, Redraw, Background };
    // `inside` is the window or any object inside it.
    explicit WindowEntry(QObject* inside, Kind kind = Interactive);
    ~WindowEntry();
    WindowEntry(const WindowEntry&) = delete;
    WindowEntry& operator=(const WindowEntry&) = delete;

private:
    QPointer<Form> m_form;
    bool m_entered = false;
    bool m_handBack = false;
    std::size_t m_depth = 0;
};

// What a window that keeps a drawing state does at an entry: `enter` takes
// it up and returns false for a window that keeps none (a background entry
// also makes the window the current one); `leave` puts it away and, with
// handBack, gives back the state the entry found.
struct WindowEntryHooks {
    std::function<bool(Form& window, WindowEntry::Kind kind)> enter;
    std::function<void(Form& window, bool handBack)> leave;
};
void setWindowEntryHooks(WindowEntryHooks hooks);

// The window an object lives in: the object itself or its nearest Form parent.
Form* formOf(QObject* inside);

}  // namespace platform
