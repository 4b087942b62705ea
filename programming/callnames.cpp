#include "programming/callnames.h"

#include "editors/script/builtins.h"

#include <algorithm>
#include <cstdlib>

namespace tavimo::basic {

using script::Kw;
using script::Tok;
using script::Token;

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

Meant meantCall(const QString& lowerName, const QHash<QString, QString>& procedures, bool withLanguage) {
    QString meant;
    for (auto p = procedures.constBegin(); p != procedures.constEnd(); ++p)
        if (oneSlipApart(lowerName, p.key()) && (meant.isEmpty() || p.key() < meant)) meant = p.key();
    if (!meant.isEmpty()) return {procedures.value(meant), false};
    if (!withLanguage) return {};
    const char* function = nullptr;
    for (const script::Builtin& b : script::builtins()) {
        const QString lower = QString::fromLatin1(b.name).toLower();
        if (oneSlipApart(lowerName, lower) && (meant.isEmpty() || lower < meant)) {
            meant = lower;
            function = b.name;
        }
    }
    return function ? Meant{QString::fromLatin1(function), true} : Meant{};
}

// The values a statement that calls a name gives it: those after the name
// (or in the brackets of CALL name(...) or name(...)), one more than the
// commas between them, none when nothing follows; and which of them are
// left out, with nothing between their commas ("Left, T" leaves out the first).
CallValues callValues(const std::vector<Token>& statement) {
    const bool call = !statement.empty() && statement[0].kind == Tok::Keyword && statement[0].keyword == Kw::Call;
    std::size_t k = call ? 2 : 1;
    if (k >= statement.size()) return {};
    std::size_t last = statement.size();
    int depth = 0;
    if (statement[k].kind == Tok::LParen) {
        // All of the rest in one pair of brackets: the arguments are inside.
        std::size_t close = k;
        for (; close < statement.size(); ++close) {
            if (statement[close].kind == Tok::LParen) ++depth;
            if (statement[close].kind == Tok::RParen && --depth == 0) break;
        }
        if (close + 1 == statement.size()) {
            if (close == k + 1) return {};
            ++k;
            last = close;
        }
        depth = 0;
    }
    CallValues values;
    values.count = 1;
    bool empty = true;  // nothing stands in the value read so far
    for (std::size_t i = k; i < last; ++i) {
        if (statement[i].kind == Tok::Comma && depth == 0) {
            if (empty) values.leftOut.push_back(values.count - 1);
            ++values.count;
            empty = true;
            continue;
        }
        if (statement[i].kind == Tok::LParen) ++depth;
        if (statement[i].kind == Tok::RParen) --depth;
        empty = false;
    }
    if (empty) values.leftOut.push_back(values.count - 1);
    return values;
}

void NameUses::token(const Token& t, const Token& next) {
    const Tok previous = m_previous;
    m_previous = t.kind;
    if (t.kind == Tok::NewLine || t.kind == Tok::Colon ||
        (t.kind == Tok::Keyword && (t.keyword == Kw::Then || t.keyword == Kw::Else))) {
        // The statements of a one-line IF begin after its THEN and its ELSE.
        m_start = true;
        if (t.kind != Tok::Keyword) m_declaring = false;
        return;
    }
    const bool start = m_start;
    m_start = false;
    const bool afterCall = m_afterCall;
    m_afterCall = false;
    if (start) {
        m_declaring = false;
        if (t.kind == Tok::Keyword) {
            switch (t.keyword) {
            case Kw::Dim:
            case Kw::ReDim:
            case Kw::Const:
            case Kw::Erase:
            case Kw::Public:
            case Kw::Private:
            case Kw::Sub:
            case Kw::Function: m_declaring = true; break;
            case Kw::Call: m_afterCall = true; break;
            default: break;
            }
            return;
        }
        // A statement's first name is assigned to ("X = 1"), or calls
        // ("ADDTO 5, T"), or is an element given a value ("A(1) = 2", of a
        // declared array).
        if (t.kind == Tok::Ident && next.kind == Tok::Eq) m_variables.insert(t.text.toLower());
        return;
    }
    if (t.kind != Tok::Ident || previous == Tok::Dot || afterCall) return;
    if (!m_declaring && next.kind == Tok::LParen) m_calls.push_back({t.text, t.offset});
    else m_variables.insert(t.text.toLower());
}

std::vector<NameUses::Call> NameUses::expressionCalls() const {
    std::vector<Call> calls;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls),
                 [&](const Call& c) { return !m_variables.contains(c.name.toLower()); });
    return calls;
}

}  // namespace tavimo::basic
