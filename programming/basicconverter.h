#pragma once
// The BASIC window's dialect: VBScript in which five capitalised keywords
// (START, FINISH, INPUT, PRINT, LET) stand for VBScript constructs. The
// converter rewrites the lines that hold them, one line for one line, so a
// line number the engine reports is the line of the program pane.
//
// A keyword counts only as a whole word outside quoted strings and comments,
// and "+" is rewritten only outside quoted strings: "REM We START here",
// "LETTER = 5" and PRINT "2+2=" & 4 reach the engine as the student meant.
//
// What the keywords stand for is reached through host names, which a program
// cannot write (see script::ScriptEngine::addHostCode): START opens the
// procedure "@Main", PRINT calls "@PRINT" and INPUT the built-in
// "@InputBox". A student's own Main, Show, Output or InputBox is an
// ordinary name and changes nothing of what the keywords do.
#include <QString>
#include <vector>

namespace tavimo {

namespace basic {
// The host names of the converted program.
inline const QString MainName = QStringLiteral("@Main");
inline const QString PrintName = QStringLiteral("@PRINT");
inline const QString InputName = QStringLiteral("@InputBox");

// An INPUT statement without the comma and variable that must follow its
// prompt ("INPUT Age"): where it stands in the converted text, in the
// engine's rows and columns (from 1, both columns included).
struct InputWithoutVariable {
    int row = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};
}  // namespace basic

// Rewrites a program text in place into the text to run. A text that names
// the procedure Main() itself is VBScript already and stays as typed; any
// other is converted and must be added to the engine as host code. The
// INPUT statements that lack their variable are added to `inputs`.
void ConvertProgram(QString& text, std::vector<basic::InputWithoutVariable>* inputs = nullptr);
// Line rewriters used by ConvertProgram; each takes a trimmed line.
void ConvertInputLine(QString& s);
void ConvertPrintLine(QString& s);
void ConvertLetLine(QString& s);

namespace basic {
// Position (from 0) of `word` as a whole word in the code of `line` (outside
// quoted strings and comments); -1 when there is none.
int findKeyword(const QString& line, const QString& word);
// True when the text already defines "Main()" in its code.
bool holdsMain(const QString& text);
// Trims spaces only (never CR, LF or tabs) at both ends.
QString trimSpaces(const QString& s);
}  // namespace basic

}  // namespace tavimo
