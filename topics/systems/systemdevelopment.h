#pragma once
// The topic window "SYSTEM DEVELOPMENT": how a computer system is planned and
// built, as six static diagrams.
//
//   0 Stages of System Development.   3 File Management System.
//   1 System Flowcharting.            4 Computer Hardware.
//   2 Processing Strategy.            5 Computer Software.
//
// Sub-topics 1, 2 and 4 show several views, stepped by Trigger(0): the symbol
// key and the cinema booking example (1); batch, real-time, database and time
// sharing (2); micro, mini and mainframe computers (4). The page writes the
// button's caption, which names the view the next click shows. On 0, 1, 3 and
// 5 a press on a part of the picture opens its explanation in the pop-up text
// window.
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>

namespace tavimo {

class SystemDevelopment : public TopicWindow {
    Q_OBJECT
public:
    SystemDevelopment();

    static constexpr std::int16_t Slot = 113;
    static constexpr int SubTopicCount = 6;

    static QString pageTitle(int subTopic);

    // The view shown on sub-topics 1, 2 and 4; 0 after every Proc_1.
    std::int16_t ViewIndex = 0;

    // ---- Events --------------------------------------------------------------
    // A press on the picture, at a point in its drawing units.
    void Picture1_MouseDown(int button, int shift, double x, double y);

    // ---- The pages -----------------------------------------------------------
    void DrawLifeCycleStages();
    void DrawSystemFlowcharting();
    void DrawProcessingStrategies();
    void DrawFileManagement();
    void DrawComputerPlatforms();
    void DrawComputerSoftware();

protected:
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // The explanations of the current sub-topic and view at a press point.
    void showHotSpots(int subTopic, int view, float x, float y);
    // The caption of Trigger(0), naming the next view.
    void setNextViewCaption(const char* caption);
    // The tool tip of the pages with explanations.
    void offerDetails();

    // The pieces of the flowcharting and processing pages.
    void drawSymbolKey();
    void drawBookingExample();
    void drawBatchProcessing();
    void drawRealTimeProcessing();
    void drawDatabaseApplication();
    void drawTimeSharing();
};

}  // namespace tavimo
