#include "programming/inputline.h"

#include "editors/script/lexer.h"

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

// The words that begin a statement.
bool beginsStatement(Kw k) {
    switch (k) {
    case Kw::Call: case Kw::Case: case Kw::Class: case Kw::Const: case Kw::Dim: case Kw::Do: case Kw::Else:
    case Kw::ElseIf: case Kw::End: case Kw::Erase: case Kw::Exit: case Kw::For: case Kw::Function: case Kw::If:
    case Kw::Loop: case Kw::Next: case Kw::On: case Kw::Option: case Kw::Private: case Kw::Public: case Kw::ReDim:
    case Kw::Select: case Kw::Set: case Kw::Sub: case Kw::Wend: case Kw::While: case Kw::With: return true;
    default: return false;
    }
}

// The words that may begin an argument of a call written without brackets.
bool beginsArgument(Kw k) {
    switch (k) {
    case Kw::True: case Kw::False: case Kw::Nothing: case Kw::Empty: case Kw::Null: case Kw::Not: case Kw::New:
        return true;
    default: return false;
    }
}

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

// True when a comment begins after blanks from `i`: an apostrophe, unless it
// stands between two letters ("it's").
bool InputLineReader::commentAt(int i) const {
    const int a = apostropheAt(i);
    if (a < 0) return false;
    return !(a > 0 && m_text[a - 1].isLetter() && a + 1 < m_text.size() && m_text[a + 1].isLetter());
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
InputLineReader::Variable InputLineReader::variableAfter(int comma, bool oneLineIf) {
    if (apostropheAt(comma + 1) >= 0) return {};  // a comment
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
    // What ends the statement. A comment is seen without reading it (it
    // runs to the end of the line); an apostrophe inside a word goes on as
    // text.
    if (apostropheAt(v.to) >= 0) {
        if (!commentAt(v.to)) return {};
        v.ending = InputReading::Ending::Comment;
    } else {
        Scan rest(m_text, v.to);
        const Token e = rest.next();
        if (e.kind == Tok::Comment) v.ending = InputReading::Ending::Comment;
        else if (e.kind == Tok::Colon) v.ending = InputReading::Ending::Colon;
        else if (oneLineIf && e.kind == Tok::Keyword && e.keyword == Kw::Else) v.ending = InputReading::Ending::Else;
        else if (e.kind != Tok::NewLine && e.kind != Tok::End) return {};
        v.after = endOf(e);
    }
    const QStringView written = QStringView(m_text).mid(v.from, v.to - v.from);
    if (written.contains(u'\n') || written.contains(u'\r')) return {};
    return v;
}

// True when what begins at `from` (after a ":") reads as a statement:
// nothing, a statement word, or a name that is assigned, reached into or
// called (with or without its arguments in brackets). "Time as hh: mm 2" or
// "hh: 2 numbers" goes on as text.
bool InputLineReader::statementFollows(int from) const {
    if (commentAt(from)) return true;
    Scan scan(m_text, from);
    const Token t = scan.next();
    switch (t.kind) {
    case Tok::NewLine:
    case Tok::End:
    case Tok::Colon:
    case Tok::Comment: return true;
    case Tok::Keyword: return beginsStatement(t.keyword);
    case Tok::Ident: {
        if (isWindowWord(t)) return true;
        if (apostropheAt(endOf(t)) >= 0) return commentAt(endOf(t));
        const Token n = scan.next();
        switch (n.kind) {
        case Tok::Eq: case Tok::Dot: case Tok::LParen: case Tok::NewLine: case Tok::End: case Tok::Colon:
        case Tok::Comment: case Tok::Ident: case Tok::Number: case Tok::String: return true;
        case Tok::Keyword: return beginsArgument(n.keyword);
        default: return false;
        }
    }
    default: return false;
    }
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
    InputReading r;
    const int promptFrom = end < m_text.size() && isBlank(m_text[end]) ? end + 1 : end;
    QString prompt;
    int pieceFrom = promptFrom;
    for (int i = end; i < m_text.size(); ++i) {
        i = nextCommaOrBreak(i);
        if (i >= m_text.size()) break;
        const QChar c = m_text[i];
        if (isBreak(c)) {
            // Only a line continued with " _" goes on.
            int j = i - 1;
            while (j >= pieceFrom && isBlank(m_text[j])) --j;
            if (j < pieceFrom || m_text[j] != u'_' || (j > 0 && isIdentPart(m_text[j - 1]))) break;
            prompt += QStringView(m_text).mid(pieceFrom, j - pieceFrom);
            if (c == u'\r' && i + 1 < m_text.size() && m_text[i + 1] == u'\n') ++i;
            ++r.lineBreaks;
            pieceFrom = i + 1;
            while (pieceFrom < m_text.size() && isBlank(m_text[pieceFrom])) ++pieceFrom;
            i = pieceFrom - 1;
            continue;
        }
        const Variable v = variableAfter(i, oneLineIf);
        if (v.from < 0) continue;
        if (v.ending == InputReading::Ending::Colon && !statementFollows(v.after)) continue;
        r.found = true;
        r.comma = i;
        r.variableFrom = v.from;
        r.variableTo = v.to;
        r.ending = v.ending;
        r.after = v.after;
        r.prompt = prompt + m_text.mid(pieceFrom, i - pieceFrom);
        return r;
    }
    return InputReading{};
}

}  // namespace tavimo::basic
