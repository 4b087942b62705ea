// What the processor pages state, read as the student reads it: the notes of
// the page, the texts drawn on it or its caption, each after opening the page
// from the contents tree.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"
#include "tests/topics/processor/processorfixture.h"
#include "topics/processor/processorstate.h"

#include <gtest/gtest.h>
#include <string>

using namespace tavimo;

namespace statements_test {

// Runs one test over a table of rows, each naming a position to open, a place to look, a text that
// must be there and one that must not. The test opens the page and branches on the place: the
// notes come from the shared TheoryText strings, drawn texts from the window's picture, the
// caption from the window itself.
enum class Where { Notes, Picture, Caption };

struct StatementCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int position;
    Where where;
    const char* shown;  // a note holds it, a drawn text equals it, or the caption equals it
    // Matched as a substring, so it must not be empty or occur inside the row's own shown text.
    const char* wrong;  // found nowhere there
};

class Statements : public InstructionWindowTest<TopicWindow, 0>, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(Statements, ThePageStatesTheRightFact) {
    const StatementCase& c = GetParam();
    TopicWindow* w = &open(c.position);
    const QString shown = QString::fromUtf8(c.shown), wrong = QString::fromUtf8(c.wrong);
    switch (c.where) {
    case Where::Notes: {
        w->TheoryButton();
        // The spaces keep words of neighbouring texts apart and let a phrase run from one text
        // into the next.
        const QString notes = TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
        EXPECT_TRUE(notes.contains(shown)) << notes.toStdString();
        EXPECT_FALSE(notes.contains(wrong));
        break;
    }
    case Where::Picture: {
        EXPECT_NE(testing_support::findText(*w->Picture1, shown), nullptr);
        // Each text is searched separately, so a wrong phrase split over two drawn texts would not
        // be noticed.
        for (const QString& t : testing_support::textsOf(*w->Picture1)) EXPECT_FALSE(t.contains(wrong)) << t.toStdString();
        break;
    }
    case Where::Caption:
        // The whole caption must match, including the three spaces after the colon in the INX row.
        EXPECT_EQ(w->Caption(), shown);
        EXPECT_FALSE(w->Caption().contains(wrong));
        break;
    }
}

// The lambda names each run after its row, as in
// Pages/Statements.ThePageStatesTheRightFact/SbcWithBorrow.
INSTANTIATE_TEST_SUITE_P(
    Pages, Statements,
    ::testing::Values(
        StatementCase{"StatusBitsAreResultsAndControls", 221, Where::Notes,
                      "The status register holds eight bits. Carry, zero, overflow and negative reflect the result of "
                      "each operation of the arithmetic and logic unit; interrupt mask, decimal mode and break are "
                      "control bits, and one bit is not used.",
                      "eight bits that reflect"},
        StatementCase{"DisplacementForwardAndBack", 224, Where::Picture,
                      "Data. addr = 1234h : LDA #00h : Displ = 00-7Fh fwd, 80-FFh back : RAM available 0000h - "
                      "2710h = 10K.",
                      "7F to 8Fh"},
        StatementCase{"SbcWithBorrow", 239, Where::Picture, "address from accum with borrow.", "borrrow"},
        StatementCase{"RolNineRotations", 251, Where::Notes, "after nine rotations through the carry", "after eight"},
        StatementCase{"JsrPushesNextLessOne", 255, Where::Picture, "JSR. Next instr addr - 1 to stack.",
                      "Next instr addr placed"},
        StatementCase{"InxTitle", 262, Where::Caption, "INSTRUCTION SET 3:   INX Increment X Register.", "'X"}),
    [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

}  // namespace statements_test
