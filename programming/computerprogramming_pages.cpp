// The pages of the first five sub-topics of the computer programming window:
// programming structure, constant values, data types, data strings and
// working with character strings; the shared listing and flowchart panels;
// the example values of the data types page.
#include "programming/computerprogramming.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "programming/computerprogramming_text.h"
#include "programming/flowchart.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavimo {

using platform::ignoreErrors;
using namespace programmingtext;

namespace {

constexpr platform::OleColor PaleYellow = platform::rgb(254, 243, 171);

// Both views of the data strings page build their text from these two constants, so the listing
// and the printed result stay alike when one of them is changed.
const QString DataString1 = QStringLiteral("This is a string of characters ...");
const QString DataString2 = QStringLiteral("Some more characters...123456789");

struct DataTypeRow {
    const char* type;
    const char* storage;
    const char* range;
};

// The row order is a contract with exampleTexts(): example i is printed beside row i, so a row
// moved here must be moved there too. The loops in DrawDataTypes count to 12, and the texts go
// through fromLatin1, so they must keep to Latin-1 characters.
constexpr DataTypeRow DataTypeRows[12] = {
    {"Byte", "1 byte", "0 to 255"},
    {"Boolean", "2 bytes", "True or False"},
    {"Integer", "2 bytes", "-32,768 to 32,767"},
    {"Long (long integer)", "4 bytes", "-2,147,483,648 to 2,147,483,647"},
    {"Single (single-precision floating-point)", "4 bytes", "-3.40E38 to -1.40E-45 and +1.40E-45 to +3.40E38"},
    {"Double (double-precision floating-point)", "8 bytes", "-1.79E308 to -4.94E-324 and +4.94E-324 to +1.79E308"},
    {"Currency (scaled integer)", "8 bytes", "-922,337,203,685,477.5808 to 922,337,203,685,477.5807"},
    {"Date", "8 bytes", "January 1, 100 to December 31, 9999"},
    {"String (variable-length)", "10 bytes + string length", "0 to approximately 2 billion"},
    {"String (fixed-length)", "Length of string", "1 to approximately 65,400"},
    {"Variant (with numbers)", "16 bytes", "Any numeric value up to the range of a Double"},
    {"Variant (with characters)", "22 bytes + string length", "As for variable-length String"},
};

}  // namespace

// ---- Shared pieces ---------------------------------------------------------------

namespace programmingtext {

// The shadow has to be drawn first, since the panel then covers it except for a strip 5 units wide
// at the right and the foot. Separate ignoreErrors calls let the panel appear even when the shadow
// cannot be drawn.
void drawShadowedPanel(int x, int y, int width, int height, platform::OleColor colour) {
    ignoreErrors([&] { DrawLine(0, x + 5, y + 5, 0, width, height, 8, QStringLiteral("BF")); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF")); });
}

void printLine(const ListingLine& line) {
    ignoreErrors([&] { PrintText(line.x, line.y, line.text, line.colour, line.size, line.bold, line.mode); });
}

// The error guard sits in printLine, so a line that fails is left out and the rest of the list is
// still printed.
void printLines(std::initializer_list<ListingLine> lines) {
    for (const ListingLine& line : lines) printLine(line);
}

void printHeading(int x, int y, const QString& text, platform::OleColor colour) {
    ignoreErrors([&] { PrintText(x, y, text, colour, 8, -1, 1); });
}

// The cuts are tied to the exact text of NamesList. Position 28, counted from 1, is the P of Pat,
// and mid() counts from 0, hence 28 - 1. The result is "JamesPatBen" plain and "James, Pat, Ben"
// separated; lengthening a name before Pat would shift the middle cut.
QString joinedNames(bool separated) {
    const QString left = NamesList.left(5);
    const QString middle = NamesList.mid(28 - 1, 3);
    const QString right = NamesList.right(3);
    return separated ? left + QStringLiteral(", ") + middle + QStringLiteral(", ") + right : left + middle + right;
}

}  // namespace programmingtext

// Callers choose the height to clear what they print beneath the panel: 180 puts its foot at 185
// and the shadow's at 190, above headings that start at 200.
void ComputerProgramming::drawListingPanel(int height) {
    drawShadowedPanel(280, 5, 405, height, 11);
    printHeading(300, 12, QStringLiteral("Computer Program"), 0);
}

// Must come before the symbols, whose pale yellow cores then hide the flow line where it passes
// through them. With lineTop 37 the line starts at the foot of the Start symbol, which is centred
// on 25 and reaches 12 below, and ends at 277, inside an End symbol centred on 275.
void ComputerProgramming::drawFlowchartPanel(int titleX, int lineX, int lineTop) {
    drawShadowedPanel(10, 5, 250, 305, PaleYellow);
    printHeading(titleX, 12, QStringLiteral("Flowchart"), 0);
    ignoreErrors([&] { DrawLine(0, lineX, lineTop, 0, 0, 240, 0, QString()); });
}

// ---- Sub-topic 0 ----------------------------------------------------------------------

void ComputerProgramming::DrawProgrammingStructure() {
    beginPage(0);
    printHeading(320, 200, QStringLiteral("Dimensioned Variables."), 9);
    printLines({{320, 220, QStringLiteral("FIRST_NUMBER as number"), 9},
                {320, 235, QStringLiteral("SECOND_NUMBER as number"), 9},
                {320, 250, QStringLiteral("RESULT as number"), 9}});
    ignoreErrors([] {
        DrawRightBrace(530, 215, 15, 9, QStringLiteral("Computer"), QStringLiteral("Memory"),
                       QStringLiteral("Locations (RAM)"), 0);
    });
    printHeading(320, 275, QStringLiteral("Operators used."), 12);
    printLine({320, 295, QStringLiteral("Addition +"), 12});

    // One flag drives the listing's label and last statement, the trigger text and the foot of the
    // flowchart, so that program and chart agree.
    const bool loop = ViewToggle != 0;
    drawListingPanel(180);
    // The loop goes back to the first input, which its label names.
    printLines({{300, 40, QStringLiteral("REM To input two values, add and output result."), 1},
                {300, 60, loop ? QStringLiteral("START: INPUT FIRST_NUMBER") : QStringLiteral("INPUT FIRST_NUMBER"), 1},
                {300, 80, QStringLiteral("INPUT SECOND_NUMBER"), 1},
                {300, 100, QStringLiteral("LET RESULT = FIRST_NUMBER + SECOND_NUMBER"), 1},
                {300, 120, QStringLiteral("PRINT RESULT"), 1},
                {300, 140, loop ? QStringLiteral("GOTO START") : QStringLiteral("END"), 1},
                {300, 160, QStringLiteral("RUN"), 12}});
    // The text names the view that is not shown, so it reads "Single Pass" while the loop is on
    // display.
    ignoreErrors([&] { Trigger(0).setText(loop ? QStringLiteral("Single Pass") : QStringLiteral("Loop")); });

    drawFlowchartPanel(30, 180, 37);
    DrawFlowchartSymbol(180, 25, QStringLiteral("StartEnd"), QStringLiteral("Start"), QString(), 0);
    // The symbols are spaced to leave gaps in which the flow line shows: this one covers 55 to 85
    // and the next starts at 105.
    DrawFlowchartSymbol(180, 55, QStringLiteral("InputOutput"), QStringLiteral("Input"), QStringLiteral("First No."), 0);
    DrawFlowchartSymbol(180, 105, QStringLiteral("InputOutput"), QStringLiteral("Input"), QStringLiteral("Second No."), 0);
    DrawFlowchartSymbol(180, 155, QStringLiteral("ComputerProcess"), QStringLiteral("Add Numbers"),
                        QStringLiteral("Store Result"), 0);
    DrawFlowchartSymbol(180, 215, QStringLiteral("InputOutput"), QStringLiteral("Print"), QStringLiteral("Result"), 0);
    if (loop) {
        // The return path starts where the flow line ends, at 277, goes 95 left, 230 up to 47 and
        // 95 back to the line. That height lies between Start's foot at 37 and the first Input's
        // top at 55, so the loop re-enters below Start.
        ignoreErrors([] { DrawCommandString(180, 277, QStringLiteral("c0 l95 u230 r95")); });
        ignoreErrors([] { DrawArrowRight(180, 47, 0, 7); });
    } else {
        DrawFlowchartSymbol(180, 275, QStringLiteral("StartEnd"), QStringLiteral("End"), QString(), 0);
    }
}

// ---- Sub-topic 1 ----------------------------------------------------------------------

void ComputerProgramming::DrawConstantValues() {
    beginPage(1);
    printHeading(320, 265, QStringLiteral("Operators used."), 12);
    printLine({320, 282, QStringLiteral("Multiplication ") + Times + QStringLiteral(" : Division /"), 12});

    // This listing is longer: with 240 units the shadow ends at 250, and the operators below start
    // clear of it at 265.
    drawListingPanel(240);
    printLines({{300, 40, QStringLiteral("REM To program a simple formula."), 1},
                {300, 60, QStringLiteral("Dim C as number, D as number"), 1},
                {300, 80, QStringLiteral("Const A As Number = 2"), 1},
                {300, 100, QStringLiteral("Const B As Number = 5"), 1},
                {300, 120, QStringLiteral("INPUT \"value for \", C"), 1},
                {300, 140, QStringLiteral("D = (B ") + Times + QStringLiteral(" C) / A : REM using this formula."), 1},
                {300, 160, QStringLiteral("PRINT \"The calculation = \"; D"), 1},
                {300, 180, QStringLiteral("END"), 1},
                {300, 200, QStringLiteral("RUN"), 12}});

    drawFlowchartPanel(30, 180, 37);
    DrawFlowchartSymbol(180, 25, QStringLiteral("StartEnd"), QStringLiteral("Start"), QString(), 0);
    // A process box is 40 deep, so this one ends at 95 and the input below it starts at 110, not
    // at the 105 used on the first page.
    DrawFlowchartSymbol(180, 55, QStringLiteral("ComputerProcess"), QStringLiteral("Program"),
                        QStringLiteral("Constants."), 0);
    DrawFlowchartSymbol(180, 110, QStringLiteral("InputOutput"), QStringLiteral("Input"), QStringLiteral("C"), 0);
    DrawFlowchartSymbol(180, 155, QStringLiteral("ComputerProcess"), QStringLiteral("Use Formula"),
                        QStringLiteral("D = (B ") + Times + QStringLiteral(" C) / A"), 0);
    DrawFlowchartSymbol(180, 215, QStringLiteral("InputOutput"), QStringLiteral("Print"), QStringLiteral("D"), 0);
    DrawFlowchartSymbol(180, 275, QStringLiteral("StartEnd"), QStringLiteral("End"), QString(), 0);
}

// ---- Sub-topic 2 ----------------------------------------------------------------------

void ComputerProgramming::NewExampleValues() {
    using platform::Rnd;
    platform::Randomize();
    // Scaling by 255 keeps a draw between 0 and 1 within the byte, so the narrowing cast loses
    // nothing: a draw of 0.2 gives 51.
    ExampleByte = static_cast<std::uint8_t>(platform::CInt(Rnd() * 255.0f));
    ExampleBoolean = platform::toFlag(Rnd() > 0.5f);
    ExampleInteger = platform::CInt(static_cast<double>(Rnd()) * 32767.0);
    // The product is formed in double because a float cannot hold 2147483647; it would round to
    // 2147483648, one more than the type's largest value.
    ExampleLong = platform::CLng(static_cast<double>(Rnd()) * 2147483647.0);
    platform::Randomize();
    // The factors here and in the next line lie just under the largest finite float and double, so
    // a draw of at most 1 cannot produce infinity.
    ExampleSingle = Rnd() * 3.4E+38f;
    ExampleDouble = static_cast<double>(Rnd()) * 1.79E+308;
    // The factor is the currency limit rounded up to a whole number. A draw of exactly 1 would
    // make toCurrency raise Overflow, while the largest float below 1 stays about 55 million under
    // the limit.
    ExampleCurrency = toCurrency(static_cast<double>(Rnd()) * 922337203685478.0);
    ExampleDate = platform::Date();
    ExampleText = QStringLiteral("This string of characters can be any length..........");
    // The length runs from 33 to 78 for draws from 0 to 1. A draw of 0.2 gives 42 and cuts the
    // last two letters of the 44-character text; a draw of 0.4 gives 51, and left() then returns
    // the text whole.
    ExampleFixedLength = platform::CInt(static_cast<double>(Rnd()) * 45.0 + 33.0);
    ExampleFixedText = QStringLiteral("This string has a fixed number of characters").left(ExampleFixedLength);
    platform::Randomize();
    ExampleVariantNumber = QVariant(static_cast<double>(Rnd()) * 1.79E+308);
    ExampleVariantText = QVariant(QStringLiteral("This string of characters can be any length."));
}

// Gives v as a count of ten-thousandths, converting the whole part and the fraction separately so
// that the scaling of a large value is done in integers. For 12.34567 the parts are 120000 and
// 3457, together 123457, which currencyText shows as 12.3457.
std::int64_t ComputerProgramming::toCurrency(double v) {
    // The largest magnitude is 922,337,203,685,477.5807.
    constexpr double LargestWhole = 922337203685477.0;
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const double whole = std::trunc(v);
    // The test is written as a negation so that a NaN, for which every comparison is false, raises
    // Overflow along with infinities and large values. It must precede the cast, which is
    // undefined for a double outside the 64-bit range.
    if (!(std::fabs(whole) <= LargestWhole)) platform::raiseError(platform::err::Overflow);
    // Both parts are exact: the fraction of a double is itself a double.
    const std::int64_t wholePart = static_cast<std::int64_t>(whole) * 10000;
    // The fraction carries the sign of v, so -1.5 gives -10000 and -5000. Ties go to the even
    // count: 0.03125 is 312.5 ten-thousandths and becomes 312. Rounding may reach a full 10000, as
    // for 0.99999, and the addition then carries it into the whole part.
    const auto fraction = static_cast<std::int64_t>(platform::roundHalfEven((v - whole) * 10000.0));
    // Comparing against the remaining room avoids overflowing in the test itself. At the largest
    // whole part 5807 ten-thousandths are left above and 5808 below, so a fraction of .5 passes
    // and .625 raises Overflow.
    if ((fraction > 0 && wholePart > Largest - fraction) || (fraction < 0 && wholePart < -Largest - 1 - fraction))
        platform::raiseError(platform::err::Overflow);
    return wholePart + fraction;
}

// Writes the count without trailing zeros and without a zero before the point: 123050 becomes
// 12.305, 5000 becomes .5 and -5000 becomes -.5.
QString ComputerProgramming::currencyText(std::int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
    // not fit the signed type.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenThousandths) : static_cast<std::uint64_t>(tenThousandths);
    const std::uint64_t whole = magnitude / 10000;
    QString text = whole == 0 ? QString() : QString::number(whole);
    if (const std::uint64_t fraction = magnitude % 10000; fraction != 0) {
        // Padding restores the leading zeros lost by the division, so 120005 gives 12.0005 and not
        // 12.5. The loop stops at a digit other than 0, which is there because the fraction is not
        // zero.
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    // The text is empty only when both parts are zero, so this is the one case that prints a 0 by
    // itself.
    if (text.isEmpty()) return QStringLiteral("0");
    return negative ? QLatin1Char('-') + text : text;
}

// Returns one text for each entry of DataTypeRows, in the same order. An invalid date or an unset
// numeric variant gives an empty text, so its row shows no example instead of a made-up zero.
QStringList ComputerProgramming::exampleTexts() const {
    return {
        platform::numberText(static_cast<double>(ExampleByte)),
        ExampleBoolean != 0 ? QStringLiteral("True") : QStringLiteral("False"),
        platform::numberText(static_cast<double>(ExampleInteger)),
        platform::numberText(static_cast<double>(ExampleLong)),
        platform::numberText(ExampleSingle),
        platform::numberText(ExampleDouble),
        currencyText(ExampleCurrency),
        ExampleDate.isValid() ? QLocale::system().toString(ExampleDate, QLocale::ShortFormat) : QString(),
        ExampleText,
        ExampleFixedText + QStringLiteral(" (") + Times + platform::Str(static_cast<double>(ExampleFixedLength)) +
            QStringLiteral(")"),
        ExampleVariantNumber.isValid() ? platform::numberText(ExampleVariantNumber.toDouble()) : QString(),
        ExampleVariantText.toString(),
    };
}

void ComputerProgramming::DrawDataTypes() {
    beginPage(2);
    ignoreErrors([&] { Trigger(1).setText(QStringLiteral("New Values")); });
    printHeading(10, 15, QStringLiteral("Data type"), 9);
    // The type column is common to both views and is printed before they part. Rows are 20 units
    // apart, from 35 to 255, and both views repeat the same formula to stay level with it.
    for (int i = 0; i < 12; ++i)
        printLine({10, 35 + 20 * i, QString::fromLatin1(DataTypeRows[i].type), 9, 7});
    if (ViewToggle == 0) {
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Examples")); });
        // New values would not be visible in the range view, so the trigger is disabled here; the
        // example view has to enable it again.
        ignoreErrors([&] { Trigger(1).setEnabled(false); });
        // Columns placed so that the longest range ends on the picture.
        printHeading(236, 15, QStringLiteral("Storage size"), 12);
        printHeading(375, 15, QStringLiteral("Range"), 2);
        for (int i = 0; i < 12; ++i) {
            printLine({236, 35 + 20 * i, QString::fromLatin1(DataTypeRows[i].storage), 12, 7});
            printLine({375, 35 + 20 * i, QString::fromLatin1(DataTypeRows[i].range), 2, 7});
        }
        return;
    }
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Range")); });
    ignoreErrors([&] { Trigger(1).setEnabled(true); });
    printHeading(350, 15, QStringLiteral("Example Data Values and Format."), 5);
    const QStringList examples = exampleTexts();
    // value(i) returns an empty text for a missing index, so a list shorter than the table leaves
    // blank cells where operator[] would read out of bounds.
    for (int i = 0; i < 12; ++i) printLine({350, 35 + 20 * i, examples.value(i), 5, 7});
    printLine({260, 290, QStringLiteral("Negative values are not shown."), 5, 7});
}

// ---- Sub-topic 3 ----------------------------------------------------------------------

std::pair<QString, QString> ComputerProgramming::printedLineParts(int x, const QString& text) {
    QStringList head = text.split(u' ');
    QStringList tail;
    // A start moved left of x means that the head would pass the right edge, so its last word goes
    // to the front of the tail and the shorter head is measured again. One word stays in the head
    // even if it is too wide. The measure uses size 10 bold, as the printing does; with another
    // font the break would fall wrongly.
    while (head.size() > 1 && StartInsideRightEdge(x, PrintTextWidth(head.join(u' '), 10, -1), 5) < x)
        tail.prepend(head.takeLast());
    return {head.join(u' '), tail.join(u' ')};
}

// No space is put between the strings, so "...Some" at the seam counts as one word and
// printedLineParts cannot break the line there.
QString ComputerProgramming::joinedDataStrings() { return DataString1 + DataString2; }

void ComputerProgramming::DrawDataStrings() {
    beginPage(3);
    for (int n = 1; n <= 90; ++n) {
        // Ten characters fill a column before the next begins. For n = 1 this gives column 0, row
        // 1 and code 33; for n = 11 column 1, row 1 and code 43; for n = 90 column 8, row 10 and
        // code 122.
        const int column = (n - 1) / 10;
        const int row = (n - 1) % 10 + 1;
        const int y = 15 * row - 5;
        ignoreErrors([&] { PrintTextRight(80 + 65 * column, y, QString::number(n + 32), 8, 8, 0); });
        printLine({90 + 65 * column, y, QString(QChar(n + 32)), 9});
    }
    const QString quote = QStringLiteral("\"");
    if (ViewToggle == 0) {
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Run")); });
        printLines({
            {350, 170, DataString1, 12, 10, -1},
            {10, 185, QStringLiteral("Written as two lines of program code"), 0, 8, -1},
            {10, 200, QStringLiteral("DataString = ") + quote + DataString1 + quote, 1, 10, -1},
            {10, 220, QStringLiteral("PRINT; DataString"), 2, 10, -1},
            {10, 240, QStringLiteral("String can be joined together with '+' character in program code."), 0, 8, -1},
            // One point smaller than its neighbours: the joined line fits the picture.
            {10, 260,
             QStringLiteral("DataString = ") + quote + DataString1 + quote + QStringLiteral(" + ") + quote + DataString2 +
                 quote,
             1, 9, -1},
            {10, 280, QStringLiteral("PRINT, DataString"), 4, 10, -1},
            {10, 300, QStringLiteral("PRINT; Tab(3); DataString"), 6, 10, -1},
        });
        return;
    }
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Code")); });
    // A printed line that would run past the right edge goes on at the left
    // margin of the next line, as the running program's screen wraps it.
    const auto printWrapping = [](int x, int y, const QString& text, platform::OleColor colour) {
        // The whole text is the starting value, so if measuring fails the line is still printed,
        // unbroken.
        std::pair<QString, QString> parts{text, QString()};
        ignoreErrors([&] { parts = printedLineParts(x, text); });
        printLine({x, y, parts.first, colour, 10, -1});
        // The remainder is not split again, so it has to fit on one line from the left margin.
        if (!parts.second.isEmpty()) printLine({10, y + 20, parts.second, colour, 10, -1});
    };
    printWrapping(10, 180, DataString1, 2);
    // The starts match the tab stops drawn below, at 10 + 100 * k: 110 is stop 1 and 310 is stop
    // 3, the one named by Tab(3) in the code view. A remainder of this line goes to row 220, left
    // of the third print.
    printWrapping(110, 200, joinedDataStrings(), 4);
    printWrapping(310, 220, joinedDataStrings(), 6);
    for (int k = 0; k <= 7; ++k) {
        ignoreErrors([&] { DrawLine(3, 10 + 100 * k, 180, 0, 0, 100, 8, QString()); });
        // Each label centred under its tab stop, or as near as the picture's
        // edges let it stand.
        ignoreErrors([&] {
            const QString label = QStringLiteral("Tab ") + platform::Str(static_cast<double>(k));
            // Size and weight must be those of the PrintText call below, or the label would not be
            // centred.
            const int width = PrintTextWidth(label, 8, 0);
            // For a label 30 wide, stop 3 gives 310 - 15 = 295, while stop 0 gives -5 and is
            // raised to 2. StartInsideRightEdge does the same service at the other edge, for the
            // stops furthest right.
            PrintText(StartInsideRightEdge(std::max(2, 10 + 100 * k - width / 2), width, 2), 290, label, 8, 8, 0);
        });
    }
}

// ---- Sub-topic 4 ----------------------------------------------------------------------

void ComputerProgramming::DrawCharacterStrings() {
    beginPage(4);
    const QString quote = QStringLiteral("\"");
    // The numbers 5, 28 and 3 in these listing lines are plain text; joinedNames does the actual
    // cutting and has to be changed along with them.
    printLines({
        {10, 10,
         QStringLiteral("Dim NamesList AS String, LeftString AS String, MiddleString AS String, RightString AS String"), 0,
         8, -1},
        {50, 30, QStringLiteral("Data string containing a list of names."), 12, 8, -1},
        {50, 45, QStringLiteral("NamesList = ") + quote + NamesList + quote, 9, 10, -1},
        {200, 70, QStringLiteral("Recreate the string with just the first, 5th"), 0, 8, -1},
        {200, 85, QStringLiteral("and last names using string functions."), 0, 8, -1},
        {50, 110, QStringLiteral("LeftString = Left(NamesList, 5)"), 5, 10, -1},
        {50, 130, QStringLiteral("MiddleString = Mid(NamesList, 28, 3)"), 5, 10, -1},
        {50, 150, QStringLiteral("RightString = Right(NamesList, 3)"), 5, 10, -1},
        {50, 180, QStringLiteral("NamesList =  LeftString + MiddleString + RightString"), 6, 10, -1},
        {50, 210, QStringLiteral("PRINT; NamesList"), 3, 10, -1},
        {200, 230, QStringLiteral("Now reformatted in program code."), 0, 8, -1},
        {50, 250, QStringLiteral("NamesList =  LeftString + \", \" + MiddleString + \", \" + RightString"), 6, 10, -1},
        {50, 280, QStringLiteral("PRINT; NamesList"), 3, 10, -1},
    });
    if (ViewToggle == 0) {
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Print")); });
        return;
    }
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("Code")); });
    // The heights 210 and 280 are those of the two PRINT lines, so each result stands to the right
    // of the statement that prints it.
    printLines({{350, 210, joinedNames(false), 1, 10, -1}, {350, 280, joinedNames(true), 1, 10, -1}});
}

}  // namespace tavimo
