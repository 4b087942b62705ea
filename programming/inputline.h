#pragma once
// How the BASIC window reads an INPUT line, "INPUT prompt, variable", by one
// rule that looks at the line alone: the prompt is the plain text after
// INPUT up to the first comma that is followed by one variable (a name, or
// an array element whose index may hold brackets, "M(K(1))") and then the
// end of the statement: the end of the line, a comment, or ":" and another
// statement (in a one-line IF an ELSE ends it too). An apostrophe after the
// variable begins a comment unless it stands between two letters, as in
// "it's" or "student's". A prompt may run over lines continued with " _".
//
//   INPUT Height, H ' cm, B          the answer into H, then a comment
//   INPUT Price, it's in pounds, P   into P, with the prompt "Price, it's in pounds"
//   INPUT Enter the radius, r, R     into R, with the prompt "Enter the radius, r"
//   INPUT Time as hh, mm: 2 numbers, T   into T ("2 numbers" is no statement)
//   INPUT Mark, M: ADDTO M, T        into M, then the statement ADDTO M, T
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
};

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
    };
    Variable variableAfter(int comma, bool oneLineIf);
    int closingBracket(int open);
    int apostropheAt(int i) const;
    bool commentAt(int i) const;
    bool statementFollows(int from) const;
    int nextCommaOrBreak(int i);

    const QString& m_text;
    // Where the bracket that opens at an offset closes (-1: not before the
    // statement ends), as far as indexes were read.
    QHash<int, int> m_closing;
    struct {
        int from = -1;
        int at = -1;
    } m_nextStop;  // the last answer of nextCommaOrBreak
};

}  // namespace tavimo::basic
