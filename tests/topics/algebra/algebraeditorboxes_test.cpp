// The algebra editor's result boxes R1 to R8 and its variable boxes show
// every character of what they hold, however long: written smaller or on
// two rows, never cut at either end, with the main window on either screen.
#include "tests/topics/algebra/algebrafixture.h"

#include "shell/mdiform1.h"
#include "shell/wholevaluelabel.h"
#include "topics/algebra/algebraeditor.h"

#include <QFontMetricsF>
#include <QKeyEvent>

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebraeditorboxes_test {

// Every character of the box stands inside it, at a size that can be read.
void expectWhole(const QLabel* box, const char* what) {
    const auto* whole = qobject_cast<const WholeValueLabel*>(box);
    ASSERT_NE(whole, nullptr) << what;
    const WholeValueLabel::Fit fit = whole->fit();
    EXPECT_EQ(fit.rows.join(QString()), box->text()) << what;
    const QFontMetricsF m(fit.font);
    const QRect room = box->contentsRect();
    for (const QString& row : fit.rows)
        EXPECT_LE(m.horizontalAdvance(row), room.width()) << what << " cuts " << row.toStdString();
    EXPECT_LE(m.height() * static_cast<double>(fit.rows.size()), room.height() + 1.0) << what;
    EXPECT_GE(fit.font.pointSizeF(), 5.0) << what;
    EXPECT_LE(fit.rows.size(), 2) << what;
}

struct ScreenCase {
    const char* name;
    int width, height;  // pixels of the main window
};

class ResultBoxes : public AlgebraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ResultBoxes, ShowEveryCharacterOfTheLongestResults) {
    const ScreenCase& c = GetParam();
    Algebra0& topic = openSub(0);
    if (auto* main = platform::loadedInstance<MDIForm1>()) main->resize(c.width, c.height);
    topic.Trigger(0).click();
    AlgebraEditor* e = platform::loadedInstance<AlgebraEditor>();
    ASSERT_NE(e, nullptr);
    give(*e, 0, QStringLiteral("-12345678.90123"));
    give(*e, 1, QStringLiteral("123456789012345"));
    const char* const lines[AlgebraEditor::Lines] = {"a * b", "1 / 3", "a", "b", "a - b", "-1 / 3", "a / 7", "b * b"};
    for (int k = 0; k < AlgebraEditor::Lines; ++k)
        e->ExpressionTextBox[static_cast<std::size_t>(k)]->setText(QString::fromLatin1(lines[k]));
    e->ReFreshButton->click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    // The results as the engine writes them: the product's sign and its
    // exponent, the third's first and last figures.
    EXPECT_TRUE(e->Label4[0]->text().startsWith(QStringLiteral("-1.52"))) << e->Label4[0]->text().toStdString();
    EXPECT_TRUE(e->Label4[0]->text().endsWith(QStringLiteral("E+21"))) << e->Label4[0]->text().toStdString();
    EXPECT_TRUE(e->Label4[1]->text().contains(QStringLiteral(".33333333333333"))) << e->Label4[1]->text().toStdString();
    for (int k = 0; k < AlgebraEditor::Lines; ++k) {
        const std::string what = "R" + std::to_string(k + 1) + " " + e->Label4[static_cast<std::size_t>(k)]->text().toStdString();
        expectWhole(e->Label4[static_cast<std::size_t>(k)], what.c_str());
    }
    for (const QLabel* box : e->InputLabel) expectWhole(box, box->text().toUtf8().constData());
}

INSTANTIATE_TEST_SUITE_P(Editor, ResultBoxes,
                         ::testing::Values(ScreenCase{"Wide", 1440, 900}, ScreenCase{"Small", 1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace algebraeditorboxes_test
