// The pages of the last five sub-topics of the computer programming window:
// conditional branching, Select...Case, the For...Next and Do...Until loops
// with their animations, and procedures.
#include "programming/computerprogramming.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "programming/computerprogramming_text.h"
#include "programming/flowchart.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tavimo {

using platform::ignoreErrors;
using namespace programmingtext;

namespace {

constexpr platform::OleColor CaseBarColour = platform::rgb(152, 220, 243);

// The segments of a seven-segment digit: top, middle, bottom, upper-left,
// upper-right, lower-left, lower-right. The 6 is drawn without its top bar
// and the 9 without its bottom bar.
constexpr bool SegmentsOf[10][7] = {
    {true, false, true, true, true, true, true},     // 0
    {false, false, false, false, true, false, true}, // 1
    {true, true, true, false, true, true, false},    // 2
    {true, true, true, false, true, false, true},    // 3
    {false, true, false, true, true, false, true},   // 4
    {true, true, true, true, false, false, true},    // 5
    {false, true, true, true, false, true, true},    // 6
    {true, false, false, false, true, false, true},  // 7
    {true, true, true, true, true, true, true},      // 8
    {true, true, false, true, true, false, true},    // 9
};

// Offset of a segment's top-left corner from the digit's origin, then its size, in page units.
struct Segment {
    int dx, dy, width, height;
};
// The order must match the columns of SegmentsOf, as one index reads both tables. The bars are 8
// thick and the uprights fill the heights between them: 8 + 32 = 40 and 48 + 32 = 80. A whole
// digit therefore covers x from -12 to 62 and y from 0 to 88, which the backing panel in
// drawSevenSegment has to enclose.
constexpr Segment Segments[7] = {
    {0, 0, 50, 8}, {0, 40, 50, 8}, {0, 80, 50, 8}, {-12, 8, 8, 32}, {54, 8, 8, 32}, {-12, 48, 8, 32}, {54, 48, 8, 32},
};

// Centre of the LED ring, shared by the page drawing and the timer tick so that both paint the
// LEDs on the same spots.
constexpr int LedCentreX = 400;
constexpr int LedCentreY = 250;

// Shortens the flowchart calls below: a symbol takes colour 0 and a width of 100 unless the caller
// says otherwise.
void symbol(int x, int y, const char* name, const QString& caption1, const QString& caption2 = QString(),
            platform::OleColor colour = 0, int processWidth = 100) {
    DrawFlowchartSymbol(x, y, QString::fromLatin1(name), caption1, caption2, colour, processWidth);
}

// The loop-back line from the right corner of the loop's decision up to the
// flow line at y, with its arrowhead.
void drawLoopBack(int y) {
    // The path starts at the flow line and runs right, down 152 and back left to the decision. Its
    // length is fixed, so a page must place its decision symbol 130 below y: 85 goes with 215 on
    // the For...Next page, and 75 with 205 on the Do...Until page. Moving one without the other
    // detaches the line from the symbol.
    ignoreErrors([&] { DrawCommandString(130, static_cast<float>(y), QStringLiteral("c0 r60 d152 l72")); });
    ignoreErrors([&] { DrawArrowLeft(130, y, 0, 7); });
}

}  // namespace

// ---- Sub-topic 5 ----------------------------------------------------------------------

void ComputerProgramming::DrawConditionalBranching() {
    beginPage(5);
    drawListingPanel(180);
    printLines({{300, 40, QStringLiteral("REM   Example showing 'Conditional Branching'."), 1},
                {300, 60, QStringLiteral("INPUT  ORDER_DATE  : REM Condition to be tested."), 1},
                {300, 80, QStringLiteral("IF ORDER_DATE < TODAYS_DATE THEN GoTo PRINTORDER"), 1},
                {355, 100, QStringLiteral("[Process new order.]"), 1},
                {300, 120, QStringLiteral("PRINTORDER:   Print delivery schedule."), 1}});
    drawFlowchartPanel(180, 80, 37);
    symbol(80, 25, "StartEnd", QStringLiteral("Start"));
    symbol(80, 55, "InputOutput", QStringLiteral("Input"), QStringLiteral("order date"));
    symbol(80, 97, "Decision", QStringLiteral("Check"), QStringLiteral("< date ?"));
    symbol(80, 155, "ComputerProcess", QStringLiteral("Process"), QStringLiteral("new order"));
    symbol(80, 215, "InputOutput", QStringLiteral("Print"), QStringLiteral("Schedule"));
    symbol(80, 275, "StartEnd", QStringLiteral("End"));

    // ViewToggle picks the branch to highlight. The button's caption names the other branch, the
    // one a change of the toggle would show.
    const bool yesShown = ViewToggle != 0;
    ignoreErrors([&] { Trigger(0).setText(yesShown ? QStringLiteral("No") : QStringLiteral("Yes")); });
    const platform::OleColor yesColour = yesShown ? 12 : 0;
    const platform::OleColor noColour = yesShown ? 0 : 12;
    printLine({115, 107, QStringLiteral("Yes"), yesColour});
    // The Yes route is three joined lines: right from (120, 119) to x = 185, down 112 to y = 231,
    // then left 70 to x = 115. The second and third are given relative to where the previous one
    // ended, so their order matters and nothing that moves the current point may come between
    // them. The arrowhead's y of 231 is 119 + 112 and has to follow if either changes.
    ignoreErrors([&] { DrawLine(0, 120, 119, 0, 65, 0, yesColour, QString()); });
    ignoreErrors([&] { DrawLine(-2, 0, 0, 0, 0, 112, yesColour, QString()); });
    ignoreErrors([&] { DrawLine(-2, 0, 0, 0, -70, 0, yesColour, QString()); });
    ignoreErrors([&] { DrawArrowLeft(120, 231, yesColour, 6); });
    printLine({55, 139, QStringLiteral("No"), noColour});
    ignoreErrors([&] { DrawArrowDown(80, 151, noColour, 6); });
    ignoreErrors([&] { DrawArrowDown(80, 208, noColour, 6); });
}

// ---- Sub-topic 6 ----------------------------------------------------------------------

int ComputerProgramming::selectCaseOf(double principal) {
    // Works in thousands, as the listing on the page does: 5000 gives case 1, 15000 case 2 and
    // 34000 case 3. The ranges are those of the listing, so a value between them, such as 9500
    // (9.5), matches no case and gives 0, as do a negative amount and a NaN.
    const double v = principal / 1000.0;
    if (v >= 0 && v <= 9) return 1;
    if (v >= 10 && v <= 19) return 2;
    if (v >= 20) return 3;
    return 0;
}

// The interest in floating point, 0 when no case applies. interestText falls back on it when the
// amount can't be counted in pennies.
double ComputerProgramming::interestOn(double principal) {
    switch (selectCaseOf(principal)) {
    case 1: return principal * 0.05;
    case 2: return principal * 0.10;
    case 3: return principal * 0.15;
    default: return 0;
    }
}

namespace {

// The principal times a whole percentage, in pennies, from the shortest
// decimal form of the principal; nothing when it is beyond a 64-bit count.
std::optional<std::int64_t> percentInPennies(double principal, int percent) {
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    // Infinity and NaN have no decimal digits to work on, so the caller has to format them another
    // way.
    if (!std::isfinite(principal)) return std::nullopt;
    // The longest text is 17 digits, a point and a five-character exponent, 23 characters in all.
    // It always fits, which is why just the end pointer of the result is used.
    char buffer[40];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(principal), std::chars_format::scientific).ptr;
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    const std::string text(static_cast<const char*>(buffer), end);  // d.ddde+xx, at most 17 digits
    const std::size_t e = text.find('e');
    // Gathers the digits without the point as one whole number; count is needed to correct the
    // exponent. For 1234.5 the text is 1.2345e+03, giving digits 12345, count 5 and an exponent of
    // 3 - 4 = -1.
    std::int64_t digits = 0;
    int count = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') {
            digits = digits * 10 + (text[i] - '0');
            ++count;
        }
    // principal = digits x 10^exponent, so pennies = digits x percent x 10^exponent.
    int exponent = std::stoi(text.substr(e + 1)) - (count - 1);
    // A percentage of pounds is divided by 100 and pennies multiply by 100, so the two cancel and
    // the plain percent is the factor. Seventeen digits times at most 15 stay below 1.5 x 10^18,
    // which fits in 64 bits without a check; a much larger percent would need one.
    std::int64_t value = digits * percent;
    for (; exponent > 0; --exponent) {
        // Tested before multiplying, because signed overflow is undefined and could not be
        // detected afterwards.
        if (value > Largest / 10) return std::nullopt;
        value *= 10;
    }
    if (exponent == 0) return value;
    if (exponent < -18) return 0;  // less than a fifth of a penny
    // At most 18 tens are multiplied in, and 10^18 still fits in 64 bits where 10^19 would not.
    // The early return above is what guarantees this.
    std::int64_t divisor = 1;
    for (; exponent < 0; ++exponent) divisor *= 10;
    // Rounds halves up on the decimal digits, not on a binary product that may lie just beside the
    // half. For 1234.5 at 5 percent, value is 61725 and divisor 10: the quotient is 6172, the
    // remainder 5 doubled reaches 10, and the result is 6173 pennies.
    return value / divisor + (value % divisor * 2 >= divisor ? 1 : 0);
}

}  // namespace

QString ComputerProgramming::interestText(double principal) {
    // Indexed by the result of selectCaseOf, 0 to 3, with 0 percent where no case applies. The
    // rates must agree with those in interestOn and in the listing of DrawSelectCase.
    const int percents[4] = {0, 5, 10, 15};
    const std::optional<std::int64_t> pennies = percentInPennies(principal, percents[selectCaseOf(principal)]);
    if (!pennies) return platform::Format(interestOn(principal), QStringLiteral("0.00"));
    const std::int64_t whole = *pennies / 100;
    // The pennies are padded to two places: 6105 becomes 61.05, not 61.5.
    return QString::number(whole) + QLatin1Char('.') +
           QString::number(*pennies % 100).rightJustified(2, QLatin1Char('0'));
}

// Draws the page for the current PrincipalAmount. One case number drives the bar in the listing,
// the highlighted flowchart row and the printed result, so the three agree.
void ComputerProgramming::DrawSelectCase() {
    beginPage(6);
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("RUN")); });
    // With 0 there is no bar and no highlighted row. Otherwise the bar starts at 35 + 40 x case
    // and is 40 high: case 2 covers 115 to 155, the lines at 120 and 140. It is filled, so it has
    // to be drawn after the panel and before the text.
    const int applying = selectCaseOf(PrincipalAmount);

    drawListingPanel(250);
    // The bar behind the Case that applies reaches past its interest line at
    // every Scale Up step, and stops short of the remark beside it.
    if (applying > 0)
        ignoreErrors([&] { DrawLine(0, 350, 35 + 40 * applying, 0, 195, 40, CaseBarColour, QStringLiteral("BF")); });
    const QString interestLine = QStringLiteral("Interest = Principal ") + Times;
    const QString quote = QStringLiteral("\"");
    printLines({
        {300, 40, QStringLiteral("REM To calculate interest on \u00A3000's borrowed."), 2},
        {300, 60, QStringLiteral("Select Case    Principal / 1000"), 1},
        {550, 60, QStringLiteral(":REM Test expression."), 2},
        {355, 80, QStringLiteral("Case 0 To 9"), 1},
        {375, 100, interestLine + QStringLiteral(" 0.05"), 1},
        {550, 100, QStringLiteral(":REM 5%"), 2},
        {355, 120, QStringLiteral("Case 10 To 19"), 1},
        {375, 140, interestLine + QStringLiteral(" 0.10"), 1},
        {550, 140, QStringLiteral(":REM 10%"), 2},
        {355, 160, QStringLiteral("Case >= 20"), 1},
        {375, 180, interestLine + QStringLiteral(" 0.15"), 1},
        {550, 180, QStringLiteral(":REM 15%"), 2},
        {300, 200, QStringLiteral("End Select"), 1},
        // The PRINT statement goes on to a second line (after " _") to stay
        // inside the panel.
        {290, 220,
         QStringLiteral("PRINT ") + quote + QStringLiteral("Interest Added to \u00A3") + quote +
             QStringLiteral(" + Format(Principal, ") + quote + QStringLiteral("0.00") + quote + QStringLiteral(") + _"),
         1, 7},
        {330, 233,
         quote + QStringLiteral(" = \u00A3") + quote + QStringLiteral(" + Format(Interest, ") + quote +
             QStringLiteral("0.00") + quote + u')',
         1, 7},
        {340, 300, QStringLiteral("Two numeric variables named 'Principal' and 'Interest'."), 12},
    });

    drawFlowchartPanel(180, 80, 27);
    ignoreErrors([] {
        // Draws the connectors in one pass from (115, 97). The b moves skip the gap where the
        // statement boxes stand, and nd175 draws the long line down to End Select and returns to
        // its start. The rows lie 60 apart at y = 97, 157 and 217, matching the spacing of the
        // symbols below. The last part goes down 58 and left 120 to (130, 275), where the
        // arrowhead is placed.
        DrawCommandString(115, 97,
                          QStringLiteral("c0 r10 br105 r20 nd175 d60 l20 bl105 l10 bd60 r10 br105 r20 d58 l120"));
    });
    symbol(80, 15, "ComputerProcess", QStringLiteral("Test"), QStringLiteral("Expression"));
    const char* const ranges[3] = {"0 - 9", "10 - 19", ">= 20"};
    const char* const blocks[3] = {"Block 1.", "Block 2.", "Block 3."};
    for (int k = 1; k <= 3; ++k) {
        // k starts at 1, so an applying value of 0 leaves each row in colour 0.
        const platform::OleColor colour = k == applying ? 12 : 0;
        symbol(80, 15 + 60 * k, "Decision", QStringLiteral("Case"), QString::fromLatin1(ranges[k - 1]), colour);
        ignoreErrors([&] { DrawArrowRight(129, 37 + 60 * k, colour, 5); });
        symbol(180, 18 + 60 * k, "ComputerProcess", QStringLiteral("Statement"), QString::fromLatin1(blocks[k - 1]),
               colour);
    }
    symbol(80, 255, "ComputerProcess", QStringLiteral("End Select"), QString());
    for (int y : {75, 135, 195}) ignoreErrors([&] { DrawArrowDown(80, y, 0, 6); });
    ignoreErrors([] { DrawArrowLeft(130, 275, 0, 5); });

    printLine({340, 265, QStringLiteral("Print Output."), 5, 7, 0, 1});
    // For a principal of 34000 this prints 34000.00 and, at 15 percent, 5100.00.
    printLine({340, 285,
               QStringLiteral("Interest Added to \u00A3") + platform::Format(PrincipalAmount, QStringLiteral("0.00")) +
                   QStringLiteral(" = \u00A3") + interestText(PrincipalAmount),
               5, 7});
    printLine({460, 265, QStringLiteral("Example inputs \u00A334000, \u00A35000, \u00A315000"), 8, 7});
}

// ---- Sub-topic 7 ----------------------------------------------------------------------

void ComputerProgramming::DrawForNextLoop() {
    beginPage(7);
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("RUN")); });
    const bool byTwo = StepByTwo != 0;
    // The button offers the step that is not in use, while the listing below shows the one that
    // is.
    ignoreErrors([&] { Trigger(1).setText(byTwo ? QStringLiteral("Step 1") : QStringLiteral("Step 2")); });
    drawListingPanel(180);
    // The comments' column ends a few units inside the listing panel (its
    // right edge at 685): at a larger step it starts further left.
    const QString countComment = QStringLiteral(":REM variable 'Count' as counter.");
    // 480 stands if the text can't be measured. Otherwise the column moves left once the comment
    // is wider than 199 units: a width of 220 gives 685 - 6 - 220 = 459. Both remarks use the same
    // x to stay aligned.
    int commentX = 480;
    ignoreErrors([&] { commentX = std::min(commentX, 685 - 6 - PrintTextWidth(countComment, 8, 0)); });
    printLines({
        {300, 40, QStringLiteral("REM To increment an LED display."), 2},
        {300, 60, byTwo ? QStringLiteral("For Count = 0 To 9  Step 2") : QStringLiteral("For Count = 0 To 9  Step 1"), 1},
        {commentX, 60, countComment, 2},
        {355, 80, QStringLiteral("[Program code to drive LED switching.]"), 4},
        {300, 100, QStringLiteral("Next Count"), 1},
        {commentX, 100, QStringLiteral(":REM loop back."), 2},
        {355, 120, QStringLiteral("[Continue.]"), 4},
    });
    drawFlowchartPanel(180, 80, 27);
    drawLoopBack(85);
    // Wider than the other boxes: its captions are the longest, and at the
    // first Scale Up step they would reach its sides.
    symbol(80, 15, "ComputerProcess", QStringLiteral("Set counter limit"), QStringLiteral("Increment value"), 0, 110);
    symbol(80, 65, "ComputerProcess", QStringLiteral("FOR...Next"), QStringLiteral("Statement"));
    symbol(80, 115, "ComputerProcess", QStringLiteral("Program LED"), QStringLiteral(" Segments"));
    symbol(80, 165, "ComputerProcess", QStringLiteral("Increment"), QStringLiteral("Counter"));
    symbol(80, 215, "Decision", QStringLiteral("Upper"), QStringLiteral("Limit?"));
    printLines({{40, 250, QStringLiteral("YES"), 0}, {120, 225, QStringLiteral("NO"), 0}});
    symbol(80, 265, "ComputerProcess", QStringLiteral("Continue"), QStringLiteral("Program"));
    // The digit the count last showed stays on the page.
    if (ShownDigit >= 0) drawSevenSegment(ShownDigit);
}

// Paints the display for both the page and the timer tick. The filled panel covers the previous
// digit first, so no separate erasing is needed.
void ComputerProgramming::drawSevenSegment(int digit) {
    constexpr int x0 = 580;
    constexpr int y0 = 210;
    printLine({300, 250, QStringLiteral("Seven Segment LED Display."), 6, 10, -1});
    ignoreErrors([] { DrawLine(0, x0 - 20, y0 - 7, 0, 90, 100, 3, QStringLiteral("BF")); });
    // Any other value leaves the panel blank, and the check keeps the table index in range.
    if (digit < 0 || digit > 9) return;
    for (int s = 0; s < 7; ++s) {
        const Segment& seg = Segments[s];
        // Unlit segments are painted too, in colour 7, so the full shape of the display stays
        // visible.
        const platform::OleColor colour = SegmentsOf[digit][s] ? 12 : 7;
        ignoreErrors([&] {
            DrawLine(0, x0 + seg.dx, y0 + seg.dy, 0, seg.width, seg.height, colour, QStringLiteral("BF"));
        });
    }
}

void ComputerProgramming::tickSevenSegment() {
    // The count is shown before it advances, so a run from 0 starts with a 0 on the display.
    // ShownDigit keeps the value after DisplayCount has moved on or gone back to 0, which lets
    // DrawForNextLoop repaint it.
    const int digit = DisplayCount;
    ShownDigit = DisplayCount;
    drawSevenSegment(digit);
    if (digit == 9) Timer1->setEnabled(false);
    DisplayCount = static_cast<std::int16_t>(DisplayCount + (StepByTwo == -1 ? 2 : 1));
    // Ends a run with either step. By one, the digit 9 is shown and the count reaches 10; by two,
    // the digits are 0, 2, 4, 6, 8 and the count goes from 8 to 10, so the test for 9 above never
    // applies. The count is left at 0 for the next run, and the second button is enabled again.
    if (DisplayCount >= 10) {
        DisplayCount = 0;
        Timer1->setEnabled(false);
        ignoreErrors([&] { Trigger(1).setEnabled(true); });
    }
}

// ---- Sub-topic 8 ----------------------------------------------------------------------

void ComputerProgramming::DrawDoUntilLoop() {
    beginPage(8);
    drawListingPanel(160);
    printLines({
        {300, 40, QStringLiteral("REM To demonstrate Do...Loop"), 2},
        {300, 60, QStringLiteral("Do"), 1},
        {480, 60, QStringLiteral(":REM start of Do routine."), 2},
        {355, 80, QStringLiteral("[Program code to drive LED switching"), 4},
        {355, 100, QStringLiteral("and increment counter variable.]"), 4},
        {300, 120, QStringLiteral("Loop Until STOP = TRUE"), 1},
        {480, 120, QStringLiteral(":REM loop back if Stop = FALSE."), 2},
        {300, 140, QStringLiteral("End"), 1},
    });
    drawFlowchartPanel(180, 80, 27);
    drawLoopBack(75);
    symbol(80, 25, "StartEnd", QStringLiteral("Start"));
    symbol(80, 55, "ComputerProcess", QStringLiteral("Do"), QStringLiteral("Statement"));
    symbol(80, 105, "ComputerProcess", QStringLiteral("Switch"), QStringLiteral("LEDs"));
    symbol(80, 155, "ComputerProcess", QStringLiteral("Increment"), QStringLiteral("Counter"));
    symbol(80, 205, "Decision", QStringLiteral("Is"), QStringLiteral("Stop?"));
    printLines({{40, 245, QStringLiteral("YES"), 0}, {120, 210, QStringLiteral("NO"), 0}});
    symbol(80, 270, "StartEnd", QStringLiteral("Stop"));

    // The filled backing has to come before the ring, or it would cover it. Spanning 320 to 480
    // across and 188 to 313 down, it is centred on the LED ring.
    ignoreErrors([] { DrawLine(0, 320, 188, 0, 160, 125, 0, QStringLiteral("BF")); });
    printLines({{516, 210, QStringLiteral("Objective. To program"), 6, 8, -1},
                {542, 225, QStringLiteral("a circular array of"), 6, 8, -1},
                {520, 240, QStringLiteral("Light Emitting Diodes."), 6, 8, -1}});
    ignoreErrors([] { DrawCircle(0, LedCentreX, LedCentreY, 60, 0); });
    // The circle has just been drawn, so just the spokes and unlit LEDs are added. This must
    // precede drawLitLed, since it paints every LED in its off colour.
    drawLedRing(false);
    // The LED the ring last lit stays lit on the page, after STOP too.
    if (LitLedAngle > 0) drawLitLed(LitLedAngle);
}

// Draws a spoke from (x, y) at an angle in degrees, counted anticlockwise from the right; dy is
// negated because y grows downwards. The current point left at the spoke's end is where drawLed
// puts its LED.
void ComputerProgramming::DrawRadialLine(int x, int y, int length, float angle, platform::OleColor colour) {
    float dx = 0;
    float dy = 0;
    // Vertical spokes are set directly, as the cosine of a rounded angle would leave a tiny
    // sideways offset. The exact comparison works because the angles used are multiples of 45,
    // which a float holds exactly.
    if (angle == 90) {
        dy = static_cast<float>(-length);
    } else if (angle == 270) {
        dy = static_cast<float>(length);
    } else {
        // The factor converts degrees to radians. Widths are stretched by 1.3, so the LEDs lie on
        // an ellipse: with length 50, angle 0 ends 65 to the right, and 45 ends about 46 right and
        // 35 up.
        const double radians = angle * 0.017453292;
        dx = static_cast<float>(length * std::cos(radians) * 1.3);
        dy = static_cast<float>(-length * std::sin(radians));
    }
    DrawLine(0, static_cast<float>(x), static_cast<float>(y), 0, dx, dy, colour, QString());
}

void ComputerProgramming::drawLed(platform::OleColor core) {
    platform::PictureBox& picture = *Picture1;
    // Both circles need the same centre, so the point is read once before any drawing. Call this
    // straight after DrawRadialLine.
    const double x = picture.CurrentX();
    const double y = picture.CurrentY();
    // Fill style 0 is solid. The rim of radius 8 goes first and the core of radius 5 on top; in
    // the other order the rim would hide the core. The style is left solid, and the callers set it
    // back to 1.
    picture.setFillStyle(0);
    picture.setFillColor(platform::qbColor(8));
    picture.Circle(x, y, 8, platform::qbColor(8));
    picture.setFillColor(core);
    picture.Circle(x, y, 5, core);
}

// The spokes with their LEDs, all off; with `circle` the ring is drawn first.
void ComputerProgramming::drawLedRing(bool circle) {
    platform::PictureBox& picture = *Picture1;
    // This draws directly on the picture, so y is scaled here. It comes before the solid fill is
    // set, which would otherwise turn the circle into a disc.
    if (circle) ignoreErrors([&] { picture.Circle(LedCentreX, LedCentreY * DrawYScale, 60, platform::qbColor(0)); });
    picture.setFillStyle(0);
    // 360 falls on the same spot as 0, so the nine passes draw eight LEDs. Each pass ignores its
    // own errors, so one failure doesn't stop the others.
    for (int angle = 0; angle <= 360; angle += 45) {
        ignoreErrors([&] {
            DrawRadialLine(LedCentreX, LedCentreY, 50, static_cast<float>(angle), 0);
            drawLed(platform::qbColor(7));
        });
    }
    picture.setFillStyle(1);
}

void ComputerProgramming::drawLitLed(float angle) {
    ignoreErrors([&] {
        DrawRadialLine(LedCentreX, LedCentreY, 50, angle, 0);
        drawLed(platform::qbColor(12));
    });
    // Outside the guarded block, so the transparent fill returns even when the drawing fails.
    Picture1->setFillStyle(1);
}

void ComputerProgramming::tickLedRing() {
    // Repainting the ring switches off the LED lit by the previous tick. The angle is saved before
    // it advances so that DrawDoUntilLoop can repaint the LED that is showing.
    drawLedRing(true);
    LitLedAngle = LedAngle;
    drawLitLed(LitLedAngle);
    // Falling angles move the light clockwise: 360, 315 and so on down to 45, then 360 again.
    // Because 0 is replaced by 360, the lit angle stays above 0, the condition DrawDoUntilLoop
    // tests before repainting it.
    LedAngle -= 45;
    if (!(LedAngle > 0)) LedAngle = 360;
}

// ---- Sub-topic 9 ----------------------------------------------------------------------

void ComputerProgramming::NewProcedureValues() {
    // Whole numbers from 1 to 9, each as likely as the others.
    platform::Randomize();
    // Rnd is at least 0 and below 1, so the product truncates to 0 to 8 and adding 1 gives 1 to 9:
    // 0.5 gives 4.5, then 4, then 5.
    ProcedureA = 1 + static_cast<int>(static_cast<double>(platform::Rnd()) * 9);
    ProcedureB = 1 + static_cast<int>(static_cast<double>(platform::Rnd()) * 9);
}

void ComputerProgramming::DrawProcedures() {
    beginPage(9, QStringLiteral("Click over code for details."));
    ignoreErrors([&] { Trigger(0).setText(QStringLiteral("RUN")); });
    // Worked out here from the stored A and B, so a redraw repeats the same results until
    // NewProcedureValues picks new ones. With A = 3 and B = 4, C is 7 and D is 12.
    const int c = ProcedureA + ProcedureB;
    const int d = ProcedureA * ProcedureB;
    const auto str = [](int n) { return platform::Str(static_cast<double>(n)); };
    const QString quote = QStringLiteral("\"");

    drawShadowedPanel(20, 5, 320, 100, platform::rgb(144, 251, 165));
    drawShadowedPanel(20, 125, 320, 120, platform::rgb(244, 151, 165));
    drawShadowedPanel(365, 125, 320, 120, platform::rgb(242, 222, 153));
    printHeading(235, 12, QStringLiteral("Main Program."), 0);
    printHeading(220, 132, QStringLiteral("Sub Procedure."), 0);
    printHeading(530, 132, QStringLiteral("Function Procedure."), 0);
    printLines({
        {40, 20, QStringLiteral("Call   AddNo (A, B)"), 1},
        {40, 40, QStringLiteral("D = MultNo (A, B)"), 1},
        {40, 60, QStringLiteral("PRINT ") + quote + QStringLiteral("Results.   D = ") + quote + QStringLiteral(" + str(D)"), 1},
        {40, 150, QStringLiteral("Sub AddNo (A, B)"), 1},
        {60, 170, QStringLiteral("C = A + B"), 1},
        {60, 190, QStringLiteral("PRINT ") + quote + QStringLiteral("Results.   C = ") + quote + QStringLiteral(" + str(C) "), 1},
        {40, 210, QStringLiteral("End Sub"), 1},
        {385, 150, QStringLiteral("Function MultNo (A, B)"), 1},
        {405, 170, QStringLiteral("MultNo = A ") + Times + QStringLiteral(" B"), 1},
        {385, 190, QStringLiteral("End Function"), 1},
    });
    printHeading(420, 25, QStringLiteral("Summary."), 2);
    printLines({{420, 40, QStringLiteral("Sub: Program block of statements."), 2, 7},
                {420, 55, QStringLiteral("Function: Program block of statements, which"), 2, 7},
                {420, 70, QStringLiteral("also returns a value to calling program."), 2, 7}});
    printLine({420, 255, QStringLiteral("Dimensioned Variables  A, B, C and D."), 9, 7, -1, 1});
    printLines({{420, 270, QStringLiteral("Assign random values between 1 and 9 to "), 12, 7},
                {420, 285, QStringLiteral("A and B. Store Results in C and D."), 12, 7},
                {420, 300, QStringLiteral("A = ") + str(ProcedureA) + QStringLiteral(" : B = ") + str(ProcedureB), 12, 7}});
    printHeading(70, 265, QStringLiteral("Print Output."), 6);
    // C comes first because the main program calls the Sub, which prints it, before it reaches its
    // own PRINT of D. The colours match the connecting lines drawn below.
    printLines({{70, 285, QStringLiteral("Results.   C = ") + str(c), 4},
                {70, 300, QStringLiteral("Results.   D = ") + str(d), 1}});
    // One path links each PRINT statement to its output. In colour 1 it goes from the main
    // program's PRINT at (35, 65) left, down 240 and right to (65, 305), the D line. After a blank
    // move up 15 it changes to colour 4 and runs from the C line at y = 290 left, up 95 and right
    // to the Sub's PRINT at (55, 195). Moving any of these texts means changing the lengths here.
    ignoreErrors([] { DrawCommandString(35, 65, QStringLiteral("c1 l30 d240 r60 bu15 c4 l50 u95 r40")); });
    ignoreErrors([] { DrawArrowRight(67, 290, 4, 7); });
    ignoreErrors([] { DrawArrowRight(67, 305, 1, 7); });
}

}  // namespace tavimo
