// The texts of the BASIC window's dialect: the plain readings of a program's
// text that need no conversion, and the messages with which the window
// refuses a form.
#include "programming/basicconverter.h"

#include "editors/script/builtins.h"
#include "editors/script/lexer.h"

namespace tavimo::basic {

using script::Tok;
using script::Token;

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
            before[0].text == QLatin1String("Main") && before[1].offset == before[0].offset + before[0].length &&
            t.offset == before[1].offset + before[1].length)
            return true;
        before[0] = std::move(before[1]);
        before[1] = t;
    }
    return false;
}

QString keywordAsNameMessage(const QString& keyword) {
    return QStringLiteral("%1 is a statement word of the BASIC window and cannot be used as a name: choose another "
                          "name.")
        .arg(keyword);
}

QString inputMessage() {
    return QStringLiteral("INPUT needs its prompt, then a comma and the one variable that takes the answer, with "
                          "nothing after it but a comment or \":\" and another statement, as in: INPUT Your age, Age "
                          "' in years. INPUT takes one variable: for two answers write two INPUT lines.");
}

QString unknownCallMessage(const QString& name, const QString& meant, bool languageFunction) {
    if (languageFunction)
        return QStringLiteral("%1 is no SUB or FUNCTION of the program, nor a function of the language: %2 is a "
                              "function of the language.")
            .arg(name, meant);
    if (meant.isEmpty())
        return QStringLiteral("%1 is no SUB or FUNCTION of the program, nor a function of the language.").arg(name);
    return QStringLiteral("%1 is no SUB or FUNCTION of the program: %2 is.").arg(name, meant);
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

QString inputCallCountMessage(const QString& variable, const QString& statement, const script::Builtin& function,
                              int given) {
    const auto values = [](int n) {
        return n == 1 ? QStringLiteral("1 value") : QString::number(n) + QStringLiteral(" values");
    };
    const QString takes = function.minArgs == function.maxArgs
                              ? (function.maxArgs == 0 ? QStringLiteral("no value") : values(function.maxArgs))
                          : function.minArgs == 0
                              ? QStringLiteral("at most %1").arg(values(function.maxArgs))
                              : QStringLiteral("from %1 to %2").arg(function.minArgs).arg(values(function.maxArgs));
    return QStringLiteral("This INPUT line gives its answer to %1, then runs the statement %2; but %3 is a function "
                          "of the language that takes %4, and the statement gives it %5. If the prompt goes on after "
                          "%1, write it without the comma before %1.")
        .arg(variable, statement, QString::fromLatin1(function.name), takes,
             given == 0 ? QStringLiteral("none") : QString::number(given));
}

QString inputCallLeftOutMessage(const QString& variable, const QString& statement, const script::Builtin& function,
                                int leftOut) {
    const QString which =
        leftOut == 0 ? QStringLiteral("its first value") : QStringLiteral("value %1").arg(leftOut + 1);
    return QStringLiteral("This INPUT line gives its answer to %1, then runs the statement %2; but %3 is a function "
                          "of the language that needs %4, which the statement leaves out. If the prompt goes on after "
                          "%1, write it without the comma before %1.")
        .arg(variable, statement, QString::fromLatin1(function.name), which);
}

}  // namespace tavimo::basic
