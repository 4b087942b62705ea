#pragma once
// What the instruction-set windows share: the frame (five value buttons, the
// fixed "Select Addr." and "Addr. Contents" buttons, one action button
// captioned with the page's mnemonic), the keypad in hexadecimal, the row pick
// on the card, the hand-over of every entry to the window, and the start
// state of the processor that their pages use.
#include "shell/topicwindow.h"
#include "topics/processor/instructioncard.h"
#include "topics/processor/processorstate.h"

#include <QString>
#include <optional>

namespace tavimo {

class InstructionSetWindow : public TopicWindow {
    Q_OBJECT
public:
    // A mouse-down on the card's table picks the row under the pointer.
    void Picture1_MouseDown(int button, int shift, double x, double y);
    // Sets the keypad's hexadecimal width first; the value label keeps
    // what it shows.
    void SelectButton_Click(int index) override;
    // Hands the entry to takeEntry(); only the panels that it draws change.
    void InputLabel_Change(int index) override;

    // The fixed value buttons: "Select Addr." moves the memory cursor,
    // "Addr. Contents" writes the cell there. Their boxes name that cell and
    // what it holds, wherever an operand, an index or an instruction moved
    // the cursor since: the cell the next "Addr. Contents" writes.
    static constexpr int SelectAddressIndex = 3;
    static constexpr int AddressContentsIndex = 4;

protected:
    // The preview: the entry tried on the processor as it stands.
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;
    InstructionSetWindow(const QString& name, std::int16_t slot, const QString& title);

    // The mnemonic of a page: the caption of Trigger(0).
    virtual QString pageMnemonic(int subTopic) const = 0;
    // The digits the keypad asks for on a value button in the selected row.
    virtual int hexDigitsOf(int subTopic, long row, int index) const = 0;
    using EntryProcedure = void (*)(const QString&);
    // The operand of the selected row (value button 0) ...
    virtual void readOperand(int subTopic, long row, const QString& entry) = 0;
    // ... and the register preloads of value buttons 1 and 2 (none: nullptr).
    virtual EntryProcedure preloadOf(int subTopic, long row, int index) const = 0;
    // The register load value button 0 makes in a row that takes no operand
    // but a register (none: nullptr).
    virtual EntryProcedure operandLoadOf(int subTopic, long row) const;
    // The instruction of a page.
    virtual void execute(int subTopic) = 0;
    // The bytes of a page's instruction in a row that the action button reads
    // when no entry placed the instruction (0: it moves the counter itself).
    virtual long instructionLength(int subTopic, long row) const;
    // Whether the instruction of a row reads or writes the cell at the
    // effective address (an instruction whose cell lies outside memory is
    // abandoned and does not move the counter).
    virtual bool usesMemoryOperand(int subTopic, long row) const;
    // Whether the instruction of a row takes an operand from value button 0
    // (an implied or accumulator instruction does not).
    virtual bool needsOperand(int subTopic, long row) const;

    void setUpSubTopic(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    bool triggerAction(int subTopic, int index) override;

    // The tool tip of the card, then the page.
    void drawPage(int subTopic) override;
    virtual void drawPageOf(int subTopic) = 0;
    // A page: its caption, the register panels and the card with the opcodes
    // of rows 1..8 ("" where the instruction has no such mode).
    void drawInstructionPage(const char* title, const char* line1, const char* line2, const char* const opcodes[8]);

private:
    // The opcodes of the card drawn last, rows 1..8.
    CardOpcodes m_card;
    // What the box of the value button last clicked showed before the keypad
    // opened.
    QString m_boxBeforeEntry;
    // What a confirmed entry does, on the picture of the panels.
    void takeEntry(int subTopic, int index, const QString& entry);
    // The boxes of "Select Addr." and "Addr. Contents" from the cursor.
    void showCursorCell();
    // The part of the instruction that value box `index` loads in a row.
    std::optional<InstructionPart> loadedPart(int subTopic, long row, int index) const;
    // The counter counts the register loads that the boxes hold: a load
    // whose box a new row emptied is no longer read before the instruction.
    void forgetLoadsWithoutBox(int subTopic, long row);
};

// The processor as every card of the two windows opens: the registers A 05,
// X 04, Y 04, every flag clear, row 1 selected, the program counter at 0,
// and memory cleared but for the cells the cards' examples use.
void writeInstructionStartState();

}  // namespace tavimo
