#pragma once
// The topic window "COMPUTER SYSTEMS": how computers are put together and
// joined up.
//
//   0 Computer Hardware Configuration.   3 Wide Area Network.
//   1 Computer Operating System.         4 UK Telephone System.
//   2 Local Area Networks.
//
// Every page is a labelled diagram drawn at DrawXOffset 0 and DrawYScale
// 1.28; a press on a part of it opens the pop-up explanation of that part.
// Only the local area networks page shows the button panel: Trigger(0) steps
// through the star, bus and ring networks (ViewIndex 0, 1, 2).
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tavimo {

class ComputerSystems : public TopicWindow {
    Q_OBJECT
public:
    ComputerSystems();

    static constexpr std::int16_t Slot = 112;
    static constexpr int SubTopicCount = 5;
    static constexpr int NetworkViewCount = 3;

    // The sub-topic title in the caption ("" outside 0 to 4).
    static QString pageTitle(int subTopic);

    // A rectangle of the pop-up explanations, in drawing units with y and
    // height before the page's scaling, and the title it explains.
    struct HotSpotArea {
        int x, y, width, height;
        QString title;
    };
    // The rectangles of a sub-topic (and, on sub-topic 2, of a network view),
    // in the order a press tests them.
    static std::vector<HotSpotArea> hotSpotAreas(int subTopic, int view);

    // The network shown on the local area networks page: 0 star, 1 bus, 2 ring.
    std::int16_t ViewIndex = 0;

    // ---- Events ----------------------------------------------------------------
    // A press with any button on the picture, at a point in its drawing units.
    void Picture1_MouseDown(int button, int shift, double x, double y);

    // ---- The pages ---------------------------------------------------------------
    void DrawHardwareConfiguration();
    void DrawOperatingSystemLayers();
    void DrawNetworkTopologies();
    void DrawWideAreaNetwork();
    void DrawTelephoneSystem();
    // One exchange area of the telephone page around the centre (x, y), and
    // one house with its walls' top left at (x, y); neither changes its values.
    void DrawExchangeArea(int& x, int& y, QString& label);
    void DrawHouseIcon(int& x, int& y);

protected:
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // What every page does first: its caption and the picture's tool tip.
    void beginPage(int subTopic, bool withToolTip);
    void setClickToolTip();
    // Tests the press against every hot spot of the page shown.
    void showHotSpots(int subTopic, float x, float y);
};

}  // namespace tavimo
