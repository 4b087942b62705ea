// The limits a program's text meets when it is compiled: how many names a
// procedure may use, how long an expression may chain, how deep brackets may
// nest. Each names its limit and the row where it was met; code that fails
// to compile leaves the engine as it was.
#include "scripttest.h"

using script::Variant;
using scripttest::errorOf;
using scripttest::Runner;

namespace textlimits_test {

using scripttest::NamesLimitMessage;
using scripttest::NestingLimitMessage;
using scripttest::OperationsLimitMessage;

struct LimitCase {
    const char* name;
    std::function<QString()> code;
    QString description;  // empty: the code compiles and Main runs
    int line;
    int column;
};

// Sub Main with `assigned` rows "v1 = 1" ..., after `declared` names in Dim
// rows of 500 (the Dim rows first), and `params` parameters.
QString procedure(int declared, int assigned, int params = 0) {
    QStringList names;
    for (int i = 1; i <= params; ++i) names << QStringLiteral("p%1").arg(i);
    QString code = QStringLiteral("Sub Main(") + names.join(QStringLiteral(", ")) + QStringLiteral(")\r\n");
    for (int first = 1; first <= declared; first += 500) {
        QStringList row;
        for (int i = first; i < first + 500 && i <= declared; ++i) row << QStringLiteral("d%1").arg(i);
        code += QStringLiteral("Dim ") + row.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
    }
    for (int i = 1; i <= assigned; ++i) code += QStringLiteral("  v%1 = %1\r\n").arg(i);
    return code + QStringLiteral("End Sub\r\n");
}

// Sub Main with one row " x = 1 op 2 op 3 ..." of `terms` numbers.
QString chainRow(int terms, const char* op) {
    QString row = QStringLiteral(" x = 1");
    for (int i = 2; i <= terms; ++i) row += QString::fromUtf8(op) + QString::number(i);
    return row;
}
QString chain(int terms, const char* op) {
    return QStringLiteral("Sub Main()\r\n") + chainRow(terms, op) + QStringLiteral("\r\nEnd Sub\r\n");
}
// The column of the k-th operator of that row (each stands after a blank).
int operatorColumn(int k, const char* op) { return int(chainRow(k, op).size()) + 2; }

struct TextLimits : ::testing::TestWithParam<LimitCase> {};

TEST_P(TextLimits, NameTheLimitAndWhereItWasMet) {
    const LimitCase& c = GetParam();
    Runner r;
    const auto info = errorOf([&] { r.engine.addCode(c.code()); });
    if (c.description.isEmpty()) {
        EXPECT_EQ(info.number, 0) << info.description.toStdString();
        EXPECT_EQ(errorOf([&] { r.engine.run("Main", std::vector<Variant>(0)); }).number, 0);
        return;
    }
    EXPECT_EQ(info.number, 28);
    EXPECT_EQ(info.description, c.description);
    EXPECT_EQ(info.line, c.line);
    EXPECT_EQ(info.column, c.column);
    EXPECT_FALSE(r.engine.hasProcedure("Main"));
}

INSTANTIATE_TEST_SUITE_P(
    Code, TextLimits,
    ::testing::Values(
        // Row 1 is "Sub Main()": name k of the rows below stands in row k + 1.
        LimitCase{"AssignedNamesUpToTheLimit", [] { return procedure(0, 32767); }, QString(), 0, 0},
        LimitCase{"OneAssignedNameOver", [] { return procedure(0, 32768); }, NamesLimitMessage, 32768 + 1, 3},
        // 40 Dim rows hold 20,000 names; assigned name 12,768 is the 32,768th.
        LimitCase{"DeclaredAndAssignedTogether", [] { return procedure(20000, 15000); }, NamesLimitMessage,
                  1 + 40 + 12768, 3},
        // 66 Dim rows of 500: the 32,768th name is the 268th of row 66 + 1.
        LimitCase{"DeclaredNamesOver", [] { return procedure(33000, 0); }, NamesLimitMessage, 1 + 66,
                  int(QStringLiteral("Dim ").size()) + 1 +
                      [] {
                          int column = 0;
                          for (int i = 32501; i < 32768; ++i) column += int(QStringLiteral("d%1, ").arg(i).size());
                          return column;
                      }()},
        LimitCase{"ChainOfTwoThousandOperations", [] { return chain(2001, " + "); }, QString(), 0, 0},
        LimitCase{"ChainOfTwoThousandAndOneOperations", [] { return chain(2002, " + "); }, OperationsLimitMessage, 2,
                  operatorColumn(2001, " + ")},
        LimitCase{"FiveThousandConcatenations", [] { return chain(5000, " & "); }, OperationsLimitMessage, 2,
                  operatorColumn(2001, " & ")},
        LimitCase{"FiveThousandComparisons", [] { return chain(5000, " Or x = "); }, OperationsLimitMessage, 2,
                  // Each Or stands on the one before and on a comparison: the
                  // 2,000th Or is the 2,001st operation of its chain.
                  operatorColumn(2000, " Or x = ")},
        // The row, the expression and 198 brackets make 200 levels; the 199th bracket's contents are one too many.
        LimitCase{"OneHundredAndNinetyEightBrackets",
                  [] {
                      return QStringLiteral("Sub Main()\r\n x = ") + QString(198, u'(') + u'1' + QString(198, u')') +
                             QStringLiteral("\r\nEnd Sub\r\n");
                  },
                  QString(), 0, 0},
        LimitCase{"TwoHundredAndFiftyBrackets",
                  [] {
                      return QStringLiteral("Sub Main()\r\n x = ") + QString(250, u'(') + u'1' + QString(250, u')') +
                             QStringLiteral("\r\nEnd Sub\r\n");
                  },
                  NestingLimitMessage, 2, int(QStringLiteral(" x = ").size()) + 199 + 1}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(TextLimits, ScriptLevelNamesAreNotCountedAgainstAProcedure) {
    Runner r;
    QString code;
    for (int i = 1; i <= 40000; ++i) code += QStringLiteral("Dim g%1\r\n").arg(i);
    code += QStringLiteral("Sub Main()\r\n g40000 = 7\r\n Show g40000\r\nEnd Sub\r\n");
    r.runMain(code);
    EXPECT_EQ(r.lines, QStringList{"7"});
}

TEST(TextLimits, CodeThatFailsToCompileLeavesTheEarlierProceduresInPlace) {
    Runner r;
    r.engine.addCode("Sub Greet()\r\n Show \"hello\"\r\nEnd Sub\r\nFunction Twice(x)\r\n Twice = 2 * x\r\nEnd Function\r\n");
    r.engine.executeStatement("Public n");
    // Greet defined again, and a procedure with one name too many.
    const QString failing = QStringLiteral("Sub Greet()\r\n Show \"replaced\"\r\nEnd Sub\r\n") + procedure(0, 32768);
    EXPECT_EQ(errorOf([&] { r.engine.addCode(failing); }).number, 28);
    EXPECT_FALSE(r.engine.hasProcedure("Main"));
    r.engine.run("Greet");
    EXPECT_EQ(r.lines, QStringList{"hello"});
    // Code compiled before the failure still calls the procedures it called.
    r.engine.executeStatement("n = Twice(21)");
    EXPECT_EQ(r.engine.variable("n").toString(), "42");
    EXPECT_EQ(r.engine.eval("Twice(4)").toString(), "8");
}

}  // namespace textlimits_test
