#include "programming/inputline.h"

#include "editors/script/lexer.h"
#include "editors/script/parser.h"
#include "programming/basicconverter.h"

#include <optional>
#include <vector>

namespace tavimo::basic {

using script::Kw;
using script::Tok;
using script::Token;

namespace {

// Blanks and line ends as the engine reads them.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v'; }
bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
int endOf(const Token& t) { return t.offset + t.length; }

// The tokens from an offset on, line continuations passed over.
class Scan {
public:
    Scan(const QString& text, int from) { m_scanner.emplace(text, from); }
    Token next() {
        for (;;) {
            Token t = m_scanner->next();
            if (t.kind != Tok::Continuation) return t;
        }
    }
    void restart(const QString& text, int from) { m_scanner.emplace(text, from); }

private:
    std::optional<script::TokenScanner> m_scanner;
};

// The five statement words of the window.
bool isWindowWord(const Token& t) {
    if (t.kind != Tok::Ident) return false;
    for (const char* w : {"START", "FINISH", "INPUT", "PRINT", "LET"})
        if (t.text == QLatin1String(w)) return true;
    return false;
}

}  // namespace

// Where the apostrophe after blanks from `i` stands, or -1.
int InputLineReader::apostropheAt(int i) const {
    while (i < m_text.size() && isBlank(m_text[i])) ++i;
    return i < m_text.size() && m_text[i] == u'\'' ? i : -1;
}

// True when the apostrophe at `a` opens words in single quotes: no blank
// after it, then on its row an apostrophe with no blank before it and no
// letter or digit after it ("'q'", "'y/n'", "'Bob Smith'", "'Bob's car'").
bool InputLineReader::opensQuotedWord(int a) const {
    const auto opens = [this](int k) { return k < m_text.size() && !isBlank(m_text[k]) && !isBreak(m_text[k]); };
    if (!opens(a + 1) || m_text[a + 1] == u'\'') return false;
    for (int k = a + 2; k < m_text.size(); ++k) {
        if (isBreak(m_text[k])) {
            // The words may go on on a row the line is continued on.
            if (continuation(a + 1, k) < 0) return false;
            if (m_text[k] == u'\r' && k + 1 < m_text.size() && m_text[k + 1] == u'\n') ++k;
            continue;
        }
        if (m_text[k] == u'\'' && !isBlank(m_text[k - 1]) && (k + 1 >= m_text.size() || !isIdentPart(m_text[k + 1])))
            return true;
    }
    return false;
}

// Where the " _" that continues the row ending at the line break `at`
// stands (its "_"), looked for from `from` on; -1 where the row ends the line.
int InputLineReader::continuation(int from, int at) const {
    int j = at - 1;
    while (j >= from && isBlank(m_text[j])) --j;
    return j < from || m_text[j] != u'_' || (j > 0 && isIdentPart(m_text[j - 1])) ? -1 : j;
}

// True when the apostrophe at `a` begins a comment: one that touches the word
// before it ("it's", "pupils'") is text, and so, where `quoted`, is one that
// opens words in single quotes.
bool InputLineReader::beginsComment(int a, bool quoted) const {
    if (a > 0 && isIdentPart(m_text[a - 1])) return false;
    return !(quoted && opensQuotedWord(a));
}

// Where the first apostrophe from `i` on that begins a comment stands, or the
// line's end. The answer is kept, as nextCommaOrBreak keeps its own.
int InputLineReader::nextComment(int i, bool quoted) {
    Answer& known = m_nextComment[quoted ? 1 : 0];
    if (i >= known.from && i <= known.at) return known.at;
    int k = i;
    while (k < m_text.size() && !isBreak(m_text[k]) && !(m_text[k] == u'\'' && beginsComment(k, quoted))) ++k;
    known = {i, k};
    return k;
}

// Where the bracket at `open` closes, or -1 when the statement ends first.
// An index read once is not read again from a later comma of the line: a
// bracket stands where it stood, and the tokens after it are the same.
int InputLineReader::closingBracket(int open) {
    if (const auto known = m_closing.constFind(open); known != m_closing.cend()) return *known;
    std::vector<int> opened{open};
    Scan scan(m_text, open + 1);
    for (;;) {
        const Token t = scan.next();
        if (t.kind == Tok::LParen) {
            const auto known = m_closing.constFind(t.offset);
            if (known == m_closing.cend()) {
                opened.push_back(t.offset);
                continue;
            }
            if (*known < 0) break;
            scan.restart(m_text, *known + 1);
            continue;
        }
        if (t.kind == Tok::RParen) {
            m_closing.insert(opened.back(), t.offset);
            opened.pop_back();
            if (opened.empty()) return t.offset;
            continue;
        }
        if (t.kind == Tok::NewLine || t.kind == Tok::Colon || t.kind == Tok::End || t.kind == Tok::Comment ||
            t.kind == Tok::Invalid)
            break;
    }
    for (int o : opened) m_closing.insert(o, -1);
    return -1;
}

// The variable after the comma at `comma` and what ends its statement, or
// none (from -1).
InputLineReader::Variable InputLineReader::variableAfter(int comma, bool oneLineIf, bool quoted) {
    if (apostropheAt(comma + 1) >= 0) return {};  // a comment, or a word in quotes
    Scan scan(m_text, comma + 1);
    const Token name = scan.next();
    if (name.kind != Tok::Ident) return {};
    Variable v;
    v.from = name.offset;
    v.to = endOf(name);
    // An index in brackets, which may hold brackets itself.
    if (apostropheAt(v.to) < 0) {
        Scan index(m_text, v.to);
        const Token open = index.next();
        if (open.kind == Tok::LParen) {
            const int close = closingBracket(open.offset);
            if (close < 0) return {};
            v.to = close + 1;
        }
    }
    // What ends the statement, also on a row the line is continued on. A
    // comment is seen without reading it (it runs to the end of the line);
    // an apostrophe touching the variable is text.
    Scan rest(m_text, v.to);
    const Token e = rest.next();
    if (e.kind == Tok::Comment) {
        if (m_text[e.offset] == u'\'' && !beginsComment(e.offset, false)) return {};
        v.quotedAfter = m_text[e.offset] == u'\'' && !beginsComment(e.offset, quoted);
        v.ending = InputReading::Ending::Comment;
    } else if (e.kind == Tok::Colon) {
        v.ending = InputReading::Ending::Colon;
    } else if (oneLineIf && e.kind == Tok::Keyword && e.keyword == Kw::Else) {
        v.ending = InputReading::Ending::Else;
    } else if (e.kind != Tok::NewLine && e.kind != Tok::End) {
        return {};
    }
    v.after = endOf(e);
    const QStringView written = QStringView(m_text).mid(v.from, v.to - v.from);
    if (written.contains(u'\n') || written.contains(u'\r')) return {};
    return v;
}

// True when what begins at `from` (after a ":") is a statement as the
// window's own BASIC reads one: a statement of the window (INPUT, PRINT, ...),
// or what reads as one once the window has converted it (see
// readsAsWindowStatement). "hh: 2 numbers" goes on as text; "hours:
// minutes, T" calls minutes.
bool InputLineReader::statementFollows(int from, bool oneLineIf) {
    const qint64 key = qint64(from) * 2 + (oneLineIf ? 1 : 0);
    if (const auto known = m_statements.constFind(key); known != m_statements.cend()) return *known;
    Scan scan(m_text, from);
    if (isWindowWord(scan.next())) return true;
    // A statement read to answer this one may hold an INPUT that asks the
    // same of its own ":". Deeper than the engine nests statements, the
    // engine refuses the line whatever the answer.
    if (m_depth >= script::kMaxNesting) return true;
    struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(d) { ++depth; }
        ~Deeper() { --depth; }
    } deeper(m_depth);
    const bool follows = readsAsWindowStatement(*this, m_text, from, oneLineIf);
    m_statements.insert(key, follows);
    return follows;
}

// The next comma or line break from `i` on (the end of the text when none).
// The answer is kept, so that the INPUTs of one long line do not each search
// the line again.
int InputLineReader::nextCommaOrBreak(int i) {
    if (i >= m_nextStop.from && i <= m_nextStop.at) return m_nextStop.at;
    int k = i;
    while (k < m_text.size() && m_text[k] != u',' && !isBreak(m_text[k])) ++k;
    m_nextStop = {i, k};
    return k;
}

InputReading InputLineReader::read(int end, bool oneLineIf) {
    // Words in single quotes are text where a later comma then fits;
    // otherwise its apostrophe begins a comment, as any other after a space.
    InputReading r = readWith(end, oneLineIf, true);
    return r.found ? r : readWith(end, oneLineIf, false);
}

InputReading InputLineReader::readWith(int end, bool oneLineIf, bool quoted) {
    InputReading r;
    const int promptFrom = end < m_text.size() && isBlank(m_text[end]) ? end + 1 : end;
    QString prompt;
    int pieceFrom = promptFrom;
    int lastComma = -1;
    int comment = -1;         // where a comment begins on the row of the last comma
    bool heldComma = false;   // a comma stands inside that comment
    // Where the first comment from `i` on begins on its row, or -1.
    const auto commentFrom = [&](int i) {
        const int c = nextComment(i, quoted);
        return c >= m_text.size() || isBreak(m_text[c]) ? -1 : c;
    };
    // The last variable followed by words in single quotes: their apostrophe
    // begins a comment where no later comma and variable fit.
    InputReading quotedAfter;
    for (int i = end; i < m_text.size(); ++i) {
        i = nextCommaOrBreak(i);
        if (i >= m_text.size()) break;
        const QChar c = m_text[i];
        if (isBreak(c)) {
            // Only a line continued with " _" goes on, and only where no
            // comment has begun.
            if (comment >= 0) break;
            const int j = continuation(pieceFrom, i);
            if (j < 0) break;
            prompt += QStringView(m_text).mid(pieceFrom, j - pieceFrom);
            if (c == u'\r' && i + 1 < m_text.size() && m_text[i + 1] == u'\n') ++i;
            ++r.lineBreaks;
            pieceFrom = i + 1;
            while (pieceFrom < m_text.size() && isBlank(m_text[pieceFrom])) ++pieceFrom;
            // After the first comma, a comment may begin on the new row.
            if (lastComma >= 0) comment = commentFrom(pieceFrom);
            i = pieceFrom - 1;
            continue;
        }
        // After the prompt's first comma, a comment runs to the line's end:
        // no comma in it ends the prompt.
        if (comment >= 0 && i > comment) {
            heldComma = true;
            break;
        }
        if (comment < 0) comment = commentFrom(i + 1);
        lastComma = i;
        const Variable v = variableAfter(i, oneLineIf, quoted);
        if (v.from < 0) continue;
        if (v.ending == InputReading::Ending::Colon && !statementFollows(v.after, oneLineIf)) continue;
        InputReading& fits = v.quotedAfter ? quotedAfter : r;
        fits.found = true;
        fits.comma = i;
        fits.variableFrom = v.from;
        fits.variableTo = v.to;
        fits.ending = v.ending;
        fits.after = v.after;
        fits.prompt = prompt + m_text.mid(pieceFrom, i - pieceFrom);
        fits.lineBreaks = r.lineBreaks;
        if (!v.quotedAfter) return r;
    }
    if (quotedAfter.found) return quotedAfter;
    InputReading none;
    if (lastComma >= 0) fault(lastComma, none);
    // A comment that holds the commas after it says more than an apostrophe
    // touching a word before it ("it's _" with "' roughly, A" on the next row).
    if (none.fault != InputReading::Fault::TypeSign && heldComma) {
        // The comment and the commas it holds, to the end of its row.
        int to = comment;
        while (to < m_text.size() && !isBreak(m_text[to])) ++to;
        while (to > comment && isBlank(m_text[to - 1])) --to;
        none.fault = InputReading::Fault::CommentHoldsCommas;
        none.at = comment;
        none.written = m_text.mid(comment, to - comment);
        none.name.clear();
    }
    return none;
}

// Why no comma fits, where the text after the last comma the rule looked at
// tells: a name touching an apostrophe, or a name with a type sign ("N$").
void InputLineReader::fault(int comma, InputReading& r) const {
    int from = comma + 1;
    while (from < m_text.size() && isBlank(m_text[from])) ++from;
    int k = from;
    if (k < m_text.size() && m_text[k].isLetter())
        while (k < m_text.size() && isIdentPart(m_text[k])) ++k;
    if (k == from || k >= m_text.size()) return;
    int to = k;
    if (m_text[k] == u'\'') {
        r.fault = InputReading::Fault::ApostropheTouches;
        while (to < m_text.size() && !isBreak(m_text[to])) ++to;
        while (to > k && isBlank(m_text[to - 1])) --to;
        // Without the " _" that continues the line.
        if (to - 2 > k && m_text[to - 1] == u'_' && isBlank(m_text[to - 2]))
            for (to -= 2; to > k && isBlank(m_text[to - 1]);) --to;
    } else if (isTypeSign(m_text[k]) && (k + 1 >= m_text.size() || !isIdentPart(m_text[k + 1]))) {
        r.fault = InputReading::Fault::TypeSign;
        to = k + 1;
    } else {
        return;
    }
    r.at = from;
    r.written = m_text.mid(from, to - from);
    r.name = m_text.mid(from, k - from);
}

bool isTypeSign(QChar c) { return c == u'$' || c == u'%' || c == u'!' || c == u'#' || c == u'&'; }

QString apostropheRule() {
    return QStringLiteral("In a prompt an apostrophe is text where it touches the word before it (it's, pupils') or "
                          "opens words in single quotes ('q', 'Bob Smith') with the comma and the variable still to "
                          "come; any other apostrophe after the prompt's first comma begins a comment.");
}

QString faultMessage(const InputReading& r) {
    switch (r.fault) {
    case InputReading::Fault::ApostropheTouches:
        return QStringLiteral("INPUT finds no variable after the last comma of its prompt, in \"%1\". %2 End the "
                              "prompt with a comma and the one variable, as in: INPUT Mark, M ' out of 10")
            .arg(r.written, apostropheRule());
    case InputReading::Fault::TypeSign:
        return QStringLiteral("INPUT cannot give its answer to %1: it is not a variable name of this BASIC, whose "
                              "names are letters, digits and _ with no sign such as $ or % after them. Write %2 in "
                              "place of %1.")
            .arg(r.written, r.name);
    case InputReading::Fault::CommentHoldsCommas:
        return QStringLiteral("INPUT finds no variable for its answer: \"%1\" is a comment, and no comma inside a "
                              "comment ends the prompt. %2 End the prompt with a comma and the one variable, as in: "
                              "INPUT Quit, type 'q' to quit, Q")
            .arg(r.written, apostropheRule());
    case InputReading::Fault::None: break;
    }
    return {};
}

}  // namespace tavimo::basic
