// The character codes page with its key handler, and the disk drives page.
#include "library/arrows.h"
#include "library/binaryhex.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formula.h"
#include "library/shared.h"
#include "library/text.h"
#include "library/workedvalue.h"
#include "platform/ansi.h"
#include "platform/runtimeerror.h"
#include "topics/systems/computerhardware.h"

#include <utility>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

// The multiplication sign of the code page, with the blanks the formulas put around it.
QString times() { return QString(platform::ansiChar(215)); }

// The surface's current x, where the last text or fraction ended.
int currentX() {
    int x = 0;
    ignoreErrors([&] { x = platform::CInt(CurrentSurface().CurrentX()); });
    return x;
}

}  // namespace

// ---- Forms of a character code ---------------------------------------------------

QString ComputerHardware::binaryOf(int code) { return DecimalToBinary(QString::number(code), 8); }

QString ComputerHardware::hexOf(int code) { return QString::number(code, 16).toUpper(); }

QString ComputerHardware::characterOf(int code) { return QString(platform::ansiChar(code)); }

// ---- Character codes ---------------------------------------------------------------

void ComputerHardware::DrawCharacterCodes() {
    m_lastKeyPointerShown = false;
    ignoreErrors([&] { Picture1->setFocus(); });
    ignoreErrors([] { CurrentPicture->setToolTip(QStringLiteral("Enter data from your keyboard.")); });
    // The keyboard encoder with its row and column lines.
    ignoreErrors([] { DrawLine(0, 120, 50, 0, 150, 50, 0, QStringLiteral("B")); });
    ignoreErrors([] { PrintText(145, 68, QStringLiteral("Keyboard Encoder"), 0, 8, 0); });
    ignoreErrors([] { PrintText(230, 120, QStringLiteral("Type a simple message."), 5, 10, -1); });
    for (int y = 60; y <= 90; y += 10) ignoreErrors([&] { DrawLine(0, 90, y, 0, 30, 0, 0, QString()); });
    ignoreErrors([] { PrintText(40, 65, QStringLiteral("Rows"), 0, 8, 0); });
    for (int x = 130; x <= 260; x += 10) ignoreErrors([&] { DrawLine(0, x, 30, 0, 0, 20, 0, QString()); });
    ignoreErrors([] { PrintText(165, 15, QStringLiteral("Columns"), 0, 8, 0); });
    // The serial link to the VDU.
    ignoreErrors([] { DrawLine(0, 270, 75, 0, 260, 0, 0, QString()); });
    ignoreErrors([] { DrawArrowRight(530, 75, 0, 7); });
    ignoreErrors([] { PrintText(370, 80, QStringLiteral("Serial interface."), 0, 8, 0); });
    ignoreErrors([&] { DrawVduMonitor(530, 40); });
    ignoreErrors([] { PrintText(575, 25, QStringLiteral("VDU"), 0, 8, 0); });
    // The headings of the list of keys.
    ignoreErrors([] { PrintText(70, 180, QStringLiteral("Binary from Key Encoder"), 12, 7, -1); });
    ignoreErrors([] { PrintText(250, 180, QStringLiteral("Hexadecimal Equivalent"), 9, 7, -1); });
    ignoreErrors([] { PrintText(420, 180, QStringLiteral("Character Generated"), 2, 7, -1); });
    ignoreErrors([] { PrintText(570, 180, QStringLiteral("ASCII Code"), 5, 7, -1); });
    // What the student has typed stays: the list and the VDU's screen.
    if (FirstKeyPending == 0 && KeyHistory[7] != 0) {
        drawTypedKeys();
        for (const VduCharacter& c : m_vduCharacters)
            ignoreErrors([&] { PrintText(530 + c.column, 50 + c.row, characterOf(c.code), 15, 8, 0); });
    }
}

void ComputerHardware::DrawVduMonitor(int x, int y) {
    const QString line;
    const QString box = QStringLiteral("B");
    const QString filled = QStringLiteral("BF");
    ignoreErrors([&] { DrawLine(0, x, y, 0, 120, 75, 7, filled); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, 120, 75, 0, box); });
    ignoreErrors([&] { DrawLine(0, x + 5, y + 5, 0, 110, 65, 3, filled); });
    // The screen's sunken edge.
    ignoreErrors([&] { DrawLine(0, x + 6, y + 5, 0, 109, 0, 0, line); });
    ignoreErrors([&] { DrawLine(0, x + 5, y + 6, 0, 0, 64, 0, line); });
    ignoreErrors([&] { DrawLine(0, x + 5, y + 70, 0, 110, 0, 15, line); });
    ignoreErrors([&] { DrawLine(0, x + 115, y + 5, 0, 0, 65, 15, line); });
    // The stand.
    ignoreErrors([&] { DrawLine(0, x + 35, y + 76, 0, 50, 5, 7, filled); });
}

void ComputerHardware::characterCodesKey(int code) {
    if (FirstKeyPending == -1) {
        VduRow = 0;
        VduColumn = 0;
        FirstKeyPending = 0;
        m_vduCharacters.clear();
    }
    KeyHistory[8] = static_cast<std::int16_t>(code);
    for (size_t i = 0; i + 1 < KeyHistory.size(); ++i) KeyHistory[i] = KeyHistory[i + 1];
    KeyHistory[9] = 0;
    drawTypedKeys();
    // The VDU: nine characters a line, four lines a screen.
    VduColumn = static_cast<std::int16_t>(VduColumn + 11);
    if (VduColumn > 99) {
        VduRow = static_cast<std::int16_t>(VduRow + 12);
        VduColumn = 11;
    }
    if (VduRow > 36) {
        VduRow = 0;
        m_vduCharacters.clear();
        ignoreErrors([&] { DrawLine(0, 537, 47, 0, 105, 62, 3, QStringLiteral("BF")); });
    }
    m_vduCharacters.push_back({VduColumn, VduRow, static_cast<std::int16_t>(code)});
    ignoreErrors([&] { PrintText(530 + VduColumn, 50 + VduRow, characterOf(code), 15, 8, 0); });
}

// The keys typed as the page shows them: the newest key's code on the serial
// link, the list of the last seven keys with the newest on the yellow bar and
// the pointer at it. Drawn by every key, and by every drawing of the page
// once a key was typed, so that a Scale Up or Down keeps them.
void ComputerHardware::drawTypedKeys() {
    const QString filled = QStringLiteral("BF");
    const int newest = KeyHistory[7];
    // The code on the serial link, over the previous one.
    ignoreErrors([&] { DrawLine(0, 345, 58, 0, 100, 14, 15, filled); });
    ignoreErrors([&] { PrintText(350, 60, binaryOf(newest), 12, 8, 0); });
    // The list, the newest key on the yellow bar. Its rows are cleared from
    // just left of their first column, clear of "Last key press.", which
    // grows past x 95 at a Scale Up step.
    ignoreErrors([&] { DrawLine(0, 140, 200, 0, 555, 140, 15, filled); });
    ignoreErrors([&] { DrawLine(0, 105, 273, 0, 500, 12, 14, filled); });
    for (int n = 1; n <= 7; ++n) {
        const int k = KeyHistory[static_cast<size_t>(n)];
        if (k == 0) continue;
        const int y = 201 + 12 * (n - 1);
        ignoreErrors([&] { PrintText(145, y, binaryOf(k), 12, 8, 0); });
        ignoreErrors([&] { PrintText(300, y, hexOf(k), 9, 8, 0); });
        ignoreErrors([&] { PrintText(460, y, characterOf(k), 2, 8, 0); });
        ignoreErrors([&] { PrintText(560, y, QString::number(k), 5, 8, 0); });
    }
    // The pointer at the newest line stands where the last key left it: drawn
    // again over itself, its text and arrow would only grow darker.
    if (std::exchange(m_lastKeyPointerShown, true)) return;
    ignoreErrors([] { PrintText(10, 260, QStringLiteral("Last key press."), 0, 8, 0); });
    ignoreErrors([] { DrawLine(0, 10, 278, 0, 80, 0, 0, QString()); });
    ignoreErrors([] { DrawArrowRight(90, 278, 0, 7); });
}

void ComputerHardware::clearCharacterScreen() {
    FirstKeyPending = -1;
    m_vduCharacters.clear();
    for (size_t i = 1; i < KeyHistory.size(); ++i) KeyHistory[i] = 0;
}

// ---- Disk drives -------------------------------------------------------------------

ComputerHardware::DiskFigures ComputerHardware::diskFigures() const {
    // Worked in double from the values as typed, so that the figures are
    // the sums of the worked lines to their last place.
    const double speed = DiskRotationSpeed;
    const double seek = DiskSeekTime;
    DiskFigures f{};
    // The entry keeps the speed at one revolution a minute or more; a speed
    // without a revolution has no delay and no rate to show.
    double delay = 0;
    if (speed > 0) {
        delay = 0.5 * 60 / speed;
        f.rotationDelay = delay;
        f.transferRate = speed / 60 * (DiskBytesPerSector * DiskSectors);
    }
    f.accessTime = delay + seek;
    f.capacity = DiskSurfaces * DiskSectors * DiskTracks * DiskBytesPerSector;
    return f;
}

void ComputerHardware::DrawDiskDrives() {
    const QString line;
    const float aspect = 0.28f;
    // The platters, from the bottom one up, with their tracks, sector gaps
    // and head arms.
    for (int i = 120; i >= 20; i -= 20) {
        const int y = i + 120;
        ignoreErrors([&] { DrawCircle(-3, 260, y, 200, 11, 0, 0, aspect); });
        for (int r = 50; r <= 190; r += 20) ignoreErrors([&] { DrawCircle(4, 260, y, r, 1, 0, 0, aspect); });
        for (int a = 1; a <= 334; a += 37) {
            ignoreErrors([&] {
                DrawCircle(-4, 260, y, 200, 3, static_cast<float>(a * DegreesToRadians),
                           static_cast<float>((a + 5) * DegreesToRadians), aspect);
            });
        }
        ignoreErrors([&] { DrawLine(0, 350, y, 0, 150, 2, 5, QStringLiteral("BF")); });
        for (int k = 1; k <= 3; ++k) ignoreErrors([&] { DrawLine(0, 350 + k, y - k, 0, 150, 2, 7, line); });
    }
    ignoreErrors([] { DrawLine(0, 350, 140, 0, 10, 3, 12, QStringLiteral("BF")); });

    struct Label {
        const char* text;
        int x, y, colour;
        bool pointer;
        int fromX, fromY, dx, dy;
    };
    const Label labels[] = {
        {"Read/write head (both surfaces)", 150, 72, 12, true, 270, 85, 80, 50},
        {"Sector", 20, 90, 1, true, 35, 104, 80, 30},
        {"Gap", 470, 270, 3, true, 468, 275, -30, -20},
        {"Tracks", 80, 70, 2, true, 95, 84, 80, 30},
        {"Cylinder", 2, 190, 4, false, 0, 0, 0, 0},
    };
    for (const Label& l : labels) {
        ignoreErrors([&] { PrintText(l.x, l.y, QString::fromLatin1(l.text), l.colour, 8, 0); });
        if (l.pointer) ignoreErrors([&] { DrawLine(0, l.fromX, l.fromY, 0, l.dx, l.dy, l.colour, line); });
    }
    ignoreErrors([] { DrawCommandString(70, 140, QStringLiteral("y1 c4 u10 l40 d60 bd15 d60 r40 u10")); });

    // The head-positioning actuator.
    for (int y = 130; y <= 253; ++y) ignoreErrors([&] { DrawCircle(-2, 500, y, 4, 9, 0, 0, aspect); });
    ignoreErrors([] { PrintText(430, 100, QStringLiteral("Head positioning (seek)"), 9, 8, 0); });
    ignoreErrors([&] { DrawLine(0, 515, 190, 0, 40, 0, 9, line); });
    ignoreErrors([] { DrawArrowLeft(515, 190, 9, 7); });
    ignoreErrors([] { DrawArrowRight(555, 190, 9, 7); });

    // The figures and their formulas.
    const DiskFigures f = diskFigures();
    QString accessText;
    QString delayText;
    QString rateText;
    QString capacityText;
    // The access time keeps its places unless it ends there: 30.003 seconds
    // is "30.00s", not "30s".
    const double access = (DiskRotationSpeed > 0 ? 0.5 * 60 / DiskRotationSpeed : 0) + DiskSeekTime;
    ignoreErrors([&] { accessText = KeepPlaces(FormatTime(f.accessTime), access); });
    ignoreErrors([&] { delayText = FormatTime(f.rotationDelay); });
    // The rate and the capacity keep their places too: 44999.55 bytes a
    // second is "45.00Kbytes", not "45Kbytes".
    const double rate = DiskRotationSpeed > 0 ? DiskRotationSpeed / 60 * (DiskBytesPerSector * DiskSectors) : 0;
    ignoreErrors([&] { rateText = KeepPlaces(FormatBytes(f.transferRate), rate); });
    ignoreErrors([&] {
        capacityText = KeepPlaces(FormatBytes(f.capacity), DiskSurfaces * DiskSectors * DiskTracks * DiskBytesPerSector);
    });
    const QString x = times();

    ignoreErrors([] { PrintText(380, 10, QStringLiteral("0.5 = delay time averaging factor."), 8, 8, 0); });
    ignoreErrors([&] {
        const int end = DrawFraction(-10, 10, 8, QStringLiteral("Average rotation delay "), 4, -1,
                                     QStringLiteral("0.5 ") + x + QStringLiteral(" 60 (seconds)"),
                                     QStringLiteral("rotation speed r.p.m."), 0);
        PrintText(end + 10, 10, QStringLiteral(" = ") + delayText, 4, 8, 0);
    });
    ignoreErrors([&] {
        PrintText(-10, 32, QStringLiteral("Data Access Time = Average rotation delay + seek time = ") + accessText, 4,
                  8, 0);
    });
    ignoreErrors([&] {
        PrintText(-10, 55, QStringLiteral("Data Transfer Rate = bytes per sector ") + x + QStringLiteral(" Sectors ") + x,
                  1, 8, 0);
        const int end = DrawFraction(currentX() + 1, 55, 8, QString(), 1, 0, QStringLiteral("rotation speed r.p.m"),
                                     QStringLiteral("60"), 0);
        PrintText(end + 10, 55, QStringLiteral(" = ") + rateText + QStringLiteral("/sec"), 1, 8, 0);
    });
    ignoreErrors([&] {
        PrintText(30, 290,
                  QStringLiteral("Disk Capacity = Surfaces ") + x + QStringLiteral(" Sectors ") + x +
                      QStringLiteral(" Tracks ") + x + QStringLiteral(" Bytes/Sector = ") + capacityText,
                  0, 8, 0);
    });
    ignoreErrors([] {
        PrintText(170, 305, QStringLiteral("In practice top and bottom surfaces of disk pack are not used for data."),
                  8, 8, 0);
    });

    // The worked sums: the values as the student typed them, every digit,
    // and the access time in seconds to the places of its text in ms.
    auto value = [](double v) { return FormatTypedValue(v); };
    const QString sep = QStringLiteral(" ") + x + QStringLiteral(" ");
    drawWorkedSheet(148, [&] {
        ignoreErrors([&] {
            const int end = DrawFraction(10, 30, 8, QStringLiteral("Data Access Time "), 9, -1,
                                         QStringLiteral("0.5 ") + x + QStringLiteral(" 60"), value(DiskRotationSpeed), 0);
            PrintText(end + 10, 30,
                      QStringLiteral(" + ") + value(DiskSeekTime) + QStringLiteral(" = ") +
                          PlainOfUnitText(accessText, access) + QStringLiteral(" = ") + accessText,
                      9, 8, 0);
        });
        ignoreErrors([&] {
            PrintText(10, 65,
                      QStringLiteral("Data Transfer Rate = ") + value(DiskBytesPerSector) + sep + value(DiskSectors) +
                          QStringLiteral(" ") + x,
                      9, 8, 0);
            const int end = DrawFraction(currentX() + 1, 65, 8, QString(), 9, 0, value(DiskRotationSpeed),
                                         QStringLiteral("60"), 0);
            PrintText(end + 10, 65, QStringLiteral(" = ") + rateText + QStringLiteral("/sec"), 9, 8, 0);
        });
        ignoreErrors([&] {
            PrintText(10, 95,
                      QStringLiteral("Disk Capacity = ") + value(DiskSurfaces) + sep + value(DiskSectors) + sep +
                          value(DiskTracks) + sep + value(DiskBytesPerSector) + QStringLiteral(" = ") + capacityText,
                      9, 8, 0);
        });
    });
}

}  // namespace tavimo
