#pragma once
// The topic window "ADDRESSING MODES": ten ways the simulated processor finds
// its operand, one worked example a page.
//
//   0 immediate       4 zero page            8 indexed indirect (zp,X)
//   1 implied (PHA)   5 absolute indexed     9 indirect indexed (zp),Y
//   2 absolute (STA)  6 zero page indexed
//   3 relative (BEQ)  7 indirect (JMP)
//
// Every page shows the register and status panels, with the stack, the
// program counter or the memory panel beside them. The student loads the
// registers, addresses and bytes of the example through the value buttons
// (hexadecimal keypad) and, on pages 1 to 4, runs the instruction with
// Trigger(0). Everything lives in ProcessorState, shared with the
// instruction-set windows; choosing a page writes this window's start state.
//
// A page only draws: what the examples execute (the indexed store of page 5,
// the indexed load of page 6, the random page zero of pages 4 and 6) happens
// when the page is chosen and when a value is entered, so a print, copy,
// scale or resize shows what the screen shows.
#include "shell/topicwindow.h"
#include "shell/entryrules.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tavimo {

class AddressingModes : public TopicWindow {
    Q_OBJECT
public:
    AddressingModes();

    static constexpr std::int16_t Slot = 101;
    static constexpr int SubTopicCount = 10;

    // The branch displacement of page 3: the two's-complement value of the
    // byte entered with "Displace" (-128..+127). Kept while the window lives.
    std::int16_t Displacement = 0;
    // The zero-page base of page 6 as decimal text ("" for none, base 0).
    // Kept while the window lives.
    QString ZeroPageBase;
    // The base address of page 5; every choice of a page puts it back to 123.
    std::int32_t IndexedBase = 123;
    // Set by the first PHA of the window's life.
    bool StackStarted = false;
    // The pointer that page 7 builds: the address last named by "STA",
    // "L byte addr" or "JMP (????h)". Its labels and the lower and upper byte
    // entries keep to it after JMP has moved the memory cursor to the target.
    long IndirectPointer = 123;
    // The zero-page operand of LDA (zp,X) on page 8 and LDA (zp),Y on page
    // 9 as its box shows it, -1 while none is entered on the page. The load
    // is worked again from it after every entry, so the accumulator always
    // holds what the boxes and the memory name.
    int PointerOperand = -1;

    // The page title of a sub-topic, empty outside 0..9.
    static QString pageTitleOf(int subTopic);
    // The caption of Trigger(0) on a sub-topic, empty where it is hidden.
    static QString instructionOf(int subTopic);

    // ---- The pages -----------------------------------------------------------
    void DrawImmediatePage();
    void DrawImpliedPage();
    void DrawAbsolutePage();
    void DrawRelativePage();
    void DrawZeroPagePage();
    void DrawAbsoluteIndexedPage();
    void DrawZeroPageIndexedPage();
    void DrawIndirectPage();
    void DrawIndexedIndirectPage();
    void DrawIndirectIndexedPage();
    // The meaning of the eight status bits, in two columns from (x, y).
    void DrawStatusBitsLegend(int x, int y);

    // Opens the hexadecimal keypad with two digits, or four for an address.
    void SelectButton_Click(int index) override;

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // The steps of a page's example that run when the page is chosen and
    // after each entry: the indexed store of page 5, the indexed load of page 6.
    void runPageExample(int subTopic);
    // Page zero filled with random bytes from the platform's generator.
    static void fillPageZeroAtRandom();
    // The relative page: the program counter at the RAM address, where the
    // branch goes on from.
    static void branchFromRamAddress();
    // One value entry of a page; false when an address was refused.
    void takeEntry(int subTopic, int index, const QString& entry);
    // An address typed for a value button: its value, or nothing when it lies
    // above `limit` (the student is told, and the label shows `inForce` again).
    // What a value box shows while no entry changes it: what is in force.
    QString labelInForce(int subTopic, int index);
    // The box a value button enters: a byte, or an address up to the last
    // memory cell (the last cell of page zero on the zero page page).
    static DigitBox boxOf(int subTopic, int index);
    // The label of a value button, written without running its change event.
    void writeLabel(int index, const QString& caption);
    // What the box of the value button last clicked showed before the keypad
    // opened: what it shows again when its entry is refused.
    QString m_boxBeforeEntry;

    // The frame of every page: caption, data line, panels, description.
    void drawPageFrame(int subTopic);
    void drawWorkedBranch();
    void drawWorkedIndexedStore();
    void drawWorkedZeroPageIndexed();
    void drawIndirectExample(int subTopic);
};


}  // namespace tavimo
