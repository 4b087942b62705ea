// The computer systems window: the wide area network and telephone pages, and
// the pop-up explanations a press on any page opens.
#include "library/hotspots.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"
#include "tests/common/notefacts.h"
#include "tests/topics/systems/computersystemsfixture.h"

#include <QApplication>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace systemstest {
namespace {

using tavimo::ComputerSystems;
using Kind = DrawItem::Kind;

// Fixture for the press tests. It connects the pop-up handler for the length of one test, turns
// points of a page into mouse events, and reads the result back from the loaded SubText window. An
// empty text from popupText is how the tests recognise that nothing opened, so a pop-up left over
// from an earlier press has to be closed first.
class SystemsPopupTest : public ComputerSystemsTest {
protected:
    void SetUp() override {
        ComputerSystemsTest::SetUp();
        tavimo::installPopupHandler();
    }
    void TearDown() override {
        // The handler is process-wide state, so an empty one is put back before the base class
        // tears down. Otherwise the next test in the same run would start with this test's handler
        // still set.
        tavimo::setHotSpotPopupHandler({});
        ComputerSystemsTest::TearDown();
    }

    // Opens the window on a sub-topic, on the networks page after `clicks`
    // presses of the network button.
    static ComputerSystems& openView(int subTopic, int clicks = 0) {
        ComputerSystems& w = openSub(subTopic);
        // On the networks page each click moves on one drawing: none leaves the star, one gives
        // the bus, two the ring. The other sub-topics are opened with the default of 0, so their
        // Trigger(0) is not touched here.
        for (int i = 0; i < clicks; ++i) w.Trigger(0).click();
        return w;
    }

    // A press and release of a mouse button at a point of the picture in its
    // drawing units (as the picture measures them, after the page's scaling),
    // after the pop-up of an earlier press has been closed.
    static void pressAt(ComputerSystems& w, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        // A press that hits no rectangle leaves an open pop-up as it was. Without this close, the
        // text of the previous press would be read as the result of this one.
        closePopup();
        // Drawing units become widget pixels by the ratio of the two sizes, taking the picture's
        // origin as 0,0. On a picture 1400 pixels wide with a scale width of 700, x 350 becomes
        // pixel 700. The ratio is taken anew for each press, so a resized window needs no other
        // numbers.
        const QPointF pixel(x * w.Picture1->width() / w.Picture1->ScaleWidth(),
                            y * w.Picture1->height() / w.Picture1->ScaleHeight());
        mouseClick(*w.Picture1, pixel, button);
    }
    // The same point given as the page draws it: y before the 1.28 scaling.
    static void pressOnDrawing(ComputerSystems& w, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        // Only y is stretched: a drawing point (150, 100) is pressed at (150, 128). The product is
        // not rounded here, so points chosen for tests should lie a little inside a rectangle
        // rather than on its edge.
        pressAt(w, x, y * PageYScale, button);
    }
    static void closePopup() { platform::unloadInstance<tavimo::SubText>(); }

    // The text the pop-up window shows, or "" when none is shown.
    static QString popupText() {
        auto* popup = platform::loadedInstance<tavimo::SubText>();
        // No loaded window and a loaded but hidden one count alike as no pop-up, so callers need
        // only compare with the empty string.
        if (!popup || !popup->isShown()) return QString();
        return popup->SubTextLabel->Caption();
    }
    static QString popupCaption() {
        auto* popup = platform::loadedInstance<tavimo::SubText>();
        // Unlike popupText this does not ask whether the window is shown, so check the text or
        // title first when that matters.
        return popup ? popup->Caption() : QString();
    }
    // The title at the head of the pop-up: the text before its two blanks.
    static QString popupTitle() {
        const QString text = popupText();
        // Titles hold single blanks themselves, as in "CENTRAL PROCESSING UNIT (CPU)", so only the
        // first pair of blanks ends one. A text without a pair is returned whole, which makes a
        // missing separator show up as a failed title comparison.
        const int end = text.indexOf(QStringLiteral("  "));
        return end < 0 ? text : text.left(end);
    }
};

// ---- Presses as the student makes them ------------------------------------------------------

struct PressCase {
    // The number handed to openSub: 0 the configuration, 1 the operating system layers, 2 the
    // networks, 3 the wide area network, 4 the telephone system.
    int subTopic;
    int clicks;  // network button presses first (sub-topic 2)
    double x, y;  // picture units, after the page's scaling
    Qt::MouseButton button;
    const char* title;  // "" for no pop-up
    const char* name;
};

// The point (300, 50) appears three times for sub-topic 2, with 0, 1 and 2 clicks, and expects
// workstation 3, 1 and 2. That shows the press is looked up in the table of the drawing now on
// view. The CPU point is repeated for each of the three mouse buttons.
const PressCase Presses[] = {
    {0, 0, 350, 200, Qt::LeftButton, "Central Processing Unit (CPU)", "CpuInsideTheScaledRectangle"},
    {0, 0, 350, 100, Qt::LeftButton, "", "BetweenHardDiskAndCpuNothing"},
    {0, 0, 350, 200, Qt::RightButton, "Central Processing Unit (CPU)", "RightButtonOpensToo"},
    {0, 0, 350, 200, Qt::MiddleButton, "Central Processing Unit (CPU)", "MiddleButtonOpensToo"},
    {0, 0, 150, 170, Qt::LeftButton, "Input Devices", "InputDevices"},
    {0, 0, 560, 170, Qt::LeftButton, "Output Devices", "OutputDevices"},
    {0, 0, 360, 300, Qt::LeftButton, "Cache Memory", "CacheMemory"},
    {1, 0, 350, 80, Qt::LeftButton, "Application Programs.", "ApplicationPrograms"},
    {1, 0, 350, 390, Qt::LeftButton, "Computer Hardware.", "ComputerHardwareLayer"},
    {1, 0, 100, 100, Qt::LeftButton, "", "SinglePcListNothing"},
    {2, 0, 300, 50, Qt::LeftButton, "Work Station 3.", "StarWorkStation3"},
    {2, 1, 300, 50, Qt::LeftButton, "Work Station 1.", "BusWorkStation1"},
    {2, 2, 300, 50, Qt::LeftButton, "Work Station 2.", "RingWorkStation2"},
    {2, 0, 350, 250, Qt::LeftButton, "Central Server", "StarCentralServer"},
    {2, 1, 350, 300, Qt::LeftButton, "Printer Server.", "BusPrinterServer"},
    {2, 2, 350, 200, Qt::LeftButton, "", "RingCentreNothing"},
    {3, 0, 100, 100, Qt::LeftButton, "Local Area Network London", "London"},
    {3, 0, 580, 150, Qt::LeftButton, "Local Area Network Tokyo", "Tokyo"},
    {3, 0, 330, 300, Qt::LeftButton, "Local Area Network New York", "NewYork"},
    {4, 0, 350, 220, Qt::LeftButton, "Telephone Cable/Fibre Optic Network.", "CentralNetwork"},
    {4, 0, 150, 128, Qt::LeftButton, "Shared Telephone Exchange", "LeftSharedExchange"},
};

class SystemsPress : public SystemsPopupTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SystemsPress, OpensThePopupOfTheRectangleUnderThePress) {
    const PressCase& c = GetParam();
    ComputerSystems& w = openView(c.subTopic, c.clicks);
    pressAt(w, c.x, c.y, c.button);
    const QString title = QString::fromLatin1(c.title);
    // Cases that expect nothing end here, because there is no title or caption to compare when no
    // pop-up is open.
    if (title.isEmpty()) {
        EXPECT_EQ(popupText(), QString());
        return;
    }
    // The table keeps titles in mixed case while the pop-up shows them in capitals, so the
    // expected title is raised before comparing.
    EXPECT_EQ(popupTitle(), title.toUpper());
    EXPECT_EQ(popupCaption(), w.Caption());
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
}

// The name column becomes the last part of each test's name. GoogleTest needs these to be unique
// within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presses, SystemsPress, ::testing::ValuesIn(Presses),
                         [](const auto& info) { return std::string(info.param.name); });

// What a click explanation teaches, and a wrong statement it must not make.
const notefacts::NoteFact SystemsNoteFacts[] = {
    {"DynamicRamIsATransistorAndACapacitorABit", 0, 350, 280, "one transistor and one capacitor for each bit",
     "made of registers"},
    {"TheKernelIsTheCoreOfTheOperatingSystem", 1, 350, 240, "the core of the operating system",
     "it is called the 'Kernel'"},
    // Pressed on the drawing of the bus (view 1) and the ring (view 2).
    {"BusIdentifierAddressesAndTheLogOnSecures", 2, 300, 40, "takes only the messages addressed to it",
     "acts as its security", 1},
    {"RingSenderReleasesTheTokenWhenItsPacketReturns", 2, 300, 40,
     "when it comes back to the sender, the sender releases the token", "a packet that is accepted releases", 2},
    // Exchangeable disk packs are no fixed disk: only the fixed disks differ
    // in nothing but size, capacity and speed.
    {"FixedDisksDifferOnlyInSizeCapacityAndSpeed", 0, 350, 40, "The fixed hard disks of PCs and of larger computers",
     "The hard disks of PCs"},
    {"LargerComputersAlsoTakeExchangeablePacks", 0, 350, 40, "some larger computers also take exchangeable disk packs",
     "disks of PCs and of larger computers differ only in their size, their capacity and their speed of access."},
    // The Utilities box lists disk formatting, which the user starts.
    {"DiskFormattingRunsOnDemand", 1, 350, 120, "Some, such as disk formatting, run on demand",
     "They run in the background"},
    // Broadband reaches homes over the telephone pair, not only by cable.
    {"BroadbandSharesTheTelephonePair", 4, 30, 25, "broadband carries voice and data together over the same pair",
     "only the cable companies"},
};

class SystemsNotes : public SystemsPopupTest, public ::testing::WithParamInterface<notefacts::NoteFact> {};

TEST_P(SystemsNotes, TeachTheFact) {
    const notefacts::NoteFact& c = GetParam();
    // The row's steps value serves as the number of network button clicks: 1 brings up the bus and
    // 2 the ring before the press.
    ComputerSystems& w = openView(c.subTopic, c.steps);
    // The points in this table are given before the page's scaling, unlike those of PressCase,
    // hence the other press helper.
    pressOnDrawing(w, c.x, c.y);
    const QString text = popupText();
    notefacts::expectTeaches(text, c);
}

INSTANTIATE_TEST_SUITE_P(Notes, SystemsNotes, ::testing::ValuesIn(SystemsNoteFacts),
                         [](const auto& info) { return std::string(info.param.name); });

// The workstation note counts the kinds of network cable: it names as many
// as it counts, each in a sentence of its own that gives its property.
TEST_F(SystemsPopupTest, TheCableNoteNamesEachKindItCountsWithItsProperty) {
    const QStringList counts = {QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
    // The order matters: sentence i of the note must begin with entry i, so a note that counts two
    // kinds has to name the first two, in this order.
    const QStringList cables = {QStringLiteral("Coaxial cable"), QStringLiteral("Twisted pair"),
                                QStringLiteral("Fibre optics")};
    // Three workstations of the star drawing are pressed, each on a freshly opened page, since
    // each carries the cable note.
    for (const auto& [x, y] : {std::pair{95.0, 60.0}, {355.0, 60.0}, {95.0, 240.0}}) {
        ComputerSystems& w = openView(2);
        pressOnDrawing(w, x, y);
        const QString text = popupText();
        const QString lead = QStringLiteral("There are ");
        const qsizetype at = text.indexOf(lead);
        ASSERT_GE(at, 0) << text.toStdString();
        const QString rest = text.mid(at + lead.size());
        // The position in the list plus two is the number meant: "three" stands at 1 and gives 3.
        // A word that is not listed gives -1 + 2 = 1, which the next check rejects before the
        // count is used.
        const qsizetype count = counts.indexOf(rest.section(u' ', 0, 0)) + 2;
        ASSERT_GE(count, 2) << rest.toStdString();
        // Section 1 onwards drops the counting sentence, and the rest is cut at each full stop and
        // blank. "three kinds. A x. B y. C z." leaves "A x. B y. C z." and so three pieces.
        // Everything up to the end of the note is counted, so a closing remark added after the
        // cables would break this test.
        const QStringList sentences = rest.section(QStringLiteral(". "), 1).split(QStringLiteral(". "));
        ASSERT_EQ(sentences.size(), count) << rest.toStdString();
        for (qsizetype i = 0; i < count; ++i) {
            EXPECT_TRUE(sentences[i].startsWith(cables[i])) << sentences[i].toStdString();
            // A property follows the name: the sentence goes on past it.
            EXPECT_GT(sentences[i].size(), cables[i].size() + 10) << sentences[i].toStdString();
            // No sentence may mention one of the other cables, in whatever case, so that a
            // property cannot be read as belonging to the wrong kind.
            for (qsizetype j = 0; j < cables.size(); ++j)
                if (j != i) {
                    EXPECT_FALSE(sentences[i].contains(cables[j], Qt::CaseInsensitive)) << sentences[i].toStdString();
                }
        }
    }
}

TEST_F(SystemsPopupTest, ThePopupIsTheTitleInCapitalsTwoBlanksAndTwoParagraphs) {
    ComputerSystems& w = openSub(0);
    pressAt(w, 350, 200);
    const QString text = popupText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("CENTRAL PROCESSING UNIT (CPU)  The CPU "))) << text.toStdString();
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    // Two pieces mean exactly one break, between the first and second text. A break at the very
    // end would add an empty third piece and fail here.
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("The operating system must be loaded")));
    EXPECT_EQ(tavimo::ParagraphBreak, QStringLiteral("\n\n"));

    // A break inside the second text makes a third paragraph.
    pressAt(w, 560, 170);
    EXPECT_EQ(popupText().split(QStringLiteral("\n\n")).size(), 3);
}

TEST_F(SystemsPopupTest, SharedExchangesEndWithTheParagraphBreak) {
    ComputerSystems& w = openSub(4);
    // One point in each of the two exchange areas, just above the centre of the yellow circle. A
    // single break that also ends the text means that no second paragraph follows it.
    for (const QPointF& at : {QPointF(150, 98), QPointF(570, 258)}) {
        pressOnDrawing(w, at.x(), at.y());
        const QString text = popupText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("SHARED TELEPHONE EXCHANGE  "))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n")));
        EXPECT_EQ(text.count(QStringLiteral("\n\n")), 1);
    }
}

TEST_F(SystemsPopupTest, EveryHouseOfTheLeftAreaIsADomesticConnection) {
    ComputerSystems& w = openSub(4);
    // The corners are those of the houses around the shared exchange at (150, 100), for instance
    // (250, 15) as 100 right of and 85 above it. If the page moves a house, this list has to move
    // with it.
    const int houses[][2] = {{250, 15}, {140, 45}, {40, 145}, {160, 155}, {20, 25}};
    for (const auto& h : houses) {
        // The middle of the walls, 30 wide and 15 high from the house's point.
        pressOnDrawing(w, h[0] + 15, h[1] + 7);
        EXPECT_EQ(popupTitle(), QStringLiteral("DOMESTIC CONNECTION.")) << h[0] << "," << h[1];
        // One break joins the two texts and the other lies within the second, which makes two.
        EXPECT_EQ(popupText().count(QStringLiteral("\n\n")), 2) << "the second text holds a break of its own";
    }
    // Its shared exchange and its business building.
    pressOnDrawing(w, 151, 97);
    EXPECT_EQ(popupTitle(), QStringLiteral("SHARED TELEPHONE EXCHANGE"));
    pressOnDrawing(w, 252, 100);
    EXPECT_EQ(popupTitle(), QStringLiteral("BUSINESS CONNECTION."));
}

TEST_F(SystemsPopupTest, APressExactlyOnAnEdgeOpensNothing) {
    ComputerSystems& w = openSub(0);
    // The CPU rectangle: x 300 to 415, y 109 to 237 once scaled (85 x 1.28
    // and 100 x 1.28, rounded).
    struct Point {
        double x, y;
        bool opens;
    };
    // The first four points each sit on one edge, with the other coordinate well inside, and the
    // last four are one unit further in. The top is 85 x 1.28 = 108.8, rounded to 109, and the
    // bottom 109 + 128 = 237.
    const Point points[] = {{300, 200, false}, {415, 200, false}, {350, 109, false}, {350, 237, false},
                            {301, 200, true},  {414, 200, true},  {350, 110, true},  {350, 236, true}};
    for (const Point& p : points) {
        closePopup();
        // The signal is emitted directly so that the coordinates arrive exactly as written. A real
        // click passes through whole pixels and could land beside the edge under test.
        emit w.Picture1->MouseDown(1, 0, p.x, p.y);
        EXPECT_EQ(!popupText().isEmpty(), p.opens) << p.x << "," << p.y;
    }
}

TEST_F(SystemsPopupTest, TheSamePressOpensTheSamePopupEveryTimeAndTheTablesStay) {
    ComputerSystems& w = openSub(2);
    // The areas are copied before any press and compared afterwards. Were a press to scale the
    // table in place, a y of 85 would become 109 and then 140, and later presses would miss.
    const auto before = ComputerSystems::hotSpotAreas(2, 0);
    pressAt(w, 300, 50);
    const QString first = popupText();
    ASSERT_FALSE(first.isEmpty());
    for (int i = 0; i < 3; ++i) {
        // Pressed again without closing the pop-up, and after closing it.
        emit w.Picture1->MouseDown(1, 0, 300, 50);
        EXPECT_EQ(popupText(), first);
        pressAt(w, 300, 50);
        EXPECT_EQ(popupText(), first);
    }
    const auto after = ComputerSystems::hotSpotAreas(2, 0);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].y, after[i].y);
        EXPECT_EQ(before[i].height, after[i].height);
        EXPECT_EQ(before[i].width, after[i].width);
    }
}

TEST_F(SystemsPopupTest, APressOutsideEveryRectangleLeavesThePopupAsItWas) {
    ComputerSystems& w = openSub(0);
    pressAt(w, 350, 200);
    const QString shown = popupText();
    // Emitted directly because pressAt would close the pop-up first, and there would be nothing
    // left to stay as it was.
    emit w.Picture1->MouseDown(1, 0, 350, 100);
    EXPECT_EQ(popupText(), shown);
}

TEST_F(SystemsPopupTest, EveryPressHidesTheNotesWindow) {
    ComputerSystems& w = openSub(3);
    for (const QPointF& at : {QPointF(650, 20), QPointF(100, 100)}) {
        // The notes are opened again for each point, and checked to be showing, so that the hiding
        // seen afterwards is the work of this one press.
        tavimo::RunToolbarCommand(tavimo::ToolNotes);
        auto* notes = platform::loadedInstance<tavimo::Theory>();
        ASSERT_NE(notes, nullptr);
        ASSERT_FALSE(notes->isHidden());
        pressAt(w, at.x(), at.y());
        EXPECT_TRUE(notes->isHidden()) << at.x();
    }
}

TEST_F(SystemsPopupTest, APressMeasuresWithTheOffsetThePagesAreDrawnWith) {
    ComputerSystems& w = openSub(0);
    // What another window may leave behind: an offset of 60 and no scaling.
    tavimo::DrawXOffset = 60;
    // These are globals shared between windows. The press has to set them to this page's own
    // values before measuring, and the checks below find 0 and 1.28 in them afterwards.
    tavimo::DrawYScale = 1;
    // x 310 lies inside the CPU block as drawn (300 to 415), not 60 further right.
    pressAt(w, 310, 200);
    EXPECT_EQ(popupTitle(), QStringLiteral("CENTRAL PROCESSING UNIT (CPU)"));
    EXPECT_EQ(tavimo::DrawXOffset, 0);
    EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
    tavimo::DrawXOffset = 60;
    // The counterpart of the first press: x 440 lies right of the block's edge at 415, but would
    // fall inside it if the offset of 60 moved the block to 360 to 475.
    pressAt(w, 440, 200);
    EXPECT_EQ(popupText(), QString());
}

TEST_F(SystemsPopupTest, ThePressIsReadInDrawingUnitsAtEveryZoomStep) {
    ComputerSystems& w = openSub(2);
    w.Trigger(0).click();
    // The same two points are pressed at every step. Drawing units do not change with the zoom, so
    // only the conversion in pressAt follows the larger window.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(tavimo::FontIncrement);
        pressAt(w, 300, 50);
        EXPECT_EQ(popupTitle(), QStringLiteral("WORK STATION 1."));
        pressAt(w, 640, 300);
        EXPECT_EQ(popupTitle(), QStringLiteral("WORK STATION 6."));
        scaleUp(w);
    }
    // Makes sure the zoom really advanced. If it had stayed put, the loop would have tested one
    // step three times.
    EXPECT_GE(tavimo::FontIncrement, 3);
}

// ---- Every rectangle against what the page draws under it ----------------------------------

struct ListCase {
    int subTopic;
    int view;
    int count;
    const char* name;
};

// The counts are fixed here because the test below walks over whatever the table holds and would
// not notice a dropped rectangle. The telephone page's 21 agrees with its drawing: two areas, each
// with a shared exchange, three local ones, five houses and a business, plus the central network.
const ListCase Lists[] = {
    {0, 0, 6, "Configuration"}, {1, 0, 5, "OperatingSystem"}, {2, 0, 6, "Star"}, {2, 1, 8, "Bus"},
    {2, 2, 6, "Ring"},          {3, 0, 3, "WideArea"},        {4, 0, 21, "Telephone"},
};

class SystemsHotSpotList : public SystemsPopupTest, public ::testing::WithParamInterface<ListCase> {};

// Whether a drawing point lies strictly inside an area, scaled as the press test scales it.
bool inside(const ComputerSystems::HotSpotArea& a, QPointF p) {
    const int top = platform::CInt(a.y * 1.28f);
    // Top and height are rounded separately and then added, which is not the same as rounding the
    // sum: y 1 and height 1 give 1 + 1 = 2, while 2 x 1.28 = 2.56 would round to 3.
    const int bottom = top + platform::CInt(a.height * 1.28f);
    return p.x() > a.x && p.x() < a.x + a.width && p.y() > top && p.y() < bottom;
}
QPointF centreOf(const DrawItem& i) {
    if (i.kind == Kind::Circle) return i.p1;
    // A circle is recorded by its centre, but a text by its starting corner, so half its width and
    // a few units down are added to reach the middle of the letters. Lines and boxes have two end
    // points to average.
    if (i.kind == Kind::Text) return i.p1 + QPointF(i.textWidth / 2, 5);
    return (i.p1 + i.p2) / 2;
}

// The element a rectangle explains, as the page draws it.
bool explains(const ComputerSystems::HotSpotArea& a, const DrawItem& i, int subTopic) {
    const QString& t = a.title;
    switch (subTopic) {
    case 0:
    case 1:  // the shadowed box in its fill colour
        // Black filled boxes are the shadows and must not count. Any other fill will do, because
        // the caller also asks that the box's centre lies inside the rectangle.
        return i.kind == Kind::FilledBox && i.colour != platform::qbColor(0);
    case 2:  // the computer with that name on its screen
        return i.kind == Kind::Text && i.text == t;
    case 3:  // the network's place name
        // The blank in front makes the place match as whole words: "Local Area Network New York"
        // ends with " New York".
        return i.kind == Kind::Text && t.endsWith(QStringLiteral(" ") + i.text);
    default:
        // The exchanges and the network are all circles, so the radius tells them apart. The wide
        // area titles also begin with "Local", but they have been dealt with in case 3 and do not
        // get here.
        if (t.startsWith(QStringLiteral("Shared"))) return i.kind == Kind::Circle && i.radius == 35;
        if (t.startsWith(QStringLiteral("Local"))) return i.kind == Kind::Circle && i.radius == 24;
        if (t.startsWith(QStringLiteral("Telephone Cable")))
            return i.kind == Kind::Circle && i.radius == 100 && i.style == 2;
        if (t.startsWith(QStringLiteral("Domestic")))
            return i.kind == Kind::Box && i.colour == platform::qbColor(4);  // the walls
        if (t.startsWith(QStringLiteral("Business")))
            return i.kind == Kind::Box && i.colour == platform::qbColor(3);  // the building
        // A title that fits none of these explains nothing, so its rectangle finds no element
        // under it and the test fails. A new kind of rectangle therefore needs a branch here.
        return false;
    }
}

TEST_P(SystemsHotSpotList, EveryRectangleLiesOnWhatItExplainsAndOpensIt) {
    const ListCase& c = GetParam();
    ComputerSystems& w = openView(c.subTopic, c.view);
    const auto areas = ComputerSystems::hotSpotAreas(c.subTopic, c.view);
    ASSERT_EQ(static_cast<int>(areas.size()), c.count);
    for (size_t k = 0; k < areas.size(); ++k) {
        const auto& a = areas[k];
        SCOPED_TRACE(a.title.toStdString() + " #" + std::to_string(k + 1));
        int under = 0;
        for (const DrawItem& i : w.Picture1->drawn())
            if (explains(a, i, c.subTopic) && inside(a, centreOf(i))) ++under;
        EXPECT_GE(under, 1) << "nothing the rectangle explains is drawn under it";

        // The middle of the rectangle opens its explanation.
        pressOnDrawing(w, a.x + a.width / 2.0, a.y + a.height / 2.0);
        EXPECT_EQ(popupTitle(), a.title.toUpper());
        // Starting after k compares each pair once. The comparison is strict, so two rectangles
        // that merely share an edge pass; a real overlap would leave a point with two
        // explanations.
        for (size_t j = k + 1; j < areas.size(); ++j) {
            const auto& b = areas[j];
            const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                                 b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << "overlaps " << b.title.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLists, SystemsHotSpotList, ::testing::ValuesIn(Lists),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Wide area network ---------------------------------------------------------------------------

std::vector<const DrawItem*> links(const platform::PictureBox& p) {
    std::vector<const DrawItem*> found;
    // The pointers lead into the picture's own record and hold only until it is redrawn, so fetch
    // them again after a zoom.
    for (const DrawItem& i : p.drawn())
        if (i.kind == Kind::Line && i.width == 2 && i.colour == platform::qbColor(9)) found.push_back(&i);
    return found;
}

TEST_F(SystemsPopupTest, WideAreaNetworkDrawsThreeFixedLinksTheNetworksAndTheHeading) {
    ComputerSystems& w = openSub(3);
    const platform::PictureBox& p = *w.Picture1;
    auto lines = links(p);
    ASSERT_EQ(lines.size(), 3u);
    const double starts[][2] = {{205, 145}, {160, 146}, {380, 300}};
    const double lengths[] = {438, 300, 300};
    const double angles[] = {353.9, 320, 30};
    // End points are copied here, not kept as pointers, because they are needed after scaleUp has
    // redrawn the page.
    std::vector<std::pair<QPointF, QPointF>> standard;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(at(lines[k]->p1, starts[k][0], starts[k][1])) << k;
        const QPointF d = lines[k]->p2 - lines[k]->p1;
        EXPECT_NEAR(std::hypot(d.x(), d.y()), lengths[k], 1.5) << k;
        // Screen y grows downwards, so it is negated to count angles anticlockwise from the right.
        // atan2 gives -180 to 180, and the next step brings negative values up: -40 becomes 320.
        double angle = std::atan2(-d.y(), d.x()) * 180 / M_PI;
        if (angle < 0) angle += 360;
        EXPECT_NEAR(angle, angles[k], 0.5) << k;
        standard.emplace_back(lines[k]->p1, lines[k]->p2);
    }
    for (const char* label : {"International", "Telephone", "Links."}) {
        const DrawItem* t = textItem(p, QString::fromLatin1(label));
        ASSERT_NE(t, nullptr) << label;
        EXPECT_EQ(t->colour, platform::qbColor(9));
        EXPECT_TRUE(t->bold);
    }
    EXPECT_TRUE(at(textItem(p, QStringLiteral("International"))->p1, 260, 115));
    const std::pair<const char*, int> places[] = {{"London", 12}, {"Tokyo", 6}, {"New York", 4}};
    for (const auto& [place, colour] : places) {
        const DrawItem* t = textItem(p, QString::fromLatin1(place));
        ASSERT_NE(t, nullptr) << place;
        EXPECT_EQ(t->colour, platform::qbColor(colour)) << place;
    }
    const DrawItem* heading = textItem(p, QStringLiteral("Wide Area Network."));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(at(heading->p1, 360, 15));
    EXPECT_TRUE(heading->underline && heading->bold);
    EXPECT_EQ(heading->colour, platform::qbColor(5));
    // Later items cover earlier ones, so the last link has to come before the first place name for
    // the networks to lie over the lines.
    const int lastLink = lastIndex(p, [](const DrawItem& i) {
        return i.kind == Kind::Line && i.width == 2 && i.colour == platform::qbColor(9);
    });
    EXPECT_LT(lastLink, firstIndex(p, [](const DrawItem& i) { return i.text == QStringLiteral("London"); }));

    // A larger zoom step enlarges the texts and leaves every link where it was.
    const double labelSize = textItem(p, QStringLiteral("International"))->fontSize;
    scaleUp(w);
    ASSERT_GT(tavimo::FontIncrement, 0);
    // Read again from the new record. The tolerance is now 1e-6 rather than a unit or so, since
    // the links must not move at all with the zoom.
    lines = links(*w.Picture1);
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lines[k]->p1.x(), standard[k].first.x(), 1e-6) << k;
        EXPECT_NEAR(lines[k]->p1.y(), standard[k].first.y(), 1e-6) << k;
        EXPECT_NEAR(lines[k]->p2.x(), standard[k].second.x(), 1e-6) << k;
        EXPECT_NEAR(lines[k]->p2.y(), standard[k].second.y(), 1e-6) << k;
    }
    EXPECT_GT(textItem(*w.Picture1, QStringLiteral("International"))->fontSize, labelSize);
}

// ---- Telephone system ----------------------------------------------------------------------------

TEST_F(SystemsPopupTest, TelephoneSystemDrawsTheNetworkTrunksAndOperatorsCutAtTheEdges) {
    ComputerSystems& w = openSub(4);
    const platform::PictureBox& p = *w.Picture1;
    const int network = firstIndex(p, [](const DrawItem& i) { return i.kind == Kind::Circle && i.radius == 100; });
    // The network must be the very first item, so that all else on the page is drawn over it.
    // Stopping here also keeps the next line from describing some other item.
    ASSERT_EQ(network, 0) << "the central network is drawn first";
    const DrawItem& e = p.drawn()[0];
    EXPECT_TRUE(at(e.p1, 350, 170));
    EXPECT_EQ(e.style, 2);
    EXPECT_EQ(e.colour, platform::qbColor(6));
    EXPECT_NEAR(e.aspect, 0.5, 1e-6);

    std::vector<const DrawItem*> trunks, others;
    for (const DrawItem& i : p.drawn()) {
        if (i.kind != Kind::Line) continue;
        // Trunks and operator lines are told apart by width and colour. Each list keeps the
        // drawing order, which is what lets line k of one be compared with line k of the other.
        if (i.width == 10 && i.colour == platform::qbColor(2)) trunks.push_back(&i);
        if (i.width == 2 && i.colour == platform::qbColor(5)) others.push_back(&i);
    }
    ASSERT_EQ(trunks.size(), 3u);
    ASSERT_EQ(others.size(), 3u);
    // Each row holds the start and end of a trunk, y before scaling. The end at 410 is drawn at
    // 524.8 and the one at -73 at -93.44, which are the two that run off the picture.
    const double ends[][4] = {{150, 108, 570, 260}, {275, 150, 135, 410}, {379, 187, 519, -73}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(at(trunks[k]->p1, ends[k][0], ends[k][1]) && at(trunks[k]->p2, ends[k][2], ends[k][3])) << k;
        // Each operator line runs 10 right of and 20 below its trunk line.
        EXPECT_TRUE(at(others[k]->p1, ends[k][0] + 10, ends[k][1] + 20) &&
                    at(others[k]->p2, ends[k][2] + 10, ends[k][3] + 20))
            << k;
    }
    // Two of each reach beyond the picture, above and below.
    EXPECT_GT(trunks[1]->p2.y(), p.ScaleHeight());
    EXPECT_LT(trunks[2]->p2.y(), 0);

    EXPECT_TRUE(at(textItem(p, QStringLiteral("BT Central Network"))->p1, 310, 40));
    EXPECT_TRUE(textItem(p, QStringLiteral("Other Telecom Operators"))->bold);
    const DrawItem* note = textItem(p, QStringLiteral("enabling the huge growth in Broadband."));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(at(note->p1, 450, 128));
    EXPECT_FALSE(note->bold);
    EXPECT_DOUBLE_EQ(note->fontSize, 8);
}

TEST_F(SystemsPopupTest, TelephoneSystemDrawsTwoExchangeAreas) {
    ComputerSystems& w = openSub(4);
    const platform::PictureBox& p = *w.Picture1;
    // The centres of the two shared exchanges. Everything else in an area is placed by a fixed
    // distance from its centre, so the loop checks both with the same offsets.
    for (const QPoint& c : {QPoint(150, 100), QPoint(570, 260)}) {
        SCOPED_TRACE(c.x());
        const int X = c.x(), Y = c.y();
        EXPECT_EQ(count(p, [&](const DrawItem& i) {
                      return i.kind == Kind::Circle && i.radius == 35 && i.filled && i.fillColour == platform::qbColor(14) &&
                             at(i.p1, X, Y);
                  }),
                  1);
        for (const QPoint& l : {QPoint(X + 60, Y - 50), QPoint(X - 60, Y - 60), QPoint(X - 90, Y - 5)}) {
            EXPECT_EQ(count(p, [&](const DrawItem& i) {
                          return i.kind == Kind::Circle && i.radius == 24 && i.filled && i.fillColour == platform::qbColor(13) &&
                                 at(i.p1, l.x(), l.y());
                      }),
                      1);
            // The cable from the local exchange to the shared one.
            EXPECT_EQ(count(p, [&](const DrawItem& i) {
                          return i.kind == Kind::Line && i.width == 4 && i.colour == platform::qbColor(12) &&
                                 at(i.p1, l.x(), l.y()) && at(i.p2, X, Y);
                      }),
                      1);
        }
        for (const QPoint& h : {QPoint(X + 100, Y - 85), QPoint(X - 10, Y - 55), QPoint(X - 110, Y + 45),
                                QPoint(X + 10, Y + 55), QPoint(X - 130, Y - 75)}) {
            // A house stands where it is placed, or a little higher where its
            // walls would leave the foot of the picture: inside it, but no
            // more than two units up from there.
            std::vector<const DrawItem*> walls;
            // The search accepts walls up to 10 units above the planned place, so that a house
            // moved up is still found. How far it may have moved is judged below.
            for (const DrawItem& i : p.drawn())
                if (i.kind == Kind::Box && i.colour == platform::qbColor(4) && std::abs(i.p1.x() - h.x()) < 0.6 &&
                    i.p1.y() <= h.y() * PageYScale + 0.6 && i.p1.y() > (h.y() - 10) * PageYScale)
                    walls.push_back(&i);
            ASSERT_EQ(walls.size(), 1u) << "house at " << h.x() << "," << h.y();
            // Back to units before scaling, and taken from the walls as drawn, so the roof further
            // down is looked for above the house's real place.
            const double y = walls[0]->p1.y() / PageYScale;
            EXPECT_LE(walls[0]->p2.y(), p.ScaleHeight()) << "house at " << h.x() << "," << h.y();
            // A house may be raised only as far as needed: two units lower, its walls of 15 would
            // cross the foot. On a picture 420 high, a house planned at 315 would reach 330 x 1.28
            // = 422.4; at 313 it ends at 419.84 and fits.
            if (y < h.y() - 0.5) {
                EXPECT_GT((y + 15 + 2) * PageYScale, p.ScaleHeight()) << "house at " << h.x();
            }
            EXPECT_EQ(count(p, [&](const DrawItem& i) {
                          return i.kind == Kind::FilledBox && i.colour == platform::qbColor(8) &&
                                 at(i.p1, h.x() - 1, y - 8, 1.5);
                      }),
                      1)
                << "roof at " << h.x() << "," << h.y();
        }
        EXPECT_EQ(count(p, [&](const DrawItem& i) {
                      return i.kind == Kind::Box && i.colour == platform::qbColor(3) && at(i.p1, X + 80, Y - 20);
                  }),
                  1);
        // 28 windows: seven across, four rows down, inside the building.
        EXPECT_EQ(count(p, [&](const DrawItem& i) {
                      return i.kind == Kind::FilledBox && i.colour == platform::qbColor(3) &&
                             i.p1.x() > X + 80 && i.p1.x() < X + 125 && i.p1.y() > (Y - 20) * 1.28 &&
                             i.p1.y() < (Y + 20) * 1.28;
                  }),
                  28);
    }
    // These counts cover the whole page, so they catch a label drawn twice or out of place: one
    // shared exchange and three local ones in each of two areas.
    EXPECT_EQ(count(p, [](const DrawItem& i) { return i.kind == Kind::Text && i.text == QStringLiteral("Shared"); }), 2);
    EXPECT_EQ(count(p, [](const DrawItem& i) { return i.kind == Kind::Text && i.text == QStringLiteral("Local"); }), 6);
    EXPECT_EQ(count(p, [](const DrawItem& i) { return i.kind == Kind::Text && i.text == QStringLiteral("Exch"); }), 6);
    // Each business's name on its building's top row, inside the outline.
    for (const auto& [name, X, Y] : {std::tuple{"M Tolbery", 150, 100}, std::tuple{"-Marlquin-", 570, 260}}) {
        const DrawItem* label = textItem(p, QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        // The name sits one unit below the building's top, rounded as the page rounds it: for the
        // first area 81 x 1.28 = 103.68, drawn at 104.
        EXPECT_NEAR(label->p1.y(), platform::CInt(static_cast<float>(Y - 19) * PageYScale), 0.5) << name;
        EXPECT_GT(label->p1.x(), X + 80) << name;
        // The text's right end has to stay within the building's 45 units of width, so a longer
        // name or a larger font fails here.
        EXPECT_LT(label->p1.x() + label->textWidth, X + 125) << name;
        EXPECT_EQ(label->colour, platform::qbColor(12)) << name;
    }
}

}  // namespace
}  // namespace systemstest
