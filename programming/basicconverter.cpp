#include "programming/basicconverter.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <vector>

namespace tavimo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// What each character of a line is: code, part of a quoted string (its
// quotation marks included) or part of a comment.
enum class Region { Code, Text, Comment };

std::vector<Region> regionsOf(const QString& line) {
    std::vector<Region> map(line.size(), Region::Code);
    bool inText = false;
    bool statementStart = true;  // only spaces since the line start or a ':'
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inText) {
            map[i] = Region::Text;
            if (c == QLatin1Char('"')) inText = false;  // "" reopens at once
            continue;
        }
        if (c == QLatin1Char('"')) {
            map[i] = Region::Text;
            inText = true;
            statementStart = false;
            continue;
        }
        const bool remHere = statementStart && line.mid(i, 3).compare(QLatin1String("REM"), Qt::CaseInsensitive) == 0 &&
                             (i + 3 >= line.size() || !isWordChar(line.at(i + 3)));
        if (c == QLatin1Char('\'') || remHere) {
            for (qsizetype j = i; j < line.size(); ++j) map[j] = Region::Comment;
            break;
        }
        if (c == QLatin1Char(':')) statementStart = true;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) statementStart = false;
    }
    return map;
}

// Replaces every "+" of the code and the expressions (not of quoted strings
// or comments) by " + 0 +", so that texts typed into input boxes add up as
// numbers.
QString forceNumericPlus(const QString& s) {
    const auto map = regionsOf(s);
    QString out;
    out.reserve(s.size() + 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('+') && map[i] == Region::Code) out += QStringLiteral(" + 0 +");
        else out += s.at(i);
    }
    return out;
}

bool holdsOperator(const QString& s) {
    for (QChar c : s)
        if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
            c == QLatin1Char('='))
            return true;
    return false;
}

// Classic one-based string helpers.
int inStr(const QString& s, const QString& what, int from = 1) {
    if (from < 1) from = 1;
    return int(s.indexOf(what, from - 1)) + 1;
}
QString right(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.right(n); }
QString mid(const QString& s, qsizetype start, qsizetype n = -1) { return s.mid(start - 1, n); }

}  // namespace

namespace basic {

QString trimSpaces(const QString& s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

int findKeyword(const QString& line, const QString& word) {
    const auto map = regionsOf(line);
    for (qsizetype i = line.indexOf(word); i >= 0; i = line.indexOf(word, i + 1)) {
        const qsizetype end = i + word.size();
        if (map[i] != Region::Code) continue;
        if (i > 0 && isWordChar(line.at(i - 1))) continue;
        if (end < line.size() && isWordChar(line.at(end))) continue;
        return int(i);
    }
    return -1;
}

bool holdsMain(const QString& text) {
    static const QString main = QStringLiteral("Main()");
    if (!text.contains(main)) return false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const auto map = regionsOf(line);
        for (qsizetype i = line.indexOf(main); i >= 0; i = line.indexOf(main, i + 1)) {
            if (map[i] != Region::Code) continue;
            if (i > 0 && isWordChar(line.at(i - 1))) continue;
            return true;
        }
    }
    return false;
}

}  // namespace basic

namespace {

// Rewrites an INPUT statement; returns where in it the host name of the
// input box stands, or -1 when the statement stays as it was.
qsizetype convertInput(QString& s) {
    const int p = inStr(s, QStringLiteral(" "));
    if (p == 0) return -1;
    const int c = inStr(s, QStringLiteral(","), p);
    if (c == 0) return -1;
    const QString variable = mid(s, c + 1);
    s = variable + QStringLiteral(" = ") + basic::InputName + QStringLiteral("(\"") + mid(s, p + 1, c - p - 1) +
        QStringLiteral("\")");
    return variable.size() + 3;
}

// True when an INPUT statement lacks what must follow its prompt: a comma
// and then the variable (a name, so it begins with a letter).
bool lacksInputVariable(const QString& s) {
    const int p = inStr(s, QStringLiteral(" "));
    const int c = p == 0 ? 0 : inStr(s, QStringLiteral(","), p);
    if (c == 0) return true;
    const QString variable = basic::trimSpaces(mid(s, c + 1));
    return variable.isEmpty() || !variable.at(0).isLetter();
}

}  // namespace

void ConvertInputLine(QString& s) { convertInput(s); }

void ConvertPrintLine(QString& s) {
    s = basic::trimSpaces(s);
    const qsizetype length = s.size();
    const int p = inStr(s, QStringLiteral(" "));
    if (holdsOperator(s)) s = s.mid(5);
    s = right(s, length - p);
    s = basic::PrintName + QLatin1Char(' ') + forceNumericPlus(s);
}

void ConvertLetLine(QString& s) {
    s = basic::trimSpaces(s);
    const QString copy = s;
    const qsizetype length = s.size();
    int e = 0;
    if (holdsOperator(s)) {
        e = inStr(s, QStringLiteral("="));
        s = forceNumericPlus(right(s, length - e));
    }
    // The name is all that stands between "LET " and "=", with or without a
    // space before the "=": "LET AB= 5" assigns AB, never A.
    if (e > 4) s = mid(copy, 5, e - 5).trimmed() + QStringLiteral(" = ") + s;
}

namespace {

// True when `word` stands at `i` of `line` as a whole word.
bool wordAt(const QString& line, qsizetype i, QLatin1String word, Qt::CaseSensitivity cs) {
    if (i > 0 && isWordChar(line.at(i - 1))) return false;
    const qsizetype end = i + word.size();
    if (end > line.size() || QStringView(line).mid(i, word.size()).compare(word, cs) != 0) return false;
    return end == line.size() || !isWordChar(line.at(end));
}

// The keywords that stand for statements, each with the rule that rewrites it.
struct StatementKeyword {
    QLatin1String word;
    void (*convert)(QString&);
};
const StatementKeyword StatementKeywords[] = {
    {QLatin1String("INPUT"), ConvertInputLine},
    {QLatin1String("PRINT"), ConvertPrintLine},
    {QLatin1String("LET"), ConvertLetLine},
};

// Where the statement that begins at `from` ends: at a ":" of the code, at
// the ELSE of a one-line If, at a comment or at the end of the line. The
// prompt of an INPUT statement is plain text up to its comma, whatever it
// holds.
qsizetype statementEnd(const QString& line, const std::vector<Region>& map, qsizetype from, bool input) {
    if (input) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), from);
        if (comma >= 0) {
            // What follows the comma is code, read afresh.
            const QString rest = line.mid(comma + 1);
            const qsizetype end = statementEnd(rest, regionsOf(rest), 0, false);
            return comma + 1 + end;
        }
    }
    for (qsizetype k = from; k < line.size(); ++k) {
        if (map[k] == Region::Comment) return k;
        if (map[k] != Region::Code) continue;
        if (line.at(k) == QLatin1Char(':') || wordAt(line, k, QLatin1String("ELSE"), Qt::CaseInsensitive)) return k;
    }
    return line.size();
}

// What the converter wrote into a line beyond the script's own text.
struct LineNotes {
    std::vector<qsizetype> hostNames;  // where a host name begins
    std::vector<std::pair<qsizetype, qsizetype>> inputsWithoutVariable;  // [from, to) of each
};

// Rewrites the INPUT, PRINT and LET statements of a trimmed line wherever a
// statement begins: at the start of the line, after a ":" and after the THEN
// or ELSE of a one-line If ("IF X > 2 THEN LET Y = 5", "FOR I = 1 TO 3:
// PRINT I: NEXT"). Returns false when the line holds none.
bool convertStatements(const QString& line, QString& out, LineNotes& notes) {
    QString rest = line;
    std::vector<Region> map = regionsOf(rest);
    bool converted = false;
    bool atStart = true;  // a statement may begin at the next character that is no space
    out.clear();
    qsizetype i = 0;
    while (i < rest.size()) {
        const QChar c = rest.at(i);
        if (map[i] == Region::Comment) {
            out += rest.mid(i);
            break;
        }
        if (map[i] == Region::Text) {
            out += c;
            atStart = false;
            ++i;
            continue;
        }
        if (atStart && c != QLatin1Char(' ') && c != QLatin1Char('\t')) {
            atStart = false;
            const auto k =
                std::find_if(std::begin(StatementKeywords), std::end(StatementKeywords),
                             [&](const StatementKeyword& w) { return wordAt(rest, i, w.word, Qt::CaseSensitive); });
            if (k != std::end(StatementKeywords)) {
                const qsizetype end = statementEnd(rest, map, i, k->word == QLatin1String("INPUT"));
                QString statement = rest.mid(i, end - i);
                qsizetype kept = statement.size();
                while (kept > 0 && statement.at(kept - 1) == QLatin1Char(' ')) --kept;
                const QString spaces = statement.mid(kept);
                statement.truncate(kept);
                qsizetype hostName = -1;
                if (k->convert == ConvertInputLine) {
                    const bool lacksVariable = lacksInputVariable(statement);
                    hostName = convertInput(statement);
                    if (lacksVariable) notes.inputsWithoutVariable.emplace_back(out.size(), out.size() + statement.size());
                } else {
                    k->convert(statement);
                    if (k->convert == ConvertPrintLine) hostName = 0;
                }
                if (hostName >= 0) notes.hostNames.push_back(out.size() + hostName);
                out += statement + spaces;
                converted = true;
                // The rest of the line is read afresh: an INPUT prompt may
                // hold what would otherwise read as a string or a comment.
                rest = rest.mid(end);
                map = regionsOf(rest);
                i = 0;
                continue;
            }
        }
        if (c == QLatin1Char(':')) {
            atStart = true;
        } else if (wordAt(rest, i, QLatin1String("THEN"), Qt::CaseInsensitive) ||
                   wordAt(rest, i, QLatin1String("ELSE"), Qt::CaseInsensitive)) {
            out += rest.mid(i, 4);
            i += 4;
            atStart = true;
            continue;
        }
        out += c;
        ++i;
    }
    return converted;
}

}  // namespace

namespace {

// Only the converter writes host names: every "@" of the script's own text
// outside its strings becomes a character that no name holds (the engine
// reports it as an invalid character, as it would the "@"). Strings are
// found as the engine finds them: a lone CR or LF ends a line there too, and
// so ends any string or comment.
void keepHostNamesOut(QString& line, const std::vector<qsizetype>& hostNames) {
    if (!line.contains(QLatin1Char('@'))) return;
    for (qsizetype from = 0; from < line.size();) {
        qsizetype to = from;
        while (to < line.size() && line.at(to) != QLatin1Char('\r') && line.at(to) != QLatin1Char('\n')) ++to;
        const auto map = regionsOf(line.mid(from, to - from));
        for (qsizetype i = from; i < to; ++i) {
            if (line.at(i) != QLatin1Char('@') || map[std::size_t(i - from)] == Region::Text) continue;
            if (std::find(hostNames.begin(), hostNames.end(), i) == hostNames.end()) line[i] = QChar(0xFFFD);
        }
        from = to + 1;
    }
}

}  // namespace

void ConvertProgram(QString& text, std::vector<basic::InputWithoutVariable>* inputs) {
    if (basic::holdsMain(text)) return;
    const QString trimmed = basic::trimSpaces(text);
    if (trimmed.isEmpty()) {
        text.clear();
        return;
    }
    QStringList lines = trimmed.split(CrLf);
    int engineRows = 0;  // the engine's lines before this one: a lone CR or LF starts one too
    for (qsizetype row = 0; row < lines.size(); ++row) {
        QString& line = lines[row];
        QString s = basic::trimSpaces(line);
        LineNotes notes;
        if (basic::findKeyword(s, QStringLiteral("START")) >= 0) {
            line = QStringLiteral("Sub ") + basic::MainName + QStringLiteral("()");
            notes.hostNames = {4};
        }
        if (basic::findKeyword(s, QStringLiteral("FINISH")) >= 0) {
            line = QStringLiteral("End Sub");
            notes.hostNames.clear();
        }
        QString statements;
        if (LineNotes statementNotes; convertStatements(s, statements, statementNotes)) {
            line = statements;
            notes = std::move(statementNotes);
        }
        keepHostNamesOut(line, notes.hostNames);
        const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
        for (const auto& [from, to] : notes.inputsWithoutVariable) {
            if (!inputs) break;
            // Rows and columns as the engine counts them: every line after
            // the first begins with the space that joins it to the one before.
            int breaks = 0;
            qsizetype lineFrom = row > 0 ? -1 : 0;
            for (qsizetype i = 0; i < from; ++i)
                if (isBreak(line.at(i))) ++breaks, lineFrom = i + 1;
            inputs->push_back({engineRows + breaks + 1, int(from - lineFrom) + 1, int(to - lineFrom)});
        }
        engineRows += 1 + int(std::count_if(line.cbegin(), line.cend(), isBreak));
        if (!line.endsWith(CrLf)) line += CrLf;
    }
    text = lines.join(QLatin1Char(' '));
}

}  // namespace tavimo
