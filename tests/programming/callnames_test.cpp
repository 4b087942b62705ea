// The rule that names what a call the program cannot make may be a slip
// for, and how a name with a bracket after it is told apart from an array:
// what the program does with the name anywhere else.
#include "programming/callnames.h"

#include "editors/script/builtins.h"
#include "tests/common/printqstring.h"

#include <gtest/gtest.h>

namespace callnames_test {

using tavimo::basic::meantCall;
using tavimo::basic::NameUses;
using tavimo::basic::oneSlipApart;

TEST(OneSlip, IsOneLetterLeftOutAddedChangedOrSwapped) {
    struct Pair {
        const char* a;
        const char* b;
        bool apart;
    };
    const Pair pairs[] = {{"addto", "adto", true},   {"addto", "addtoo", true}, {"addto", "addte", true},
                          {"addto", "adtdo", true},  {"addto", "addto", false}, {"addto", "ato", false},
                          {"addto", "daddto", true}, {"addto", "dadto", true},  {"addto", "dtdao", false},
                          {"ab", "ba", true},        {"a", "", true},           {"abc", "cba", false}};
    for (const Pair& p : pairs) {
        EXPECT_EQ(oneSlipApart(QString::fromLatin1(p.a), QString::fromLatin1(p.b)), p.apart) << p.a << " " << p.b;
        EXPECT_EQ(oneSlipApart(QString::fromLatin1(p.b), QString::fromLatin1(p.a)), p.apart) << p.b << " " << p.a;
    }
}

TEST(Meant, IsAProcedureFirstThenAFunctionOfTheLanguage) {
    const QHash<QString, QString> procedures{{QStringLiteral("addone"), QStringLiteral("AddOne")},
                                             {QStringLiteral("sqrs"), QStringLiteral("SQRS")}};
    // A procedure of the program, as written, before a function of the language.
    EXPECT_EQ(meantCall(QStringLiteral("addon"), procedures).name, QStringLiteral("AddOne"));
    EXPECT_FALSE(meantCall(QStringLiteral("addon"), procedures).language);
    EXPECT_EQ(meantCall(QStringLiteral("sqrt"), procedures).name, QStringLiteral("SQRS"));
    // The language's function, as the language spells it.
    EXPECT_EQ(meantCall(QStringLiteral("msgbx"), procedures).name, QStringLiteral("MsgBox"));
    EXPECT_TRUE(meantCall(QStringLiteral("msgbx"), procedures).language);
    EXPECT_EQ(meantCall(QStringLiteral("sqrt"), {}).name, QStringLiteral("Sqr"));
    // The first in alphabetical order where several are one slip away: "tin"
    // is one slip from Sin and from Tan.
    EXPECT_EQ(meantCall(QStringLiteral("tin"), {}).name, QStringLiteral("Sin"));
    EXPECT_TRUE(meantCall(QStringLiteral("xyzzy"), procedures).name.isEmpty());
    EXPECT_TRUE(meantCall(QStringLiteral("msgbx"), procedures, false).name.isEmpty());
}

TEST(Meant, KnowsEveryFunctionOfTheLanguage) {
    const auto functions = script::builtins();
    ASSERT_FALSE(functions.empty());
    for (const script::Builtin& b : functions) {
        const QString name = QString::fromLatin1(b.name);
        // The name with its last letter left out.
        const QString slip = name.left(name.size() - 1).toLower();
        const auto meant = meantCall(slip, {});
        ASSERT_FALSE(meant.name.isEmpty()) << b.name;
        EXPECT_TRUE(meant.language) << b.name;
        EXPECT_TRUE(oneSlipApart(slip, meant.name.toLower())) << b.name;
        EXPECT_NE(script::findBuiltin(meant.name.toLower()), nullptr) << b.name;
    }
}

// The calls inside expressions that NameUses finds in `program`, as
// "name@offset".
QStringList expressionCalls(const QString& program) {
    NameUses uses;
    script::TokenScanner scan(program);
    std::vector<script::Token> tokens;
    for (script::Token t = scan.next();; t = scan.next()) {
        if (t.kind == script::Tok::Comment || t.kind == script::Tok::Continuation) continue;
        tokens.push_back(t);
        if (t.kind == script::Tok::End) break;
    }
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) uses.token(tokens[i], tokens[i + 1]);
    QStringList found;
    for (const auto& c : uses.expressionCalls()) found << c.name + u'@' + QString::number(c.at);
    return found;
}

TEST(NameUses, FindsCallsOfNamesThatHoldNoArray) {
    struct Case {
        const char* name;
        const char* program;
        QStringList calls;
    };
    const Case cases[] = {
        {"AssignedFromACall", "T = ADDON(T)", {"ADDON@4"}},
        {"InAConditionAndAfterThen", "IF F(1) THEN X = G(2) ELSE Y = H(3)", {"F@3", "G@17", "H@31"}},
        {"StatementCallsAreNotExpressionCalls", "ADDTO(5)\nCALL ADDTO(5)\nA(1) = 2", {}},
        {"DeclaredArrays", "DIM A(3), B(2)\nREDIM C(4)\nPRINT A(1) + B(1) + C(1)", {}},
        {"Assigned", "X = MAKE(1)\nPRINT X(0)", {"MAKE@4"}},
        {"PassedOn", "FILL Y\nPRINT Y(0)", {}},
        {"ReadAnywhere", "PRINT Z(0)\nFOR EACH V IN Z: NEXT", {}},
        {"Parameters", "SUB S(P, Q())\nPRINT P(0) & Q(0) & R(0)\nEND SUB", {"R@34"}},
        {"Members", "PRINT O.M(1) & O.N(2)", {}},
        {"AfterAColon", "X = 1: Y = K(X)", {"K@11"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expressionCalls(QString::fromLatin1(c.program)), c.calls) << c.name;
}

}  // namespace callnames_test
