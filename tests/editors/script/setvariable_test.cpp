/*
 * Checks that a value set from C++ reaches the expressions a script evaluates, that names match in
 * either case, and that a constant cannot be overwritten this way.
 */
#include "editors/script/scriptengine.h"

#include <gtest/gtest.h>

using script::ScriptEngine;
using script::Variant;

TEST(SetVariable, GivesTheValueThatCompiledExpressionsRead) {
    ScriptEngine engine;
    engine.executeStatement(QStringLiteral("Public a"));
    engine.executeStatement(QStringLiteral("a = 2"));
    // X has no value yet and counts as 0, so 2 * 0 + 1 gives 1.
    EXPECT_EQ(engine.eval(QStringLiteral("a * X + 1")).toString(), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i) {
        // The expression text stays the same and must give 1, 2 and 3 in turn.
        engine.setVariable(QStringLiteral("x"), Variant(i * 0.5));
        EXPECT_DOUBLE_EQ(engine.eval(QStringLiteral("a * X + 1")).toDouble(), 2 * i * 0.5 + 1);
    }
    engine.setVariable(QStringLiteral("A"), Variant(-4));
    EXPECT_EQ(engine.eval(QStringLiteral("a")).type(), Variant::Integer);
    EXPECT_EQ(engine.eval(QStringLiteral("x - a")).toString(), QStringLiteral("5"));
}

TEST(SetVariable, RefusesAConstantAndKeepsItsValue) {
    ScriptEngine engine;
    engine.executeStatement(QStringLiteral("Const k = 3"));
    EXPECT_THROW(engine.setVariable(QStringLiteral("K"), Variant(5)), script::ScriptError);
    EXPECT_EQ(engine.error().number, 501);
    EXPECT_EQ(engine.eval(QStringLiteral("k")).toString(), QStringLiteral("3"));
}
