// The symbol sheet: every component, semiconductor, gate, equipment and
// flowchart symbol on one page, each in a labelled cell, as the topics draw
// them (DrawYScale 1.28).
#include "library/components.h"
#include "library/draw.h"
#include "library/equipment.h"
#include "library/gates.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/picturebox.h"
#include "platform/services.h"

#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace tavimo;
using platform::DrawItem;
using Kind = DrawItem::Kind;

namespace symbolsheet_test {

constexpr int kCellWidth = 160;   // drawing units
constexpr int kCellHeight = 150;  // drawing units, before the scale
constexpr int kColumns = 6;
constexpr float kScale = 1.28f;
constexpr int kPageWidth = kCellWidth * kColumns;  // pixels; measuring prints land beyond it

struct Entry {
    const char* name;
    int ax, ay;  // the symbol's anchor within its cell
    std::function<void(int x, int y)> draw;
    int span = 1;  // cells across
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = {
        // Passive components and switches.
        {"Resistor", 40, 70, [](int x, int y) { DrawResistor(x, y, "1", 0, 4700); }},
        {"ResistorVertical", 60, 40, [](int x, int y) { DrawResistorVertical(x, y, "2", 4, 220); }},
        {"Capacitor", 50, 70, [](int x, int y) { DrawCapacitor(x, y, "1", 1, 1e-7, 0); }},
        {"Capacitor +left", 50, 70, [](int x, int y) { DrawCapacitor(x, y, "2", 4, 1e-4, -1); }},
        {"Capacitor +right", 50, 70, [](int x, int y) { DrawCapacitor(x, y, "3", 0, 1e-4, 0); }},
        {"CapacitorVertical", 60, 40,
         [](int x, int y) { DrawCapacitorVertical(x, y, "4", 2, 4.7e-9); }},
        {"CapacitorVertical +", 60, 40,
         [](int x, int y) { DrawCapacitorVertical(x, y, "5", 2, 4.7e-5); }},
        {"Inductor right", 60, 30, [](int x, int y) { DrawInductor(x, y, 0, "1", 4, 2, 0.01); }},
        {"Inductor left", 90, 30, [](int x, int y) { DrawInductor(x, y, -1, "2", 4, 1, 0.01); }},
        {"PushSwitch closed", 60, 60,
         [](int x, int y) { DrawPushSwitchHorizontal(x, y, -1, "S1"); }},
        {"PushSwitch open", 60, 60, [](int x, int y) { DrawPushSwitchHorizontal(x, y, 0, "S2"); }},
        {"PushSwitchVert pressed", 100, 60,
         [](int x, int y) { DrawPushSwitchVertical(x, y, -1, "S3"); }},
        {"PushSwitchVert released", 100, 60,
         [](int x, int y) { DrawPushSwitchVertical(x, y, 0, "S4"); }},
        {"Changeover up", 60, 70, [](int x, int y) { DrawChangeoverSwitch(x, y, -1); }},
        {"ChangeoverMirrored down", 100, 70,
         [](int x, int y) { DrawChangeoverSwitchMirrored(x, y, 0); }},
        {"Toggle closed", 100, 70, [](int x, int y) { DrawToggleSwitch(x, y, -1); }},
        {"Toggle open", 100, 70, [](int x, int y) { DrawToggleSwitch(x, y, 0); }},
        {"Relay closed", 70, 90, [](int x, int y) { DrawRelayContacts(x, y, -1); }},
        {"Relay open", 70, 90, [](int x, int y) { DrawRelayContacts(x, y, 0); }},
        {"Battery + top", 70, 50, [](int x, int y) { DrawBattery(x, y, 3, -1); }},
        {"Battery + bottom", 70, 50, [](int x, int y) { DrawBattery(x, y, 3, 0); }},
        {"Ground", 80, 60, [](int x, int y) { DrawGround(x, y); }},
        {"SupplyRail", 80, 60, [](int x, int y) { DrawSupplyRail(x, y, "+5V", 4); }},
        {"Lamp", 90, 70, [](int x, int y) { DrawLamp(x, y, 14); }},
        // Semiconductors and signals.
        {"LED", 90, 40, [](int x, int y) { DrawLED(x, y, 4, "D1"); }},
        {"Diode K left", 90, 70, [](int x, int y) { DrawDiode(x, y, 0, "D1"); }},
        {"Diode K right", 80, 70, [](int x, int y) { DrawDiode(x, y, 1, "D2"); }},
        {"Diode K down", 80, 40, [](int x, int y) { DrawDiode(x, y, 2, "D3"); }},
        {"Diode K up", 80, 40, [](int x, int y) { DrawDiode(x, y, 3, "D4"); }},
        {"Transistor", 15, 75, [](int x, int y) { DrawTransistor(x, y, "TR1"); }},
        {"TransistorMirrored", 145, 75, [](int x, int y) { DrawTransistorMirrored(x, y, "TR2"); }},
        {"Darlington", 110, 100, [](int x, int y) { DrawDarlington(x, y, 11); }, 2},
        {"MOSFET n", 25, 70, [](int x, int y) { DrawMOSFET(x, y, -1, "Q1"); }},
        {"MOSFET p", 25, 70, [](int x, int y) { DrawMOSFET(x, y, 0, "Q2"); }},
        {"OpAmp", 45, 40, [](int x, int y) { DrawOpAmp(x, y); }},
        {"SineCycle", 60, 70,
         [](int x, int y) {
             int sx = x, sy = y;
             DrawSineCycle(sx, sy, 20, 4, 0);
         }},
        {"SineCycle inverted", 60, 70,
         [](int x, int y) {
             int sx = x, sy = y;
             DrawSineCycle(sx, sy, 20, 1, -1);
         }},
        // Gates and level cells.
        {"GateOR", 40, 70, [](int x, int y) { DrawGateOR(x, y); }},
        {"GateNOR", 30, 70, [](int x, int y) { DrawGateNOR(x, y); }},
        {"GateXOR", 40, 70, [](int x, int y) { DrawGateXOR(x, y); }},
        {"GateAND", 40, 70, [](int x, int y) { DrawGateAND(x, y); }},
        {"GateNAND", 40, 70, [](int x, int y) { DrawGateNAND(x, y); }},
        {"GateORSmall", 50, 70, [](int x, int y) { DrawGateORSmall(x, y); }},
        {"GateNORSmall", 50, 70, [](int x, int y) { DrawGateNORSmall(x, y); }},
        {"GateANDSmall", 60, 70, [](int x, int y) { DrawGateANDSmall(x, y); }},
        {"GateNANDSmall", 60, 70, [](int x, int y) { DrawGateNANDSmall(x, y); }},
        {"GateNOT", 25, 70, [](int x, int y) { DrawGateNOT(x, y); }},
        {"GateNOTSmall", 40, 70, [](int x, int y) { DrawGateNOTSmall(x, y); }},
        {"RSFlipFlop", 80, 30, [](int x, int y) { DrawRSFlipFlop(x, y); }, 2},
        {"Logic0Box, Logic1Box, BitBox", 40, 70,
         [](int x, int y) {
             DrawLogic0Box(x, y, 4);
             DrawLogic1Box(x + 30, y, 2);
             DrawBitBox(x + 60, y, 1, -1);
             DrawBitBox(x + 80, y, 1, 0);
         }},
        // Equipment and flowchart pictures.
        {"TailedCircle", 70, 70, [](int x, int y) { DrawTailedCircle(x, y, 11, "Job 1"); }},
        {"ShadowTextBox 1 line", 80, 50,
         [](int x, int y) { DrawShadowTextBox(x, y, 14, 1, -1, "Original Concept.", "", ""); }},
        {"ShadowTextBox 2 lines", 80, 40,
         [](int x, int y) { DrawShadowTextBox(x, y, 11, 1, -1, "External", "Memory (Hard Disk)", ""); }},
        {"ShadowTextBox 3 lines", 80, 20,
         [](int x, int y) { DrawShadowTextBox(x, y, 10, 0, -1, "Central", "Processing", "Unit (CPU)"); }},
        {"Modem", 35, 60, [](int x, int y) { DrawModem(x, y); }},
        {"Printer", 40, 40, [](int x, int y) { DrawPrinter(x, y); }},
        {"DesktopPC", 20, 20, [](int x, int y) { DrawDesktopPC(x, y, "PC"); }},
        {"MainframeCabinet", 40, 40, [](int x, int y) { DrawMainframeCabinet(x, y); }},
        {"DiskPack 1", 80, 20, [](int x, int y) { DrawDiskPack(x, y, 1); }},
        {"DiskPack 1.5", 80, 0, [](int x, int y) { DrawDiskPack(x, y, 1.5f); }},
        {"TapeUnit", 50, 40, [](int x, int y) { DrawTapeUnit(x, y); }},
        {"Terminal", 20, 30, [](int x, int y) { DrawTerminal(x, y, "VDU"); }},
        {"InputOutputSymbol", 35, 40,
         [](int x, int y) { DrawInputOutputSymbol(x, y, 11, 1, "Input data"); }},
        {"ProcessSymbol", 20, 40, [](int x, int y) { DrawProcessSymbol(x, y, 14, 0, "Update"); }},
        {"Workstation", 50, 50, [](int x, int y) { DrawWorkstation(x, y, "Work-", "station"); }},
        {"DocumentSymbol", 60, 50, [](int x, int y) { DrawDocumentSymbol(x, y); }},
        {"TapeSymbol", 80, 70, [](int x, int y) { DrawTapeSymbol(x, y, "Master", "File", "(Tape)"); }},
        {"ThreeLineBox", 30, 40, [](int x, int y) { DrawThreeLineBox(x, y, "One", "Two", "Three"); }},
        {"Scanner", 20, 40, [](int x, int y) { DrawScanner(x, y, "Scanner"); }},
        {"Minicomputer", 60, 35, [](int x, int y) { DrawMinicomputer(x, y); }, 2},
        {"LocalAreaNetwork", 90, 3, [](int x, int y) { DrawLocalAreaNetwork(x, y, 4, "Office"); }, 2},
    };
    return list;
}

struct Cell {
    int x, y, span;
};

// Lays the entries out in rows of six cells; a wide entry starts a new row
// when it does not fit.
std::vector<Cell> layout() {
    std::vector<Cell> cells;
    int column = 0, row = 0;
    for (const Entry& e : entries()) {
        if (column + e.span > kColumns) {
            column = 0;
            ++row;
        }
        cells.push_back({column * kCellWidth, row * kCellHeight, e.span});
        column += e.span;
    }
    return cells;
}

// What one entry drew, on the surface, leaving out the texts printed far to
// the right only to be measured.
QRectF extentOf(const std::vector<DrawItem>& items, size_t from) {
    // QRectF::united drops empty rectangles, and single points count here.
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    auto add = [&](const QRectF& part) {
        const QRectF n = part.normalized();
        if (!any) {
            left = n.left(), top = n.top(), right = n.right(), bottom = n.bottom();
            any = true;
            return;
        }
        left = std::min(left, n.left());
        top = std::min(top, n.top());
        right = std::max(right, n.right());
        bottom = std::max(bottom, n.bottom());
    };
    for (size_t i = from; i < items.size(); ++i) {
        const DrawItem& d = items[i];
        switch (d.kind) {
        case Kind::Text:
            if (d.p1.x() < kPageWidth) add(QRectF(d.p1, QSizeF(d.textWidth, 1)));
            break;
        case Kind::Circle:
        case Kind::Arc:
        case Kind::Pie: {
            double rx = d.radius, ry = d.radius;
            if (d.aspect < 1) ry *= d.aspect;
            else if (d.aspect > 1) rx /= d.aspect;
            if (d.kind == Kind::Circle) {
                add(QRectF(d.p1.x() - rx, d.p1.y() - ry, 2 * rx, 2 * ry));
                break;
            }
            // Only the part of the ellipse between the two angles, and the centre
            // where a radius is drawn to it.
            const double a = std::fabs(d.startAngle);
            double span = std::fabs(d.endAngle) - a;
            if (span <= 0) span += 2 * M_PI;
            for (int k = 0; k <= 32; ++k) {
                const double t = a + span * k / 32;
                const QPointF p(d.p1.x() + rx * std::cos(t), d.p1.y() - ry * std::sin(t));
                add(QRectF(p, QSizeF(0, 0)));
            }
            if (d.startAngle < 0 || d.endAngle < 0) add(QRectF(d.p1, QSizeF(0, 0)));
            break;
        }
        default:
            add(QRectF(d.p1, d.p2));
        }
    }
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

class SymbolSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetLibraryState();
        // The scanner's head comes from the random numbers: seeded, the page repeats.
        platform::Randomize(2024);
        RandomNumbersSeeded();
        const std::vector<Cell> cells = layout();
        const int rows = cells.back().y / kCellHeight + 1;
        box.resize(kPageWidth, static_cast<int>(rows * kCellHeight * kScale) + 1);
        box.Cls();
        CurrentPicture = &box;
        DrawYScale = kScale;
    }
    void TearDown() override { resetLibraryState(); }

    // Draws the whole page; returns, for each entry, the extent of what it drew.
    std::vector<QRectF> render() {
        box.Cls();
        platform::Randomize(2024);
        std::vector<QRectF> extents;
        const std::vector<Cell> cells = layout();
        for (size_t i = 0; i < entries().size(); ++i) {
            const Entry& e = entries()[i];
            const Cell& c = cells[i];
            DrawLine(0, c.x, c.y, 0, kCellWidth * c.span - 1, kCellHeight - 1,
                     platform::rgb(210, 210, 210), QStringLiteral("B"));
            PrintText(c.x + 3, c.y + 1, QString::fromUtf8(e.name), 8, 6, 0);
            const size_t before = box.drawn().size();
            e.draw(c.x + e.ax, c.y + e.ay);
            extents.push_back(box.drawn().size() > before ? extentOf(box.drawn(), before) : QRectF());
        }
        return extents;
    }

    platform::PictureBox box;
};

TEST_F(SymbolSheetTest, EverySymbolDrawsInsideItsOwnCell) {
    const std::vector<QRectF> extents = render();
    const std::vector<Cell> cells = layout();
    for (size_t i = 0; i < extents.size(); ++i) {
        SCOPED_TRACE(entries()[i].name);
        ASSERT_FALSE(extents[i].isNull()) << "drew nothing";
        const Cell& c = cells[i];
        const QRectF cell(c.x, c.y * kScale, kCellWidth * c.span, kCellHeight * kScale);
        // The caption strip at the top of the cell stays clear of the symbol.
        const QRectF usable = cell.adjusted(1, 12, -1, -1);
        EXPECT_TRUE(usable.contains(extents[i]))
            << "extent " << extents[i].left() << ", " << extents[i].top() << " to "
            << extents[i].right() << ", " << extents[i].bottom() << " outside cell "
            << usable.left() << ", " << usable.top() << " to " << usable.right() << ", "
            << usable.bottom();
    }
}

TEST_F(SymbolSheetTest, PageIsReproducible) {
    render();
    const QImage first = box.Image();
    render();
    EXPECT_EQ(box.Image(), first);
}

}  // namespace symbolsheet_test
