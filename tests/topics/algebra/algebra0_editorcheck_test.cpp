// What an Algebra 0 page tells the student to check in the Algebra Editor,
// checked there as the student does it: the page's own answer typed into the
// editor's box for a on its keypad (or into the line itself where it has
// more digits than the keypad takes), each line of the page typed into a line
// of the editor with * for × and / for a fraction's bar, "=" pressed; each
// line reads True.
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"

#include "shell/toolbarcommand.h"
#include "tests/common/workedrows.h"
#include "topics/algebra/algebraeditor.h"

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebra0_editorcheck_test {

using namespace shownlines;

class EditorCheck : public AlgebraTest {
protected:
    Algebra0& openWith(int sub, const Pair& c) { return AlgebraTest::openWith(sub, c.first, c.second); }
    // The page's "Algebra Editor" button.
    static AlgebraEditor& openEditor(Algebra0& w) {
        const int button = w.Trigger(0).text() == QStringLiteral("Algebra Editor") ? 0 : 1;
        EXPECT_EQ(w.Trigger(button).text(), QStringLiteral("Algebra Editor"));
        w.Trigger(button).click();
        AlgebraEditor* e = platform::loadedInstance<AlgebraEditor>();
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The answer in the box for a, typed on its keypad, where the keypad
    // takes it; false where it has more characters than the keypad's box.
    static bool typeIntoA(AlgebraEditor& e, const QString& answer) {
        const QString digits = asTyped(answer);
        if (digits.size() > 15) return false;
        e.SelectButton[0]->click();
        EXPECT_NE(pad(), nullptr);
        if (!pad()) return false;
        for (const QChar c : digits) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
        pad()->OK->click();
        EXPECT_EQ(figure(e.InputLabel[0]->text()), figure(answer)) << e.InputLabel[0]->text().toStdString();
        return true;
    }
    // The lines typed into the editor's lines (a written out where its box
    // does not hold the answer), "=" pressed: each line's result.
    static std::vector<QString> results(AlgebraEditor& e, const std::vector<QString>& lines, const QString& answer) {
        const bool inBox = typeIntoA(e, answer);
        std::vector<QString> shown;
        for (size_t start = 0; start < lines.size(); start += AlgebraEditor::Lines) {
            for (int k = 0; k < AlgebraEditor::Lines; ++k) {
                const size_t i = start + static_cast<size_t>(k);
                QString line;
                if (i < lines.size()) line = asExpression(inBox ? lines[i] : substituted(lines[i], {{u'a', asTyped(answer)}}));
                e.ExpressionTextBox[k]->setText(line);
            }
            e.ReFreshButton->click();
            for (int k = 0; k < AlgebraEditor::Lines && start + static_cast<size_t>(k) < lines.size(); ++k)
                shown.push_back(e.Label4[k]->text());
        }
        EXPECT_TRUE(platform::msgBoxLog().empty());
        return shown;
    }
    static void expectTrue(const std::vector<QString>& lines, const std::vector<QString>& shown) {
        ASSERT_EQ(lines.size(), shown.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(shown[i], QStringLiteral("True")) << asExpression(lines[i]).toStdString();
    }
};

// ------------------------------------------------------------ sub-topic 4

class AddSubtractInTheEditor : public EditorCheck, public ::testing::WithParamInterface<Pair> {};

TEST_P(AddSubtractInTheEditor, EveryLineIsTrueWithThePagesAnswer) {
    Algebra0& w = openWith(4, GetParam());
    std::vector<QString> addition, subtraction;
    for (const int y : {25, 50, 75, 100, 125}) addition.push_back(rowAt(*w.Picture1, y));
    for (const int y : {200, 225, 250, 275}) subtraction.push_back(rowAt(*w.Picture1, y));
    const QString added = addition.back().mid(addition.back().indexOf(u'=') + 1).trimmed();
    const QString subtracted = subtraction.back().mid(subtraction.back().indexOf(u'=') + 1).trimmed();
    AlgebraEditor& e = openEditor(w);
    expectTrue(addition, results(e, addition, added));
    expectTrue(subtraction, results(e, subtraction, subtracted));
}

INSTANTIATE_TEST_SUITE_P(Entries, AddSubtractInTheEditor, ::testing::ValuesIn(AddSubtractEntries), pairName);

// ------------------------------------------------------------ sub-topic 5

class MultiplyDivideInTheEditor : public EditorCheck, public ::testing::WithParamInterface<Pair> {};

TEST_P(MultiplyDivideInTheEditor, TheEquationsAreTrueWithThePagesAnswers) {
    const Pair& c = GetParam();
    Algebra0& w = openWith(5, c);
    const platform::PictureBox& box = *w.Picture1;
    const auto withoutReasons = [&](int y) {
        return joined(textsBetween(box, y, y, [](const platform::DrawItem& t) { return t.colour != platform::qbColor(4); }));
    };
    const QString multiplication = withoutReasons(25);
    const QString quotient = afterSign(withoutReasons(90));
    const QString product = afterSign(withoutReasons(250));
    const workedrows::Row division = workedrows::rowAt(box, 190 * 1.28);
    const QString divisionLine = division.numerator + QStringLiteral(" / ") + division.denominator + u' ' + division.line();
    AlgebraEditor& e = openEditor(w);
    const Fraction n1 = typed(c.first), n2 = typed(c.second);
    if (figure(quotient) == n2 / n1) {
        expectTrue({multiplication}, results(e, {multiplication}, quotient));
    } else {
        // A quotient that never ends shows rounded: N1 times it misses N2,
        // by less than N1 times half a unit of its last place.
        EXPECT_EQ(results(e, {multiplication}, quotient), std::vector<QString>{QStringLiteral("False")});
        EXPECT_TRUE(exactfigures::holds(quotient, n2 / n1));
    }
    if (figure(product) == n2 * n1) {
        expectTrue({divisionLine}, results(e, {divisionLine}, product));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, MultiplyDivideInTheEditor, ::testing::ValuesIn(MultiplyDivideEntries), pairName);

// The note at the foot of the page tells what the editor does with the
// answer shown: a = 10 / 3 shows rounded as 3.33, and 3 * a = 10 with a =
// 3.33 is FALSE in the editor, as the note warns; an answer that ends is TRUE.
TEST_F(EditorCheck, TheNoteTellsWhatTheEditorShowsForTheAnswer) {
    for (const Pair& c : {Pair{"Thirds", "3", "10"}, Pair{"Defaults", "2", "30"}}) {
        SCOPED_TRACE(c.name);
        Algebra0& w = openWith(5, c);
        const QString note = rowAt(*w.Picture1, 295);
        const QString answer = rowAt(*w.Picture1, 90);
        const QString a = afterSign(answer).section(u' ', 0, 0);
        const bool rounded = figure(a) != typed(c.second) / typed(c.first);
        EXPECT_EQ(rounded, QString::fromLatin1(c.name) == QStringLiteral("Thirds")) << answer.toStdString();
        AlgebraEditor& e = openEditor(w);
        const QString line = QString::fromLatin1(c.first) + QStringLiteral(" * a = ") + QString::fromLatin1(c.second);
        const std::vector<QString> shown = results(e, {line}, a);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], rounded ? QStringLiteral("False") : QStringLiteral("True")) << a.toStdString();
        // Whatever the entries, the note promises nothing the editor does
        // not do: it compares the value typed, unrounded.
        EXPECT_TRUE(note.contains(QStringLiteral("rounding of [a] may still show FALSE"))) << note.toStdString();
        EXPECT_FALSE(note.contains(QStringLiteral("has been applied"))) << note.toStdString();
    }
}

// ------------------------------------------------------------ sub-topic 2

// Each worked value of the rules, as the student checks it: each "x = y"
// of a rule's worked text typed as a line reads True where y is the exact
// result, as every result whose digits can be shown is.
class RulesInTheEditor : public EditorCheck, public ::testing::WithParamInterface<Pair> {};

TEST_P(RulesInTheEditor, EachWorkedStepIsTrue) {
    const Pair& c = GetParam();
    Algebra0& w = openSub(2);
    for (int i = 0; i < 11; ++i) w.Trigger(0).click();
    RunToolbarCommand(ToolCalculations);
    enter(w, QString::fromLatin1(c.first), 0);
    enter(w, QString::fromLatin1(c.second), 1);
    const platform::OleColor red = platform::qbColor(12);
    std::vector<QString> steps;
    for (const int y : {20, 40, 65, 90, 110, 130, 150, 170, 220, 240}) {
        const QString worked = joined(textsBetween(*w.Picture1, y - 5, y + 6, [&](const platform::DrawItem& t) { return t.colour == red; }));
        // "= 2 × A = A + A = R": each side against the next.
        const QStringList sides = worked.split(u'=', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 1 < sides.size(); ++i) {
            const std::optional<Fraction> left = valueOf(sides[i]), right = valueOf(sides[i + 1]);
            ASSERT_TRUE(left && right) << worked.toStdString();
            if (*left == *right) {
                steps.push_back(sides[i].trimmed() + QStringLiteral(" = ") + sides[i + 1].trimmed());
            } else {
                EXPECT_TRUE(exactfigures::holds(sides[i + 1], *left)) << worked.toStdString();
            }
        }
    }
    EXPECT_GE(steps.size(), 10u);
    AlgebraEditor& e = openEditor(w);
    expectTrue(steps, results(e, steps, QStringLiteral("0")));
}

INSTANTIATE_TEST_SUITE_P(Entries, RulesInTheEditor,
                         ::testing::Values(Pair{"Defaults", "1.3", "2.8"}, Pair{"ThreePlaces", "1.305", "2.805"},
                                           Pair{"NegativeThreePlaces", "-2.345", "1.006"}, Pair{"Halves", "0.125", "2.675"},
                                           Pair{"Limits", "999", "-999"}),
                         pairName);

// ------------------------------------------------------------ sub-topic 7

// "Using the Algebra Editor insert the complete equation and test for TRUE
// or FALSE": True with the page's answer where that answer is exact.
TEST_F(EditorCheck, TheComplexEquationIsTrueWithItsAnswer) {
    struct Complex {
        const char* n[6];
        const char* answer;
    } cases[] = {
        {{"16", "4", "3", "3", "23", "3"}, ".44"},
        {{"10", "3", "2", "5", "1", "8"}, "-1.75"},
        {{"2", "1", "2", "3", "11", "2"}, "4"},
        {{"-3", "2", "1", "4", "-5", "-6"}, "-2.6"},
    };
    for (const Complex& c : cases) {
        SCOPED_TRACE(c.answer);
        Algebra0& w = openSub(7);
        for (int i = 0; i < 6; ++i) enter(w, QString::fromLatin1(c.n[i]), i);
        const QString equation = rowAt(*w.Picture1, 15);
        const QString answer = joined(textsBetween(*w.Picture1, 235, 235, [](const platform::DrawItem& t) { return t.p1.x() > 300; }));
        EXPECT_EQ(figure(answer), figure(QString::fromLatin1(c.answer))) << answer.toStdString();
        AlgebraEditor& e = openEditor(w);
        expectTrue({equation}, results(e, {equation}, answer));
        e.unload();
    }
}

// ------------------------------------------------------------ sub-topic 3

// Every stage of the order of operations, typed into the editor with the
// page's answer after "=", reads True: each line has the answer's value.
class OrderInTheEditor : public EditorCheck, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(OrderInTheEditor, EveryStageGivesTheAnswer) {
    Algebra0& w = openSeeded(3, GetParam());
    const auto line = [&](int y) {
        return joined(textsBetween(*w.Picture1, y, y, [](const platform::DrawItem&) { return true; }), QString());
    };
    const QString answer = line(235);
    std::vector<QString> stages;
    for (const int y : {35, 60, 85, 110, 135, 160, 185, 210, 235}) stages.push_back(line(y) + QStringLiteral(" = ") + answer);
    AlgebraEditor& e = openEditor(w);
    expectTrue(stages, results(e, stages, QStringLiteral("0")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, OrderInTheEditor, ::testing::Values(8u, 16u, 30u, 37u, 40u, 23659u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace algebra0_editorcheck_test
