// The algebra editor, opened from the algebra window and used as a student
// does: the sample buttons, the line buttons with the keypad and "Enter", the
// variables through the keypad dialog, "=".
#include "tests/topics/algebra/algebrafixture.h"

#include "platform/classic.h"
#include "shell/theory.h"
#include "topics/algebra/algebraeditor.h"

#include <QMdiArea>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebraeditor_test {

class AlgebraEditorTest : public AlgebraTest {
protected:
    static std::vector<QString> results(const AlgebraEditor& e) {
        std::vector<QString> r;
        for (QLabel* l : e.Label4) r.push_back(l->text());
        return r;
    }
    // A press of the keypad key with that caption.
    static void key(AlgebraEditor& e, const QString& caption) {
        for (const auto& [index, button] : e.keypad().keys())
            if (button->text() == caption) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no key " << caption.toStdString();
    }
};

TEST_F(AlgebraEditorTest, ItOpensWithEverythingCleared) {
    AlgebraEditor& e = openEditor();
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(e.ExpressionTextBox[k]->text().isEmpty());
        // An empty line has no result: nothing beside it.
        EXPECT_TRUE(e.Label4[k]->text().isEmpty()) << "line " << k + 1 << ": " << e.Label4[k]->text().toStdString();
        EXPECT_EQ(e.Label11[k]->text(), QStringLiteral("R%1").arg(k + 1));
    }
    for (QLabel* l : e.InputLabel) EXPECT_EQ(l->text(), QStringLiteral("0"));
    EXPECT_EQ(e.Clear[0]->text(), QStringLiteral("Sample Expressions"));
    EXPECT_EQ(e.Clear[1]->text(), QStringLiteral("Sample Values"));
    EXPECT_EQ(e.SelectButton[13]->text(), QStringLiteral("t"));
    EXPECT_FALSE(e.MoveTo->isEnabled());
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(AlgebraEditorTest, TheSamplesGiveTheSameValueAtEveryStage) {
    AlgebraEditor& e = openEditor();
    e.Clear[1]->click();  // Sample Values
    EXPECT_EQ(e.Clear[1]->text(), QStringLiteral("Clear Values"));
    e.Clear[0]->click();  // Sample Expressions
    EXPECT_EQ(e.Clear[0]->text(), QStringLiteral("Clear Expressions"));
    const std::vector<QString> expected = {"-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700"};
    EXPECT_EQ(results(e), expected);
    e.ReFreshButton->click();
    EXPECT_EQ(results(e), expected);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    // Pressed again, the buttons empty the lines and zero the values.
    e.Clear[0]->click();
    EXPECT_TRUE(e.ExpressionTextBox[4]->text().isEmpty());
    e.Clear[1]->click();
    EXPECT_EQ(e.InputLabel[0]->text(), QStringLiteral("0"));
    for (QLabel* l : e.Label4) EXPECT_TRUE(l->text().isEmpty()) << l->text().toStdString();
}

// Clearing the values works no line: a result box shows no result worked
// from the values before; "=" then works every line from the zeros.
TEST_F(AlgebraEditorTest, ClearValuesLeavesNoResultOfTheOldValues) {
    AlgebraEditor& e = openEditor();
    e.Clear[1]->click();  // Sample Values
    e.Clear[0]->click();  // Sample Expressions
    ASSERT_EQ(results(e)[0], QStringLiteral("-20"));
    e.Clear[1]->click();  // Clear Values
    for (QLabel* l : e.Label4) EXPECT_TRUE(l->text().isEmpty()) << l->text().toStdString();
    for (QLabel* l : e.InputLabel) EXPECT_EQ(l->text(), QStringLiteral("0"));
    e.ReFreshButton->click();
    // a = b = 0: 3a + 2a is 0, a(b + c) and ab + ac are 0, and
    // (3a - 2b - 4)(-a + 4b - 3) and its expansions are (-4)(-3) = 12; the
    // second line adds the R values of the pass before, all 0.
    const std::vector<QString> expected = {"0", "0", "0", "0", "12", "12", "12", "12"};
    EXPECT_EQ(results(e), expected);
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(AlgebraEditorTest, ACounterLineCarriesItsResultThroughOneRefresh) {
    AlgebraEditor& e = openEditor();
    e.ExpressionTextBox[0]->setText(QStringLiteral("R8"));
    e.ExpressionTextBox[7]->setText(QStringLiteral("R8 + 5"));
    // A value change refreshes: four passes.
    e.SelectButton[0]->click();
    ASSERT_NE(pad(), nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QApplication::sendEvent(pad()->InputValue, &press);
    pad()->OK->click();
    EXPECT_EQ(e.Label4[0]->text(), QStringLiteral("15"));
    EXPECT_EQ(e.Label4[7]->text(), QStringLiteral("20"));
    // "=" is one pass: both grow by 5.
    e.ReFreshButton->click();
    EXPECT_EQ(e.Label4[0]->text(), QStringLiteral("20"));
    EXPECT_EQ(e.Label4[7]->text(), QStringLiteral("25"));
}

TEST_F(AlgebraEditorTest, ALineBuiltOnTheKeypadMovesIntoItsLineWithEnter) {
    AlgebraEditor& e = openEditor();
    e.Clear[1]->click();  // a = -4, b = 6
    e.Command1[2]->click();
    EXPECT_TRUE(e.MoveTo->isEnabled());
    EXPECT_EQ(e.Label6->text(), QStringLiteral("Edit Expression 3."));
    key(e, QStringLiteral("a"));
    key(e, QStringLiteral(" * "));
    key(e, QStringLiteral("b"));
    key(e, QStringLiteral(" + "));
    key(e, QStringLiteral("pi"));
    e.MoveTo->click();
    EXPECT_EQ(e.ExpressionTextBox[2]->text(), QStringLiteral("a * b + pi"));
    EXPECT_EQ(e.Label4[2]->text(), QStringLiteral("-20.858"));
    EXPECT_EQ(e.Label6->text(), QStringLiteral("Select Expression to Edit."));
    EXPECT_TRUE(e.TextInputBox->text().isEmpty());
}

TEST_F(AlgebraEditorTest, AFailingLineIsReportedOnceWithItsNumber) {
    AlgebraEditor& e = openEditor();
    e.Clear[1]->click();
    e.Clear[0]->click();
    platform::clearMsgBoxLog();
    e.Command1[2]->click();
    e.TextInputBox->setText(QStringLiteral("a * (b + c"));
    e.MoveTo->click();
    // One message: line 3 cannot be read, and line 2, which adds R3, has no
    // R3 to add.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const QStringList said = platform::msgBoxLog()[0].prompt.split(u'\n');
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], QStringLiteral("Please re-check your entry for Expression No. 2: R3 holds no value, as "
                                      "Expression No. 3 cannot be worked."));
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("Please re-check your entry for Expression No. 3: "))) << said[1].toStdString();
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Expression evaluation error."));
    // The refused lines show no figure; every other line is worked.
    EXPECT_EQ(e.Label4[0]->text(), QStringLiteral("-20"));
    EXPECT_EQ(e.Label4[1]->text(), QString());
    EXPECT_EQ(e.Label4[2]->text(), QString());
    EXPECT_EQ(e.Label4[3]->text(), QStringLiteral("-8"));
    EXPECT_EQ(e.Label4[7]->text(), QStringLiteral("-700"));
}

// Each variable reaches the engine under its own name through the keypad dialog.
TEST_F(AlgebraEditorTest, EveryVariableIsTypedThroughTheKeypad) {
    AlgebraEditor& e = openEditor();
    const char* names[] = {"a", "b", "c", "d", "m", "n", "x", "y", "j", "k", "p", "q", "s", "t"};
    for (int i = 0; i < AlgebraEditor::Variables; ++i) {
        SCOPED_TRACE(names[i]);
        e.ExpressionTextBox[0]->setText(QString::fromLatin1(names[i]) + QStringLiteral(" * 2 + r"));
        e.SelectButton[i]->click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Decimal No."));
        for (QChar c : QString::number(i + 1) + QStringLiteral(".5")) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
        pad()->OK->click();
        EXPECT_EQ(e.InputLabel[i]->text(), QString::number(i + 1) + QStringLiteral(".5"));
        // 2 (i + 1.5) + 57.3
        EXPECT_DOUBLE_EQ(platform::Val(e.Label4[0]->text()), 2 * (i + 1.5) + 57.3);
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(AlgebraEditorTest, AnEmptyLineHasNoResultAndCountsAsZero) {
    AlgebraEditor& e = openEditor();
    e.Clear[1]->click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    e.ExpressionTextBox[1]->setText(QStringLiteral("R1 + 1"));
    e.ReFreshButton->click();
    EXPECT_TRUE(e.Label4[0]->text().isEmpty());
    EXPECT_EQ(e.Label4[1]->text(), QStringLiteral("1"));
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(AlgebraEditorTest, EveryActivationCentresItOverTheMainWindow) {
    AlgebraEditor& e = openEditor();
    e.Move(0, 0);
    e.Form_Activate();
    const QRect main = mainWindowTwips();
    // Twips land on whole pixels (15 twips each).
    // ... moved the least that keeps it inside the window area, when it is larger.
    const QSize area = platform::mdiArea()->viewport()->size() * platform::TwipsPerPixel;
    EXPECT_NEAR(e.Left(), std::max(0, std::min((main.width() - e.Width()) / 2, area.width() - e.Width())), 15);
    EXPECT_NEAR(e.Top(), std::max(0, std::min((main.height() - e.Height()) / 2, area.height() - e.Height())), 15);
    EXPECT_EQ(DrawYScale, 1);
}

TEST_F(AlgebraEditorTest, TheNotesButtonSwapsTheEditFrameForTheNotes) {
    AlgebraEditor& e = openEditor();
    EXPECT_TRUE(e.Picture1->isHidden());
    e.NotesButton->click();
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(e.Frame->isHidden());
    EXPECT_TRUE(e.Label12->text().endsWith(QStringLiteral("that R1 is always the previous R8 count.")));
    e.EditExpressionsButton->click();
    EXPECT_TRUE(e.Picture1->isHidden());
    EXPECT_FALSE(e.Frame->isHidden());
}

// The lines are algebra: a minus before a power negates the power.
TEST_F(AlgebraEditorTest, AMinusBeforeAPowerNegatesThePower) {
    AlgebraEditor& e = openEditor();
    const struct {
        const char* line;
        double value;  // worked by the test
    } lines[] = {{"-2^2", -(2.0 * 2.0)}, {"(-2)^2", 4}, {"-3^2 + 10", -(3.0 * 3.0) + 10}, {"2 * -3^2", 2 * -(3.0 * 3.0)},
                 {"-2^3", -8}, {"4^-1", 0.25}, {"-(2^2)", -4}, {"R1 - R2", -4 - 4}};
    for (int k = 0; k < 8; ++k) e.ExpressionTextBox[k]->setText(QString::fromLatin1(lines[k].line));
    e.ReFreshButton->click();  // R1 to R8 take the results
    e.ReFreshButton->click();
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(platform::Val(e.Label4[static_cast<std::size_t>(k)]->text()), lines[k].value) << lines[k].line;
}

// A value typed for a variable is kept as typed, every digit, in its box and
// in the variable: the keypad's own short form of it does not stay.
TEST_F(AlgebraEditorTest, ATypedValueIsKeptWhole) {
    AlgebraEditor& e = openEditor();
    const struct {
        const char* typed;
        const char* box;
    } values[] = {{"1.002", "1.002"},         {"-9998.999999999", "-9998.999999999"}, {".5", "0.5"},
                  {"0.0000000000001", "0.0000000000001"}, {"1234.5678", "1234.5678"}, {"-0.125", "-0.125"}};
    e.ExpressionTextBox[0]->setText(QStringLiteral("a = b"));
    for (const auto& v : values) {
        SCOPED_TRACE(v.typed);
        for (int index : {0, 1}) {
            e.SelectButton[index]->click();
            ASSERT_NE(pad(), nullptr);
            for (QChar c : QString::fromLatin1(v.typed)) {
                QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
                QApplication::sendEvent(pad()->InputValue, &press);
            }
            pad()->OK->click();
            EXPECT_EQ(e.InputLabel[index]->text(), QString::fromLatin1(v.box));
        }
        // Both variables hold the value typed: a = b, and a is that value.
        EXPECT_EQ(e.Label4[0]->text(), QStringLiteral("True"));
        e.ExpressionTextBox[1]->setText(QStringLiteral("a = ") + QString::fromLatin1(v.typed));
        e.ReFreshButton->click();
        EXPECT_EQ(e.Label4[1]->text(), QStringLiteral("True"));
    }
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

// A comparison of sums, products, quotients and whole powers of decimals
// reads as the decimals make it, which binary fractions would not (0.1 +
// 0.2 is not 0.3 in them); any other comparison as the engine works it.
struct Comparison {
    const char* name;
    const char* line;
    const char* result;
};

class DecimalComparisons : public AlgebraEditorTest, public ::testing::WithParamInterface<Comparison> {};

TEST_P(DecimalComparisons, ReadAsTheDecimalsMakeThem) {
    AlgebraEditor& e = openEditor();
    e.Clear[1]->click();  // the sample values: a = -4, b = 6, y = 25.63, k = -56.2
    e.ExpressionTextBox[0]->setText(QString::fromLatin1(GetParam().line));
    e.ReFreshButton->click();
    EXPECT_EQ(e.Label4[0]->text(), QString::fromLatin1(GetParam().result)) << GetParam().line;
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DecimalComparisons,
    ::testing::Values(Comparison{"TenthsAdd", "0.1 + 0.2 = 0.3", "True"},
                      Comparison{"NotQuiteTheSum", "0.1 + 0.2 = 0.30000000000001", "False"},
                      Comparison{"ThirdsTimesThree", "1 / 3 * 3 = 1", "True"},
                      Comparison{"CancellingNearTenThousand", "9998.995 - 9998.994 = 0.001", "True"},
                      Comparison{"DividedBack", "0.02 / 0.1 = 0.2", "True"},
                      Comparison{"RoundedQuotientMisses", "2.345 * 4.27 = 10.005", "False"},
                      Comparison{"MoreDigitsThanADouble", "9999.0000000000001 = 9999 + 0.0000000000001", "True"},
                      Comparison{"MoreDigitsThanADoubleDiffer", "9999.0000000000001 = 9999", "False"},
                      Comparison{"Variables", "y + k = -30.57", "True"},
                      Comparison{"MinusBeforeAPower", "-a^2 = -16", "True"},
                      Comparison{"NegativePower", "b^-2 * 36 = 1", "True"},
                      Comparison{"LessThan", "0.3 < 0.1 + 0.2", "False"},
                      Comparison{"AtMost", "0.3 <= 0.1 + 0.2", "True"},
                      Comparison{"NotEqual", "0.3 <> 0.1 + 0.2", "False"},
                      Comparison{"Greater", "0.1 + 0.2 > 0.3", "False"},
                      Comparison{"FunctionsAsTheEngineWorksThem", "Sqr(16) = 4", "True"},
                      Comparison{"BracketedSides", "(0.1 + 0.2 = 0.3)", "True"},
                      Comparison{"NoComparison", "0.1 + 0.2", "0.3"}),
    [](const ::testing::TestParamInfo<Comparison>& info) { return std::string(info.param.name); });

// ---- Names the editor does not hold -------------------------------------------------

// The sample values the student loads with "Sample Values".
constexpr double A = -4, B = 6, C = -4, D = 25, X = 10, Y = 25.63, Pi = 3.142, R = 57.3;

struct NameCase {
    const char* name;
    int line;                       // 0 to 7
    std::vector<const char*> keys;  // keypad keys pressed, in order; empty: `typed` is typed
    const char* typed;              // typed on the keyboard into the edit box
    bool refused;
    double value;  // the result the line shows when it is worked
    const char* name2 = "";  // the name a refused line does not hold; nullptr: it cannot be read
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// The engine's general form of a result: up to 15 significant digits.
QString general(double v) { return QString::number(v, 'g', 15); }

// The names a line may use are the editor's own: a line that names anything
// else is refused with "Please re-check your entry for Expression No. k"
// and the name: that line shows no figure, and its R holds no value, so
// that line 2 of the samples, which adds them all, is refused with it;
// every other line is worked as before.
class NamesTest : public AlgebraEditorTest {
protected:
    AlgebraEditor& openWithSamples() {
        AlgebraEditor& e = openEditor();
        e.Clear[1]->click();  // Sample Values
        e.Clear[0]->click();  // Sample Expressions
        return e;
    }
    static void type(QLineEdit* box, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
};

class UnknownNames : public NamesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(UnknownNames, AreRefusedWithTheName) {
    const NameCase& c = GetParam();
    AlgebraEditor& e = openWithSamples();
    const std::vector<QString> before = results(e);
    // The samples as they show: line 1 is 3a + 2a, line 3 a(b + c).
    ASSERT_EQ(before[0], general(3 * A + 2 * A));
    ASSERT_EQ(before[2], general(A * (B + C)));
    platform::clearMsgBoxLog();

    const auto line = static_cast<std::size_t>(c.line);
    e.Command1[line]->click();
    e.TextInputBox->clear();
    e.keypad().WorkingText.clear();
    if (c.keys.empty()) {
        type(e.TextInputBox, QString::fromLatin1(c.typed));
    } else {
        for (const char* k : c.keys) key(e, QString::fromLatin1(k));
    }
    ASSERT_EQ(e.TextInputBox->text().trimmed(), QString::fromLatin1(c.typed));
    e.MoveTo->click();
    EXPECT_EQ(e.ExpressionTextBox[line]->text(), QString::fromLatin1(c.typed));

    if (!c.refused) {
        EXPECT_TRUE(platform::msgBoxLog().empty()) << platform::msgBoxLog().front().prompt.toStdString();
        EXPECT_EQ(e.Label4[line]->text(), general(c.value));
        return;
    }
    // One message, naming the line and the name it does not hold.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const QString refusal = QStringLiteral("Please re-check your entry for Expression No. %1: ").arg(c.line + 1);
    const QString why = c.name2 ? QString::fromLatin1(c.name2) +
                                      QStringLiteral(" is none of this editor's variables, results, constants or functions.")
                                : QString();
    const QStringList said = platform::msgBoxLog()[0].prompt.split(u'\n');
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const QString& s) {
        return c.name2 ? s == refusal + why : s.startsWith(refusal);
    })) << platform::msgBoxLog()[0].prompt.toStdString();
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Expression evaluation error."));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    // The refused line shows no figure, nor line 2, which adds its R; every
    // other line shows what it showed.
    std::vector<QString> kept = before;
    kept[line].clear();
    kept[1].clear();
    EXPECT_EQ(results(e), kept);
    // "=" refuses it again the same way.
    platform::clearMsgBoxLog();
    e.ReFreshButton->click();
    EXPECT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(results(e), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UnknownNames,
    ::testing::Values(
        // Names the editor does not hold.
        NameCase{"TwoZ", 0, {}, "2 * z", true, 0, "z"}, NameCase{"EqualsDoubleA", 1, {}, "a = aa", true, 0, "aa"},
        NameCase{"XTwo", 7, {}, "x2 + 1", true, 0, "x2"}, NameCase{"UnknownFunction", 4, {}, "Sqrt(4)", true, 0, "Sqrt"},
        NameCase{"KeypadDoubleA", 2, {"2", " * ", "a", "a", " + ", "a"}, "2 * aa + a", true, 0, "aa"},
        NameCase{"RNine", 3, {}, "R9 + a", true, 0, "R9"}, NameCase{"NumberBeforeALetter", 5, {}, "2a", true, 0, nullptr},
        // What it holds: variables in either case, results, constants, functions.
        NameCase{"TwoA", 0, {}, "2 * a", false, 2 * A},
        NameCase{"CapitalVariables", 1, {}, "A * B", false, A * B},
        NameCase{"KeypadVariables", 2, {"a", " * ", "b", " + ", "x", " * ", "y"}, "a * b + x * y", false, A * B + X * Y},
        NameCase{"Constants", 3, {"pi", " * ", "r"}, "pi * r", false, Pi * R},
        NameCase{"Function", 4, {"Sqr(", "d", ")"}, "Sqr(d)", false, std::sqrt(D)},
        // Line 1 shows 3a + 2a; R1 holds it for the later lines.
        NameCase{"Result", 6, {}, "R1 * 2", false, (3 * A + 2 * A) * 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A counter shows whether a line was worked: line 1 "R8" and line 8 "R8 + 5"
// grow by 5 at every pass. A refused line holds the counter back no more
// than any other line.
TEST_F(NamesTest, ARefusedLineHoldsNoCounterBack) {
    AlgebraEditor* e = &openEditor();
    e->ExpressionTextBox[0]->setText(QStringLiteral("R8"));
    e->ExpressionTextBox[7]->setText(QStringLiteral("R8 + 5"));
    e->ReFreshButton->click();  // one pass from R8 = 0
    ASSERT_EQ(e->Label4[0]->text(), general(0));
    ASSERT_EQ(e->Label4[7]->text(), general(5));
    e->ReFreshButton->click();
    ASSERT_EQ(e->Label4[0]->text(), general(5));
    ASSERT_EQ(e->Label4[7]->text(), general(10));
    platform::clearMsgBoxLog();
    // Typed straight into line 4, then "=".
    e->ExpressionTextBox[3]->setFocus();
    type(e->ExpressionTextBox[3], QStringLiteral("k * kk"));
    e->ReFreshButton->click();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Please re-check your entry for Expression No. 4: kk is none "
                                                              "of this editor's variables, results, constants or functions."));
    EXPECT_EQ(e->Label4[0]->text(), general(10));
    EXPECT_EQ(e->Label4[3]->text(), QString());
    EXPECT_EQ(e->Label4[7]->text(), general(15));
    // Mended, the counter goes on.
    e->ExpressionTextBox[3]->setText(QStringLiteral("k * k"));
    platform::clearMsgBoxLog();
    e->ReFreshButton->click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(e->Label4[0]->text(), general(15));
    EXPECT_EQ(e->Label4[3]->text(), general(0));  // k is 0 after opening
    EXPECT_EQ(e->Label4[7]->text(), general(20));
}

}  // namespace
