#include "programming/basicconverter.h"
#include "programming/basicsamples.h"
#include "tests/programming/programmingtest.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tavimo;

namespace basicconverter_test {

const QString Q = QStringLiteral("\"");

struct LineCase {
    const char* line;      // one program line
    const char* expected;  // what the converter hands the engine (without CR LF)
    const char* name = nullptr;  // the case's name (none: its place in the table)
};

std::string caseName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.name ? std::string(info.param.name) : "Line" + std::to_string(info.index);
}

// Each line converted as a one-line program.
QString convertLine(const QString& line) {
    QString text = line;
    ConvertProgram(text);
    if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    return text;
}

class ConvertLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConvertLine, GivesEngineLine) {
    const LineCase& c = GetParam();
    EXPECT_EQ(convertLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.expected)) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Dialect, ConvertLine,
    ::testing::Values(
        LineCase{"START", "Sub @Main()"},
        LineCase{"FINISH", "End Sub"},
        LineCase{"   START   ", "Sub @Main()"},
        // START with more than ":" after it is refused (see basicdialect_test)
        // and reaches no engine.
        LineCase{"START FINISH", "START FINISH"},
        LineCase{"INPUT First Number, FIRSTNO", "FIRSTNO = @Answer(@InputBox(\"First Number\"))"},
        LineCase{"INPUT  Choose Equation  , EQUATION", "EQUATION = @Answer(@InputBox(\" Choose Equation  \"))"},
        LineCase{"INPUT Amount, AMOUNT ", "AMOUNT = @Answer(@InputBox(\"Amount\"))"},
        // Without a comma after the first space the line stays as typed.
        LineCase{"INPUT Number", "INPUT Number"},
        LineCase{"INPUT", "INPUT"},
        LineCase{"PRINT SUM", "@PRINT SUM"},
        LineCase{"PRINT  SUM", "@PRINT  SUM"},
        LineCase{"PRINT A + B", "@PRINT A + B"},
        LineCase{"PRINT \"Day =  \" & WhichDay", "@PRINT \"Day =  \" & WhichDay"},
        LineCase{"LET SUM = A + B", "SUM = A + B"},
        LineCase{"LET DIV = A / B", "DIV = A / B"},
        LineCase{"LET SUBT = A-B", "SUBT = A-B"},
        LineCase{"LET SUM = FIRSTNO + SECONDNO+ THIRDNO", "SUM = FIRSTNO + SECONDNO+ THIRDNO"},
        // The name is the whole word before "=", with or without a space before it.
        LineCase{"LET AB= 5", "AB= 5"},
        LineCase{"LET X=5", "X=5"},
        LineCase{"LET TOTAL=A+B", "TOTAL=A+B"},
        // Keywords are case-sensitive.
        LineCase{"print SUM", "print SUM"},
        // Keywords count only as whole words in the code of a line.
        LineCase{"REM We START here", "REM We START here"},
        LineCase{"REM Type INPUT a, b", "REM Type INPUT a, b"},
        LineCase{"rem PRINT nothing", "rem PRINT nothing"},
        LineCase{"x = 1 ' then FINISH", "x = 1 ' then FINISH"},
        LineCase{"LETTER = 5", "LETTER = 5"},
        LineCase{"RESTART = 1", "RESTART = 1"},
        LineCase{"A = \"PRINT it\"", "A = \"PRINT it\""},
        LineCase{"x = 1 : REM LET go", "x = 1 : REM LET go"},
        // "+" inside a quoted string stays as typed.
        LineCase{"PRINT \"2+2=\" & 4", "@PRINT \"2+2=\" & 4"},
        LineCase{"LET T = \"a+b\" + 1", "T = \"a+b\" + 1"}),
    caseName);

// PRINT, LET and INPUT are rewritten wherever a statement begins: after a
// ":" and after the THEN or ELSE of a one-line If, each up to the end of its
// own statement; elsewhere they stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Statements, ConvertLine,
    ::testing::Values(
        LineCase{"IF Err THEN PRINT \"Error \" & Err", "IF Err THEN @PRINT \"Error \" & Err", "PrintAfterThen"},
        LineCase{"IF X > 2 THEN LET Y = 5", "IF X > 2 THEN Y = 5", "LetAfterThen"},
        LineCase{"If X > 2 then PRINT X", "If X > 2 then @PRINT X", "ThenInSmallLetters"},
        LineCase{"FOR I = 1 TO 3: PRINT I: NEXT", "FOR I = 1 TO 3: @PRINT I: NEXT", "PrintBetweenColons"},
        LineCase{"IF A THEN PRINT A + 1 ELSE PRINT B + 2", "IF A THEN @PRINT A + 1 ELSE @PRINT B + 2",
                 "PrintAfterThenAndElse"},
        LineCase{"PRINT \"a: b\": PRINT 2+3", "@PRINT \"a: b\": @PRINT 2+3", "TwoPrintsOnALine"},
        LineCase{"X = A + B: LET Y = A + B: Z = A + B", "X = A + B: Y = A + B: Z = A + B",
                 "SumsOnlyInTheirOwnStatement"},
        LineCase{"INPUT Time (h:m), T: PRINT T", "T = @Answer(@InputBox(\"Time (h:m)\")): @PRINT T", "InputPromptWithAColon"},
        LineCase{"INPUT What's your name, N", "N = @Answer(@InputBox(\"What's your name\"))", "InputPromptWithAnApostrophe"},
        LineCase{"IF N = 0 THEN INPUT Number, N", "IF N = 0 THEN N = @Answer(@InputBox(\"Number\"))", "InputAfterThen"},
        LineCase{"PRINT A + 1 ' add one + more", "@PRINT A + 1 ' add one + more", "CommentAfterAStatement"},
        LineCase{"IF A THEN B = 1 ' then PRINT B", "IF A THEN B = 1 ' then PRINT B", "KeywordInACommentAfterThen"},
        LineCase{"X = \"PRINT\": Y = \"LET\"", "X = \"PRINT\": Y = \"LET\"", "KeywordInAString"},
        LineCase{"X = PRINT", "X = PRINT", "KeywordThatIsNoStatement"},
        LineCase{"IF A THEN PRINT ELSEWHERE", "IF A THEN @PRINT ELSEWHERE", "ElseWithinAWord"}),
    caseName);

TEST(ConvertProgram, KeepsOneLineForEveryLineOfThePane) {
    QString text = QStringLiteral("  START\r\n\r\nLET A = 1 + 2\r\n  x = 3\r\nPRINT A\r\nFINISH  ");
    ConvertProgram(text);
    EXPECT_EQ(text, QStringLiteral("Sub @Main()\r\n \r\n A = 1 + 2\r\n   x = 3\r\n @PRINT A\r\n End Sub\r\n"));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 6);
}

TEST(ConvertProgram, EmptyOrBlankTextGivesNothing) {
    for (const char* t : {"", "     "}) {
        QString text = QString::fromUtf8(t);
        ConvertProgram(text);
        EXPECT_TRUE(text.isEmpty()) << t;
    }
}

TEST(ConvertProgram, TextNamingMainRunsAsTyped) {
    const QString typed = QStringLiteral("  Sub Main()\r\nPRINT x + 1\r\nEnd Sub  ");
    QString text = typed;
    ConvertProgram(text);
    EXPECT_EQ(text, typed);

    // "Main()" in a comment or a string is no procedure of the program.
    QString commented = QStringLiteral("REM Main() is made for you\r\nSTART\r\nFINISH");
    ConvertProgram(commented);
    EXPECT_EQ(commented, QStringLiteral("REM Main() is made for you\r\n Sub @Main()\r\n End Sub\r\n"));
    QString quoted = QStringLiteral("START\r\nPRINT \"Main()\"\r\nFINISH");
    ConvertProgram(quoted);
    EXPECT_EQ(quoted, QStringLiteral("Sub @Main()\r\n @PRINT \"Main()\"\r\n End Sub\r\n"));
}

TEST(ConvertLineRules, WorkOnSingleLines) {
    QString s = QStringLiteral("INPUT First Number, FIRSTNO");
    ConvertInputLine(s);
    EXPECT_EQ(s, QStringLiteral("FIRSTNO = @Answer(@InputBox(") + Q + QStringLiteral("First Number") + Q +
                     QStringLiteral("))"));
    s = QStringLiteral("PRINT SUM");
    ConvertPrintLine(s);
    EXPECT_EQ(s, QStringLiteral("@PRINT SUM"));
    s = QStringLiteral("LET X");
    ConvertLetLine(s);
    EXPECT_EQ(s, QStringLiteral("LET X"));
}

TEST(Samples, ThirteenTitlesInListOrder) {
    const auto& samples = basicSamples();
    ASSERT_EQ(samples.size(), 13u);
    const char* titles[] = {"Arrays.",       "Blank.",         "Calculations.", "Calling Functions.",
                            "Character Strings.", "Counting.", "Do Until Loops.", "Inequalities.",
                            "Maths Functions.", "Operators.",   "Programming.",  "Subroutines.", "VBScript."};
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].title, QString::fromUtf8(titles[i]));
        EXPECT_TRUE(samples[i].text.endsWith(QStringLiteral("\r\n"))) << i;
        EXPECT_FALSE(samples[i].text.endsWith(QStringLiteral("\r\n\r\n"))) << i;
        EXPECT_FALSE(QString(samples[i].text).remove(QStringLiteral("\r\n")).contains(QLatin1Char('\n'))) << i;
    }
}

TEST(Samples, ConvertLineForLine) {
    for (const auto& sample : basicSamples()) {
        QString text = sample.text;
        ConvertProgram(text);
        if (sample.title == QStringLiteral("VBScript.")) {
            EXPECT_EQ(text, sample.text);
            continue;
        }
        const qsizetype lines = basic::trimSpaces(sample.text).split(QStringLiteral("\r\n")).size();
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), lines) << sample.title.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Sub @Main()")) || text.startsWith(QStringLiteral("REM")))
            << sample.title.toStdString();
    }
}

}  // namespace
