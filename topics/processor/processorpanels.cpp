#include "topics/processor/processorpanels.h"

#include "library/binaryhex.h"
#include "library/draw.h"
#include "library/text.h"
#include "platform/classic.h"
#include "topics/processor/processorstate.h"

#include <QPointer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tavimo {

namespace {

using platform::OleColor;

// Place and colours of an accumulator or index-register panel.
struct RegisterPanel {
    int top;
    OleColor fill;
    OleColor ink;  // outline and texts
    const char* title;
};
constexpr RegisterPanel kAccumulatorPanel{23, 14, 4, "Accumulator."};
constexpr RegisterPanel kXPanel{82, 11, 12, "X Index Register."};
constexpr RegisterPanel kYPanel{141, 10, 2, "Y Index Register."};

// "Decimal = " and the number as the platform writes it (a blank before a
// number that is not negative).
QString decimalLabel(long value) {
    return QStringLiteral("Decimal = ") + platform::Str(static_cast<double>(value));
}

// "Binary = " and then the digits 10 units after the label.
void printBinaryLine(int x, int y, const QString& digits, OleColor ink, int size) {
    const int width = PrintText(x, y, QStringLiteral("Binary = "), ink, size, 0);
    PrintTextWideBar(x + width + 10, y, digits, ink, size, 0, 0);
}

// Keeps a register as the two hexadecimal digits of its byte and draws it.
void drawRegister(const RegisterPanel& panel, QString& registerText) {
    const int value = byteValueOf(registerText);
    registerText = hexByte(value);
    drawOnPicture([&] {
        DrawPanelBox(30, panel.top, 180, 55, panel.fill, panel.ink);
        PrintText(40, panel.top + 3, QString::fromLatin1(panel.title), panel.ink, 8, 0);
        PrintText(80, panel.top + 14, registerText + QLatin1Char('h'), panel.ink, 10, 1);
        PrintText(40, panel.top + 30, decimalLabel(value), panel.ink, 8, 0);
        printBinaryLine(40, panel.top + 40, binaryByte(value), panel.ink, 8);
    });
}

// The content column of a memory or stack row: two digits and "h", or
// nothing for an address beyond the memory.
QString contentText(long address) {
    if (!ProcessorMemoryCells::contains(address)) return QString();
    const QString trimmed = TrimBlanks(ProcessorState.ProcessorMemory.cell(address));
    return (QStringLiteral("00") + trimmed).right(2) + QLatin1Char('h');
}

void drawMemoryRow(long address, int y, bool highlighted) {
    const OleColor ink = highlighted ? 11 : 14;
    PrintText(520, y, hexWord(address), ink, 8, 0);
    const QString content = contentText(address);
    if (!content.isEmpty()) PrintText(570, y, content, ink, 8, 0);
}

// A column of addresses with their contents: the stack panel and the memory
// panel. Rows are 11 units apart from 40 units below the panel's top.
struct AddressPanel {
    int top;
    int height;
    OleColor fill;
    OleColor ink;  // outline and ruling
    int ruleLength;
    int columnBottom;  // where the line between the two columns ends
    int rowCount;
    const char* title;
    int titleX;
    const char* subtitle;
    int subtitleX;
    int subtitleY;
};
// The stack panel's top lies just above a row of the memory panel, so that
// where it is drawn over that panel it covers the row whole, and its bottom
// with its shadow ends where a row of that panel starts, so that it hides no
// part of the row below it.
constexpr AddressPanel kStackPanel{104, 175, 12, 4, 110, 279, 12, "Microprocessor", 520, "Stack.", 548, 118};
constexpr AddressPanel kMemoryPanel{10, 283, 9, 1, 105, 290, 22, "Random Access", 515, "Memory.", 533, 22};

// The rows of an address panel: consecutive addresses from `first`, or, when
// `wrapAfter` is the last byte of a page, the rows after it going on at the
// start of that page, as the processor reads a pointer there.
struct PanelRows {
    long first;
    long highlighted;
    long alsoHighlighted = -1;
    long wrapAfter = -1;

    long addressOfRow(int k) const {
        const long address = first + k;
        return wrapAfter >= 0 && address > wrapAfter ? address - 0x100 : address;
    }
};

constexpr OleColor kWrapRule = 4;  // red: where the rows go back to the page's start

// One row of an address panel: its address and content, or the row's
// strip blanked in the panel's colour first when `blank` is set (a row
// redrawn over what it showed).
void drawPanelRow(const AddressPanel& panel, const PanelRows& rows, int k, bool blank) {
    const int y = panel.top + 40 + 11 * k;
    const long address = rows.addressOfRow(k);
    if (blank) {
        // Inside the rulings above and below the row and either side of the
        // line between the columns.
        DrawLine(0, 506, y + 0.5F, -1, 564, y + 10.5F, panel.fill, QStringLiteral("BF"));
        DrawLine(0, 566, y + 0.5F, -1, 614, y + 10.5F, panel.fill, QStringLiteral("BF"));
    }
    drawMemoryRow(address, y, address == rows.highlighted || address == rows.alsoHighlighted);
}

void drawAddressPanel(const AddressPanel& panel, const PanelRows& rows) {
    const int rowsTop = panel.top + 40;
    DrawPanelBox(505, panel.top, 110, panel.height, panel.fill, panel.ink);
    DrawLine(0, 565, rowsTop, -1, 565, panel.columnBottom, panel.ink, QString());
    for (int k = 0; k < panel.rowCount; ++k)
        DrawLine(0, 505, rowsTop + 11 * k, 0, panel.ruleLength, 0, panel.ink, QString());
    PrintText(panel.titleX, panel.top + 2, QString::fromLatin1(panel.title), 15, 8, 0);
    PrintText(panel.subtitleX, panel.subtitleY, QString::fromLatin1(panel.subtitle), 15, 8, 0);
    // The two headings fill the panel's width at the first Scale Up step:
    // they stand close to its left edge and to each other, so that "Content."
    // ends inside it. Where the type has grown so far that they would meet
    // (and read as one word), both take the next size down.
    const QString address = QStringLiteral("Address."), content = QStringLiteral("Content.");
    constexpr int Gap = 2;
    const int headingSize = 507 + PrintTextWidth(address, 8, 0) + Gap > 561 ? 7 : 8;
    PrintText(507, panel.top + 26, address, 15, headingSize, 0);
    PrintText(561, panel.top + 26, content, 15, headingSize, 0);
    for (int k = 0; k < panel.rowCount; ++k) {
        const long address = rows.addressOfRow(k);
        if (k > 0 && address < rows.addressOfRow(k - 1))
            DrawLine(12, 505, rowsTop + 11 * k, 0, panel.ruleLength, 0, kWrapRule, QString());
        drawPanelRow(panel, rows, k, false);
    }
}

void drawAddressPanel(const AddressPanel& panel, long firstAddress, long highlighted) {
    drawAddressPanel(panel, PanelRows{firstAddress, highlighted});
}

// The first row of the memory panel around a cursor: the panel shows only
// cells that exist, so near the last cell its rows end there.
long firstMemoryRow(long cursor) {
    constexpr long LastFirstRow = ProcessorMemoryCells::LastCell - (kMemoryPanel.rowCount - 1);
    return cursor <= 15 ? 0 : std::min(cursor - 10, LastFirstRow);
}

// ---- The memory panel under the stack ----------------------------------------------

// The rows of the memory panel that a page of the instruction windows shows,
// as last drawn on its picture: a push draws the stack panel over the
// memory panel's middle, and the rows left in sight above it are redrawn
// from the cells as they now stand, so that a stack cell the memory panel
// also lists shows one content in both.
struct ShownMemoryRows {
    QPointer<platform::PictureBox> picture;
    std::optional<PanelRows> rows;
};

std::vector<ShownMemoryRows>& shownMemoryRows() {
    static std::vector<ShownMemoryRows> shown;
    return shown;
}

ShownMemoryRows* shownMemoryOf(const platform::PictureBox* picture) {
    auto& shown = shownMemoryRows();
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const ShownMemoryRows& m) { return !m.picture; }),
                shown.end());
    for (ShownMemoryRows& m : shown)
        if (m.picture == picture) return &m;
    return nullptr;
}

// A page of the instruction windows is about to be drawn on the picture: its
// memory panel is the one it draws.
void startPageMemoryRows(platform::PictureBox* picture) {
    if (!picture) return;
    if (ShownMemoryRows* m = shownMemoryOf(picture)) m->rows.reset();
    else shownMemoryRows().push_back({picture, std::nullopt});
}

void drawMemoryPanel(const PanelRows& rows) {
    if (ShownMemoryRows* m = shownMemoryOf(CurrentPicture.data())) m->rows = rows;
    drawOnPicture([&] { drawAddressPanel(kMemoryPanel, rows); });
}

// The memory panel's rows above the stack panel, drawn again from the cells.
void redrawMemoryRowsAboveStack() {
    const ShownMemoryRows* m = shownMemoryOf(CurrentPicture.data());
    if (!m || !m->rows) return;
    const PanelRows rows = *m->rows;
    drawOnPicture([&] {
        // A row's text stands within the ten units under its ruling; the
        // stack panel's top edge crosses the eleventh.
        for (int k = 0; kMemoryPanel.top + 40 + 11 * k + 10 <= kStackPanel.top; ++k)
            drawPanelRow(kMemoryPanel, rows, k, true);
    });
}

// ---- Panels over a page ----------------------------------------------------------

struct KeptPanel {
    PanelOverPage panel;
    std::function<void()> draw;
    std::int16_t xOffset;
    float yScale;
};

struct PagePanels {
    QPointer<platform::PictureBox> picture;
    std::vector<KeptPanel> panels;
};

std::vector<PagePanels>& keptPanels() {
    static std::vector<PagePanels> kept;
    return kept;
}

// While a page draws (and its kept panels with it), no panel is kept.
int g_pageDrawing = 0;

std::vector<KeptPanel>* panelsOf(const platform::PictureBox* picture, bool create) {
    auto& kept = keptPanels();
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](const PagePanels& p) { return !p.picture; }), kept.end());
    for (PagePanels& p : kept)
        if (p.picture == picture) return &p.panels;
    if (!create || !picture) return nullptr;
    kept.push_back({const_cast<platform::PictureBox*>(picture), {}});
    return &kept.back().panels;
}

void drawPanel(PanelOverPage panel) {
    switch (panel) {
    case PanelOverPage::Accumulator: DrawAccumulator(); break;
    case PanelOverPage::XRegister: DrawXRegister(); break;
    case PanelOverPage::YRegister: DrawYRegister(); break;
    case PanelOverPage::StatusRegister: DrawStatusRegister(); break;
    case PanelOverPage::ProgramCounter: DrawProgramCounter(); break;
    case PanelOverPage::StackPointer: DrawStackPointer(); break;
    case PanelOverPage::Stack: DrawStack(); break;
    case PanelOverPage::Memory: DrawMemoryWindow(); break;
    case PanelOverPage::InterruptAddress: break;
    }
}

}  // namespace

void NotePanelOverPage(PanelOverPage panel) {
    NotePanelOverPage(panel, [panel] { drawPanel(panel); });
}

void NotePanelOverPage(PanelOverPage panel, std::function<void()> draw) {
    if (g_pageDrawing > 0 || !CurrentPicture) return;
    std::vector<KeptPanel>* panels = panelsOf(CurrentPicture.data(), true);
    // Drawn again, a panel is on top of the others.
    panels->erase(std::remove_if(panels->begin(), panels->end(), [&](const KeptPanel& k) { return k.panel == panel; }),
                  panels->end());
    panels->push_back({panel, std::move(draw), DrawXOffset, DrawYScale});
}

void ForgetPanelsOverPage(const platform::PictureBox* picture) {
    if (std::vector<KeptPanel>* panels = panelsOf(picture, false)) panels->clear();
}

void DrawPageWithPanelsOver(const std::function<void()>& page) {
    struct PageDrawing {
        PageDrawing() { ++g_pageDrawing; }
        ~PageDrawing() { --g_pageDrawing; }
        PageDrawing(const PageDrawing&) = delete;
        PageDrawing& operator=(const PageDrawing&) = delete;
    } drawing;
    startPageMemoryRows(CurrentPicture.data());
    page();
    const std::vector<KeptPanel>* panels = panelsOf(CurrentPicture.data(), false);
    if (!panels || panels->empty()) return;
    const std::int16_t xOffset = DrawXOffset;
    const float yScale = DrawYScale;
    for (const KeptPanel& k : std::vector<KeptPanel>(*panels)) {
        DrawXOffset = k.xOffset;
        DrawYScale = k.yScale;
        platform::ignoreErrors(k.draw);
    }
    DrawXOffset = xOffset;
    DrawYScale = yScale;
}

void DrawPanelBox(int x, int y, int width, int height, OleColor fill, OleColor outline) {
    DrawLine(0, x, y, 0, width, height, fill, QStringLiteral("BFS"));
    DrawLine(0, x, y, 0, width, height, outline, QStringLiteral("B"));
}

void DrawAccumulator() {
    NotePanelOverPage(PanelOverPage::Accumulator);
    drawRegister(kAccumulatorPanel, ProcessorState.RegisterA);
}
void DrawXRegister() {
    NotePanelOverPage(PanelOverPage::XRegister);
    drawRegister(kXPanel, ProcessorState.RegisterX);
}
void DrawYRegister() {
    NotePanelOverPage(PanelOverPage::YRegister);
    drawRegister(kYPanel, ProcessorState.RegisterY);
}

void DrawProgramCounter() {
    NotePanelOverPage(PanelOverPage::ProgramCounter);
    const long counter = ProcessorState.ProgramCounter & 0xFFFF;
    drawOnPicture([&] {
        DrawPanelBox(260, 30, 180, 55, 12, 5);
        PrintText(270, 33, QStringLiteral("Program Counter."), 15, 8, 0);
        PrintText(310, 44, hexWord(counter) + QLatin1Char('h'), 15, 10, 1);
        PrintText(263, 60, decimalLabel(counter), 15, 7, 0);
        printBinaryLine(263, 70, DecimalToBinary(QString::number(counter), 16), 15, 7);
    });
}

void DrawStackPointer() {
    NotePanelOverPage(PanelOverPage::StackPointer);
    const int pointer = static_cast<int>(ProcessorState.StackPointer & 0xFF);
    drawOnPicture([&] {
        DrawPanelBox(463, 3, 160, 55, 15, 1);
        PrintText(473, 6, QStringLiteral("Stack Pointer."), 1, 8, 0);
        PrintText(513, 17, hexByte(pointer) + QLatin1Char('h'), 1, 10, 1);
        PrintText(473, 33, decimalLabel(pointer), 1, 8, 0);
        PrintText(473, 43, QStringLiteral("Binary = ") + binaryByte(pointer), 1, 8, 0);
    });
}

void DrawStack() {
    NotePanelOverPage(PanelOverPage::Stack);
    // The stack panel covers the memory panel's middle: the rows left in
    // sight show the cells as the stack now holds them.
    redrawMemoryRowsAboveStack();
    DrawStackPointer();
    const long pointer = ProcessorState.StackPointer;
    // The stack is page 1: the panel lists its cells only, from three below
    // the pointer, ending at 01FFh when the pointer is near the top.
    constexpr long StackTop = 0x1FF, StackBottom = 0x100;
    const long first = std::clamp(pointer - 3, StackBottom, StackTop - (kStackPanel.rowCount - 1));
    drawOnPicture([&] { drawAddressPanel(kStackPanel, first, pointer); });
}

void DrawMemoryWindow() {
    NotePanelOverPage(PanelOverPage::Memory);
    const long cursor = ProcessorState.EffectiveAddress;
    drawMemoryPanel(PanelRows{firstMemoryRow(cursor), cursor});
}

long PointerHighByteAddress(long pointer) { return (pointer & ~0xFFL) | ((pointer + 1) & 0xFF); }

void DrawPointerMemoryWindow(long pointer) {
    NotePanelOverPage(PanelOverPage::Memory, [pointer] { DrawPointerMemoryWindow(pointer); });
    const long high = PointerHighByteAddress(pointer);
    drawMemoryPanel(PanelRows{firstMemoryRow(pointer), pointer, high, high < pointer ? pointer : -1});
}

void DrawRegisterPanels() {
    DrawXOffset = 30;
    DrawXRegister();
    DrawYRegister();
    DrawAccumulator();
    DrawStatusRegister();
    DrawProgramCounter();
}

}  // namespace tavimo
