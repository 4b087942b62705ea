// The sorting, merging, searching, array, stack and queue pages of the data
// structures window.
#include "topics/data/datastructures.h"

#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/shownfigures.h"
#include "shell/frameservices.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavimo {

using platform::ignoreErrors;
using platform::Str;

namespace {

// The number text with a blank before a non-negative number, for counts and indexes.
QString Str(int n) { return platform::Str(static_cast<double>(n)); }

QString twoPlaces(double value) { return platform::Format(value, QStringLiteral("#0.00")); }

// A value the student typed in the number-to-text form, a blank before it
// and no 0 before its point, with every digit typed and never in exponent
// form: " 12.345678", " .0000125".
QString typedStr(double value) {
    QString text = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

// A sorting value with its sign always shown.
QString signedValue(double value) {
    const QString text = twoPlaces(value);
    return text.startsWith(u'-') ? text : QStringLiteral("+") + text;
}

// A record of a merged file: its value, or EOF for the end-of-file record.
QString recordText(double value) {
    return value == DataStructures::EofRecord ? QStringLiteral("EOF") : twoPlaces(value);
}

int wholeNumber(double value) { return static_cast<int>(platform::roundHalfEven(value)); }

// A record of a file to merge, from 10.00 to 99.00: held at the two places
// the page shows, so that each comparison of the merge reads true.
double mergeRecord(double rnd) { return static_cast<double>(platform::roundShown(rnd * 89 + 10, 2)); }

// A box with its black shadow, drawn as two filled boxes: black 2 units right
// and down, the colour over it.
void shadowedBox(double x, double y, double width, double height, platform::OleColor colour) {
    DrawLine(0, x + 2, y + 2, 0, width, height, 0, QStringLiteral("BF"));
    DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF"));
}

// Sorts positions 0 to last of an array into descending order by exchanges.
void sortDescending(platform::BoundedArray<double>& values, int last) {
    for (int i = 0; i <= last - 1; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (values[j] > values[i]) std::swap(values[i], values[j]);
}

}  // namespace

// ---- Sorting ------------------------------------------------------------------------

namespace {
// Sorts positions 0 to n - 1 by exchanges, ascending or descending: each
// position is compared with every later one and the pair exchanged when out
// of order. `exchanging(i, j, count)` sees each pair before it is exchanged,
// with the exchanges counted so far, this one included; returns the count.
template <class Exchanging>
int exchangeSort(platform::BoundedArray<double>& values, int n, bool descending, Exchanging exchanging) {
    int count = 0;
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            const bool exchange = descending ? values[j] > values[i] : values[j] < values[i];
            if (!exchange) continue;
            ++count;
            exchanging(i, j, count);
            std::swap(values[i], values[j]);
        }
    }
    return count;
}
}  // namespace

void DataStructures::NewSortValues() {
    ignoreErrors([&] {
        platform::Randomize();
        // Every position the page can sort takes a value of the range, so
        // that no value from outside the range chosen is ever shown. Each is
        // held at the two places the page shows, so that every comparison,
        // exchange and count follows from the figures a student reads.
        for (int i = 0; i <= 24; ++i)
            UnsortedValues[i] = static_cast<double>(platform::roundShown(MinRange + (MaxRange - MinRange) * platform::Rnd(), 2));
    });
    sortUnsortedValues();
}

void DataStructures::ReverseSortDirection() {
    DirectionFlag = DirectionFlag ? 0 : -1;
    for (int i = 0; i <= 24; ++i) UnsortedValues[i] = DataValues[i];
    sortUnsortedValues();
    showSortDirection();
}

void DataStructures::sortUnsortedValues() {
    for (int i = 0; i <= 24; ++i) DataValues[i] = UnsortedValues[i];
    exchangeSort(DataValues, std::min(sortCount(), 25), DirectionFlag != 0, [](int, int, int) {});
}

void DataStructures::showSortDirection() {
    ignoreErrors([&] {
        Trigger(0).setText(DirectionFlag ? QStringLiteral("Sort Ascending") : QStringLiteral("Sort Descending"));
    });
}

namespace {
// The sorting page: the first row, the row pitch, and the lowest y the notes
// under the columns may start at so that they end inside the picture.
constexpr int SortFirstRow = 30;
constexpr int SortRowPitch = 12;
constexpr int SortNotesLowest = 270;
}  // namespace

int DataStructures::sortRowY(int k) const {
    const int n = std::min(sortCount(), 25);
    // The last row ends above the notes' first line (15 above their y).
    const double room = SortNotesLowest - 15 - 13 - SortFirstRow;
    const double pitch = n > 1 ? std::min<double>(SortRowPitch, room / (n - 1)) : SortRowPitch;
    return SortFirstRow + static_cast<int>(std::lround(pitch * k));
}

void DataStructures::PrintArrayColumn(const platform::BoundedArray<double>& values, int x, platform::OleColor colour) {
    DrawXOffset = 50;
    const int n = sortCount();
    for (int k = 0; k <= n - 1; ++k) PrintTextRight(x, sortRowY(k), signedValue(values[k]), colour, 8, 0);
}

void DataStructures::DrawBubbleSort() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Data Sorting.")); });
    setCalcboxHeight(267);
    Calcbox->Cls();
    Picture1->Cls();
    toPicture();
    const int n = std::min(sortCount(), 25);
    ignoreErrors([] { PrintText(20, 10, QStringLiteral("Data values."), 0, 8, 0); });
    for (int k = 0; k <= n - 1; ++k) {
        ignoreErrors([&] {
            PrintTextRight(30, sortRowY(k), QString::number(k), 0, 8, 0);
            PrintTextRight(90, sortRowY(k), signedValue(UnsortedValues[k]), 4, 8, 0);
        });
    }
    const int yEnd = n > 0 ? sortRowY(n - 1) + SortRowPitch : SortFirstRow;
    for (int x : {100, 205, 320, 430})
        ignoreErrors([&] { DrawCommandString(x, yEnd / 2 + 10, QStringLiteral("c0 r20 u5 f10 g10 u5 l20 u10")); });

    const bool descending = DirectionFlag != 0;
    if (n >= 2)
        ignoreErrors([&] {
            PrintText(450, 10, descending ? QStringLiteral("Descending order") : QStringLiteral("Ascending order"), 0, 8, 0);
        });
    // The sort worked again on a copy of the values: the exchanges written
    // out and the partly sorted columns, from the state the page shows.
    platform::BoundedArray<double> values(0, 25);
    for (int i = 0; i <= 24; ++i) values[i] = UnsortedValues[i];
    const int count = exchangeSort(values, n, descending, [&](int i, int j, int exchanges) {
        if (exchanges <= 16) {
            ignoreErrors([&] {
                toCalcbox(CalcboxSized);
                PrintText(10, 15, QStringLiteral("Data values and position in array."), 9, 8, 0);
                const int y = 20 + 14 * exchanges;
                PrintText(10, y, twoPlaces(values[i]), 9, 8, 0);
                // The rule the sort applies: equal values stay where they are.
                PrintText(60, y, descending ? QStringLiteral("is < ") : QStringLiteral("is > "), 9, 8, 0);
                // Each column starts in its place, or further right where
                // the larger letters of a zoom step need the room.
                const auto after = [](int place, int gap) {
                    return std::max(place, static_cast<int>(std::ceil(CurrentSurface().CurrentX())) + gap);
                };
                PrintText(after(90, 2), y, twoPlaces(values[j]), 9, 8, 0);
                PrintText(after(140, 8), y, QStringLiteral("swap ") + Str(i) + QStringLiteral(" and ") + Str(j), 9, 8, 0);
            });
            toPicture();
        }
        // Snapshots of the array after 2, 5 and 9 exchanges.
        if (exchanges == 3) ignoreErrors([&] { PrintArrayColumn(values, 185, 2); });
        if (exchanges == 6) ignoreErrors([&] { PrintArrayColumn(values, 295, 2); });
        if (exchanges == 10) ignoreErrors([&] { PrintArrayColumn(values, 410, 2); });
    });
    ignoreErrors([&] { PrintArrayColumn(values, 520, 1); });
    ignoreErrors([&] {
        const int v = std::min(static_cast<int>(platform::roundHalfEven(Picture1->CurrentY() + 20)), SortNotesLowest);
        PrintText(10, v - 15, QStringLiteral("Array"), 0, 8, 0);
        PrintText(10, v, QStringLiteral("position."), 0, 8, 0);
        DrawCommandString(136, v - 15, QStringLiteral("c0 f5 r135 f5 e5 r135 e5"));
        PrintText(220, v, QStringLiteral("Partially sorted data."), 0, 8, 0);
        PrintText(480, v - 15, QStringLiteral("Sorted data."), 0, 8, 0);
        PrintText(120, v + 30, QStringLiteral("No. interchanges required to complete sort is ") + Str(count), 5, 8, 0);
    });
    toPicture();
}

// ---- Merging ------------------------------------------------------------------------

void DataStructures::NewMergeFiles() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Data Merging.")); });
    setCalcboxHeight(334);
    const int s1 = wholeNumber(FileSize1);
    const int s2 = wholeNumber(FileSize2);
    ignoreErrors([&] {
        platform::Randomize();
        for (int i = 0; i <= s1; ++i) DataValues[i] = mergeRecord(platform::Rnd());
        sortDescending(DataValues, s1);
    });
    ignoreErrors([&] {
        platform::Randomize();
        for (int i = 0; i <= s2; ++i) MergeFile2[i] = mergeRecord(platform::Rnd());
        sortDescending(MergeFile2, s2);
    });
    ignoreErrors([&] { DrawMerge(); });
    CurrentPicture = Calcbox;
    DrawXOffset = 0;
    DrawYScale = 1;
}

void DataStructures::DrawMerge() {
    Calcbox->Cls();
    Picture1->Cls();
    toPicture();
    const int s1 = wholeNumber(FileSize1);
    const int s2 = wholeNumber(FileSize2);
    // The rows stand 12 units apart, closer where two long files would
    // reach past the foot of the picture: file #2's box ends 92 units below
    // the rows of both files.
    const double foot = (Picture1->ScaleTop() + Picture1->ScaleHeight()) / DrawYScale - 2;
    const double pitch = s1 + s2 > 0 ? static_cast<double>(std::min(12.0, (foot - 92) / (s1 + s2))) : 12.0;
    const auto row = [&](int first, int k) { return static_cast<int>(std::lround(first + pitch * k)); };

    // File #1 and its EOF record.
    ignoreErrors([&] {
        shadowedBox(60, 5, 135, FileSize1 * pitch + 40, 11);
        PrintText(70, 10, QStringLiteral("Sorted data file #1."), 0, 8, 0, 1);
    });
    for (int k = 0; k <= s1 - 1; ++k) {
        ignoreErrors([&] {
            PrintTextRight(80, row(30, k), QString::number(k), 0, 8, 0);
            PrintTextRight(140, row(30, k), twoPlaces(DataValues[k]), 4, 8, 0);
        });
    }
    const int yE = row(30, s1);
    ignoreErrors([&] {
        DataValues[s1] = EofRecord;
        PrintTextRight(80, yE, QString::number(s1), 0, 8, 0);
        PrintText(115, yE, QStringLiteral("EOF"), 4, 8, 0);
    });

    // File #2 below it.
    ignoreErrors([&] {
        shadowedBox(60, yE + 20, 135, FileSize2 * pitch + 40, 13);
        PrintText(70, yE + 25, QStringLiteral("Sorted data file #2."), 0, 8, 0, 1);
    });
    for (int k = 0; k <= s2 - 1; ++k) {
        ignoreErrors([&] {
            PrintTextRight(80, row(yE + 45, k), QString::number(k), 0, 8, 0);
            PrintTextRight(140, row(yE + 45, k), twoPlaces(MergeFile2[k]), 1, 8, 0);
        });
    }
    ignoreErrors([&] {
        MergeFile2[s2] = EofRecord;
        PrintTextRight(80, row(yE + 45, s2), QString::number(s2), 0, 8, 0);
        PrintText(115, row(yE + 45, s2), QStringLiteral("EOF"), 1, 8, 0);
    });

    // File #3, filled by the merge; a little wider than the sorted files, so
    // that its longer heading stays off the shadow at every Scale Up step.
    ignoreErrors([&] {
        shadowedBox(390, 10, 140, (FileSize1 + FileSize2) * pitch + 60, 14);
        PrintText(400, 15, QStringLiteral("Merged data file #3."), 0, 8, 0, 1);
    });
    platform::BoundedArray<double> merged(0, 30);
    int stepY = 10;
    auto stepText = [&](platform::OleColor colour, const QString& a, const QString& b, const QString& c,
                        const QString& d, const QString& e, const QString& f) {
        ignoreErrors([&] {
            toCalcbox(CalcboxSized);
            stepY += 12;
            const int xs[] = {10, 60, 100, 150, 205, 255};
            const QString texts[] = {a, b, c, d, e, f};
            for (int t = 0; t < 6; ++t) PrintText(xs[t], stepY, texts[t], colour, 8, 0);
        });
        toPicture();
    };
    // A record's line leaves its file level with the record as far as the
    // file's box, past the file's title, then runs to its place in file #3,
    // ending short of the widest value written there (right-aligned, so at a
    // larger step its first digits reach further left).
    QStringList values;
    for (int k = 0; k < s1; ++k) values << twoPlaces(DataValues[k]);
    for (int k = 0; k < s2; ++k) values << twoPlaces(MergeFile2[k]);
    int lineEnd = 435;
    ignoreErrors([&] { lineEnd = std::min(lineEnd, 470 - WidestTextWidth(values, 8, 0) - 3); });
    const auto mergeLine = [&](int fromY, int toY) {
        ignoreErrors([&] {
            DrawLine(0, 145, fromY, -1, 195, fromY, 6, QString());
            DrawLine(0, 195, fromY, -1, lineEnd, toY, 6, QString());
        });
    };
    ignoreErrors([&] {
        int i1 = 0;
        int i2 = 0;
        int k = 0;
        double r1 = DataValues[0];
        double r2 = MergeFile2[0];
        // Each pass writes one record; both files end in their EOF record.
        while (k <= s1 + s2) {
            if (r1 == EofRecord && r2 == EofRecord) break;
            if (r1 != EofRecord && (r2 == EofRecord || r1 > r2)) {
                merged[k] = r1;
                mergeLine(row(37, i1), row(55, k));
                stepText(1, recordText(r1), QStringLiteral("is >"), recordText(r2), QStringLiteral("merge "),
                         recordText(r1), QStringLiteral("to file #3"));
                ++k;
                ++i1;
                r1 = DataValues[i1];
            } else {
                merged[k] = r2;
                mergeLine(row(yE + 49, i2), row(55, k));
                stepText(4, recordText(r1), QStringLiteral("is <= "), recordText(r2), QStringLiteral("merge "),
                         recordText(r2), QStringLiteral("to file #3"));
                ++k;
                ++i2;
                r2 = MergeFile2[i2];
            }
        }
        merged[k] = EofRecord;
    });
    for (int m = 0; m <= s1 + s2 - 1; ++m)
        ignoreErrors([&] { PrintTextRight(470, row(50, m), twoPlaces(merged[m]), 2, 8, 0); });
    ignoreErrors([&] { PrintText(445, row(50, s1 + s2), QStringLiteral("EOF"), 2, 8, 0); });
}

// ---- Searching ----------------------------------------------------------------------

void DataStructures::DrawBinarySearch() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Data Searching.")); });
    setCalcboxHeight(167);
    int sized = 0;
    const int n = std::min(wholeNumber(SearchArraySize), 24);
    ignoreErrors([&] { shadowedBox(40, 3, 235, SearchArraySize * 12 + 20, 14); });

    // The estimate: the most comparisons a binary search of the file can
    // make, the whole part of log2 of its size plus one.
    ignoreErrors([&] {
        const double records = std::floor(static_cast<double>(MainFileSize));
        const double c = records >= 1 ? std::floor(std::log2(records)) + 1 : 0;
        const QString estimate = FormatDecimal(static_cast<double>(c), -1);
        PrintText(300, 50, QStringLiteral("Approximate number of comparisons to"), 0, 8, 0);
        PrintText(300, 70,
                  QStringLiteral("search a file containing ") + Str(MainFileSize) +
                      (MainFileSize == 1 ? QStringLiteral(" record.") : QStringLiteral(" records.")),
                  0, 8, 0);
        int w = PrintSubSupText(300, 90, QStringLiteral("= Logsub(2)"), 0, 8, 0);
        PrintText(300 + w + 3, 90, QStringLiteral(" (No records) + 1"), 0, 8, 0);
        w = PrintSubSupText(300, 110, QStringLiteral("= Logsub(2)"), 0, 8, 0);
        PrintText(300 + w + 3, 110,
                  QStringLiteral("(") + platform::numberText(MainFileSize) + QStringLiteral(") + 1 = ") + estimate, 0, 8, 0);
    });

    for (int i = 0; i <= n; ++i) {
        ignoreErrors([&] {
            PrintTextRight(180, 5 + 12 * i, QString::number(i), 0, 8, 0);
            PrintTextRight(240, 5 + 12 * i, twoPlaces(DataValues[i]), 4, 8, 0);
        });
    }

    static constexpr platform::OleColor StepColours[] = {12, 9, 4, 1, 2};
    int low = 0;
    int high = n;
    int step = 0;
    int previousY = 0;
    bool found = false;
    int mid = 0;
    while (low <= high) {
        mid = (low + high) / 2;
        ++step;
        const platform::OleColor colour = StepColours[std::min(step, 5) - 1];
        const int ym = 12 * mid + 10;
        ignoreErrors([&] {
            if (step == 1) {
                DrawLine(0, 60, ym, 0, 100, 0, colour, QString());
            } else {
                const int xs = 155 - 10 * step;
                DrawLine(0, xs, previousY + 2, -1, xs, ym, colour, QString());
                DrawLine(0, xs, previousY + 2, -1, 150, previousY + 2, colour, QString());
                DrawLine(0, xs, ym, 0, 10 * step, 0, colour, QString());
            }
            DrawArrowRight(160, ym, colour, 6);
            PrintText(50, ym - 5, QString::number(step), colour, 8, 0);
        });
        previousY = ym;
        // The value as the array shows it, to two places: the search compares
        // the figures the student reads, the typed value with all its digits.
        const double value = platform::Val(twoPlaces(DataValues[mid]));
        if (SearchValue == value) {
            found = true;
            break;
        }
        const bool forward = SearchValue > value;
        ignoreErrors([&] {
            toCalcbox(sized);
            PrintText(10, 14 * step + 10,
                      Str(step) + QStringLiteral("   ") + typedStr(SearchValue) +
                          (forward ? QStringLiteral(" > ") : QStringLiteral(" < ")) + Str(value) +
                          (forward ? QStringLiteral(" move forward, divide search area by 2")
                                   : QStringLiteral(" move back, divide search area by 2")),
                      9, 8, 0);
        });
        toPicture();
        if (forward) low = mid + 1;
        else high = mid - 1;
    }

    // The result in its box, which grows to the right to hold a long
    // value sought and moves left where it would pass the picture's edge.
    const auto resultBox = [](int x, int width, platform::OleColor colour, const QString& text, platform::OleColor ink) {
        constexpr int RightEdge = 645;
        const int needed = PrintTextWidth(text, 10, -1) + 10;
        const int w = std::max(width, needed);
        const int left = std::max(0, std::min(x, RightEdge - w));
        shadowedBox(left, 190, w, 23, colour);
        PrintText(left + 5, 192, text, ink, 10, -1);
    };
    if (found) {
        ignoreErrors([&] {
            resultBox(290, 264, 12, typedStr(SearchValue) + QStringLiteral(" found at location ") + Str(mid), 15);
        });
        ignoreErrors([&] {
            toCalcbox(sized);
            PrintText(10, 14 * step + 10,
                      Str(step) + QStringLiteral("   ") + typedStr(SearchValue) + QStringLiteral(" found at location ") + Str(mid),
                      9, 8, 0);
        });
    } else {
        ignoreErrors([&] {
            resultBox(300, 240, 11, typedStr(SearchValue) + QStringLiteral(" is not in the array"), 9);
        });
        ignoreErrors([&] {
            toCalcbox(sized);
            PrintText(150, 14 * step + 35, typedStr(SearchValue) + QStringLiteral(" not found."), 9, 8, 0);
        });
    }
    toPicture();
}

// ---- The array ----------------------------------------------------------------------

void DataStructures::DrawArraySum() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Data Array.")); });
    const double a = SalesArraySize;
    const double s = StartIndex;
    const double c = Counter;
    const double r = ResultIndex;
    ignoreErrors([&] {
        DrawLine(0, 175, 20, 0, 110, 273, 11, QStringLiteral("BFS"));
        DrawLine(0, 175, 11 * s + 50, 0, 110, 11 * c, 13, QStringLiteral("BF"));
        DrawLine(0, 175, 11 * r + 50, 0, 110, 11, 10, QStringLiteral("BF"));
    });
    ignoreErrors([] {
        PrintText(320, 117, QStringLiteral("Example."), 0, 8, 0, 1);
        PrintText(320, 132, QStringLiteral("Add a group of numbers from"), 0, 8, 0);
        PrintText(320, 145, QStringLiteral("the array and store result in location 'n'"), 0, 8, 0);
        PrintText(320, 165, QStringLiteral("1. Select size of array."), 0, 8, 0);
        PrintText(320, 178, QStringLiteral("2. First location (index)."), 0, 8, 0);
        PrintText(320, 190, QStringLiteral("3. Add selected range (counter)."), 0, 8, 0);
        PrintText(320, 202, QStringLiteral("4. Location of result (index)."), 0, 8, 0);
    });
    ignoreErrors([&] {
        PrintText(195, 22, QStringLiteral("Sales (") + Str(a) + QStringLiteral(" )"), 1, 8, 0);
        PrintText(178, 36, QStringLiteral("Index."), 1, 8, 0);
        PrintText(221, 36, QStringLiteral("Content."), 1, 8, 0);
    });
    setCalcboxHeight(c >= 10 ? 267 : 148);
    for (int row = 0; row <= 21; ++row) {
        ignoreErrors([&] {
            PrintTextRight(195, 50 + 11 * row, QString::number(row), 1, 8, 0);
            PrintText(227, 50 + 11 * row, twoPlaces(DataValues[row]), 1, 8, 0);
        });
    }
    ignoreErrors([&] {
        PrintText(350, 30, QStringLiteral("Array size.") + Str(a), 1, 8, -1);
        PrintText(350, 50, QStringLiteral("Start Index.") + Str(s), 9, 8, -1);
        PrintText(350, 70, QStringLiteral("Counter.") + Str(c), 5, 8, -1);
        PrintText(350, 90, QStringLiteral("Result location") + Str(r), 2, 8, -1);
    });
    ignoreErrors([&] {
        DrawLine(0, 130, 11 * s + 55, 0, 35, 0, 0, QString());
        PrintText(60, static_cast<int>(11 * s + 49), QStringLiteral("Start Index"), 9, 8, 0);
        DrawArrowRight(170, static_cast<int>(11 * s + 55), 9, 6);
    });

    // The addition, worked on Calcbox.
    double sum = 0;
    int sized = 0;
    ignoreErrors([&] {
        toCalcbox(sized);
        int h = 0;
        const int first = wholeNumber(s);
        if (c != 1) {
            const int last = static_cast<int>(platform::roundHalfEven(s + c - 1));
            for (int i = first; i <= last; ++i) {
                ignoreErrors([&] {
                    PrintText(20, h + 25, QStringLiteral("Index ") + Str(i), 9, 8, 0);
                    const double v = DataValues[i];  // a position past the array is skipped
                    sum += v;
                    PrintText(95, h + 25, twoPlaces(v), 9, 8, 0);
                });
                h += 12;
            }
            ignoreErrors([&] {
                DrawLine(0, 140, 25, 0, 5, 5, 9, QString());
                const double half = static_cast<double>(h) / 2 - 10;
                const double by[][2] = {{0, half}, {5, 5}, {-5, 5}, {0, half}, {-5, 5}};
                for (const auto& d : by) DrawLine(-2, 0, 0, 0, d[0], d[1], 9, QString());
            });
        } else {
            ignoreErrors([&] {
                sum = DataValues[first];
                PrintText(20, 26, QStringLiteral("Index ") + Str(s) + QStringLiteral("   ") + twoPlaces(sum), 9, 8, 0);
            });
        }
        PrintText(160, h / 2 + 15,
                  QStringLiteral(" = ") + twoPlaces(sum) + QStringLiteral("   Stored in location ") + Str(r), 9, 8, 0);
    });
    toPicture();

    ignoreErrors([&] {
        // The content cell of the result row cleared for the sum, from the
        // column's divider: the index ends just left of it.
        DrawLine(0, 200, 11 * r + 50, 0, 85, 11, 10, QStringLiteral("BF"));
        DrawLine(0, 175, 20, 0, 110, 273, 1, QStringLiteral("B"));
        for (int y = 50; y <= 281; y += 11) DrawLine(0, 175, y, 0, 110, 0, 3, QString());
        DrawLine(0, 200, 50, -1, 200, 292, 1, QString());
        PrintTextRight(258, static_cast<int>(11 * r + 50), twoPlaces(sum), 1, 8, 0);
    });
    ignoreErrors([&] {
        DrawLine(0, 169, 11 * a + 51, 0, 120, 300, 15, QStringLiteral("BF"));
        DrawLine(0, 178, 11 * a + 51, 0, 109, 2, 0, QStringLiteral("BF"));
    });
}

// ---- Stack and queue ------------------------------------------------------------------

namespace {

// The rows of a stack or queue column (the row number and the item held),
// and the size and the number of items under it.
void drawHeldItems(const platform::BoundedArray<double>& items, const QString& sizeText, double size,
                   const QString& countText, int count) {
    for (int row = 0; row <= 21; ++row) {
        ignoreErrors([&] {
            PrintTextRight(245, 50 + 11 * row, QString::number(row), 8, 8, 0);
            PrintText(277, 50 + 11 * row, twoPlaces(items[row]), 15, 8, 0);
        });
    }
    ignoreErrors([&] {
        PrintText(20, 265, sizeText + Str(size), 2, 8, -1);
        PrintText(20, 280, countText + Str(count), 12, 8, -1);
    });
}

// The grid over the column and the capacity: rows past the size hidden and a
// bar closing the column; `coverX` is where the hiding box starts.
void drawColumnGridAndCapacity(double size, int coverX) {
    ignoreErrors([&] {
        DrawLine(0, 250, 50, 0, 85, 273, 11, QStringLiteral("B"));
        for (int y = 50; y <= 281; y += 11) DrawLine(0, 250, y, 0, 85, 0, 11, QString());
    });
    ignoreErrors([&] {
        DrawLine(0, coverX, 11 * size + 51, 0, 340 - coverX, 300, 15, QStringLiteral("BF"));
        DrawLine(0, 253, 11 * size + 51, 0, 84, 1, 0, QStringLiteral("BF"));
    });
}

// A buffer box: a filled box with shadow and a border, with the value in it.
void drawBufferBox(int x, int y, platform::OleColor fill, platform::OleColor border, double value, int textY) {
    DrawLine(0, x, y, 0, 80, 30, fill, QStringLiteral("BFS"));
    DrawLine(0, x, y, 0, 80, 30, border, QStringLiteral("B"));
    PrintText(x + 25, textY, twoPlaces(value), border, 8, 0);
}

}  // namespace

void DataStructures::bufferArrowColours(platform::OleColor& in, platform::OleColor& out) const {
    // The arrow of the last action is highlighted.
    if (DirectionFlag) {
        in = 4;
        out = 8;
    }
}

void DataStructures::DrawStackDiagram() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Data Stack.")); });
    ignoreErrors([&] {
        DrawLine(0, 250, 51, 0, 85, 273, 2, QStringLiteral("BFS"));
        DrawLine(0, 250, 51, 0, 85, 11.0 * StackDepth, 12, QStringLiteral("BF"));
        PrintText(260, 35, QStringLiteral("Data Stack."), 0, 8, 0);
    });
    drawHeldItems(StackItems, QStringLiteral("Stack size = "), StackSize, QStringLiteral("Stacked data items = "), StackDepth);
    platform::OleColor in = 8;
    platform::OleColor out = 1;
    bufferArrowColours(in, out);
    if (StackDepth > 0) {
        ignoreErrors([&] {
            DrawLine(0, 185, 11 * StackDepth + 44, 0, 35, 0, 0, QString());
            PrintText(100, 11 * StackDepth + 38, QStringLiteral("Stack Pointer"), 9, 8, 0);
            DrawArrowRight(227, 11 * StackDepth + 44, 9, 6);
        });
    }
    ignoreErrors([&] {
        PrintText(442, 10, QStringLiteral("Data in Buffer"), 4, 8, 0);
        drawBufferBox(440, 25, 14, 4, BufferValue, 35);
        DrawLine(0, 350, 53, 0, 90, -20, in, QString());
        DrawWedge(350, 53, 1, in, 7);
    });
    ignoreErrors([&] {
        PrintText(442, 90, QStringLiteral("Data out Buffer"), 1, 8, 0);
        drawBufferBox(440, 105, 11, 1, OutBufferValue, 115);
        DrawLine(0, 350, 57, 0, 90, 55, out, QString());
        DrawWedge(420, 100, 116, out, 8);
    });
    drawColumnGridAndCapacity(StackSize, 220);
}

void DataStructures::DrawQueue() {
    ignoreErrors([&] { setPageCaption(QStringLiteral("Data Queues.")); });
    ignoreErrors([&] {
        DrawLine(0, 250, 51, 0, 85, 273, 13, QStringLiteral("BFS"));
        DrawLine(0, 250, 51, 0, 85, 11.0 * QueueCount, 9, QStringLiteral("BF"));
    });
    drawHeldItems(QueueItems, QStringLiteral("Queue size = "), QueueSize, QStringLiteral("Queued data items = "), QueueCount);
    platform::OleColor in = 8;
    platform::OleColor out = 1;
    bufferArrowColours(in, out);
    ignoreErrors([] {
        // High enough to stay clear of the rear pointer's label over the
        // first queued item.
        DrawLine(0, 185, 24, 0, 50, 31, 9, QString());
        PrintText(150, 16, QStringLiteral("Front"), 9, 8, 0);
        PrintText(150, 28, QStringLiteral("Pointer"), 9, 8, 0);
        DrawWedge(235, 55, 125, 9, 7);
    });
    if (QueueCount > 0) {
        const int yq = 11 * QueueCount;
        ignoreErrors([&] {
            PrintText(42, yq + 20, QStringLiteral("Data in Buffer"), 4, 8, 0);
            PrintText(135, yq + 30, QStringLiteral("Rear Pointer"), 2, 8, 0);
            drawBufferBox(40, yq + 34, 14, 4, BufferValue, yq + 42);
            DrawLine(0, 120, yq + 44, 0, 110, 0, in, QString());
            DrawArrowRight(230, yq + 44, in, 6);
        });
    }
    ignoreErrors([&] {
        PrintText(442, 30, QStringLiteral("Data out Buffer"), 1, 8, 0);
        drawBufferBox(440, 45, 11, 1, OutBufferValue, 55);
        DrawLine(0, 335, 57, 0, 100, 0, out, QString());
        DrawArrowRight(440, 57, out, 6);
    });
    // The cover over the rows past the size reaches left of their numbers,
    // which end at the column and grow leftwards at a larger step.
    int coverX = 230;
    ignoreErrors([&] { coverX = std::min(coverX, 245 - PrintTextWidth(QStringLiteral("21"), 8, 0) - 2); });
    drawColumnGridAndCapacity(QueueSize, coverX);
    CurrentPicture = Calcbox;
    DrawXOffset = 0;
    DrawYScale = 1;
}

}  // namespace tavimo
