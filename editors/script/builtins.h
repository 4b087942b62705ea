#pragma once
// The built-in functions and named constants of the language. Nothing here
// reaches files, processes, the network or outside objects: CreateObject,
// GetObject and the code-loading functions (Execute, ExecuteGlobal, Eval,
// GetRef) exist only to refuse with Permission denied.
#include "editors/script/variant.h"

#include <span>

namespace script {

class EngineCore;

using BuiltinFn = Variant (*)(EngineCore&, std::span<const Variant>);

struct Builtin {
    const char* name;
    int minArgs;
    int maxArgs;
    BuiltinFn fn;
};

// The function spelled `lowerName`, or null.
const Builtin* findBuiltin(const QString& lowerName);
// The named constant spelled `lowerName` (vbCrLf, vbYes...), when there is one.
bool findConstant(const QString& lowerName, Variant& out);

// A message or input box shows at most this many characters of its prompt,
// its title and its default text; the rest is not shown. (A box laid out for
// a million characters would hold the whole window for seconds.)
constexpr qsizetype kDialogTextLimit = 1024;
// The part of `text` such a box shows: its first kDialogTextLimit
// characters, never half of a character that takes two UTF-16 units.
QString shownInDialog(const QString& text);

// The character of a code in the Windows-1252 set (Chr) and back (Asc).
QChar charFromCode(int code);
int codeFromChar(QChar c);

}  // namespace script
