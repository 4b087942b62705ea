// The variable boxes of the equation and graph editors show the whole value
// the student typed, however long: never cut at either end.
#include "editors/expression/equationeditor.h"
#include "editors/expression/grapheditor.h"
#include "shell/wholevaluelabel.h"
#include "tests/editors/expression/editorfixture.h"

#include <QFontMetricsF>

#include <string>

using namespace tavimo;

namespace wholevaluelabel_test {

struct BoxCase {
    const char* name;
    bool graph;         // the graph editor, else the equation editor
    int index;          // value button
    const char* typed;  // as typed on the keypad
    const char* shown;  // the box's text
};

class WholeValue : public editortest::EditorTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    QLabel* box(const BoxCase& c) {
        const auto at = static_cast<std::size_t>(c.index);
        if (c.graph) {
            GraphEditor& w = openFromMenu<GraphEditor>(2);
            w.SelectButton[at]->click();
            answerPad(QString::fromLatin1(c.typed));
            return w.InputLabel[at];
        }
        EquationEditor& w = openFromMenu<EquationEditor>(0);
        w.SelectButton[at]->click();
        answerPad(QString::fromLatin1(c.typed));
        return w.InputLabel[at];
    }
};

TEST_P(WholeValue, TheBoxHoldsEveryCharacterInsideIt) {
    const BoxCase& c = GetParam();
    QLabel* label = box(c);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(c.shown));
    auto* whole = qobject_cast<WholeValueLabel*>(label);
    ASSERT_NE(whole, nullptr);
    const WholeValueLabel::Fit fit = whole->fit();
    EXPECT_EQ(fit.rows.join(QString()), label->text()) << "every character, in order";
    // Measured here, each row inside the box and the rows one over the other
    // inside its height, at a size that can still be read.
    const QFontMetricsF m(fit.font);
    const QRect room = label->contentsRect();
    for (const QString& row : fit.rows)
        EXPECT_LE(m.horizontalAdvance(row), room.width()) << row.toStdString() << " at " << fit.font.pointSizeF() << "pt";
    EXPECT_LE(m.height() * static_cast<double>(fit.rows.size()), room.height() + 1.0);
    EXPECT_GE(fit.font.pointSizeF(), 5.0);
    EXPECT_LE(fit.rows.size(), 2);
    // A value that fits is written as it always was: one row at the box's font.
    if (QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= room.width() - 2) {
        EXPECT_EQ(fit.rows.size(), 1);
        EXPECT_EQ(fit.font.pointSizeF(), label->font().pointSizeF());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeValue,
    ::testing::Values(BoxCase{"EquationNegativeWithPlaces", false, 0, "-12345678.90123", "(-12345678.90123)"},
                      BoxCase{"EquationFifteenDigits", false, 1, "123456789012345", "123456789012345"},
                      BoxCase{"EquationShort", false, 2, "7", "7"},
                      BoxCase{"EquationTinyNegative", false, 5, "-0.00000012345", "(-0.00000012345)"},
                      BoxCase{"GraphNegativeWithPlaces", true, 0, "-12345678.90123", "(-12345678.90123)"},
                      BoxCase{"GraphFifteenDigits", true, 1, "123456789012345", "123456789012345"},
                      BoxCase{"GraphX", true, 6, "-9876543.210987", "(-9876543.210987)"},
                      BoxCase{"GraphArrayElement", true, 9, "-12345678.90123", "(-12345678.90123)"},
                      BoxCase{"GraphLastArrayElement", true, 18, "123456789012345", "123456789012345"},
                      BoxCase{"GraphShort", true, 3, "25", "25"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace wholevaluelabel_test
