#pragma once
// The topic window "FLIP FLOPS": seven bistable circuits drawn from gate
// symbols with their live logic levels.
//
//   0 NAND RS Flip-flop.     4 T Type Flip-flop.
//   1 NOR RS Flip-flop.      5 Master Slave Flip-flop.
//   2 Clocked RS Flip-flop.  6 JK Flip-flop.
//   3 D Type Flip-flop.
//
// The action buttons toggle the input levels; on the last three pages
// "Toggle" or "Clock" sends a clock pulse. A pulse is the Timer1 tick (its
// rising edge, 200 ms after the press) followed by the Timer2 tick (its
// falling edge, 500 ms later). A tick that has no edge to draw on the page
// then shown ends the pulse.
//
// The drawing only shows the levels: the T page's stored state changes at the
// falling edge of its pulse; the masters of the master-slave and JK pages take
// their inputs while the clock is high (at the rising edge and at every press
// until the falling edge), and their slaves take the master at the falling
// edge. Nothing changes while a page draws, and a page drawn while its clock
// is high shows the clock high. Leaving the window stops the timers with the
// clock as it is: a clock left high stays high, its master still following
// the inputs, until the next Clock or Toggle ends the pulse or a page is
// chosen.
#include "platform/colour.h"
#include "shell/topicwindow.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tavimo {

struct RSPageLayout;

class FlipFlop : public TopicWindow {
    Q_OBJECT
public:
    FlipFlop();

    static constexpr std::int16_t Slot = 81;
    static constexpr int SubTopicCount = 7;
    enum Page { NandRS, NorRS, ClockedRS, DType, TType, MasterSlave, JK };

    // ---- The window's levels: -1 is logic 1, 0 is logic 0 ----------------------
    //            LevelA   LevelB   LevelC
    //   NAND RS  R        S        -
    //   NOR RS   S        R        -
    //   Clk RS   S        R        clock
    //   D type   D        clock    -
    //   T type   T        -        the stored state (Q shows 1 while it is 0)
    //   MS, JK   S / J    R / K    toggled by "Clock", shown nowhere
    // Every choice of page sets A to 1 (the T page: 0) and B and C to 0.
    std::int16_t LevelA = -1;
    std::int16_t LevelB = 0;
    std::int16_t LevelC = 0;
    // The JK page's master and slave outputs; they live as long as the window.
    std::int16_t MasterState = 0;
    std::int16_t SlaveState = 0;

    // ---- The pages -----------------------------------------------------------------
    void DrawNandRSPage();
    void DrawNorRSPage();
    void DrawClockedRSPage();
    void DrawDTypePage();
    void DrawTTypePage();
    void DrawMasterSlavePage();
    void DrawJKPage();

    // Symbol blocks.
    void DrawClockedRSSymbol(int x, int y);
    void DrawDTypeSymbol(int x, int y);
    void DrawTTypeSymbol(int x, int y);
    void DrawClockedRSBlock(int x, int y, const QString& label);
    // The JK page's mode notes.
    void ShowToggleNote();
    void ShowNoChangeNote();
    void ShowRSModeNote();
    // The JK page's line for a master holding, or a falling edge that
    // delivered, a level caught while the clock was high.
    void ShowCatchNote(const char* text);

    // ---- The clock pulse ------------------------------------------------------------
    void Timer1_Timer();
    void Timer2_Timer();

    // The page title of a sub-topic ("" for a number without a page).
    static QString pageTitle(int subTopic);
    // A level toggled: -1 becomes 0, anything else -1.
    static std::int16_t toggled(std::int16_t level) { return level == -1 ? 0 : -1; }
    // The J-K rule: the level a pulse gives Q from q with J and K held
    // through it (hold, set, reset or toggle).
    static bool jkNext(bool j, bool k, bool q) { return (j && !q) || (!k && q); }

protected:
    void restoreDefaults() override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;

private:
    // The edges each clocked page draws over itself.
    void DrawTTypeRisingEdge();
    void DrawTTypeFallingEdge();
    void DrawMasterSlaveRisingEdge();
    void DrawMasterSlaveFallingEdge();
    void DrawJKRisingEdge();
    void DrawJKFallingEdge();
    // The JK page's AND gates, master and slave levels of one moment.
    void DrawJKLevels(bool withSlave);
    // What the two RS pages draw after their circuits: the table of states,
    // the input cells, the outputs and the highlighted row.
    void FinishRSPage(bool s, bool r, const RSPageLayout& layout);
    // The master-slave page's master and slave levels of one moment.
    void DrawMasterSlaveLevels(bool withSlave);
    // A tick draws on the picture with the drawing values results leaves.
    void beginTick();

    // The master-slave page's master while its clock is high: a clocked RS
    // latch. S and R apart set or reset it; both low leave it; both high force
    // both its outputs low (m_masterForced), and its level is unknown once
    // they are released together.
    void clockMasterSlaveMaster();
    // The JK page's master while its clock is high: J with NOT Q sets it, K
    // with Q resets it, Q being the slave's output, held while the clock is high.
    void clockJKMaster();

    // The page whose clock is high: its rising edge has been drawn and its
    // falling edge is pending; -1 when no page's clock is high.
    int m_risingPage = -1;
    // The master-slave page's master level; unknown until a pulse has set or
    // reset it after the page was chosen.
    std::optional<bool> m_master;
    bool m_masterForced = false;
    // The page whose last pulse has ended: its drawing shows the falling edge
    // until the next press or pulse.
    int m_fallingEdgePage = -1;
    // The master-slave page's Q, the slave's level since the last falling
    // edge; unknown until a pulse has ended after the page was chosen.
    std::optional<bool> m_slave;
    // The last falling edge gave Q a level the master had caught while the
    // clock was high, one the inputs present at the fall do not give.
    bool m_fallDeliveredCatch = false;
};

}  // namespace tavimo
