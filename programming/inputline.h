#pragma once
// How the BASIC window reads an INPUT line, "INPUT prompt, variable", by one
// rule that looks at the line alone: the prompt is the plain text after
// INPUT up to the first comma that is followed by one variable (a name, or
// an array element whose index may hold brackets, "M(K(1))") and then the
// end of the statement: the end of the line, a comment, or ":" and what the
// window's own BASIC reads as a statement (see readsAsWindowStatement: its
// INPUT, PRINT, LET, START and FINISH too, also inside the THEN or ELSE of a
// one-line IF; in a one-line IF an ELSE ends the statement too). After the
// prompt's first comma an apostrophe begins a comment, whose commas never
// end the prompt, unless it touches the word before it ("it's", "pupils'")
// or opens words in single quotes ("'q'", "'Bob Smith'") with a comma and
// the variable still to come (see apostropheRule). A prompt may run over
// lines continued with " _"; a comment may begin on any of them.
//
//   INPUT Height, H ' cm, B          the answer into H, then a comment
//   INPUT Price, it's in pounds, P   into P, with the prompt "Price, it's in pounds"
//   INPUT Enter the radius, r, R     into R, with the prompt "Enter the radius, r"
//   INPUT Quit, type 'q' to quit, Q  into Q, with the prompt "Quit, type 'q' to quit"
//   INPUT Mark, M 'out of 10'        into M, then a comment
//   INPUT Time as hh, mm: 2 numbers, T   into T ("2 numbers" is no statement)
//   INPUT Mark, M: ADDTO -M, T       into M, then the statement ADDTO -M, T
//   INPUT Mark, M: IF M > 10 THEN INPUT Again, N   into M, then the IF
//   INPUT Enter time, hours: minutes, T  into hours, then a call of minutes
//
// The other lines and names of the program play no part. What the window
// refuses (a variable that is a statement word, a procedure of the program,
// a statement that calls what nothing defines) is decided by the converter,
// with the reading this gives.
#include <QHash>
#include <QString>

namespace tavimo::basic {

struct InputReading {
    bool found = false;  // a comma fits the rule; else the line is no INPUT line
    int comma = -1;      // the comma that ends the prompt
    int variableFrom = -1;  // the variable, as written (an index included)
    int variableTo = -1;
    QString prompt;  // the prompt as the box shows it, continued lines joined
    int lineBreaks = 0;  // the lines the prompt runs over
    enum class Ending { Line, Comment, Colon, Else };
    Ending ending = Ending::Line;
    int after = -1;  // where the statement after the variable's ":" begins

    // Why no comma fits, where the line tells: after the last comma, a
    // name touching an apostrophe ("M'out of 10") or a name with a type
    // sign ("N$"); or a comment that begins after the first comma and holds
    // the commas after it ("e.g. 'Bob Smith', N").
    enum class Fault { None, ApostropheTouches, TypeSign, CommentHoldsCommas };
    Fault fault = Fault::None;
    QString written;  // what stands after that comma, as written ("M'out of 10", "N$"), or the comment
    QString name;     // the name in it ("M", "N")
    int at = -1;      // where what is written begins
};

// True for the signs older BASICs write after a name to give its type ("N$").
bool isTypeSign(QChar c);

// The rule for apostrophes in a prompt, in one sentence.
QString apostropheRule();

// The message for a line no comma of which fits, saying why; empty where the
// reading names no fault.
QString faultMessage(const InputReading& r);

class InputLineReader {
public:
    // `text` must outlive the reader; one reader reads every INPUT of a
    // text, so that those of one long line do not each read it again.
    explicit InputLineReader(const QString& text) : m_text(text) {}

    // The reading of the INPUT whose word ends at `end`; `oneLineIf`: the
    // INPUT stands inside a one-line IF, whose ELSE ends its statement.
    InputReading read(int end, bool oneLineIf);

private:
    struct Variable {
        int from = -1;
        int to = -1;
        InputReading::Ending ending = InputReading::Ending::Line;
        int after = -1;
        // Words in single quotes follow it, which begin a comment only
        // where no later comma and variable fit.
        bool quotedAfter = false;
    };
    // `quoted`: an apostrophe that opens words in single quotes is text.
    InputReading readWith(int end, bool oneLineIf, bool quoted);
    Variable variableAfter(int comma, bool oneLineIf, bool quoted);
    int closingBracket(int open);
    int apostropheAt(int i) const;
    bool opensQuotedWord(int a) const;
    int continuation(int from, int at) const;
    bool beginsComment(int a, bool quoted) const;
    int nextComment(int i, bool quoted);
    bool statementFollows(int from, bool oneLineIf);
    int nextCommaOrBreak(int i);
    void fault(int comma, InputReading& r) const;

    const QString& m_text;
    // Where the bracket that opens at an offset closes (-1: not before the
    // statement ends), as far as indexes were read.
    QHash<int, int> m_closing;
    // Whether a statement follows the ":" that ends at an offset (twice the
    // offset, plus one inside a one-line IF), as far as asked: the INPUTs of
    // one line, and the statements read to answer it, may ask of the same ":".
    QHash<qint64, bool> m_statements;
    int m_depth = 0;  // statements being read to answer whether one follows a ":"
    struct Answer {
        int from = -1;
        int at = -1;
    };
    Answer m_nextStop;        // the last answer of nextCommaOrBreak
    Answer m_nextComment[2];  // ... and of nextComment, without and with quoted words
};

}  // namespace tavimo::basic
