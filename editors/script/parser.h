#pragma once
// Reads script text into the syntax tree. Syntax errors throw a ScriptError
// with the line and column of the offending token.
#include "editors/script/ast.h"

#include <functional>

namespace script {

// How deep statements, brackets and signs may nest: the parser recurses on them.
inline constexpr int kMaxNesting = 200;

struct ParseOptions {
    // Powers as algebra writes them: -3^2 is -9 and 2^3^2 is 512. Off, the
    // classic rules hold: the sign binds first (-3^2 is 9) and powers group
    // from the left (2^3^2 is 64).
    bool algebraicPowers = false;
    // Sub and Function definitions are allowed (code) or not (a single statement).
    bool allowProcedures = true;
    // Names may be host names ("@PRINT"): code the host made.
    bool hostNames = false;
    // Called now and then while a long text is read (the time limit).
    std::function<void()> poll;
};

// A whole unit of code: procedures and script-level statements.
ast::Unit parseUnit(const QString& text, const ParseOptions& options);
// True when `text` reads as one statement of a line, as the engine reads it:
// nothing, a statement, the first line of a block (FOR I = 1 TO N, IF C THEN,
// SUB S(X)), whose body and closing line would follow on later lines, or a
// line that closes or divides a block (NEXT I, LOOP UNTIL C, END IF, ELSE,
// CASE 1 TO 5). EXIT reads without its block around it. With hostNames, names
// may be host names (code the host made from a line). With refusedCalls, a
// call the engine refuses for the brackets around its values ("ADDUP(M, 3)")
// reads as one too: it is a statement, which the engine names.
bool readsAsStatement(const QString& text, bool hostNames = false, bool refusedCalls = false);
// One expression; null for a text that holds nothing but blanks.
ast::ExprPtr parseExpression(const QString& text, const ParseOptions& options);

}  // namespace script
