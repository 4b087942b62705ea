#pragma once
// The topic window "DATA HANDLING": how business data is handled, drawn as
// pictures whose parts explain themselves when the student clicks them.
//
//   0 Manual Data Handling System.     4 Data Validation. (a live order form)
//   1 Computer Data Handling System.   5 Methods of Processing Data.
//   2 Data and Information.            6 Data Security - Backups.
//   3 Data Entry and Verification.
//
// Sub-topics 5 and 6 step through their methods with Trigger(0); the
// data-entry page animates its scanner with Timer1; the order form lays five
// text boxes over the picture and checks every key the student types.
#include "platform/timer.h"
#include "shell/topicwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <array>

namespace tavimo {

class DataHandling : public TopicWindow {
    Q_OBJECT
public:
    DataHandling();

    static constexpr std::int16_t Slot = 111;
    static constexpr int SubTopicCount = 7;
    static constexpr int EntryBoxCount = 5;

    // The method shown on sub-topic 5 (0 batch .. 3 distributed) and on
    // sub-topic 6 (0 full, 1 incremental, 2 generation backup).
    std::int16_t MethodStep = 0;

    platform::Timer* Timer1;
    std::array<QLineEdit*, EntryBoxCount> DataEntryBoxes{};
    QLineEdit& DataEntryBox(int index) const;
    QLabel* Label1;

    // ---- The topic protocol -------------------------------------------------
    void Trigger_Click(int index) override;
    // Draws sub-topic 6, the backups.
    void sub6();

    // ---- Events ---------------------------------------------------------------
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Timer1_Timer();
    // A refused key comes back as 0.
    void DataEntryBox_KeyPress(int index, int& keyAscii);
    void DataEntryBox_LostFocus(int index);

    // The default delivery date: today plus three days, as short date text.
    static QString defaultDeliveryDate();

protected:
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
    void deactivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawManualSystem();
    void DrawComputerSystem();
    void DrawDataAndInformation();
    void DrawDataEntry();
    void DrawProcessingMethods();
    void DrawOrderForm();

    // Page caption and tip text, the first step of every page.
    void startPage(int subTopic);
    void showMessage(const QString& text);
    void hideMessage();
    void fitMessage();
    // Every way text enters a box (typing, paste by keyboard or menu, drag
    // and drop) passes the box's character check.
    void guardEntryBoxes();
};

}  // namespace tavimo
