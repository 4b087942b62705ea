// The error-checking pages of the data files window: the modulo-11 check
// digit, the parity bit and the cyclic redundancy checksum of a data packet.
#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/frameservices.h"
#include "topics/data/datafiles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavimo {

using platform::ignoreErrors;
using platform::Str;

namespace {

// Draws three teaching pages from the window's member values, such as StoredCustomerNumber,
// DataByte and Coefficient, working the sums out again on each call. A page shows the sender's
// side first, keeps its results in locals, and then sets the receiver's or operator's side against
// them, so the order of the blocks matters. Many items are placed from CurrentX or a returned
// width, which ties them to the print just before. The check digit and redundancy pages end by
// making Calcbox the current picture; the parity page does not.
const QChar Times(0xD7);

// Str puts a space before a number that is not negative, so callers can join a word straight to
// the result ("bit" and 3 give "bit 3"). Where the number stands inside brackets the callers trim
// that space off.
QString plain(double v) { return Str(v); }

// Calcbox made current and sized as the pages that offer no calculations
// leave it.
void LeaveCalcboxReady(platform::PictureBox* calcbox) {
    // SizeCalcbox takes no argument, so the current picture and the offset are set before it is
    // called. The scale is set last and outside ignoreErrors.
    CurrentPicture = calcbox;
    DrawXOffset = 0;
    ignoreErrors([] { SizeCalcbox(); });
    DrawYScale = 1;
}

// The digits of a whole number of up to eight digits, made `width` digits
// long, the length of the stored number: a shorter entry is padded with
// zeros in front, a longer one keeps its last `width` digits.
QString EntryDigits(double entry, int width) {
    // The sign is dropped and a fraction is rounded, halves away from zero, before the digits are
    // taken: -12.5 gives "13".
    QString digits = QString::number(static_cast<qlonglong>(std::llround(std::fabs(entry))));
    if (digits.size() < width) digits = QString(width - digits.size(), QLatin1Char('0')) + digits;
    // With a width of 8, 1234 comes out as "00001234" and 123456789 as "23456789". The result is
    // thus exactly `width` digits long, which keeps its weights in step with those of the stored
    // number.
    return digits.right(width);
}

}  // namespace

// ---- Check digit ------------------------------------------------------------------------

void DataFiles::DrawCheckDigit() {
    // Builds the page in a retry loop: a pass either rejects the stored number and goes round
    // again, or draws the whole page and breaks. StoredNumberReady is what keeps a number from one
    // call to the next, so a redraw with a new operator entry still checks against the same stored
    // value.
    ignoreErrors([&] { setPageCaption(pageTitle(5)); });
    // A stored number whose remainder would be 10 has no one-digit check
    // digit: another one is drawn.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Clearing belongs inside the loop, so that a new attempt starts from an empty picture.
        Picture1->Cls();
        if (StoredNumberReady == 0) {
            platform::Randomize();
            // Adding 1 keeps zero out. Small draws give numbers of fewer than eight digits, which
            // is why the page takes its column count from the string and not from a fixed 8.
            StoredCustomerNumber = platform::CLng(static_cast<double>(platform::Rnd()) * 100000000.0 + 1);
            StoredNumberReady = -1;
        }
        // Every digit of the stored number takes part, exactly.
        const QString S = QString::number(StoredCustomerNumber);
        const int n = static_cast<int>(S.size());
        // The digits are weighted 1, 2, 3 and so on from the right. For 1234 the sum is 4×1 + 3×2
        // + 2×3 + 1×4 = 20, and 20 modulo 11 leaves 9, which is accepted; a sum of 21 would leave
        // 10.
        if (checkDigitSum(S) % 11 > 9) {
            // Clearing the flag is what makes the next pass draw a new number; without it the same
            // number would be rejected until the attempts ran out.
            StoredNumberReady = 0;
            continue;
        }

        ignoreErrors([&] {
            PrintText(20, 20, QStringLiteral("Stored Data Value (i.e. customer number) = ") + S, 5, 10, -1);
        });
        for (int k = 1; k <= n; ++k) ignoreErrors([&] { PrintText(100 + 40 * k, 60, S.mid(k - 1, 1), 12, 10, -1); });
        // Taken from the cursor just after the last digit, so nothing may be printed between the
        // digit row and this line. The columns below are counted leftwards from here in steps of
        // 40, with i = 1 under the last digit.
        const int x0 = static_cast<int>(platform::roundHalfEven(Picture1->CurrentX() + 32));

        // Dotted guides join each digit to its weight and the weight to the
        // product, passing the sign between them without striking it.
        std::vector<TextInkRows> times, equals;
        // The rows that each sign's ink covers are measured before any guide is drawn. The heights
        // 80 and 120 must match those at which the signs are printed below, or the gaps in the
        // guides would fall in the wrong place.
        ignoreErrors([&] { times.push_back(PrintTextInkRows(80, QString(Times), 10, -1)); });
        ignoreErrors([&] { equals.push_back(PrintTextInkRows(120, QStringLiteral("="), 10, -1)); });
        for (int i = 1; i <= n; ++i) {
            const double x = static_cast<double>(x0 - 40 * i + 3);
            ignoreErrors([&] { DrawVerticalLineClearOf(2, x, 78, 23, 8, times); });
            ignoreErrors([&] { DrawVerticalLineClearOf(2, x, 118, 23, 8, equals); });
        }
        int total = 0;
        for (int i = 1; i <= n; ++i) {
            // S[n - i] reads from the right, so i is both the column and the weight. The running
            // total is kept outside ignoreErrors, apart from the printing of its terms.
            const int digit = S[n - i].digitValue();
            ignoreErrors([&] { PrintText(x0 - 40 * i, 100, QString::number(i), 9, 10, -1); });
            ignoreErrors([&] { PrintText(x0 - 40 * i - 1, 80, QString(Times), 0, 10, -1); });
            ignoreErrors([&] { PrintText(x0 - 40 * i - 1, 120, QStringLiteral("= "), 0, 10, -1); });
            ignoreErrors([&] { PrintTextCentred(x0 - 40 * i + 4, 140, plain(i * digit), 2, 10, -1); });
            total += i * digit;
        }
        const int check = total % 11;
        for (int i = 1; i <= n; ++i) ignoreErrors([&] { PrintText(x0 - 40 * i - 20, 140, QStringLiteral("+"), 0, 10, -1); });
        ignoreErrors([&] { PrintText(x0 - 20, 140, QStringLiteral(" = ") + plain(total), 6, 10, -1); });

        int x1 = 0;
        ignoreErrors([&] {
            // DrawFraction hands back where the fraction ends, and the remainder is printed 10
            // beyond it. The cursor after that print becomes x1, the start of the connector to the
            // check digit.
            const int end = DrawFraction(x0 - 285, 180, 10, QStringLiteral("Modulo 11 (note remainder)"), 5, -1,
                                         plain(total), QStringLiteral("11"), -1);
            PrintText(end + 10, 180, QStringLiteral(" = ") + plain(check), 5, 10, -1);
            x1 = static_cast<int>(std::lround(Picture1->CurrentX()));
        });
        // The connector grows with the font so that its label fits: with a FontIncrement of 2 the
        // label starts at x1 + 60 and the line, which starts at x1 + 5, is 85 long.
        const int reach = 65 + 10 * static_cast<int>(FontIncrement);
        ignoreErrors([&] { PrintText(x1 + 40 + 10 * static_cast<int>(FontIncrement), 195, QStringLiteral("Check digit"), 5, 8, 0); });
        ignoreErrors([&] { DrawLine(0, x1 + 5, 187, 0, reach, 0, 5, QString()); });
        // The strokes go down 7, skip 15 and go down 8, which leads from 187 to 217, the height of
        // the arrow head drawn next. The skipped 15 leaves room for the words "Check digit",
        // printed at 195 across the line's path.
        ignoreErrors([&] { DrawCommandString(x1 + 5 + reach, 187, QStringLiteral("c5 d7 bd15 d8 l35")); });
        ignoreErrors([&] { DrawArrowLeft(x1 + 5 + reach - 35, 217, 5, 6); });

        // The loop runs one column past the last digit, where mid() yields an empty string. The
        // check digit is then placed 30 to the right of the cursor, so it has to follow this loop
        // directly.
        for (int k = 1; k <= n + 1; ++k) ignoreErrors([&] { PrintText(50 + 40 * k, 210, S.mid(k - 1, 1), 12, 10, -1); });
        ignoreErrors([&] {
            PrintText(static_cast<int>(std::lround(Picture1->CurrentX())) + 30, 210, plain(check), 5, 10, -1);
        });
        ignoreErrors([] { DrawLine(0, 35, 230, 0, 500, 0, 0, QString()); });

        // The operator's entry, checked digit by digit with the same weights.
        const QString E = EntryDigits(CustomerNumber, n);
        const int m = static_cast<int>(E.size());
        ignoreErrors([&] { PrintText(10, 235, QStringLiteral("Operator key entry = ") + E, 1, 8, -1); });
        const int entryTotal = checkDigitSum(E);
        for (int k = 1; k <= m; ++k) {
            ignoreErrors([&] {
                // The weight falls as k moves right: with eight digits the first is shown times 8
                // and the last times 1.
                PrintText(55 * k - 40, 260,
                          QStringLiteral("+ (") + E.mid(k - 1, 1) + QStringLiteral(" ") + Times + QStringLiteral(" ") +
                              QString::number(m + 1 - k) + QStringLiteral(")"),
                          1, 7, 0);
            });
        }
        ignoreErrors([&] {
            PrintText(static_cast<int>(std::lround(Picture1->CurrentX())) + 10, 260,
                      QStringLiteral(" = ") + plain(entryTotal), 1, 8, 0);
        });
        // Unlike the stored number, an entry may leave a remainder of 10. It then cannot equal
        // `check`, which is at most 9, and the entry is reported as invalid. If 1234 is stored and
        // 1243 is keyed, the totals are 20 and 21 and the remainders 9 and 10.
        const int entryCheck = entryTotal % 11;
        ignoreErrors([&] {
            const int end = DrawFraction(45, 290, 8, QStringLiteral("Check digit (Modulo 11)"), 3, -1,
                                         plain(entryTotal), QStringLiteral("11"), 0);
            PrintText(end + 10, 290, QStringLiteral(" = ") + plain(entryCheck), 3, 8, 0);
        });
        ignoreErrors([&] {
            // The verdict rests on the two remainders alone; the two numbers themselves are not
            // compared.
            PrintText(290, 290,
                      entryCheck == check ? QStringLiteral("Same check digit. Valid data.")
                                          : QStringLiteral("Data entry invalid (re-key)."),
                      12, 8, -1);
        });
        // The second string of a pair is the height to print at, turned into a number by toInt()
        // below, so it must stay a plain decimal.
        const char* const explanations[][2] = {{"Multiply each digit", "85"},
                                               {"by a weighting", "100"},
                                               {"value and add.", "115"},
                                               {"Divide total by 11, remainder becomes the check digit.", "165"}};
        for (const auto& e : explanations)
            ignoreErrors([&] { PrintText(10, QByteArray(e[1]).toInt(), QString::fromLatin1(e[0]), 0, 8, 0); });
        break;
    }
    // Reached after a finished page and also after a thousand rejected numbers, so Calcbox is
    // prepared in both cases.
    LeaveCalcboxReady(Calcbox);
}

// ---- Parity ---------------------------------------------------------------------------------

void DataFiles::DrawParityCheck() {
    // Shows one byte twice, as sent and as received, by keeping its bits in the string B and
    // changing that string halfway down. Everything about the sent byte must therefore be counted
    // and drawn before the error is put in.
    ignoreErrors([&] { setPageCaption(pageTitle(6)); });
    ignoreErrors([] { PrintText(100, 15, QStringLiteral("Original Data Byte"), 4, 10, -1, 1); });
    // Eight zeros are set first, so the indexing below has eight characters to read even if the
    // conversion in the next statement fails.
    QString B = QStringLiteral("00000000");
    // Zeros go in front and the last eight characters are kept, so 101 becomes "00000101". Index 0
    // is then bit 7 and index 7 is bit 0.
    ignoreErrors([&] { B = (QStringLiteral("00000000") + FormatBinaryNumber(platform::CLng(DataByte)).trimmed()).right(8); });
    // B is captured by reference, so the same lambda counts the sent bits now and the received
    // bits after the change.
    auto countOnes = [&] { return static_cast<int>(B.count(QLatin1Char('1'))); };
    for (int i = 0; i < 8; ++i) {
        ignoreErrors([&] { PrintText(100 + 30 * i, 40, QStringLiteral("b") + FormatValue(static_cast<double>(7 - i)), 4, 8, -1); });
        ignoreErrors([&] { DrawBitBox(103 + 30 * i, 60, 4, B[i] == QLatin1Char('1') ? -1 : 0); });
    }
    const int ones = countOnes();

    // A negative result stands for no parity bit: P stays empty and max() adds nothing to the
    // count. With three 1s in the byte and a parity bit of 1, four are sent, which is even.
    const int bit = parityBit(ones, ParityMode);
    const QString P = bit < 0 ? QString() : QString::number(bit);
    const int sent = ones + std::max(bit, 0);
    auto oddOrEven = [](int count) { return count % 2 ? QStringLiteral("Odd") : QStringLiteral("Even"); };
    const char* const headings[] = {"Even Parity Selected.", "Odd Parity Selected.", "No Parity Selected."};
    // The button names the mode that comes after the current one, so this list is the headings
    // moved on by one place and has to be kept in that order.
    const char* const nextCaptions[] = {"Odd Parity", "No Parity", "Even Parity"};
    const int mode = std::clamp<int>(ParityMode, 0, 2);
    ignoreErrors([&] { PrintText(500, 20, QString::fromLatin1(headings[mode]), 0, 12, 0, 1); });
    ignoreErrors([&] { Trigger(0).setText(QString::fromLatin1(nextCaptions[mode])); });
    if (mode < 2) {
        ignoreErrors([&] {
            PrintText(400, 85,
                      QStringLiteral("For ") + (mode == 0 ? QStringLiteral("Even") : QStringLiteral("Odd")) +
                          QStringLiteral(" Parity, Parity Bit set to ") + P,
                      12, 8, -1);
        });
    }
    ignoreErrors([&] {
        PrintText(400, 125, QStringLiteral("Total number of binary 1s sent = ") + plain(sent) + QStringLiteral(", is ") + oddOrEven(sent),
                  8, 8, 0);
    });

    ignoreErrors([] { PrintText(100, 100, QStringLiteral("Transmitted Data Byte"), 2, 10, -1, 1); });
    // Used for both the sent and the received row: the error on this page touches a data bit and
    // leaves the parity bit as it was.
    const QString bracket = QStringLiteral("[ ") + P + QStringLiteral(" ]");
    ignoreErrors([&] { PrintText(65, 125, bracket, 12, 8, -1); });
    for (int i = 0; i < 8; ++i) ignoreErrors([&] { DrawBitBox(103 + 30 * i, 125, 2, B[i] == QLatin1Char('1') ? -1 : 0); });

    // The angles are in radians, 4.712389 being three quarters of a turn and 1.5707964 a quarter.
    // This arc is the right half of a circle and the later one the left half; with the line
    // between them they form an S from the sent byte down to the received one.
    ignoreErrors([] { DrawCircle(12, 330, 165, 45, 2, 4.712389, 1.5707964); });
    ignoreErrors([] { DrawLine(12, 50, 200, 0, 280, 0, 2, QString()); });
    ignoreErrors([] { DrawCircle(12, 50, 235, 45, 2, 1.5707964, 4.712389); });
    ignoreErrors([] { DrawArrowRight(55, 269, 2, 15); });

    // With the error cancelled the bit selector is switched off and B is left alone. Otherwise the
    // selector is on, the button offers to clear the error, and one bit of B is turned over.
    if (ErrorCancelled != 0) {
        ignoreErrors([&] { Trigger(1).setText(QStringLiteral("Make Error")); });
        ignoreErrors([&] {
            SelectButton(1).setEnabled(false);
            InputLabel(1).setEnabled(false);
        });
    } else {
        ignoreErrors([&] { Trigger(1).setText(QStringLiteral("Clear Error")); });
        ignoreErrors([&] {
            SelectButton(1).setEnabled(true);
            InputLabel(1).setEnabled(true);
        });
        // Bit numbers run from the right and string positions from the left. For "00000101" and
        // ErrorBit 2 the position is 5; the 1 there becomes 0, giving "00000001". The clamp keeps
        // the index inside the string.
        const int at = 7 - std::clamp<int>(ErrorBit, 0, 7);
        B[at] = B[at] == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        ignoreErrors([] { DrawCircle(-3, 200, 200, 90, 14, 0, 0, 0.3); });
        ignoreErrors([&] {
            // Above the line the byte travels on, inside the marked spot.
            PrintTextCentred(200, 188, QStringLiteral("bit") + plain(ErrorBit) + QStringLiteral(" error."), 12, 8, -1);
        });
    }
    const int onesReceived = countOnes();

    ignoreErrors([] { PrintText(100, 240, QStringLiteral("Received Data Byte"), 1, 10, -1, 1); });
    ignoreErrors([&] { PrintText(65, 265, bracket, 12, 8, -1); });
    // The same parity bit is added as on the sending side, so one changed data bit makes this
    // total differ from `sent` by exactly one, which also turns odd into even or even into odd.
    const int received = onesReceived + std::max(bit, 0);
    for (int i = 0; i < 8; ++i) ignoreErrors([&] { DrawBitBox(103 + 30 * i, 265, 1, B[i] == QLatin1Char('1') ? -1 : 0); });
    ignoreErrors([&] {
        PrintText(380, 265,
                  QStringLiteral("Total number of received binary 1s = ") + plain(received) + QStringLiteral(", is ") +
                      oddOrEven(received),
                  8, 8, 0);
    });
    // The verdict compares the two counts the page shows, whichever the mode:
    // without a parity bit a changed bit still changes the count received.
    ignoreErrors([&] {
        DrawVerticalDimensionBold(630, 260, 50, 6, -1,
                                  received == sent ? QStringLiteral("Data Correct.") : QStringLiteral("Data Error."), -1,
                                  -1, -1);
    });
}

// ---- Cyclic redundancy check ---------------------------------------------------------------

void DataFiles::DrawCyclicRedundancyCheck() {
    // Makes up eight byte values, sums coefficient × value² over them, and shows the sum first as
    // the packet's checksum and then as the receiver's own. Both sides print the same locals, so
    // the comparison in step 4 describes a packet that arrived unchanged. The values are drawn
    // anew on each call.
    ignoreErrors([&] { setPageCaption(pageTitle(7)); });
    ignoreErrors([] {
        PrintText(200, 10, QStringLiteral("Assembling a Data Packet for Serial Transmission."), 2, 8, -1, 1);
    });
    platform::Randomize();
    int value[8];
    for (int& v : value) v = platform::CLng(static_cast<double>(platform::Rnd()) * 255);
    ignoreErrors([] { PrintText(10, 50, QStringLiteral("Data Values."), 8, 8, 0); });

    const int coefficient = Coefficient;
    double polynomial = 0;
    for (int i = 0; i < 8; ++i) {
        const int x = 120 + 60 * i;
        // The factors are made double before they are multiplied, so the product is not held to
        // the range of an int. A value of 200 with coefficient 3 gives 120000.
        const double term = static_cast<double>(value[i]) * static_cast<double>(value[i]) * static_cast<double>(coefficient);
        ignoreErrors([&] { PrintTextCentred(x, 35, QStringLiteral("Byte") + plain(i + 1), 2, 7, -1); });
        ignoreErrors([&] { PrintTextCentred(x, 50, plain(value[i]), 1, 7, -1); });
        ignoreErrors([&] {
            PrintTextCentred(x, 65,
                             plain(coefficient) + QStringLiteral(" ") + Times + plain(value[i]) + QChar(0xB2), 1, 7, -1);
        });
        ignoreErrors([&] { PrintTextCentred(x, 80, QStringLiteral("="), 1, 7, -1); });
        ignoreErrors([&] { PrintTextCentred(x, 95, plain(term), 3, 7, -1); });
        if (i < 7) ignoreErrors([&] { PrintTextCentred(150 + 60 * i, 95, QStringLiteral("+"), 3, 7, -1); });
        polynomial += term;
    }

    const struct {
        QString text;
        int colour;
    } summary[] = {
        {QStringLiteral("Address = ") + plain(DataAddress), 3},
        {QStringLiteral("Coefficient = ") + plain(coefficient), 4},
        {QStringLiteral("Polynomial = ") + plain(polynomial), 12},
        {QStringLiteral("Cyclic Redundancy Checksum = ") + plain(coefficient) + QStringLiteral(" : ") + plain(polynomial), 5},
    };
    int x = 10;
    // The items follow one another by measured width: x moves on by what PrintText returns plus a
    // gap of 20, so a long polynomial pushes the checksum to the right instead of running into it.
    for (const auto& s : summary) ignoreErrors([&] { x += PrintText(x, 120, s.text, s.colour, 7, -1) + 20; });

    ignoreErrors([] { PrintText(70, 143, QStringLiteral("Simplified Data Packet."), 8, 7, -1, 1); });
    // The box spans 70 to 630 across and 160 to 210 down. The two dividers below split it at 155
    // and 435 into address, data and checksum, and the connectors further down aim at these
    // columns.
    ignoreErrors([] { DrawLine(0, 70, 160, 0, 560, 50, 7, QStringLiteral("BFS")); });
    // The address column is wide enough for an address of eleven digits
    // (the 1234 of the opening) to end clear of its line.
    ignoreErrors([] { DrawLine(0, 155, 160, 0, 0, 50, 0, QString()); });
    ignoreErrors([] { DrawLine(0, 435, 160, 0, 0, 50, 0, QString()); });

    ignoreErrors([] { PrintText(80, 165, QStringLiteral("Address"), 3, 6, -1, 1); });
    // The whole address in binary: eight digits at least, more where it needs
    // them (1234 is 10011010010).
    ignoreErrors([&] {
        // For 1234, shifting by 8, 9 and 10 still leaves something and shifting by 11 leaves
        // nothing, so eleven digits are used. Sixteen is the upper limit.
        int digits = 8;
        while (digits < 16 && (static_cast<long>(DataAddress) >> digits) != 0) ++digits;
        PrintText(80, 177, DecimalToBinary(plain(DataAddress), digits), 3, 6, 0);
    });
    ignoreErrors([] { PrintText(170, 165, QStringLiteral("Data bytes"), 9, 6, -1, 1); });
    for (int row = 0; row < 2; ++row) {
        QStringList bytes;
        for (int i = 4 * row; i < 4 * row + 4; ++i) bytes << DecimalToBinary(plain(value[i]), 8);
        ignoreErrors([&] { PrintText(170, 177 + 16 * row, bytes.join(QStringLiteral(" + ")), 9, 6, 0); });
    }
    const QString coefficientBits = DecimalToBinary(plain(coefficient), 4);
    // Converted once and shown both in the packet and in step 3. A polynomial of 120000 is over
    // 65535, so its low part is 120000 - 65536 = 54464, or 1101010011000000.
    const QString polynomialBits = DecimalToBinary(plain(polynomial), 16);
    ignoreErrors([] { PrintText(450, 165, QStringLiteral("Checksum"), 5, 6, -1, 1); });
    ignoreErrors([&] { PrintText(450, 177, QStringLiteral("Coefficient = ") + coefficientBits, 4, 6, 0); });
    // The checksum carries the polynomial's lowest sixteen bits.
    ignoreErrors([&] { PrintText(450, 193, QStringLiteral("Low 16 bits = ") + polynomialBits, 12, 6, 0); });

    ignoreErrors([] {
        PrintText(140, 220, QStringLiteral("Make Cyclic Redundancy Check on Received Data Packet."), 6, 8, -1, 1);
    });
    ignoreErrors([] {
        PrintText(150, 240, QStringLiteral("1. Check destination address ours? YES, accept data packet."), 3, 8, 0);
    });
    // Left 40 and up 25 from (140, 245) ends at (100, 220), just below the address column, where
    // the arrow head is drawn.
    ignoreErrors([] { DrawCommandString(140, 245, QStringLiteral("c3 l40 u25")); });
    ignoreErrors([] { DrawArrowUp(100, 220, 3, 7); });

    ignoreErrors([&] {
        const int w = PrintText(150, 260,
                                QStringLiteral("2. Read Coefficient = (") + plain(coefficient).trimmed() +
                                    QStringLiteral(") ") + coefficientBits,
                                4, 8, 0);
        // The connector starts 5 beyond the measured end of the text, so it moves with the length
        // of the coefficient and the font in use.
        const int xe = 150 + w + 5;
        DrawArrowLeft(xe, 265, 4, 7);
        DrawLine(0, xe, 264, 0, 220, 0, 4, QString());
        DrawLine(0, xe + 220, 264, 0, 0, -45, 4, QString());
        DrawArrowUp(xe + 220, 220, 4, 7);
    });
    ignoreErrors([&] {
        const int w = PrintText(150, 280,
                                QStringLiteral("3. Repeat above polynomial calculation = (") + plain(polynomial).trimmed() +
                                    QStringLiteral(") low 16 bits ") + polynomialBits,
                                12, 8, 0);
        const int xe = 150 + w + 5;
        const int reach = 30 + 10 * static_cast<int>(FontIncrement);
        DrawArrowLeft(xe, 285, 12, 7);
        DrawLine(0, xe, 285, 0, reach, 0, 12, QString());
        // The connector rises into the packet's checksum; where the line ends
        // beyond the packet it turns back above the line to reach it.
        constexpr int PacketRight = 630, Rise = 612;
        // With xe at 560 and a reach of 50 the line ends at 610 and rises straight to 220. With xe
        // at 590 it would end at 640, beyond the limit of 625, so it goes up to 275, back to 612
        // and up from there.
        if (xe + reach <= PacketRight - 5) {
            DrawLine(0, xe + reach, 285, 0, 0, -65, 12, QString());
            DrawArrowUp(xe + reach, 220, 12, 7);
        } else {
            DrawLine(0, xe + reach, 285, -1, xe + reach, 275, 12, QString());
            DrawLine(0, xe + reach, 275, -1, Rise, 275, 12, QString());
            DrawLine(0, Rise, 275, -1, Rise, 220, 12, QString());
            DrawArrowUp(Rise, 220, 12, 7);
        }
    });
    ignoreErrors([] {
        PrintText(150, 300, QStringLiteral("4. Compare results, same then READ DATA. Else request resend."), 6, 8, 0);
    });
    LeaveCalcboxReady(Calcbox);
}

}  // namespace tavimo
