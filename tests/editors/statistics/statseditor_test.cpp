// The statistics editor window: opening, the table per kind, value entry
// through the keypad, the lists, the notes and the redraw protocol.
#include "shell/theory.h"
#include "shell/valueentry.h"
#include "tests/editors/statistics/statsfixture.h"

#include <QMdiArea>
#include <algorithm>

using namespace statstest;
using tavimo::StatsEditor;

namespace statseditor_test {

// Works the statistics editor through its own controls and reads back the cells, captions, cell
// geometry and drawn record. A test opens the window on freshly seeded random numbers, picks a
// chart kind, then presses a cell, list entry or toolbar button. The kind comes before any entry
// because choosing one rewrites the table. Redraw counts and cell texts are noted just before the
// act, since opening and choosing a kind already draw. The texts are compared as one list of
// strings, taken row by row from the top, and rows that are hidden can be read as well.
QStringList frequencies(const StatsEditor& w, int rows) {
    QStringList out;
    for (int i = 0; i < rows; ++i) out << w.Freq[static_cast<std::size_t>(i)]->text();
    return out;
}

TEST_F(StatsEditorTest, OpensFromTheMenuOnTheFrequencyPolygonWithThirteenRows) {
    // A kind left over from an earlier use must not survive opening, so the slot starts at a value
    // other than the 0 expected below.
    tavimo::SubTopic[StatsEditor::Slot] = 4;  // the kind chosen when it was last open
    StatsEditor& w = open();
    EXPECT_EQ(tavimo::SubTopic[StatsEditor::Slot], 0);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Frequency Polygon."));
    EXPECT_EQ(w.Caption(), QStringLiteral("STATISTICS EDITOR:   Frequency Polygon."));
    EXPECT_EQ(w.SSPanel2->Caption(), w.Caption());
    // LastRow is an index, not a count: 12 means rows 0 to 12, thirteen in all.
    EXPECT_EQ(w.LastRow, 12);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral(" 12"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data(x)       Freq.(f)"));
    for (int i = 0; i < StatsEditor::Rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // Rows 13 to 15 are only hidden. The checks below hold for them too, so they already carry
        // a value and a frequency when more rows are shown.
        EXPECT_EQ(w.Freq[r]->isVisibleTo(&w), i <= 12) << i;
        EXPECT_EQ(w.Values[r]->text(), platform::Str(static_cast<double>(i)));
        const double f = platform::Val(w.Freq[r]->text());
        EXPECT_GE(f, 1);
        EXPECT_LE(f, 10);
    }
    EXPECT_EQ(w.Width(), StatsEditor::WindowWidth);
    EXPECT_EQ(w.Height(), StatsEditor::WindowHeight);
    // Centred on the main window.
    const QRect main = tavimo::mainWindowTwips();
    // ... moved the least that keeps it inside the window area, when it is larger.
    const QSize area = platform::mdiArea()->viewport()->size() * platform::TwipsPerPixel;
    // The window is centred, then pulled back to the area's edge, and never goes below 0. With a
    // main window 12000 wide, a window 8000 wide and an area 9000 wide, the centre gives 2000, the
    // area leaves 1000, and Left is 1000. A window wider than the area gives a negative difference
    // and so 0.
    EXPECT_NEAR(w.Left(), std::max(0, std::min((main.width() - w.Width()) / 2, area.width() - w.Width())), 15);
    EXPECT_NEAR(w.Top(), std::max(0, std::min((main.height() - w.Height()) / 2, area.height() - w.Height())), 15);
    // At rest the flag is set, so that cell writes made by code do not count as entries. A press
    // on a cell clears it and the finished entry sets it again.
    EXPECT_EQ(tavimo::SuppressLabelChange, platform::True);
}

TEST_F(StatsEditorTest, BothListsHoldTheKindsAndTheNumbersOfValues) {
    StatsEditor& w = open();
    ASSERT_EQ(w.Combo1->count(), 7);
    const char* kinds[] = {"Frequency Polygon.", "Frequency Polygon (Grouped Data).", "Bar Chart.", "Histogram.",
                           "Histogram (Unequal Class Intervals).", "Cumulative Frequency Polygon.", "Pie Chart."};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.Combo1->itemText(i), QString::fromLatin1(kinds[i]));
    // The entries run from 4 to 15, so the entry for n stands at index n - 4.
    ASSERT_EQ(w.Combo2->count(), 12);
    EXPECT_EQ(w.Combo2->itemText(0), QStringLiteral(" 4"));
    EXPECT_EQ(w.Combo2->itemText(11), QStringLiteral(" 15"));
}

TEST_F(StatsEditorTest, ReopeningStartsOnKindZeroWithFreshFrequencies) {
    StatsEditor& first = open();
    // The texts are copied out here because the first window is gone by the time they are
    // compared.
    const QStringList before = frequencies(first, 16);
    chooseKind(first, 3);
    first.unload();
    platform::flushDeletes();
    StatsEditor& again = open();
    EXPECT_EQ(tavimo::SubTopic[StatsEditor::Slot], 0);
    EXPECT_EQ(again.Combo1->currentIndex(), 0);
    EXPECT_EQ(again.LastRow, 12);
    // The generator is not seeded again before the second opening, so its sequence has moved on
    // and the sixteen draws differ.
    EXPECT_NE(frequencies(again, 16), before);
}

TEST_F(StatsEditorTest, RandomFrequenciesComeFromTheSeededService) {
    StatsEditor& first = open();
    const QStringList drawn = frequencies(first, 16);
    first.unload();
    platform::flushDeletes();
    // This is the seed the fixture's SetUp uses. The lists match only if both openings take the
    // same draws in the same order, so an extra draw ahead of the frequencies in just one of them
    // would break this.
    platform::Randomize(1234);
    StatsEditor& again = open();
    EXPECT_EQ(frequencies(again, 16), drawn);
}

TEST_F(StatsEditorTest, ChoosingAKindStoresItAndDrawsNewRandomFrequencies) {
    StatsEditor& w = open();
    chooseKind(w, 2);
    EXPECT_EQ(tavimo::SubTopic[StatsEditor::Slot], 2);
    const QStringList first = frequencies(w, 16);
    // Choosing the kind already shown must still act. The list index does not change here, but
    // chooseKind emits activated itself, as a real pick would.
    chooseKind(w, 2);
    EXPECT_NE(frequencies(w, 16), first);
    EXPECT_EQ(w.Values[0]->text(), QStringLiteral("JAN 07"));
    // Row 15 lies fifteen months after row 0, so the labels run on into the next year.
    EXPECT_EQ(w.Values[15]->text(), QStringLiteral("APR 08"));
    chooseKind(w, 4);
    // This kind brings set frequencies instead of random ones; 64 and 23 lie outside the random
    // range of 1 to 10.
    EXPECT_EQ(frequencies(w, 3), (QStringList{"64", "23", "7"}));
}

// ---- The columns of each kind ------------------------------------------------------

struct ColumnCase {
    const char* name;
    int before;  // the kind chosen first
    int kind;
    const char* heading;
    // Both are in twips, as twipsGeometry returns them.
    int valuesWidth, freqLeft;
    bool valuesToShown;
    // In order: Values[0], Values1[0], Values1[1] and Values[1]. The cases fill these by position,
    // and the later x2 comes before the later x1.
    bool x1Open, x2Open, laterX2Open, laterX1Open;
    int shownRows;
};

class Columns : public StatsEditorTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(Columns, FollowTheKind) {
    const ColumnCase& c = GetParam();
    StatsEditor& w = open();
    // Going through another kind first shows whether that kind leaves cells open, widths or rows
    // behind. The window opens on kind 0, so a 0 here adds no other kind.
    chooseKind(w, c.before);
    chooseKind(w, c.kind);
    EXPECT_EQ(w.Label2->text(), QString::fromLatin1(c.heading));
    EXPECT_EQ(tavimo::twipsGeometry(w.Values[3]).width(), c.valuesWidth);
    EXPECT_EQ(tavimo::twipsGeometry(w.Freq[3]).left(), c.freqLeft);
    // Rows start at 600 twips and are 360 apart, so row 3 stands at 1680.
    EXPECT_EQ(tavimo::twipsGeometry(w.Freq[3]).top(), 600 + 360 * 3);
    EXPECT_EQ(w.Values1[0]->isVisibleTo(&w), c.valuesToShown);
    EXPECT_EQ(w.Values[0]->isEnabled(), c.x1Open);
    // A hidden x2 cell counts as closed whatever its enabled state, so a kind without that column
    // is not held to one.
    EXPECT_EQ(w.Values1[0]->isEnabled() && c.valuesToShown, c.x2Open);
    EXPECT_EQ(w.Values1[1]->isEnabled() && c.valuesToShown, c.laterX2Open);
    EXPECT_EQ(w.Values[1]->isEnabled(), c.laterX1Open);
    EXPECT_TRUE(w.Freq[0]->isEnabled());
    for (int i = 0; i < StatsEditor::Rows; ++i)
        EXPECT_EQ(w.Nlabel[static_cast<std::size_t>(i)]->isVisibleTo(&w), i < c.shownRows) << i;
}

// The three cases with a first kind other than 0 test the change back. From kind 4 to kind 5, for
// example, x1 of row 0 and both limits of row 1 close, x2 of row 0 stays open, and the rows shown
// grow from 13 to 16. The names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Editor, Columns,
    ::testing::Values(
        ColumnCase{"Polygon", 0, 0, "Data(x)       Freq.(f)", 495, 1260, false, false, false, false, false, 13},
        ColumnCase{"Grouped", 0, 1, "Class x1 to x2    Freq.(f)", 495, 1560, true, false, true, false, false, 13},
        ColumnCase{"BarChart", 0, 2, "Labels          Freq.(f)", 1010, 1560, false, false, false, false, false, 13},
        ColumnCase{"HistogramAfterBarChart", 2, 3, "Class x1 to x2    Freq.(f)", 495, 1560, true, false, true, false,
                   false, 13},
        ColumnCase{"Unequal", 0, 4, "Class x1 to x2    Freq.(f)", 495, 1560, true, true, true, true, true, 13},
        ColumnCase{"CumulativeAfterUnequalKeepsX1Closed", 4, 5, "Class x1 to x2    Freq.(f)", 495, 1560, true, false,
                   true, false, false, 16},
        ColumnCase{"GroupedAfterUnequalKeepsX1Closed", 4, 1, "Class x1 to x2    Freq.(f)", 495, 1560, true, false,
                   true, false, false, 13},
        ColumnCase{"Pie", 0, 6, "Labels          Freq.(f)", 1010, 1560, false, false, false, false, false, 13}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

TEST_F(StatsEditorTest, CumulativeKindShowsAllRowsAndClosesNoValues) {
    StatsEditor& w = open();
    // Starting from five rows shows that the cumulative kind sets all sixteen itself.
    chooseValues(w, 4);
    chooseKind(w, 5);
    EXPECT_EQ(w.LastRow, 15);
    EXPECT_FALSE(w.Combo2->isEnabled());
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral(" 15"));
    // The quartiles in statslargeclasses_test.cpp are worked from these same sixteen numbers, so a
    // change to them belongs in both places.
    EXPECT_EQ(frequencies(w, 16), (QStringList{"2", "23", "5", "14", "22", "60", "187", "304", "285", "156", "78", "36",
                                               "18", "7", "4", "1"}));
    EXPECT_EQ(tavimo::CalcEnabled, platform::True);
    chooseKind(w, 0);
    EXPECT_TRUE(w.Combo2->isEnabled());
    // Leaving the cumulative kind gives 12 again, not the 4 chosen at the start: a choice of kind
    // resets the number of values.
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral(" 12"));
}

TEST_F(StatsEditorTest, NoValuesKeepsTheCellsAndChangesTheRowsInUse) {
    StatsEditor& w = open();
    const QStringList cells = frequencies(w, 16);
    chooseValues(w, 4);
    EXPECT_EQ(w.LastRow, 4);
    // Only visibility changes: hidden rows keep their frequencies and nothing is drawn anew at
    // random.
    EXPECT_EQ(frequencies(w, 16), cells);
    EXPECT_TRUE(w.Freq[4]->isVisibleTo(&w));
    EXPECT_FALSE(w.Freq[5]->isVisibleTo(&w));
}

// ---- Value entry -------------------------------------------------------------------

struct PadCase {
    const char* name;
    // Column 0 is Values, 1 is Values1 and 2 is Freq, the numbering EntryColumn uses. The kind
    // must be one in which that cell is enabled, or no keypad opens.
    int kind, column, row;
    const char* caption;
};

class PadCaptions : public StatsEditorTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadCaptions, NameTheCell) {
    StatsEditor& w = open();
    chooseKind(w, GetParam().kind);
    const auto r = static_cast<std::size_t>(GetParam().row);
    tavimo::StatsCell* cell = GetParam().column == 0 ? w.Values[r] : GetParam().column == 1 ? w.Values1[r] : w.Freq[r];
    cell->click();
    ASSERT_NE(pad(), nullptr);
    EXPECT_EQ(pad()->Input_Value_Box->title(), QString::fromLatin1(GetParam().caption));
    EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Positive Integer No."));
    EXPECT_EQ(tavimo::CurrentLabel.data(), cell);
    EXPECT_EQ(w.EntryColumn, GetParam().column);
    // The press clears the flag, so the value the keypad writes next is taken as an entry.
    EXPECT_EQ(tavimo::SuppressLabelChange, 0);
}

INSTANTIATE_TEST_SUITE_P(Editor, PadCaptions,
                         ::testing::Values(PadCase{"Frequency", 0, 2, 3, "Frequency (3)"},
                                           PadCase{"ValueOfUnequalClass", 4, 0, 0, "Value (0)"},
                                           PadCase{"ValueToOfFirstClass", 1, 1, 0, "Value to (0)"},
                                           PadCase{"FrequencyOfRowTwelve", 5, 2, 12, "Frequency (12)"}),
                         [](const ::testing::TestParamInfo<PadCase>& info) { return std::string(info.param.name); });

TEST_F(StatsEditorTest, ADisabledCellOpensNoKeypad) {
    StatsEditor& w = open();
    // The window opens on kind 0, where the value column is closed.
    w.Values[2]->click();
    EXPECT_EQ(pad(), nullptr);
}

TEST_F(StatsEditorTest, AFrequencyEntryRedrawsOnceWithTheNewValue) {
    StatsEditor& w = open();
    const int before = w.redrawCount();
    enter(w.Freq[3], QStringLiteral("37"));
    EXPECT_EQ(w.Freq[3]->text(), QStringLiteral("37"));
    EXPECT_EQ(w.FrequencyArray[3], 37);
    EXPECT_EQ(w.redrawCount(), before + 1);
    EXPECT_EQ(tavimo::SuppressLabelChange, platform::True);
    // The 40 passed in is the x position where the scale labels end, not a value. The last label
    // is the top of the scale: the other shown frequencies are at most 10, so 37 alone raises it
    // to 40.
    EXPECT_EQ(scaleLabels(w, 40).last(), QStringLiteral("40"));
}

TEST_F(StatsEditorTest, WritesFromCodeStartNothing) {
    StatsEditor& w = open();
    const int before = w.redrawCount();
    chooseKind(w, 1);  // 48 cells written, one chart
    EXPECT_EQ(w.redrawCount(), before + 1);
    tavimo::SuppressLabelChange = platform::True;
    // The text is written by the same route as an entry, and the flag alone keeps it from drawing.
    tavimo::WriteLabelCaption(w.Freq[0], QStringLiteral("9"));
    EXPECT_EQ(w.redrawCount(), before + 1);
}

struct FillCase {
    const char* name;
    int kind;
    const char* x2;
    std::vector<std::pair<const char*, const char*>> rows;  // rows 1, 2 and LastRow
};

class ClassRanges : public StatsEditorTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ClassRanges, FollowTheFirstClassInOneRedraw) {
    StatsEditor& w = open();
    chooseKind(w, GetParam().kind);
    // Row 13 is the first one past the rows in use when LastRow is 12, and the filling must leave
    // it as it was.
    const QString above = w.Values[13]->text();
    const int before = w.redrawCount();
    enter(w.Values1[0], QString::fromLatin1(GetParam().x2));
    // Filling rewrites the limits of many rows, yet the whole entry may cost one chart only.
    EXPECT_EQ(w.redrawCount(), before + 1);
    const int rows[] = {1, 2, w.LastRow};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto r = static_cast<std::size_t>(rows[k]);
        EXPECT_EQ(w.Values[r]->text(), QString::fromLatin1(GetParam().rows[k].first)) << rows[k];
        EXPECT_EQ(w.Values1[r]->text(), QString::fromLatin1(GetParam().rows[k].second)) << rows[k];
    }
    // The cumulative kind uses all sixteen rows, so there row 13 is filled like the rest.
    if (w.LastRow < 13) { EXPECT_EQ(w.Values[13]->text(), above); }
}

// With x1 of row 0 at 1 and x2 at X, row i runs from i X + 1 to (i + 1) X. For X = 10, row 12 is
// 121 to 130 and row 15 is 151 to 160; for X = 1, both limits of row 12 are 13.
INSTANTIATE_TEST_SUITE_P(
    Editor, ClassRanges,
    ::testing::Values(FillCase{"GroupedTenWide", 1, "10", {{"11", "20"}, {"21", "30"}, {"121", "130"}}},
                      FillCase{"HistogramTenWide", 3, "10", {{"11", "20"}, {"21", "30"}, {"121", "130"}}},
                      FillCase{"CumulativeTenWide", 5, "10", {{"11", "20"}, {"21", "30"}, {"151", "160"}}},
                      FillCase{"GroupedOneWide", 1, "1", {{"2", "2"}, {"3", "3"}, {"13", "13"}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(StatsEditorTest, UnequalClassesAreEnteredCellByCell) {
    StatsEditor& w = open();
    chooseKind(w, 4);
    // x2 of row 0 opens at 13, so this entry moves the later classes down by one and keeps their
    // widths: row 2 goes from 15 to 19 to 14 to 18.
    enter(w.Values1[0], QStringLiteral("12"));
    EXPECT_EQ(w.Values1[0]->text(), QStringLiteral("12"));
    // No filling of equal classes in this kind: the next class follows, one
    // unit wide as it was (14 to 14), and so do the ones after it.
    EXPECT_EQ(w.Values[1]->text(), QStringLiteral("13"));
    EXPECT_EQ(w.Values1[1]->text(), QStringLiteral("13"));
    EXPECT_EQ(w.Values[2]->text(), QStringLiteral("14"));
    EXPECT_EQ(w.Values1[2]->text(), QStringLiteral("18"));
}

TEST_F(StatsEditorTest, EveryChartIsDrawnAtZoomStepZeroAndTheStepComesBack) {
    StatsEditor& w = open();
    // The text each kind prints at size 8, drawn at 9 points at zoom step 0.
    const char* const titles[] = {"Data Values x",        "Class range x1 to x2.", "Labels", "Class range x1 to x2",
                                  "Class range x1 to x2", "Class range x1 to x2",  nullptr};
    for (int kind = 0; kind < StatsEditor::KindCount; ++kind) {
        // Set again for each kind, so that a chart drawn at the current step, or a step not put
        // back, shows up for the kind that caused it.
        tavimo::FontIncrement = 3;
        chooseKind(w, kind);
        EXPECT_EQ(tavimo::FontIncrement, 3.0f) << kind;
        EXPECT_EQ(w.Caption(), QStringLiteral("STATISTICS EDITOR:   ") + StatsEditor::kindTitle(kind));
        // The pie chart has no such title to look for.
        if (!titles[kind]) continue;
        // The lookup needs the exact text, so the full stop that only kind 1 has matters.
        const Item* title = text(w, QString::fromLatin1(titles[kind]));
        ASSERT_NE(title, nullptr) << kind;
        EXPECT_DOUBLE_EQ(title->fontSize, 9.0) << kind;
    }
    EXPECT_TRUE(w.Calcbox->drawn().empty());
}

TEST_F(StatsEditorTest, APressOnThePictureHidesTheNotesAndCalculationsWindows) {
    StatsEditor& w = open();
    auto& notes = platform::instance<tavimo::Theory>();
    // The notes window must be showing first, or the check after the press would prove nothing.
    notes.show();
    emit w.Picture1->Click();
    EXPECT_FALSE(notes.isShown());
}

TEST_F(StatsEditorTest, TheCumulativeNotesThirdParagraphBeginsWithABlank) {
    // The blank is part of the text, so trimming the paragraphs would break this.
    EXPECT_TRUE(StatsEditor::kindNotes(5)[2].startsWith(u' '));
    EXPECT_TRUE(StatsEditor::kindNotes(2)[3].contains(QStringLiteral("It rained on 25 days is the same as a frequency of 25.")));
}

// ---- Notes -------------------------------------------------------------------------

class Notes : public StatsEditorTest, public ::testing::WithParamInterface<int> {};

TEST_P(Notes, ShowTheFourParagraphsOfTheKindAndGraphsBringsTheChartBack) {
    StatsEditor& w = open();
    chooseKind(w, GetParam());
    w.Toolbar1->actions().at(0)->trigger();  // "Notes"
    EXPECT_TRUE(w.Label9->isVisibleTo(&w));
    // The notes take the chart's place: the drawn record is emptied here and must be filled again
    // by Graphs.
    EXPECT_TRUE(w.Picture1->drawn().empty());
    const auto notes = StatsEditor::kindNotes(GetParam());
    for (const QString& p : notes) EXPECT_FALSE(p.trimmed().isEmpty());
    EXPECT_EQ(tavimo::TheoryText1, notes[0]);
    EXPECT_EQ(tavimo::TheoryText4, notes[3]);
    // The four paragraphs are joined by three breaks, with none after the last.
    EXPECT_EQ(w.Label9->text(), notes[0] + tavimo::ParagraphBreak + notes[1] + tavimo::ParagraphBreak + notes[2] +
                                    tavimo::ParagraphBreak + notes[3]);
    w.Toolbar1->actions().at(1)->trigger();  // "Graphs"
    EXPECT_FALSE(w.Label9->isVisibleTo(&w));
    EXPECT_FALSE(w.Picture1->drawn().empty());
}

INSTANTIATE_TEST_SUITE_P(Editor, Notes, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

TEST_F(StatsEditorTest, ToolbarButtonsReadNotesAndGraphs) {
    StatsEditor& w = open();
    // The checks below index both buttons, so the test stops here if the count is wrong.
    ASSERT_EQ(w.Toolbar1->actions().size(), 2);
    EXPECT_EQ(w.Toolbar1->actions().at(0)->text(), QStringLiteral("Notes"));
    EXPECT_EQ(w.Toolbar1->actions().at(1)->text(), QStringLiteral("Graphs"));
}

TEST_F(StatsEditorTest, AnEntryHidesTheNotes) {
    StatsEditor& w = open();
    // The notes are brought up first, so that the entry has something to hide.
    w.Toolbar1->actions().at(0)->trigger();
    enter(w.Freq[0], QStringLiteral("5"));
    EXPECT_FALSE(w.Label9->isVisibleTo(&w));
}

// ---- Frequencies beyond 16 bits ----------------------------------------------------

TEST_F(StatsEditorTest, AFrequencyAbove32767IsRefusedWithAMessage) {
    StatsEditor& w = open();
    const QString before = w.Freq[2]->text();
    const int redraws = w.redrawCount();
    // 40000 is past 32767, the largest signed 16-bit number. The entry is dropped whole: the old
    // text stays and no chart is drawn, whereas a class limit out of range is replaced by the
    // largest allowed.
    enter(w.Freq[2], QStringLiteral("40000"));
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().prompt, QStringLiteral("A frequency must be a whole number from 0 to 32767."));
    EXPECT_EQ(w.Freq[2]->text(), before);
    EXPECT_EQ(w.redrawCount(), redraws);
    // The bound itself is accepted, and the message count staying at 1 shows that no second
    // message came.
    enter(w.Freq[2], QStringLiteral("32767"));
    EXPECT_EQ(w.Freq[2]->text(), QStringLiteral("32767"));
    EXPECT_EQ(messageCount(), 1u);
}

}  // namespace
