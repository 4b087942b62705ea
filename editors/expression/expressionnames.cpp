/*
 * Scans an expression token by token and returns the first identifier that is neither held by the
 * editor nor built into the engine.
 */
#include "editors/expression/expressionnames.h"

#include "editors/script/builtins.h"
#include "editors/script/lexer.h"

namespace tavimo {

QString firstUnknownName(const QString& expression, const QStringList& held) {
    script::TokenScanner scanner(expression);
    script::Tok before = script::Tok::End;
    for (script::Token t = scanner.next(); t.kind != script::Tok::End; t = scanner.next()) {
        // A member after a dot belongs to what stands before it.
        if (t.kind == script::Tok::Ident && before != script::Tok::Dot) {
            // Only the comparison is in lower case; the name is returned as the student wrote it.
            const QString lower = t.text.toLower();
            script::Variant constant;
            if (!held.contains(lower) && !script::findBuiltin(lower) && !script::findConstant(lower, constant))
                return t.text;
        }
        before = t.kind;
    }
    return {};
}

}  // namespace tavimo
