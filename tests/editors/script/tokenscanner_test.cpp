// The token scanner reads a text as the engine's lexer does, from any place,
// and gives what the engine passes over or refuses as tokens of their own,
// each with the place it takes in the text.
#include "editors/script/lexer.h"
#include "editors/script/scripterror.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tokenscanner_test {

using script::Tok;
using script::Token;

// Collects tokens from index from up to the End token, which stops the loop and is left out.
// Offsets still count from the start of text, not from from.
std::vector<Token> scan(const QString& text, int from = 0) {
    script::TokenScanner scanner(text, from);
    std::vector<Token> out;
    for (Token t = scanner.next(); t.kind != Tok::End; t = scanner.next()) out.push_back(t);
    return out;
}

// The text each token takes.
QStringList pieces(const QString& text, const std::vector<Token>& tokens) {
    QStringList out;
    // Cut from the source by offset and length rather than taken from the token's own text, so a
    // wrong place shows up.
    for (const Token& t : tokens) out << text.mid(t.offset, t.length);
    return out;
}

TEST(TokenScanner, GivesTheEnginesTokensWhereTheEngineReadsThem) {
    // Ordinary code only: a comment, continuation or refusal would add tokens the engine's list
    // lacks. The colon and underscore inside the string must stay part of it, and the last text
    // mixes unusual blanks with lone line feeds and carriage returns.
    const QString texts[] = {
        QStringLiteral("PRINT 1E+5 * 6.02E+23 & &HFF + &H10& - 2.5E-3"),
        QStringLiteral("x = \"a + \"\"b\"\": _\" : y = (1)\r\nIf x Then z = 1 Else z = 2"),
        QStringLiteral("a\t=\u00A0b\f+\vc\ny = Len(\"x\")\rz = 5."),
    };
    for (const QString& text : texts) {
        const std::vector<Token> engine = script::tokenize(text);
        const std::vector<Token> scanned = scan(text);
        // Must stop the test on a mismatch, since the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(scanned.size() + 1, engine.size()) << text.toStdString();  // the engine's ends in End
        for (std::size_t i = 0; i < scanned.size(); ++i) {
            EXPECT_EQ(int(scanned[i].kind), int(engine[i].kind)) << text.toStdString() << " #" << i;
            EXPECT_EQ(scanned[i].text, engine[i].text);
            EXPECT_EQ(scanned[i].line, engine[i].line);
            EXPECT_EQ(scanned[i].column, engine[i].column);
            EXPECT_EQ(scanned[i].offset, engine[i].offset);
            EXPECT_EQ(scanned[i].length, engine[i].length);
            EXPECT_EQ(scanned[i].value.toString(), engine[i].value.toString());
        }
    }
}

TEST(TokenScanner, GivesCommentsContinuationsAndRefusalsAsTokens) {
    const QString text = QStringLiteral("a = 1 ' note\r\nb = 2 _\r\n + 3: REM more\r\nc = \"open\r\nd = 1E+ @ 2");
    const std::vector<Token> tokens = scan(text);
    QStringList kinds;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Tok::Comment: kinds << QStringLiteral("comment"); break;
        case Tok::Continuation: kinds << QStringLiteral("continuation"); break;
        case Tok::Invalid: kinds << QStringLiteral("invalid"); break;
        // Line breaks land here too, as ordinary tokens.
        default: kinds << QStringLiteral("token"); break;
        }
    }
    // A comment ends before its line break, which stays a token of its own, while a continuation
    // takes the underscore and the break together.
    EXPECT_EQ(pieces(text, tokens),
              QStringList({"a", "=", "1", "' note", "\r\n", "b", "=", "2", "_\r\n", "+", "3", ":", "REM more", "\r\n",
                           "c", "=", "\"open", "\r\n", "d", "=", "1", "E", "+", "@", "2"}));
    // The unclosed string is one invalid token up to the row's end. In 1E+ with no digits after
    // the sign, only the 1 is invalid; E and + follow as ordinary tokens.
    EXPECT_EQ(kinds, QStringList({"token", "token", "token", "comment", "token", "token", "token", "token",
                                  "continuation", "token", "token", "token", "comment", "token", "token", "token",
                                  "invalid", "token", "token", "token", "invalid", "token", "token", "invalid",
                                  "token"}));
}

TEST(TokenScanner, StartsAnywhereAndEndsForGood) {
    // The apostrophe at index 9 would open a comment if read from the start; the comma is at 16,
    // so the scan below begins at 17.
    const QString text = QStringLiteral("INPUT Don't know, A: PRINT A");
    // From the comma on, what follows is read afresh, apostrophe or not.
    EXPECT_EQ(pieces(text, scan(text, int(text.indexOf(u',')) + 1)), QStringList({"A", ":", "PRINT", "A"}));
    // Starting at the text's size is allowed and gives End at once; asking again gives End again.
    script::TokenScanner scanner(text, int(text.size()));
    EXPECT_EQ(int(scanner.next().kind), int(Tok::End));
    EXPECT_EQ(int(scanner.next().kind), int(Tok::End));
}

}  // namespace tokenscanner_test
