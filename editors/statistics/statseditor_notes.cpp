// The four notes paragraphs of each chart kind of the statistics editor.
#include "editors/statistics/statseditor.h"

namespace tavimo {

namespace {

// Holds the explanatory text for each chart kind as a constant table, and hands out one kind's
// four paragraphs as Qt strings. The row number is the kind number, so kindNotes finds a row by
// plain indexing, and reordering rows would put the wrong text beside a chart. Within a row,
// neighbouring literals with no comma between them join into one paragraph; only the commas
// separate the four. A comma lost between paragraphs still compiles: two paragraphs merge, the
// later ones move up a place and the last entry becomes a null pointer. Nothing here changes after
// start-up, so calls need no order.
constexpr const char* Notes[StatsEditor::KindCount][4] = {
    // 0 Frequency polygon.
    {"A frequency polygon represents numbers of individual items, whole values such as the number of children in a "
     "family or the number of motor vehicles passing a point. The points are joined by straight lines; a shape drawn "
     "by hand through the points is called a frequency curve.",
     "The line only shows a trend. Values between the points have no meaning and are not to be read from the line.",
     "The x values are labels, for example the days of a month or a number given to a person or an event, and take "
     "no part in the calculations. Enter the number of occurrences of each value as its frequency (f); the polygon "
     "is updated on each entry.",
     "Try entering a list of values from a maths textbook and compare the shape of the polygon with the book's, "
     "allowing for a different scale."},
    // 1 Frequency polygon (grouped data).
    {"Where there are many values that are equal or close together, such as exam results, grouped data are easier "
     "to analyse. The values are counted in classes, for example 1 to 5, 6 to 10 and so on.",
     "Grouped data can also be drawn as a histogram, where the width of a bar is the range of the group and its "
     "height the number of values in it. The histogram is drawn here as the framework of the polygon.",
     "The line joins the midpoints of the classes, an average of each class interval, and shows a trend only; the "
     "dots are the recorded values.",
     "With equal class intervals only x2 of the first class is set, x1 being 1 (the width is x2 - x1 + 1); the other "
     "classes fill in automatically. Then enter the frequencies."},
    // 2 Bar chart.
    {"A bar chart shows the relationship between amounts so that a quick judgement can be made.",
     "The amounts (frequency) are the vertical lengths of the bars. Bars may also be drawn horizontally.",
     "The labels here are calendar months, and the frequency could be the rainfall of each month or the balance of "
     "a bank account.",
     "Frequency is only a statistical term for a value. It rained on 25 days is the same as a frequency of 25."},
    // 3 Histogram.
    {"A histogram draws a frequency distribution as bars standing on the class intervals of the horizontal axis.",
     "The height of each bar is proportional to the frequency of its class. The class widths being equal, setting "
     "x2 of the first class fills in all the class values.",
     "The histogram introduces frequency density: the frequency of a class divided by the width of the class. It "
     "matters when the class widths are unequal.",
     "Making x2 equal to x1 plots the plain frequencies. Try data from a textbook."},
    // 4 Histogram (unequal class intervals).
    {"Observed data do not always fit into equal class intervals. The horizontal positions are simple to draw, but "
     "the height of each rectangle must reflect its width through the frequency density formula.",
     "Enter both the frequencies and the class limits. Some of the default classes are one unit wide (x1 = x2), and "
     "each x1 follows the previous x2 without a gap: a new x2 moves the classes after it along, each keeping its "
     "width, and a new x1 moves the end of the class before it.",
     "The horizontal scale shows x1 of each class, and at the end of the axis the value one past x2 of the last "
     "class; x2 of a class is one less than the next x1.",
     "Change the defaults, and prove the height of each bar with a calculator."},
    // 5 Cumulative frequency polygon.
    {"The cumulative frequency of a class is the running total of the frequencies up to and including that class: "
     "the number of observations up to its upper limit. In the default table the first class, 1 to 5, carries its "
     "own 2 (2 <= 5), and the second adds its 23 (25 <= 10). Plotted against the class intervals the running totals "
     "give a cumulative frequency polygon; a freehand line of best fit through the points is a curve called an "
     "ogive.",
     "A cumulative frequency table shows how many observations fall within a range of values. For grouped data the "
     "points stand at the class boundaries (5.5 between the classes 1 to 5 and 6 to 10), and the median and the "
     "quartiles are read where the polygon reaches N/2, N/4 and 3N/4: lower class boundary + (N/2 - cumulative "
     "frequency before the class) / frequency of the class x class width, and likewise for the quartiles.",
     " The shape is that of normally distributed data, where the central classes form the straightest part of the "
     "line.",
     "A polygon drawn from a sample can predict the results of a similar group within limits, such as exam totals "
     "from year to year, and the larger the total the more reliable the prediction."},
    // 6 Pie chart.
    {"Pie charts show relative values and are common in newspapers.",
     "Each value is a proportional area of the whole pie. The calculations are shown in the data analysis topics.",
     "Labels identify the areas. Calendar months are used here for convenience; the values could be a bank balance, "
     "rainfall, or the running costs of a small business such as materials, advertising and wages.",
     "Pie charts show relative values only. To read values use a chart with a value scale, such as a bar chart."},
};

}  // namespace

// Gets its result by copying one row of Notes into strings the caller owns, in the order the table
// lists them. For kind 6 the first string is the sentence that begins "Pie charts show relative
// values", and the fourth is the advice to use a chart with a value scale. The size 4 appears in
// the table, in this return type and in the loop below, so a fifth paragraph means changing all of
// them together.
std::array<QString, 4> StatsEditor::kindNotes(int kind) {
    // Four null strings to begin with, which is also the complete answer for a kind outside the
    // table.
    std::array<QString, 4> notes;
    // Must come before the table is indexed, since a built-in array has no bounds check of its
    // own. Both -1 and KindCount give four empty strings rather than an error, so a caller can
    // tell an unknown kind only by its empty text.
    if (kind < 0 || kind >= KindCount) return notes;
    // Latin-1 turns each byte into one character, so the literals have to stay within that
    // encoding: an accented letter saved as UTF-8 would come out as two wrong characters. The cast
    // only satisfies the unsigned index of std::array, and i is never negative.
    for (int i = 0; i < 4; ++i) notes[static_cast<std::size_t>(i)] = QString::fromLatin1(Notes[kind][i]);
    return notes;
}

}  // namespace tavimo
