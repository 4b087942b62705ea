#pragma once
// Reading worked lines as a student with a calculator reads them: the
// figures as shown, worked exactly, against the result as shown.
//
// One line (read): parts joined by "=" ("Check 13.84 + 18.50 = 32.34",
// "Frequency = 1 / 0.005 = 200Hz"). A part is a label (words before the
// first "=" or up to a colon, such as "Check" or "New Av"; a text before
// the first "=" that goes on with a sign or a name with a number, "SUM X +
// Y" or "Total R1 + R2", is set aside whole and the chain after its "=" is
// worked, "= 3.2 + 4.5 = 7.7"), a figure (a
// number with its unit) or a sum of figures with + − × x ÷ / ^ √, powers
// written raised (²), brackets and the constant π. A figure may carry a unit
// with a prefix (k M G T m µ n p, and f a z y joined to a unit) that scales
// it, or a length or an area (mm cm m km, cm² m²); a figure alone in minutes
// or hours stands for its seconds (× 60, × 3600) beside a sum in seconds;
// other unit words (miles, rpm) ride along unscaled, and so do minutes and
// hours written in a sum.
// Wherever a sum stands next to a figure, the figure must be the sum worked
// exactly and rounded to the figure's places, halves away from zero. A figure
// written without a point claims the whole number: the sum must be it
// exactly, save a division of two whole numbers on a page that divides with
// a remainder (Options), which may also give its whole quotient, cut toward
// zero as whole division cuts it ("7 / 2 = 3", never 4). A figure after "≈" is the sum rounded, a whole one too. A figure
// after a figure in a chain ("= 0.00002772 = 27.72µs") shows the sum and the
// figure before it. A fraction of whole numbers may stand as a result
// ("= (1) / (36)"), the sum exactly. A remainder ("13 ÷ 2 = 6 remainder 1",
// "Modulo 11 = (152) / (11) = 9") is what the whole quotient leaves. A name
// run together with a number may be the label ("IB2 = ..."), and a name
// given again between "=" signs is no figure. A figure without a length
// beside a length may be in any unit of length. A comparison "x is > y",
// "x is <= y" must hold on the figures shown. One value given two ways with
// "or" between them: each way is read. A check with its gap ("Check 0.33333333
// × 3 = 0.99999999, 0.00000001 short of 1", "…, 0.00000002 over 100"): the
// product and its gap make the value checked. Short words of a sentence
// ("or", "of", "at") are no letters. A row that goes on from the figure
// above it ("× 12 = 6" hung from "= 507.5") is read with that figure, or
// with its fraction where it hangs from the digits after the point
// (continuation).
//
// Lines of a surface (readLines), each with its place:
//  - a comparison whose first figure stands apart on its left;
//  - an equation rewritten line by line ("10.01 = 2.35 + a" ... "a = 7.66"),
//    or a name worked and then given ("c = 2(a + b) 2 × (3.05 + 8.60)" ...
//    "c = 23.30cm"): every line, read as an equation in its one letter or
//    name, has the solution of the line above it; a line that gives the
//    letter a figure ("a = 7.66") has it rounded to the places shown;
//  - a row of terms ("+ 0.625 + 0.031 + 0.001", terms standing apart or
//    stepped down to make room, a mark such as "(.)" between groups) with
//    its total just under it ("Fractional part = 0.657"): each group adds up
//    to one of the totals shown under it;
//  - a table of values whose rows are named by formulas ("x values", "ax²",
//    "ax² + bx + c"): each figure is its row's formula worked from the
//    figures of its column and the letters the page gives, rounded halves
//    away from zero;
//  - a table of rows named by capital letters with a row of totals under
//    them: each total is the sum of the figures above it, rounded; its
//    columns headed by formulas of X and Y ("X²", "X × Y", "(X + Y)²"):
//    each cell is its formula worked from its row's X and Y, to the places
//    its column shows;
//  - a column headed "Sum" with the run it adds named ("5 weeks"): each sum
//    is that many figures of the column before it, up to its own row;
//  - numbers named by their base ("Decimal Number = 2.5", "Octal Equivalent
//    = 2.4", "Binary Number = 10.1", "Hexadecimal Equivalent = 2.8"): all
//    stand for the same value; an equivalent worked from a number given
//    comes to it within half a unit of its last place, or, where the page's
//    own note says it cuts them (Options), is cut: toward zero from it, short
//    by less than a unit of its last digit, never above it.
//
// Unread, with the reason (no excuse: the row is a finding unless it is
// named): a sum that goes on from a text before it, with only its result
// after its "=" ("+ 0.05 + 1 = 1.05", "Total + 1.30 × 2.80 = 18.20").
//
// Left out, by what the line is rather than where it stands (the reading
// says why, so that a line left out is never merely unread):
//  - lines with anything else: letters standing for values that no line
//    solves, functions (sin, log, modulo ...), subscripts, words between
//    figures ("6 remainder 1"), lists;
//  - on a page that writes binary (Options), lines written only with the
//    digits 0 and 1: binary sums and Boolean laws, which are not decimal
//    arithmetic; anywhere else such a line is read as decimal ("10 × 10 =
//    100");
//  - lines with hexadecimal figures written without their h (digits run
//    together with the letters A to F, "3F", "19.7A9"); on a page that
//    writes no such figures (Options), a unit joined to the end of a figure
//    ("12.52A", "4.7F") is its unit.
//
//  - a program's data: statements separated by colons with no sign
//    between figures ("LDA FF : STA 0500h : Upper byte = #05h"), an address
//    given what it holds ("content of addr 0504h = 56h").
//
// A hexadecimal figure marked with an h ("BAh", "FFFDh") is read as the
// whole number it writes, and a d after a whole figure ("186d") marks it
// decimal: "123 + 63 = 186d = BAh" is worked. An immediate value's # before
// a figure is no part of it, and a line in brackets is read inside them:
// "(0500h + #4h = 0504h)".
#include "tests/common/exactnumber.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace workedline {

using exactnumber::Fraction;
using exactnumber::Whole;

struct Token {
    enum Kind { Number, Plus, Minus, Times, Divide, Power, Open, Close, Word, Equals, Colon, Period, Other, Root };
    Kind kind = Other;
    QString text;
    Fraction value;     // Number: the value as written
    Fraction halfUnit;  // Number: half a unit of its last written place
    bool whole = false;  // Number: written without a point or exponent
    bool hexadecimal = false;  // Number: hexadecimal digits marked with an h ("BAh")
    bool spaceBefore = false;
    bool spaceAfter = false;
};

inline bool isSuperscript(QChar c) {
    return c == u'⁰' || c == u'¹' || c == u'²' || c == u'³' || (c >= u'⁴' && c <= u'⁹') || c == u'⁻';
}

inline int superscriptDigit(QChar c) {
    if (c == u'⁰') return 0;
    if (c == u'¹') return 1;
    if (c == u'²') return 2;
    if (c == u'³') return 3;
    return c.unicode() - u'⁴' + 4;
}

// A unit word: the power of ten it scales its figure by, and its kind
// (lengths and areas, whose units convert; any other).
struct Unit {
    enum Family { Plain, Length, Area };
    int scale = 0;
    Family family = Plain;
    int seconds = 1;  // a unit of time: the seconds in one (60 a minute, 3600 an hour)
};

// The units of length and of area, each by its power of ten from the metre.
inline const std::vector<std::pair<QString, Unit>>& familyUnits() {
    static const std::vector<std::pair<QString, Unit>> units = {
        {QStringLiteral("mm"), {-3, Unit::Length}},  {QStringLiteral("cm"), {-2, Unit::Length}},
        {QStringLiteral("m"), {0, Unit::Length}},    {QStringLiteral("km"), {3, Unit::Length}},
        {QStringLiteral("mm²"), {-6, Unit::Area}},   {QStringLiteral("cm²"), {-4, Unit::Area}},
        {QStringLiteral("m²"), {0, Unit::Area}},     {QStringLiteral("km²"), {6, Unit::Area}}};
    return units;
}

// The unit a word after a figure stands for, or nothing for a word that is
// no unit. Plain unit words (miles, hours) scale by one.
inline std::optional<Unit> unitOf(const QString& word) {
    for (const auto& [name, unit] : familyUnits())
        if (word == name) return unit;
    static const QStringList units = {QStringLiteral("Hz"),   QStringLiteral("V"),    QStringLiteral("A"),
                                      QStringLiteral("F"),    QStringLiteral("H"),    QStringLiteral("s"),
                                      QStringLiteral("W"),    QStringLiteral("Ω"),    QStringLiteral("ohm"),
                                      QStringLiteral("ohms"), QStringLiteral("Ohm"),  QStringLiteral("Ohms"),
                                      QStringLiteral("J"),    QStringLiteral("C"),    QStringLiteral("%"),
                                      QStringLiteral("°"),    QStringLiteral("sec"),  QStringLiteral("secs"),
                                      QStringLiteral("bytes"), QStringLiteral("byte"), QStringLiteral("Bytes"),
                                      QStringLiteral("bits"), QStringLiteral("bit"),  QStringLiteral("B"),
                                      QStringLiteral("bps"),  QStringLiteral("R")};
    const auto prefix = [](QChar p) -> std::optional<int> {
        switch (p.unicode()) {
        case u'T': return 12;
        case u'G': return 9;
        case u'M': return 6;
        case u'k':
        case u'K': return 3;
        case u'm': return -3;
        case u'µ':
        case u'μ':
        case u'u': return -6;
        case u'n': return -9;
        case u'p': return -12;
        default: return std::nullopt;
        }
    };
    // Minutes and hours: a figure in them is seconds ÷ 60, ÷ 3600.
    static const QStringList minutes = {QStringLiteral("min"), QStringLiteral("mins"), QStringLiteral("minute"),
                                        QStringLiteral("minutes")};
    static const QStringList hours = {QStringLiteral("hr"), QStringLiteral("hrs"), QStringLiteral("hour"),
                                      QStringLiteral("hours")};
    if (minutes.contains(word)) return Unit{0, Unit::Plain, 60};
    if (hours.contains(word)) return Unit{0, Unit::Plain, 3600};
    if (units.contains(word) || word.contains(u'.')) return Unit{};
    if (word.size() == 1) {
        if (const auto p = prefix(word[0])) return Unit{*p};
        return std::nullopt;
    }
    if (units.contains(word.mid(1)) && prefix(word[0])) return Unit{*prefix(word[0])};
    // The smallest prefixes only before a unit (fs, aF): alone, a letter
    // such as a or y is more likely a name than a prefix.
    static const QString smallPrefixes = QStringLiteral("fazy");
    if (units.contains(word.mid(1)) && smallPrefixes.contains(word[0]))
        return Unit{-15 - 3 * static_cast<int>(smallPrefixes.indexOf(word[0]))};
    if (word.size() >= 3) return Unit{};
    return std::nullopt;
}

inline Token numberToken(const std::string& digits, int places, int exponent, bool whole, const QString& text) {
    Token t;
    t.kind = Token::Number;
    t.text = text;
    t.value = Fraction::decimal(digits, exponent - places);
    t.halfUnit = Fraction::decimal("5", exponent - places - 1);
    t.whole = whole;
    return t;
}

// Where a hexadecimal figure marked with an h that starts at `i` ends (past
// its h), or `i` where none does: digits 0 to 9 and A to F standing alone,
// the h closing them.
inline qsizetype hexadecimalEnd(const QString& line, qsizetype i) {
    const auto joins = [](QChar c) { return c.isLetterOrNumber() || c == u'.'; };
    if (i > 0 && joins(line[i - 1])) return i;
    qsizetype j = i;
    while (j < line.size() && (line[j].isDigit() || (line[j] >= u'A' && line[j] <= u'F')) && line[j].unicode() < 128) ++j;
    if (j == i || j >= line.size() || line[j] != u'h') return i;
    if (j + 1 < line.size() && joins(line[j + 1]) && !(line[j + 1] == u'.' && (j + 2 >= line.size() || !line[j + 2].isDigit())))
        return i;
    return j + 1;
}

inline Whole hexadecimalValue(const QString& digits) {
    Whole v;
    for (const QChar c : digits) v = v * Whole(16) + Whole(c.isDigit() ? c.unicode() - u'0' : c.unicode() - u'A' + 10);
    return v;
}

inline std::vector<Token> tokens(const QString& line) {
    std::vector<Token> out;
    const auto isDigit = [&](qsizetype i) { return i < line.size() && line[i] >= u'0' && line[i] <= u'9'; };
    bool space = false;
    qsizetype i = 0;
    const auto push = [&](Token t) {
        t.spaceBefore = space;
        if (!out.empty()) out.back().spaceAfter = space;
        space = false;
        out.push_back(std::move(t));
    };
    const auto simple = [&](Token::Kind kind, const QString& text) {
        Token t;
        t.kind = kind;
        t.text = text;
        push(t);
    };
    while (i < line.size()) {
        const QChar c = line[i];
        if (c.isSpace()) {
            space = true;
            ++i;
            continue;
        }
        // A hexadecimal figure marked with an h ("BAh", "00FFh", "12h"): a
        // whole number standing alone, its digits 0 to 9 and A to F.
        if (const qsizetype end = hexadecimalEnd(line, i); end > i) {
            Token t;
            t.kind = Token::Number;
            t.text = line.mid(i, end - i);
            t.value = Fraction(hexadecimalValue(line.mid(i, end - 1 - i)));
            t.halfUnit = Fraction::of(1, 2);
            t.whole = true;
            t.hexadecimal = true;
            push(t);
            i = end;
            continue;
        }
        if (isDigit(i) || (c == u'.' && isDigit(i + 1))) {
            const qsizetype start = i;
            std::string digits;
            int places = 0;
            bool whole = true;
            while (isDigit(i)) digits += static_cast<char>(line[i++].unicode());
            // Thousands written with commas: "1,234".
            while (i + 3 < line.size() + 0 && line[i] == u',' && isDigit(i + 1) && isDigit(i + 2) && isDigit(i + 3) &&
                   !isDigit(i + 4) && !digits.empty()) {
                for (int k = 1; k <= 3; ++k) digits += static_cast<char>(line[i + k].unicode());
                i += 4;
            }
            if (i < line.size() && line[i] == u'.' && isDigit(i + 1)) {
                whole = false;
                ++i;
                while (isDigit(i)) {
                    digits += static_cast<char>(line[i++].unicode());
                    ++places;
                }
            }
            int exponent = 0;
            if (i < line.size() && (line[i] == u'E' || line[i] == u'e')) {
                qsizetype j = i + 1;
                int sign = 1;
                if (j < line.size() && (line[j] == u'-' || line[j] == u'+' || line[j] == u'−')) {
                    sign = line[j] == u'+' ? 1 : -1;
                    ++j;
                }
                if (isDigit(j)) {
                    int e = 0;
                    while (isDigit(j)) e = e * 10 + (line[j++].unicode() - u'0');
                    exponent = sign * e;
                    whole = false;
                    i = j;
                }
            }
            push(numberToken(digits, places, exponent, whole, line.mid(start, i - start)));
            continue;
        }
        if (isSuperscript(c)) {
            simple(Token::Power, QString());  // the raised figure shows the power
            if (line[i] == u'⁻') {
                simple(Token::Minus, QStringLiteral("-"));
                ++i;
            }
            const qsizetype start = i;
            std::string digits;
            while (i < line.size() && isSuperscript(line[i]) && line[i] != u'⁻')
                digits += static_cast<char>('0' + superscriptDigit(line[i++]));
            if (digits.empty()) {
                simple(Token::Other, line.mid(start, 1));
                ++i;
                continue;
            }
            push(numberToken(digits, 0, 0, true, line.mid(start, i - start)));
            continue;
        }
        if (c.isLetter()) {
            const qsizetype start = i;
            while (i < line.size() && line[i].isLetter()) ++i;
            // An abbreviation with points ("m.p.h.") is one word.
            bool dotted = false;
            while (i + 1 < line.size() && line[i] == u'.' && line[i + 1].isLetter()) {
                dotted = true;
                i += 2;
                while (i < line.size() && line[i].isLetter()) ++i;
            }
            if (dotted && i < line.size() && line[i] == u'.') ++i;
            // An area's raised 2 belongs to its unit ("cm²").
            if (i < line.size() && line[i] == u'²' && unitOf(line.mid(start, i - start) + u'²') &&
                unitOf(line.mid(start, i - start) + u'²')->family == Unit::Area)
                ++i;
            const QString word = line.mid(start, i - start);
            // "x" standing alone between blanks is a times sign.
            const bool spaced = space && i < line.size() && line[i].isSpace();
            simple(word == u"x" && spaced ? Token::Times : Token::Word, word);
            continue;
        }
        ++i;
        switch (c.unicode()) {
        case u'+': simple(Token::Plus, c); break;
        case u'-':
        case u'−':
        case u'–': simple(Token::Minus, c); break;
        case u'×':
        case u'*':
        case u'·': simple(Token::Times, c); break;
        case u'÷':
        case u'/': simple(Token::Divide, c); break;
        case u'^': simple(Token::Power, c); break;
        case u'√': simple(Token::Root, c); break;
        case u'(':
        case u'[':
        case u'{': simple(Token::Open, c); break;
        case u')':
        case u']':
        case u'}': simple(Token::Close, c); break;
        case u'=':
        case u'≈': simple(Token::Equals, c); break;
        case u':': simple(Token::Colon, c); break;
        case u'.': simple(Token::Period, c); break;
        case u'%':
        case u'°': simple(Token::Word, c); break;
        case u'£':
        case u'$':
        case u'€': break;  // a currency sign before its figure
        case u'#':
            // An immediate value's mark before its figure ("#4h", "#FAh").
            if (hexadecimalEnd(line, i) > i || isDigit(i)) break;
            simple(Token::Other, c);
            break;
        default: simple(Token::Other, c); break;
        }
    }
    if (!out.empty()) out.back().spaceAfter = true;
    return out;
}

// Words that make a line something other than decimal arithmetic.
inline bool foreignWord(const QString& word) {
    static const QStringList words = {
        QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),  QStringLiteral("log"),
        QStringLiteral("ln"),  QStringLiteral("lg"),  QStringLiteral("sqrt"), QStringLiteral("exp"),
        QStringLiteral("mod"), QStringLiteral("div"), QStringLiteral("rem"),  QStringLiteral("remainder"),
        QStringLiteral("carry"), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
        QStringLiteral("XOR"), QStringLiteral("root"), QStringLiteral("antilog"), QStringLiteral("Remainder"),
        QStringLiteral("Carry"), QStringLiteral("MOD"), QStringLiteral("DIV"), QStringLiteral("modulo")};
    return words.contains(word) || words.contains(word.toLower());
}

// A value that may hold letters standing for unknowns, each to the first
// power: c + k₁a + k₂b. A product of two letters is no such value.
struct Linear {
    Fraction constant;
    std::map<QString, Fraction> letters;  // each with its non-zero coefficient
    bool plain() const { return letters.empty(); }
};

inline Linear operator+(const Linear& a, const Linear& b) {
    Linear r = a;
    r.constant = a.constant + b.constant;
    for (const auto& [name, k] : b.letters) {
        const Fraction sum = r.letters.count(name) ? r.letters[name] + k : k;
        if (sum.isZero()) r.letters.erase(name);
        else r.letters[name] = sum;
    }
    return r;
}

inline Linear scaled(const Linear& a, const Fraction& f) {
    Linear r;
    r.constant = a.constant * f;
    if (!f.isZero())
        for (const auto& [name, k] : a.letters) r.letters[name] = k * f;
    return r;
}

inline Linear negated(const Linear& a) { return scaled(a, Fraction(-1)); }

// One part between "=" signs, worked.
struct Part {
    bool ok = false;        // the part is a figure or a sum
    int operators = 0;      // + − × ÷ ^ √ between figures
    int numbers = 0;        // figures written
    bool dividesByZero = false;
    bool wholeDivision = false;  // whole numbers with one division and nothing else
    bool whole = false;          // one figure written without a point
    bool lettersOnly = false;    // words alone: a name ("Frequency", "Total cost")
    Unit::Family family = Unit::Plain;  // lengths or areas in it
    Fraction value;     // its value, where it holds no letter
    Fraction halfUnit;  // a figure's half unit, scaled by its unit
    Linear linear;      // its value with the letters it holds
    int seconds = 1;    // a figure alone in minutes (60) or hours (3600)
    bool time = false;  // a sum with a figure in minutes or hours in it
    QString text;
};

class PartReader {
public:
    // With `letters`, a letter standing alone or after a figure ("2a",
    // "10.01 × a") is an unknown; without, it makes the part no sum.
    explicit PartReader(const std::vector<Token>& t, bool letters = false) : m_t(t), m_letters(letters) {}

    Part read() {
        Part part;
        // A full stop that ends the sentence.
        size_t end = m_t.size();
        if (end > 0 && m_t[end - 1].kind == Token::Period) --end;
        m_end = end;
        if (m_end == 0) return part;
        bool allWhole = true;
        int divisions = 0;
        bool words = true;
        for (size_t k = 0; k < m_end; ++k) {
            if (m_t[k].kind == Token::Number) {
                ++part.numbers;
                allWhole = allWhole && m_t[k].whole;
            }
            if (m_t[k].kind == Token::Divide) ++divisions;
            words = words && m_t[k].kind == Token::Word;
        }
        for (size_t k = 0; k < m_end; ++k) {
            if (k > 0 && m_t[k].spaceBefore) part.text += u' ';
            part.text += m_t[k].text;
        }
        if (words && m_letters) {
            // A name of words stands for one unknown.
            part.ok = true;
            part.lettersOnly = true;
            part.linear.letters[part.text] = Fraction(1);
            return part;
        }
        part.linear = expression();
        part.ok = m_ok && m_at == m_end && (m_letters || part.linear.plain());
        part.value = part.linear.constant;
        part.operators = m_operators;
        part.dividesByZero = m_divZero;
        part.halfUnit = m_halfUnit;
        part.family = m_family;
        part.seconds = m_operators == 0 ? m_seconds : 1;
        part.time = m_operators > 0 && m_seconds != 1;
        part.wholeDivision = allWhole && divisions == 1 && m_operators == 1 && part.numbers == 2;
        part.whole = part.numbers == 1 && allWhole;
        return part;
    }

private:
    const Token* peek(size_t ahead = 0) const { return m_at + ahead < m_end ? &m_t[m_at + ahead] : nullptr; }
    bool next(Token::Kind k) {
        if (peek() && peek()->kind == k) {
            ++m_at;
            return true;
        }
        return false;
    }
    Linear fail() {
        m_ok = false;
        return {};
    }
    Linear expression() {
        Linear v = term();
        while (m_ok && peek() && (peek()->kind == Token::Plus || peek()->kind == Token::Minus)) {
            const bool plus = peek()->kind == Token::Plus;
            ++m_at;
            ++m_operators;
            const Linear r = term();
            v = plus ? v + r : v + negated(r);
        }
        return v;
    }
    Linear product(const Linear& a, const Linear& b) {
        if (a.plain()) return scaled(b, a.constant);
        if (b.plain()) return scaled(a, b.constant);
        return fail();  // a product of unknowns
    }
    Linear term() {
        Linear v = unary();
        while (m_ok && peek() && (peek()->kind == Token::Times || peek()->kind == Token::Divide)) {
            const bool times = peek()->kind == Token::Times;
            ++m_at;
            ++m_operators;
            const Linear r = unary();
            if (!m_ok) return v;
            if (times) v = product(v, r);
            else if (!r.plain()) return fail();
            else if (r.constant.isZero()) m_divZero = true;
            else v = scaled(v, Fraction(1) / r.constant);
        }
        return v;
    }
    Linear unary() {
        if (next(Token::Minus)) return negated(unary());
        if (next(Token::Plus)) return unary();
        if (next(Token::Root)) {
            ++m_operators;
            const Linear v = powered();
            if (!m_ok || !v.plain() || v.constant.negative()) return fail();
            Linear r;
            r.constant = v.constant.root();
            return r;
        }
        return powered();
    }
    // A power binds to its figure, before a sign: −2² is −4.
    Linear powered() {
        const Linear base = primary();
        if (!m_ok || !next(Token::Power)) return base;
        ++m_operators;
        // The exponent: a whole number, perhaps negative.
        const bool negative = next(Token::Minus);
        const Token* e = peek();
        if (!e || e->kind != Token::Number || !e->whole || e->text.size() > 3) return fail();
        ++m_at;
        const int n = std::stoi(e->value.toDecimal(0));
        if (!base.plain()) return n == 1 && !negative ? base : fail();
        Fraction v(1);
        for (int k = 0; k < n; ++k) v = v * base.constant;
        if (negative) {
            if (v.isZero()) {
                m_divZero = true;
                return {};
            }
            v = Fraction(1) / v;
        }
        Linear r;
        r.constant = v;
        return r;
    }
    static bool isLetterWord(const Token& t) {
        return t.kind == Token::Word && t.text.size() == 1 && t.text[0].isLetter() && t.text != u"π";
    }
    Linear letter() {
        Linear r;
        r.letters[m_t[m_at++].text] = Fraction(1);
        return r;
    }
    Linear primary() {
        const Token* t = peek();
        if (!t) return fail();
        if (t->kind == Token::Open) {
            ++m_at;
            const Linear v = expression();
            if (!next(Token::Close)) return fail();
            return v;
        }
        if (t->kind == Token::Word && (t->text == u"π" || t->text == u"pi")) {
            ++m_at;
            Linear r;
            r.constant = Fraction::decimal("3.14159265358979323846264338327950288");
            return r;
        }
        if (m_letters && isLetterWord(*t)) return letter();
        if (t->kind != Token::Number) return fail();
        ++m_at;
        Fraction v = t->value;
        Fraction half = t->halfUnit;
        // A letter or a bracket run on after a figure multiplies it ("2a", "2(a + b)").
        if (m_letters && peek() && !peek()->spaceBefore) {
            if (isLetterWord(*peek()) && !unitOf(peek()->text)) {
                Linear r;
                r.constant = v;
                return product(r, letter());
            }
            if (peek()->kind == Token::Open) {
                Linear r;
                r.constant = v;
                return product(r, primary());
            }
        }
        // Its unit: the first word may scale it, the words after ride along.
        bool first = true;
        while (peek() && peek()->kind == Token::Word && peek()->text != u"π" && peek()->text != u"pi") {
            const std::optional<Unit> unit = unitOf(peek()->text);
            if (!unit) return fail();
            if (first && unit->scale != 0) {
                const Fraction factor = Fraction::decimal("1", unit->scale);
                v = v * factor;
                half = half * factor;
            }
            if (first && unit->family != Unit::Plain) m_family = unit->family;
            if (first && unit->seconds != 1) m_seconds = unit->seconds;
            first = false;
            ++m_at;
            // A unit per another ("Kbytes/sec").
            if (peek() && peek()->kind == Token::Divide && m_at + 1 < m_end && m_t[m_at + 1].kind == Token::Word &&
                unitOf(m_t[m_at + 1].text))
                ++m_at;
        }
        m_halfUnit = half;
        Linear r;
        r.constant = v;
        return r;
    }

    const std::vector<Token>& m_t;
    const bool m_letters;
    size_t m_at = 0;
    size_t m_end = 0;
    bool m_ok = true;
    bool m_divZero = false;
    int m_operators = 0;
    Fraction m_halfUnit;
    Unit::Family m_family = Unit::Plain;
    int m_seconds = 1;
};

// One sum beside its figure, worked.
struct Verdict {
    QString sum;      // as shown
    QString figure;   // as shown
    QString worked;   // the sum worked exactly, to a few more places than the figure
    bool holds = false;
    // The figure is its sum rounded (the sum does not end at its places),
    // written with `places` places after the point.
    bool rounded = false;
    int places = 0;
    int significant = 0;  // its digits from the first that is not 0
    Fraction value;       // the sum worked exactly
};

// The places a figure is written with: its digits after the point.
inline int placesWritten(const QString& figure) {
    static const QRegularExpression point(QStringLiteral(R"(\.(\d+))"));
    const QRegularExpressionMatch m = point.match(figure);
    return m.hasMatch() ? static_cast<int>(m.capturedLength(1)) : 0;
}

// The significant digits a figure is written with: from its first digit
// that is not 0 to its last.
inline int significantWritten(const QString& figure) {
    static const QRegularExpression number(QStringLiteral(R"(\d*\.?\d+)"));
    QString digits = number.match(figure).captured(0).remove(u'.');
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    return static_cast<int>(digits.size());
}

struct Reading {
    bool arithmetic = false;  // the line is decimal arithmetic with at least one sum beside a figure
    std::vector<Verdict> verdicts;
    QString leftOut;  // why a line is no decimal arithmetic, where its words or figures say so
    // Why a line that may hold sums cannot be worked alone (a sum that goes
    // on from a text before it): no excuse, the line stays unread.
    QString unread;
};

// What a page allows that a figure alone does not say.
struct Options {
    // The page divides whole numbers with a remainder: a whole figure beside
    // a division of two whole numbers may be its quotient cut toward zero.
    bool wholeQuotients = false;
    // The page says it cuts the digits of a number it converts to another
    // base: an equivalent may be a whole unit of its last digit short.
    bool cutsBaseDigits = false;
    // The page writes binary numbers or Boolean values: a line of the
    // digits 0 and 1 alone is binary or Boolean, not decimal arithmetic.
    bool writesBinary = false;
    // The page writes hexadecimal figures without their h ("3F", "19.7A9"):
    // a letter A to F joined to a figure is a digit of it, never a unit.
    bool writesHexadecimal = false;
};

// Whether a text of a page is its note that it cuts the digits of what it
// converts ("The fraction is cut after 12 binary places, so after 4 octal
// places."): a count of places it cuts after. A transistor cut off, a
// "cut-off" voltage or an address "truncated here to six digits" is no such
// note.
inline bool saysItCutsDigits(const QString& text) {
    static const QRegularExpression note(QStringLiteral(R"(\b(?:is cut|are cut|truncated) after \d+ [a-z ]*places?\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return note.match(text).hasMatch();
}

// Figures written in E-notation ("2.00002E-05", "1.382441E+07"): the power
// of ten after an E with its sign, which no student copies as a number.
inline QStringList eNotationIn(const QString& line) {
    static const QRegularExpression pattern(QStringLiteral(R"((?<![0-9A-Za-z.])[0-9]*\.?[0-9]+E[-+−][0-9]+)"));
    QStringList found;
    for (auto m = pattern.globalMatch(line); m.hasNext();) found << m.next().captured(0);
    return found;
}

inline int placesOf(const Fraction& halfUnit) {
    // Half a unit of the last place is 5 × 10^-(places + 1).
    int places = -1;
    Fraction h = halfUnit;
    const Fraction ten(10);
    while (h < Fraction::decimal("5") && places < 40) {
        h = h * ten;
        ++places;
    }
    return std::max(places, 0);
}

// Whether `figure`, written with half a unit `half`, is `sum` as the
// program shows it: rounded to the figure's places with halves away from
// zero; a figure written whole is the sum exactly (a figure without places
// claims a value that ends there), save for a division of two whole numbers
// (`quotient`), which may give its whole quotient: the quotient cut toward
// zero, the remainder left over, as whole division works. Never rounded:
// 7 / 2 is 3, not 4.
inline bool shows(const Fraction& sum, const Fraction& figure, const Fraction& half, bool figureWhole, bool quotient) {
    const Fraction gap = (sum - figure).abs();
    if (gap.isZero()) return true;
    if (figureWhole) return quotient && figure == Fraction(sum.truncated());
    return gap < half || (gap == half && figure.abs() > sum.abs());
}

// The same for two parts of a line: a figure without a length or an area
// beside a sum with one (or the other way round) may be in any unit of it.
// After "≈" a figure is the sum rounded to its places, a whole one too.
inline bool partShows(const Part& sum, const Part& figure, bool about = false, bool wholeQuotients = false) {
    if (sum.dividesByZero) return false;
    if (about) {
        Part rounded = figure;
        rounded.whole = false;
        return partShows(sum, rounded);
    }
    const bool quotient = sum.wholeDivision && wholeQuotients;
    if (sum.family == figure.family || (sum.family != Unit::Plain && figure.family != Unit::Plain))
        return shows(sum.value, figure.value, figure.halfUnit, figure.whole, quotient);
    const Unit::Family family = sum.family == Unit::Plain ? figure.family : sum.family;
    for (const auto& [name, unit] : familyUnits()) {
        if (unit.family != family) continue;
        const Fraction factor = Fraction::decimal("1", unit.scale);
        if (sum.family == Unit::Plain && shows(sum.value * factor, figure.value, figure.halfUnit, figure.whole, quotient))
            return true;
        if (figure.family == Unit::Plain &&
            shows(sum.value, figure.value * factor, figure.halfUnit * factor, figure.whole, quotient))
            return true;
    }
    return false;
}

inline QString workedText(const Fraction& value, const Fraction& half) {
    return QString::fromStdString(value.toDecimal(placesOf(half) + 3));
}

inline QString joined(const std::vector<Token>& t, size_t from, size_t to) {
    QString s;
    for (size_t k = from; k < to; ++k) {
        if (k > from && t[k].spaceBefore) s += u' ';
        s += t[k].text;
    }
    return s;
}

// A figure standing alone in tokens [from, to): a number, perhaps signed or
// in brackets ("-3.12", "(-9.52)").
inline std::optional<Part> figureIn(const std::vector<Token>& t, size_t from, size_t to) {
    if (from >= to) return std::nullopt;
    const std::vector<Token> span(t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(to));
    const Part p = PartReader(span).read();
    if (!p.ok || p.operators != 0 || p.numbers != 1) return std::nullopt;
    return p;
}

// A comparison "x is > y" (or < >= <= =), worked on the figures shown.
inline std::optional<Verdict> comparison(const std::vector<Token>& t) {
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i].kind != Token::Word || t[i].text.toLower() != u"is") continue;
        size_t j = i + 1;
        QString sign;
        while (j < t.size() && sign.size() < 2 &&
               ((t[j].kind == Token::Other && (t[j].text == u">" || t[j].text == u"<")) || t[j].kind == Token::Equals ||
                (t[j].kind == Token::Other && (t[j].text == u"≤" || t[j].text == u"≥"))))
            sign += t[j++].text;
        if (sign.isEmpty()) continue;
        // The figures next to it: the longest that stand alone.
        std::optional<Part> left, right;
        for (size_t from = i >= 4 ? i - 4 : 0; from < i && !left; ++from) left = figureIn(t, from, i);
        for (size_t to = std::min(t.size(), j + 4); to > j && !right; --to) right = figureIn(t, j, to);
        if (!left || !right) return std::nullopt;
        const Fraction& a = left->value;
        const Fraction& b = right->value;
        bool holds = false;
        if (sign == u">") holds = a > b;
        else if (sign == u"<") holds = a < b;
        else if (sign == u">=" || sign == u"≥") holds = a >= b;
        else if (sign == u"<=" || sign == u"≤") holds = a <= b;
        else if (sign == u"=") holds = a == b;
        else return std::nullopt;
        Verdict v;
        v.sum = left->text + u' ' + sign + u' ' + right->text;
        v.figure = QStringLiteral("so");
        v.worked = holds ? QStringLiteral("so") : QStringLiteral("not so");
        v.holds = holds;
        return v;
    }
    return std::nullopt;
}

// A whole division with its remainder: "13 ÷ 2 = 6 remainder 1",
// "(110) / (2) = 55 Remainder 0". The quotient is the dividend's whole
// quotient, cut toward zero, and the remainder what it leaves: 0 up to the
// divisor.
inline std::optional<Verdict> remainderLine(const std::vector<Token>& t, size_t start) {
    size_t word = t.size();
    for (size_t k = start; k < t.size(); ++k)
        if (t[k].kind == Token::Word && (t[k].text.toLower() == u"remainder" || t[k].text.toLower() == u"rem")) word = k;
    if (word == t.size() || word + 1 >= t.size()) return std::nullopt;
    const std::optional<Part> remainder = figureIn(t, word + 1, t.size());
    size_t equals = word;
    while (equals > start && t[equals - 1].kind != Token::Equals) --equals;
    if (equals == start) return std::nullopt;
    --equals;  // the "=" before the quotient
    size_t from = equals;
    while (from > start && t[from - 1].kind != Token::Equals) --from;
    const std::optional<Part> quotient = figureIn(t, equals + 1, word);
    const std::vector<Token> division(t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(equals));
    const Part sum = PartReader(division).read();
    if (!remainder || !quotient || !remainder->whole || !quotient->whole || !sum.ok || !sum.wholeDivision) return std::nullopt;
    // The divisor: the figure after the division sign, with its sign.
    Fraction divisor;
    for (size_t k = 0; k < division.size(); ++k)
        if (division[k].kind == Token::Divide) {
            size_t d = k + 1;
            bool negative = false;
            while (d < division.size() && division[d].kind != Token::Number) negative = negative != (division[d++].kind == Token::Minus);
            if (d < division.size()) divisor = negative ? -division[d].value : division[d].value;
        }
    Verdict v;
    v.sum = sum.text;
    v.figure = joined(t, equals + 1, t.size());
    if (sum.dividesByZero || divisor.isZero()) {
        v.worked = QStringLiteral("a division by 0");
        return v;
    }
    const Fraction dividend = sum.value * divisor;
    const Fraction whole(sum.value.truncated());
    const Fraction left = dividend - whole * divisor;
    v.worked = QStringLiteral("%1 remainder %2").arg(QString::fromStdString(whole.toDecimal(0)),
                                                     QString::fromStdString(left.toDecimal(0)));
    v.holds = quotient->value == whole && remainder->value == left;
    return v;
}

// A remainder named by its label: "Modulo 11 (note remainder) = 152 / 11 =
// 9", a division of whole numbers by the modulus with the remainder it
// leaves after it.
inline std::optional<Verdict> moduloLine(const std::vector<Token>& t) {
    size_t start = 0;
    while (start < t.size() && t[start].kind != Token::Equals) ++start;
    std::optional<Fraction> modulus;
    for (size_t k = 0; k + 1 < start; ++k)
        if (t[k].kind == Token::Word && t[k].text.toLower() == u"modulo" && t[k + 1].kind == Token::Number && t[k + 1].whole)
            modulus = t[k + 1].value;
    if (!modulus || start >= t.size()) return std::nullopt;
    std::vector<std::vector<Token>> parts(1);
    for (size_t k = start; k < t.size(); ++k) {
        if (t[k].kind == Token::Equals) parts.emplace_back();
        else parts.back().push_back(t[k]);
    }
    // "= a / m = r": the label's "=" leaves an empty part first.
    std::erase_if(parts, [](const std::vector<Token>& p) { return p.empty(); });
    if (parts.size() != 2) return std::nullopt;
    // A note after the remainder ("= 1 Data entry invalid (re-key).").
    for (size_t k = 1; k < parts[1].size(); ++k)
        if (parts[1][k].kind == Token::Word && parts[1][k].spaceBefore) {
            parts[1].resize(k);
            break;
        }
    const Part division = PartReader(parts[0]).read();
    const std::optional<Part> remainder = figureIn(parts[1], 0, parts[1].size());
    if (!division.ok || !division.wholeDivision || !remainder || !remainder->whole || modulus->isZero()) return std::nullopt;
    const Fraction dividend = division.value * *modulus;
    if (division.value * *modulus != dividend || !(Fraction(dividend.truncated()) == dividend)) return std::nullopt;
    const Fraction left = dividend - Fraction(division.value.truncated()) * *modulus;
    Verdict v;
    v.sum = division.text + QStringLiteral(" modulo ") + QString::fromStdString(modulus->toDecimal(0));
    v.figure = remainder->text;
    v.worked = QStringLiteral("remainder ") + QString::fromStdString(left.toDecimal(0));
    v.holds = remainder->value == left;
    return v;
}

inline Reading read(const QString& line, const Options& options = {});

// Words of a sentence that stand for no value: a row that holds them is
// words around its sums, never letters standing for values.
inline bool sentenceWord(const QString& word) {
    static const QStringList words = {
        QStringLiteral("or"), QStringLiteral("of"), QStringLiteral("at"), QStringLiteral("to"), QStringLiteral("in"),
        QStringLiteral("on"), QStringLiteral("by"), QStringLiteral("is"), QStringLiteral("as"), QStringLiteral("an"),
        QStringLiteral("if"), QStringLiteral("be"), QStringLiteral("it"), QStringLiteral("so"), QStringLiteral("no"),
        QStringLiteral("up"), QStringLiteral("we"), QStringLiteral("do")};
    return words.contains(word.toLower());
}

// A letter or two standing for a value ("a", "xy"): no unit, no word of a
// sentence, not π.
inline bool letterForAValue(const Token& t) {
    return t.kind == Token::Word && t.text.size() <= 2 && t.text != u"π" && !unitOf(t.text) && !sentenceWord(t.text) &&
           std::all_of(t.text.begin(), t.text.end(), [](QChar c) { return c.isLetter(); });
}

// A row that gives one value two ways, "or" between them ("(-63.2) ÷ 51.723
// = (-1.22189355) ....or.... ((-63.2)) / (51.723) = (-1.22189355)", "320 ×
// 200 = 64000 pixels or RAM locations."): each way with "=" is read as a
// line of its own; a way of words alone names the value again. A way with
// figures and no "=" leaves the row unread.
inline std::optional<Reading> alternatives(const QString& line, const Options& options) {
    static const QRegularExpression orWord(QStringLiteral(R"((?:^|[\s.])\.*\bor\b\.*(?=[\s.]|$))"));
    if (!orWord.match(line).hasMatch()) return std::nullopt;
    Reading all;
    bool unread = false;
    for (const QString& way : line.split(orWord)) {
        if (!way.contains(u'=')) {
            unread = unread || std::any_of(way.begin(), way.end(), [](QChar c) { return c.isDigit(); });
            continue;
        }
        const Reading r = read(way, options);
        if (!r.arithmetic) {
            unread = unread || r.leftOut.isEmpty();
            if (!r.leftOut.isEmpty()) all.leftOut = r.leftOut;
        }
        all.verdicts.insert(all.verdicts.end(), r.verdicts.begin(), r.verdicts.end());
    }
    all.arithmetic = !all.verdicts.empty() && !unread;
    if (unread) all.leftOut.clear();
    return all;
}

// A check with a note of how far its product falls from the value it
// checks: "Check 0.33333333 × 3 = 0.99999999, 0.00000001 short of 1"
// (the product and the gap make the value), "…, 0.00000002 over 100" (the
// product less the gap).
inline std::optional<Reading> checkWithItsGap(const QString& line, const Options& options) {
    static const QRegularExpression note(QStringLiteral(
        R"(^(.*=\s*(\(?[-−]?[0-9.]+\)?))\s*,\s*(\(?[-−]?[0-9.]+\)?)\s+(short of|over)\s+(\(?[-−]?[0-9.]+\)?)\s*\.?$)"));
    const QRegularExpressionMatch m = note.match(line.simplified());
    if (!m.hasMatch()) return std::nullopt;
    const auto figure = [](const QString& text) {
        const std::vector<Token> t = tokens(text);
        return figureIn(t, 0, t.size());
    };
    const std::optional<Part> product = figure(m.captured(2)), gap = figure(m.captured(3)), value = figure(m.captured(5));
    if (!product || !gap || !value) return std::nullopt;
    Reading r = read(m.captured(1), options);
    const bool shortOf = m.captured(4) == u"short of";
    Verdict v;
    v.sum = QStringLiteral("%1 %2 %3").arg(product->text, shortOf ? QStringLiteral("+") : QStringLiteral("−"), gap->text);
    v.figure = value->text;
    const Fraction made = shortOf ? product->value + gap->value : product->value - gap->value;
    v.worked = QString::fromStdString(made.toDecimal(placesOf(gap->halfUnit) + 1));
    v.holds = made == value->value && !gap->value.negative() && !gap->value.isZero();
    r.verdicts.push_back(v);
    r.arithmetic = true;
    r.leftOut.clear();
    return r;
}

// A line in brackets that close only at its end ("(0500h + #4h = 0504h)"):
// what they hold.
inline std::optional<QString> bracketed(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'(') || !t.endsWith(u')') || !t.contains(u'=')) return std::nullopt;
    int depth = 0;
    for (qsizetype k = 0; k < t.size(); ++k) {
        depth += t[k] == u'(' ? 1 : t[k] == u')' ? -1 : 0;
        if (depth == 0 && k + 1 < t.size()) return std::nullopt;
    }
    return t.mid(1, t.size() - 2);
}

inline bool isOperator(const Token& t) {
    return t.kind == Token::Plus || t.kind == Token::Minus || t.kind == Token::Times || t.kind == Token::Divide ||
           t.kind == Token::Power || t.kind == Token::Root;
}

// Why a line of a program's data or of memory is no sum, if it is one:
// statements separated by colons with no sign between figures, each an
// instruction or a name or address given a value ("LDA FF : STA 0500h :
// Upper byte = #05h", "addr(0504h) = 56h : LDA = C2h : addr(1234h)."); an
// address given what it holds ("content of addr 0504h = 56h", "addr 0097h
// and 0096h = 0500h").
inline QString programData(const std::vector<Token>& t) {
    if (std::any_of(t.begin(), t.end(), isOperator)) return {};
    size_t equals = t.size();
    int equalsSigns = 0;
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].kind == Token::Equals) {
            equals = std::min(equals, k);
            ++equalsSigns;
        }
    if (equalsSigns == 0) return {};
    int withFigures = 0;
    bool figures = false;
    for (const Token& k : t) {
        if (k.kind == Token::Colon) {
            withFigures += figures;
            figures = false;
        }
        figures = figures || k.kind == Token::Number;
    }
    withFigures += figures;
    if (withFigures >= 2 && std::any_of(t.begin(), t.end(), [](const Token& k) { return k.kind == Token::Colon; }))
        return QStringLiteral("statements of a program or of memory, separated by colons: a list");
    const auto address = [](const Token& k) {
        return k.kind == Token::Word && (k.text.toLower() == u"addr" || k.text.toLower() == u"address");
    };
    for (size_t k = 0; k + 1 < equals && equalsSigns == 1; ++k) {
        const size_t next = t[k + 1].kind == Token::Open ? k + 2 : k + 1;
        if (address(t[k]) && next < equals && t[next].kind == Token::Number && figureIn(t, equals + 1, t.size()))
            return QStringLiteral("an address given what it holds");
    }
    return {};
}

inline Reading read(const QString& line, const Options& options) {
    if (const std::optional<QString> inside = bracketed(line)) return read(*inside, options);
    if (std::optional<Reading> r = checkWithItsGap(line, options)) return *r;
    if (std::optional<Reading> r = alternatives(line, options)) return *r;
    Reading reading;
    std::vector<Token> all = tokens(line);
    if (const QString data = programData(all); !data.isEmpty()) {
        reading.leftOut = data;
        return reading;
    }
    if (const std::optional<Verdict> c = comparison(all)) {
        reading.verdicts.push_back(*c);
        reading.arithmetic = true;
        return reading;
    }
    // The label: up to a colon, and the words that start the line. A name
    // run together with a number (R1, V2) stands for a value: the line is
    // not decimal arithmetic, unless the name is all the label before the
    // first "=" ("IB2 = 1 / 1000 = 1mA" works out what IB2 is).
    size_t start = 0;
    for (size_t k = 0; k < all.size() && all[k].kind != Token::Equals; ++k)
        if (all[k].kind == Token::Colon) start = k + 1;
    // A label may end with a full stop ("Probability. 3 / 8 = .375").
    // An "x" that ends the label just before its "=" is its letter ("Value
    // x = 23.60"), no times sign.
    while (start < all.size() &&
           (all[start].kind == Token::Word || all[start].kind == Token::Other ||
            (all[start].kind == Token::Period && start > 0 && all[start - 1].kind == Token::Word) ||
            (start > 0 && all[start].kind == Token::Times && all[start].text == u"x" && start + 1 < all.size() &&
             all[start + 1].kind == Token::Equals)) &&
           all[start].text != u"π" && all[start].text != u"pi")
        ++start;
    // A text before the first "=" that is more than a label: a formula in
    // words or names ("SUM X + Y", "Total R1 + R2") where the label's words
    // go on with a sign or a number run into a name. It stands as it is; the
    // chain after it ("= 3.2 + 4.5 = 7.7") is worked like any line, each "="
    // from the figures as shown. With a single part after its "=" there is
    // nothing to work.
    size_t firstEquals = 0;
    while (firstEquals < all.size() && all[firstEquals].kind != Token::Equals) ++firstEquals;
    const bool chained = firstEquals < all.size() && std::any_of(all.begin() + static_cast<std::ptrdiff_t>(firstEquals) + 1,
                                                                 all.end(), [](const Token& t) { return t.kind == Token::Equals; });
    const auto signBetween = [](const Token& t) {
        return (t.kind == Token::Plus || t.kind == Token::Minus || t.kind == Token::Times || t.kind == Token::Divide) &&
               t.spaceAfter;
    };
    bool textFirst = false;  // the text before the first "=" is set aside
    if (start > 0 && start < firstEquals && signBetween(all[start])) {
        textFirst = true;
        if (!chained) reading.unread = QStringLiteral("its sum goes on from a text before it");
    }
    if (!textFirst && start > 0 && start < all.size() && all[start].kind == Token::Number && !all[start].spaceBefore) {
        size_t k = start;
        while (k < all.size() && (all[k].kind == Token::Word || all[k].kind == Token::Other ||
                                  (all[k].kind == Token::Number && !all[k].spaceBefore && all[k - 1].kind == Token::Word)))
            ++k;
        if (k < all.size() && all[k].kind == Token::Equals) {
            start = k;
        } else if (k < firstEquals && chained) {
            textFirst = true;
        } else {
            reading.leftOut = QStringLiteral("a name run together with a number stands for a value");
            return reading;
        }
    }
    if (textFirst) start = firstEquals;
    if (const std::optional<Verdict> m = moduloLine(all)) {
        reading.verdicts.push_back(*m);
        reading.arithmetic = true;
        return reading;
    }
    if (const std::optional<Verdict> r = remainderLine(all, start)) {
        reading.verdicts.push_back(*r);
        reading.arithmetic = true;
        return reading;
    }
    for (const Token& t : all)
        if (t.kind == Token::Word && foreignWord(t.text)) {
            reading.leftOut = QStringLiteral("\"%1\" is no decimal arithmetic").arg(t.text);
            return reading;
        }
    std::vector<std::vector<Token>> parts(1);
    std::vector<bool> about{false};  // the part follows "≈": its figure is the value rounded, a whole one too
    for (size_t k = start; k < all.size(); ++k) {
        if (all[k].kind == Token::Equals) {
            parts.emplace_back();
            about.push_back(all[k].text == u"≈");
        } else {
            parts.back().push_back(all[k]);
        }
    }
    // The text set aside leaves nothing before its "=".
    if (textFirst) {
        parts.erase(parts.begin());
        about.erase(about.begin());
    }
    // A whole figure standing alone, marked decimal with a d ("= 186d =
    // BAh", "= 2d"): the mark is no letter.
    for (std::vector<Token>& p : parts)
        if (p.size() == 2 && p[0].kind == Token::Number && p[0].whole && !p[0].hexadecimal && p[1].kind == Token::Word &&
            p[1].text == u"d" && !p[1].spaceBefore)
            p.pop_back();
    if (textFirst && !chained) {
        // Letters in the text that stand for values ("a - 5 = 10", "B + 1 + C = 1").
        if (std::any_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(firstEquals), letterForAValue))
            reading.leftOut = QStringLiteral("letters standing for values");
        if (!reading.leftOut.isEmpty()) reading.unread.clear();
        return reading;
    }
    if (parts.size() < 2) return reading;
    // A note after the result ("= 26 at 5V"): the sentence ends the part.
    {
        std::vector<Token>& last = parts.back();
        for (size_t k = 1; k < last.size(); ++k)
            if (last[k].kind == Token::Word && last[k].spaceBefore && sentenceWord(last[k].text) &&
                std::any_of(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(k),
                            [](const Token& t) { return t.kind == Token::Number; })) {
                last.resize(k);
                break;
            }
    }
    // A part that starts with + × ÷ and a blank goes on from something
    // before it that is not on the line (a fraction drawn in pieces): it
    // cannot be worked alone, and nothing says it is no sum.
    if (!parts.front().empty() && signBetween(parts.front().front())) {
        reading.unread = QStringLiteral("it goes on from a text before it");
        return reading;
    }
    // A figure after label words is part of the label ("Sum for week 12");
    // after a text set aside, the chain starts after its "=".
    const bool labelled = start > 0 && !textFirst;

    // Rules over the whole line (the label aside).
    // A part that is only a name ("ZR1,C1" in "Z1 = ZR1,C1 = ...") names the
    // value again: no figures of it are worked.
    const auto nameOnly = [](const std::vector<Token>& p) {
        bool word = false;
        for (size_t k = 0; k < p.size(); ++k) {
            word = word || p[k].kind == Token::Word;
            const bool glued = p[k].kind == Token::Number && k > 0 && !p[k].spaceBefore && p[k - 1].kind == Token::Word;
            if (p[k].kind != Token::Word && p[k].kind != Token::Other && !glued) return false;
        }
        return word;
    };
    std::vector<const Token*> used;
    for (const auto& p : parts)
        if (!nameOnly(p))
            for (const Token& t : p) used.push_back(&t);
    bool onlyBinaryDigits = true;
    int numbers = 0;
    for (size_t k = 0; k < used.size(); ++k) {
        const Token& t = *used[k];
        if (t.kind == Token::Number) {
            ++numbers;
            for (QChar c : t.text)
                if (c != u'0' && c != u'1' && c != u'.') onlyBinaryDigits = false;
        }
        // Hexadecimal: a figure run together with the letters A to F; on a
        // page that writes no hexadecimal, a unit joined to the end of a
        // figure ("12.52A", "4.7F") is its unit.
        if (t.kind == Token::Word && !t.text.isEmpty() &&
            std::all_of(t.text.begin(), t.text.end(), [](QChar c) { return c >= u'A' && c <= u'F'; })) {
            const bool afterNumber = k > 0 && used[k - 1]->kind == Token::Number && !t.spaceBefore;
            const bool beforeNumber = k + 1 < used.size() && used[k + 1]->kind == Token::Number && !t.spaceAfter;
            const bool unit = afterNumber && !beforeNumber && unitOf(t.text) && !options.writesHexadecimal;
            if ((afterNumber || beforeNumber) && !unit) {
                reading.leftOut = QStringLiteral("hexadecimal figures");
                return reading;
            }
        }
    }
    if (numbers == 0) return reading;
    if (onlyBinaryDigits && options.writesBinary) {
        reading.leftOut = QStringLiteral("the digits 0 and 1 alone, on a page that writes binary: binary or Boolean");
        return reading;
    }

    std::vector<Part> worked;
    for (const auto& p : parts) worked.push_back(PartReader(p).read());
    // A figure alone in minutes or hours stands for its seconds, beside sums
    // worked in seconds; where a sum itself holds minutes or hours, the
    // units ride along with its figures.
    if (std::none_of(worked.begin(), worked.end(), [](const Part& p) { return p.time; }))
        for (Part& p : worked)
            if (p.seconds != 1) {
                p.value = p.value * Fraction(p.seconds);
                p.halfUnit = p.halfUnit * Fraction(p.seconds);
            }
    for (size_t k = 0; k + 1 < worked.size(); ++k) {
        for (const auto& [sum, figure] : {std::pair{&worked[k], &worked[k + 1]}, std::pair{&worked[k + 1], &worked[k]}}) {
            if (!sum->ok || !figure->ok || sum->operators == 0 || figure->operators != 0) continue;
            if (labelled && figure == &worked.front()) continue;
            Verdict v;
            v.sum = sum->text;
            v.figure = figure->text;
            v.holds = partShows(*sum, *figure, about[static_cast<size_t>(figure - worked.data())], options.wholeQuotients);
            v.rounded = v.holds && !sum->dividesByZero && !(sum->value == figure->value) && figure->seconds == 1;
            v.places = placesWritten(figure->text);
            v.significant = significantWritten(figure->text);
            v.value = sum->value;
            v.worked = sum->dividesByZero ? QStringLiteral("a division by 0") : workedText(sum->value, figure->halfUnit);
            reading.verdicts.push_back(v);
        }
    }
    // A fraction of whole numbers may stand as a result ("(1) / (6) × (1) /
    // (6) = (1) / (36)"): the sum beside it is it exactly.
    for (size_t k = 0; k + 1 < worked.size(); ++k) {
        const Part& sum = worked[k];
        const Part& fraction = worked[k + 1];
        if (!sum.ok || !fraction.ok || sum.operators == 0 || !fraction.wholeDivision || fraction.dividesByZero) continue;
        Verdict v;
        v.sum = sum.text;
        v.figure = fraction.text;
        v.holds = !sum.dividesByZero && sum.value == fraction.value;
        v.worked = sum.dividesByZero ? QStringLiteral("a division by 0")
                                     : QString::fromStdString((sum.value - fraction.value).toDecimal(9)) + QStringLiteral(" from it");
        reading.verdicts.push_back(v);
    }
    // A figure that follows a figure in a chain ("= 0.00002772 = 27.72µs")
    // shows the sum before them, and the figure before it: what is shown is
    // what is worked on ("= 0.000 = 0.003µs" is worked from nothing).
    for (size_t k = 2; k < worked.size(); ++k) {
        const auto figure = [&](size_t i) { return worked[i].ok && worked[i].operators == 0 && worked[i].numbers == 1; };
        if (!figure(k) || !figure(k - 1)) continue;
        size_t j = k - 1;
        while (j > 0 && figure(j)) --j;
        const Part& sum = worked[j];
        if (!sum.ok || sum.operators == 0 || figure(j)) continue;
        Verdict v;
        v.sum = sum.text;
        v.figure = worked[k].text;
        v.holds = partShows(sum, worked[k], about[k], options.wholeQuotients) &&
                  partShows(worked[k - 1], worked[k], about[k]);
        v.worked = sum.dividesByZero ? QStringLiteral("a division by 0") : workedText(sum.value, worked[k].halfUnit);
        if (sum.ok && !sum.dividesByZero && partShows(sum, worked[k], about[k], options.wholeQuotients))
            v.worked = QStringLiteral("%1 (from the figure before it, %2)").arg(v.worked, worked[k - 1].text);
        reading.verdicts.push_back(v);
    }
    reading.arithmetic = !reading.verdicts.empty();
    if (!reading.arithmetic)
        for (const Token* t : used)
            if (letterForAValue(*t)) reading.leftOut = QStringLiteral("letters standing for values");
    return reading;
}

// A row that goes on from a figure above it ("× 12 = 6" hung by a hook
// from "= 507.5"): the row read with the figure before it, or with the
// figure's fraction (its digits after the point, its sign kept) where the
// hook hangs from those ("0.5 × 12 = 6"). The line is the row with the
// figure it goes on from. Nothing where `above` ends in no figure.
struct Continuation {
    QString line;
    Reading reading;
};

inline std::optional<Continuation> continuation(const QString& above, bool fromFraction, const QString& row,
                                                const Options& options = {}) {
    const std::vector<Token> t = tokens(above);
    size_t k = t.size();
    while (k > 0 && t[k - 1].kind != Token::Number) --k;
    if (k == 0) return std::nullopt;
    const Token& figure = t[k - 1];
    // The result after the last "=", with its sign ("= -2.5", "= (-2.5)").
    size_t before = k - 1;
    bool negative = false;
    if (before > 0 && t[before - 1].kind == Token::Minus) {
        negative = true;
        --before;
    }
    while (before > 0 && t[before - 1].kind == Token::Open) --before;
    if (before == 0 || t[before - 1].kind != Token::Equals) return std::nullopt;
    QString value = figure.text;
    if (fromFraction) {
        const qsizetype point = value.indexOf(u'.');
        value = point < 0 ? QStringLiteral("0") : QStringLiteral("0") + value.mid(point);
    }
    if (negative) value = QStringLiteral("(-%1)").arg(value);
    Continuation c;
    c.line = QStringLiteral("%1 (from %2%3)").arg(row.simplified(), negative ? QStringLiteral("-") : QString(), figure.text);
    c.reading = read(value + u' ' + row.simplified(), options);
    return c;
}

// ---- Lines of a surface -----------------------------------------------------

// A line as a surface shows it: its text, its first text alone, where it
// starts and ends across, its height down and its type size (pixels).
struct Line {
    QString text;
    QString first;
    double x = 0;
    double y = 0;
    double right = 0;
    double em = 12;
};

struct LineVerdict {
    QString line;
    Verdict verdict;
};

// A line read as an equation in one unknown (a letter, or a name of words):
// its solution, and whether it gives the unknown a figure outright.
struct Equation {
    QString unknown;
    Fraction solution;
    bool given = false;  // "a = 7.66", "7.66 = a", "c = 23.30cm"
    Part figure;         // the figure given
    bool worked = false;  // a side with a sum
    QString text;
};

// A part that reads as a formula of letters with its figures after it
// ("2(a + b) 2 × (3.05 + 8.60)"): the figures, the sum the formula stands for.
inline std::optional<Part> figuresAfterFormula(const std::vector<Token>& t) {
    size_t lastLetter = t.size();
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].kind == Token::Word && !unitOf(t[k].text)) lastLetter = k;
    if (lastLetter == t.size()) return std::nullopt;
    for (size_t from = lastLetter + 1; from < t.size(); ++from) {
        if (!t[from].spaceBefore) continue;
        const std::vector<Token> tail(t.begin() + static_cast<std::ptrdiff_t>(from), t.end());
        const Part p = PartReader(tail).read();
        if (p.ok && p.operators > 0 && p.linear.plain()) return p;
    }
    return std::nullopt;
}

inline std::optional<Equation> equationOf(const QString& text) {
    const std::vector<Token> all = tokens(text);
    for (const Token& t : all)
        if ((t.kind == Token::Word && foreignWord(t.text)) || t.kind == Token::Colon) return std::nullopt;
    std::vector<std::vector<Token>> sides(1);
    for (const Token& t : all) {
        if (t.kind == Token::Equals) sides.emplace_back();
        else sides.back().push_back(t);
    }
    if (sides.size() != 2 || sides[0].empty() || sides[1].empty()) return std::nullopt;
    // A note after the right side ("Divide each side by 46.86") is no part
    // of it: the side ends before its first word.
    std::vector<Token>& right = sides[1];
    if (!PartReader(right, true).read().ok)
        for (size_t k = 1; k < right.size(); ++k)
            if (right[k].kind == Token::Word && right[k].text.size() >= 3 && right[k].spaceBefore &&
                (!unitOf(right[k].text) || unitOf(right[k].text)->family == Unit::Plain) &&
                PartReader(std::vector<Token>(right.begin(), right.begin() + static_cast<std::ptrdiff_t>(k)), true).read().ok) {
                right.resize(k);
                break;
            }
    Part side[2];
    for (int s = 0; s < 2; ++s) {
        side[s] = PartReader(sides[s], true).read();
        if (!side[s].ok) {
            const std::optional<Part> figures = figuresAfterFormula(sides[s]);
            if (!figures) return std::nullopt;
            side[s] = *figures;
        }
        if (side[s].dividesByZero) return std::nullopt;
    }
    const Linear difference = side[0].linear + negated(side[1].linear);
    if (difference.letters.size() != 1) return std::nullopt;
    // Only the one unknown on either side.
    for (const Part& p : side)
        for (const auto& [name, k] : p.linear.letters)
            if (name != difference.letters.begin()->first) return std::nullopt;
    Equation e;
    e.unknown = difference.letters.begin()->first;
    e.solution = -difference.constant / difference.letters.begin()->second;
    e.text = text.simplified();
    for (int s = 0; s < 2; ++s) {
        const Part& alone = side[s];
        const Part& other = side[1 - s];
        const bool bare = !alone.linear.plain() && alone.linear.constant.isZero() &&
                          alone.linear.letters.begin()->second == Fraction(1) && alone.operators == 0 && alone.numbers == 0;
        if (bare && other.linear.plain() && other.operators == 0 && other.numbers == 1) {
            e.given = true;
            e.figure = other;
        }
    }
    e.worked = side[0].operators > 0 || side[1].operators > 0;
    return e;
}

// Lines that stand one above the other: the lower starts within `reach`
// type sizes below the upper and they share some of their width.
inline bool under(const Line& upper, const Line& lower, double reach) {
    const double dy = lower.y - upper.y;
    return dy > 0.3 * upper.em && dy <= reach * upper.em && lower.x < upper.right && upper.x < lower.right;
}

// An equation rewritten line by line, or a name worked and then given.
inline void readEquations(const std::vector<Line>& lines, std::vector<LineVerdict>& out) {
    std::vector<std::pair<const Line*, Equation>> equations;
    for (const Line& l : lines) {
        std::optional<Equation> e = equationOf(l.text);
        if (!e && l.first != l.text) e = equationOf(l.first);
        if (e) equations.emplace_back(&l, *e);
    }
    std::stable_sort(equations.begin(), equations.end(), [](const auto& a, const auto& b) { return a.first->y < b.first->y; });
    for (size_t k = 0; k < equations.size(); ++k) {
        const auto& [line, e] = equations[k];
        // The equation just above it in its column.
        const std::pair<const Line*, Equation>* above = nullptr;
        for (size_t j = k; j-- > 0;)
            if (under(*equations[j].first, *line, 4.5)) {
                above = &equations[j];
                break;
            }
        if (!above || above->second.unknown != e.unknown || !above->second.worked) continue;
        const Equation& a = above->second;
        Verdict v;
        v.sum = a.text;
        v.figure = e.text;
        if (e.given) {
            v.holds = shows(a.solution, e.figure.value, e.figure.halfUnit, e.figure.whole, false);
            // A figure with a length beside figures without: any unit of length.
            if (!v.holds && e.figure.family != Unit::Plain)
                for (const auto& [name, unit] : familyUnits())
                    if (unit.family == e.figure.family &&
                        shows(a.solution * Fraction::decimal("1", unit.scale), e.figure.value, e.figure.halfUnit,
                              e.figure.whole, false))
                        v.holds = true;
            v.worked = QStringLiteral("%1 = %2").arg(e.unknown, workedText(a.solution, e.figure.halfUnit));
        } else {
            v.holds = a.solution == e.solution;
            v.worked = QStringLiteral("%1 = %2 against %3").arg(e.unknown, workedText(a.solution, Fraction::decimal("0.0005")),
                                                               workedText(e.solution, Fraction::decimal("0.0005")));
        }
        out.push_back({line->text, v});
    }
}

// A text of a row of terms: figures and signs alone ("+ 64", "206116 +",
// "36"); and whether it is a term outright (a figure with its sign, or a sum).
struct TermText {
    bool term = false;
};

inline std::optional<TermText> termTextOf(const QString& text) {
    const std::vector<Token> t = tokens(text);
    if (t.empty()) return std::nullopt;
    int numbers = 0;
    for (const Token& k : t) {
        if (k.kind != Token::Number && k.kind != Token::Plus && k.kind != Token::Minus && k.kind != Token::Times &&
            k.kind != Token::Divide && k.kind != Token::Open && k.kind != Token::Close && k.kind != Token::Power)
            return std::nullopt;
        numbers += k.kind == Token::Number;
    }
    if (numbers == 0) return std::nullopt;
    const Part p = PartReader(t).read();
    const bool signed_ = t.front().kind == Token::Plus || t.front().kind == Token::Minus;
    return TermText{p.ok && (p.operators > 0 || signed_)};
}

// The sum a run of texts writes, joined: a sum with a term added ("+ 64"),
// not one of binary figures alone.
inline std::optional<Part> sumOfTerms(const QString& joined) {
    static const QRegularExpression added(QStringLiteral(R"((^|\s)\+\s)"));
    if (!added.match(joined).hasMatch()) return std::nullopt;
    std::vector<Token> t = tokens(joined);
    while (!t.empty() && t.back().kind != Token::Number && t.back().kind != Token::Close) t.pop_back();
    bool binary = true;
    for (const Token& k : t)
        if (k.kind == Token::Number && std::any_of(k.text.begin(), k.text.end(), [](QChar c) { return c >= u'2' && c <= u'9'; }))
            binary = false;
    const Part p = PartReader(t).read();
    if (!p.ok || p.dividesByZero || (binary && p.numbers > 1)) return std::nullopt;
    return p;
}

// A total: "label = figure".
inline std::optional<Part> totalOf(const QString& text) {
    const std::vector<Token> t = tokens(text);
    size_t equals = t.size();
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].kind == Token::Equals) equals = k;
    if (equals == t.size() || equals == 0) return std::nullopt;
    for (size_t k = 0; k < equals; ++k)
        if (t[k].kind != Token::Word) return std::nullopt;
    return figureIn(t, equals + 1, t.size());
}

// Terms written one after another, perhaps stepped down to make room (each
// within a type size of the one before), in groups that a text which is no
// term ends ("(.)" between whole and fraction); each group with a term added
// ("+ 64") adds up to one of the totals shown just under it, leaving aside
// a total that another group adds up to.
inline void readTermRows(const std::vector<Line>& lines, std::vector<LineVerdict>& out) {
    struct TermGroup {
        QString text;
        Part sum;
        std::vector<std::pair<const Line*, Part>> totals;
    };
    std::vector<TermGroup> found;
    std::vector<std::optional<TermText>> texts;
    // A sum named by a numbered label ("Expression 1. (5 × (10 + 4)) / (6)")
    // is its terms.
    static const QRegularExpression numbered(QStringLiteral(R"(^[A-Za-z]+(?: [A-Za-z]+)* \d+\.\s+(.*)$)"));
    std::vector<QString> termsOf;
    for (const Line& l : lines) {
        const QRegularExpressionMatch m = numbered.match(l.text.simplified());
        termsOf.push_back(m.hasMatch() ? m.captured(1) : l.text);
        texts.push_back(termTextOf(termsOf.back()));
    }
    const auto term = [&](size_t k) { return texts[k] && texts[k]->term; };
    std::vector<bool> done(lines.size(), false);
    for (size_t start = 0; start < lines.size(); ++start) {
        if (done[start] || !term(start)) continue;
        // The terms that step from this one, and the height they cover.
        std::vector<size_t> cluster{start};
        done[start] = true;
        for (size_t c = 0; c < cluster.size(); ++c)
            for (size_t k = 0; k < lines.size(); ++k)
                if (!done[k] && term(k) && std::abs(lines[k].y - lines[cluster[c]].y) <= 1.2 * lines[start].em) {
                    done[k] = true;
                    cluster.push_back(k);
                }
        double top = lines[start].y, bottom = lines[start].y;
        for (const size_t k : cluster) {
            top = std::min(top, lines[k].y);
            bottom = std::max(bottom, lines[k].y);
        }
        const double em = lines[start].em;
        // Left to right, with the other texts on that height: figures and
        // signs join the terms, anything else ends a group.
        std::vector<size_t> row = cluster;
        for (size_t k = 0; k < lines.size(); ++k)
            if (!term(k) && lines[k].y >= top - 0.3 * em && lines[k].y <= bottom + 0.3 * em) {
                done[k] = true;
                row.push_back(k);
            }
        std::stable_sort(row.begin(), row.end(), [&](size_t a, size_t b) { return lines[a].x < lines[b].x; });
        std::vector<std::vector<size_t>> groups(1);
        for (const size_t k : row) {
            if (texts[k]) groups.back().push_back(k);
            else if (!groups.back().empty()) groups.emplace_back();
        }
        for (const auto& group : groups) {
            if (group.empty()) continue;
            QString text;
            double right = lines[group.front()].right, lowest = lines[group.front()].y;
            for (const size_t k : group) {
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + termsOf[k].simplified();
                right = std::max(right, lines[k].right);
                lowest = std::max(lowest, lines[k].y);
            }
            const std::optional<Part> sum = sumOfTerms(text);
            if (!sum) continue;
            // The totals under it: just below its lowest term, starting
            // before its end (a total aside, further right, is another's).
            TermGroup g{text, *sum, {}};
            for (const Line& l : lines)
                if (l.y > lowest + 0.3 * em && l.y <= lowest + 7 * em && l.x < right)
                    if (const std::optional<Part> total = totalOf(l.text)) g.totals.emplace_back(&l, *total);
            found.push_back(g);
        }
    }
    // A total that another group adds up to is that group's.
    const auto adds = [](const TermGroup& g, const Part& total) {
        return shows(g.sum.value, total.value, total.halfUnit, total.whole, false);
    };
    for (const TermGroup& g : found) {
        bool holds = false;
        QStringList shown;
        for (const auto& [line, total] : g.totals) {
            const bool another = std::any_of(found.begin(), found.end(),
                                             [&](const TermGroup& h) { return &h != &g && adds(h, total) && !adds(g, total); });
            if (another) continue;
            holds = holds || adds(g, total);
            shown << line->text.simplified();
        }
        if (shown.isEmpty()) continue;
        Verdict v;
        v.sum = g.text;
        v.figure = shown.join(QStringLiteral(" or "));
        v.worked = workedText(g.sum.value, g.totals.front().second.halfUnit);
        v.holds = holds;
        out.push_back({g.text, v});
    }
}

// A number named by its base: "Octal Equivalent = 2.4".
struct BaseNumber {
    int base = 10;
    Fraction value;
    Fraction unit;  // of its last digit
    bool given = false;  // a number the student gave ("Number", "Value"), not one worked ("Equivalent")
    QString text;
};

inline std::optional<BaseNumber> baseNumberOf(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(Binary|Octal|Hexadecimal|Hex|Decimal|Denary)\s+(Number|Equivalent|Value|No\.?)\s*=\s*(\(?-?)\s*([0-9A-F]*\.?[0-9A-F]*)\)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text.simplified());
    if (!m.hasMatch() || m.captured(4).isEmpty() || m.captured(4) == u".") return std::nullopt;
    const QString name = m.captured(1);
    BaseNumber b;
    b.base = name == u"Binary" ? 2 : name == u"Octal" ? 8 : name.startsWith(u"Hex") ? 16 : 10;
    const QString digits = m.captured(4);
    Fraction value, unit(1);
    bool after = false;
    for (const QChar c : digits) {
        if (c == u'.') {
            after = true;
            continue;
        }
        const int d = c.isDigit() ? c.unicode() - u'0' : c.unicode() - u'A' + 10;
        if (d >= b.base) return std::nullopt;
        if (after) {
            unit = unit / Fraction(b.base);
            value = value + Fraction(d) * unit;
        } else {
            value = value * Fraction(b.base) + Fraction(d);
        }
    }
    b.value = m.captured(3).contains(u'-') ? -value : value;
    b.unit = unit;
    b.given = m.captured(2) != u"Equivalent";
    b.text = text.simplified();
    return b;
}

// All the numbers named by their base on a surface stand for one value.
inline void readBaseNumbers(const std::vector<Line>& lines, const Options& options, std::vector<LineVerdict>& out) {
    std::vector<BaseNumber> numbers;
    for (const Line& l : lines)
        if (const std::optional<BaseNumber> b = baseNumberOf(l.text)) numbers.push_back(*b);
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            const BaseNumber& a = numbers[i];
            const BaseNumber& b = numbers[j];
            if (a.base == b.base) continue;
            Verdict v;
            v.sum = a.text;
            v.figure = b.text;
            v.worked = QString::fromStdString((a.value - b.value).toDecimal(9)) + QStringLiteral(" apart");
            // A number worked from one given is rounded to its own last
            // place, or cut where the page says it cuts: a cut digit is never
            // more than the true one, so the figure lies toward zero from the
            // value given, less than a unit of its last digit from it. Two
            // worked from one value, each rounded or cut, lie within the
            // larger of their allowances of each other.
            const auto cut = [&](const BaseNumber& n) { return options.cutsBaseDigits && n.base != 10; };
            const auto workedFrom = [&](const BaseNumber& worked, const BaseNumber& given) {
                if (!cut(worked)) return (worked.value - given.value).abs() <= worked.unit / Fraction(2);
                const Fraction short_ = given.value.abs() - worked.value.abs();
                const bool sameSide = worked.value.isZero() || worked.value.negative() == given.value.negative();
                return sameSide && !short_.negative() && short_ < worked.unit;
            };
            const auto allowance = [&](const BaseNumber& n) { return cut(n) ? n.unit : n.unit / Fraction(2); };
            const Fraction gap = (a.value - b.value).abs();
            v.holds = a.given && !b.given   ? workedFrom(b, a)
                      : b.given && !a.given ? workedFrom(a, b)
                      : cut(a) || cut(b)    ? gap < std::max(allowance(a), allowance(b))
                                            : gap <= std::max(allowance(a), allowance(b));
            out.push_back({b.text, v});
        }
}

// A comparison whose first figure stands apart on its left ("28.30", then
// "is > 4.49 swap 0 and 2" further along the row).
inline void readComparisons(const std::vector<Line>& lines, std::vector<LineVerdict>& out) {
    static const QRegularExpression starts(QStringLiteral(R"(^is\s*[<>=≤≥])"));
    for (const Line& l : lines) {
        if (!starts.match(l.text.trimmed()).hasMatch()) continue;
        const Line* left = nullptr;
        for (const Line& other : lines)
            if (&other != &l && std::abs(other.y - l.y) < 0.3 * l.em && other.right <= l.x + 1 &&
                l.x - other.right < 4 * l.em && (!left || other.right > left->right))
                left = &other;
        if (!left) continue;
        const QString line = left->text + u' ' + l.text;
        if (const std::optional<Verdict> v = comparison(tokens(line))) out.push_back({line, *v});
    }
}

// A table of values: rows named by formulas in letters at the left ("x
// values", "x² values", "ax²", "ax² + bx + c"), a figure of each row in each
// column (the columns perhaps stepped down). Each figure is its row's formula
// worked for its column from the figures shown there (a part of the formula
// that names another row is that row's figure, or is worked from x itself)
// and from the letters the page gives (`letters`), rounded to its places,
// halves away from zero.
inline void readTable(const std::vector<Line>& lines, const std::map<QString, Fraction>& letters,
                      std::vector<LineVerdict>& out) {
    static const QRegularExpression formula(QStringLiteral(R"(^[a-zA-Z][a-zA-Z²³ +\-×()]*$)"));
    struct Label {
        const Line* line;
        QString formula;
    };
    std::vector<Label> labels;
    for (const Line& l : lines) {
        QString f = l.text.simplified();
        if (f.endsWith(QStringLiteral(" values"))) f.chop(7);
        // Letters stand for values one or two at a time ("ax"), never in words.
        static const QRegularExpression word(QStringLiteral("[a-zA-Z]{3,}"));
        if (formula.match(f).hasMatch() && !word.match(f).hasMatch()) labels.push_back({&l, f});
    }
    if (labels.size() < 2) return;
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.line->y < b.line->y; });
    // The labels of one table stand one under the other at one place across.
    const double left = labels.front().line->x;
    std::erase_if(labels, [&](const Label& a) { return std::abs(a.line->x - left) > 2; });
    if (labels.size() < 2) return;
    // The columns: figures one under another right of the labels.
    std::map<long long, std::vector<std::pair<const Line*, Part>>> columns;
    for (const Line& l : lines) {
        if (l.x < left + 10 || l.y < labels.front().line->y) continue;
        const std::vector<Token> t = tokens(l.text);
        if (const std::optional<Part> figure = figureIn(t, 0, t.size())) columns[std::llround(l.x)].emplace_back(&l, *figure);
    }
    for (auto& [x, column] : columns) {
        if (column.size() != labels.size()) continue;
        std::stable_sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.first->y < b.first->y; });
        // Other rows' formulas are their figures; longer names first.
        std::vector<std::pair<QString, QString>> names;
        for (size_t r = 0; r < labels.size(); ++r) names.emplace_back(labels[r].formula, column[r].second.text);
        std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        for (size_t r = 0; r < labels.size(); ++r) {
            const QString& f = labels[r].formula;
            // The formula's sum for the column: its parts that name other
            // rows as their figures (`rows`), or only its letters.
            const auto sumOf = [&](bool rows) -> std::optional<QString> {
                QString sum;
                bool factor = false;  // a factor just ended: the next one multiplies it
                for (qsizetype i = 0; i < f.size();) {
                    QString value;
                    for (const auto& [name, shown] : names)
                        if (name != f && (rows || name.size() == 1) && f.mid(i, name.size()) == name) {
                            value = QStringLiteral("(") + shown + u')';
                            i += name.size();
                            break;
                        }
                    if (value.isEmpty() && f[i].isLetter()) {
                        const auto letter = letters.find(f.mid(i, 1));
                        if (letter == letters.end()) return std::nullopt;
                        value = QStringLiteral("(") + QString::fromStdString(letter->second.toDecimal(12)) + u')';
                        ++i;
                    }
                    if (!value.isEmpty()) {
                        sum += (factor ? QStringLiteral(" × ") : QString()) + value;
                        factor = true;
                    } else {
                        factor = f[i] == u')' || f[i] == u'²' || f[i] == u'³';
                        sum += f[i++];
                    }
                }
                return sum;
            };
            const Part& figure = column[r].second;
            std::optional<Verdict> verdict;
            // From the other rows' figures, or from x and the letters alone:
            // either is worked from figures shown.
            for (const bool rows : {true, false}) {
                const std::optional<QString> sum = sumOf(rows);
                if (!sum) continue;
                const Part worked = PartReader(tokens(*sum)).read();
                if (!worked.ok || worked.dividesByZero || worked.operators == 0) continue;
                Verdict v;
                v.sum = f + QStringLiteral(" = ") + *sum;
                v.figure = figure.text;
                v.worked = workedText(worked.value, figure.halfUnit);
                // A table of figures rounded: a whole figure is rounded too.
                v.holds = shows(worked.value, figure.value, figure.halfUnit, false, false);
                if (!verdict || (v.holds && !verdict->holds)) verdict = v;
            }
            if (verdict) out.push_back({labels[r].line->text + QStringLiteral(": ") + figure.text, *verdict});
        }
    }
}

// The named rows of a table: capital letters ("A" ... "E") one under
// another at one place across, the longest such run.
inline std::vector<const Line*> namedRows(const std::vector<Line>& lines) {
    static const QRegularExpression name(QStringLiteral("^[A-Z]$"));
    std::vector<const Line*> names;
    for (const Line& l : lines)
        if (name.match(l.text.simplified()).hasMatch()) names.push_back(&l);
    std::stable_sort(names.begin(), names.end(), [](const Line* a, const Line* b) { return a->y < b->y; });
    std::vector<const Line*> column;
    for (const Line* n : names) {
        std::vector<const Line*> run{n};
        for (const Line* m : names)
            if (m->y > run.back()->y && std::abs(m->x - n->x) < 3 && m->y - run.back()->y < 2.5 * n->em) run.push_back(m);
        if (run.size() > column.size()) column = run;
    }
    return column.size() >= 2 ? column : std::vector<const Line*>{};
}

// A table whose rows are named by capital letters in a column of their own
// ("A" ... "E"), with a row of totals just under the last named row (named
// by a drawn sign, not a text): each total is the sum of the figures shown
// above it in its column, rounded to its places.
inline void readColumnTotals(const std::vector<Line>& lines, std::vector<LineVerdict>& out) {
    const std::vector<const Line*> column = namedRows(lines);
    if (column.empty()) return;
    const Line* last = column.back();
    const double em = last->em;
    const auto figureOf = [](const Line& l) -> std::optional<Part> {
        const std::vector<Token> t = tokens(l.text);
        return figureIn(t, 0, t.size());
    };
    // The totals: figures right of the names, the first row under the last.
    double totalsY = 0;
    for (const Line& l : lines)
        if (l.x > last->right + em && l.y > last->y + 0.5 * em && l.y < last->y + 3 * em && figureOf(l) &&
            (totalsY == 0 || l.y < totalsY))
            totalsY = l.y;
    if (totalsY == 0) return;
    for (const Line* n : column)
        if (std::abs(n->y - totalsY) < 0.3 * em) return;  // a named row, not the totals
    for (const Line& total : lines) {
        if (std::abs(total.y - totalsY) >= 0.3 * em || total.x <= last->right) continue;
        const std::optional<Part> shown = figureOf(total);
        if (!shown) continue;
        // Its column: a figure on each named row, set right (or left) as it is.
        Fraction sum;
        QStringList terms;
        bool whole = true;
        for (const Line* row : column) {
            const Line* found = nullptr;
            for (const Line& l : lines)
                if (std::abs(l.y - row->y) < 0.3 * em && (std::abs(l.right - total.right) < 4 || std::abs(l.x - total.x) < 2) &&
                    figureOf(l) && (!found || std::abs(l.right - total.right) < std::abs(found->right - total.right)))
                    found = &l;
            if (!found) {
                whole = false;
                break;
            }
            sum = sum + figureOf(*found)->value;
            terms << found->text.simplified();
        }
        if (!whole) continue;
        Verdict v;
        v.sum = terms.join(QStringLiteral(" + "));
        v.figure = shown->text;
        v.worked = workedText(sum, shown->halfUnit);
        v.holds = shows(sum, shown->value, shown->halfUnit, shown->whole, false);
        out.push_back({QStringLiteral("total ") + total.text.simplified(), v});
    }
}

// The figure a text of a table is, if it is one.
inline std::optional<Part> cellFigure(const Line& l) {
    const std::vector<Token> t = tokens(l.text);
    return figureIn(t, 0, t.size());
}

// A table whose columns are headed by formulas in X and Y ("X", "Y", "X²",
// "X × Y", "X + Y", "(X + Y)²") and whose rows are named by capital
// letters: on each named row every formula's cell is the formula worked
// from the row's X and Y as shown, to the places its column shows.
inline void readColumnFormulas(const std::vector<Line>& lines, std::vector<LineVerdict>& out) {
    const std::vector<const Line*> rows = namedRows(lines);
    if (rows.empty()) return;
    static const QRegularExpression formula(QStringLiteral(R"(^[XY²()+ ×*\-]+$)"));
    struct Heading {
        const Line* line;
        QString formula;
    };
    std::vector<Heading> headings;
    for (const Line& l : lines) {
        const QString f = l.text.simplified();
        if (l.y < rows.front()->y && formula.match(f).hasMatch() && (f.contains(u'X') || f.contains(u'Y')))
            headings.push_back({&l, f});
    }
    // The cell of a row under a heading: a figure on the row's height whose
    // middle lies nearest the heading's middle, within its width and a type size.
    const auto cellOf = [&](const Line& heading, const Line& row) -> const Line* {
        const Line* found = nullptr;
        const double middle = (heading.x + heading.right) / 2;
        for (const Line& l : lines) {
            if (std::abs(l.y - row.y) >= 0.3 * row.em || l.x <= row.right || !cellFigure(l)) continue;
            const double d = std::abs((l.x + l.right) / 2 - middle);
            if (d <= (heading.right - heading.x) / 2 + row.em &&
                (!found || d < std::abs((found->x + found->right) / 2 - middle)))
                found = &l;
        }
        return found;
    };
    const Heading* xs = nullptr;
    const Heading* ys = nullptr;
    for (const Heading& h : headings) {
        if (h.formula == u"X") xs = &h;
        if (h.formula == u"Y") ys = &h;
    }
    if (!xs || !ys) return;
    for (const Heading& h : headings) {
        if (&h == xs || &h == ys) continue;
        // The places the column shows: its smallest half unit.
        std::vector<std::pair<const Line*, const Line*>> cells;  // row, cell
        std::optional<Fraction> half;
        for (const Line* row : rows)
            if (const Line* c = cellOf(*h.line, *row)) {
                cells.emplace_back(row, c);
                const Part p = *cellFigure(*c);
                if (!p.whole && (!half || p.halfUnit < *half)) half = p.halfUnit;
            }
        for (const auto& [row, cell] : cells) {
            const Line* x = cellOf(*xs->line, *row);
            const Line* y = cellOf(*ys->line, *row);
            if (!x || !y) continue;
            // The formula with the row's figures: "XY" and "X × Y" multiply.
            QString sum;
            for (qsizetype i = 0; i < h.formula.size(); ++i) {
                const QChar c = h.formula[i];
                if (c == u'X' || c == u'Y') {
                    if (i > 0 && (h.formula[i - 1] == u'X' || h.formula[i - 1] == u'Y' || h.formula[i - 1] == u')'))
                        sum += QStringLiteral(" × ");
                    sum += u'(' + (c == u'X' ? x : y)->text.simplified() + u')';
                } else {
                    sum += c;
                }
            }
            const Part worked = PartReader(tokens(sum)).read();
            const Part shown = *cellFigure(*cell);
            if (!worked.ok || worked.dividesByZero) continue;
            Verdict v;
            v.sum = h.formula + QStringLiteral(" = ") + sum;
            v.figure = shown.text;
            const Fraction h_ = half ? *half : shown.halfUnit;
            v.worked = workedText(worked.value, h_);
            v.holds = worked.value == shown.value || (!shown.whole && shows(worked.value, shown.value, h_, false, false));
            out.push_back({row->text + QStringLiteral(": ") + h.formula + QStringLiteral(" ") + shown.text, v});
        }
    }
}

// A column headed "Sum" beside a column of figures, with the run it adds
// named ("5 weeks"): each sum is the figures of the column before it on
// its row and the rows just above, as many as the run, added as shown.
inline void readRunningSums(const std::vector<Line>& lines, std::vector<LineVerdict>& out) {
    static const QRegularExpression runText(QStringLiteral(R"(^(\d+) (?:weeks|days|months|quarters|points|values)$)"));
    int run = 0;
    for (const Line& l : lines)
        if (const QRegularExpressionMatch m = runText.match(l.text.simplified()); m.hasMatch()) run = m.captured(1).toInt();
    if (run < 1) return;
    const Line* sumHeading = nullptr;
    for (const Line& l : lines)
        if (l.text.simplified() == u"Sum") sumHeading = &l;
    if (!sumHeading) return;
    // A column: the figures under a heading, set right along one edge.
    const auto column = [&](const Line& heading) {
        std::vector<const Line*> cells;
        for (const Line& l : lines)
            if (l.y > heading.y + 0.5 * heading.em && l.x < heading.right + heading.em && l.right > heading.x && cellFigure(l))
                cells.push_back(&l);
        // The edge most of them share.
        std::map<long long, int> edges;
        for (const Line* c : cells) ++edges[std::llround(c->right)];
        long long edge = 0;
        int most = 0;
        for (const auto& [e, n] : edges)
            if (n > most) {
                edge = e;
                most = n;
            }
        std::erase_if(cells, [&](const Line* c) { return std::abs(c->right - static_cast<double>(edge)) > 2; });
        std::stable_sort(cells.begin(), cells.end(), [](const Line* a, const Line* b) { return a->y < b->y; });
        return cells;
    };
    // The column of data: headed on the Sum's height, just before it.
    const Line* dataHeading = nullptr;
    for (const Line& l : lines)
        if (&l != sumHeading && std::abs(l.y - sumHeading->y) < 0.3 * sumHeading->em && l.right <= sumHeading->x &&
            !cellFigure(l) && (!dataHeading || l.right > dataHeading->right))
            dataHeading = &l;
    if (!dataHeading) return;
    const std::vector<const Line*> data = column(*dataHeading);
    for (const Line* sum : column(*sumHeading)) {
        // The data on its row and the rows above, one a row.
        std::vector<const Line*> terms;
        for (auto d = data.rbegin(); d != data.rend() && static_cast<int>(terms.size()) < run; ++d)
            if ((*d)->y < sum->y + 0.3 * sum->em &&
                (terms.empty() ? std::abs((*d)->y - sum->y) < 0.3 * sum->em : terms.back()->y - (*d)->y < 1.6 * sum->em))
                terms.push_back(*d);
        if (static_cast<int>(terms.size()) < run) continue;
        Fraction total;
        QStringList shown;
        for (auto t = terms.rbegin(); t != terms.rend(); ++t) {
            total = total + cellFigure(**t)->value;
            shown << (*t)->text.simplified();
        }
        const Part figure = *cellFigure(*sum);
        Verdict v;
        v.sum = shown.join(QStringLiteral(" + "));
        v.figure = figure.text;
        v.worked = workedText(total, figure.halfUnit);
        v.holds = shows(total, figure.value, figure.halfUnit, figure.whole, false);
        out.push_back({QStringLiteral("Sum ") + figure.text, v});
    }
}

// What the lines of a surface say together; `letters` are the values the
// page gives its letters (in its value boxes).
inline std::vector<LineVerdict> readLines(const std::vector<Line>& lines, const std::map<QString, Fraction>& letters = {},
                                          const Options& options = {}) {
    std::vector<LineVerdict> out;
    readComparisons(lines, out);
    readTable(lines, letters, out);
    readEquations(lines, out);
    readTermRows(lines, out);
    readBaseNumbers(lines, options, out);
    readColumnTotals(lines, out);
    readColumnFormulas(lines, out);
    readRunningSums(lines, out);
    return out;
}

// The texts of a surface read one by one as the cells of its tables: the
// totals under named rows, the formulas of their columns, running sums.
inline std::vector<LineVerdict> readCells(const std::vector<Line>& cells) {
    std::vector<LineVerdict> out;
    readColumnTotals(cells, out);
    readColumnFormulas(cells, out);
    readRunningSums(cells, out);
    return out;
}

}  // namespace workedline
