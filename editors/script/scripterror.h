#pragma once
// Errors of the script engine: the classic numbered run-time errors and the
// compilation (syntax) errors, each with the place in the source text where it
// arose. A ScriptError is a platform::RuntimeError, so a caller that runs a
// step "with errors ignored" absorbs it like any other run-time error.
#include "platform/runtimeerror.h"

#include <QString>

namespace script {

// The classic error numbers the engine raises.
namespace errc {
// Run-time errors.
constexpr int InvalidCall = 5;           // Invalid procedure call or argument
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int ArrayFixed = 10;           // This array is fixed or temporarily locked
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int TimedOut = 18;             // the run went past the engine's time-out
constexpr int Stopped = 9999;            // the student cancelled or closed a dialog of a run that stops on Cancel
constexpr int TooManyDialogs = 9998;     // the run showed more input and message boxes than it may
constexpr int OutOfStack = 28;
constexpr int NotDefined = 35;           // Sub or Function not defined
constexpr int PermissionDenied = 70;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectRequired = 424;
constexpr int ArgumentNotOptional = 449;
constexpr int NoSuchMember = 438;
constexpr int NotACollection = 451;
constexpr int WrongArgumentCount = 450;
constexpr int VariableUndefined = 500;
constexpr int IllegalAssignment = 501;
// Compilation errors.
constexpr int SyntaxError = 1002;
constexpr int ExpectedLParen = 1005;
constexpr int ExpectedRParen = 1006;
constexpr int ExpectedIdentifier = 1010;
constexpr int ExpectedEquals = 1011;
constexpr int ExpectedIf = 1012;
constexpr int ExpectedTo = 1013;
constexpr int ExpectedEnd = 1014;
constexpr int ExpectedFunction = 1015;
constexpr int ExpectedSub = 1016;
constexpr int ExpectedThen = 1017;
constexpr int ExpectedWend = 1018;
constexpr int ExpectedLoop = 1019;
constexpr int ExpectedNext = 1020;
constexpr int ExpectedCase = 1021;
constexpr int ExpectedSelect = 1022;
constexpr int ExpectedExpression = 1023;
constexpr int ExpectedStatement = 1024;
constexpr int ExpectedEndOfStatement = 1025;
constexpr int ExpectedWhileUntil = 1028;  // Expected 'While', 'Until' or end of statement
constexpr int InvalidNumber = 1031;
constexpr int InvalidCharacter = 1032;
constexpr int UnterminatedString = 1033;
constexpr int LoopWithoutDo = 1038;
constexpr int InvalidExit = 1039;
constexpr int NameRedefined = 1041;
constexpr int ParenthesesInSubCall = 1044;
constexpr int ExpectedLiteralConstant = 1045;
constexpr int ExpectedIn = 1046;
constexpr int UnexpectedNext = 1055;
}  // namespace errc

// The classic description of an error number ("Division by zero").
QString errorText(int number);
// True for the numbers of compilation errors.
bool isCompileError(int number);
// The source of the errors that arise while a script runs: "Script runtime error".
QString runtimeErrorSource();

class ScriptError : public platform::RuntimeError {
public:
    ScriptError(int number, const QString& description, int line = 0, int column = 0);

    // The standard description of `number`, followed by ": 'name'" when a name is given.
    static ScriptError make(int number, const QString& name = QString());

    // "Script compilation error" or "Script runtime error", unless the
    // script raised the error with a source of its own (Err.Raise).
    QString source() const;
    void setSource(const QString& source) {
        m_source = source;
        m_ownSource = true;
    }
    // The help file and topic the script gave the error (Err.Raise); none
    // for the engine's own errors.
    const QString& helpFile() const { return m_helpFile; }
    int helpContext() const { return m_helpContext; }
    void setHelp(const QString& file, int context) {
        m_helpFile = file;
        m_helpContext = context;
    }
    int line() const { return m_line; }      // 1-based, 0 when unknown
    int column() const { return m_column; }  // 1-based, 0 when unknown
    bool located() const { return m_line > 0; }
    void locate(int line, int column) {
        if (m_line <= 0) {
            m_line = line;
            m_column = column;
        }
    }
    // A fatal error (the time-out) cannot be caught by the script itself.
    bool fatal() const { return m_fatal; }
    void setFatal() { m_fatal = true; }

private:
    int m_line;
    int m_column;
    bool m_fatal = false;
    QString m_source;
    bool m_ownSource = false;  // false: the engine's source for the number
    QString m_helpFile;
    int m_helpContext = 0;
};

// Throws the standard error `number`, naming `name` in the description when given.
[[noreturn]] void raise(int number, const QString& name = QString());

}  // namespace script
