// A name the editor does not hold is a mistake of the entry, as "2x" is: the
// equation and the logic editor answer each with "Please re-check your entry"
// and keep the result they showed, instead of working the name as 0. The
// names an editor holds (its variables, the engine's functions and
// constants) still work, each case against a value worked here.
#include "editors/expression/equationeditor.h"
#include "editors/expression/logiceditor.h"
#include "tests/editors/expression/editorfixture.h"

#include <QKeyEvent>
#include <string>

using namespace tavimo;

namespace unknownnames_test {

// What the student types into the expression box, and the result it must
// show, or nothing where it names something the editor does not hold.
struct NameCase {
    const char* name;
    const char* typed;
    const char* result;  // nullptr: the message, and the last result kept
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class UnknownNames : public editortest::EditorTest {
protected:
    // Types `text` into the expression box key by key, as the keyboard
    // does, after emptying it, and presses Enter.
    static void enter(KeypadEditor& w, const QString& text) {
        w.EquationTextBox->clear();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(w.EquationTextBox, &press);
        }
        ASSERT_EQ(w.EquationTextBox->text(), text);
        w.Enter->click();
    }
    // No message for a case the editor works; for one it refuses, the one
    // message "Please re-check your entry" with an OK button, titled `title`.
    static void expectMessageOf(const NameCase& c, const char* title) {
        if (c.result) {
            EXPECT_EQ(messageCount(), 0u) << lastMessage().toStdString();
            return;
        }
        ASSERT_EQ(messageCount(), 1u) << "no word for " << c.typed;
        EXPECT_EQ(lastMessage(), QString::fromLatin1(title) + QStringLiteral(": Please re-check your entry"));
        EXPECT_EQ(platform::msgBoxLog().back().buttons, platform::vbOKOnly);
    }
};

// ---- The equation editor: a = 3, b = 4 ----------------------------------------------------

class EquationNames : public UnknownNames, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EquationNames, AreWorkedOrRefused) {
    const NameCase& c = GetParam();
    auto& w = openFromMenu<EquationEditor>(0);
    for (const auto& [button, value] : {std::pair{0, "3"}, std::pair{1, "4"}}) {
        w.SelectButton[static_cast<std::size_t>(button)]->click();
        answerPad(QString::fromLatin1(value));
    }
    // A result on show first: a + b.
    enter(w, QStringLiteral("a + b"));
    ASSERT_EQ(w.Label4->text(), QStringLiteral("7"));
    ASSERT_EQ(messageCount(), 0u);

    enter(w, QString::fromLatin1(c.typed));
    expectMessageOf(c, "Equation evaluation error.");
    // A refused entry works nothing: the last result stays.
    EXPECT_EQ(w.Label4->text(), QString::fromLatin1(c.result ? c.result : "7"));
}

INSTANTIATE_TEST_SUITE_P(
    Typed, EquationNames,
    ::testing::Values(
        // Names the editor does not hold, and the entry that was refused before.
        NameCase{"NumberBeforeALetter", "2x", nullptr}, NameCase{"TwoPi", "2*pi", nullptr},
        NameCase{"Pi", "pi", nullptr}, NameCase{"XTwo", "x2", nullptr},
        NameCase{"LineThroughUnknowns", "y=m*x+c", nullptr}, NameCase{"UnknownInsideAFunction", "Sqr(z)", nullptr},
        NameCase{"UnknownFunction", "Square(4)", nullptr}, NameCase{"UnknownAfterKnown", "a * b + q", nullptr},
        // What it holds: its variables in either case, functions, constants.
        NameCase{"Variables", "a * b", "12"}, NameCase{"CapitalVariable", "A * B", "12"},
        NameCase{"EmptyVariableIsZero", "a + x", "3"}, NameCase{"Function", "Sqr(a * 12)", "6"},
        NameCase{"FunctionWithoutArguments", "Int(Rnd) + b", "4"}, NameCase{"Constant", "vbTrue * a", "-3"},
        NameCase{"Keyword", "a * 4 = b * 3", "True"}, NameCase{"EquationOfHeldNames", "y = a * x + b", "False"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The logic editor: A = -1 ----------------------------------------------------------------

class LogicNames : public UnknownNames, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LogicNames, AreWorkedOrRefused) {
    const NameCase& c = GetParam();
    auto& w = openFromMenu<LogicEditor>(6);
    w.SelectButton[0]->click();  // A = -1
    enter(w, QStringLiteral("A"));
    ASSERT_EQ(w.Label4->text(), QStringLiteral("-1"));
    ASSERT_EQ(messageCount(), 0u);

    enter(w, QString::fromLatin1(c.typed));
    expectMessageOf(c, "Logic evaluation error.");
    // Q and NOT Q of the entry, or as they were for one refused.
    const QString q = QString::fromLatin1(c.result ? c.result : "-1");
    EXPECT_EQ(w.Label4->text(), q);
    EXPECT_EQ(w.Label6->text(), q == QLatin1String("-1") ? QStringLiteral("0") : QStringLiteral("-1"));
    EXPECT_EQ(w.LogicResult, q.toInt());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, LogicNames,
    ::testing::Values(
        NameCase{"NotZ", "NOT Z", nullptr}, NameCase{"Q", "A AND Q", nullptr}, NameCase{"LowerCaseUnknown", "a OR e", nullptr},
        NameCase{"NumberBeforeALetter", "2A", nullptr}, NameCase{"UnbalancedBracket", "-1 AND (A", nullptr},
        // J and K: the engine holds them, but no button sets them, so they
        // are no input of the editor.
        NameCase{"J", "J", nullptr}, NameCase{"K", "K", nullptr}, NameCase{"NotJ", "NOT J", nullptr},
        NameCase{"KAndA", "K AND A", nullptr},
        // A and B as set (-1 and 0).
        NameCase{"AAndNotB", "A AND NOT B", "-1"}, NameCase{"LowerCaseA", "a AND b", "0"},
        NameCase{"XorOfConstants", "TRUE XOR A", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace unknownnames_test
