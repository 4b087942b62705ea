#include "editors/script/scripterror.h"

#include <QHash>

namespace script {

namespace {

const QHash<int, QString>& errorTexts() {
    static const QHash<int, QString> texts = {
        {errc::InvalidCall, QStringLiteral("Invalid procedure call or argument")},
        {errc::Overflow, QStringLiteral("Overflow")},
        {errc::OutOfMemory, QStringLiteral("Out of memory")},
        {errc::SubscriptOutOfRange, QStringLiteral("Subscript out of range")},
        {errc::ArrayFixed, QStringLiteral("This array is fixed or temporarily locked")},
        {errc::DivisionByZero, QStringLiteral("Division by zero")},
        {errc::TypeMismatch, QStringLiteral("Type mismatch")},
        {errc::TimedOut, QStringLiteral("The script was stopped because it ran longer than its time limit")},
        {errc::Stopped, QStringLiteral("The script was stopped at a dialog")},
        {errc::TooManyDialogs, QStringLiteral("The script was stopped because it showed more dialogs than it may")},
        {errc::OutOfStack, QStringLiteral("Out of stack space")},
        {errc::NotDefined, QStringLiteral("Sub or Function not defined")},
        {errc::PermissionDenied, QStringLiteral("Permission denied")},
        {errc::InvalidUseOfNull, QStringLiteral("Invalid use of Null")},
        {errc::ObjectRequired, QStringLiteral("Object required")},
        {errc::ArgumentNotOptional, QStringLiteral("Argument not optional")},
        {errc::NoSuchMember, QStringLiteral("Object doesn't support this property or method")},
        {errc::NotACollection, QStringLiteral("Object not a collection")},
        {errc::WrongArgumentCount, QStringLiteral("Wrong number of arguments or invalid property assignment")},
        {errc::VariableUndefined, QStringLiteral("Variable is undefined")},
        {errc::IllegalAssignment, QStringLiteral("Illegal assignment")},
        {errc::SyntaxError, QStringLiteral("Syntax error")},
        {errc::ExpectedLParen, QStringLiteral("Expected '('")},
        {errc::ExpectedRParen, QStringLiteral("Expected ')'")},
        {errc::ExpectedIdentifier, QStringLiteral("Expected identifier")},
        {errc::ExpectedEquals, QStringLiteral("Expected '='")},
        {errc::ExpectedIf, QStringLiteral("Expected 'If'")},
        {errc::ExpectedTo, QStringLiteral("Expected 'To'")},
        {errc::ExpectedEnd, QStringLiteral("Expected 'End'")},
        {errc::ExpectedFunction, QStringLiteral("Expected 'Function'")},
        {errc::ExpectedSub, QStringLiteral("Expected 'Sub'")},
        {errc::ExpectedThen, QStringLiteral("Expected 'Then'")},
        {errc::ExpectedWend, QStringLiteral("Expected 'Wend'")},
        {errc::ExpectedLoop, QStringLiteral("Expected 'Loop'")},
        {errc::ExpectedNext, QStringLiteral("Expected 'Next'")},
        {errc::ExpectedCase, QStringLiteral("Expected 'Case'")},
        {errc::ExpectedSelect, QStringLiteral("Expected 'Select'")},
        {errc::ExpectedExpression, QStringLiteral("Expected expression")},
        {errc::ExpectedStatement, QStringLiteral("Expected statement")},
        {errc::ExpectedEndOfStatement, QStringLiteral("Expected end of statement")},
        {errc::ExpectedWhileUntil, QStringLiteral("Expected 'While', 'Until' or end of statement")},
        {errc::InvalidNumber, QStringLiteral("Invalid number")},
        {errc::InvalidCharacter, QStringLiteral("Invalid character")},
        {errc::UnterminatedString, QStringLiteral("Unterminated string constant")},
        {errc::LoopWithoutDo, QStringLiteral("'Loop' without 'Do'")},
        {errc::InvalidExit, QStringLiteral("Invalid 'exit' statement")},
        {errc::NameRedefined, QStringLiteral("Name redefined")},
        {errc::ParenthesesInSubCall, QStringLiteral("Cannot use parentheses when calling a Sub")},
        {errc::ExpectedLiteralConstant, QStringLiteral("Expected literal constant")},
        {errc::ExpectedIn, QStringLiteral("Expected 'In'")},
        {errc::UnexpectedNext, QStringLiteral("Unexpected 'Next'")},
    };
    return texts;
}

}  // namespace

QString errorText(int number) {
    const auto& texts = errorTexts();
    const auto it = texts.constFind(number);
    return it != texts.constEnd() ? *it : QStringLiteral("Unknown runtime error");
}

bool isCompileError(int number) { return number >= 1000 && number < 1100; }

ScriptError::ScriptError(int number, const QString& description, int line, int column)
    : platform::RuntimeError(number, description), m_line(line), m_column(column) {}

ScriptError ScriptError::make(int number, const QString& name) {
    QString text = errorText(number);
    // A host name ("@PRINT") is named as the script's text reads it.
    if (!name.isEmpty())
        text += QStringLiteral(": '") + (name.startsWith(u'@') ? name.mid(1) : name) + QLatin1Char('\'');
    return ScriptError(number, text);
}

QString ScriptError::source() const {
    if (m_ownSource) return m_source;
    return isCompileError(number()) ? QStringLiteral("Script compilation error") : runtimeErrorSource();
}

QString runtimeErrorSource() { return QStringLiteral("Script runtime error"); }

void raise(int number, const QString& name) { throw ScriptError::make(number, name); }

}  // namespace script
