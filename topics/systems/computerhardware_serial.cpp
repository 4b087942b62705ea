// The serial port page and the serial and parallel transfer page: the last
// key typed, sent as a frame of bits.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/draw.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "topics/systems/computerhardware.h"

#include <algorithm>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

float radians(double degrees) { return static_cast<float>(degrees * DegreesToRadians); }

// The pen's place where the last command string stopped, in the units a
// command string starts from.
void continueFromPen(const QString& commands) {
    platform::PictureBox& pic = CurrentSurface();
    DrawCommandString(static_cast<float>(pic.CurrentX() - DrawXOffset), static_cast<float>(pic.CurrentY()), commands);
}

// Draws a bit waveform from where the pen stands: a "0" is low and a "1"
// high, each bit `width` long, with a step of `rise` between the levels.
// `high` is the level the pen stands at, and afterwards the level of the
// last bit.
void drawBits(const QString& bits, int width, int rise, bool& high) {
    const QString along = QStringLiteral("r%1").arg(width);
    for (QChar bit : bits) {
        const bool one = bit == u'1';
        QString commands = along;
        if (one && !high) commands = QStringLiteral("u%1 ").arg(rise) + along;
        if (!one && high) commands = QStringLiteral("d%1 ").arg(rise) + along;
        ignoreErrors([&] { continueFromPen(commands); });
        high = one;
    }
}

QString inverted(const QString& bits) {
    QString out = bits;
    for (QChar& c : out) c = c == u'1' ? u'0' : u'1';
    return out;
}

}  // namespace

// ---- The frames ----------------------------------------------------------------

QString ComputerHardware::serialPortFrame(int code) {
    const QString b = binaryOf(code);
    const bool evenOnes = b.count(u'1') % 2 == 0;
    QString data = b;
    std::reverse(data.begin(), data.end());
    return QStringLiteral("0") + data + (evenOnes ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("1");
}

QString ComputerHardware::serialLine(int code) { return QStringLiteral("1") + binaryOf(code) + QStringLiteral("0"); }

// ---- Serial port -----------------------------------------------------------------

void ComputerHardware::DrawSerialPort() {
    Picture1_KeyPress(65);
    ignoreErrors([] { CurrentPicture->setToolTip(QStringLiteral("Enter data from your keyboard.")); });
}

void ComputerHardware::serialPortKey(int code) {
    const QString b = binaryOf(code);
    const QString f = serialPortFrame(code);
    const QString g = inverted(f);
    const QString line;
    ignoreErrors([] { CurrentSurface().Cls(); });
    ignoreErrors([&] {
        PrintText(30, 10, QStringLiteral("Key-press = Character '") + characterOf(code) + QStringLiteral("' = ") + b,
                  12, 8, 0);
    });
    ignoreErrors([] { PrintText(30, 30, QStringLiteral("RS232 Format '8-bits, odd parity, one stop bit'"), 0, 8, 0); });

    // The digits of a frame under its waveform, in the colours of their parts.
    auto frameDigits = [&](int x0, int y) {
        for (int i = 1; i <= 11; ++i) {
            const int colour = i == 1 ? 4 : i <= 9 ? 2 : i == 10 ? 9 : 1;
            ignoreErrors([&] { PrintText(10 * i + x0, y, f.mid(i - 1, 1), colour, 8, 0); });
        }
    };
    // The transmitter at logic levels, after the previous stop bit.
    bool high = true;
    ignoreErrors([] { DrawCommandString(350, 30, QStringLiteral("c0 r10")); });
    drawBits(f, 10, 25, high);
    frameDigits(352, 56);
    // The receiver, the same frame back at logic levels.
    ignoreErrors([] { DrawCommandString(200, 260, QStringLiteral("c0 r10")); });
    drawBits(f, 10, 25, high);
    frameDigits(202, 286);
    // The line: the idle stop level stands at -12V (the lower trace), so the
    // start bit rises to +12V as the receiver expects.
    high = false;
    ignoreErrors([] { DrawCommandString(240, 190, QStringLiteral("c5 r10")); });
    drawBits(g, 10, 50, high);

    // Pointers and labels of the transmitter's frame.
    struct Pointer {
        const char* text;
        int x, y, colour;
        int fromX, fromY;
        const char* commands;  // nullptr: a straight line by (12, -10)
    };
    const Pointer pointers[] = {
        {"Previous stop bit", 285, 10, 1, 320, 22, "c1 d20 r35 u9"},
        {"Stop bit (HIGH)", 485, 42, 1, 472, 57, nullptr},
        {"Start bit (LOW)", 262, 70, 4, 355, 76, "c4 r9 u9"},
        {"Parity bit", 470, 70, 9, 465, 76, "c9 l9 u9"},
        {"LSB", 340, 90, 2, 365, 95, "c2 r9 u19"},
        {"MSB", 465, 90, 2, 455, 95, "c2 l9 u19"},
        {"8-data bits", 376, 80, 2, 375, 70, "c2 f5 r25 f5 e5 r25 e6"},
    };
    for (const Pointer& p : pointers) {
        ignoreErrors([&] { PrintText(p.x, p.y, QString::fromLatin1(p.text), p.colour, 8, 0); });
        ignoreErrors([&] {
            if (p.commands) DrawCommandString(p.fromX, p.fromY, QString::fromLatin1(p.commands));
            else DrawLine(0, p.fromX, p.fromY, 0, 12, -10, p.colour, line);
        });
    }

    // Level guides.
    struct Guide {
        int x, y, length, colour;
    };
    const Guide guides[] = {{480, 30, 100, 3}, {480, 55, 100, 3}, {140, 260, 65, 3},
                            {140, 285, 65, 3}, {220, 140, 15, 5}, {220, 190, 25, 5}};
    for (const Guide& d : guides) ignoreErrors([&] { DrawLine(2, d.x, d.y, 0, d.length, 0, d.colour, line); });
    struct Caption {
        const char* text;
        int x, y, colour;
    };
    const Caption levels[] = {{"5V", 585, 25, 3},           {"0V", 585, 50, 3},
                              {"5V", 120, 255, 3},          {"0V", 120, 280, 3},
                              {"+12V logic 0", 140, 135, 5}, {"-12V logic 1", 140, 185, 5}};
    for (const Caption& c : levels)
        ignoreErrors([&] { PrintText(c.x, c.y, QString::fromLatin1(c.text), c.colour, 8, 0); });

    // The RS232 driver, the cable and the receiver.
    const QString filled = QStringLiteral("BF");
    const QString box = QStringLiteral("B");
    ignoreErrors([&] { DrawLine(0, 123, 73, 0, 100, 50, 0, filled); });
    ignoreErrors([&] { DrawLine(0, 125, 75, 0, 100, 50, 11, filled); });
    ignoreErrors([&] { DrawLine(0, 125, 75, 0, 100, 50, 1, box); });
    ignoreErrors([] { PrintText(135, 90, QStringLiteral("RS232 Driver"), 1, 8, 0); });
    ignoreErrors([] { DrawArrowLeft(226, 98, 6, 7); });
    ignoreErrors([&] { DrawLine(0, 286, 52, 0, 30, 0, 6, line); });
    ignoreErrors([] { DrawCircle(0, 286, 76, 30, 6, radians(90), radians(180)); });
    ignoreErrors([] { DrawCircle(0, 226, 75, 30, 6, radians(270), radians(360)); });
    ignoreErrors([] { DrawCircle(12, 123, 150, 70, 6, radians(90), radians(270)); });
    ignoreErrors([&] { DrawLine(12, 122, 205, 0, 300, 0, 6, line); });
    ignoreErrors([] { DrawCircle(0, 525, 237, 40, 6, radians(270), radians(90)); });
    ignoreErrors([&] { DrawLine(0, 525, 269, 0, -200, 0, 6, line); });
    ignoreErrors([] { DrawArrowLeft(325, 269, 6, 7); });
    ignoreErrors([] { DrawArrowRight(423, 205, 6, 10); });
    // The receiver a little wider than the driver: its name is the longer,
    // and at the first Scale Up step it would reach the right border.
    ignoreErrors([&] { DrawLine(0, 423, 176, 0, 105, 50, 0, filled); });
    ignoreErrors([&] { DrawLine(0, 425, 178, 0, 105, 50, 14, filled); });
    ignoreErrors([&] { DrawLine(0, 425, 178, 0, 105, 50, 12, box); });
    ignoreErrors([] { PrintText(430, 193, QStringLiteral("RS232 Receiver"), 12, 8, 0); });

    // The pattern by which the receiver finds a character.
    ignoreErrors([&] { DrawLine(0, 520, 130, 0, 90, 25, 8, box); });
    ignoreErrors([] { DrawCommandString(500, 130, QStringLiteral("c4 r10 d25 r10 c7 r90 c1 u25 r10")); });
    const Caption pattern[] = {{"Start HIGH to LOW", 475, 115, 4},
                               {"Stop HIGH", 595, 115, 1},
                               {"Don't care", 538, 135, 8},
                               {"Character search pattern", 495, 160, 0}};
    for (const Caption& c : pattern)
        ignoreErrors([&] { PrintText(c.x, c.y, QString::fromLatin1(c.text), c.colour, 8, 0); });
}

// ---- Serial and parallel transfer ------------------------------------------------

void ComputerHardware::DrawSerialAndParallelTransfer() {
    ignoreErrors([] { CurrentPicture->setToolTip(QStringLiteral("Enter data from your keyboard.")); });
    Picture1_KeyPress(65);
}

void ComputerHardware::serialAndParallelKey(int code) {
    const QString b = binaryOf(code);
    const QString s = serialLine(code);
    const QString line;
    ignoreErrors([&] { Picture1->setFocus(); });
    ignoreErrors([] { CurrentSurface().Cls(); });
    ignoreErrors([&] {
        PrintText(300, 250, QStringLiteral("Key press = Character '") + characterOf(code) + QStringLiteral("' = ") + b,
                  12, 10, -1);
    });
    ignoreErrors([] {
        PrintText(300, 10, QStringLiteral("Serial Data Format one start bit, '8 data bits', one stop bit"), 0, 8, 0);
    });

    // The serial waveform; the white overdraw takes away its lead-in.
    bool high = true;
    ignoreErrors([] { DrawCommandString(350, 30, QStringLiteral("c0 r20 ")); });
    drawBits(s, 20, 50, high);
    ignoreErrors([] { DrawCommandString(350, 30, QStringLiteral("c15 r20 d50")); });
    for (int i = 1; i <= 10; ++i) {
        const int colour = (i == 1 || i == 10) ? 9 : 12;
        ignoreErrors([&] { PrintTextRight(20 * i + 365, 95, s.mid(i - 1, 1), colour, 10, -1); });
    }
    for (int i = 1; i <= 11; ++i) ignoreErrors([&] { DrawLine(2, 20 * i + 350, 145, 0, 0, -25, 0, line); });
    ignoreErrors([] { PrintText(390, 155, QStringLiteral("Period = ten clock pulses."), 0, 8, 0); });
    ignoreErrors([] { PrintText(295, 35, QStringLiteral("Stop bit (HIGH)"), 1, 8, 0); });
    ignoreErrors([] { PrintText(560, 65, QStringLiteral("Start bit (LOW)"), 4, 8, 0); });
    ignoreErrors([] { PrintText(528, 83, QStringLiteral("LSB"), 2, 8, 0); });
    ignoreErrors([] { PrintText(385, 83, QStringLiteral("MSB"), 2, 8, 0); });

    // The same bits on eight cables at once.
    for (int i = 2; i <= 9; ++i)
        ignoreErrors([&] { PrintTextRight(15 * i + 80, 265 - 20 * i, s.mid(i - 1, 1), 5, 10, -1); });
    ignoreErrors([] { PrintText(30, 55, QStringLiteral("Eight Parallel Data Cables."), 0, 8, 0); });
    const int cable = platform::CInt(27 + FontIncrement);
    for (int j = 1; j <= 8; ++j) {
        const int y = 249 - 20 * j;
        ignoreErrors([&] { DrawLine(cable, 15 * j + 10, y, 0, 50, 0, 6, line); });
        ignoreErrors([&] { DrawCircle(-3, 15 * j + 60, y, 8, 14); });
        ignoreErrors([&] { DrawLine(13, 15 * j + 60, y, 0, 15, 0, 4, line); });
    }
    ignoreErrors([&] { DrawLine(2, 215, 100, 0, 0, 55, 0, line); });
    ignoreErrors([&] { DrawLine(2, 110, 240, 0, 0, 55, 0, line); });
    ignoreErrors([] { PrintText(220, 120, QStringLiteral("LSB"), 2, 8, 0); });
    ignoreErrors([] { PrintText(115, 260, QStringLiteral("MSB"), 2, 8, 0); });
    ignoreErrors([] { PrintText(150, 185, QStringLiteral("Period = one clock pulse."), 0, 8, 0); });
    ignoreErrors([] { PrintText(180, 210, QStringLiteral("Physical Cable Link."), 6, 8, 0); });
}

}  // namespace tavimo
