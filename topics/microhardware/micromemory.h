#pragma once
// The topic window "MICROPROCESSOR MEMORY": how a tiny memory chip is
// addressed, read and written. Both pages draw the same addressing circuit:
// address lines A1 and A0 drive a 2-4 line decoder whose four outputs each
// select one row (word) of a 4 x 4 array of cells, and the bits of the
// selected row appear on the data lines D3 to D0.
//
//   0 Read Only Memory.       a diode matrix filled with random bits
//   1 Random Access Memory.   four 4-bit words with a read/write line
//
// The action buttons stand in the order Trigger(2), Trigger(1) "A1",
// Trigger(0) "A0"; Trigger(2) is "Re-Program" on the ROM page and "R/W" on the
// RAM page. They act on the picture directly, without a redraw. A redraw
// draws the memory, the selection and the outputs as they stand: the ROM is
// programmed when its page is chosen and by Re-Program only, and the address
// lines change only by their buttons and when the RAM page is chosen.
#include "platform/classic.h"
#include "platform/colour.h"
#include "shell/topicwindow.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tavimo {

class MicroMemory : public TopicWindow {
    Q_OBJECT
public:
    MicroMemory();

    static constexpr std::int16_t Slot = 100;
    static constexpr int SubTopicCount = 2;
    // DrawXOffset of both pages and of every piece drawn from a button.
    static constexpr std::int16_t PageXOffset = 75;

    // ---- The window's state (lives as long as the window) -------------------
    // Address lines and the R/W line: 0 or -1; never reset by Proc_1. A new
    // window's ROM page shows row 1 (A0 high).
    platform::Flag LineA0 = -1;
    platform::Flag LineA1 = 0;
    platform::Flag ReadMode = 0;  // -1 read, 0 write
    std::int16_t SelectedRow = 0;
    // The ROM words: RomBits[row][bit] is "1" or "0", bit 0 on D0.
    std::array<std::array<QString, 5>, 5> RomBits;
    // The RAM words: four binary digits each, D3 first.
    std::array<QString, 5> RamWords;
    // Whether the RAM page's data lines and its R/W level have been driven
    // since the page was chosen: a button or an entry drives them.
    bool RamDataLinesDriven = false;
    bool RamReadWriteDriven = false;

    // ---- Pieces both pages draw with --------------------------------------------
    // Shows A1, A0 and the decoder outputs and sets SelectedRow (2 A1 + A0).
    void SelectRow();
    // The stored bits of SelectedRow on the ROM outputs, D0 at the right.
    void OutputRomCell();
    // New random bits in every ROM cell, each drawn as a good or fused diode.
    void ProgramRom();
    // New random bits in every ROM cell, nothing drawn.
    void ProgramRomBits();
    // Every ROM cell as it is programmed: a good or fused diode and its level.
    void DrawRomCells();
    // A fused (open) diode hanging from the row line at (x, y - 5).
    void OpenDiode(int x, int y);
    // The load resistor of a data line, with the label "R" + name.
    void VertmemR(int x, int y, const QString& name);
    // The word of SelectedRow on the data lines and in its row of cells.
    void WriteRamCell();
    // One 50 x 50 RAM cell with its WS, R/W and D stubs.
    void RamCell(int x, int y);

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);
    // A RAM word's bit: a character counts as 1 when its value is not zero.
    static bool wordBit(const QString& word, int bit);

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;
    void redrawAfterEntry(int subTopic, int index) override;
    bool triggerAction(int subTopic, int index) override;

private:
    void GoodDiode(int x, int y);
    void DrawRomPage();
    void DrawRamPage();
    void RamCellBit(int x, int y, platform::OleColor colour, bool bit);
    // The R/W mode dots beside the write and read instructions.
    void drawModeDots();
    void showSelectedWord();
    // A row's word as the box shows it, as the keypad writes a binary entry.
    static QString shownWord(const QString& word);
    // The level of the R/W line beside its label.
    void drawReadWriteLevel();
    // The RAM page's action buttons.
    void ramTrigger(int index);
    static void RandomBit(int& bit);
};

}  // namespace tavimo
