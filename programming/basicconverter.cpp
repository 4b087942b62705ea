#include "programming/basicconverter.h"

#include "editors/script/builtins.h"
#include "editors/script/lexer.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

namespace tavimo {

using script::Kw;
using script::Tok;
using script::Token;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The keywords of the window, written in capitals as the window reads them.
const QLatin1String WindowWords[] = {QLatin1String("START"), QLatin1String("FINISH"), QLatin1String("INPUT"),
                                     QLatin1String("PRINT"), QLatin1String("LET")};

bool isWindowWord(const Token& t) {
    return t.kind == Tok::Ident && std::any_of(std::begin(WindowWords), std::end(WindowWords),
                                               [&](QLatin1String w) { return t.text == w; });
}

bool isWord(const Token& t, const char* word) { return t.kind == Tok::Ident && t.text == QLatin1String(word); }
bool isKeyword(const Token& t, Kw k) { return t.kind == Tok::Keyword && t.keyword == k; }

// Blanks as the engine reads them.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v'; }
bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

int endOf(const Token& t) { return t.offset + t.length; }

// The tokens of a text, read as the engine reads them, with look-ahead.
// Comments and line continuations are passed over (a comment's line end
// follows it).
class Tokens {
public:
    explicit Tokens(const QString& text) : m_text(text) { restart(0); }
    void restart(int offset) {
        m_scanner = std::make_unique<script::TokenScanner>(m_text, offset);
        m_ahead.clear();
    }
    const Token& peek(std::size_t k = 0) {
        while (m_ahead.size() <= k) m_ahead.push_back(read());
        return m_ahead[k];
    }
    Token take() {
        peek();
        Token t = std::move(m_ahead.front());
        m_ahead.pop_front();
        if (t.kind == Tok::Ident && m_names && !isWindowWord(t)) m_names->insert(t.text.toLower());
        return t;
    }
    // Keeps the names of every token taken (not those only looked at).
    void collectNames(QSet<QString>* names) { m_names = names; }

private:
    Token read() {
        for (;;) {
            Token t = m_scanner->next();
            if (t.kind != Tok::Comment && t.kind != Tok::Continuation) return t;
        }
    }
    const QString& m_text;
    std::unique_ptr<script::TokenScanner> m_scanner;
    std::deque<Token> m_ahead;
    QSet<QString>* m_names = nullptr;
};

// The names a program's code uses, as a first reading of it found them
// (outside the INPUT lines that read two ways), and the procedures and
// constants it defines; all in small letters.
struct Known {
    QSet<QString> names;
    QSet<QString> procedures;
    QSet<QString> constants;
};

// A name as the engine compares names: in small letters, without blanks.
QString comparable(QStringView text) {
    QString out;
    for (QChar c : text)
        if (!isBlank(c)) out += c.toLower();
    return out;
}

class Converter {
public:
    // `known`: the names of a first reading, with which the INPUT lines that
    // read two ways are decided; without it they take their last comma.
    Converter(const QString& source, bool wholeProgram, const Known* known = nullptr)
        : m_src(source), m_tokens(source), m_whole(wholeProgram), m_known(known) {
        m_tokens.collectNames(&m_codeNames);
    }

    void run() {
        for (;;) {
            Token t = m_tokens.take();
            if (t.kind == Tok::End) break;
            if (t.kind == Tok::NewLine) {
                m_atStart = true;
                m_oneLineIf = false;
                m_previous = Tok::NewLine;
                continue;
            }
            if (t.kind == Tok::Colon) {
                m_atStart = true;
                m_previous = Tok::Colon;
                continue;
            }
            if (m_atStart) {
                m_atStart = false;
                statement(t);
            } else {
                plain(t);
            }
        }
        // A word after the last comma of a prompt that the program uses as a
        // name was meant as a second variable.
        for (const auto& [name, offset] : m_promptNames) {
            if (m_codeNames.contains(name)) refuse(offset, basic::inputMessage(), true);
        }
        if (m_whole) {
            if (m_main == Main::Open)
                refuse(m_startOffset, QStringLiteral("START has no FINISH: end the program with a line FINISH."));
            if (m_main == Main::None && !m_ownMain) refuse(0, basic::noStartMessage());
        }
        copyTo(m_src.size());
        // The engine reads the whole text before anything else: a character,
        // number or string it cannot read anywhere is what it reports first.
        if (m_unreadable) problem.reset();
    }

    QString out;
    std::vector<basic::Conversion::Piece> pieces;
    std::vector<int> hostNames;  // where in `out` the converter wrote a host name
    std::optional<basic::Problem> problem;
    bool hasStart() const { return m_sawStart; }
    // True when an INPUT line reads two ways (decided only with `known`).
    bool readsTwoWays() const { return m_twoWays; }
    Known known() const { return {m_codeNames, m_procedures, m_constants}; }

private:
    enum class Main { None, Open, Closed };

    // ---- writing ----------------------------------------------------------
    // Copies the source up to `to`; every line after a CR LF begins with one
    // added space, as the lines of a converted program always have.
    void copyTo(int to) {
        int from = m_copied;
        while (from < to) {
            // The next CR LF is looked for once, not at every copy of a long line.
            if (m_nextCrLf != -1 && m_nextCrLf < from) m_nextCrLf = int(m_src.indexOf(CrLf, from));
            int end = m_nextCrLf < 0 || m_nextCrLf + 2 > to ? to : m_nextCrLf + 2;
            pieces.push_back({int(out.size()), from, true});
            out += QStringView(m_src).mid(from, end - from);
            if (end >= 2 && m_src.mid(end - 2, 2) == CrLf && end > from + 1) {
                pieces.push_back({int(out.size()), end, false});
                out += u' ';
            }
            from = end;
        }
        m_copied = std::max(m_copied, to);
    }
    // Writes `with` in place of the source from `from` to `to`; a host name
    // in it begins at `hostName`.
    void replace(int from, int to, const QString& with, int hostName = -1, int secondHostName = -1) {
        copyTo(from);
        pieces.push_back({int(out.size()), from, false});
        if (hostName >= 0) hostNames.push_back(int(out.size()) + hostName);
        if (secondHostName >= 0) hostNames.push_back(int(out.size()) + secondHostName);
        out += with;
        m_copied = to;
    }

    // ---- refusals ---------------------------------------------------------
    // The first refused form counts (see run for one the engine cannot read);
    // `earliest`: this one counts when it stands before the one found first.
    void refuse(int offset, const QString& message, bool earliest = false) {
        if (problem && (!earliest || m_problemOffset <= offset)) return;
        m_problemOffset = offset;
        basic::Problem p;
        p.message = message;
        int lineStart = 0;
        p.row = rowOf(offset, &lineStart);
        p.column = offset - lineStart + 1;
        problem = p;
    }
    // The row (from 1) of the text's `offset`, and where that row begins.
    int rowOf(int offset, int* lineStart = nullptr) const {
        int row = 1;
        int start = 0;
        for (int i = 0; i < offset && i < m_src.size(); ++i) {
            if (!isBreak(m_src[i])) continue;
            if (m_src[i] == u'\r' && i + 1 < m_src.size() && m_src[i + 1] == u'\n') ++i;
            ++row;
            start = i + 1;
        }
        if (lineStart) *lineStart = start;
        return row;
    }
    void refuseName(const Token& t) { refuse(t.offset, basic::keywordAsNameMessage(t.text)); }

    // ---- reading ----------------------------------------------------------
    bool atStatementEnd(const Token& t) const {
        return t.kind == Tok::NewLine || t.kind == Tok::Colon || t.kind == Tok::End ||
               (m_oneLineIf && isKeyword(t, Kw::Else));
    }

    // A token that begins no statement.
    void plain(const Token& t) {
        if (t.kind == Tok::Invalid) m_unreadable = true;
        if (isWindowWord(t) && m_previous != Tok::Dot) refuseName(t);
        if (isKeyword(t, Kw::Then)) {
            m_atStart = true;
            const Token& n = m_tokens.peek();
            if (n.kind != Tok::NewLine && n.kind != Tok::End) m_oneLineIf = true;
            else if (m_ifAt >= 0 && m_main == Main::Open && m_depth == 0) m_open.push_back({Block::If, m_ifAt});
            m_ifAt = -1;
        } else if (isKeyword(t, Kw::Else)) {
            m_atStart = true;
        }
        m_previous = t.kind;
    }

    void statement(const Token& t) {
        if (isWindowWord(t) && m_tokens.peek().kind == Tok::Eq) {
            refuseName(t);
            plain(t);
            return;
        }
        if (isWord(t, "START")) return start(t);
        if (isWord(t, "FINISH")) return finish(t);
        if (isWindowWord(t) && m_main == Main::Closed && m_depth == 0) afterFinish(t);
        if (isWord(t, "PRINT")) return print(t);
        if (isWord(t, "INPUT")) return input(t);
        if (isWord(t, "LET")) return let(t);
        if (m_main == Main::Open && m_depth == 0) structure(t);
        blocks(t);
        plain(t);
    }

    // The blocks the program opens and has not closed yet (a FINISH inside
    // one is refused, with the block's row), and a SUB or FUNCTION before
    // FINISH.
    enum class Block { If, Select, For, Do, While };
    void structure(const Token& t) {
        if (t.kind != Tok::Keyword) return;
        const Token& n = m_tokens.peek();
        const auto close = [&](Block b) {
            if (!m_open.empty() && m_open.back().first == b) m_open.pop_back();
            else m_blocksUnclear = true;  // the engine names a mismatch
        };
        switch (t.keyword) {
        case Kw::If: m_ifAt = t.offset; break;
        case Kw::Select: m_open.push_back({Block::Select, t.offset}); break;
        case Kw::For: m_open.push_back({Block::For, t.offset}); break;
        case Kw::Do: m_open.push_back({Block::Do, t.offset}); break;
        case Kw::While: m_open.push_back({Block::While, t.offset}); break;
        case Kw::Next: close(Block::For); break;
        case Kw::Loop: close(Block::Do); break;
        case Kw::Wend: close(Block::While); break;
        case Kw::End:
            if (isKeyword(n, Kw::If)) close(Block::If);
            if (isKeyword(n, Kw::Select)) close(Block::Select);
            break;
        case Kw::Sub:
        case Kw::Function:
            refuse(t.offset, QStringLiteral("%1 %2 stands inside the program, before its FINISH: end the program "
                                            "with FINISH first and write the %1 after it, ending it with END %1.")
                                 .arg(t.keyword == Kw::Sub ? QStringLiteral("SUB") : QStringLiteral("FUNCTION"),
                                      n.kind == Tok::Ident ? n.text : QString())
                                 .replace(QStringLiteral("  "), QStringLiteral(" ")));
            break;
        default: break;
        }
    }
    // Where a block still open at FINISH should have been closed.
    void openBlockAtFinish(const Token& finish) {
        if (m_open.empty() || m_blocksUnclear) return;
        static const struct {
            const char* opened;
            const char* closing;
        } words[] = {{"IF", "END IF"}, {"SELECT CASE", "END SELECT"}, {"FOR", "NEXT"}, {"DO", "LOOP"},
                     {"WHILE", "WEND"}};
        const auto& [block, at] = m_open.back();
        const auto& w = words[int(block)];
        refuse(finish.offset, QStringLiteral("FINISH comes before the %2 of the %1 in row %3: close the %1 with a "
                                             "line %2, then FINISH.")
                                  .arg(QLatin1String(w.opened), QLatin1String(w.closing))
                                  .arg(rowOf(at)));
    }

    // Keeps count of the procedures and classes the program opens and
    // closes, and refuses statements that stand after FINISH outside them.
    void blocks(const Token& t) {
        const Token& n = m_tokens.peek();
        if (isKeyword(t, Kw::End)) {
            if (isKeyword(n, Kw::Sub) || isKeyword(n, Kw::Function) || isKeyword(n, Kw::Class) ||
                (n.kind == Tok::Ident && n.text.compare(QLatin1String("property"), Qt::CaseInsensitive) == 0))
                m_depth = std::max(0, m_depth - 1);
            else if (m_main == Main::Closed && m_depth == 0)
                afterFinish(t);
            return;
        }
        std::size_t k = 0;
        if (isKeyword(t, Kw::Public) || isKeyword(t, Kw::Private)) {
            if (m_tokens.peek(k).kind == Tok::Ident &&
                m_tokens.peek(k).text.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
                ++k;
        }
        const Token& head = isKeyword(t, Kw::Public) || isKeyword(t, Kw::Private) ? m_tokens.peek(k) : t;
        const std::size_t nameAt = &head == &t ? 0 : k + 1;
        if (isKeyword(head, Kw::Sub) || isKeyword(head, Kw::Function)) {
            ++m_depth;
            const Token& name = m_tokens.peek(nameAt);
            if (name.kind == Tok::Ident) m_procedures.insert(name.text.toLower());
            if (name.kind == Tok::Ident && name.text.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0)
                m_ownMain = true;
            return;
        }
        if (isKeyword(head, Kw::Const) && m_tokens.peek(nameAt).kind == Tok::Ident)
            m_constants.insert(m_tokens.peek(nameAt).text.toLower());
        if (isKeyword(head, Kw::Class))
            refuse(head.offset, QStringLiteral("The BASIC window's programs have no classes: write SUB and FUNCTION "
                                               "blocks after FINISH instead."));
        if (isKeyword(head, Kw::Class) ||
            (head.kind == Tok::Ident && head.text.compare(QLatin1String("property"), Qt::CaseInsensitive) == 0 &&
             (isKeyword(m_tokens.peek(nameAt), Kw::Set) ||
              (m_tokens.peek(nameAt).kind == Tok::Ident &&
               (m_tokens.peek(nameAt).text.compare(QLatin1String("get"), Qt::CaseInsensitive) == 0 ||
                m_tokens.peek(nameAt).text.compare(QLatin1String("let"), Qt::CaseInsensitive) == 0))))) {
            ++m_depth;
            return;
        }
        if (m_main != Main::Closed || m_depth > 0) return;
        // Declarations may follow the program: they take effect before it runs.
        if (isKeyword(t, Kw::Dim) || isKeyword(t, Kw::Const) || isKeyword(t, Kw::Public) ||
            isKeyword(t, Kw::Private) || isKeyword(t, Kw::Option) || t.kind == Tok::Invalid)
            return;
        afterFinish(t);
    }
    void afterFinish(const Token& t) {
        refuse(t.offset, QStringLiteral("This statement stands after FINISH, outside the program, and would run "
                                        "before it: after FINISH come only SUB and FUNCTION blocks."));
    }

    // START or FINISH must stand as a statement of its own.
    bool standsAlone(const Token& t) {
        const Token& n = m_tokens.peek();
        if (n.kind != Tok::NewLine && n.kind != Tok::Colon && n.kind != Tok::End) {
            refuse(n.offset, QStringLiteral("%1 stands alone, or before \":\" and more statements, as in: START: "
                                            "INPUT First number, A")
                                 .arg(t.text));
            return false;
        }
        if (m_oneLineIf) {
            refuse(t.offset, QStringLiteral("%1 cannot stand inside a one-line IF ... THEN.").arg(t.text));
            return false;
        }
        return true;
    }

    void start(const Token& t) {
        m_sawStart = true;
        if (!standsAlone(t)) return;
        if (m_main != Main::None) {
            refuse(t.offset, QStringLiteral("A second START: a program has one START, where it begins, and one "
                                            "FINISH, where it ends."));
        } else if (m_depth > 0) {
            refuse(t.offset, QStringLiteral("START cannot stand inside a SUB or FUNCTION: the program begins "
                                            "before them or after their END."));
        }
        m_main = Main::Open;
        m_startOffset = t.offset;
        replace(t.offset, endOf(t), QStringLiteral("Sub ") + basic::MainName + QStringLiteral("()"), 4);
        m_previous = Tok::RParen;
    }

    void finish(const Token& t) {
        if (!standsAlone(t)) return;
        if (m_main == Main::Closed) {
            refuse(t.offset, QStringLiteral("A second FINISH: the program already ends with a FINISH above; a "
                                            "program has one START, where it begins, and one FINISH, where it ends."));
        } else if (m_main != Main::Open) {
            refuse(t.offset, QStringLiteral("This FINISH has no START before it: a program begins with START and "
                                            "ends with one FINISH."));
        } else if (m_depth > 0) {
            refuse(t.offset, QStringLiteral("FINISH cannot stand inside a SUB or FUNCTION: end it first with END SUB "
                                            "or END FUNCTION."));
        } else {
            openBlockAtFinish(t);
        }
        m_main = Main::Closed;
        replace(t.offset, endOf(t), QStringLiteral("End Sub"));
        m_previous = Tok::Ident;
    }

    // The rest of a statement as an expression. Returns where its last token
    // ends, or -1 when the statement ends at once.
    int expression() {
        int last = -1;
        Tok previous = Tok::End;
        while (!atStatementEnd(m_tokens.peek())) {
            const Token t = m_tokens.take();
            last = endOf(t);
            if (t.kind == Tok::Invalid) m_unreadable = true;
            if (isWindowWord(t) && previous != Tok::Dot) refuseName(t);
            previous = t.kind;
        }
        if (last >= 0) m_previous = previous;
        return last;
    }
    // Writes `with` at `at` of the source.
    void insert(int at, const QString& with) {
        copyTo(at);
        pieces.push_back({int(out.size()), at, false});
        out += with;
    }

    void print(const Token& t) {
        const int end = endOf(t);
        const bool blankAfter = end < m_src.size() && isBlank(m_src[end]);
        replace(t.offset, end, basic::PrintName + (blankAfter ? QString() : QStringLiteral(" ")), 0);
        // "PRINT(L) = W" prints a comparison; the engine would take it for an
        // assignment to PRINT(L).
        const Token& first = m_tokens.peek();
        if (first.kind == Tok::LParen && parenthesisedComparison()) {
            insert(first.offset, QStringLiteral("("));
            insert(expression(), QStringLiteral(")"));
            return;
        }
        // PRINT alone prints an empty line.
        if (expression() < 0) insert(blankAfter ? end + 1 : end, QStringLiteral("\"\""));
    }
    // True when the statement ahead begins with a bracket whose match is
    // followed by "=".
    bool parenthesisedComparison() {
        int depth = 0;
        for (std::size_t k = 0;; ++k) {
            const Token& t = m_tokens.peek(k);
            if (atStatementEnd(t)) return false;
            if (t.kind == Tok::LParen) ++depth;
            if (t.kind == Tok::RParen && --depth == 0) return m_tokens.peek(k + 1).kind == Tok::Eq;
            if (depth <= 0) return false;
        }
    }

    void let(const Token& t) {
        const int end = endOf(t);
        // LET, a name, and "=" outside brackets before the statement ends.
        bool assigns = false;
        if (m_tokens.peek().kind == Tok::Ident) {
            int depth = 0;
            for (std::size_t k = 1; !atStatementEnd(m_tokens.peek(k)); ++k) {
                const Token& a = m_tokens.peek(k);
                if (a.kind == Tok::LParen) ++depth;
                if (a.kind == Tok::RParen) --depth;
                if (a.kind == Tok::Eq && depth <= 0) {
                    assigns = true;
                    break;
                }
            }
        }
        if (!assigns) {
            refuse(t.offset, basic::letMessage());
            plain(t);
            return;
        }
        replace(t.offset, end + (end < m_src.size() && isBlank(m_src[end]) ? 1 : 0), QString());
        int depth = 0;
        Tok previous = Tok::Ident;
        for (;;) {
            const Token a = m_tokens.take();
            if (a.kind == Tok::Invalid) m_unreadable = true;
            if (isWindowWord(a) && previous != Tok::Dot) refuseName(a);
            previous = a.kind;
            if (a.kind == Tok::LParen) ++depth;
            if (a.kind == Tok::RParen) --depth;
            if (a.kind == Tok::Eq && depth <= 0) break;
        }
        expression();
    }

    // The variable of an INPUT after the comma at `comma`: a name, with or
    // without one bracketed index list, and then the end of the statement.
    enum class Ending { Line, Comment, Colon, Else };
    struct Variable {
        int from = -1;
        int to = -1;
        QString name;  // the window word it is, if any
        Ending ending = Ending::Line;
        int after = -1;  // where what follows its colon begins
    };
    Variable inputVariable(int comma) {
        if (quoteCommentAt(comma + 1)) return {};
        script::TokenScanner scan(m_src, comma + 1);
        auto nextToken = [&] {
            for (;;) {
                Token t = scan.next();
                if (t.kind != Tok::Continuation) return t;
            }
        };
        Token t = nextToken();
        if (t.kind != Tok::Ident) return {};
        Variable v;
        v.from = t.offset;
        v.to = endOf(t);
        if (isWindowWord(t)) v.name = t.text;
        // A comment after the variable is seen without reading it: it runs
        // to the end of the line.
        const auto next = [&] {
            if (quoteCommentAt(v.to)) {
                Token comment;
                comment.kind = Tok::Comment;
                comment.offset = v.to;
                return comment;
            }
            return nextToken();
        };
        t = next();
        if (t.kind == Tok::LParen) {
            for (t = nextToken(); t.kind != Tok::RParen; t = nextToken()) {
                if (t.kind == Tok::LParen || t.kind == Tok::NewLine || t.kind == Tok::Colon || t.kind == Tok::End ||
                    t.kind == Tok::Comment || t.kind == Tok::Invalid)
                    return {};
            }
            v.to = endOf(t);
            t = next();
        }
        if (t.kind == Tok::Comment) v.ending = Ending::Comment;
        else if (t.kind == Tok::Colon) v.ending = Ending::Colon;
        else if (m_oneLineIf && isKeyword(t, Kw::Else)) v.ending = Ending::Else;
        else if (t.kind != Tok::NewLine && t.kind != Tok::End) return {};
        v.after = endOf(t);
        if (m_src.mid(v.from, v.to - v.from).contains(u'\n') || m_src.mid(v.from, v.to - v.from).contains(u'\r'))
            return {};
        return v;
    }

    // True when what begins at `from` (after a ":") reads as a statement:
    // nothing, a statement word, or a name that is assigned, called or
    // reached into. "Time as hh: mm" goes on as text.
    bool statementFollows(int from) const {
        if (quoteCommentAt(from)) return true;
        script::TokenScanner scan(m_src, from);
        auto next = [&] {
            for (;;) {
                Token t = scan.next();
                if (t.kind != Tok::Continuation) return t;
            }
        };
        const Token t = next();
        switch (t.kind) {
        case Tok::NewLine:
        case Tok::End:
        case Tok::Colon:
        case Tok::Comment: return true;
        case Tok::Keyword:
            switch (t.keyword) {
            case Kw::Call: case Kw::Case: case Kw::Class: case Kw::Const: case Kw::Dim: case Kw::Do:
            case Kw::Else: case Kw::ElseIf: case Kw::End: case Kw::Erase: case Kw::Exit: case Kw::For:
            case Kw::Function: case Kw::If: case Kw::Loop: case Kw::Next: case Kw::On: case Kw::Option:
            case Kw::Private: case Kw::Public: case Kw::ReDim: case Kw::Select: case Kw::Set: case Kw::Sub:
            case Kw::Wend: case Kw::While: case Kw::With: return true;
            default: return false;
            }
        case Tok::Ident: {
            if (isWindowWord(t)) return true;
            const Token n = next();
            return n.kind == Tok::Eq || n.kind == Tok::Dot || n.kind == Tok::LParen || n.kind == Tok::NewLine ||
                   n.kind == Tok::End || n.kind == Tok::Colon || n.kind == Tok::Comment;
        }
        default: return false;
        }
    }

    // The one name (with or without an index list) that stands between the
    // commas at `from` and `to`, or an empty token.
    Token nameBetween(int from, int to) const {
        if (quoteCommentAt(from + 1)) return {};
        script::TokenScanner scan(m_src, from + 1);
        Token t = scan.next();
        if (t.kind != Tok::Ident || quoteCommentAt(endOf(t))) return {};
        Token n = scan.next();
        if (n.kind == Tok::LParen) {
            int depth = 1;
            while (depth > 0) {
                n = scan.next();
                if (n.kind == Tok::LParen) ++depth;
                if (n.kind == Tok::RParen) --depth;
                if (n.kind == Tok::NewLine || n.kind == Tok::End || n.kind == Tok::Colon || n.offset >= to) return {};
                if (quoteCommentAt(endOf(n))) return {};
            }
            n = scan.next();
        }
        return n.kind == Tok::Comma && n.offset == to ? t : Token{};
    }

    // True when a comment with "'" begins at `i`, after blanks.
    bool quoteCommentAt(int i) const {
        while (i < m_src.size() && isBlank(m_src[i])) ++i;
        return i < m_src.size() && m_src[i] == u'\'';
    }

    // The next comma or line break from `i` on (the end of the text when
    // none). The answer is kept, so that the INPUTs of one long line do not
    // each search the line again.
    int nextCommaOrBreak(int i) {
        if (i >= m_nextStop.from && i <= m_nextStop.at) return m_nextStop.at;
        int k = i;
        while (k < m_src.size() && m_src[k] != u',' && !isBreak(m_src[k])) ++k;
        m_nextStop = {i, k};
        return k;
    }

    // ---- INPUT lines that read two ways -------------------------------------
    // "INPUT Height, H ' cm, roughly" gives its answer to H with a comment, or
    // to roughly with the prompt "Height, H ' cm"; "INPUT Mark, M: ADDTO M, T"
    // to M and then calls ADDTO, or to T. The reading taken is the one in
    // which the program's names are used as the program uses them.
    struct Reading {
        Variable v;
        int comma = -1;        // the comma before the variable
        int commaBefore = -1;  // the comma before that one
    };
    QString nameOf(const Variable& v) const {
        return m_src.mid(v.from, v.to - v.from).section(u'(', 0, 0).trimmed().toLower();
    }
    QString variableOf(const Variable& v) const { return comparable(QStringView(m_src).mid(v.from, v.to - v.from)); }
    // A variable that can take an answer: no constant, procedure or
    // function of the language or of the program.
    bool takesAnswer(const Variable& v) const {
        const QString name = nameOf(v);
        script::Variant constant;
        return v.name.isEmpty() && !script::findConstant(name, constant) && !script::findBuiltin(name) &&
               !m_known->procedures.contains(name) && !m_known->constants.contains(name);
    }
    // The tokens of the statement that begins at `from`, to its end.
    std::vector<Token> statementAt(int from) const {
        std::vector<Token> out;
        script::TokenScanner scan(m_src, from);
        for (Token t = scan.next();; t = scan.next()) {
            if (t.kind == Tok::Continuation) continue;
            if (t.kind == Tok::NewLine || t.kind == Tok::End || t.kind == Tok::Colon || t.kind == Tok::Comment ||
                (m_oneLineIf && isKeyword(t, Kw::Else)))
                return out;
            out.push_back(std::move(t));
        }
    }
    // True when the statement at `from` calls a procedure of the program
    // (or, with `builtIn`, a function of the language) by its first word.
    bool callsProcedure(const std::vector<Token>& statement, bool builtIn) const {
        if (statement.empty() || statement.front().kind != Tok::Ident) return false;
        const QString name = statement.front().text.toLower();
        return m_known->procedures.contains(name) || (builtIn && script::findBuiltin(name));
    }
    bool endsInStatement(const Reading& r) const { return r.v.ending == Ending::Colon; }
    // A reading with a comment or a statement after its variable stands when
    // its variable takes an answer that the program uses (elsewhere or in
    // that statement), and its statement calls a procedure.
    bool earlierStands(const Reading& r) const {
        if (!takesAnswer(r.v)) return false;
        const QString name = nameOf(r.v);
        if (!endsInStatement(r)) return m_known->names.contains(name);
        const std::vector<Token> statement = statementAt(r.v.after);
        if (!callsProcedure(statement, true)) return false;
        return m_known->names.contains(name) ||
               std::any_of(statement.begin() + 1, statement.end(), [&](const Token& a) {
                   return a.kind == Tok::Ident && a.text.compare(name, Qt::CaseInsensitive) == 0;
               });
    }
    // The reading of the last comma stands when its variable takes an answer
    // that the program uses, and its prompt holds none of the program's
    // names where a variable would stand, nor a call of its procedures.
    bool lastStands(const std::vector<Reading>& readings) const {
        const Reading& last = readings.back();
        return takesAnswer(last.v) && m_known->names.contains(nameOf(last.v)) && codeInPrompt(readings) < 0;
    }
    // The first earlier reading whose variable or statement the last one
    // would make prompt text, or -1.
    int codeInPrompt(const std::vector<Reading>& readings) const {
        const Reading& last = readings.back();
        for (std::size_t k = 0; k + 1 < readings.size(); ++k) {
            const Reading& r = readings[k];
            if (variableOf(r.v) != variableOf(last.v) && m_known->names.contains(nameOf(r.v))) return int(k);
            if (endsInStatement(r) && callsProcedure(statementAt(r.v.after), false)) return int(k);
        }
        return -1;
    }
    // The reading taken; where two stand, the line is refused with both.
    template <class PromptOf>
    std::size_t choose(const Token& input, const std::vector<Reading>& readings, const PromptOf& promptOf) {
        std::vector<std::size_t> standing;
        for (std::size_t k = 0; k + 1 < readings.size(); ++k)
            if (earlierStands(readings[k])) standing.push_back(k);
        if (lastStands(readings)) standing.push_back(readings.size() - 1);
        if (standing.empty()) {
            // Nothing in the program tells: the prompt runs to the last
            // comma, unless it would hold the program's own code.
            const int code = codeInPrompt(readings);
            if (code < 0) return readings.size() - 1;
            standing = {std::size_t(code), readings.size() - 1};
        }
        // Readings that differ only in their prompt give the same answer.
        const bool oneAnswer = std::all_of(standing.begin(), standing.end(), [&](std::size_t k) {
            return variableOf(readings[k].v) == variableOf(readings[standing[0]].v) &&
                   (k + 1 == readings.size() || !endsInStatement(readings[k]));
        });
        if (standing.size() == 1 || oneAnswer) return standing[0];
        // Both readings stand, or neither does while the prompt would hold
        // the program's own code.
        const Reading& first = readings[standing[0]];
        const Reading& second = readings[standing[1]];
        const auto described = [&](const Reading& r) {
            QString d = QStringLiteral("the answer into %1, with the prompt \"%2\"")
                            .arg(m_src.mid(r.v.from, r.v.to - r.v.from), basic::trimSpaces(promptOf(r)));
            if (r.v.ending == Ending::Comment)
                d += QStringLiteral(" and the comment ") + basic::trimSpaces(lineFrom(r.v.to));
            if (endsInStatement(r)) {
                const std::vector<Token> statement = statementAt(r.v.after);
                if (!statement.empty())
                    d += QStringLiteral(", then the statement ") +
                         m_src.mid(statement.front().offset, endOf(statement.back()) - statement.front().offset);
            }
            return d;
        };
        refuse(input.offset,
               QStringLiteral("This INPUT line reads two ways: %1; or %2. For the first, put the %3 on a line of its "
                              "own; for the second, write the prompt without the comma before %4.")
                   .arg(described(first), described(second),
                        endsInStatement(first) ? QStringLiteral("statement") : QStringLiteral("comment"),
                        m_src.mid(first.v.from, first.v.to - first.v.from)));
        return readings.size() - 1;
    }
    // The rest of the line from `from`.
    QString lineFrom(int from) const {
        int to = from;
        while (to < m_src.size() && !isBreak(m_src[to])) ++to;
        return m_src.mid(from, to - from);
    }

    void input(const Token& t) {
        const int end = endOf(t);
        const int promptFrom = end < m_src.size() && isBlank(m_src[end]) ? end + 1 : end;
        // The prompt is plain text, whatever it holds (apostrophes, colons,
        // quotes, keywords), up to the last comma that is followed by the
        // variable and the end of the statement: the end of the line, or a
        // ":" before another statement.
        QString prompt;
        int lineBreaks = 0;
        int pieceFrom = promptFrom;
        std::vector<Reading> readings;  // the commas a variable follows, in turn
        int lastComma = -1;
        for (int i = end; i < m_src.size(); ++i) {
            i = nextCommaOrBreak(i);
            if (i >= m_src.size()) break;
            const QChar c = m_src[i];
            if (isBreak(c)) {
                // A variable found on this line ends the statement; otherwise
                // only a line continued with " _" goes on.
                if (!readings.empty()) break;
                int j = i - 1;
                while (j >= pieceFrom && isBlank(m_src[j])) --j;
                if (j < pieceFrom || m_src[j] != u'_' || (j > 0 && isIdentPart(m_src[j - 1]))) break;
                prompt += QStringView(m_src).mid(pieceFrom, j - pieceFrom);
                if (c == u'\r' && i + 1 < m_src.size() && m_src[i + 1] == u'\n') ++i;
                ++lineBreaks;
                pieceFrom = i + 1;
                while (pieceFrom < m_src.size() && isBlank(m_src[pieceFrom])) ++pieceFrom;
                i = pieceFrom - 1;
                continue;
            }
            if (c != u',') continue;
            const int before = lastComma;
            lastComma = i;
            const Variable found = inputVariable(i);
            if (found.from < 0) continue;
            readings.push_back({found, i, before});
            if (found.ending == Ending::Line || found.ending == Ending::Else) break;
            if (found.ending == Ending::Colon && statementFollows(found.after)) break;
            // After a comment or a ":" that begins no statement, a later
            // comma on the line may still end the prompt: the line reads
            // two ways.
        }
        if (readings.empty()) {
            refuse(t.offset, basic::inputMessage());
            plain(t);
            return;
        }
        const auto promptOf = [&](const Reading& r) {
            return prompt + m_src.mid(pieceFrom, r.comma - pieceFrom);
        };
        std::size_t chosen = readings.size() - 1;
        if (readings.size() > 1) {
            m_twoWays = true;
            if (m_known) chosen = choose(t, readings, promptOf);
        }
        const Variable v = readings[chosen].v;
        const int comma = readings[chosen].comma;
        const int commaBefore = readings[chosen].commaBefore;
        prompt = promptOf(readings[chosen]);
        if (!v.name.isEmpty()) refuse(v.from, basic::keywordAsNameMessage(v.name));
        // "INPUT Two numbers, A, B": when the program uses A, the student
        // meant two variables, and A would never get an answer. A variable
        // named twice ("INPUT Enter the radius, r, R") is one answer.
        if (commaBefore >= promptFrom) {
            const Token second = nameBetween(commaBefore, comma);
            if (second.kind == Tok::Ident && !isWindowWord(second) &&
                comparable(QStringView(m_src).mid(commaBefore + 1, comma - commaBefore - 1)) != variableOf(v))
                m_promptNames.push_back({second.text.toLower(), second.offset});
        }
        // A first reading keeps no name of a line that reads two ways.
        if (readings.size() == 1 || m_known) m_codeNames.insert(nameOf(v));
        // Each line the statement was continued over stays, continued.
        QString with = m_src.mid(v.from, v.to - v.from) + QStringLiteral(" = ");
        const int answerName = int(with.size());
        with += basic::AnswerName + QStringLiteral("(");
        const int inputName = int(with.size());
        with += basic::InputName + QStringLiteral("(\"") + prompt.replace(u'"', QStringLiteral("\"\"")) +
                QStringLiteral("\"))");
        for (int k = 0; k < lineBreaks; ++k) with += QStringLiteral(" _") + CrLf;
        replace(t.offset, v.to, with, answerName, inputName);
        // What follows the variable is read afresh: the prompt may hold what
        // would otherwise read as a string or a comment.
        m_tokens.restart(v.to);
        m_previous = Tok::Ident;
    }

    const QString& m_src;
    Tokens m_tokens;
    const bool m_whole;
    int m_copied = 0;
    int m_nextCrLf = -2;  // where the next CR LF from m_copied on begins (-1: none; -2: not looked for)
    bool m_atStart = true;
    bool m_oneLineIf = false;
    bool m_unreadable = false;  // the engine will stop at a token it cannot read
    Tok m_previous = Tok::NewLine;
    Main m_main = Main::None;
    int m_startOffset = 0;
    int m_depth = 0;  // procedures and classes open
    bool m_ownMain = false;
    bool m_sawStart = false;
    int m_problemOffset = 0;
    struct {
        int from = -1;
        int at = -1;
    } m_nextStop;  // the last answer of nextCommaOrBreak
    QSet<QString> m_codeNames;  // the names the program's code writes (not its prompts)
    QSet<QString> m_procedures;  // the program's SUB and FUNCTION names
    QSet<QString> m_constants;   // its CONST names
    const Known* m_known = nullptr;
    bool m_twoWays = false;
    std::vector<std::pair<Block, int>> m_open;  // blocks of the program still open, and where they begin
    bool m_blocksUnclear = false;               // a block closed that was not the last opened
    int m_ifAt = -1;                            // the IF of the statement being read
    std::vector<std::pair<QString, int>> m_promptNames;  // a name after a prompt's last comma, and where
};

// Only the converter writes host names: every "@" that would begin one in
// the converted text and that the converter did not write becomes a
// character that no name holds (the engine reports it as an invalid
// character, as it would the "@").
void keepHostNamesOut(QString& text, const std::vector<int>& hostNames) {
    if (!text.contains(u'@')) return;
    script::TokenScanner scan(text, 0, true);
    for (Token t = scan.next(); t.kind != Tok::End; t = scan.next()) {
        if (t.kind != Tok::Ident || !t.text.startsWith(u'@')) continue;
        if (!std::binary_search(hostNames.begin(), hostNames.end(), t.offset)) text[t.offset] = QChar(0xFFFD);
    }
}

basic::Conversion convertText(const QString& program, bool wholeProgram) {
    basic::Conversion c;
    c.pane = program;
    int leading = 0;
    while (leading < program.size() && program[leading] == u' ') ++leading;
    const QString trimmed = basic::trimSpaces(program);
    if (trimmed.isEmpty()) {
        if (wholeProgram) c.problem = basic::Problem{basic::noStartMessage(), 1, 1};
        return c;
    }
    Converter first(trimmed, wholeProgram);
    first.run();
    // An INPUT line that reads two ways is decided by the names the rest of
    // the program uses, which a first reading gathers.
    const Known known = first.readsTwoWays() ? first.known() : Known{};
    std::optional<Converter> second;
    if (first.readsTwoWays()) {
        second.emplace(trimmed, wholeProgram, &known);
        second->run();
    }
    Converter& converter = second ? *second : first;
    c.hasStart = converter.hasStart();
    if (wholeProgram && !c.hasStart && basic::holdsMain(program)) {
        c.text = program;
        c.hostCode = false;
        return c;
    }
    c.text = std::move(converter.out);
    keepHostNamesOut(c.text, converter.hostNames);
    if (!c.text.endsWith(CrLf)) c.text += CrLf;
    c.pieces = std::move(converter.pieces);
    for (auto& p : c.pieces) p.source += leading;
    c.problem = converter.problem;
    if (c.problem && c.problem->row == 1) c.problem->column += leading;
    return c;
}

// Converts one statement line and gives the text the engine would get for it.
void convertLine(QString& s) {
    s = convertText(s, false).text;
    if (s.endsWith(CrLf)) s.chop(2);
}

}  // namespace

namespace basic {

QString trimSpaces(const QString& s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

bool holdsMain(const QString& text) {
    if (!text.contains(QStringLiteral("Main()"))) return false;
    script::TokenScanner scan(text);
    Token before[2];
    for (Token t = scan.next(); t.kind != Tok::End; t = scan.next()) {
        if (t.kind == Tok::RParen && before[1].kind == Tok::LParen && before[0].kind == Tok::Ident &&
            before[0].text == QLatin1String("Main") && before[1].offset == endOf(before[0]) &&
            t.offset == endOf(before[1]))
            return true;
        before[0] = std::move(before[1]);
        before[1] = t;
    }
    return false;
}

bool holdsStart(const QString& text) {
    if (!text.contains(QStringLiteral("START"))) return false;
    return convertText(text, true).hasStart;
}

QString keywordAsNameMessage(const QString& keyword) {
    return QStringLiteral("%1 is a statement word of the BASIC window and cannot be used as a name: choose another "
                          "name.")
        .arg(keyword);
}

QString inputMessage() {
    return QStringLiteral("INPUT needs its prompt, then a comma and the one variable that takes the answer, as in: "
                          "INPUT Your age, Age. INPUT takes one variable: for two answers write two INPUT lines.");
}

QString answerRule() {
    return QStringLiteral("An answer that reads as a number (digits, with a sign, a decimal point or an exponent "
                          "if wanted, such as 12, -3.5 or 2E3) is held as that number; any other answer (a name, "
                          "an empty answer, digits that begin with 0, such as 007, or more than 15 figures, such as "
                          "a card number) stays text.");
}

script::Variant typedAnswer(const QString& answer) {
    const QString a = answer.trimmed();
    int i = 0;
    const int n = int(a.size());
    auto digits = [&] {
        const int from = i;
        while (i < n && a[i] >= u'0' && a[i] <= u'9') ++i;
        return i - from;
    };
    if (i < n && (a[i] == u'+' || a[i] == u'-')) ++i;
    const int whole = digits();
    // A code such as 007 keeps its zeros: it stays text.
    if (whole > 1 && a[i - whole] == u'0') return script::Variant(answer);
    bool integral = true;
    int fraction = 0;
    if (i < n && a[i] == u'.') {
        ++i;
        integral = false;
        fraction = digits();
    }
    if (whole + fraction == 0) return script::Variant(answer);
    const int mantissaEnd = i;
    if (i < n && (a[i] == u'e' || a[i] == u'E')) {
        ++i;
        if (i < n && (a[i] == u'+' || a[i] == u'-')) ++i;
        if (digits() == 0) return script::Variant(answer);
        integral = false;
    }
    if (i != n) return script::Variant(answer);
    // A number holds 15 figures: an answer with more (a card number) would
    // not come back as typed, so it stays the text typed.
    const QString figures = a.left(mantissaEnd).remove(u'.').remove(u'+').remove(u'-');
    qsizetype first = 0;
    qsizetype last = figures.size();
    while (first < last && figures[first] == u'0') ++first;
    while (last > first && figures[last - 1] == u'0') --last;
    if (last - first > 15) return script::Variant(answer);
    bool ok = false;
    const double v = a.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return script::Variant(answer);
    // As the same digits written in a program: a whole number within Long is
    // an Integer or a Long, any other a Double.
    if (integral && std::fabs(v) <= 2147483647.0) return script::Variant(int(v));
    return script::Variant(v);
}

QString letMessage() {
    return QStringLiteral("LET needs a name, then \"=\" and a value, as in: LET SUM = A + B");
}

QString noStartMessage() {
    return QStringLiteral("The program has no START: begin it with a line START and end it with a line FINISH.");
}

QString plainProgramMessage(const QString& keyword) {
    return QStringLiteral("%1 works in a program that begins with START and ends with FINISH. This program has a "
                          "Sub Main() of its own and runs as plain VBScript, where Show prints and InputBox asks: "
                          "begin it with START instead, or write Show in place of PRINT.")
        .arg(keyword);
}

Conversion convert(const QString& program) { return convertText(program, true); }

int Conversion::paneColumn(int row, int column) const {
    if (!hostCode || pieces.empty()) return column;
    // Where the engine's row begins in the converted text.
    int at = 0;
    for (int r = 1; r < row && at < text.size(); ++at) {
        if (!isBreak(text[at])) continue;
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
        ++r;
    }
    const int out = std::min(at + column - 1, int(text.size()));
    auto piece = std::upper_bound(pieces.begin(), pieces.end(), out,
                                  [](int o, const Piece& p) { return o < p.out; });
    if (piece == pieces.begin()) return column;
    --piece;
    const int source =
        std::min(int(pane.size()), piece->copied ? piece->source + (out - piece->out) : piece->source);
    int lineStart = source;
    while (lineStart > 0 && !isBreak(pane[lineStart - 1])) --lineStart;
    return source - lineStart + 1;
}

}  // namespace basic

void ConvertProgram(QString& text) { text = basic::convert(text).text; }
void ConvertInputLine(QString& s) { convertLine(s); }
void ConvertPrintLine(QString& s) { convertLine(s); }
void ConvertLetLine(QString& s) { convertLine(s); }

}  // namespace tavimo
