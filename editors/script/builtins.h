#pragma once
// The built-in functions and named constants of the language. Nothing here
// reaches files, processes, the network or outside objects: CreateObject,
// GetObject and the code-loading functions (Execute, ExecuteGlobal, Eval,
// GetRef) exist only to refuse with Permission denied.
#include "editors/script/variant.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace script {

class EngineCore;

using BuiltinFn = Variant (*)(EngineCore&, std::span<const Variant>);

// What an optional argument stands for when a call leaves it out between
// commas (MsgBox "Hi", , "Title"): the value the function documents for it.
struct ArgDefault {
    enum Kind : std::uint8_t { None, Number, Text, Boolean, Empty };
    Kind kind = None;  // None: the argument may be left out at the end only
    int number = 0;
    const char* text = nullptr;
};

struct Builtin {
    const char* name;
    int minArgs;
    int maxArgs;
    BuiltinFn fn;
    // The optional arguments' values when left out, from argument minArgs on.
    std::array<ArgDefault, 6> defaults{};
    // The first argument is an optional start when more than minArgs are
    // given (InStr); it is required once the last one is given too.
    bool leadingStart = false;
};

// The function spelled `lowerName`, or null.
const Builtin* findBuiltin(const QString& lowerName);
// Every function of the language, each as the language spells it.
std::span<const Builtin> builtins();

// Whether argument `index` of a call of `fn` with `count` arguments may be
// left out (is optional).
bool isOptionalArgument(const Builtin& fn, int count, int index);
// The value argument `index` of such a call stands for when it is left out
// between commas; nothing when it is required or may be left out at the end only.
std::optional<Variant> leftOutArgument(const Builtin& fn, int count, int index);
// How many arguments a call of `fn` with `count` arguments gives it, those
// for which `leftOut` is true left out between commas: optional ones left
// out at the end are not given at all.
int givenArguments(const Builtin& fn, int count, const std::function<bool(int)>& leftOut);
// The first argument such a call leaves out that stands for no value of its
// own when left out, so that the call stops with "Argument not optional";
// -1 when there is none.
int neededLeftOut(const Builtin& fn, int count, const std::function<bool(int)>& leftOut);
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
