// The BASIC window reads every line as the engine reads it: programs written
// in the window's dialect run exactly as the plain script they stand for,
// which each test writes itself, whatever separates a keyword from what
// follows it; forms the window cannot run as meant are refused with one
// clear message at the student's own row.
#include "platform/services.h"
#include "programming/basicconverter.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"
#include "tests/programming/programmingtest.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace tavimo;

namespace basicdialect_test {

const QString NoBreakSpace = QString(QChar(0xA0));

// The separator goes between the lines and not after the last, so the element at index i becomes
// row i + 1 of the program and the text ends without a line end. The row numbers expected
// throughout the tables count on this: the fourth string of a program is row 4.
QString lines(const QStringList& l) { return l.join(QStringLiteral("\r\n")); }

using programmingtest::Outcome;
// Adds nothing to the shared run window; it gives the fixture a name in this namespace. The plain
// tests use it directly with TEST_F, and the parameterised fixtures below derive from it, so they
// all run programs through the same run().
struct Window : programmingtest::RunWindow {};

// The one message box of a refused or failed run.
QStringList errorBox(const QString& message, int row) {
    // A box is compared as two entries, its title and then its text. errorBox("Division by zero",
    // 4) gives "Error in program" and "Division by zero\r\nIn Row 4". The text ends at the row, so
    // a case whose message also names a column or has no such ending must write its list out
    // itself.
    return {QStringLiteral("Error in program"), message + QStringLiteral("\r\nIn Row ") + QString::number(row)};
}

// ---- The differential table -----------------------------------------------------------------

// A literal, as written in both programs, and whether it is text (joined
// with "&") or a number (added with "+").
struct Literal {
    const char* text;
    // Chooses the operator that expressionOf puts beside the literal. A wrong flag would add W to
    // a text or join it to a number, and the program would then test something other than the
    // literal.
    bool isText;
};

// Each literal but the plain 7 holds characters that could be taken for code if the text were cut
// carelessly: a sign inside an exponent, the ampersands of a hexadecimal number, or an operator,
// colon, underscore, apostrophe, REM or doubled quote inside a string. A new literal needs its
// flag set to match, and it raises the number of generated programs in every frame.
const Literal Literals[] = {
    {"1E+5", false},    {"6.02E+23", false}, {"2.5E-3", false},       {"3e+2", false},       {"&HFF", false},
    {"&H10&", false},   {"7", false},        {"\"a+b\"", true},       {"\"x: y\"", true},    {"\"_\"", true},
    {"\"a + 1: _\"", true}, {"\"say \"\"hi\"\"\"", true}, {"\"REM ' x\"", true},
};

// What follows the keyword: blanks, then how the expression begins.
const char* const Blanks[] = {"", " ", "  ", "\t", "\xC2\xA0"};
// These strings are compared one by one in expressionOf, where the empty one stands for the bare
// literal. A lead added here without a branch there would fall through to the bare form and test
// nothing new.
const char* const Leads[] = {"", "(", "-", "\""};

// An expression that begins with `lead` around `literal`, as the window's
// program writes it and as the plain script must (the same: "+" adds and
// joins as the dialect's own "+" does).
struct Expression {
    QString basic;
    QString plain;
};

// Builds an expression that uses L and W, so the frame around it must have set both beforehand;
// the frames give them 3 and 4. With the literal 7 the four leads give "7 + W", "(7) + W", "-7 +
// W" and "\"is \" & 7", which print 11, 11, -3 and "is 7".
Expression expressionOf(const char* lead, const Literal& lit) {
    const QString l = QString::fromUtf8(lit.text);
    const QString join = lit.isText ? QStringLiteral(" & ") : QStringLiteral(" + ");
    const QString plainJoin = join;
    // Copied into a string so that the comparisons below look at the characters. Comparing the two
    // pointers would depend on whether equal literals share storage.
    const std::string how = lead;
    // The bracket closes before the operator on purpose. In "PRINT(7) + W" the keyword looks like
    // a call with one argument, and the result must still be the whole sum, 11, and not the 7 in
    // the brackets.
    if (how == "(") return {QStringLiteral("(") + l + QStringLiteral(")") + join + QStringLiteral("W"),
                            QStringLiteral("(") + l + QStringLiteral(")") + plainJoin + QStringLiteral("W")};
    if (how == "-") {
        // A text such as "a+b" cannot be negated, so the minus goes to L and the literal is joined
        // after it: -L & "a+b" prints -3a+b. The keyword is still followed by a minus sign, which
        // is what this lead is there to try.
        if (lit.isText) return {QStringLiteral("-L & ") + l, QStringLiteral("-L & ") + l};
        return {QStringLiteral("-") + l + QStringLiteral(" + W"), QStringLiteral("-") + l + QStringLiteral(" + W")};
    }
    // The quote belongs to a fixed text in front of the literal, so even a number is tried behind
    // a keyword that touches a quote, as in PRINT"is " & 7.
    if (how == "\"") return {QStringLiteral("\"is \" & ") + l, QStringLiteral("\"is \" & ") + l};
    // The literal comes first here, so it stands right behind the separator. For 1E+5 the line
    // holds two plus signs, one inside the number and one that adds W, and the result is 100004.
    return {l + join + QStringLiteral("W"), l + plainJoin + QStringLiteral("W")};
}

// A statement of the dialect on a line of its own and the plain script's
// lines in its place (as many).
struct Form {
    // Appears only in the trace of a failing program, so it need not be a valid test name, unlike
    // the name of a frame.
    const char* name;
    // The window's line and the plain line, from the keyword's separator and the expression.
    QString (*basic)(const QString& blank, const Expression& e);
    // Takes no separator, because the plain script is the fixed side of the comparison. Whatever
    // blank the window's line has after its keyword, the plain line keeps its single space, so a
    // difference in the output comes from the window's line.
    QString (*plain)(const Expression& e);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of Form.
// Each pair must yield the same number of rows, since error messages are later compared with their
// rows. The IF form relies on L being 3, so that its condition holds and the PRINT really runs.
const Form Forms[] = {
    {"Print", [](const QString& b, const Expression& e) { return QStringLiteral("PRINT") + b + e.basic; },
     [](const Expression& e) { return QStringLiteral("Show ") + e.plain; }},
    {"PrintAfterThen",
     [](const QString& b, const Expression& e) { return QStringLiteral("IF L > 1 THEN PRINT") + b + e.basic; },
     [](const Expression& e) { return QStringLiteral("IF L > 1 THEN Show ") + e.plain; }},
    {"PrintBetweenColons",
     [](const QString& b, const Expression& e) {
         // The second PRINT shows that the expression ended at the colon. Had the first statement
         // swallowed the rest of the line, the 1 held in X would be missing from the pane.
         return QStringLiteral("X = 1: PRINT") + b + e.basic + QStringLiteral(": PRINT X");
     },
     [](const Expression& e) { return QStringLiteral("X = 1: Show ") + e.plain + QStringLiteral(": Show X"); }},
    {"PrintContinued",
     [](const QString& b, const Expression& e) {
         // The break falls inside the expression, so keyword and expression must be handled across
         // two rows. The plain form breaks at the same place. With the literal 7 and no lead both
         // print "11!", as + binds tighter than &.
         return QStringLiteral("PRINT") + b + e.basic + QStringLiteral(" & _\r\n\"!\"");
     },
     [](const Expression& e) { return QStringLiteral("Show ") + e.plain + QStringLiteral(" & _\r\n\"!\""); }},
    {"Let",
     [](const QString& b, const Expression& e) {
         // LET directly followed by C would read as the one word LETC, so an empty separator
         // becomes a space there. The separator is used again unchanged after the equals sign,
         // which gives lines such as "LET C =(7) + W". PRINT C then brings the stored value into
         // the pane, where it can be compared.
         return QStringLiteral("LET") + (b.isEmpty() ? QStringLiteral(" ") : b) + QStringLiteral("C =") + b + e.basic +
                QStringLiteral(": PRINT C");
     },
     [](const Expression& e) { return QStringLiteral("C = ") + e.plain + QStringLiteral(": Show C"); }},
};

// How the program begins and ends around the statement.
struct Frame {
    // Serves as the name of the test instance as well as in traces, so it must be unique and made
    // of letters, digits and underscores. The name "Lines" has a further meaning: generated()
    // looks for it to decide which frame gets every literal.
    const char* name;
    // Each list must have as many lines as its plain counterpart. The statement then stands on the
    // same row in both programs, and a message that names a row can be compared as it is.
    QStringList basicHead, basicTail;  // before and after the statement's line
    QStringList plainHead, plainTail;
};

// Every frame sets L to 3 and W to 4 before the statement, since the expressions use both; one of
// them gets its 3 back from the helper function. In the window's program a helper may be called
// Main, because START marks the program itself. The plain script already has a Main, so there the
// helper is written as Helper.
const Frame Frames[] = {
    {"Lines", {"START", "L = 3: W = 4"}, {"FINISH"}, {"Sub Main()", "L = 3: W = 4"}, {"End Sub"}},
    {"CodeOnStartAndFinish", {"START: L = 3: W = 4"}, {"X = 2: FINISH"}, {"Sub Main(): L = 3: W = 4"},
     {"X = 2: End Sub"}},
    {"NoBreakSpacesAndTabs", {"\xC2\xA0START", "\tL = 3: W = 4"}, {"\xC2\xA0\tFINISH"},
     {"\xC2\xA0Sub Main()", "\tL = 3: W = 4"}, {"\xC2\xA0\tEnd Sub"}},
    // A procedure of the program named as the window's own names, after FINISH.
    {"HelperCalledMain",
     {"START", "L = 3: W = 4: CALL Main()"},
     {"FINISH", "Sub Main()", "PRINT \"helper\"", "End Sub"},
     {"Sub Main()", "L = 3: W = 4: CALL Helper()"}, {"End Sub", "Sub Helper()", "Show \"helper\"", "End Sub"}},
    {"HelperFunctionMain", {"START", "L = Main(3): W = 4"}, {"FINISH", "Function Main(N)", "Main = N", "End Function"},
     {"Sub Main()", "L = Helper(3): W = 4"}, {"End Sub", "Function Helper(N)", "Helper = N", "End Function"}},
    {"HelperCalledShow", {"START", "L = 3: W = 4: Show2"}, {"FINISH", "Sub Show2", "PRINT \"Main() menu\"", "End Sub"},
     {"Sub Main()", "L = 3: W = 4: Show2"}, {"End Sub", "Sub Show2", "Show \"Main() menu\"", "End Sub"}},
};

// Every separator and lead with every form, the literals in turn (all of
// them with the plain frame); each program with the plain script it stands for.
void PrintTo(const Frame& f, std::ostream* os) { *os << f.name; }

// One pair to run, with a name that says which frame, form, separator, lead and literal produced
// it. The whole pair is written out so that a failure can be repeated by pasting either program.
struct Generated {
    QString name;
    QString basic;
    QString plain;
};

// Five forms, nineteen pairs of separator and lead, and thirteen literals make 1,235 combinations.
// The frame called Lines gets them all and the other frames every fifth, which is 247 each. This
// keeps the cost of a new frame low while each form still meets each separator and lead.
std::vector<Generated> generated(const Frame& f) {
    std::vector<Generated> out;
    int n = 0;
    // The frame is shared and const, while the << of a list changes the list on its left. Each
    // head is therefore copied before the statement's line and the tail are added to it.
    const auto copy = [](const QStringList& l) { return QStringList(l); };
    for (const Form& form : Forms) {
        for (const char* blank : Blanks) {
            for (const char* lead : Leads) {
                // With neither a separator nor a lead the line would be PRINT7, a single name with
                // no PRINT in it, so there is no plain script to compare it with. The pair is left
                // out for every form and literal, before the counter below moves.
                if (std::string(blank).empty() && std::string(lead).empty()) continue;  // one word
                for (const Literal& lit : Literals) {
                    // The counter moves only for frames other than Lines, because the first test
                    // fails for Lines and the second is then not evaluated. It runs through
                    // thirteen literals per pair, so each pair keeps two or three of them. Since 5
                    // and 13 share no factor, the kept literals go through all thirteen: positions
                    // 0, 5, 10, 2, 7 and so on.
                    if (std::string(f.name) != "Lines" && (n++ % 5) != 0) continue;
                    const Expression e = expressionOf(lead, lit);
                    Generated g;
                    // All five parts are given to a single arg() call, which fills the markers in
                    // one pass, so nothing inside an inserted part can be taken for a marker.
                    g.name = QStringLiteral("%1 %2 [%3] [%4] %5")
                                 .arg(QString::fromUtf8(f.name), QString::fromUtf8(form.name), QString::fromUtf8(blank),
                                      QString::fromUtf8(lead), QString::fromUtf8(lit.text));
                    g.basic = lines(copy(f.basicHead) << form.basic(QString::fromUtf8(blank), e) << copy(f.basicTail));
                    g.plain = lines(copy(f.plainHead) << form.plain(e) << copy(f.plainTail));
                    out.push_back(g);
                }
            }
        }
    }
    return out;
}

// The message boxes without the column, which the two programs, written
// differently, place differently.
QStringList withoutColumns(QStringList messages) {
    // The pattern is anchored at the end, so only a closing column is cut: "In Row 2, column 15"
    // becomes "In Row 2". The row stays and is still compared. The list was passed by value, so
    // the caller's outcome keeps its full messages, and the static pattern is compiled once.
    static const QRegularExpression column(QStringLiteral(", column \\d+$"));
    for (QString& m : messages) m.remove(column);
    return messages;
}

struct Differential : Window, ::testing::WithParamInterface<Frame> {};

// One test instance covers a whole frame and runs every generated pair in turn. The checks are
// EXPECT and not ASSERT, so one failing pair does not hide the ones after it.
TEST_P(Differential, RunsAsThePlainScriptItStandsFor) {
    for (const Generated& g : generated(GetParam())) {
        // Both programs go into the trace because the checks below are the same for hundreds of
        // pairs. Without it a failure would show two different panes and no hint of what produced
        // them.
        SCOPED_TRACE(g.name.toStdString() + "\n" + g.basic.toStdString() + "\n--- plain:\n" + g.plain.toStdString());
        const Outcome basic = run(g.basic);
        const Outcome plain = run(g.plain);
        EXPECT_EQ(basic.pane, plain.pane);
        EXPECT_EQ(withoutColumns(basic.messages), withoutColumns(plain.messages));
        // Two programs that fail in the same way would satisfy both comparisons above. Every form
        // prints something, so an empty pane means that nothing was really tested.
        EXPECT_FALSE(basic.pane.trimmed().isEmpty());
    }
}

// The lambda names each instance after its frame in place of a running number, so a single frame
// can be picked with a test filter and keeps its name when the table is reordered.
INSTANTIATE_TEST_SUITE_P(Table, Differential, ::testing::ValuesIn(Frames),
                         [](const ::testing::TestParamInfo<Frame>& info) { return std::string(info.param.name); });

// INPUT with every separator, prompts holding what would read as code, and
// the variable after the last comma.
struct InputForm {
    const char* name;
    const char* basic;   // the INPUT line
    // Written so that it fills as many rows as the INPUT line. Where the INPUT is continued over
    // two rows, the plain line ends in a continuation of its own, which uses up the second row.
    const char* plain;   // the plain line in its place
    // Stated on its own and not taken from the plain run, so that the test also fails if both
    // programs were to ask the same wrong thing.
    const char* prompt;  // what the input box asks
};

// One blank, tab or no-break space after INPUT is a separator and is dropped; anything beyond it
// belongs to the prompt. So "INPUT  Choose Equation  , A" asks " Choose Equation  ", with one
// leading blank and two at the end. Quotes the student types are shown as typed, which is why the
// plain script doubles them. Every form must ask exactly once and leave its answer in A, because
// the test prints A + 1.
const InputForm InputForms[] = {
    {"Space", "INPUT Your age, A", "A = InputBox(\"Your age\")", "Your age"},
    {"Tab", "INPUT\tAge, A", "A = InputBox(\"Age\")", "Age"},
    {"TabBeforeTwoWords", "INPUT\tYour age, A", "A = InputBox(\"Your age\")", "Your age"},
    {"NoBreakSpace", "INPUT\xC2\xA0Your age, A", "A = InputBox(\"Your age\")", "Your age"},
    {"TwoSpaces", "INPUT  Choose Equation  , A", "A = InputBox(\" Choose Equation  \")", " Choose Equation  "},
    {"Quoted", "INPUT \"Age\", A", "A = InputBox(\"\"\"Age\"\"\")", "\"Age\""},
    {"QuotedWithoutBlank", "INPUT\"Age\", A", "A = InputBox(\"\"\"Age\"\"\")", "\"Age\""},
    {"Apostrophe", "INPUT What's your age, A", "A = InputBox(\"What's your age\")", "What's your age"},
    {"Colon", "INPUT Time (h:m), A", "A = InputBox(\"Time (h:m)\")", "Time (h:m)"},
    {"CommaInPrompt", "INPUT Enter your name, please, A", "A = InputBox(\"Enter your name, please\")",
     "Enter your name, please"},
    {"Choices", "INPUT Enter a, b or c, A", "A = InputBox(\"Enter a, b or c\")", "Enter a, b or c"},
    {"TwoVariables", "INPUT Two numbers, B, A", "A = InputBox(\"Two numbers, B\")", "Two numbers, B"},
    {"MainInPrompt", "INPUT Return to Main() menu (Y/N), A", "A = InputBox(\"Return to Main() menu (Y/N)\")",
     "Return to Main() menu (Y/N)"},
    {"ArrayElement", "DIM V(2): INPUT Value, V(1): A = V(1)", "DIM V(2): V(1) = InputBox(\"Value\"): A = V(1)",
     "Value"},
    {"ColonAfter", "INPUT Age, A: PRINT \"got\"", "A = InputBox(\"Age\"): Show \"got\"", "Age"},
    {"ContinuedPrompt", "INPUT Your _\r\n age, A", "A = InputBox(\"Your age\") _\r\n", "Your age"},
    {"ContinuedVariable", "INPUT Your age, _\r\nA", "A = InputBox(\"Your age\") _\r\n", "Your age"},
    {"AfterThen", "IF 1 = 1 THEN INPUT Age, A ELSE A = 0", "IF 1 = 1 THEN A = InputBox(\"Age\") ELSE A = 0", "Age"},
    {"ExponentInPrompt", "INPUT Rate 1E+5, A", "A = InputBox(\"Rate 1E+5\")", "Rate 1E+5"},
    // The prompt runs to the last comma, whatever comes between.
    {"ApostropheAfterAComma", "INPUT Your age, don't guess, A", "A = InputBox(\"Your age, don't guess\")",
     "Your age, don't guess"},
    {"ApostropheInAWordAfterAComma", "INPUT Price, it's in pounds, A", "A = InputBox(\"Price, it's in pounds\")",
     "Price, it's in pounds"},
    {"ColonAfterAComma", "INPUT Time as hh, mm: 2 numbers, A", "A = InputBox(\"Time as hh, mm: 2 numbers\")",
     "Time as hh, mm: 2 numbers"},
    {"QuotesAndCommas", "INPUT Say \"yes\", \"no\", or \"maybe\", A",
     "A = InputBox(\"Say \"\"yes\"\", \"\"no\"\", or \"\"maybe\"\"\")", "Say \"yes\", \"no\", or \"maybe\""},
    {"KeywordsAfterCommas", "INPUT If you can, then PRINT it, else LET it be: INPUT, A",
     "A = InputBox(\"If you can, then PRINT it, else LET it be: INPUT\")",
     "If you can, then PRINT it, else LET it be: INPUT"},
    {"RemAfterAComma", "INPUT Age, REM in years, A", "A = InputBox(\"Age, REM in years\")", "Age, REM in years"},
};

struct Inputs : Window, ::testing::WithParamInterface<InputForm> {};

// Each form is set into the same small program and answered with 41. Printing A + 1 shows two
// things at once: that the answer reached A, whatever the prompt contained, and that it can be
// reckoned with.
TEST_P(Inputs, AskAsThePlainScriptAsks) {
    const InputForm& f = GetParam();
    const QString basic = lines({QStringLiteral("START"), QString::fromUtf8(f.basic), QStringLiteral("PRINT A + 1"),
                                 QStringLiteral("FINISH")});
    const QString plain = lines({QStringLiteral("Sub Main()"), QString::fromUtf8(f.plain),
                                 QStringLiteral("Show A + 1"), QStringLiteral("End Sub")});
    const Outcome b = run(basic, {QStringLiteral("41")});
    const Outcome p = run(plain, {QStringLiteral("41")});
    // Comparing the whole list checks the number of questions as well as the wording. A prompt cut
    // at an earlier comma, or a second box, would both fail here.
    EXPECT_EQ(b.prompts, QStringList{QString::fromUtf8(f.prompt)});
    EXPECT_EQ(b.prompts, p.prompts);
    EXPECT_EQ(b.pane, p.pane);
    // Only the end is compared, because a form may print something of its own first: the one with
    // a statement after the colon shows "got" before the 42.
    EXPECT_TRUE(b.pane.endsWith(QStringLiteral("42"))) << b.pane.toStdString();
    EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Inputs, ::testing::ValuesIn(InputForms),
                         [](const ::testing::TestParamInfo<InputForm>& info) { return std::string(info.param.name); });

// ---- Typed answers: the differential table -------------------------------------------------

// An answer as the student types it and as the plain script writes its
// value: a literal number where it reads as a number, a string otherwise.
struct Answer {
    // Exactly what is entered in the box, blanks included. For " 10 " the plain side is 10, as the
    // blanks around a number do not count.
    std::string typed;
    // Source text for the script, not a value. A text therefore carries its own quotes, and an
    // empty answer is written as a pair of quotes.
    std::string plain;
};

// A program of the window and the plain script it stands for, in which
// "%1", "%2", ... stand for the plain values of the answers in turn.
struct AnsweredProgram {
    const char* name;
    QStringList basic;
    // Each question is still asked with InputBox, so the prompts can be compared, but its result
    // is at once overwritten by the marker's value. The plain script thus states what type and
    // value the window should have given the answer, and does not depend on how the engine treats
    // typed text.
    QStringList plain;
    // The number of boxes shown in a run, not the number of INPUT lines. The array program asks
    // three times from one INPUT inside a loop, and another program has an INPUT under a false
    // condition that never asks. It must also match the markers of the plain script, since one is
    // filled for each answer.
    int answers;  // how many it asks for
};

// The programs read their answers before they do arithmetic on them, so one that stops at a text
// where a number is wanted has still asked all its questions. A new program should keep that
// order, or the check on the number of prompts will fail for the answers that are texts.
const AnsweredProgram AnsweredPrograms[] = {
    {"OrderOfTwo",
     {"START", "INPUT First, A", "INPUT Second, B", "IF A > B THEN PRINT A ELSE PRINT B",
      "IF A = B THEN PRINT \"same\"", "PRINT (A < B) & \" \" & (A >= B)", "PRINT A - B", "FINISH"},
     {"Sub Main()", "A = InputBox(\"First\"): A = %1", "B = InputBox(\"Second\"): B = %2",
      "IF A > B THEN Show A ELSE Show B", "IF A = B THEN Show \"same\"", "Show (A < B) & \" \" & (A >= B)", "Show A - B",
      "End Sub"},
     2},
    {"LargestOfThree",
     {"START", "INPUT First, A", "INPUT Second, B", "INPUT Third, C", "LET BIG = A", "IF B > BIG THEN BIG = B",
      "IF C > BIG THEN BIG = C", "PRINT \"Largest = \" & BIG", "FINISH"},
     {"Sub Main()", "A = InputBox(\"First\"): A = %1", "B = InputBox(\"Second\"): B = %2",
      "C = InputBox(\"Third\"): C = %3", "BIG = A", "IF B > BIG THEN BIG = B", "IF C > BIG THEN BIG = C",
      "Show \"Largest = \" & BIG", "End Sub"},
     3},
    {"SumsWithAndWithoutLet",
     {"START", "INPUT First, A", "INPUT Second, B", "SUM = A + B", "PRINT \"Sum = \" & SUM", "LET T = A + B",
      "PRINT T", "PRINT A & B", "FINISH"},
     {"Sub Main()", "A = InputBox(\"First\"): A = %1", "B = InputBox(\"Second\"): B = %2", "SUM = A + B",
      "Show \"Sum = \" & SUM", "T = A + B", "Show T", "Show A & B", "End Sub"},
     2},
    {"ArrayFilledByInput",
     {"START", "DIM V(2)", "FOR I = 0 TO 2", "INPUT Value, V(I)", "NEXT", "MAX = V(0): MIN = V(0)",
      "FOR I = 1 TO 2", "IF V(I) > MAX THEN MAX = V(I)", "IF V(I) < MIN THEN MIN = V(I)", "NEXT",
      "PRINT \"Max = \" & MAX & \" Min = \" & MIN", "FINISH"},
     {"Sub Main()", "DIM V(2)", "Typed = Array(%1, %2, %3)", "FOR I = 0 TO 2",
      "V(I) = InputBox(\"Value\"): V(I) = Typed(I)", "NEXT", "MAX = V(0): MIN = V(0)", "FOR I = 1 TO 2",
      "IF V(I) > MAX THEN MAX = V(I)", "IF V(I) < MIN THEN MIN = V(I)", "NEXT",
      "Show \"Max = \" & MAX & \" Min = \" & MIN", "End Sub"},
     3},
    {"LoopBoundedByAnswers",
     {"START", "INPUT From, A", "INPUT To, B", "N = 0", "DO WHILE A < B", "A = A + 1: N = N + 1", "LOOP",
      "FOR I = B TO A + 2: N = N + 1: NEXT", "PRINT N", "FINISH"},
     {"Sub Main()", "A = InputBox(\"From\"): A = %1", "B = InputBox(\"To\"): B = %2", "N = 0", "DO WHILE A < B",
      "A = A + 1: N = N + 1", "LOOP", "FOR I = B TO A + 2: N = N + 1: NEXT", "Show N", "End Sub"},
     2},
    {"TextsJoined",
     {"START", "INPUT Your name, N", "INPUT Your town, T", "PRINT \"Hello \" + \"World\"", "PRINT N & \" of \" & T",
      "PRINT Len(N)", "PRINT \"Hello \" + N", "FINISH"},
     {"Sub Main()", "N = InputBox(\"Your name\"): N = %1", "T = InputBox(\"Your town\"): T = %2",
      "Show \"Hello \" + \"World\"", "Show N & \" of \" & T", "Show Len(N)", "Show \"Hello \" + N", "End Sub"},
     2},
    {"PromptsThatReadAsCode",
     {"START", "INPUT Your name, don't use capitals, N", "INPUT Time as hh, mm: 2 numbers, T",
      "INPUT Say \"yes\", or \"no\", Y", "INPUT Then PRINT, else LET: INPUT, Z", "PRINT N & T & Y & Z",
      "PRINT N < T", "FINISH"},
     {"Sub Main()", "N = InputBox(\"Your name, don't use capitals\"): N = %1",
      "T = InputBox(\"Time as hh, mm: 2 numbers\"): T = %2", "Y = InputBox(\"Say \"\"yes\"\", or \"\"no\"\"\"): Y = %3",
      "Z = InputBox(\"Then PRINT, else LET: INPUT\"): Z = %4", "Show N & T & Y & Z", "Show N < T", "End Sub"},
     4},
    // A comment after the variable, holding a comma: the answer stays in the
    // variable the program uses.
    {"CommentsAfterTheVariable",
     {"START", "INPUT Height, H ' cm, roughly", "INPUT Your name, N ' first, last", "INPUT Weight, W ' kg,approx",
      "INPUT Age, Y ' years, months", "months = Y * 12", "PRINT H / 100", "PRINT N & \" \" & W",
      "PRINT months", "FINISH"},
     {"Sub Main()", "H = InputBox(\"Height\"): H = %1 ' cm, roughly", "N = InputBox(\"Your name\"): N = %2 ' first, last",
      "W = InputBox(\"Weight\"): W = %3 ' kg,approx", "Y = InputBox(\"Age\"): Y = %4 ' years, months",
      "months = Y * 12", "Show H / 100", "Show N & \" \" & W", "Show months", "End Sub"},
     4},
    {"CommentsAfterAnElementAndInsideAnIf",
     {"START", "DIM V(2)", "INPUT First value, V(1) ' see V(1), V(2)", "V(2) = 5",
      "IF V(2) > 0 THEN INPUT Second, B ' one word, two", "IF V(2) > 9 THEN INPUT Never, B ' so, two",
      "PRINT V(1) & \" \" & B", "PRINT V(1) - B", "FINISH"},
     {"Sub Main()", "DIM V(2)", "V(1) = InputBox(\"First value\"): V(1) = %1 ' see V(1), V(2)", "V(2) = 5",
      "IF V(2) > 0 THEN B = InputBox(\"Second\"): B = %2 ' one word, two",
      "IF V(2) > 9 THEN B = InputBox(\"Never\") ' so, two", "Show V(1) & \" \" & B", "Show V(1) - B",
      "End Sub"},
     2},
    // A statement after ":": the answer stays in the variable and the
    // statement runs, a SUB called with and without brackets, by CALL, in a
    // one-line IF, and MsgBox with a second argument.
    {"StatementsAfterTheVariable",
     {"START", "T = 10", "INPUT Mark, M: ADDTO M, T", "PRINT T", "INPUT Bonus, B: ADDTO (B), T",
      "INPUT Extra, E: CALL ADDTO(E, T)", "IF T > 0 THEN INPUT Value, X: MsgBox \"Got \" & X, vbOKOnly",
      "PRINT M & B & E & X", "FINISH", "SUB ADDTO(P, Q)", "PRINT P & \" and \" & Q", "END SUB"},
     {"Sub Main()", "T = 10", "M = InputBox(\"Mark\"): M = %1: ADDTO M, T", "Show T",
      "B = InputBox(\"Bonus\"): B = %2: ADDTO (B), T", "E = InputBox(\"Extra\"): E = %3: CALL ADDTO(E, T)",
      "IF T > 0 THEN X = InputBox(\"Value\"): X = %4: MsgBox \"Got \" & X, vbOKOnly", "Show M & B & E & X",
      "End Sub", "SUB ADDTO(P, Q)", "Show P & \" and \" & Q", "END SUB"},
     4},
};

// Answers for every program: seeded whole numbers from 1 to 999, then
// values that are equal typed differently, negatives, decimals and texts.
std::vector<std::vector<Answer>> answerSets(int count) {
    // Returns 115 sets of count answers each: 100 drawn at random and 15 written by hand. Every
    // program is run with all of them, so each set costs two runs per program.
    std::vector<std::vector<Answer>> sets;
    // The fixed seed makes a failure repeatable: the generator yields the same sequence on each
    // run. How the distribution turns it into numbers is left to the standard library, so another
    // library may draw other answers.
    std::mt19937 random(125);
    std::uniform_int_distribution<int> number(1, 999);
    for (int n = 0; n < 100; ++n) {
        std::vector<Answer> set;
        for (int k = 0; k < count; ++k) {
            const std::string n = std::to_string(number(random));
            // A whole number from 1 to 999 without leading zeros reads as a number, so the plain
            // script can hold the very same characters.
            set.push_back({n, n});
        }
        sets.push_back(set);
    }
    // The first four sets start with pairs that sort differently as texts and as numbers: "60"
    // comes after "308" as text, yet 60 is less than 308. An answer kept as text by mistake would
    // turn the comparison round. The later sets hold spellings on the edge of being a number:
    // "+10" is one, while "007", "1,000" and "- 5" stay text. Each set has four answers, the most
    // that a program asks for.
    const std::vector<std::vector<Answer>> fixed = {
        {{"60", "60"}, {"308", "308"}, {"52", "52"}, {"519", "519"}},
        {{"917", "917"}, {"96", "96"}, {"5", "5"}, {"238", "238"}},
        {{"52", "52"}, {"519", "519"}, {"917", "917"}, {"96", "96"}},
        {{"5", "5"}, {"238", "238"}, {"60", "60"}, {"308", "308"}},
        {{"7", "7"}, {"7.0", "7.0"}, {"7", "7"}, {"7.0", "7.0"}},
        {{"10", "10"}, {"1E1", "1E1"}, {" 10 ", "10"}, {"+10", "10"}},
        {{".5", ".5"}, {"0.5", "0.5"}, {"5.", "5."}, {"-0", "-0"}},
        {{"-3", "-3"}, {"2", "2"}, {"-10", "-10"}, {"-9", "-9"}},
        {{"2.5", "2.5"}, {"2.45", "2.45"}, {"-0.1", "-0.1"}, {"1E-3", "1E-3"}},
        {{"Ann", "\"Ann\""}, {"Bob", "\"Bob\""}, {"ann", "\"ann\""}, {"Zoe", "\"Zoe\""}},
        {{"007", "\"007\""}, {"7", "7"}, {"0123", "\"0123\""}, {"", "\"\""}},
        {{"", "\"\""}, {"", "\"\""}, {"1,000", "\"1,000\""}, {"12abc", "\"12abc\""}},
        {{"abc", "\"abc\""}, {"12", "12"}, {"- 5", "\"- 5\""}, {"1E", "\"1E\""}},
        // More figures than a number holds stay as typed; 15 are a number.
        {{"4111111111111111", "\"4111111111111111\""}, {"123456789012345", "123456789012345"},
         {"1000000000000000000000", "1000000000000000000000"}, {"0.1234567890123456", "\"0.1234567890123456\""}},
        {{"-99999999999999.9", "-99999999999999.9"}, {"1.00000000000000001", "\"1.00000000000000001\""},
         {"12345678901234.50", "12345678901234.50"}, {"7", "7"}},
    };
    // Takes the first count answers of each set, so count must not exceed four, or the range would
    // run past the end. Values in the third and fourth places reach only the programs that ask for
    // that many; a spelling that every program should meet belongs in the first two.
    for (const auto& set : fixed) sets.emplace_back(set.begin(), set.begin() + count);
    return sets;
}

// GoogleTest finds this through the type's namespace and uses it to print the parameter. Without
// it the parameter would be shown as raw bytes.
void PrintTo(const AnsweredProgram& p, std::ostream* os) { *os << p.name; }

struct TypedAnswers : Window, ::testing::WithParamInterface<AnsweredProgram> {};

// Runs each program once with the answers typed into boxes and once as a script with the values
// written in, and expects the same pane, messages and questions. Errors are part of the
// comparison: where a text cannot be added, the window must fail just as the plain script does.
TEST_P(TypedAnswers, AreNumbersWhereTheyReadAsNumbers) {
    const AnsweredProgram& p = GetParam();
    for (const auto& set : answerSets(p.answers)) {
        QStringList typed;
        // Built afresh for every set, since filling the markers uses them up. Reusing one text
        // would leave the first set's values in place for all the others.
        QString plain = lines(p.plain);
        for (const Answer& a : set) {
            typed << QString::fromStdString(a.typed);
            // Each call replaces the lowest numbered marker still in the text, so the answers have
            // to be applied in order: the first fills %1, the next %2. This also means that an
            // answer must not itself contain a percent sign followed by a digit.
            plain = plain.arg(QString::fromStdString(a.plain));
        }
        SCOPED_TRACE("typed: [" + typed.join(QStringLiteral("] [")).toStdString() + "]\n" + plain.toStdString());
        const Outcome b = run(lines(p.basic), typed);
        // The plain script receives the typed answers too, although it overwrites them, because
        // its boxes must be answered for the run to go on and for its prompts to be recorded.
        const Outcome s = run(plain, typed);
        EXPECT_EQ(b.pane, s.pane);
        EXPECT_EQ(withoutColumns(b.messages), withoutColumns(s.messages));
        EXPECT_EQ(b.prompts, s.prompts);
        // Guards against both programs skipping the same question, which the comparison of the two
        // prompt lists alone would not notice.
        EXPECT_EQ(b.prompts.size(), p.answers);
        // Texts where numbers are wanted may fail, as in the plain script, but
        // never in silence.
        EXPECT_TRUE(!b.pane.trimmed().isEmpty() || !b.messages.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TypedAnswers, ::testing::ValuesIn(AnsweredPrograms),
                         [](const ::testing::TestParamInfo<AnsweredProgram>& info) {
                             return std::string(info.param.name);
                         });

// The INPUT button's tip says what becomes of an answer.
TEST_F(Window, InputTipSaysWhichAnswersAreNumbers) {
    // In lines short enough for a tip.
    const QString tip = w->StateMents[0]->toolTip();
    // The tip is compared with its line ends turned into blanks, so its lines may be broken
    // elsewhere without touching this test. The wording must still be the fixed sentence followed
    // by the rule the converter states, which keeps the tip and the rule from drifting apart.
    EXPECT_EQ(QString(tip).replace(u'\n', u' '),
              QStringLiteral("Displays a dialog box for user to enter text. ") + basic::answerRule());
    // Sixty characters is the limit for each line of the tip, counted between line ends, so a
    // longer rule must be broken into more lines.
    for (const QString& line : tip.split(u'\n')) EXPECT_LE(line.size(), 60) << line.toStdString();
    EXPECT_TRUE(basic::answerRule().contains(QStringLiteral("007")));
}

// ---- The programs of the reports, by name -------------------------------------------------

struct NamedCase {
    // Becomes the name of the test instance, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // One string for each row of the pane, and an empty string for a blank row that still counts.
    // In {"START", "X = 1", "", "Y = 1 / 0", "FINISH"} the division is in row 4, and that is the
    // row its message must name.
    QStringList program;
    // Empty for a refused program, even if it has a PRINT before the faulty row. This is what
    // shows that a refusal comes before anything runs, and not halfway through the program.
    QString pane;          // the run pane afterwards
    // Two entries per box, in the order shown. MsgBox called by the program itself has an empty
    // title, so its entry is an empty string followed by the text. Columns are those of the
    // student's own line: in "PRINT(L)- W + Sqr(-1)" the failing call starts at column 15,
    // wherever the converted line has it.
    QStringList messages;  // title and prompt of each message box
    // The default lets cases without INPUT leave this out. A case may offer more answers than are
    // asked for: "INPUT Two numbers, A, B" is given 3 and 4 but asks once, so B takes the 3, A
    // stays empty and the pane shows "|3".
    QStringList answers = {};
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

// The run pane starts a new line before each printed value, so the text begins with a line end and
// has none after the last line. pane({"1", "", "2"}) holds an empty line in the middle. An empty
// list would still give a string that is not empty, so cases that print nothing use QString()
// instead.
QString pane(const QStringList& l) { return QStringLiteral("\r\n") + l.join(QStringLiteral("\r\n")); }

// Begins with a blank because the keyword is put directly in front of it, as in "PRINT is a
// statement word ...".
const QString KeywordName = QStringLiteral(
    " is a statement word of the BASIC window and cannot be used as a name: choose another name.");

// Expected results are written out here by hand, not taken from a plain script, so these cases
// also catch a mistake that both sides of a differential test would share. Messages that the
// converter offers as functions are called, while the rest are spelled out in full and must be
// changed here whenever their wording changes. Rows count from 1 with START included: in the
// program that ends "X = 2: FINISH", "PRINT X", the refusal names row 4, the line after FINISH,
// and not the FINISH in row 3.
std::vector<NamedCase> namedCases() {
    const QString afterFinish = QStringLiteral(
        "This statement stands after FINISH, outside the program, and would run before it: after FINISH come only "
        "SUB and FUNCTION blocks.");
    return {
        // PRINT followed by anything but one space.
        {"PrintBracketMinus", {"START", "L = 3: W = 4", "PRINT(L)- W", "FINISH"}, pane({"-1"}), {}},
        {"PrintBracketPlus", {"START", "L = 3: W = 4", "PRINT(L) + W", "FINISH"}, pane({"7"}), {}},
        {"PrintBracketAfterThen", {"START", "L = 3: W = 4", "IF L > 1 THEN PRINT(L) + W", "FINISH"}, pane({"7"}), {}},
        {"PrintMinus", {"START", "A = 1: B = 2", "PRINT-A + B", "FINISH"}, pane({"1"}), {}},
        {"PrintTab", {"START", "A = 1: B = 2", "PRINT\tA + B", "FINISH"}, pane({"3"}), {}},
        {"PrintBracketedText", {"START", "PRINT(\"Hello\")", "FINISH"}, pane({"Hello"}), {}},
        {"PrintBracketedProduct", {"START", "L = 3: W = 4", "PRINT(L * W)", "FINISH"}, pane({"12"}), {}},
        {"PrintButtonsExampleWithoutSpace",
         {"START", "ABC = \"x\"", "PRINT\"Message\"&ABC&\" Amount = \"&123", "FINISH"},
         pane({"Messagex Amount = 123"}), {}},
        {"PrintBracketedSum", {"START", "PRINT(2+3)", "FINISH"}, pane({"5"}), {}},
        {"PrintBracketedComparison", {"START", "L = 3: W = 4", "PRINT (L) = W", "PRINT(L + 1) = W", "FINISH"},
         pane({"False", "True"}), {}},
        {"PrintAlonePrintsAnEmptyLine", {"START", "PRINT 1", "PRINT", "PRINT 2", "FINISH"}, pane({"1", "", "2"}), {}},
        {"PlusAsASign", {"START", "PRINT 2*+3", "FINISH"}, pane({"6"}), {}},
        // Tabs and no-break spaces.
        {"NoBreakSpaceIndent", {"START", "\xC2\xA0PRINT 1", "FINISH"}, pane({"1"}), {}},
        {"NoBreakSpaceAfterPrint", {"START", "PRINT\xC2\xA0" "1", "FINISH"}, pane({"1"}), {}},
        // Numbers with "E+".
        {"ExponentWithPlus", {"START", "PRINT 1E+5", "PRINT 6.02E+23 * 2", "LET C = 3E+8", "PRINT C", "FINISH"},
         pane({"100000", "1.204E+24", "300000000"}), {}},
        // Code on the START and FINISH lines.
        {"CodeOnStart", {"START: X = 5", "PRINT \"X=\" & X", "FINISH"}, pane({"X=5"}), {}},
        {"CodeBeforeFinish", {"START", "X = 1", "X = 2: FINISH", "PRINT X"}, QString(), errorBox(afterFinish, 4)},
        {"CodeBeforeFinishRuns", {"START", "X = 1", "X = 2: PRINT X: FINISH"}, pane({"2"}), {}},
        {"PrintOnStart", {"START: PRINT 1", "FINISH"}, pane({"1"}), {}},
        {"PrintBeforeFinish", {"START", "", "", "PRINT 1: FINISH"}, pane({"1"}), {}},
        {"PagesForm", {"START: INPUT FIRST_NUMBER, N", "PRINT N * 2", "FINISH"}, pane({"42"}), {}, {"21"}},
        {"StartWithMore", {"START X", "FINISH"}, QString(),
         errorBox(QStringLiteral("START stands alone, or before \":\" and more statements, as in: START: INPUT First "
                                 "number, A"),
                  1)},
        {"FinishInsideIf", {"START", "IF 1 = 1 THEN FINISH", "FINISH"}, QString(),
         errorBox(QStringLiteral("FINISH cannot stand inside a one-line IF ... THEN."), 2)},
        // After FINISH.
        {"LinesAfterFinish", {"START", "PRINT \"main\"", "FINISH", "PRINT \"after finish\""}, QString(),
         errorBox(afterFinish, 4)},
        {"CodeAfterFinishOnItsLine", {"START", "PRINT \"main\"", "FINISH: PRINT 2"}, QString(),
         errorBox(afterFinish, 3)},
        {"ProceduresAndDeclarationsAfterFinish",
         {"START", "CALL Two", "PRINT K", "FINISH", "", "CONST K = 7", "DIM Unused", "SUB Two", "PRINT 2", "END SUB"},
         pane({"2", "7"}), {}},
        {"CodeBeforeStartRunsFirst", {"PRINT \"first\"", "START", "PRINT \"main\"", "FINISH"},
         pane({"first", "main"}), {}},
        // Procedures named Main: a START program is the window's.
        {"SubMainHelper", {"START", "CALL Main()", "FINISH", "Sub Main()", "PRINT \"helper\"", "End Sub"},
         pane({"helper"}), {}},
        {"FunctionMainHelper", {"START", "PRINT Main()", "FINISH", "Function Main()", "Main = 5", "End Function"},
         pane({"5"}), {}},
        {"MainInAPrompt", {"START", "INPUT Return to Main() menu (Y/N), A", "PRINT A", "FINISH"}, pane({"Y"}), {},
         {"Y"}},
        {"PlainScriptStillRunsAsTyped", {"Sub Main()", "Show \"plain\"", "End Sub"}, pane({"plain"}), {}},
        // Keywords as names.
        {"PrintAssigned", {"START", "PRINT = 5", "PRINT 1", "FINISH"}, QString(),
         errorBox(QStringLiteral("PRINT") + KeywordName, 2)},
        {"InputAssigned", {"START", "INPUT = 5", "FINISH"}, QString(),
         errorBox(QStringLiteral("INPUT") + KeywordName, 2)},
        {"LetAssigned", {"START", "X = 1", "LET = 5", "FINISH"}, QString(),
         errorBox(QStringLiteral("LET") + KeywordName, 3)},
        {"StartAssigned", {"START", "START = 5", "FINISH"}, QString(),
         errorBox(QStringLiteral("START") + KeywordName, 2)},
        {"LetPrint", {"START", "LET PRINT = 5", "FINISH"}, QString(),
         errorBox(QStringLiteral("PRINT") + KeywordName, 2)},
        {"DimPrint", {"START", "DIM PRINT", "FINISH"}, QString(), errorBox(QStringLiteral("PRINT") + KeywordName, 2)},
        {"SubNamedFinish", {"START", "FINISH", "SUB FINISH", "END SUB"}, QString(),
         errorBox(QStringLiteral("FINISH") + KeywordName, 3)},
        {"InputIntoPrint", {"START", "INPUT Age, PRINT", "FINISH"}, QString(),
         errorBox(QStringLiteral("PRINT") + KeywordName, 2)},
        {"SmallLettersAreNames", {"START", "print = 5", "PRINT print", "FINISH"}, pane({"5"}), {}},
        // INPUT.
        // A name between two commas is prompt: the first comma followed by
        // a variable and the end of the statement ends the prompt, whatever
        // names the program uses.
        {"InputTwoVariables", {"START", "INPUT Two numbers, A, B", "PRINT B", "FINISH"}, pane({"7"}), {}, {"7"}},
        {"InputTwoVariablesBothUsed", {"START", "INPUT Two numbers, A, B", "PRINT A & \"|\" & B", "FINISH"},
         pane({"|3"}), {}, {"3", "4"}},
        {"InputTwoIndexedVariables",
         {"START", "DIM V(2)", "INPUT Two values, V(1), V(2)", "PRINT V(1) & \"|\" & V(2)", "FINISH"}, pane({"|3"}),
         {}, {"3", "4"}},
        {"InputPromptEndingInAStatementWord",
         {"START", "INPUT Name, then PRINT, N", "PRINT \"Hello \" & N", "INPUT Say, print, P", "PRINT P", "FINISH"},
         pane({"Hello Ann", "hi"}), {}, {"Ann", "hi"}},
        {"InputSecondVariableBeforeARefusal", {"START", "INPUT Two numbers, A, B", "PRINT = A", "FINISH"},
         QString(), errorBox(QStringLiteral("PRINT") + KeywordName, 3)},
        {"InputPromptWithAnApostropheAfterAComma",
         {"START", "INPUT Your name, don't use capitals, N", "PRINT \"Hello \" & N", "FINISH"}, pane({"Hello ann"}),
         {}, {"ann"}},
        {"InputPromptWithItsAfterAComma", {"START", "INPUT Price, it's in pounds, P", "PRINT P * 2", "FINISH"},
         pane({"10"}), {}, {"5"}},
        {"InputPromptWithAColonAfterAComma",
         {"START", "INPUT Time as hh, mm: 2 numbers, T", "PRINT \"Time \" & T", "FINISH"}, pane({"Time 10"}), {},
         {"10"}},
        {"TwoInputsOnALine", {"START", "INPUT First, A: INPUT Second, B", "PRINT A + B", "FINISH"}, pane({"7"}), {},
         {"3", "4"}},
        {"InputBeforeAnAssignmentOnALine", {"START", "INPUT First, A: B = 4", "PRINT A + B", "FINISH"}, pane({"7"}),
         {}, {"3"}},
        {"InputWithAComment", {"START", "INPUT First, A ' a number", "PRINT A + 1", "FINISH"}, pane({"4"}), {},
         {"3"}},
        // A comment or a statement after the variable, whatever it names.
        {"InputCommentHoldingACommaOfTheReport", {"START", "INPUT Height, H ' cm, roughly", "PRINT H / 100", "FINISH"},
         pane({"1.5"}), {}, {"150"}},
        {"InputCommentNamingAnotherVariable",
         {"START", "months = 0", "INPUT Age, Y ' years, months", "PRINT Y * 12 + months", "FINISH"}, pane({"24"}),
         {}, {"2"}},
        {"InputCommentNamingElements",
         {"START", "DIM V(2)", "INPUT Value, V(1) ' see V(1), V(2)", "PRINT V(1) & \"|\" & V(2) & \"|\"", "FINISH"},
         pane({"3||"}), {}, {"3"}},
        {"InputCommentInAOneLineIf",
         {"START", "IF 1 > 0 THEN INPUT Height, H ' cm, roughly ELSE H = 0", "PRINT H / 100", "FINISH"},
         pane({"1.5"}), {}, {"150"}},
        {"InputStatementOfTheReport",
         {"START", "T = 10", "INPUT Mark, M: ADDTO M, T", "PRINT T", "FINISH", "SUB ADDTO(A, B)", "PRINT A + B",
          "END SUB"},
         pane({"15", "10"}), {}, {"5"}},
        {"InputStatementInAOneLineIf",
         {"START", "T = 10", "IF T > 0 THEN INPUT Mark, M: ADDTO M, T", "PRINT T", "FINISH", "SUB ADDTO(A, B)",
          "PRINT A + B", "END SUB"},
         pane({"15", "10"}), {}, {"5"}},
        {"InputMsgBoxWithASecondArgument",
         {"START", "INPUT Value, X: MsgBox \"Got \" & X, vbOKOnly", "PRINT X", "FINISH"}, pane({"7"}),
         {QString(), QStringLiteral("Got 7")}, {"7"}},
        {"InputVariableNamedTwiceIsOneAnswer", {"START", "INPUT Enter the radius, r, R", "PRINT 3 * R", "FINISH"},
         pane({"6"}), {}, {"2"}},
        {"InputElementNamedTwiceIsOneAnswer",
         {"START", "DIM V(2)", "INPUT Value of V(1), V( 1 ), V(1)", "PRINT V(1)", "FINISH"}, pane({"4"}), {}, {"4"}},
        {"InputMsgBoxWithAVariableOfTheProgram",
         {"START", "Style = 0", "INPUT Value, X: MsgBox \"Got \" & X, Style", "PRINT Style", "FINISH"}, pane({"0"}),
         {QString(), QStringLiteral("Got 5")}, {"5"}},
        // A statement that calls what nothing defines is named.
        {"InputStatementCallingNoProcedure", {"START", "INPUT Mark, M: Foo M, T", "PRINT M + T", "FINISH"}, QString(),
         errorBox(QStringLiteral("This INPUT line gives its answer to M, then runs the statement Foo M, T; but Foo is "
                                 "no SUB or FUNCTION of the program, nor a function of the language. If the prompt "
                                 "goes on after M, write it without the comma before M."),
                  2)},
        // Structural mistakes say what to do.
        {"SubBeforeFinish", {"START", "X = 1", "SUB Greet", "PRINT \"Hi\"", "END SUB", "FINISH"}, QString(),
         errorBox(QStringLiteral("SUB Greet stands inside the program, before its FINISH: end the program with "
                                 "FINISH first and write the SUB after it, ending it with END SUB."),
                  3)},
        {"FunctionBeforeFinish",
         {"START", "PRINT Twice(2)", "FUNCTION Twice(N)", "Twice = 2 * N", "END FUNCTION", "FINISH"}, QString(),
         errorBox(QStringLiteral("FUNCTION Twice stands inside the program, before its FINISH: end the program with "
                                 "FINISH first and write the FUNCTION after it, ending it with END FUNCTION."),
                  3)},
        {"FinishBeforeEndIf", {"START", "X = 1", "IF X > 0 THEN", "PRINT X", "FINISH"}, QString(),
         errorBox(QStringLiteral("FINISH comes before the END IF of the IF in row 3: close the IF with a line END IF, "
                                 "then FINISH."),
                  5)},
        {"FinishBeforeEndSelect", {"START", "X = 1", "SELECT CASE X", "CASE 1", "PRINT X", "FINISH"}, QString(),
         errorBox(QStringLiteral("FINISH comes before the END SELECT of the SELECT CASE in row 3: close the SELECT "
                                 "CASE with a line END SELECT, then FINISH."),
                  6)},
        {"FinishBeforeNext",
         {"START", "FOR I = 1 TO 3", "IF I > 1 THEN", "PRINT I", "END IF", "FINISH"}, QString(),
         errorBox(QStringLiteral("FINISH comes before the NEXT of the FOR in row 2: close the FOR with a line NEXT, "
                                 "then FINISH."),
                  6)},
        {"FinishBeforeLoop", {"START", "DO UNTIL X > 2", "X = X + 1: IF X > 1 THEN PRINT X", "FINISH"}, QString(),
         errorBox(QStringLiteral("FINISH comes before the LOOP of the DO in row 2: close the DO with a line LOOP, "
                                 "then FINISH."),
                  4)},
        {"FinishBeforeWend", {"START", "WHILE X < 2", "X = X + 1", "FINISH"}, QString(),
         errorBox(QStringLiteral("FINISH comes before the WEND of the WHILE in row 2: close the WHILE with a line "
                                 "WEND, then FINISH."),
                  4)},
        {"ClosedBlocksRun",
         {"START", "FOR I = 1 TO 2", "SELECT CASE I", "CASE 1", "IF I = 1 THEN ' one", "PRINT \"one\"", "END IF",
          "CASE ELSE", "DO WHILE I < 3: I = I + 1: LOOP", "PRINT I", "END SELECT", "NEXT", "FINISH", "SUB S",
          "IF 1 THEN", "END IF", "END SUB"},
         pane({"one", "3"}), {}},
        {"InputWithoutVariable", {"START", "INPUT Age", "FINISH"}, QString(), errorBox(basic::inputMessage(), 2)},
        {"InputContinuedWithoutVariable", {"START", "INPUT Your _", "age", "FINISH"}, QString(),
         errorBox(basic::inputMessage(), 2)},
        {"LetWithoutEquals", {"START", "LET X", "FINISH"}, QString(), errorBox(basic::letMessage(), 2)},
        // Rows of the student.
        {"NoStart", {"PRINT 5"}, QString(), errorBox(basic::noStartMessage(), 1)},
        {"NoFinish", {"START", "X = 1", ""}, QString(),
         errorBox(QStringLiteral("START has no FINISH: end the program with a line FINISH."), 1)},
        {"SecondStart", {"START", "FINISH", "START", "FINISH"}, QString(),
         errorBox(QStringLiteral("A second START: a program has one START, where it begins, and one FINISH, where "
                                 "it ends."),
                  3)},
        {"SecondFinish", {"START", "PRINT 1", "FINISH", "FINISH"}, QString(),
         errorBox(QStringLiteral("A second FINISH: the program already ends with a FINISH above; a program has one "
                                 "START, where it begins, and one FINISH, where it ends."),
                  4)},
        // The first fault of the program is named, a syntax error included.
        {"SyntaxErrorBeforeASecondFinish", {"START", "X = (1", "FINISH", "FINISH"}, QString(),
         errorBox(QStringLiteral("Expected ')'"), 2)},
        {"SyntaxErrorAfterARefusal", {"START", "PRINT = 1", "X = (1", "FINISH"}, QString(),
         errorBox(QStringLiteral("PRINT") + KeywordName, 2)},
        {"ClassAfterFinish", {"START", "PRINT 1", "FINISH", "Class Pet", "End Class"}, QString(),
         errorBox(QStringLiteral("The BASIC window's programs have no classes: write SUB and FUNCTION blocks after "
                                 "FINISH instead."),
                  4)},
        {"PrintInAPlainProgram", {"Sub Main()", "PRINT \"Hi\"", "End Sub"}, QString(),
         {QStringLiteral("Error in program"),
          basic::plainProgramMessage(QStringLiteral("PRINT")) + QStringLiteral("\r\nIn Row 2, column 1")}},
        {"InputInAPlainProgram", {"Sub Main()", "INPUT Age, A", "End Sub"}, QString(),
         {QStringLiteral("Error in program"),
          basic::plainProgramMessage(QStringLiteral("INPUT")) + QStringLiteral("\r\nIn Row 2, column 1")}},
        {"FinishWithoutStart", {"X = 1", "FINISH"}, QString(),
         errorBox(QStringLiteral("This FINISH has no START before it: a program begins with START and ends with one "
                                 "FINISH."),
                  2)},
        {"PlainScriptWithoutEndSub", {"Sub Main()", "X = 1", "Y = 2"}, QString(),
         {QStringLiteral("Error in program"), QStringLiteral("Expected 'End'\r\nIn Row 3, column 6")}},
        {"EngineErrorKeepsTheRow", {"START", "X = 1", "", "Y = 1 / 0", "FINISH"}, QString(),
         errorBox(QStringLiteral("Division by zero"), 4)},
        {"EngineErrorAfterAContinuedInput", {"START", "INPUT Your _", "age, A", "Y = 1 / 0", "FINISH"}, QString(),
         errorBox(QStringLiteral("Division by zero"), 4), {"1"}},
        {"ColumnIsTheStudents", {"START", "d = Date()", "PRINT(L)- W + Sqr(-1)", "FINISH"}, QString(),
         {QStringLiteral("Error in program"),
          QStringLiteral("Invalid procedure call or argument\r\nIn Row 3, column 15")}},
        // Typed answers that read as numbers are numbers: the textbook programs.
        {"LargestOfThree",
         {"START", "INPUT First, A", "INPUT Second, B", "INPUT Third, C", "LET BIG = A", "IF B > BIG THEN BIG = B",
          "IF C > BIG THEN BIG = C", "PRINT \"Largest = \" & BIG", "FINISH"},
         pane({"Largest = 10"}), {}, {"9", "10", "2"}},
        {"GreaterOfTwo", {"START", "INPUT First, A", "INPUT Second, B", "IF A > B THEN PRINT A ELSE PRINT B", "FINISH"},
         pane({"10"}), {}, {"10", "9"}},
        {"MinAndMaxOfAnArray",
         {"START", "DIM V(4)", "FOR I = 0 TO 4", "INPUT Value, V(I)", "NEXT", "MAX = V(0): MIN = V(0)",
          "FOR I = 1 TO 4", "IF V(I) > MAX THEN MAX = V(I)", "IF V(I) < MIN THEN MIN = V(I)", "NEXT",
          "PRINT \"Max = \" & MAX & \" Min = \" & MIN", "FINISH"},
         pane({"Max = 100 Min = 3"}), {}, {"8", "12", "100", "3", "45"}},
        {"LoopBoundedByAnswers",
         {"START", "INPUT From, A", "INPUT To, B", "N = 0", "DO WHILE A < B", "A = A + 1: N = N + 1", "LOOP",
          "PRINT N & \" times\"", "FINISH"},
         pane({"3 times"}), {}, {"9", "12"}},
        {"EqualValuesTypedDifferently",
         {"START", "INPUT Guess, G", "INPUT Secret, S", "IF G = S THEN PRINT \"Same\" ELSE PRINT \"Differ\"", "FINISH"},
         pane({"Same"}), {}, {"7", "7.0"}},
        {"SumWithoutLet",
         {"START", "INPUT First, A", "INPUT Second, B", "SUM = A + B", "PRINT \"Sum = \" & SUM", "LET T = A + B",
          "PRINT \"Sum = \" & T", "FINISH"},
         pane({"Sum = 7", "Sum = 7"}), {}, {"3", "4"}},
        {"NegativesAndDecimals",
         {"START", "INPUT First, A", "INPUT Second, B", "PRINT A + B", "PRINT A < B", "PRINT A * B", "FINISH"},
         pane({"-7.5", "True", "-25"}), {}, {"-10", "2.5"}},
        {"LargeProductsOfTypedNumbers",
         {"START", "INPUT First, A", "INPUT Second, B", "PRINT A * B", "PRINT A * B * B * B", "FINISH"},
         pane({"90000", "8100000000"}), {}, {"300", "300"}},
        {"AnswersTakeTheTypesOfTheSameNumbersWritten",
         {"START", "FOR I = 1 TO 8", "INPUT Value, A", "PRINT TypeName(A) & \" \" & A", "NEXT", "FINISH"},
         pane({"Integer 7", "Long 70000", "Double 7", "Double 0.5", "Double 2000", "Integer -12", "String 007",
               "String 1,5"}),
         {}, {"7", "70000", "7.0", " .5 ", "2E3", "-12", "007", "1,5"}},
        {"LongAnswersStayText",
         {"START", "FOR I = 1 TO 5", "INPUT Value, A", "PRINT TypeName(A) & \" \" & A", "NEXT", "FINISH"},
         pane({"String 4111111111111111", "Double 123456789012345", "Double 1E+21", "String 0.1234567890123456",
               "Double 12345678901234.5"}),
         {}, {"4111111111111111", "123456789012345", "1000000000000000000000", "0.1234567890123456",
              "12345678901234.50"}},
        {"NameStaysText", {"START", "INPUT Your name, N", "PRINT \"Hello \" & N", "PRINT Len(N)", "FINISH"},
         pane({"Hello Ann", "3"}), {}, {"Ann"}},
        {"CodeStaysText", {"START", "INPUT Code, N", "PRINT N & \" has \" & Len(N)", "PRINT N = \"007\"", "FINISH"},
         pane({"007 has 3", "True"}), {}, {"007"}},
        {"EmptyAnswerStaysText", {"START", "INPUT Your name, N", "PRINT \"[\" & N & \"]\" & Len(N)", "FINISH"},
         pane({"[]0"}), {}, {""}},
        {"PlusJoinsTexts",
         {"START", "INPUT Your name, N", "PRINT \"Hello \" + \"World\"", "PRINT \"Hello \" + N", "FINISH"},
         pane({"Hello World", "Hello Ann"}), {}, {"Ann"}},
        {"PlusAddsTypedNumbersToTypedText",
         {"START", "INPUT First, A", "INPUT Second, B", "PRINT A + B", "FINISH"}, pane({"12"}), {}, {"5", "007"}},
        // The operations counted are the student's own.
        {"FifteenHundredPluses", {"START", "PRINT 1" + QString("+1").repeated(1500), "FINISH"}, pane({"1501"}), {}},
        {"TwoThousandAndOnePluses", {"START", "PRINT 1" + QString("+1").repeated(2001), "FINISH"}, QString(),
         {QStringLiteral("Error in program"),
          QStringLiteral("Out of stack space: one expression may chain or nest at most 2,000 operations\r\nIn Row 2")}},
    };
}

struct Named : Window, ::testing::WithParamInterface<NamedCase> {};

// Pane and messages are compared whole, so an extra box or an extra printed line fails as surely
// as a missing one. The program is added to each failure, as the instance name alone does not show
// it.
TEST_P(Named, RunsAsTheStudentMeantItOrSaysWhy) {
    const NamedCase& c = GetParam();
    QStringList program;
    for (const QString& l : c.program) program << l;
    const Outcome o = run(lines(program), c.answers);
    EXPECT_EQ(o.pane, c.pane) << lines(program).toStdString();
    EXPECT_EQ(o.messages, c.messages) << lines(program).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Items, Named, ::testing::ValuesIn(namedCases()),
                         [](const ::testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.name); });

// A refusal names the row of the pane however the lines before it were
// written: with lone line ends, continued lines and blank lines.
TEST_F(Window, ARefusalNamesThePanesRow) {
    // START is row 1, the continued statement takes rows 2 and 3, row 4 is blank, and the faulty
    // PRINT is in row 5. A converter that joined the continued line or dropped the blank one would
    // name row 4 or less.
    const QString program = QStringLiteral("START\r\nX = 1 + _\r\n 2\r\n\r\nPRINT = X\r\nFINISH");
    const Outcome o = run(program);
    EXPECT_EQ(o.messages, errorBox(QStringLiteral("PRINT") + KeywordName, 5));
}

// One line of 20,000 statements runs through RUN like 20,000 lines: every
// PRINT is converted and runs (the clock moves with the engine's readings of
// it, so the machine's speed plays no part).
TEST_F(Window, OneLongLineOfStatementsRuns) {
    qint64 reads = 0;
    // The clock is moved by being read: every fourth reading adds one unit by whole division, so
    // readings 1 to 3 give 0 and the fourth gives 1. Elapsed time thus depends on how often the
    // engine looks at the clock, and a slow machine cannot push the run over a time limit.
    w->runner().setClock([&reads] { return ++reads / 4; });
    // The 20,000 statements all stand in row 2, and the last colon leaves an empty statement at
    // the end of the line, which must be accepted too.
    const Outcome o = run(QStringLiteral("START\r\n") + QStringLiteral("PRINT 1:").repeated(20000) +
                          QStringLiteral("\r\nFINISH"));
    EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join(u'|').toStdString();
    // Counted in the converted text because the end of the pane cannot tell whether a PRINT was
    // lost somewhere in the middle of the line.
    EXPECT_EQ(w->convertedText().count(basic::PrintName), 20000);
    EXPECT_TRUE(o.pane.endsWith(QStringLiteral("\r\n1\r\n1")));
}

// Whatever a program holds, a place the engine names in the converted text
// is a place of the pane: the column found lies within the pane's row.
TEST(Columns, AreAlwaysPlacesOfThePane) {
    // The pieces are glued together with nothing between them, so they form broken programs:
    // strings left open, keywords run into names, brackets that never close. Line ends come in all
    // three spellings, and a lone "\r" followed by a lone "\n" joins into a single one.
    const char* pieces[] = {"PRINT", "INPUT ", "LET ", "START", "FINISH", "\"", "'", ":", " ", ",", "x", " = ",
                            "(", ")", "+", "\r\n", "\n", "\r", " _", "\t", "\xC2\xA0", "1E+5", "&H1F", "IF ",
                            " THEN ", " ELSE ", "@", "Sub ", "End Sub"};
    // A fixed seed keeps the 3,000 programs the same from run to run with the same standard
    // library, so a failure can be repeated.
    std::mt19937 random(20261217);
    // Both bounds are included in the range, hence the minus one; without it the last index would
    // lie past the end of the array.
    std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> length(1, 30);
    for (int n = 0; n < 3000; ++n) {
        QString program;
        for (int k = length(random); k > 0; --k) program += QString::fromUtf8(pieces[piece(random)]);
        const basic::Conversion c = basic::convert(program);
        // The rows of a text as the engine counts them, and their lengths.
        const auto rowLengths = [](const QString& text) {
            // Starts with one row of length 0, as even an empty text has a first row. "a\r\nbc"
            // gives 1 and 2, and a text that ends in a line end gets a last row of length 0.
            QList<int> rows{0};
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == u'\r' || text[i] == u'\n') {
                    // A "\r\n" pair ends one row, so its second character is skipped here. Counted
                    // separately it would add an empty row, and all later rows would be off by
                    // one.
                    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
                    rows << 0;
                } else {
                    ++rows.last();
                }
            }
            return rows;
        };
        const QList<int> paneRows = rowLengths(program);
        const QList<int> engineRows = rowLengths(c.text);
        // Line ends are written out as visible marks, since the kind of line end may be just what
        // made a program fail. This string is built once and used in the checks below.
        const std::string shown =
            QString(program).replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>")).toStdString();
        // Stops at the shorter of the two, because the converted text can have a row with no
        // partner in the pane, and reading its length would go past the end of the list.
        for (int row = 1; row <= std::min(paneRows.size(), engineRows.size()); ++row) {
            // Goes one column beyond the row's length, because an error can be reported just after
            // the last character: for a script that ends in "Y = 2", five characters long, the
            // engine names column 6.
            for (int column = 1; column <= engineRows[row - 1] + 1; ++column) {
                const int at = c.paneColumn(row, column);
                EXPECT_GE(at, 1) << shown;
                // The same allowance applies to the answer, so a place may be one past the end of
                // the pane's row but no further. A higher column would point the student at
                // something that is not there.
                EXPECT_LE(at, paneRows[row - 1] + 1) << shown << " row " << row << " column " << column;
            }
        }
        // One row for every row: the converted text only ends in a line end of its own.
        if (c.hostCode && !basic::trimSpaces(program).isEmpty()) {
            // The converted text ends in a line end, which rowLengths counts as one more, empty
            // row: three rows in the pane give four here. Equal counts in between are what let the
            // engine's row number be shown to the student unchanged. Blank programs are left out
            // of this check.
            EXPECT_EQ(engineRows.size(), paneRows.size() + 1) << shown;
        }
        const QList<int>& rowLength = paneRows;
        if (c.problem) {
            EXPECT_GE(c.problem->row, 1);
            // The row of a refusal must exist in the pane even if the fault is something absent,
            // such as a missing FINISH. For the column only the lower bound is checked.
            EXPECT_LE(c.problem->row, rowLength.size()) << program.toStdString();
            EXPECT_GE(c.problem->column, 1);
        }
    }
}

// The sample programs convert without a refusal, and each of them keeps one
// line for every line.
TEST(Samples, ConvertWithoutARefusal) {
    for (const auto& s : basicSamples()) {
        const basic::Conversion c = basic::convert(s.text);
        // The message is read only when there is a problem, because an empty optional must not be
        // dereferenced. A refused sample does not stop the loop, so one run lists every sample
        // that fails.
        EXPECT_FALSE(c.problem.has_value()) << s.title.toStdString() << ": "
                                            << (c.problem ? c.problem->message.toStdString() : std::string());
    }
}

// A long line of statements converts as fast as many short lines: the
// conversion reads the text once (the benchmark times it; here the work is
// counted in characters written).
TEST(LongLines, ConvertEveryStatement) {
    // Puts 30,000 statements into one row, first the PRINTs and then the INPUTs, each with its
    // closing colon. Counting both kinds afterwards shows that the conversion went on to the end
    // of the row and did not stop or skip on the way.
    const QString line = QStringLiteral("PRINT 1:").repeated(20000) + QStringLiteral("INPUT a, B:").repeated(10000);
    const basic::Conversion c = basic::convert(QStringLiteral("START\r\n") + line + QStringLiteral("\r\nFINISH"));
    EXPECT_FALSE(c.problem.has_value());
    EXPECT_EQ(c.text.count(basic::PrintName), 20000);
    EXPECT_EQ(c.text.count(basic::InputName), 10000);

    // Prompts with apostrophes and commas, each INPUT ending at the ":"
    // after its variable.
    const basic::Conversion quoted = basic::convert(QStringLiteral("START\r\n") +
                                                    QStringLiteral("INPUT it's a, b, C:").repeated(10000) +
                                                    QStringLiteral("\r\nPRINT C\r\nFINISH"));
    EXPECT_FALSE(quoted.problem.has_value());
    // Counts the whole assignment and not just the call, so prompt and variable are both checked
    // 10,000 times. In "INPUT it's a, b, C:" the b is followed by a comma, so it belongs to the
    // prompt, and C, followed by the colon, takes the answer. Were the apostrophe read as the
    // start of a comment, the rest of the row would be lost and the count would fall far short.
    EXPECT_EQ(quoted.text.count(QStringLiteral("C = ") + basic::AnswerName + QStringLiteral("(") + basic::InputName +
                                QStringLiteral("(\"it's a, b\"))")),
              10000);

    // Elements whose brackets never close, each after a comma of one long
    // INPUT line, and an INPUT that ends the line.
    const basic::Conversion open = basic::convert(QStringLiteral("START\r\nINPUT x") +
                                                  QStringLiteral(", A(1").repeated(20000) +
                                                  QStringLiteral(", B\r\nPRINT B\r\nFINISH"));
    EXPECT_FALSE(open.problem.has_value());
    // None of the 20,000 elements is closed, so none can be the variable that ends the prompt.
    // They all belong to the prompt of one INPUT, and B takes the answer. The row has about
    // 100,000 characters, so looking for a closing bracket afresh from every comma would mean
    // reading about a thousand million of them.
    EXPECT_EQ(open.text.count(basic::InputName), 1);
}

}  // namespace basicdialect_test
