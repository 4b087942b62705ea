#include "programming/basicconverter.h"

#include "editors/script/builtins.h"
#include "editors/script/lexer.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <functional>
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
        if (t.kind == Tok::Ident && m_names && !isWindowWord(t) && t.offset >= m_quietUntil)
            m_names->insert(t.text.toLower());
        return t;
    }
    // Keeps the names of every token taken (not those only looked at).
    void collectNames(QSet<QString>* names) { m_names = names; }
    // Keeps no names of the tokens before `offset`.
    void quietUntil(int offset) { m_quietUntil = std::max(m_quietUntil, offset); }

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
    int m_quietUntil = 0;
};

// ---- INPUT lines that read two ways ------------------------------------------
// "INPUT Height, H ' cm, roughly" gives its answer to H with a comment, or
// to roughly with the prompt "Height, H ' cm"; "INPUT Mark, M: ADDTO M, T"
// to M and then calls ADDTO, or to T. What decides between the readings of
// one line, each reading in turn.
struct ReadingFacts {
    QString name;      // its variable's name, in small letters
    QString variable;  // its variable as the engine compares it (with an index)
    int comma = -1;    // where the comma before the variable stands
    bool comment = false;       // a comment follows the variable
    bool blankComment = false;  // ... written as one: a blank before or after its apostrophe (not "it's")
    bool statement = false;     // ":" and a statement follow the variable
    bool takesAnswer = true;    // no constant, keyword, procedure or function of the language or the program
    enum class Call { None, Own, Builtin, Unknown };
    Call call = Call::None;      // what the statement calls
    bool misspelt = false;       // it calls a name one slip from a procedure of the program
    bool mentionsItself = false;  // the statement uses the variable
    std::vector<std::pair<QString, int>> statementNames;  // the names the statement writes, and where
};

// The reading an INPUT line takes, or the two it is refused with.
struct Decision {
    int chosen = -1;
    int other = -1;  // the second reading that stands beside the first, when refused
    bool refused() const { return other >= 0; }
    bool operator==(const Decision&) const = default;
};

// The names a program's code uses, as a first reading of it found them
// (outside the INPUT lines that read two ways), and the procedures and
// constants it defines; all in small letters. `decisions`: the reading each
// INPUT line that reads two ways takes, by where its INPUT stands.
struct Known {
    QSet<QString> names;
    QSet<QString> procedures;
    QHash<QString, QString> procedureNames;  // each procedure's name as written
    QSet<QString> constants;
    QHash<int, Decision> decisions;
};

// True when `a` and `b` differ by one slip: a letter left out, added, changed,
// or two neighbours swapped.
bool oneSlipApart(const QString& a, const QString& b) {
    if (a == b || std::abs(a.size() - b.size()) > 1) return false;
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (a.size() != b.size()) {
        const QString& longer = a.size() > b.size() ? a : b;
        const QString& shorter = a.size() > b.size() ? b : a;
        return QStringView(longer).mid(i + 1) == QStringView(shorter).mid(i);
    }
    if (QStringView(a).mid(i + 1) == QStringView(b).mid(i + 1)) return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           QStringView(a).mid(i + 2) == QStringView(b).mid(i + 2);
}

// Decides one INPUT line that reads two ways by the names `used` tells the
// program uses. One rule:
// - a reading is a reading only where its variable takes an answer, its
//   prompt holds no call of the program's own procedures, and, after a
//   reading that leaves the rest of the line a comment (written as one, not
//   an apostrophe inside a word as in "it's"), its statement calls none but
//   the program's procedures and the language's functions (a comment is
//   never run);
// - its prompt holds code where an earlier reading's variable is a name the
//   program uses, or an earlier statement calls an unknown name with the
//   program's names (a misspelt procedure: the line is refused, naming it);
// - a reading stands where its variable is a name the program uses, or its
//   statement calls a procedure or function with the answer; an earlier
//   statement must call one;
// - one standing reading is taken, and two are refused with both; where none
//   stands, the first comment, else the last reading, unless its prompt
//   holds code.
Decision decide(const std::vector<ReadingFacts>& r, const std::function<bool(const QString&)>& used) {
    const int n = int(r.size());
    using Call = ReadingFacts::Call;
    // Each reading in turn, with what the readings before it hold (once
    // over the line, however many commas it has).
    std::vector<bool> valid(n);
    bool ownCallBefore = false;
    bool commentBefore = false;
    for (int i = 0; i < n; ++i) {
        // A statement inside a comment calls what only code could.
        valid[i] = r[i].takesAnswer && !ownCallBefore &&
                   !(r[i].statement && r[i].call == Call::Unknown && commentBefore);
        if (r[i].statement && r[i].call == Call::Own) ownCallBefore = true;
        if (r[i].blankComment && valid[i]) commentBefore = true;
    }
    // The earlier reading whose code the prompt of each reading would hold,
    // or -1: the first whose variable the program uses (unless it is the
    // reading's own), or whose statement calls an unknown name with the
    // program's names (all of it before the reading's comma, or the part
    // before its comma where it is the reading just before).
    const auto unknownCall = [&](int k, int before) {
        if (!r[k].statement || r[k].call != Call::Unknown) return false;
        if (r[k].mentionsItself || r[k].misspelt) return true;
        return std::any_of(r[k].statementNames.begin(), r[k].statementNames.end(),
                           [&](const auto& name) { return name.second < before && used(name.first); });
    };
    std::vector<int> code(n, -1);
    int usedFirst = -1;   // the first reading whose variable is used
    int usedOther = -1;   // the first after it whose variable is another
    int callBefore = -1;  // the first unknown call wholly in the prompts from two readings on
    for (int i = 0; i < n; ++i) {
        std::vector<int> found;
        if (usedFirst >= 0 && r[usedFirst].variable != r[i].variable) found.push_back(usedFirst);
        else if (usedOther >= 0) found.push_back(usedOther);
        if (callBefore >= 0) found.push_back(callBefore);
        if (i > 0 && unknownCall(i - 1, r[i].comma)) found.push_back(i - 1);
        if (!found.empty()) code[i] = *std::min_element(found.begin(), found.end());
        // What reading i adds for the readings after it.
        if (r[i].takesAnswer && used(r[i].name)) {
            if (usedFirst < 0) usedFirst = i;
            else if (usedOther < 0 && r[i].variable != r[usedFirst].variable) usedOther = i;
        }
        if (i > 0 && callBefore < 0 && unknownCall(i - 1, INT_MAX)) callBefore = i - 1;
    }
    const auto stands = [&](int i) {
        if (!valid[i] || code[i] >= 0) return false;
        const bool calls = r[i].call == Call::Own || r[i].call == Call::Builtin;
        if (r[i].statement && i + 1 < n && !calls) return false;
        return used(r[i].name) || (r[i].statement && calls && r[i].mentionsItself);
    };
    std::vector<int> standing;
    for (int i = 0; i < n; ++i)
        if (stands(i)) standing.push_back(i);
    if (!standing.empty()) {
        // Readings that differ only in their prompt give the same answer.
        const bool oneAnswer = std::all_of(standing.begin(), standing.end(), [&](int k) {
            return r[k].variable == r[standing[0]].variable && (k + 1 == n || !r[k].statement);
        });
        if (standing.size() == 1 || oneAnswer) return {standing[0], -1};
        return {standing[0], standing[1]};
    }
    for (int i = 0; i < n; ++i)
        if (valid[i] && r[i].blankComment && code[i] < 0) return {i, -1};
    int last = n - 1;
    while (last > 0 && !valid[last]) --last;
    if (!valid[last]) return {n - 1, -1};  // the engine or the window names what is wrong
    if (code[last] >= 0) return {code[last], last};
    return {last, -1};
}

// The names a reading puts to use when it is taken: its variable and what
// its statement writes.
QSet<QString> namesOf(const ReadingFacts& r) {
    QSet<QString> names{r.name};
    for (const auto& [name, at] : r.statementNames) names.insert(name);
    return names;
}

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
    Known known() const { return {m_codeNames, m_procedures, m_procedureNames, m_constants, {}}; }
    // The lines that read two ways, each with the facts of its readings
    // (from a first reading, with the procedures and constants it found).
    std::vector<std::pair<int, std::vector<ReadingFacts>>> twoWayLines(const Known& known) const {
        std::vector<std::pair<int, std::vector<ReadingFacts>>> lines;
        for (const TwoWayLine& line : m_twoWayLines) lines.push_back({line.input, factsOf(line, known)});
        return lines;
    }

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
            else if (m_ifAt >= 0 && tracked()) tracked()->push_back({Block::If, m_ifAt});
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
        if (auto* open = tracked()) trackBlocks(t, *open);
        if (m_main == Main::Open && m_depth == 0) structure(t);
        blocks(t);
        plain(t);
    }

    // The blocks the program opens and has not closed yet (a FINISH inside
    // one is refused, with the block's row), and a SUB or FUNCTION before
    // FINISH.
    enum class Block { If, Select, For, Do, While };
    using OpenBlocks = std::vector<std::pair<Block, int>>;
    // The blocks open in the program or the procedure being read (none
    // counted elsewhere).
    OpenBlocks* tracked() {
        if (m_main == Main::Open && m_depth == 0) return &m_open;
        if (m_depth == 1 && m_inProcedure) return &m_procedureOpen;
        return nullptr;
    }
    void trackBlocks(const Token& t, OpenBlocks& open) {
        if (t.kind != Tok::Keyword) return;
        const Token& n = m_tokens.peek();
        switch (t.keyword) {
        case Kw::If: m_ifAt = t.offset; break;
        case Kw::Select: open.push_back({Block::Select, t.offset}); break;
        case Kw::For: open.push_back({Block::For, t.offset}); break;
        case Kw::Do: open.push_back({Block::Do, t.offset}); break;
        case Kw::While: open.push_back({Block::While, t.offset}); break;
        case Kw::Next: close(t, Block::For, open); break;
        case Kw::Loop: close(t, Block::Do, open); break;
        case Kw::Wend: close(t, Block::While, open); break;
        case Kw::End:
            if (isKeyword(n, Kw::If)) close(t, Block::If, open);
            if (isKeyword(n, Kw::Select)) close(t, Block::Select, open);
            break;
        default: break;
        }
    }
    void structure(const Token& t) {
        if (t.kind != Tok::Keyword) return;
        const Token& n = m_tokens.peek();
        switch (t.keyword) {
        case Kw::End:
            if (isKeyword(n, Kw::Sub) || isKeyword(n, Kw::Function)) {
                const QString block = n.keyword == Kw::Sub ? QStringLiteral("SUB") : QStringLiteral("FUNCTION");
                refuse(t.offset, QStringLiteral("END %1 stands inside the program, before its FINISH, where no %1 is "
                                                "open: remove it (the program ends with FINISH), or write the %1 "
                                                "and its END %1 after FINISH.")
                                     .arg(block));
            }
            break;
        case Kw::Sub:
        case Kw::Function: procedureBeforeFinish(t, t, 0); break;
        case Kw::Public:
        case Kw::Private: {
            std::size_t k = 0;
            if (m_tokens.peek(k).kind == Tok::Ident &&
                m_tokens.peek(k).text.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
                ++k;
            const Token& head = m_tokens.peek(k);
            if (isKeyword(head, Kw::Sub) || isKeyword(head, Kw::Function)) procedureBeforeFinish(t, head, k + 1);
            break;
        }
        default: break;
        }
    }
    // "SUB Greet" (or "PUBLIC SUB Greet") before FINISH: `t` is its first
    // word, `head` its SUB or FUNCTION, and its name is `nameAt` tokens ahead.
    void procedureBeforeFinish(const Token& t, const Token& head, std::size_t nameAt) {
        const QString block = head.keyword == Kw::Sub ? QStringLiteral("SUB") : QStringLiteral("FUNCTION");
        // The words as the student wrote them, in capitals, and the name.
        QString written;
        for (QChar c : QStringView(m_src).mid(t.offset, endOf(head) - t.offset)) {
            if (!isBlank(c)) written += c.toUpper();
            else if (!written.endsWith(u' ')) written += u' ';
        }
        const Token& name = m_tokens.peek(nameAt);
        if (name.kind == Tok::Ident) written += QStringLiteral(" ") + name.text;
        refuse(t.offset, QStringLiteral("%1 stands inside the program, before its FINISH: end the program with FINISH "
                                        "first and write the %2 after it, ending it with END %2.")
                             .arg(written, block));
    }
    // A block's last line: it closes the block opened last, or is refused.
    void close(const Token& t, Block b, OpenBlocks& blocks) {
        if (!blocks.empty() && blocks.back().first == b) {
            blocks.pop_back();
            return;
        }
        if (&blocks == &m_open) m_blocksUnclear = true;
        const auto& w = BlockWords[int(b)];
        const bool open = std::any_of(blocks.begin(), blocks.end(), [&](const auto& o) { return o.first == b; });
        if (!open) {
            refuse(t.offset, QStringLiteral("This %1 closes no %2: no %2 is open above it in the %4. Remove the %1, "
                                            "or begin its block above it with a line %3.")
                                 .arg(QLatin1String(w.closing), QLatin1String(w.opened), QLatin1String(w.opening),
                                      &blocks == &m_open ? QStringLiteral("program") : m_procedureWord));
            return;
        }
        const auto& [last, at] = blocks.back();
        const auto& l = BlockWords[int(last)];
        refuse(t.offset, QStringLiteral("%1 comes before the %2 of the %3 in row %4: close the %3 with a line %2, "
                                        "then %1.")
                             .arg(QLatin1String(w.closing), QLatin1String(l.closing), QLatin1String(l.opened))
                             .arg(rowOf(at)));
    }
    // The words of each block: how the student opens it (as named and as
    // written) and closes it.
    struct BlockWord {
        const char* opened;
        const char* opening;
        const char* closing;
    };
    static constexpr BlockWord BlockWords[] = {{"IF", "IF condition THEN", "END IF"},
                                               {"SELECT CASE", "SELECT CASE value", "END SELECT"},
                                               {"FOR", "FOR I = 1 TO 10", "NEXT"},
                                               {"DO", "DO WHILE condition", "LOOP"},
                                               {"WHILE", "WHILE condition", "WEND"}};
    // Where a block still open at FINISH should have been closed.
    void openBlockAtFinish(const Token& finish) {
        if (m_open.empty() || m_blocksUnclear) return;
        const auto& [block, at] = m_open.back();
        const auto& w = BlockWords[int(block)];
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
                (n.kind == Tok::Ident && n.text.compare(QLatin1String("property"), Qt::CaseInsensitive) == 0)) {
                m_depth = std::max(0, m_depth - 1);
                if (m_depth == 0) m_inProcedure = false;
            } else if (m_main == Main::Closed && m_depth == 0) {
                afterFinish(t);
            }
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
            if (++m_depth == 1) {
                m_inProcedure = true;
                m_procedureOpen.clear();
                m_procedureWord = isKeyword(head, Kw::Sub) ? QStringLiteral("SUB") : QStringLiteral("FUNCTION");
            }
            const Token& name = m_tokens.peek(nameAt);
            if (name.kind == Tok::Ident) {
                m_procedures.insert(name.text.toLower());
                m_procedureNames.insert(name.text.toLower(), name.text);
            }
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
    // The readings of a line: the commas a variable follows, in turn. The
    // reading taken is decided for all such lines of the program together
    // (see decide and decideTogether).
    struct Reading {
        Variable v;
        int comma = -1;        // the comma before the variable
        int commaBefore = -1;  // the comma before that one
    };
    // A line that reads two ways, as the first reading of the program found it.
    struct TwoWayLine {
        int input = -1;  // where its INPUT stands
        std::vector<Reading> readings;
        bool oneLineIf = false;  // it stands inside a one-line IF (an ELSE ends its statements)
    };
    QString nameOf(const Variable& v) const {
        return m_src.mid(v.from, v.to - v.from).section(u'(', 0, 0).trimmed().toLower();
    }
    QString variableOf(const Variable& v) const { return comparable(QStringView(m_src).mid(v.from, v.to - v.from)); }
    // The tokens of the statement that begins at `from`, to its end.
    std::vector<Token> statementAt(int from, bool oneLineIf) const {
        std::vector<Token> out;
        script::TokenScanner scan(m_src, from);
        for (Token t = scan.next();; t = scan.next()) {
            if (t.kind == Tok::Continuation) continue;
            if (t.kind == Tok::NewLine || t.kind == Tok::End || t.kind == Tok::Colon || t.kind == Tok::Comment ||
                (oneLineIf && isKeyword(t, Kw::Else)))
                return out;
            out.push_back(std::move(t));
        }
    }
    // The name a statement calls: its first word, or the word after CALL,
    // unless the statement assigns to it or reaches into it.
    static QString calledName(const std::vector<Token>& statement) {
        std::size_t k = 0;
        if (!statement.empty() && isKeyword(statement[0], Kw::Call)) k = 1;
        if (k >= statement.size() || statement[k].kind != Tok::Ident || isWindowWord(statement[k])) return {};
        std::size_t next = k + 1;
        if (k == 0 && next < statement.size() && statement[next].kind == Tok::LParen) {
            // "V(1) = 5" assigns to an element.
            int depth = 0;
            for (; next < statement.size(); ++next) {
                if (statement[next].kind == Tok::LParen) ++depth;
                if (statement[next].kind == Tok::RParen && --depth == 0) break;
            }
            ++next;
        }
        if (k == 0 && next < statement.size() &&
            (statement[next].kind == Tok::Eq || statement[next].kind == Tok::Dot))
            return {};
        return statement[k].text.toLower();
    }
    // What decides between the readings of `line`, with the program's
    // procedures and constants.
    std::vector<ReadingFacts> factsOf(const TwoWayLine& line, const Known& known) const {
        std::vector<ReadingFacts> facts;
        for (const Reading& r : line.readings) {
            ReadingFacts f;
            f.name = nameOf(r.v);
            f.variable = variableOf(r.v);
            f.comma = r.comma;
            f.comment = r.v.ending == Ending::Comment;
            if (f.comment) {
                const int quote = int(m_src.indexOf(u'\'', r.v.to));
                f.blankComment = quote > r.v.to || quote + 1 >= m_src.size() || isBlank(m_src[quote + 1]) ||
                                 isBreak(m_src[quote + 1]);
            }
            f.statement = r.v.ending == Ending::Colon;
            script::Variant constant;
            f.takesAnswer = r.v.name.isEmpty() && !script::findConstant(f.name, constant) &&
                            !script::findBuiltin(f.name) && !known.procedures.contains(f.name) &&
                            !known.constants.contains(f.name);
            if (f.statement) {
                const std::vector<Token> statement = statementAt(r.v.after, line.oneLineIf);
                const QString called = calledName(statement);
                if (known.procedures.contains(called)) f.call = ReadingFacts::Call::Own;
                else if (!called.isEmpty() && script::findBuiltin(called)) f.call = ReadingFacts::Call::Builtin;
                else if (!called.isEmpty()) f.call = ReadingFacts::Call::Unknown;
                if (f.call == ReadingFacts::Call::Unknown)
                    f.misspelt = std::any_of(known.procedures.begin(), known.procedures.end(),
                                             [&](const QString& p) { return oneSlipApart(called, p); });
                for (const Token& a : statement) {
                    // What follows an INPUT is its prompt, and its own
                    // variable counts where its line is read.
                    if (isWord(a, "INPUT")) break;
                    if (a.kind != Tok::Ident || isWindowWord(a)) continue;
                    const QString name = a.text.toLower();
                    f.statementNames.push_back({name, a.offset});
                    if (name == f.name && name != called) f.mentionsItself = true;
                }
            }
            facts.push_back(std::move(f));
        }
        return facts;
    }
    // The line is refused with the two readings that stand.
    template <class PromptOf>
    void refuseTwoWays(const Token& input, const Reading& first, const Reading& second, bool oneLineIf,
                       const PromptOf& promptOf) {
        const bool statementFirst = first.v.ending == Ending::Colon;
        // A statement that calls a name nothing defines says so, and which
        // procedure it may have meant.
        QString note;
        if (statementFirst && m_known) {
            const std::vector<Token> statement = statementAt(first.v.after, oneLineIf);
            const QString called = calledName(statement);
            if (!called.isEmpty() && !m_known->procedures.contains(called) && !script::findBuiltin(called)) {
                const auto word = std::find_if(statement.begin(), statement.end(), [&](const Token& a) {
                    return a.kind == Tok::Ident && a.text.toLower() == called;
                });
                // The first in alphabetical order of those one slip away.
                QString meant;
                for (const QString& p : m_known->procedures)
                    if (oneSlipApart(called, p) && (meant.isEmpty() || p < meant)) meant = p;
                if (!meant.isEmpty()) meant = m_known->procedureNames.value(meant, meant);
                note = meant.isEmpty() ? QStringLiteral(" %1 is no SUB or FUNCTION of the program, nor a function of "
                                                        "the language.")
                                             .arg(word->text)
                                       : QStringLiteral(" %1 is no SUB or FUNCTION of the program: %2 is.")
                                             .arg(word->text, meant);
            }
        }
        const auto described = [&](const Reading& r) {
            QString d = QStringLiteral("the answer into %1, with the prompt \"%2\"")
                            .arg(m_src.mid(r.v.from, r.v.to - r.v.from), basic::trimSpaces(promptOf(r)));
            if (r.v.ending == Ending::Comment)
                d += QStringLiteral(" and the comment ") + basic::trimSpaces(lineFrom(r.v.to));
            if (r.v.ending == Ending::Colon) {
                const std::vector<Token> statement = statementAt(r.v.after, oneLineIf);
                if (!statement.empty())
                    d += QStringLiteral(", then the statement ") +
                         m_src.mid(statement.front().offset, endOf(statement.back()) - statement.front().offset);
            }
            return d;
        };
        refuse(input.offset,
               QStringLiteral("This INPUT line reads two ways: %1; or %2. For the first, put the %3 on a line of its "
                              "own; for the second, write the prompt without the comma before %4.%5")
                   .arg(described(first), described(second),
                        statementFirst ? QStringLiteral("statement") : QStringLiteral("comment"),
                        m_src.mid(first.v.from, first.v.to - first.v.from), note));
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
        bool refused = false;
        if (readings.size() > 1) {
            m_twoWays = true;
            if (!m_known) {
                // Decided later, with the names of the whole program; what
                // follows the last variable is code only in that reading.
                m_twoWayLines.push_back({t.offset, readings, m_oneLineIf});
                const Variable& last = readings.back().v;
                if (last.ending == Ending::Colon && !statementFollows(last.after)) {
                    const std::vector<Token> rest = statementAt(last.after, m_oneLineIf);
                    if (!rest.empty()) m_tokens.quietUntil(endOf(rest.back()));
                }
            } else if (const auto d = m_known->decisions.constFind(t.offset); d != m_known->decisions.cend()) {
                chosen = std::size_t(d->chosen);
                if (d->refused()) {
                    refuseTwoWays(t, readings[d->chosen], readings[d->other], m_oneLineIf, promptOf);
                    refused = true;
                    chosen = readings.size() - 1;
                    // Nothing of a line refused counts as a name the program uses.
                    int lineEnd = t.offset;
                    while (lineEnd < m_src.size() && !isBreak(m_src[lineEnd])) ++lineEnd;
                    m_tokens.quietUntil(lineEnd);
                }
            }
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
        // A first reading keeps no name of a line that reads two ways, nor
        // does a line refused.
        if (readings.size() == 1 || (m_known && !refused)) m_codeNames.insert(nameOf(v));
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
    QHash<QString, QString> m_procedureNames;  // ... and each as written
    QSet<QString> m_constants;   // its CONST names
    const Known* m_known = nullptr;
    bool m_twoWays = false;
    std::vector<TwoWayLine> m_twoWayLines;  // found by a first reading
    std::vector<std::pair<Block, int>> m_open;  // blocks of the program still open, and where they begin
    bool m_blocksUnclear = false;               // a block closed that was not the last opened
    bool m_inProcedure = false;                 // a SUB or FUNCTION is being read
    OpenBlocks m_procedureOpen;                 // the blocks open in it
    QString m_procedureWord;                    // SUB or FUNCTION
    int m_ifAt = -1;                            // the IF of the statement being read
    std::vector<std::pair<QString, int>> m_promptNames;  // a name after a prompt's last comma, and where
};

// Only the converter writes host names: every "@" that would begin one in
// the converted text and that the converter did not write becomes a
// character that no name holds (the engine reports it as an invalid
// character, as it would the "@").
// Decides the INPUT lines that read two ways together: the names a line's
// reading takes into use (its variable, what its statement writes) count as
// used for the other lines, until no line's reading changes.
void decideTogether(const std::vector<std::pair<int, std::vector<ReadingFacts>>>& lines, Known& known) {
    const std::size_t n = lines.size();
    std::vector<Decision> decisions(n);
    std::vector<QSet<QString>> taken(n);  // the names each line's decision takes into use
    QHash<QString, int> takenBy;         // how many lines take each name into use
    const auto take = [&](std::size_t i, const Decision& d) {
        for (const QString& name : taken[i]) --takenBy[name];
        taken[i] = d.refused() ? QSet<QString>{} : namesOf(lines[i].second[d.chosen]);
        for (const QString& name : taken[i]) ++takenBy[name];
        decisions[i] = d;
    };
    // Rounds go down and up the program in turn, so that a name reaches the
    // lines above and below it quickly; a program whose lines keep changing
    // each other (none written to be read) stops after a bounded count.
    constexpr std::size_t MaxRounds = 64;
    for (std::size_t round = 0; round < MaxRounds; ++round) {
        bool changed = false;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = round % 2 == 0 ? k : n - 1 - k;
            const auto used = [&](const QString& name) {
                return known.names.contains(name) || takenBy.value(name) - (taken[i].contains(name) ? 1 : 0) > 0;
            };
            const Decision d = decide(lines[i].second, used);
            if (round > 0 && d == decisions[i]) continue;
            take(i, d);
            changed = true;
        }
        if (!changed) break;
    }
    for (std::size_t i = 0; i < n; ++i) known.decisions.insert(lines[i].first, decisions[i]);
}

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
    Known known = first.readsTwoWays() ? first.known() : Known{};
    std::optional<Converter> second;
    if (first.readsTwoWays()) {
        decideTogether(first.twoWayLines(known), known);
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
