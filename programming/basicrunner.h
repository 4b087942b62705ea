#pragma once
// Runs a BASIC program of the BASIC window: converts it, hands it to a fresh
// script engine that holds the output object "Output" and nothing else, and
// calls Main. A failure ends in the window's error report.
#include "editors/script/scriptengine.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tavimo {

// What a run printed, as the run pane shows it: the pane's first line, then
// one line for each line of every Show. The pane keeps at most the last
// MaxLines printed lines and at most MaxChars characters of them; once
// earlier ones are dropped its first line says so, naming the limit that
// applied. Show only records; the pane takes the news in one piece when the
// run pauses or ends.
class RunOutput {
public:
    static constexpr int MaxLines = 10000;
    static constexpr qsizetype MaxChars = 2000000;
    // The pane lays out a very long line slowly: it takes one in pieces of at
    // most this length, each a block of its own that it marks as going on
    // from the block before, so that the line is one line again when the
    // pane is read, copied or printed.
    static constexpr qsizetype MaxLineChars = 10000;
    enum class Limit { Lines, Characters };
    static QString droppedNotice(Limit limit = Limit::Lines);

    // The pane was emptied by its owner: start again from an empty line.
    void reset();
    // The output object's Clear: empties the pane.
    void clear();
    // The output object's Show: a line break, then the message.
    void show(const QString& message);

    // The pane's text with CR LF line ends.
    QString text() const;
    bool dropped() const { return m_dropped; }
    int lineCount() const { return m_lineCount + 1; }

    // What the pane must do to show the output ("\n" between its blocks):
    // append `text`, or, when lines were dropped or cleared, replace its
    // text. `continues` has one entry for each "\n" of `text`: true where the
    // block after it goes on with the same printed line.
    struct Update {
        bool replace = false;
        QString text;
        std::vector<bool> continues;
    };
    Update takeUpdate();

private:
    struct Piece {
        QString text;
        bool continues = false;  // part of the same printed line as the piece before
    };
    void dropLine();
    QString firstLine() const { return m_dropped ? droppedNotice(m_limit) : m_first; }

    QString m_first;              // the pane's first line
    std::deque<Piece> m_pieces;   // the printed lines after it, long ones in pieces
    int m_lineCount = 0;          // printed lines in m_pieces
    qsizetype m_chars = 0;        // characters in m_pieces
    std::size_t m_unshown = 0;    // pieces at the end that the pane has not taken yet
    bool m_dropped = false;
    Limit m_limit = Limit::Lines;  // the limit that dropped lines last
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
    // The engine's allocation hook, for every run (tests make memory slow or watch the heap).
    void setAllocationHook(std::function<void(std::size_t)> hook) { m_allocationHook = std::move(hook); }
    // How many input and message boxes a run may show before it is stopped.
    static constexpr int DialogLimit = 1000;

    // Converts `program` (the program pane's text), runs it and reports a
    // failure in a message box; a form the window refuses (see
    // basic::convert) is reported before anything runs, at its own row. The
    // time limit counts from the start of the conversion. Cancel on an input box stops the run with the
    // message "Program stopped."; so does a run that would show more than
    // DialogLimit dialogs, with a message that says so. When the run ends,
    // what its variables held goes back to the system. Returns the converted
    // text; false in `ok` when the run failed or was stopped.
    QString run(const QString& program, bool* ok = nullptr);

    // The error report of a failed run, as the message box shows it (of a
    // long description only its start, as the program's own boxes show).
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
    std::function<void(std::size_t)> m_allocationHook;
};

}  // namespace tavimo
