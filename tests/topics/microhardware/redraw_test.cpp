// Redraws of the microprocessor memory, timing and instructions windows: the
// student sets a state with the buttons, the keypad or the timers, then the
// window is resized, scaled, printed, copied or activated; what the window
// holds and the texts it draws stay as they were.
#include "instructionsfixture.h"
#include "redrawroutes.h"

#include "topics/microhardware/instructions.h"
#include "topics/microhardware/micromemory.h"
#include "topics/microhardware/microtiming.h"

#include <functional>
#include <ostream>

using namespace tavimo;

namespace redraw_test {

using redrawtest::Route;

// Puts topic windows into chosen states and checks that redrawing and timer ticks disturb nothing.
// In the parameterised redraw test a window is opened at a contents position, the case's actions
// run on it, and its state, flattened to one string, is compared before and after each redraw. The
// tick tests work on the drawing globals instead, DrawXOffset, DrawYScale and CurrentPicture,
// which windows share: they load or read these values, fire the timers and expect the same values
// afterwards. A last test carries those globals from one window into another.
class RedrawTest : public instructionstest::InstructionsWindowTest {
public:
    // The keypad entry of a value button.
    static void enterValue(TopicWindow& w, const char* text, int index = 0) {
        enter(w, QString::fromLatin1(text), index);
    }
};

// One state set by the student: the contents position, what the student does
// there, and the window's state as text.
struct StateCase {
    // Becomes the first half of the generated test name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    int position;
    // Runs once, after opening and before the first state is read, so its effects belong to the
    // state that must survive.
    std::function<void(TopicWindow&)> act;
    std::function<QString(TopicWindow&)> stateOf;
};

// The cast is unchecked: a case using this function must name a position that opens a MicroMemory,
// as 218 and 219 do. The same pairing of position and type holds for the two functions below.
QString memoryState(TopicWindow& window) {
    auto& w = static_cast<MicroMemory&>(window);
    QString s = QStringLiteral("A1 %1 A0 %2 R/W %3 row %4 button \"%5\" ROM ")
                    .arg(w.LineA1)
                    .arg(w.LineA0)
                    .arg(w.ReadMode)
                    .arg(w.SelectedRow)
                    .arg(w.SelectButton(0).text());
    // Bits go from index 3 down to 0, so each row reads highest index first; the rows follow each
    // other without a separator.
    for (int r = 0; r < 4; ++r)
        for (int b = 3; b >= 0; --b) s += w.RomBits[r][b];
    s += QStringLiteral(" RAM");
    for (int r = 0; r < 4; ++r) s += QLatin1Char(' ') + w.RamWords[r];
    return s;
}

QString timingState(TopicWindow& window) {
    auto& w = static_cast<MicroTiming&>(window);
    return QStringLiteral("S1 %1 \"%2\" wave %3 divider %4")
        .arg(w.SwitchOpen)
        .arg(w.Trigger(0).text())
        .arg(w.WaveX)
        .arg(w.DividerState);
}

QString instructionsState(TopicWindow& window) {
    auto& w = static_cast<Instructions&>(window);
    // The four strings are filled in by one call, so a percent sign inside one of them cannot be
    // taken for a later marker. The single calls then fill %5, %6 and %7 in turn.
    return QStringLiteral("A %1 operand %2 code %3 address %4 read %5 ram %6 phase %7")
        .arg(w.RegisterABits, w.OperandBits, w.OperationCode, w.AddressBits)
        .arg(w.ReadSelected)
        .arg(w.RamSelected)
        .arg(w.ClockPhase);
}

using Student = RedrawTest;

const StateCase StateCases[] = {
    {"RomAsOpened", 218, [](TopicWindow&) {}, memoryState},
    {"RomRowThreeReprogrammed", 218,
     [](TopicWindow& w) {
         w.Trigger(1).click();
         w.Trigger(2).click();
     },
     memoryState},
    {"RomRowZero", 218, [](TopicWindow& w) { w.Trigger(0).click(); }, memoryState},
    {"RamAsOpened", 219, [](TopicWindow&) {}, memoryState},
    {"RamWordsStoredAndReadOnRowThree", 219,
     [](TopicWindow& w) {
         // The RAM page opens on row 0, so this first word is entered there, before any button is
         // clicked.
         Student::enterValue(w, "1011");
         w.Trigger(0).click();
         w.Trigger(1).click();
         Student::enterValue(w, "0110");
         w.Trigger(2).click();
     },
     memoryState},
    {"RamWordOnRowTwo", 219,
     [](TopicWindow& w) {
         w.Trigger(1).click();
         // One digit is enough, since the box takes up to four.
         Student::enterValue(w, "1");
     },
     memoryState},
    {"ResetAsOpened", 206, [](TopicWindow&) {}, timingState},
    {"ResetSwitchClosed", 206, [](TopicWindow& w) { w.Trigger(0).click(); }, timingState},
    {"ResetSwitchClosedAndOpened", 206,
     [](TopicWindow& w) {
         w.Trigger(0).click();
         w.Trigger(0).click();
     },
     timingState},
    {"InstructionRegisterCode10", 208,
     [](TopicWindow& w) {
         Student::enterValue(w, "11110000");
         w.Trigger(2).click();
     },
     instructionsState},
    {"DecoderCode11", 209, [](TopicWindow& w) { w.Trigger(3).click(); }, instructionsState},
    {"ControlSignalsReading", 210, [](TopicWindow& w) { w.Trigger(0).click(); }, instructionsState},
    {"ChipSelectAddress", 211, [](TopicWindow& w) { Student::enterValue(w, "10110101"); }, instructionsState},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateCase; without it a failure would print the parameter's raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class RedrawKeepsState : public RedrawTest, public ::testing::WithParamInterface<std::tuple<StateCase, Route>> {};

TEST_P(RedrawKeepsState, StateAndDrawnTextsStayAsTheStudentSetThem) {
    const auto& [c, route] = GetParam();
    TopicWindow* w = open(c.position);
    ASSERT_NE(w, nullptr);
    c.act(*w);
    // The state goes in as a callable because it is read three times: at the start, after a plain
    // redraw and after the route. The drawn texts are compared between those two redraws.
    redrawtest::expectRedrawKeepsState(route, *w, [&] { return c.stateOf(*w); });
}

// Thirteen cases times five routes give 65 tests, with names such as RomRowZero_Print. The tuple
// order, case then route, is what the name functor relies on.
INSTANTIATE_TEST_SUITE_P(All, RedrawKeepsState,
                         ::testing::Combine(::testing::ValuesIn(StateCases),
                                            ::testing::ValuesIn(redrawtest::allRoutes())),
                         redrawtest::CaseAndRouteName());

// ---- The timer ticks leave the drawing values as they found them -----------------------

class TicksRestoreDrawing : public RedrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(TicksRestoreDrawing, EveryTickPutsBackOffsetScaleAndSurface) {
    const int position = GetParam();
    TopicWindow* w = open(position);
    ASSERT_NE(w, nullptr);
    w->Form_Activate();
    // These stay null unless one of the casts below matches, so a position that opens another kind
    // of window stops at the assertion instead of firing a null timer.
    platform::Timer* timers[2] = {nullptr, nullptr};
    if (auto* instructions = qobject_cast<Instructions*>(w)) {
        timers[0] = instructions->Timer1;
        timers[1] = instructions->Timer2;
    } else if (auto* timing = qobject_cast<MicroTiming*>(w)) {
        timers[0] = timing->Timer1;
        timers[1] = timing->Timer2;
    }
    ASSERT_NE(timers[0], nullptr);
    platform::PictureBox elsewhere;
    const size_t drawnBefore = w->Picture1->drawn().size();
    // Ticks 0 and 2 fire Timer1, ticks 1 and 3 Timer2. The globals are loaded afresh each time, so
    // one failing tick does not spoil the next.
    for (int tick = 0; tick < 4; ++tick) {
        SCOPED_TRACE(tick);
        // What another window's page left behind.
        DrawXOffset = 7;
        DrawYScale = 1.5f;
        CurrentPicture = &elsewhere;
        timers[tick % 2]->fire();
        EXPECT_EQ(DrawXOffset, 7);
        EXPECT_FLOAT_EQ(DrawYScale, 1.5f);
        EXPECT_EQ(CurrentPicture, &elsewhere);
    }
    // The ticks drew on their own window only.
    EXPECT_TRUE(elsewhere.drawn().empty());
    // Growth of the picture is required at these three positions only; at 206, 208 and 209 the
    // test makes no claim about it.
    if (position == 210 || position == 211 || position == 205) { EXPECT_GT(w->Picture1->drawn().size(), drawnBefore); }
    // The global still points at the local picture box, which is destroyed on return.
    CurrentPicture = nullptr;
}

INSTANTIATE_TEST_SUITE_P(InstructionsAndTiming, TicksRestoreDrawing, ::testing::Values(208, 209, 210, 211, 205, 206),
                         [](const auto& info) { return "Position" + std::to_string(info.param); });

TEST_F(RedrawTest, AfterChipSelectTicksAnotherWindowDrawsAtItsOwnOffsetAndScale) {
    auto& chips = openWindowAt<Instructions>(211);
    chips.Form_Activate();
    chips.Timer1->fire();
    chips.Timer2->fire();
    chips.Timer1->fire();
    // The page drawing left offset 0 and scale 1.28; the ticks changed neither.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    auto& memory = openWindowAt<MicroMemory>(218);
    memory.Form_Activate();
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    memory.Trigger(1).click();  // drawn at the page's offset, with the scale the page left
    // The text is looked up with the page's own offset, although the global offset was 0 just
    // before the click.
    EXPECT_EQ(shownAt(*memory.Picture1, 6, 268, MicroMemory::PageXOffset, 1.28f), QStringLiteral("1"));
}

}  // namespace
