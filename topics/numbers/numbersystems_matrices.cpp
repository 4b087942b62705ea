// The matrix pages of the number systems window: the sum of two 3 x 3
// matrices as the sales of two shops, and the product of a 3 x 2 and a 2 x 3
// matrix. Every drawing takes new random elements from 0 to 8; the tables,
// the bracketed matrices and the worked calculations of one drawing all
// show the same numbers.
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "topics/numbers/numbersystems.h"
#include "topics/numbers/numbersystems_draw.h"

#include <QPushButton>
#include <cmath>

namespace tavimo {

using namespace numbersystems;

namespace {

QString valueText(int v) { return FormatValue(static_cast<double>(v)); }

// Degrees to radians, the unit bracketArc hands to DrawCircle: 210 becomes about 3.665.
float radians(float degrees) { return degrees * 3.14159265f / 180.0f; }

// An arc of a bracket, counter-clockwise from `from` to `to` degrees.
void bracketArc(float x, float y, float radius, float from, float to, OleColor colour) {
    // The end angle may be the smaller one: from 330 to 30 the arc runs through 0 and gives a
    // right-hand bracket, while 150 to 210 runs through 180 and gives a left-hand one.
    step([&] { DrawCircle(0, x, y, radius, colour, radians(from), radians(to), 0); });
}

}  // namespace

// Fills the matrix row by row with one randomElement() call per cell. Two calls give unrelated
// matrices, so a page has to keep the result and pass that same matrix to whatever shows it;
// calling again for the table would make it disagree with the bracketed form.
NumberSystems::Matrix3 NumberSystems::randomMatrix3() {
    Matrix3 m{};
    for (auto& row : m)
        for (int& element : row) element = randomElement();
    return m;
}

// Draws the nine elements between two arcs. y is the vertical middle of the matrix, not its top:
// the rows start at y - 23, y - 7 and y + 9. The arcs reach from x - 20 to x + 105, so a caller
// has to leave that much room; with x = 150 the matrix fills 130 to 255 and a sign can stand at
// 265.
void NumberSystems::DrawMatrix3x3(int x, int y, const Matrix3& m, OleColor colour) {
    // The centre of a bracket lies on the far side of its curve: centre x + 50 less radius 70 puts
    // the leftmost point at x - 20.
    bracketArc(x + 50, y, 70, 150, 210, colour);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int v = m[i][j];
            // A value without a minus sign starts 5 further right, so that its digits line up with
            // those of a negative one.
            text(x + 5 + 30 * j + (v >= 0 ? 5 : 0), y - 23 + 16 * i, valueText(v), colour, 10);
        }
    }
    bracketArc(x + 35, y, 70, 330, 30, colour);
}

// Draws one shop's figures with (x, y) as the top left corner of a box 175 wide and 80 high: a
// heading row of 20 and three rows of 20. The matrix rows become the table rows and its columns
// the days.
void NumberSystems::DrawSalesTable(int x, int y, const Matrix3& m, const QString& title) {
    lineBy(x, y, 175, 80, Black, QStringLiteral("B"));
    lineBy(x, y + 20, 175, 0, Black);
    textCentred(x + 82, y + 5, QStringLiteral("Mon"), Red, 8);
    textCentred(x + 117, y + 5, QStringLiteral("Tues"), Red, 8);
    textCentred(x + 155, y + 5, QStringLiteral("Wed"), Red, 8);
    text(x + 10, y + 5, title, Blue, 8);
    // i serves two purposes here: it places the upright to the left of day column i (x + 65, x +
    // 100, x + 135) and it is the number of the row being filled.
    for (int i = 1; i <= 3; ++i) {
        lineBy(x + 35 * i + 30, y, 0, 80, Black);
        // Character codes 65 to 67 label the rows A, B and C.
        text(x + 30, y + 20 * i + 5, QString(QChar(64 + i)), Blue, 8);
        for (int j = 1; j <= 3; ++j)
            textRight(x + 36 * j + 50, y + 20 * i + 5, plainWhole(m[i - 1][j - 1]), Black, 8);
    }
}

// ---- Sub-topic 12 -----------------------------------------------------------------

void NumberSystems::DrawMatrixAddition() {
    setPageCaption(QStringLiteral("Matrices Addition."));
    text(130, 5, QStringLiteral("Sales figures for two shops over three days."), Black, 8, Bold, Underlined);
    text(490, 5, QStringLiteral("Totals for both shops."), Black, 8, Bold, Underlined);
    step([&] { Trigger(0).setText(QStringLiteral("Next Set?")); });
    text(165, 130, QStringLiteral("Matrix A"), LightRed, 10);
    text(310, 130, QStringLiteral("Matrix B"), LightBlue, 10);
    text(460, 130, QStringLiteral("Matrix Total C"), Red, 10);

    // a and b are drawn once and kept, because the tables and the worked sums below read them
    // again.
    const Matrix3 a = randomMatrix3();
    DrawMatrix3x3(150, 195, a, LightRed);
    text(265, 188, QStringLiteral("+"), Black, 10);
    const Matrix3 b = randomMatrix3();
    DrawMatrix3x3(300, 195, b, LightBlue);
    text(415, 188, QStringLiteral(" = "), Black, 10);
    Matrix3 c{};
    // With elements from 0 to 8 a total is at most 16, so two digits are enough in the matrix and
    // in the table.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = a[i][j] + b[i][j];
    DrawMatrix3x3(455, 195, c, Red);

    // The tables start 200 apart and are 175 wide, which leaves a gap of 25 for the signs at 242
    // and 442.
    DrawSalesTable(60, 30, a, QStringLiteral("Shop 1."));
    text(242, 68, QStringLiteral("+"), Black, 10);
    DrawSalesTable(260, 30, b, QStringLiteral("Shop 2."));
    text(442, 68, QStringLiteral("="), Black, 10);
    DrawSalesTable(460, 30, c, QStringLiteral("Total"));

    text(20, 243, QStringLiteral("Matrices with the same number of rows and"), Green, 8);
    text(20, 256, QStringLiteral("columns can be added row for row and column"), Green, 8);
    text(20, 269, QStringLiteral("for column. Unless otherwise stated."), Green, 8);
    text(20, 282, QStringLiteral("Add each row and column position for matrix A"), Green, 8);
    text(20, 295, QStringLiteral("to matrix B to obtain matrix C"), Green, 8);

    drawWorkedSheet(148, [&] {
        text(10, 15, QStringLiteral("For example, adding:"), LightBlue, 8, Plain);
        const struct {
            const char* name;
            int position;
            int y;
        } sums[] = {{"Top left matrix positions.  ", 0, 40},
                    {"Middle matrix positions.    ", 1, 65},
                    {"Lower right matrix positions.    ", 2, 90}};
        // The one position p is both row and column, so the three examples come from the main
        // diagonal: [0][0], [1][1] and [2][2].
        for (const auto& s : sums) {
            const int p = s.position;
            text(10, s.y,
                 QString::fromLatin1(s.name) + valueText(a[p][p]) + QStringLiteral(" + ") + valueText(b[p][p]) +
                     QStringLiteral(" = ") + valueText(c[p][p]),
                 LightBlue, 8, Plain);
        }
    });
}

// ---- Sub-topic 13 -----------------------------------------------------------------

void NumberSystems::DrawMatrixMultiplication() {
    setPageCaption(QStringLiteral("Matrices Multiplication."));
    step([&] { Trigger(0).setText(QStringLiteral("Next Set?")); });
    text(450, 55, QStringLiteral("Matrix identifiers (rows, columns)"), LightBlue, 8, Plain);
    // The rows' heading ends short of the table's left border (x 70): at a
    // larger step it starts further left.
    int rowsX = 10;
    // The width has to be known before the two headings are placed. A width of 50 keeps the start
    // at 10, a width of 62 moves it to 70 - 62 - 3 = 5, and it goes no further left than 2.
    step([&] { rowsX = std::max(2, std::min(rowsX, 70 - PrintTextWidth(QStringLiteral("Resultant"), 8, Plain) - 3)); });
    text(rowsX, 140, QStringLiteral("Resultant"), Black, 8, Plain, Underlined);
    text(rowsX, 155, QStringLiteral("Rows"), Black, 8, Plain, Underlined);
    text(300, 100, QStringLiteral("Resultant Columns"), Black, 8, Plain, Underlined);

    // The formula of every element of the result.
    lineBy(70, 120, 585, 70, Black, QStringLiteral("B"));
    lineBy(262, 120, 0, 70, Black);
    lineBy(455, 120, 0, 70, Black);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // arg() fills the lowest remaining marker throughout the string, so the order has to
            // be row, column, sign. Row 2, column 3 gives a(2, 1) × b(1, 3) + a(2, 2) × b(2, 3).
            const QString formula = QStringLiteral("a(%1, 1) %3 b(1, %2) + a(%1, 2) %3 b(2, %2)")
                                        .arg(i)
                                        .arg(j)
                                        .arg(TimesSign);
            text(75 + 195 * (j - 1), 110 + 20 * i, formula, Black, 6, Plain);
        }
    }

    // A has three rows of two, B two rows of three.
    std::array<std::array<int, 2>, 3> a{};
    for (auto& row : a)
        for (int& element : row) element = randomElement();
    bracketArc(100, 60, 70, 150, 210, Blue);
    for (int i = 0; i < 3; ++i)
        text(40, 37 + 16 * i, valueText(a[i][0]) + u' ' + valueText(a[i][1]), Blue, 7, Plain);
    bracketArc(5, 60, 70, 330, 30, Blue);
    text(30, 15, QStringLiteral("Matrix A"), Blue, 7, Plain);
    text(95, 50, QString(TimesSign), Black, 10);

    std::array<std::array<int, 3>, 2> b{};
    for (auto& row : b)
        for (int& element : row) element = randomElement();
    // B has two rows, so its arcs span 40 degrees instead of 60 and reach about 24 above and below
    // the middle rather than 35.
    bracketArc(190, 60, 70, 160, 200, LightRed);
    for (int i = 0; i < 2; ++i)
        text(130, 43 + 20 * i, valueText(b[i][0]) + u' ' + valueText(b[i][1]) + u' ' + valueText(b[i][2]), LightRed, 7,
             Plain);
    bracketArc(100, 60, 70, 340, 20, LightRed);
    text(130, 15, QStringLiteral("Matrix B"), LightRed, 7, Plain);
    text(195, 50, QStringLiteral(" = "), Black, 10);

    // Row i of A times column j of B. There are two terms because A has two columns and B two
    // rows; the largest possible result is 8 × 8 + 8 × 8 = 128.
    auto element = [&](int i, int j) { return a[i][0] * b[0][j] + a[i][1] * b[1][j]; };
    bracketArc(290, 58, 60, 150, 210, Green);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) text(250 + 50 * j, 37 + 16 * i, valueText(element(i, j)), Green, 6, Plain);
    bracketArc(320, 58, 60, 330, 30, Green);
    text(platform::CInt(260 + 2 * FontIncrement), 15, QStringLiteral("Resultant Matrix "), Green, 7, Plain);

    // The notes start at 20, or as much further left as their longest line
    // needs to end inside the picture.
    const QStringList notes = {
        QStringLiteral("The two matrices can be multiplied as the number of columns in A equals the number of rows in B."),
        QStringLiteral("The multiplication of matrices is not commutative."),
        QStringLiteral("The result can be determined by following the layout rows and columns in the table.")};
    int notesX = 20;
    // The widest of the three notes decides, so they share one left edge, and that edge does not
    // go below 0.
    step([&] { notesX = std::max(0, StartInsideRightEdge(notesX, WidestTextWidth(notes, 8, Bold))); });
    for (int k = 0; k < notes.size(); ++k) text(notesX, 260 + 15 * k, notes[k], Brown, 8);

    drawWorkedSheet(148, [&] {
        // The brackets stand beside the widest sums however large the type.
        std::vector<QStringList> rows(3);
        // Writes out the same products that element() adds up, one string per cell in column
        // order: a row 2, 3 of A and a column 4, 5 of B give "2 × 4 + 3 × 5", shown as 23 in the
        // resultant matrix. A change to one has to be made in the other.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                rows[static_cast<std::size_t>(i)] << valueText(a[i][0]) + u' ' + TimesSign + u' ' + valueText(b[0][j]) +
                                                         QStringLiteral(" + ") + valueText(a[i][1]) + u' ' + TimesSign +
                                                         u' ' + valueText(b[1][j]);
        step([&] { DrawBracketedRows(40, 27, 16, 100, rows, LightBlue, 8, Plain); });
        text(40, 100, QStringLiteral("Showing how the resulting matrix figures are calculated."), LightBlue, 8, Plain);
    });
}

}  // namespace tavimo
