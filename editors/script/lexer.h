#pragma once
// Splits script text into tokens: names, reserved words, numbers, strings,
// operators and line ends. Comments (' and Rem) and line continuations (" _")
// disappear here (a TokenScanner gives them too). Lines and columns count
// from 1.
#include "editors/script/variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace script {

enum class Tok : std::uint8_t {
    End, NewLine, Colon, Ident, Keyword, Number, String,
    LParen, RParen, Comma, Dot,
    Plus, Minus, Star, Slash, Backslash, Caret, Amp,
    Eq, Ne, Lt, Gt, Le, Ge,
    // Only from a TokenScanner: what the engine reads past (a comment, a
    // line continuation) or stops at (an invalid character, number or
    // string, to the end of what it refuses).
    Comment, Continuation, Invalid
};

// Reserved words; other words (Step, Error, Preserve...) are names that the
// parser recognises where they belong.
enum class Kw : std::uint8_t {
    None, And, ByRef, ByVal, Call, Case, Class, Const, Dim, Do, Each, Else, ElseIf, Empty, End,
    Eqv, Erase, Exit, False, For, Function, GoTo, If, Imp, In, Is, Loop, Mod, New, Next, Not,
    Nothing, Null, On, Option, Or, Private, Public, ReDim, Select, Set, Sub, Then, To, True,
    Until, Wend, While, With, Xor
};

struct Token {
    Tok kind = Tok::End;
    Kw keyword = Kw::None;
    int line = 1;
    int column = 1;
    int offset = 0;  // where the token begins in the text (from 0)
    int length = 0;  // characters of the text it takes
    QString text;   // the name as written, or the string's value
    Variant value;  // a number's value
};

// The character in front of a host name: "@PRINT" is a name that only code
// added by the host may write (see ScriptEngine::addHostCode). Anywhere else
// it is an invalid character.
constexpr char16_t kHostNameMark = u'@';

// The tokens of a whole text; the last one is End. Throws ScriptError for an
// invalid character, number or unterminated string. With hostNames, a name
// may begin with kHostNameMark.
std::vector<Token> tokenize(const QString& source, bool hostNames = false);

// Reads a text token by token exactly as the engine does, from any place in
// it, without failing: what the engine skips or refuses comes as a token of
// its own (Comment, Continuation, Invalid). The BASIC window reads its lines
// with it.
class TokenScanner {
public:
    // Starts at `offset` of `text`; lines and columns count from there (the
    // offsets of the tokens from the start of the text). The text must
    // outlive the scanner.
    explicit TokenScanner(const QString& text, int offset = 0, bool hostNames = false);
    ~TokenScanner();
    TokenScanner(const TokenScanner&) = delete;
    TokenScanner& operator=(const TokenScanner&) = delete;
    // The next token; End (again and again) at the end of the text.
    Token next();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// The reserved word spelled `lowerName`, or Kw::None.
Kw keywordOf(const QString& lowerName);

}  // namespace script
