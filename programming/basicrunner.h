#pragma once
// Runs a BASIC program of the BASIC window: converts it, hands it to a fresh
// script engine that holds the output object "Output" and nothing else, and
// calls Main. A failure ends in the window's error report.
#include "editors/script/scriptengine.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>

namespace tavimo {

// What a run printed, as the run pane shows it: the pane's first line, then
// one line for each line of every Show (a line longer than MaxLineChars in
// pieces of that length). The pane keeps at most the last MaxLines printed
// lines and at most MaxChars characters of them; once earlier ones are
// dropped its first line says so. Show only records; the pane takes the news
// in one piece when the run pauses or ends.
class RunOutput {
public:
    static constexpr int MaxLines = 10000;
    static constexpr qsizetype MaxChars = 2000000;
    static constexpr qsizetype MaxLineChars = 10000;
    static const QString& droppedNotice();

    // The pane was emptied by its owner: start again from an empty line.
    void reset();
    // The output object's Clear: empties the pane.
    void clear();
    // The output object's Show: a line break, then the message.
    void show(const QString& message);

    // The pane's text with CR LF line ends.
    QString text() const;
    bool dropped() const { return m_dropped; }
    int lineCount() const { return static_cast<int>(m_lines.size()) + 1; }

    // What the pane must do to show the output ("\n" line ends): append
    // `text`, or, when lines were dropped or cleared, replace its text.
    struct Update {
        bool replace = false;
        QString text;
    };
    Update takeUpdate();

private:
    void drop();

    QString m_first;                // the pane's first line
    std::deque<QString> m_lines;    // the printed lines after it
    qsizetype m_chars = 0;          // characters in m_lines
    std::size_t m_unshown = 0;      // lines at the end that the pane has not taken yet
    bool m_dropped = false;
    bool m_replace = false;
};

class BasicRunner {
public:
    // Called whenever the output should reach the run pane: before every
    // dialog of the run, at its end and before its error report.
    using FlushHandler = std::function<void()>;

    BasicRunner();
    ~BasicRunner();

    void setFlushHandler(FlushHandler h) { m_flush = std::move(h); }
    RunOutput& output() { return m_output; }

    // Engine settings, kept for every run (tests shorten them and drive the clock).
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    int timeout() const { return m_timeout; }
    void setMemoryLimit(std::size_t bytes) { m_memoryLimit = bytes; }
    std::size_t memoryLimit() const { return m_memoryLimit; }
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // Converts `program` (the program pane's text), runs it and reports a
    // failure in a message box. Cancel on an input box stops the run with
    // the message "Program stopped.". Returns the converted text; false in
    // `ok` when the run failed or was stopped.
    QString run(const QString& program, bool* ok = nullptr);

    // The error report of a failed run, as the message box shows it.
    struct Report {
        QString prompt;
        QString title;
    };
    static Report errorReport(const script::ScriptErrorInfo& info, int number, const QString& description,
                              const QString& program);

    // The engine of the last run (null before the first).
    script::ScriptEngine* engine() const { return m_engine.get(); }

private:
    void flush();

    std::unique_ptr<script::ScriptEngine> m_engine;
    RunOutput m_output;
    FlushHandler m_flush;
    int m_timeout = 10000;
    std::size_t m_memoryLimit = std::size_t(256) * 1024 * 1024;
    std::function<qint64()> m_clock;
};

}  // namespace tavimo
