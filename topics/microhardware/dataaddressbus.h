#pragma once
// The topic window "DATA/ADDRESS BUS": how a microprocessor talks to the rest
// of a micro-computer over its buses.
//
//   0 Microprocessor Data Bus.      a byte on eight two-way lines, D0 on top
//   1 Microprocessor Address Bus.   an address on sixteen one-way lines, A0 on
//                                   top, in decimal and hexadecimal beside them
//
// Each page has one value button; the drawing follows every entry.
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class DataAddressBus : public TopicWindow {
    Q_OBJECT
public:
    DataAddressBus();

    static constexpr std::int16_t Slot = 94;
    static constexpr int SubTopicCount = 2;

    // The byte on the data bus (0..255) and the address on the address bus
    // (0..65535); both back to their defaults on every Proc_1.
    std::int16_t DataBusValue = 32;
    std::int32_t AddressBusValue = 63222;

    void DrawDataBusPage();
    void DrawAddressBusPage();

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);
    // The four upper-case hexadecimal digits of a sixteen-bit address, zeros
    // in front: one digit for each four lines of the bus (255 is 00FF).
    static QString hexadecimalOf(std::int32_t value);

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;
};

}  // namespace tavimo
