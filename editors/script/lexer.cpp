#include "editors/script/lexer.h"

#include "editors/script/scripterror.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <string>

namespace script {

Kw keywordOf(const QString& lowerName) {
    static const QHash<QString, Kw> words = {
        {"and", Kw::And}, {"byref", Kw::ByRef}, {"byval", Kw::ByVal}, {"call", Kw::Call},
        {"case", Kw::Case}, {"class", Kw::Class}, {"const", Kw::Const}, {"dim", Kw::Dim},
        {"do", Kw::Do}, {"each", Kw::Each}, {"else", Kw::Else}, {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty}, {"end", Kw::End}, {"eqv", Kw::Eqv}, {"erase", Kw::Erase},
        {"exit", Kw::Exit}, {"false", Kw::False}, {"for", Kw::For}, {"function", Kw::Function},
        {"goto", Kw::GoTo}, {"if", Kw::If}, {"imp", Kw::Imp}, {"in", Kw::In}, {"is", Kw::Is},
        {"loop", Kw::Loop}, {"mod", Kw::Mod}, {"new", Kw::New}, {"next", Kw::Next},
        {"not", Kw::Not}, {"nothing", Kw::Nothing}, {"null", Kw::Null}, {"on", Kw::On},
        {"option", Kw::Option}, {"or", Kw::Or}, {"private", Kw::Private}, {"public", Kw::Public},
        {"redim", Kw::ReDim}, {"select", Kw::Select}, {"set", Kw::Set}, {"sub", Kw::Sub},
        {"then", Kw::Then}, {"to", Kw::To}, {"true", Kw::True}, {"until", Kw::Until},
        {"wend", Kw::Wend}, {"while", Kw::While}, {"with", Kw::With}, {"xor", Kw::Xor},
    };
    return words.value(lowerName, Kw::None);
}

namespace {

// A refusal of the lexer while it scans leniently: the token becomes Invalid.
struct Refused {};

class Lexer {
public:
    Lexer(const QString& text, bool hostNames, bool lenient = false, int offset = 0)
        : m_s(text), m_n(text.size()), m_hostNames(hostNames), m_lenient(lenient), m_i(offset), m_lineStart(offset) {}

    std::vector<Token> run() {
        while (m_i < m_n) step();
        m_out.push_back(endToken());
        return std::move(m_out);
    }

    // The next token of a lenient scan.
    Token next() {
        while (m_next >= m_out.size()) {
            m_out.clear();
            m_next = 0;
            if (m_i >= m_n) return endToken();
            const int start = m_i;
            const int col = column();
            try {
                step();
            } catch (const Refused&) {
                // What was refused, and at least its first character.
                m_i = std::max(m_i, start + 1);
                m_out.clear();
                Token& t = push(Tok::Invalid, col);
                t.offset = start;
                t.length = m_i - start;
            }
        }
        return std::move(m_out[m_next++]);
    }

private:
    Token endToken() const {
        Token end;
        end.kind = Tok::End;
        end.line = m_line;
        end.column = column();
        end.offset = std::min(m_i, m_n);
        return end;
    }

    QChar at(int k) const { return k < m_n ? m_s[k] : QChar(); }
    int column() const { return m_i - m_lineStart + 1; }

    [[noreturn]] void fail(int number, int col) {
        if (m_lenient) throw Refused{};
        throw ScriptError(number, errorText(number), m_line, col);
    }

    static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v'; }
    static bool isIdentStart(QChar c) { return c.isLetter(); }
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    static bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

    Token& push(Tok kind, int col) {
        Token t;
        t.kind = kind;
        t.line = m_line;
        t.column = col;
        t.offset = m_lineStart + col - 1;
        t.length = m_i - t.offset;
        m_out.push_back(std::move(t));
        return m_out.back();
    }

    void newLine() {
        const int col = column();
        if (m_s[m_i] == u'\r' && at(m_i + 1) == u'\n') ++m_i;
        ++m_i;
        push(Tok::NewLine, col);
        ++m_line;
        m_lineStart = m_i;
    }

    void skipToLineEnd() {
        while (m_i < m_n && m_s[m_i] != u'\r' && m_s[m_i] != u'\n') ++m_i;
    }

    // A comment, from where it begins to the end of its line.
    void comment() {
        const int col = column();
        skipToLineEnd();
        if (m_lenient) push(Tok::Comment, col);
    }

    void step() {
        const QChar c = m_s[m_i];
        if (isBlank(c)) {
            ++m_i;
            return;
        }
        if (c == u'\r' || c == u'\n') {
            newLine();
            return;
        }
        if (c == u'\'') {
            comment();
            return;
        }
        if (c == u'_' && continuation()) return;
        if (isIdentStart(c) || (m_hostNames && c == kHostNameMark && isIdentStart(at(m_i + 1)))) {
            identifier();
            return;
        }
        if (isDigit(c) || (c == u'.' && isDigit(at(m_i + 1)))) {
            number();
            return;
        }
        if (c == u'"') {
            string();
            return;
        }
        if (c == u'&' && (at(m_i + 1) == u'H' || at(m_i + 1) == u'h' || at(m_i + 1) == u'O' || at(m_i + 1) == u'o') &&
            radixNumber())
            return;
        symbol();
    }

    // " _" at the end of a line joins the next line to this one.
    bool continuation() {
        int k = m_i + 1;
        while (k < m_n && isBlank(m_s[k])) ++k;
        if (k < m_n && m_s[k] != u'\r' && m_s[k] != u'\n') return false;
        if (k < m_n && m_s[k] == u'\r' && at(k + 1) == u'\n') ++k;
        if (m_lenient) {
            Token& t = push(Tok::Continuation, column());
            t.length = std::min(k + 1, m_n) - t.offset;
        }
        m_i = k + 1;
        ++m_line;
        m_lineStart = m_i;
        return true;
    }

    void identifier() {
        const int col = column();
        const int start = m_i;
        if (m_s[m_i] == kHostNameMark) ++m_i;
        while (m_i < m_n && isIdentPart(m_s[m_i])) ++m_i;
        const QString name = m_s.mid(start, m_i - start);
        const QString lower = name.toLower();
        if (lower == QLatin1String("rem")) {
            skipToLineEnd();
            if (m_lenient) push(Tok::Comment, col);
            return;
        }
        Token& t = push(Tok::Ident, col);
        t.text = name;
        t.keyword = keywordOf(lower);
        if (t.keyword != Kw::None) t.kind = Tok::Keyword;
    }

    void number() {
        const int col = column();
        std::string digits;
        bool real = false;
        while (m_i < m_n && isDigit(m_s[m_i])) digits += char(m_s[m_i++].unicode());
        if (at(m_i) == u'.' && isDigit(at(m_i + 1))) {
            real = true;
            digits += char(m_s[m_i++].unicode());
            while (m_i < m_n && isDigit(m_s[m_i])) digits += char(m_s[m_i++].unicode());
        } else if (at(m_i) == u'.' && !isIdentStart(at(m_i + 1))) {
            // "5." is five.
            real = true;
            ++m_i;
        }
        const QChar e = at(m_i).toLower();
        if (e == u'e' || e == u'd') {
            int k = m_i + 1;
            std::string exponent = "e";
            if (at(k) == u'+' || at(k) == u'-') exponent += char(m_s[k++].unicode());
            if (isDigit(at(k))) {
                while (k < m_n && isDigit(m_s[k])) exponent += char(m_s[k++].unicode());
                digits += exponent;
                real = true;
                m_i = k;
            } else {
                fail(errc::InvalidNumber, col);
            }
        }
        const double v = std::strtod(digits.c_str(), nullptr);
        if (!std::isfinite(v)) fail(errc::InvalidNumber, col);
        Token& t = push(Tok::Number, col);
        if (!real && v <= 2147483647.0) {
            t.value = Variant(static_cast<int>(v));
        } else {
            t.value = Variant(v);
        }
    }

    // &H1F, &O17: Integer for up to 16 bits of digits, Long beyond.
    bool radixNumber() {
        const int col = column();
        const int base = at(m_i + 1).toLower() == u'h' ? 16 : 8;
        int k = m_i + 2;
        std::uint64_t v = 0;
        int count = 0;
        for (;; ++k) {
            const QChar c = at(k).toLower();
            int d = -1;
            if (c >= u'0' && c <= u'9') d = c.unicode() - '0';
            else if (base == 16 && c >= u'a' && c <= u'f') d = c.unicode() - 'a' + 10;
            if (d < 0 || d >= base) break;
            v = v * base + d;
            ++count;
            if (v > 0xFFFFFFFFull) fail(errc::InvalidNumber, col);
        }
        if (count == 0) return false;
        bool forceLong = false;
        if (at(k) == u'&') {
            forceLong = true;
            ++k;
        }
        m_i = k;
        Token& t = push(Tok::Number, col);
        if (!forceLong && v <= 0xFFFF)
            t.value = Variant::integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
        else
            t.value = Variant::longValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
        return true;
    }

    void string() {
        const int col = column();
        ++m_i;
        QString text;
        for (;;) {
            if (m_i >= m_n || m_s[m_i] == u'\r' || m_s[m_i] == u'\n') fail(errc::UnterminatedString, col);
            if (m_s[m_i] == u'"') {
                if (at(m_i + 1) == u'"') {
                    text += u'"';
                    m_i += 2;
                    continue;
                }
                ++m_i;
                break;
            }
            text += m_s[m_i++];
        }
        Token& t = push(Tok::String, col);
        t.text = text;
    }

    void symbol() {
        const int col = column();
        const QChar c = m_s[m_i];
        const QChar d = at(m_i + 1);
        Tok kind;
        int length = 1;
        switch (c.unicode()) {
        case '(': kind = Tok::LParen; break;
        case ')': kind = Tok::RParen; break;
        case ',': kind = Tok::Comma; break;
        case '.': kind = Tok::Dot; break;
        case ':': kind = Tok::Colon; break;
        case '+': kind = Tok::Plus; break;
        case '-': kind = Tok::Minus; break;
        case '*': kind = Tok::Star; break;
        case '/': kind = Tok::Slash; break;
        case '\\': kind = Tok::Backslash; break;
        case '^': kind = Tok::Caret; break;
        case '&': kind = Tok::Amp; break;
        case '=': kind = Tok::Eq; break;
        case '<':
            if (d == u'>') kind = Tok::Ne, length = 2;
            else if (d == u'=') kind = Tok::Le, length = 2;
            else kind = Tok::Lt;
            break;
        case '>':
            if (d == u'=') kind = Tok::Ge, length = 2;
            else kind = Tok::Gt;
            break;
        default: fail(errc::InvalidCharacter, col);
        }
        m_i += length;
        push(kind, col);
    }

    const QString& m_s;
    const int m_n;
    const bool m_hostNames;
    const bool m_lenient;
    int m_i = 0;
    int m_line = 1;
    int m_lineStart = 0;
    std::vector<Token> m_out;
    std::size_t m_next = 0;  // the next token of m_out that next() gives
};

}  // namespace

std::vector<Token> tokenize(const QString& source, bool hostNames) { return Lexer(source, hostNames).run(); }

class TokenScanner::Impl {
public:
    Impl(const QString& text, int offset, bool hostNames)
        : lexer(text, hostNames, true, std::clamp(offset, 0, int(text.size()))) {}
    Lexer lexer;
};

TokenScanner::TokenScanner(const QString& text, int offset, bool hostNames)
    : m_impl(std::make_unique<Impl>(text, offset, hostNames)) {}
TokenScanner::~TokenScanner() = default;
Token TokenScanner::next() { return m_impl->lexer.next(); }

}  // namespace script
