#pragma once
// The topic window "MEMORY ADDRESSING": how a processor selects memory.
//
//   0 Memory Cell Addressing.       four latches on a data bus; A0 and A1
//                                   enable one latch through a 2-4 line
//                                   decoder, R/W and CE give Write and Read
//   1 Chip Select and Addressing.   a 12-bit address: A10 and A11 choose the
//                                   ROM, the RAM, the input/output device or a
//                                   fourth device, A0 to A9 the location
//
// On the first page the action buttons "A0", "A1", "R/W" and "CE" toggle the
// inputs and redraw only the level cells; a redraw draws the levels as they
// stand. On the second page an address entry redraws only the parts of the
// page that depend on it.
#include "platform/classic.h"
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class MemoryAddressing : public TopicWindow {
    Q_OBJECT
public:
    MemoryAddressing();

    static constexpr std::int16_t Slot = 95;
    static constexpr int SubTopicCount = 2;
    static constexpr std::int16_t PageXOffset = 60;

    // ---- The window's values (back to their defaults on every Proc_1) ---------
    // -1 is logic 1, 0 logic 0. CE is active at 0.
    platform::Flag A0Level = 0;
    platform::Flag A1Level = 0;
    platform::Flag ReadWriteLevel = 0;
    platform::Flag ChipEnableLevel = 0;
    // The chip-select address as four hexadecimal digits; 0FFF after an entry
    // of 1000h or more.
    QString HexAddress = QStringLiteral("07B0");

    // ---- The memory-cell page ----------------------------------------------------
    void DrawMemoryCellPage();
    void DrawMemoryLatch(int x);
    void DrawDecodeGate(int y, platform::OleColor colour);
    // The A0 and A1 levels and the four Enable levels.
    void ShowAddressLevels(platform::Flag a0, platform::Flag a1);
    // The R/W and CE levels and the Write and Read levels.
    void ShowControlLevels(platform::Flag readWrite, platform::Flag chipEnable);

    // ---- The chip-select page ------------------------------------------------------
    void DrawChipSelectPage();
    // Every part of the page that depends on HexAddress, the old texts erased.
    void CPUselectaddress();

    // The latch the address lines enable, counted from the left 1..4.
    static int EnabledLatch(platform::Flag a0, platform::Flag a1);
    // The Write and Read lines of the control decoder.
    static bool WriteLine(platform::Flag readWrite, platform::Flag chipEnable);
    static bool ReadLine(platform::Flag readWrite, platform::Flag chipEnable);
    // The value of an address text; 4096 for any text worth 1000h or more,
    // however many digits it has.
    static std::int32_t AddressValue(const QString& hexText);
    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);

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
};

}  // namespace tavimo
