#pragma once
// The names a BASIC window program calls, and what a name it cannot call
// may be a slip for: the procedure of the program or the function of the
// language one slip from it ("ADTO" for "ADDTO", "SQRT" for "Sqr"). A name
// with a bracket after it inside an expression ("T = ADDON(T)") is a call
// unless it may hold an array: the program declares it, gives it a value,
// or names it anywhere without a bracket after it (passing it on, reading
// it).
#include "editors/script/lexer.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

namespace tavimo::basic {

// True when `a` and `b` differ by one slip: a letter left out, added, changed,
// or two neighbours swapped.
bool oneSlipApart(const QString& a, const QString& b);

// What a name that calls nothing may be a slip for.
struct Meant {
    QString name;           // empty: nothing one slip from it
    bool language = false;  // a function of the language (else a procedure of the program)
};
// The procedure of `procedures` (each in small letters, with the name as
// written) one slip from `lowerName`, the first in alphabetical order; when
// there is none and `withLanguage`, the function of the language one slip
// from it, as the language spells it.
Meant meantCall(const QString& lowerName, const QHash<QString, QString>& procedures, bool withLanguage = true);

// The values a statement that calls a name gives it: those after the name
// (or in the brackets of CALL name(...) or name(...)), one more than the
// commas between them, none when nothing follows; and which of them are left
// out, with nothing between their commas ("Left, T" leaves out the first).
struct CallValues {
    int count = 0;
    std::vector<int> leftOut;  // their indexes, from 0
};
CallValues callValues(const std::vector<script::Token>& statement);

// The names of a program, read token by token as the engine reads them.
class NameUses {
public:
    // The program's next token `t`, followed by `next` (comments and line
    // continuations passed over; an INPUT's prompt is no token of the
    // program).
    void token(const script::Token& t, const script::Token& next);
    // A name that gets a value without standing as a token (an INPUT's variable).
    void variable(const QString& name) { m_variables.insert(name.toLower()); }

    // A name with a bracket after it, inside an expression.
    struct Call {
        QString name;  // as written
        int at = 0;    // where it stands in the text
    };
    // The names called inside expressions that the program never declares,
    // gives a value or names without a bracket after them.
    std::vector<Call> expressionCalls() const;

private:
    bool m_start = true;        // the next token begins a statement
    bool m_declaring = false;   // the statement declares its names (DIM, CONST, SUB...)
    bool m_afterCall = false;   // the token before was CALL at a statement's start
    script::Tok m_previous = script::Tok::NewLine;
    QSet<QString> m_variables;  // in small letters
    std::vector<Call> m_calls;
};

}  // namespace tavimo::basic
