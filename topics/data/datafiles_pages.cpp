// The file pages of the data files window: the fixed-length record, the
// sequential file with its timed search, the indexed sequential file, the hash
// table and the bucket search.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "topics/data/datafiles.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::ignoreErrors;
using platform::Str;

namespace {

// Draws the five file pages from the window's member values, each page method setting its caption
// and then painting from back to front, so that fills come before the edges, dividers and text
// that lie on them. Three pages share the disk pack picture, and the sequential page shares its
// record strip with the method that shows one search step. The hash page works from invoice keys
// held in member arrays, which two small methods here fill and file away. The record, hash and
// bucket pages hand a callback to drawWorkedSheet for their worked sums.
const QChar Times(0xD7);
const QChar SquaredSign(0xB2);

QString plain(double v) { return Str(v); }

// An edge round a box: the first colour along the top and the left side, the
// second along the bottom and the right side (raised: white then black).
void DrawBoxEdges(double x1, double y1, double x2, double y2, int topLeft, int bottomRight) {
    // Passing 15 then 0 gives the raised frame of the whole record, 0 then 15 the sunken look of a
    // field or file bar. The bottom and right edges are drawn last.
    DrawLine(0, x1, y1, -1, x2, y1, topLeft, QString());
    DrawLine(0, x1, y1, -1, x1, y2, topLeft, QString());
    DrawLine(0, x1, y2, -1, x2, y2, bottomRight, QString());
    DrawLine(0, x2, y1, -1, x2, y2 + 1, bottomRight, QString());
}

// From the found row of one index to the brace of the next: right by `first`,
// up or down to `toY`, right by `second`.
void DrawIndexConnector(int x, int y, int first, int toY, int second, int colour) {
    // From the cylinder index, for example, a line starting at 167 goes right 13 to 180, along the
    // upright to height 85, and right 25 to 205, just short of the brace. `toY` is a height on the
    // picture, while `first` and `second` are lengths.
    ignoreErrors([&] {
        DrawLine(0, x, y, 0, first, 0, colour, QString());
        DrawLine(0, x + first, y, -1, x + first, toY, colour, QString());
        DrawLine(0, x + first, toY, 0, second, 0, colour, QString());
    });
}

}  // namespace

// ---- Disk pack shared by three pages ----------------------------------------------

void DataFiles::drawDiskPlatters(int x, int yBottom) {
    // Paints six platters from the bottom up, 10 apart, so that a higher one lies over the one
    // below it. The caller gives the centre and the height of the lowest; the labels round the
    // pack are placed by each page and must be moved along with it.
    constexpr double Aspect = 0.28;
    constexpr double Degree = 3.14159265358979 / 180;
    for (int p = 0; p < 6; ++p) {
        const int y = yBottom - 10 * p;
        ignoreErrors([&] { DrawCircle(-3, x, y, 100, 11, 0, 0, Aspect); });
        for (int r : {50, 70, 90}) ignoreErrors([&] { DrawCircle(4, x, y, r, 1, 0, 0, Aspect); });
        for (int w = 0; w < 10; ++w) {
            // The ten marks start at 1, 38, 75 and so on to 334 degrees. Each is 5 wide, so the
            // last ends at 339 and none crosses the point where the circle closes.
            const double start = (1 + 37 * w) * Degree;
            ignoreErrors([&] {
                DrawCircle(-4, x, y, 100, 3, static_cast<double>(start), static_cast<double>(start + 5 * Degree),
                           Aspect);
            });
        }
    }
}

// ---- Fixed-length record ------------------------------------------------------------

void DataFiles::DrawFixedLengthRecord() {
    // Lays out one record as six labelled fields and, under it, a file bar made of such records.
    // The background is set first, since the raised frame is drawn to stand out against it.
    ignoreErrors([&] { setPageCaption(pageTitle(0)); });
    ignoreErrors([&] { Picture1->setBackColor(platform::SystemButtonFace); });
    ignoreErrors([&] { DrawBoxEdges(30, 20, 670, 275, 15, 0); });
    ignoreErrors([&] { PrintText(390, 30, QStringLiteral("Company Transport Record."), 0, 10, -1, 1); });
    ignoreErrors([&] { PrintText(220, 25, QStringLiteral("Record key."), 8, 8, 0); });

    struct Field {
        int x, y;
        const char* label;
        int width, colour;
    };
    // The widths are in characters and add up to 8 + 10 + 6 + 15 + 12 + 6 = 57. That total is
    // written out by hand in the record length text and again in the worked sheet, so a changed
    // width means changing both.
    static constexpr Field Fields[] = {
        {50, 40, "Vehicle Reg. No.", 8, 2}, {50, 80, "Model.", 10, 3},       {50, 120, "Colour.", 6, 4},
        {50, 160, "Chassis No.", 15, 5},    {250, 210, "Employee No.", 12, 1}, {350, 105, "Mileage.", 6, 9},
    };
    for (const Field& f : Fields)
        ignoreErrors([&] { DrawRecordField(f.x, f.y, QString::fromLatin1(f.label), f.width, f.colour); });

    ignoreErrors([&] { PrintText(50, 280, QStringLiteral("Record File."), 0, 8, -1); });
    ignoreErrors([&] {
        PrintText(250, 260, QStringLiteral("Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters."), 8, 8, 0);
    });

    ignoreErrors([&] { DrawLine(0, 10, 300, 0, 680, 20, 12, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintText(30, 299, QStringLiteral("BOF"), 15, 8, 0); });
    ignoreErrors([&] { PrintText(642, 299, QStringLiteral("EOF"), 15, 8, 0); });
    // The dividers stand at 75, 185 and so on to 625. The five spaces between them hold the record
    // keys, and the narrower ends are left for BOF and EOF.
    for (int i = 0; i < 6; ++i) ignoreErrors([&] { DrawLine(0, 75 + 110 * i, 300, 0, 0, 20, 8, QString()); });
    for (int i = 1; i <= 5; ++i)
        ignoreErrors([&] { PrintText(90 + 110 * (i - 1), 299, QStringLiteral("Record key.") + plain(i), 15, 8, 0); });
    // The edges come after the filled bar and its dividers, which would otherwise paint over them.
    ignoreErrors([&] { DrawBoxEdges(10, 300, 690, 320, 0, 15); });

    drawWorkedSheet(148, [&] {
        PrintText(10, 25, QStringLiteral("File Length = 57 characters ") + Times + QStringLiteral(" No. Records."), 9, 8,
                  0);
    });
}

void DataFiles::DrawRecordField(int x, int y, const QString& label, int width, int colour) {
    // Places a field by its label: the box begins 8 units per label character after x, and has 20
    // units for each character it holds. "Model." at 50 with a width of 10 has its box from 98 to
    // 298, and the width is printed 10 beyond that.
    ignoreErrors([&] { PrintText(x, y + 2, label, 0, 8, -1); });
    const int x0 = x + 8 * static_cast<int>(label.size());
    const int x1 = x0 + 20 * width;
    ignoreErrors([&] { DrawLine(0, x0, y, 0, 20 * width, 20, colour, QStringLiteral("BF")); });
    ignoreErrors([&] { DrawBoxEdges(x0, y, x1, y + 20, 0, 15); });
    ignoreErrors([&] { PrintText(x1 + 10, y + 2, QString(Times) + QStringLiteral(" ") + plain(width), 0, 8, -1); });
    // Starting at 1 and stopping before `width` draws the inner dividers only, nine for a field of
    // ten; the outer sides belong to the box edges.
    for (int i = 1; i < width; ++i) ignoreErrors([&] { DrawLine(0, x0 + 20 * i, y, 0, 0, 20, 7, QString()); });
}

// ---- Sequential file ----------------------------------------------------------------

void DataFiles::drawSequentialStrip(int firstRecord, bool bofLabel) {
    // Both bars are filled again on each call, which covers the labels of the strip before. That
    // is what lets DrawSearchStep move the file along without clearing the page.
    ignoreErrors([&] { DrawLine(0, 5, 90, 0, 690, 30, 14, QStringLiteral("BFS")); });
    ignoreErrors([&] { DrawLine(0, 10, 95, 0, 680, 20, 12, QStringLiteral("BF")); });
    for (int i = 1; i <= 6; ++i) ignoreErrors([&] { DrawLine(0, 115 * i, 95, 0, 0, 20, 8, QString()); });
    for (int i = 1; i <= 6; ++i) {
        // The strip is a window of six records that starts at firstRecord: with 4 it shows keys 4
        // to 9. Record 0 stands for the beginning of the file and gets the BOF label when the
        // caller asks for it.
        const int record = firstRecord + i - 1;
        const QString label = (bofLabel && record == 0) ? QStringLiteral("Record BOF")
                                                        : QStringLiteral("Record key.") + plain(record);
        ignoreErrors([&] { PrintText(115 * i - 95, 99, label, 15, 8, 0); });
    }
    ignoreErrors([&] { DrawBoxEdges(10, 95, 690, 115, 0, 15); });
}

void DataFiles::DrawSequentialFile() {
    // Paints the whole page, with the strip at the present search position, so it can be called in
    // the middle of a search. DrawSearchStep afterwards repaints just the parts that change.
    ignoreErrors([&] { setPageCaption(pageTitle(1)); });
    ignoreErrors([&] { Picture1->setBackColor(platform::qbColor(15)); });
    ignoreErrors([&] { PrintText(20, 50, QStringLiteral("Search Direction."), 0, 8, -1); });
    ignoreErrors([&] { DrawLine(0, 20, 70, 0, 100, 0, 0, QString()); });
    ignoreErrors([&] { DrawArrowRight(120, 70, 0, 7); });
    // A position below 0 is drawn as 0, so the strip then opens with the BOF record in its first
    // place.
    drawSequentialStrip(std::max<int>(SearchPosition, 0), true);
    ignoreErrors([&] { DrawLine(0, 250, 140, 0, 200, 50, 10, QStringLiteral("BFS")); });
    ignoreErrors([&] { DrawLine(0, 250, 140, 0, 200, 50, 2, QStringLiteral("B")); });
    ignoreErrors([&] { PrintText(288, 158, QStringLiteral("Compare keys."), 2, 10, -1); });
    // From (569, 330) the line goes up to 168 and left to 452, at the right side of the compare
    // box. The pen then passes over the box without drawing, to 250, and goes left to 85 and up to
    // 123, just under the strip. The two arrow heads that follow sit at either side of the box.
    ignoreErrors([&] { DrawCommandString(569, 330, QStringLiteral("C9 u162 l117 bl202 c12 l165 u45")); });
    ignoreErrors([&] { DrawArrowLeft(452, 168, 9, 7); });
    ignoreErrors([&] { DrawArrowRight(248, 168, 12, 7); });
    // The oval of the key is centred at 570, on the upright just drawn, so it is painted after the
    // line in order to lie on top of it.
    DrawSearchKey();
    if (searchFound()) drawFoundMessage();
}

void DataFiles::DrawSearchKey() {
    ignoreErrors([&] { DrawCircle(-2, 570, 240, 80, 9, 0, 0, 0.4); });
    ignoreErrors([&] { PrintText(510, 230, QStringLiteral("Search for record key."), 15, 8, 0); });
    // A key below 1 is searched for (and shown) as 1.
    ignoreErrors([&] { PrintTextCentred(570, 245, plain(std::max<int>(SearchKey, 1)), 15, 8, 0); });
}

void DataFiles::DrawSearchStep() {
    // Relies on DrawSequentialFile having painted the compare box, the key and the connectors;
    // here the strip is replaced and, once the key is reached, the message added.
    drawSequentialStrip(SearchPosition, false);
    if (searchFound()) drawFoundMessage();
}

void DataFiles::drawFoundMessage() {
    // The white panel wipes the space below the compare box first, so that drawing the message
    // again does not pile text on text.
    ignoreErrors([&] { DrawLine(0, 260, 194, 0, 180, 60, 15, QStringLiteral("BF")); });
    ignoreErrors([&] { DrawLine(0, 350, 194, 0, 0, 25, 6, QString()); });
    ignoreErrors([&] { DrawArrowDown(350, 219, 6, 7); });
    ignoreErrors([&] {
        PrintText(280, 225, QStringLiteral("Record ") + plain(SearchPosition) + QStringLiteral(" found."), 6, 10, -1);
    });
}

// ---- Indexed sequential file ----------------------------------------------------------

void DataFiles::DrawIndexedSequentialFile() {
    // Follows one key through three indexes, where the row found in one decides the range listed
    // in the next. For key 437 the cylinder is 2 (keys 401 to 600), the surface 1 (keys 421 to
    // 440), and the sector index then splits up those twenty keys.
    ignoreErrors([&] { setPageCaption(pageTitle(2)); });
    drawDiskPlatters(380, 260);
    auto count = [](const char* word, int n) { return QString::fromLatin1(word) + Times + plain(n); };
    ignoreErrors([&] { PrintText(210, 280, count("Sector ", 8), 1, 8, 0); });
    ignoreErrors([&] { DrawLine(0, 245, 280, 0, 40, -10, 1, QString()); });
    ignoreErrors([&] { PrintText(190, 230, count("Surfaces ", 10), 2, 8, 0); });
    ignoreErrors([&] { PrintText(420, 175, count("Cylinders ", 10), 4, 8, 0); });
    ignoreErrors([&] { DrawCommandString(465, 200, QStringLiteral("y2 c4 u10 r30 d90 l30 u10")); });
    ignoreErrors([&] { PrintText(340, 290, QStringLiteral("Hard Disk Pack"), 0, 8, 0); });

    // The lookup needs a whole key, so IndexKey is rounded, halves to the even number: 436.5 is
    // looked up as 436. The sentence naming the result prints IndexKey as it was entered.
    const int key = static_cast<int>(platform::roundHalfEven(IndexKey));
    auto keys = [](int first, int last) {
        return QStringLiteral("Keys ") + plain(first) + QStringLiteral(" to ") + plain(last);
    };

    ignoreErrors([&] { PrintText(20, 20, QStringLiteral("Cylinder Index."), 4, 8, 0, 1); });
    for (int c = 0; c <= 9; ++c) {
        ignoreErrors([&] { PrintText(20, 44 + 24 * c, plain(c), 4, 8, 0); });
        ignoreErrors([&] { PrintText(40, 44 + 24 * c, keys(200 * c + 1, 200 * c + 200), 4, 8, 0); });
    }
    // Subtracting 1 first keeps the last key of a cylinder in its own row: 200 gives 199 / 200 =
    // 0, and 201 gives 1. The clamp holds the row within the ten listed, so a key above 2000
    // points at cylinder 9.
    const int cylinder = std::clamp((key - 1) / 200, 0, 9);
    const int firstOfCylinder = 200 * cylinder + 1;
    // Each connector starts clear of the longest key range beside it.
    DrawIndexConnector(167, 50 + 24 * cylinder, 13, 85, 25, 9);
    // Two mirrored halves of 59 units each: the brace runs from 25 to 143 and its tip lies at
    // (210, 84), where the connector from the cylinder index arrives at 205 and height 85.
    ignoreErrors([&] { DrawCommandString(220, 25, QStringLiteral("c9 g5 d49 g5 f5 d49 f5")); });

    ignoreErrors([&] { PrintText(250, 5, QStringLiteral("Surface Index."), 2, 8, 0, 1); });
    for (int s = 0; s <= 9; ++s) {
        ignoreErrors([&] { PrintText(230, 22 + 12 * s, plain(s), 2, 8, 0); });
        ignoreErrors([&] {
            PrintText(250, 22 + 12 * s, keys(firstOfCylinder + 20 * s, firstOfCylinder + 20 * s + 19), 2, 8, 0);
        });
    }
    // Counted from the first key of the chosen cylinder, twenty keys to a surface: (437 - 401) /
    // 20 gives 1. The clamp again keeps a key outside the cylinder's range on a listed row.
    const int surface = std::clamp((key - firstOfCylinder) / 20, 0, 9);
    const int firstOfSurface = firstOfCylinder + 20 * surface;
    // The row's text is printed at 22 + 12 × surface, and the line leaves 6 lower, about the
    // middle of the letters. It ends at 398, level with the tip of the next brace.
    DrawIndexConnector(378, 28 + 12 * surface, 7, 74, 13, 6);
    ignoreErrors([&] { DrawCommandString(410, 25, QStringLiteral("c6 g5 d38 g5 f5 d38 f5")); });

    ignoreErrors([&] { PrintText(440, 5, QStringLiteral("Sector Index."), 1, 8, 0, 1); });
    const auto sectors = sectorRanges(firstOfSurface);
    for (int k = 0; k < 8; ++k) {
        const SectorRange& r = sectors[static_cast<size_t>(k)];
        ignoreErrors([&] { PrintText(420, 22 + 12 * k, plain(k), 1, 8, 0); });
        // The sentence is printed for a range that really holds the key. A key that was moved onto
        // a row by the clamps above does not get one merely because that row was chosen.
        if (key >= r.first && key <= r.last) {
            ignoreErrors([&] {
                PrintText(210, 155,
                          QStringLiteral("Record '") + plain(IndexKey) + QStringLiteral(" ' found in cylinder ") +
                              plain(cylinder) + QStringLiteral(", surface ") + plain(surface) +
                              QStringLiteral(", sector ") + plain(k) + QStringLiteral("."),
                          12, 8, 0);
            });
        }
        ignoreErrors([&] { PrintText(440, 22 + 12 * k, keys(r.first, r.last), 1, 8, 0); });
    }
}

// ---- Hash table ---------------------------------------------------------------------------

namespace {
// These positions suit a pack drawn at (200, 110), the place both callers pass to
// drawDiskPlatters.
void PrintDiskPackLabels() {
    ignoreErrors([] { PrintText(100, 25, QStringLiteral("Sectors"), 1, 8, 0); });
    ignoreErrors([] { PrintText(40, 80, QStringLiteral("Surfaces"), 2, 8, 0); });
    ignoreErrors([] { PrintText(270, 30, QStringLiteral("Cylinders"), 4, 8, 0); });
    ignoreErrors([] { PrintText(150, 140, QStringLiteral("Hard Disk Pack"), 0, 8, 0); });
}
}  // namespace

namespace {
// The six-digit key of an invoice number made of its three parts.
QString invoiceKey(const QString& head, const QString& middle, const QString& tail) {
    // The zeros go in front of the joined parts and not into each part: 7, 03 and 5 make "7035"
    // and so "007035". Parts of two digits each fill all six places.
    return (QStringLiteral("000000") + head + middle + tail).right(6);
}
// The key squared, as the worked address shows it.
QString squaredKey(const QString& key) {
    // The square of a six-digit key stays below 10 to the power 12, which a double holds exactly,
    // so its last digits can be relied on for the address.
    const double k = platform::Val(key);
    return plain(k * k);
}
// The disk address of a key: the last six digits of its square.
QString hashedAddress(const QString& key) { return (QStringLiteral("000000") + squaredKey(key)).right(6); }
}  // namespace

void DataFiles::NewInvoiceKeys() {
    // Fills places 1 to 7, the ones DrawHashTable reads; place 0 is left alone. Head and tail run
    // from 1 to 98, and the middle is a zero followed by a digit from 1 to 9, so it is two digits
    // long.
    for (size_t i = 1; i <= 7; ++i) {
        InvoiceHead[i] = QString::number(static_cast<int>(98 * platform::Rnd()) + 1);
        InvoiceMiddle[i] = QStringLiteral("0") + QString::number(static_cast<int>(9 * platform::Rnd()) + 1);
        InvoiceTail[i] = QString::number(static_cast<int>(98 * platform::Rnd()) + 1);
    }
    // Seeding comes after the keys are drawn, so it affects the next random numbers and not the
    // ones just stored.
    platform::Randomize();
}

void DataFiles::FileDuplicateAddress() {
    // Works from the top down, so each entry is moved before its place is written; going upwards
    // would copy one entry into all of them. The address in place 8 drops out. Places 0 to 8 are
    // touched, so the table needs nine.
    for (size_t k = 8; k >= 1; --k) OverflowTable[k] = OverflowTable[k - 1];
    // The newest address goes in place 1, over what the shift brought up from place 0. It is
    // worked out from the invoice parts held at this moment, so the call has to come before
    // NewInvoiceKeys replaces them.
    OverflowTable[1] = hashedAddress(invoiceKey(InvoiceHead[1], InvoiceMiddle[1], InvoiceTail[1]));
}

void DataFiles::DrawHashTable() {
    // Shows seven invoice records, hashes the first four keys, and takes the first of these apart
    // as the worked example. The picture and the worked sheet use the same local strings, so the
    // address shown in both agrees.
    ignoreErrors([&] { setPageCaption(pageTitle(3)); });
    drawDiskPlatters(200, 110);
    PrintDiskPackLabels();
    ignoreErrors([] { PrintText(470, 20, QStringLiteral("Vehicle Invoice Records."), 0, 8, 0); });
    ignoreErrors([] { PrintText(335, 20, QStringLiteral("Key (Invoice No.)"), 1, 8, 0); });

    // Place 0 is unused, here and in the two arrays of four below, so that the index matches the
    // row number and the member arrays.
    QString keys[8];
    for (size_t i = 1; i <= 7; ++i) {
        keys[i] = invoiceKey(InvoiceHead[i], InvoiceMiddle[i], InvoiceTail[i]);
        const int y = 19 + 15 * static_cast<int>(i);
        ignoreErrors([&] { DrawLine(0, 350, y, 0, 340, 12, 12, QStringLiteral("BF")); });
        ignoreErrors([&] { PrintText(365, y, keys[i], 15, 7, 0); });
        ignoreErrors([&] { PrintText(440, y, QStringLiteral("Vehicle Type"), 11, 7, 0); });
        ignoreErrors([&] { PrintText(530, y, QStringLiteral("Reg. No"), 14, 7, 0); });
        ignoreErrors([&] { PrintText(600, y, QStringLiteral("Work done etc."), 9, 7, 0); });
    }

    ignoreErrors([] { PrintText(280, 170, QStringLiteral("Record keys."), 1, 8, 0, 1); });
    QString addresses[5];
    QString squares[5];
    for (int i = 1; i <= 4; ++i) {
        squares[i] = squaredKey(keys[i]);
        addresses[i] = hashedAddress(keys[i]);
        ignoreErrors([&] { PrintText(280, 180 + 12 * i, keys[i], 1, 8, 0); });
        ignoreErrors([&] { PrintText(420, 180 + 12 * i, addresses[i], 6, 8, 0); });
    }
    ignoreErrors([] { PrintText(400, 170, QStringLiteral("Disk Addresses."), 6, 8, 0, 1); });
    ignoreErrors([] { PrintText(540, 170, QStringLiteral("Overflow Table."), 4, 8, 0, 1); });

    const QString address = addresses[1];
    // The address is set to end at 534 because the brackets under its digits are drawn at fixed
    // positions; starting the text at a fixed left edge would let the digits slide off them.
    ignoreErrors([&] { PrintTextRight(534, 260, QStringLiteral("Record address ") + address, 8, 10, -1); });
    // The six digits are cut into three parts: 491225 gives cylinder 491, surface 2 and sector 25.
    ignoreErrors([&] { PrintText(560, 275, QStringLiteral("Sector.  ") + address.right(2), 9, 8, 0); });
    ignoreErrors([&] { PrintText(560, 289, QStringLiteral("Surface.  ") + address.mid(3, 1), 2, 8, 0); });
    ignoreErrors([&] { PrintText(560, 303, QStringLiteral("Cylinder or track.  ") + address.left(3), 4, 8, 0); });
    ignoreErrors([] {
        // Draws a bracket under each part of the address, in the colour of its label, and leads it
        // right to that label's row. The part for the cylinder spans 475 to 504, the surface
        // stands at 510, and the sector spans 517 to 539.
        DrawCommandString(475, 280,
                          QStringLiteral("c4 f3 r23 e3 bl14 bd3 d30 r68 bu14 c2 l48 u16 bu3 br7 c9 f3 r15 e4 bl10 "
                                         "bd4 d3 r25"));
    });

    // The filing method puts new addresses in place 1, so the latest duplicate is at the top; of
    // the eight places it fills, the first four are shown.
    for (int i = 1; i <= 4; ++i)
        ignoreErrors([&] { PrintText(560, 180 + 12 * i, OverflowTable[static_cast<size_t>(i)], 4, 8, 0); });

    ignoreErrors([] { PrintText(20, 230, QStringLiteral("Methods of creating addresses."), 8, 8, 0, 1); });
    ignoreErrors([] { PrintText(20, 250, QStringLiteral("Squaring:  Record key ") + SquaredSign, 6, 8, 0); });
    ignoreErrors([] {
        DrawFraction(20, 275, 8, QStringLiteral("Prime number division:"), 5, 0, QStringLiteral("Record Key"),
                     QStringLiteral("Any Prime Number"), 0);
    });
    ignoreErrors([&] {
        DrawSquareRoot(20, 300, 8, QStringLiteral("Square Root:"), 3, 0, QStringLiteral("Record key"), 0);
        PrintText(static_cast<int>(std::lround(Picture1->CurrentX())), 300, QStringLiteral(" + 1"), 3, 8, 0);
    });

    const QString key1 = keys[1];
    const double k = platform::Val(key1);
    drawWorkedSheet(148, [&] {
        ignoreErrors([&] {
            PrintText(10, 25,
                      QStringLiteral("Hash address = ") + key1 + QStringLiteral(" ") + Times + QStringLiteral(" ") +
                          key1 + QStringLiteral(" = ") + squares[1] + QStringLiteral(" = (") + address +
                          QStringLiteral(")"),
                      9, 8, 0);
        });
        ignoreErrors([&] {
            // The remainder is dropped: 7035 / 569 is a little over 12.36, so the address shown is
            // 12.
            const int end = DrawFraction(10, 60, 8, QStringLiteral("Hash address "), 9, -1, key1,
                                         QStringLiteral("569"), 0);
            PrintText(end + 10, 60, QStringLiteral(" = ") + plain(std::floor(k / 569)), 9, 8, 0);
        });
        ignoreErrors([&] {
            DrawSquareRoot(10, 95, 8, QStringLiteral("Hash address"), 9, -1, key1, 0);
            // Reads the cursor of CurrentPicture and not of Picture1, because this runs inside the
            // worked sheet's callback. For 7035 the root plus one is shown as 84.87 and the
            // address as 84, the root being cut to a whole number before 1 is added.
            PrintText(static_cast<int>(std::lround(CurrentPicture->CurrentX())) + 5, 95,
                      QStringLiteral(" + 1 = ") + platform::Format(std::sqrt(k) + 1, QStringLiteral("0.00")) +
                          QStringLiteral(" = (") + plain(std::floor(std::sqrt(k)) + 1).trimmed() + QStringLiteral(")"),
                      9, 8, 0);
        });
    });
}

// ---- Locating a record in its bucket --------------------------------------------------------

void DataFiles::DrawBucketSearch() {
    // Draws the bucket and then finds a record in it from (record key - first key) / records per
    // bucket + bucket number. With the example's figures that is (12764 - 1425) / 10 + 1200 =
    // 2333.9: bucket 2333, and 0.9 × 10 + 1 makes it the 10th record there.
    ignoreErrors([&] { setPageCaption(pageTitle(4)); });
    const char* const example[] = {"Example.", "Search for Record No. 12764", "From Bucket No. 1200 onward.",
                                   "No Records in a Bucket = 10", "1st key in Bucket = 1425"};
    for (int i = 0; i < 5; ++i)
        ignoreErrors([&] { PrintText(450, 60 + 15 * i, QString::fromLatin1(example[i]), 0, 7, 0, i == 0 ? 1 : 0); });
    drawDiskPlatters(200, 110);
    PrintDiskPackLabels();

    const double S = SearchRecord;
    // Keeps the difference of the two keys from being negative. The member itself is changed, not
    // just a local, so the lower first key remains after the page is drawn; K must be read after
    // this line. A search for 1400 with a first key of 1425 lowers it to 1400.
    if (FirstBucketKey > SearchRecord) FirstBucketKey = SearchRecord;
    const double K = FirstBucketKey;
    const double B = BucketNumber;
    const double R = RecordsPerBucket;

    ignoreErrors([] { PrintText(240, 163, QStringLiteral("Exploded view of Disk Cylinder (track)."), 1, 8, 0); });
    ignoreErrors([&] { PrintText(20, 163, QStringLiteral("Bucket number ") + plain(B), 5, 8, 0); });
    ignoreErrors([] { DrawLine(0, 20, 180, 0, 520, 20, 11, QStringLiteral("BF")); });
    for (int i = 0; i < 5; ++i) ignoreErrors([&] { DrawLine(0, 105 + 85 * i, 180, 0, 0, 20, 1, QString()); });
    for (int i = 0; i < 5; ++i)
        ignoreErrors([&] { PrintText(32 + 85 * i, 185, QStringLiteral("Key ") + plain(K + i), 0, 8, 0); });
    ignoreErrors([] { PrintText(455, 185, QStringLiteral("... Record n."), 0, 8, 0); });
    ignoreErrors([] { DrawLine(0, 20, 180, 0, 520, 20, 1, QStringLiteral("B")); });
    ignoreErrors([] { DrawCommandString(20, 205, QStringLiteral("c6 f10 r240 f10 e10 r240 e10")); });
    ignoreErrors([] { PrintText(180, 230, QStringLiteral("Block of records on sector track (Bucket)."), 6, 8, 0); });
    ignoreErrors([&] { PrintText(20, 220, QStringLiteral("No records in bucket ") + plain(R), 9, 8, 0); });
    ignoreErrors([&] { PrintText(350, 30, QStringLiteral("Search for Record.") + plain(S), 12, 8, 0); });

    // The bucket and position come from whole-number arithmetic. The location
    // shows the places its fraction needs, so that the fraction as shown times
    // the records per bucket gives the records before this one: exactly, or
    // rounded to the nearest record ("≈").
    BucketPlace place{0, 1};
    const bool located = locateRecord(S, K, B, R, place);
    const long long before = place.position - 1;
    const LocationFigure figure = located ? locationFigure(place, std::llround(R)) : LocationFigure{QStringLiteral("0.0"), true};
    const QString location = figure.text;
    // The number of records before this one is used, not its position: for 2333.9 the product
    // reads 10 = 9, and the position line below adds the 1.
    const QString product = QString(Times) + plain(R) + (figure.exact ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ")) +
                            plain(static_cast<double>(before));

    ignoreErrors([&] {
        const int end = DrawFraction(20, 255, 8, QStringLiteral("Record location"), 12, -1,
                                     QStringLiteral("Record key - First key in Bucket"),
                                     QStringLiteral("No Records in Bucket"), 0);
        PrintText(end + 10, 255, QStringLiteral("+ Bucket number = ") + location, 12, 8, 0);
    });
    const QString position = QStringLiteral("Record position in bucket = (fraction ") + Times + plain(R) +
                             QStringLiteral(")") + QStringLiteral(" + 1 = ") + plain(static_cast<double>(before + 1));
    const QString record = QStringLiteral("Record is No. ") + QString::number(before + 1) + QStringLiteral(" in Bucket ") +
                           plain(static_cast<double>(place.bucket));
    ignoreErrors([&] {
        // The hook reaches 30 units right, or less where the product after
        // it would run past the picture's right edge. Where even a short hook
        // leaves it no room, the hook turns left and the product ends before
        // it: a row lower, clear of the record line, where the hook passes
        // the position line's end; else on its row, clear of the position
        // line.
        const double x = Picture1->CurrentX() - 5;
        // The drawing offset and a margin of 5 are taken off the picture's right edge, so that
        // `right` can be compared with the x values handed to the print calls.
        const double right = Picture1->ScaleLeft() + Picture1->ScaleWidth() - DrawXOffset - 5;
        const double width = measureTextWidth(product, 8, 0);
        // What is left for the hook once the product and a gap of 5 are placed. With `right` at
        // 700, a width of 80 and x at 600, it is 15; the hook then reaches 15 and the product ends
        // exactly at 700.
        const double room = right - width - 5 - x;
        // In both uses the hook ends 10 below the height given for the text: 275 + 33 against 298,
        // and 275 + 10 against 275. A changed drop needs the same change in y.
        const auto hangLeft = [&](double reach, int drop, int y) {
            DrawCommandString(static_cast<double>(x), 275,
                              QStringLiteral("c3 d%1 l%2").arg(drop).arg(std::lround(reach)));
            PrintTextRight(static_cast<int>(std::lround(x - reach - 5)), y, product, 3, 8, 0);
        };
        // A gap of some four letters, so that the product is not read as
        // going on from the line before it.
        const double gap = measureTextWidth(QStringLiteral("MMMMM"), 8, 0);
        // The longest leftward hook that still leaves the gap between the end of the position
        // line, which starts at 20, and the start of the product. A result below 5 means that this
        // row has no room.
        const double besidePosition = x - 5 - width - (20 + measureTextWidth(position, 8, 0) + gap);
        const double besideRecord = x - 5 - width - (20 + measureTextWidth(record, 8, 0) + gap);
        // The longer hook drops 33 and so crosses the row of the position line at 278; x must lie
        // beyond the end of that text for the hook to miss it.
        const bool clearOfPosition = x > 20 + measureTextWidth(position, 8, 0) + 3;
        if (room >= 5) {
            const double reach = std::min(room, 30.0);
            DrawCommandString(static_cast<double>(x), 275, QStringLiteral("c3 d10 r") + QString::number(std::lround(reach)));
            PrintText(static_cast<int>(std::lround(x + reach + 5)), 275, product, 3, 8, 0);
        } else if (clearOfPosition && besideRecord >= 5) {
            hangLeft(std::min(besideRecord, 30.0), 33, 298);
        } else if (besidePosition >= 5) {
            hangLeft(std::min(besidePosition, 30.0), 10, 275);
        } else {
            // The last resort when no row has room: the shortest hook to the right, with the
            // product allowed to run past the margin.
            DrawCommandString(static_cast<double>(x), 275, QStringLiteral("c3 d10 r5"));
            PrintText(static_cast<int>(std::lround(x + 10)), 275, product, 3, 8, 0);
        }
    });
    ignoreErrors([&] { PrintText(20, 278, position, 3, 8, 0); });
    ignoreErrors([&] { PrintText(20, 301, record, 5, 8, 0); });

    // Repeats the sum with the actual numbers in place of the words, reusing `location` and
    // `product` so that both pictures show the same rounding.
    drawWorkedSheet(148, [&] {
        ignoreErrors([&] {
            const int end = DrawFraction(10, 30, 8, QStringLiteral("Record location"), 9, -1,
                                         plain(S) + QStringLiteral(" - ") + plain(K), plain(R), 0);
            PrintText(end + 10, 30, QStringLiteral("+ ") + plain(B) + QStringLiteral(" = ") + location, 9, 8, 0);
        });
        ignoreErrors([&] {
            // Inside the callback the cursor is that of the current picture. Here the hook is a
            // fixed 30 to the right, without the search for room made on the main picture.
            const double x = CurrentPicture->CurrentX() - 5;
            DrawCommandString(static_cast<double>(x), 45, QStringLiteral("c9 d10 r30"));
            PrintText(static_cast<int>(std::lround(x + 35)), 47, product, 9, 8, 0);
        });
        ignoreErrors([&] {
            // Without a located record there is no position to work out, so this last line is left
            // off the sheet.
            if (!located) return;
            PrintText(10, 60,
                      QStringLiteral("Record position in Bucket = (") + plain(static_cast<double>(before)) +
                          QStringLiteral(" /") + plain(R) + QStringLiteral(" ") + Times + plain(R) +
                          QStringLiteral(")") + QStringLiteral(" + 1 = ") +
                          plain(static_cast<double>(before + 1)),
                      9, 8, 0);
        });
    });
}

}  // namespace tavimo
