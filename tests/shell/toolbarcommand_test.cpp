// The toolbar commands on a topic window: printing and copying at the standard
// size, the shared windows they show, scaling, and the printed page.
#include "shell/toolbarcommand.h"

#include "library/chartfill.h"
#include "library/hotspots.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/chartcontrol.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "shell/calcform.h"
#include "shell/mdiform1.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/settings.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "shell/topicwindow.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavimo;
using platform::PrintedItem;

namespace toolbarcommand_test {

// Built from the character code, so the sign does not depend on how the source file is encoded.
// The print and copy tests put it in front of the notice texts they expect.
const QString Copyright = QString(QChar(169));
// SetUp puts this on the clipboard before each test. A print that went by way of the clipboard
// would replace it, so the printing tests compare the clipboard with it afterwards.
const QString StudentText = QStringLiteral("the student's own clipboard");

// A paragraph of 150 characters: a blank at 95 and none from 96 to 99.
QString longParagraph() {
    // 94 + 1 + 55 = 150. Wrapped at width 100 the break has to fall on the blank, which gives
    // lines of 94 and 55 letters with the blank itself on neither. The page layout test and the
    // PrintParagraph test both count on those two lines.
    QString p = QString(94, QLatin1Char('a'));
    p += QLatin1Char(' ');
    p += QString(55, QLatin1Char('b'));
    return p;
}

// One entry of the redraw log. It is taken on entry to results(), so it holds the zoom and size
// the command had set up for that redraw, not what the drawing made of them.
struct Redraw {
    float zoom;
    int width;
    int height;
};

// A topic window that draws a line, a calculation and, where it has one, a
// chart, and logs every redraw with the zoom step and the size it saw.
class PageWindow : public TopicWindow {
public:
    // The two flags choose where a chart is drawn: ownChart gives this window a chart of its own,
    // graphWindowChart makes results() fill the one in the shared graph window. With both false no
    // chart is drawn at all, which the missing graph test needs.
    PageWindow(const QString& name, std::int16_t slot, bool ownChart, bool graphWindowChart)
        : TopicWindow(name, slot), m_graphWindowChart(graphWindowChart) {
        setCaption(QStringLiteral("Page topic"));
        if (ownChart) {
            chart = new platform::ChartControl(this);
            chart->setObjectName(QStringLiteral("MSChart1"));
            chart->setGeometry(0, 0, 400, 300);
        }
    }

    void Proc_1() override {}
    void Form_Resize() override {}
    void results() override {
        // The log and the texts are taken before anything is drawn. Cls below wipes the picture,
        // so a stamp that a command put on it could not be seen once the command has returned; the
        // copy test finds it in textsBeforeRedraw instead.
        redraws.push_back({FontIncrement, Width(), Height()});
        for (const auto& item : Picture1->drawn())
            if (item.kind == platform::DrawItem::Kind::Text) textsBeforeRedraw.push_back(item);
        CurrentPicture = Picture1;
        if (pictureHeight > 0) Picture1->resize(Picture1->width(), pictureHeight);
        Picture1->Cls();
        Picture1->Line(10, 10, 200, 100);
        // The size is set anew at every redraw, so a test may change calcSize, pictureHeight or
        // noteWords after open() and still have it count: Print redraws the window and calls
        // TheoryButton before the page is laid out.
        Calcbox->resize(calcSize);
        Calcbox->Cls();
        Calcbox->Line(5, 5, 50, 50);
        if (chart) fill(chart);
        if (m_graphWindowChart) {
            auto& graph = platform::instance<Plotform>();
            // CurrentForm names the graph window only while its chart is being filled. It has to
            // name this window again before results() returns, because the toolbar commands act on
            // whatever CurrentForm names.
            CurrentForm = &graph;
            fill(graph.MSChart1);
            CurrentForm = this;
        }
    }
    void TheoryButton() override {
        // Counts the calls so that a test can tell that a command prepared the notes once and not
        // again for its second redraw. The four texts are shared variables, from which the notes
        // window, Print and Copy get their paragraphs.
        ++theoryCalls;
        platform::instance<Theory>().setCaption(Caption());
        TheoryText1 = QStringLiteral("First paragraph.");
        TheoryText2 = longParagraph();
        TheoryText3.clear();
        // A word and its blank take 45 characters, so two fit in a line of width 100 and a third
        // would not. 38 words make 19 lines; with 0 words the paragraph is empty but is still
        // printed as one empty line.
        for (int i = 0; i < noteWords; ++i) TheoryText3 += QString(44, QLatin1Char('w')) + QLatin1Char(' ');
        TheoryText4 = QStringLiteral("Last.");
    }

    // Stays null unless the window was created with ownChart; results() skips the filling then,
    // and tests may use it only on windows opened with that flag.
    platform::ChartControl* chart = nullptr;
    int pictureHeight = 0;  // pixels; 0 leaves the picture as it is
    QSize calcSize{449, 200};
    int noteWords = 0;  // words of 44 letters in the third paragraph, two a line
    std::vector<Redraw> redraws;
    // Grows over the whole life of the window. open() clears redraws but not this list, which is
    // still empty then because a new picture carries no text.
    std::vector<platform::DrawItem> textsBeforeRedraw;
    int theoryCalls = 0;

private:
    // Three rows, R1 to R3, with the values 2.5, 5 and 7.5. Table and colours count from 1, so the
    // loop runs from 1 to 3 and the colour of the single series is at index 1.
    static void fill(platform::ChartControl* target) {
        platform::ChartTable table(3, 2);
        for (int r = 1; r <= 3; ++r) {
            table(r, 1) = QStringLiteral("R%1").arg(r);
            table(r, 2) = r * 2.5;
        }
        platform::BoundedArray<std::int16_t> colours(1, 2);
        colours[1] = 12;
        FillChart(target, table, colours, 3, 1, QStringLiteral("x"), QStringLiteral("y"));
    }

    bool m_graphWindowChart;
};

// The commands work on shared variables such as CurrentForm, FontIncrement, TopicWidth and
// CopySource. A test therefore opens a window with open(), which makes it the current one, sets
// the variables that matter, runs a command, and then reads the printer's list, the message box
// log, the clipboard or the window's own log.
class ToolbarCommandTest : public ::testing::Test {
protected:
    // The resets come first because tests rely on starting values they do not set themselves, such
    // as zoom step 0 and CalcEnabled 0. If the folder check fails, the test body is skipped but
    // TearDown still runs, with main and window both null.
    void SetUp() override {
        testing_support::resetPlatformForTest();
        resetShellState();
        resetLibraryState();
        ClearChartPictures();
        // Joins the note paragraphs. The empty third paragraph of PageWindow therefore shows up in
        // the expected notes as two breaks in a row, four line ends before "Last.".
        ParagraphBreak = QStringLiteral("\n\n");
        ASSERT_TRUE(m_dir.isValid());
        m_pdf = m_dir.filePath(QStringLiteral("page.pdf"));
        // Pages go to a PDF file in the test's own folder, so no real printer is needed. The file
        // and the list of printed items are static in Printer and outlast a test, which is why
        // TearDown resets both.
        platform::Printer::setOutputFile(m_pdf);
        platform::Printer::clearPrinted();
        main = new MDIForm1;
        // A pixel is 15 twips here: 1400 x 15 = 21000 and 1000 x 15 = 15000. The scaling tests
        // work out the window's centre and the room for a larger window from these numbers.
        main->resize(1400, 1000);  // 21000 x 15000 twips
        QApplication::clipboard()->setText(StudentText);
    }

    void TearDown() override {
        setHotSpotPopupHandler({});
        platform::unloadAllForms();
        // The windows registered themselves when they loaded; later tests start without them.
        for (const char* name : {"Theory", "CalcForm", "Plotform", "Printing", "SubText"})
            unregisterSharedWindow(QString::fromLatin1(name));
        // The fixture owns both windows. A test that deletes its window itself must set the
        // pointer to null, or it would be deleted a second time here; deleting null does nothing,
        // so tests that open no window need no special care.
        delete window;
        delete main;
        platform::flushDeletes();
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
        ClearChartPictures();
        resetShellState();
        resetLibraryState();
    }

    // Replaces the window of an earlier call, so a loop can call it for each case. The window is
    // drawn once at the standard size and the log is then cleared, so that redraws holds just what
    // the command under test causes. The recorded size is set to match the window.
    PageWindow& open(const QString& name = QStringLiteral("PageWindow"), std::int16_t slot = 5,
                     bool ownChart = false, bool graphWindowChart = false) {
        delete window;
        window = new PageWindow(name, slot, ownChart, graphWindowChart);
        window->Move(0, 0, StandardTopicWidth, StandardTopicHeight);
        CurrentForm = window;
        window->results();
        window->redraws.clear();
        TopicWidth = StandardTopicWidth;
        TopicHeight = StandardTopicHeight;
        return *window;
    }

    // The window enlarged to zoom step 3, as recorded in TopicWidth/TopicHeight.
    void enlarge() {
        // Sets the variables and the size directly instead of running the scale command, so no
        // redraw gets into the log. The numbers are those that two steps of ToolScaleUp arrive at
        // in the scaling test.
        FontIncrement = 3;
        TopicWidth = 15660;
        TopicHeight = 11216;
        window->Move(0, 0, TopicWidth, TopicHeight);
    }

    // The items keep the order in which they were printed, and empty lines are included, so tests
    // can address caption, notice and note lines by index.
    static std::vector<PrintedItem> printedTexts() {
        std::vector<PrintedItem> out;
        for (const auto& item : platform::Printer::printed())
            if (!item.picture) out.push_back(item);
        return out;
    }
    static std::vector<PrintedItem> printedPictures() {
        std::vector<PrintedItem> out;
        for (const auto& item : platform::Printer::printed())
            if (item.picture) out.push_back(item);
        return out;
    }
    // Gives the first item with exactly this text, or null. The pointer leads into the printer's
    // own list, so it is to be used before the next print or clearPrinted().
    static const PrintedItem* printedText(const QString& text) {
        for (const auto& item : platform::Printer::printed())
            if (!item.picture && item.text == text) return &item;
        return nullptr;
    }
    static double firstNoteY() {
        const PrintedItem* first = printedText(QStringLiteral("First paragraph."));
        // No expected position is negative, so -1 makes the comparison fail with a plain message
        // when the notes were not printed, instead of following a null pointer.
        return first ? first->y : -1;
    }

    QTemporaryDir m_dir;
    QString m_pdf;
    MDIForm1* main = nullptr;
    PageWindow* window = nullptr;
};

// ---- Print and Copy redraw at the standard size ----------------------------------

class StandardSizeRedraw : public ToolbarCommandTest, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(StandardSizeRedraw, RedrawsAtZoomZeroAndPutsSizeAndZoomBack) {
    PageWindow& w = open();
    enlarge();
    RunToolbarCommand(GetParam());
    // One redraw at the standard size for the output, and one after zoom and size are put back, so
    // that the student sees the window as it was.
    ASSERT_EQ(w.redraws.size(), 2u);
    EXPECT_EQ(w.redraws[0].zoom, 0.0f);
    EXPECT_EQ(w.redraws[0].width, StandardTopicWidth);
    EXPECT_EQ(w.redraws[0].height, StandardTopicHeight);
    EXPECT_EQ(w.redraws[1].zoom, 3.0f);
    EXPECT_EQ(w.redraws[1].width, 15660);
    EXPECT_EQ(w.redraws[1].height, 11216);
    EXPECT_EQ(FontIncrement, 3.0f);
    EXPECT_EQ(w.Width(), 15660);
    // The recorded size must survive the detour through the standard size. If the command recorded
    // the size during its first redraw, the standard width would be found here.
    EXPECT_EQ(TopicWidth, 15660);
    EXPECT_EQ(TopicHeight, 11216);
    EXPECT_EQ(w.theoryCalls, 1);
    EXPECT_EQ(platform::instance<CalcForm>().Caption(), QStringLiteral("Page topic"));
    // A busy cursor set for the command must have been taken off again; Qt returns null when no
    // override cursor is left.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PrintAndCopy, StandardSizeRedraw, ::testing::Values(ToolPrint, ToolCopy));

// ---- The printed page ---------------------------------------------------------------

TEST_F(ToolbarCommandTest, PrintsThePageLayoutToTheDefaultPrinter) {
    PageWindow& w = open();
    // -1 is true for these flags. It brings the calculations onto the page as a second picture;
    // tests that leave it at 0 expect the topic's picture alone, or with the graph.
    CalcEnabled = -1;
    RunToolbarCommand(ToolPrint);

    EXPECT_EQ(platform::Printer::documentsSent(), 1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_GT(QFileInfo(m_pdf).size(), 0);

    const PrintedItem* caption = printedText(QStringLiteral("Page topic"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 1000);
    EXPECT_EQ(caption->y, 650);
    EXPECT_EQ(caption->fontName, QStringLiteral("Verdana"));
    EXPECT_EQ(caption->fontSize, 12);
    EXPECT_FALSE(caption->bold);
    const PrintedItem* notice = printedText(Copyright + PrintNoticeText);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->x, 8000);
    EXPECT_EQ(notice->y, 950);
    EXPECT_EQ(notice->fontSize, 7);

    // Notes under the picture: 9 pt, 200 apart within a paragraph, 400 after it.
    const std::vector<PrintedItem> texts = printedTexts();
    // Caption and notice are printed first, then five note lines, hence the index i + 2 below. The
    // positions follow from the steps: 8000 + 400 = 8400, + 200 = 8600 for the second line of the
    // same paragraph, + 400 = 9000 for the empty third paragraph, + 400 = 9400 for "Last.", and +
    // 400 = 9800, where the calculations go.
    ASSERT_EQ(texts.size(), 2u + 5u);
    const struct {
        QString text;
        double y;
    } notes[] = {{QStringLiteral("First paragraph."), 8000},
                 {QString(94, QLatin1Char('a')), 8400},
                 {QString(55, QLatin1Char('b')), 8600},
                 {QString(), 9000},
                 {QStringLiteral("Last."), 9400}};
    for (size_t i = 0; i < std::size(notes); ++i) {
        EXPECT_EQ(texts[i + 2].text, notes[i].text) << i;
        EXPECT_EQ(texts[i + 2].x, 600) << i;
        EXPECT_EQ(texts[i + 2].y, notes[i].y) << i;
        EXPECT_EQ(texts[i + 2].fontSize, 9) << i;
    }

    const std::vector<PrintedItem> pictures = printedPictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].x, 600);
    EXPECT_EQ(pictures[0].y, 1150);
    // Pictures are measured in pixels and the page in twips, hence the factor 15. The calculations
    // become 449 x 15 = 6735 wide and 200 x 15 = 3000 high.
    EXPECT_EQ(pictures[0].width, w.Picture1->width() * 15.0);
    EXPECT_EQ(pictures[0].height, w.Picture1->height() * 15.0);
    // The calculations where the notes ended, at their own size.
    EXPECT_EQ(pictures[1].x, 600);
    EXPECT_EQ(pictures[1].y, 9800);
    EXPECT_EQ(pictures[1].width, 449 * 15.0);
    EXPECT_EQ(pictures[1].height, 200 * 15.0);
}

TEST_F(ToolbarCommandTest, PrintingLeavesTheStudentsClipboardAlone) {
    open(QStringLiteral("Graphing"), GraphingSlot, true);
    SubTopic[GraphingSlot] = 2;
    RunToolbarCommand(ToolPrint);
    EXPECT_EQ(platform::Printer::documentsSent(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), StudentText);

    // The chart kept for the page is forgotten once the page is printed.
    window->results();
    ASSERT_FALSE(ChartPicture(window->chart).isNull());
    // Called directly and not through RunToolbarCommand, whose closing redraw would fill the chart
    // again. A new picture would then be kept, and the test could not tell whether printing had
    // dropped the old one.
    PrintTopicPage();
    EXPECT_EQ(platform::Printer::documentsSent(), 2);
    EXPECT_TRUE(ChartPicture(window->chart).isNull());
    EXPECT_EQ(QApplication::clipboard()->text(), StudentText);
}

TEST_F(ToolbarCommandTest, GraphingWindowPrintsItsChartAtItsChartSubTopics) {
    const struct {
        int subTopic;
        bool chart;
    } cases[] = {{0, false}, {1, false}, {2, true}, {6, true}, {7, false}, {9, false}, {10, true}};
    // The cases lie on both sides of the points where the answer changes: 1 and 2, 6 and 7, 9 and
    // 10. With a chart, the page shows the chart in place of the topic's picture, so there is one
    // picture either way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        open(QStringLiteral("Graphing"), GraphingSlot, true);
        SubTopic[GraphingSlot] = c.subTopic;
        // Loads the notes and calculations windows beforehand. Otherwise they would raise
        // NonTopicFormCount during the print, and the count could not show that a page without a
        // chart leaves the printing stage alone.
        RunToolbarCommand(ToolRecordSize);
        platform::Printer::clearPrinted();
        const int counted = NonTopicFormCount;
        RunToolbarCommand(ToolPrint);

        const std::vector<PrintedItem> pictures = printedPictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].x, 600);
        EXPECT_EQ(pictures[0].y, 1150);
        if (c.chart) {
            // The printed size comes from the stage, not from the chart's pixels; the stage's
            // picture has the chart's own pixel size, as checked below. The notes move up to 6500
            // because they follow this smaller area.
            const QSizeF stage = platform::instance<Printing>().printSize();
            EXPECT_EQ(pictures[0].width, stage.width());
            EXPECT_EQ(pictures[0].height, stage.height());
            EXPECT_EQ(firstNoteY(), 6500);
            EXPECT_EQ(platform::instance<Printing>().picture().size(), window->chart->picture().size());
        } else {
            EXPECT_EQ(pictures[0].width, window->Picture1->width() * 15.0);
            EXPECT_EQ(firstNoteY(), 8000);
            EXPECT_EQ(NonTopicFormCount, counted);
        }
        delete window;
        window = nullptr;
    }
}

TEST_F(ToolbarCommandTest, TheFirstChartPrintCreatesThePrintingStageForGood) {
    open(QStringLiteral("Graphing"), GraphingSlot, true);
    SubTopic[GraphingSlot] = 3;
    // TheoryButton loads the notes window and step 1 the calculations window.
    RunToolbarCommand(ToolRecordSize);
    const int before = NonTopicFormCount;
    RunToolbarCommand(ToolPrint);
    EXPECT_EQ(NonTopicFormCount, before + 1);
    Printing* stage = platform::loadedInstance<Printing>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Caption(), QStringLiteral("Form1"));
    EXPECT_FALSE(stage->isShown());
    // The stage made by the first print stays loaded and is used again, so the count goes up by
    // one for the first chart and not for later ones.
    RunToolbarCommand(ToolPrint);
    EXPECT_EQ(NonTopicFormCount, before + 1);
}

TEST_F(ToolbarCommandTest, GraphWindowChartIsPrintedBottomRightWhenTheTopicHasAGraph) {
    open(QStringLiteral("PageWindow"), 5, false, true);
    // CalcEnabled is left at 0, so the graph is the second picture on the page and not the third.
    GraphEnabled = -1;
    RunToolbarCommand(ToolPrint);
    const std::vector<PrintedItem> pictures = printedPictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1].x, 6500);
    EXPECT_EQ(pictures[1].y, 13000);
    EXPECT_EQ(pictures[1].width, 4200);
    EXPECT_EQ(pictures[1].height, 2568);
}

// The notes start at 8000 below a picture that ends above it (a window with
// its button panel), else a paragraph's step below the picture's foot (a
// window without one draws its picture 80 pixels further down).
TEST_F(ToolbarCommandTest, TheNotesStartBelowThePicturesFoot) {
    // The foot of the picture is 1150 + height x 15, and a paragraph's step is 400. For 430 pixels
    // that is 7600 + 400 = 8000, just the usual start; for 431 it is 7615 + 400 = 8015, and for
    // 489 it is 8485 + 400 = 8885. For 409 it would be 7685, so 8000 holds.
    const struct {
        int pictureHeight;
        double firstNote;
    } cases[] = {{409, 8000}, {430, 8000}, {431, 8015}, {489, 8885}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictureHeight);
        PageWindow& w = open();
        w.pictureHeight = c.pictureHeight;
        CalcEnabled = -1;
        platform::Printer::clearPrinted();
        RunToolbarCommand(ToolPrint);
        const std::vector<PrintedItem> pictures = printedPictures();
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0].y, 1150);
        EXPECT_EQ(pictures[0].height, c.pictureHeight * 15.0);
        const std::vector<PrintedItem> texts = printedTexts();
        ASSERT_EQ(texts.size(), 2u + 5u);
        // The paragraphs keep their steps after the first line.
        const double steps[] = {0, 400, 600, 1000, 1400};
        for (size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(texts[i + 2].y, c.firstNote + steps[i]) << i;
        EXPECT_EQ(pictures[1].y, c.firstNote + 1800);
    }
}

// The printable area of the page, as the printer measures it.
QSizeF printablePage() {
    auto& printer = platform::Printer::instance();
    const QSizeF page(printer.ScaleWidth(), printer.ScaleHeight());
    // Drops the document again, so that measuring leaves no page open for the print that follows.
    printer.KillDoc();
    return page;
}

// Where the graph window's chart goes: at the foot of the page, off the
// calculations and the notes. Calculations 300 pixels high run from 9800
// down past its place: it goes beside them, as wide as the page leaves it,
// in its own proportions. Notes that reach below 13000 take it down with
// them. Calculations too wide to leave half its width beside them, or notes
// so long that it would run off the page: it goes at the top of a second
// page, at its full size.
TEST_F(ToolbarCommandTest, TheGraphKeepsOffTheCalculationsAndTheNotes) {
    const QSizeF page = printablePage();
    // Left margin 600, calculations 449 x 15 = 6735 wide, and a gap of 200 give 7535 as the
    // graph's left edge. What the page has left beyond that, but at most 4200, is its width.
    const double besideCalculations = 600 + 449 * 15 + 200;
    const double widthBeside = std::min(4200.0, page.width() - besideCalculations);
    // Half of the full width of 4200 is the least the graph accepts beside the calculations. On a
    // narrower page the second case would go to page 2, so the test stops here with a reason
    // instead of failing there.
    ASSERT_GE(widthBeside, 2100) << "the test's page leaves room beside the calculations";
    // Nineteen lines from 9000 and the blank line of the padding: the last at
    // 12800, and "Last." at 13200.
    ASSERT_LE(13600 + 2568, page.height()) << "the test's page has room for the graph below such notes";
    // Calculations 200 pixels high end at 9800 + 3000 = 12800, above 13000, so the graph keeps its
    // usual place. At 300 pixels they end at 14300 and would run into it. At 641 pixels wide they
    // reach 600 + 9615 = 10215, too far right to leave half a graph. With 60 words, "Last." is at
    // 15400, and a graph from 15800 would end at 18368, off the page.
    const struct {
        const char* name;
        QSize calc;
        bool calculations;
        int noteWords;
        int page;
        QRectF place;
    } cases[] = {
        {"short notes", QSize(449, 200), true, 0, 1, QRectF(6500, 13000, 4200, 2568)},
        {"tall calculations", QSize(449, 300), true, 0, 1,
         QRectF(besideCalculations, 13000, widthBeside, 2568 * widthBeside / 4200)},
        {"notes down to 13200", QSize(449, 200), false, 38, 1, QRectF(6500, 13600, 4200, 2568)},
        {"wide calculations", QSize(641, 300), true, 0, 2, QRectF(600, 1150, 4200, 2568)},
        {"long notes", QSize(449, 200), false, 60, 2, QRectF(600, 1150, 4200, 2568)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageWindow& w = open(QStringLiteral("PageWindow"), 5, false, true);
        w.calcSize = c.calc;
        w.noteWords = c.noteWords;
        CalcEnabled = c.calculations ? -1 : 0;
        GraphEnabled = -1;
        platform::Printer::clearPrinted();
        RunToolbarCommand(ToolPrint);
        EXPECT_EQ(platform::Printer::documentsSent(), 1);
        const std::vector<PrintedItem>& printed = platform::Printer::printed();
        ASSERT_FALSE(printed.empty());
        // The graph is printed last; all before it on the first page.
        const PrintedItem& graph = printed.back();
        ASSERT_TRUE(graph.picture);
        EXPECT_EQ(graph.page, c.page);
        // QRectF compares approximately, which the case beside the calculations needs: its width
        // and height come from a division.
        EXPECT_EQ(QRectF(graph.x, graph.y, graph.width, graph.height), c.place);
        for (size_t i = 0; i + 1 < printed.size(); ++i) {
            EXPECT_EQ(printed[i].page, 1) << i;
        }
        // 19 lines from 9000 put the last at 12600, the empty line follows at 12800, and "Last."
        // at 13200. The graph starts one paragraph's step lower, at 13600.
        if (c.noteWords == 38) {
            const PrintedItem* last = printedText(QStringLiteral("Last."));
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->y, 13200);
        }
        if (c.calculations) {
            const std::vector<PrintedItem> pictures = printedPictures();
            ASSERT_EQ(pictures.size(), 3u);
            EXPECT_EQ(pictures[1].y, 9800);
            EXPECT_EQ(pictures[1].height, c.calc.height() * 15.0);
        }
    }
}

TEST_F(ToolbarCommandTest, APrinterFailureDiscardsThePageTellsTheStudentAndRestoresTheWindow) {
    // The folder does not exist, so the output file cannot be created and the print fails. This
    // replaces the file chosen in SetUp.
    platform::Printer::setOutputFile(m_dir.filePath(QStringLiteral("missing/folder/page.pdf")));
    PageWindow& w = open(QStringLiteral("Graphing"), GraphingSlot, true);
    SubTopic[GraphingSlot] = 2;
    enlarge();
    RunToolbarCommand(ToolPrint);

    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("There was a problem printing to your printer."));
    EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
    EXPECT_TRUE(platform::msgBoxLog()[0].title.isEmpty());
    EXPECT_EQ(platform::Printer::documentsSent(), 0);
    EXPECT_FALSE(platform::Printer::instance().isPrinting());
    EXPECT_EQ(FontIncrement, 3.0f);
    EXPECT_EQ(w.Width(), 15660);
    // The failure must not skip the way back: the second redraw still happens, at zoom step 3. It
    // also fills the chart again, so the window has a chart picture afterwards.
    EXPECT_EQ(w.redraws.size(), 2u);
    EXPECT_FALSE(ChartPicture(w.chart).isNull());
    EXPECT_EQ(QApplication::clipboard()->text(), StudentText);
}

TEST_F(ToolbarCommandTest, AMissingGraphIsAPrintingFailure) {
    open();
    GraphEnabled = -1;  // but no graph was drawn
    RunToolbarCommand(ToolPrint);
    // Treated like a printer that fails: the same message, and the page is discarded as a whole,
    // even though the other parts could have been printed.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, PrintFailedMessage);
    EXPECT_EQ(platform::Printer::documentsSent(), 0);
}

// ---- PrintParagraph -------------------------------------------------------------------

TEST_F(ToolbarCommandTest, PrintParagraphWrapsAtTheLastBlankBeforeTheWidth) {
    const QString word130(130, QLatin1Char('w'));
    // 40 + 1 + 44 = 85 characters, short enough for one line. The expected result nevertheless has
    // an empty second line, and that line takes its 200 twips like any other.
    const QString eightyFive = QString(40, QLatin1Char('c')) + QLatin1Char(' ') + QString(44, QLatin1Char('d'));
    const struct {
        QString text;
        std::int32_t width;
        std::vector<QString> lines;
    } cases[] = {
        {longParagraph(), 100, {QString(94, QLatin1Char('a')), QString(55, QLatin1Char('b'))}},
        {eightyFive, 100, {eightyFive, QString()}},
        {QStringLiteral("Short note."), 100, {QStringLiteral("Short note.")}},
        {QString(), 100, {QString()}},
        // A word longer than a line is broken at the line's end; nothing is lost.
        {word130, 100, {QString(99, QLatin1Char('w')), QString(31, QLatin1Char('w'))}},
        {QStringLiteral("one two three"), 6, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                                QString(), QString(), QString(), QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        platform::Printer::clearPrinted();
        // PrintParagraph advances y for the caller, who prints the next paragraph from there. Two
        // lines from 3000 lie at 3000 and 3200 and leave y at 3600; a single line leaves it at
        // 3400.
        std::int16_t y = 3000;
        PrintParagraph(c.text, c.width, y);
        // Ends the document so that each case starts a new one; the list of printed items remains
        // readable until clearPrinted().
        platform::Printer::instance().EndDoc();
        const std::vector<PrintedItem> lines = printedTexts();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i]) << i;
            EXPECT_EQ(lines[i].x, 600);
            EXPECT_EQ(lines[i].y, 3000 + 200 * static_cast<int>(i));
        }
        EXPECT_EQ(y, 3000 + 200 * static_cast<int>(lines.size() - 1) + 400);
    }
}

// ---- Copy ----------------------------------------------------------------------------

TEST_F(ToolbarCommandTest, CopyStampsThePictureAndCopiesItAtTheStandardSize) {
    PageWindow& w = open();
    enlarge();
    RunToolbarCommand(ToolCopy);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), w.Picture1->size());
    // The stamp was on the picture that was copied, and the redraw took it off.
    ASSERT_EQ(w.textsBeforeRedraw.size(), 1u);
    const platform::DrawItem& stamp = w.textsBeforeRedraw[0];
    EXPECT_EQ(stamp.text, TrimBlanks(Copyright + CopyNoticeText));
    EXPECT_EQ(stamp.p1, QPointF(620, 1));
    EXPECT_EQ(stamp.fontSize, 8);  // 7 at zoom step 0, plus one
    EXPECT_EQ(stamp.colour, 0);
    EXPECT_TRUE(testing_support::textsOf(*w.Picture1).empty());
    EXPECT_EQ(CopySource, 0);
}

TEST_F(ToolbarCommandTest, CopyTakesWhatTheLastActiveSharedWindowNames) {
    open();
    installPopupHandler();
    RunToolbarCommand(ToolRecordSize);  // the notes of the sub-topic
    // The third paragraph is empty, hence the four line ends in front of "Last.".
    const QString notes = QStringLiteral("First paragraph.\n\n") + longParagraph() + QStringLiteral("\n\n\n\nLast.");

    platform::instance<Theory>().show();
    // Showing a shared window makes it the source of the next copy. A copy that succeeds sets
    // CopySource back to 0, so the one after it takes the topic's picture.
    ASSERT_EQ(CopySource, CopyTopicNotes);
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Page topic\n\n\n") + notes);
    EXPECT_EQ(CopySource, 0);
    // The next copy takes the picture again.
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(QApplication::clipboard()->image().size(), window->Picture1->size());

    ASSERT_TRUE(ShowHotSpotPopup(10, 10, 100, 100, QStringLiteral("Operators used."), QStringLiteral("First."),
                                 QStringLiteral("Second."), 50, 50));
    ASSERT_EQ(CopySource, CopyPopupText);
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Page topic\n\n\nOPERATORS USED.  First.\n\nSecond."));

    platform::instance<CalcForm>().show();
    ASSERT_EQ(CopySource, CopyCalculations);
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(449, 200));

    // The graph window needs a drawn chart before it can be copied, and the first window was
    // opened without one.
    open(QStringLiteral("PageWindow"), 5, false, true);
    platform::instance<Plotform>().show();
    ASSERT_EQ(CopySource, CopyGraph);
    RunToolbarCommand(ToolCopy);
    EXPECT_EQ(QApplication::clipboard()->image().size(), platform::instance<Plotform>().MSChart1->picture().size());
    EXPECT_EQ(CopySource, 0);
}

TEST_F(ToolbarCommandTest, ClosingTheNotesOrPopupWindowLetsCopyTakeThePictureAgain) {
    open();
    installPopupHandler();
    const struct {
        const char* window;
        std::function<void()> activate;
        std::function<void()> close;
    } cases[] = {
        {"notes", [] { platform::instance<Theory>().show(); }, [] { platform::unloadInstance<Theory>(); }},
        {"pop-up",
         [] { ShowHotSpotPopup(0, 0, 50, 50, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B"), 5, 5); },
         [] { platform::unloadInstance<SubText>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        c.activate();
        ASSERT_NE(CopySource, 0);
        c.close();
        EXPECT_EQ(CopySource, 0);
        RunToolbarCommand(ToolCopy);
        EXPECT_EQ(QApplication::clipboard()->image().size(), window->Picture1->size());
        EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    }
}

// The graph window closed with its close box, or put out of sight by a click
// on the main window: Copy takes the page in front, not an empty chart.
TEST_F(ToolbarCommandTest, CopyAfterTheGraphWindowHasGoneTakesThePage) {
    const struct {
        const char* how;
        std::function<void()> away;
    } cases[] = {
        {"close box", [] { platform::instance<Plotform>().unload(platform::Form::FormControlMenu); }},
        {"main window clicked", [this] { main->MDIForm_Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Opened again for each case, because the first one unloads the graph window; the redraw
        // in open() fills its chart anew.
        open(QStringLiteral("PageWindow"), 5, false, true);
        platform::instance<Plotform>().show();
        ASSERT_EQ(CopySource, CopyGraph);
        c.away();
        RunToolbarCommand(ToolCopy);
        EXPECT_EQ(QApplication::clipboard()->image().size(), window->Picture1->size());
        EXPECT_EQ(CopySource, 0);
    }
}

TEST_F(ToolbarCommandTest, ClosingTheNotesWindowLeavesAnotherWindowsCopySource) {
    open();
    installPopupHandler();
    platform::instance<Theory>().show();
    // The pop-up is shown last, so CopySource is its own by now. Closing the notes window may
    // clear CopySource only while it still names the notes; otherwise Copy would pass over the
    // pop-up that is still there.
    ShowHotSpotPopup(0, 0, 50, 50, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B"), 5, 5);
    platform::unloadInstance<Theory>();
    EXPECT_EQ(CopySource, CopyPopupText);
}

// A window with a picture and a chart that is no topic window: the graph editor.
class EditorWindow : public platform::Form {
public:
    // The code under test does not know this class or its members. It gets a plain form through
    // CurrentForm, so it has to find the two controls among the form's children. Their different
    // sizes, 320 x 240 for the picture, tell which one was copied.
    EditorWindow() {
        setObjectName(QStringLiteral("GraphEditor"));
        setCaption(QStringLiteral("Graph Editor"));
        picture = new platform::PictureBox(this);
        picture->setObjectName(QStringLiteral("Picture1"));
        picture->setGeometry(0, 0, 320, 240);
        picture->Cls();
        chart = new platform::ChartControl(this);
        chart->setObjectName(QStringLiteral("MSChart1"));
        chart->setGeometry(0, 0, 400, 300);
    }
    platform::PictureBox* picture;
    platform::ChartControl* chart;
};

TEST_F(ToolbarCommandTest, CopyOnTheGraphEditorTakesItsChartUnlessItsFlagIsSet) {
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        auto editor = std::make_unique<EditorWindow>();
        // Not a declared property, so Qt keeps it as a dynamic one under this name. -1 makes Copy
        // take the picture, 0 the chart; CurrentPicture is the editor's picture in both cases.
        editor->setProperty("DummyTrig1", flag ? -1 : 0);
        CurrentForm = editor.get();
        CopyToClipboard();
        const QSize expected = flag ? QSize(320, 240) : editor->chart->picture().size();
        EXPECT_EQ(QApplication::clipboard()->image().size(), expected);
        EXPECT_EQ(CurrentPicture.data(), editor->picture);
        EXPECT_EQ(CopySource, 0);
    }
}

TEST_F(ToolbarCommandTest, GraphingWindowCopiesItsChartAtChartSubTopics) {
    // 1 and 2 lie on either side of the first change, by the same rule as for printing.
    for (const int sub : {1, 2}) {
        SCOPED_TRACE(sub);
        open(QStringLiteral("Graphing"), GraphingSlot, true);
        SubTopic[GraphingSlot] = sub;
        RunToolbarCommand(ToolCopy);
        const QSize expected = sub == 2 ? window->chart->picture().size() : window->Picture1->size();
        EXPECT_EQ(QApplication::clipboard()->image().size(), expected);
        delete window;
        window = nullptr;
    }
}

TEST_F(ToolbarCommandTest, ACopyThatFailsKeepsCopySource) {
    CopySource = CopyTopicNotes;
    CurrentForm = nullptr;
    // Called directly, because RunToolbarCommand does nothing without a current window. CopySource
    // is cleared after a successful copy and not before, so the student can try again and get the
    // same notes.
    EXPECT_THROW(CopyToClipboard(), platform::RuntimeError);
    EXPECT_EQ(CopySource, CopyTopicNotes);
}

// ---- Notes, calculations, graph --------------------------------------------------------

TEST_F(ToolbarCommandTest, NotesCommandShowsTheNotesForTheCurrentSubTopic) {
    PageWindow& w = open();
    RunToolbarCommand(ToolNotes);
    Theory* notes = platform::loadedInstance<Theory>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isShown());
    EXPECT_EQ(notes->Caption(), w.Caption());
    EXPECT_TRUE(notes->Theorylabel->Caption().startsWith(QStringLiteral("First paragraph.\n\n")));
    // Loaded along with the notes but kept hidden: preparing the shared windows is a step of the
    // command, and showing one is the command's own choice.
    ASSERT_NE(platform::loadedInstance<CalcForm>(), nullptr);
    EXPECT_FALSE(testing_support::loadedWindow<CalcForm>().isShown());
    EXPECT_EQ(CopySource, CopyTopicNotes);
    EXPECT_TRUE(w.redraws.empty());
}

TEST_F(ToolbarCommandTest, CalculationsCommandDrawsInlineOnlyOnTheAlgebraWindow) {
    const struct {
        const char* name;
        Flag inlineFlag;
        bool windowShown;
        size_t redraws;
    } cases[] = {{"Algebra0", -1, false, 1}, {"PageWindow", 0, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite of the expected value, so the check below proves that the
        // command set the flag and did not just find it right.
        InlineCalculations = c.inlineFlag == 0 ? -1 : 0;
        PageWindow& w = open(QString::fromLatin1(c.name));
        RunToolbarCommand(ToolCalculations);
        EXPECT_EQ(InlineCalculations, c.inlineFlag);
        EXPECT_EQ(w.redraws.size(), c.redraws);
        CalcForm* calc = platform::loadedInstance<CalcForm>();
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->isShown(), c.windowShown);
        if (c.windowShown) {
            EXPECT_EQ(CopySource, CopyCalculations);
            EXPECT_EQ(calc->Width(), 7085);
        }
        // The second case expects a window freshly shown, so the shared windows of the first must
        // be gone, together with their registration.
        platform::unloadAllForms();
        // The windows registered themselves when they loaded; later tests start without them.
        for (const char* name : {"Theory", "CalcForm", "Plotform", "Printing", "SubText"})
            unregisterSharedWindow(QString::fromLatin1(name));
        delete window;
        window = nullptr;
    }
}

TEST_F(ToolbarCommandTest, GraphCommandShowsTheGraphWindowUnderTheTopicsCaption) {
    open();
    RunToolbarCommand(ToolGraph);
    Plotform* graph = platform::loadedInstance<Plotform>();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isShown());
    EXPECT_EQ(graph->Caption(), QStringLiteral("Page topic"));
    EXPECT_EQ(CopySource, CopyGraph);
    EXPECT_FALSE(testing_support::loadedWindow<Theory>().isShown());
}

TEST_F(ToolbarCommandTest, RecordingFollowsTheCurrentWindowAndNeedsOne) {
    // 42 is no known command. Recording the size and preparing the notes happen for it all the
    // same, since they come before the choice of command.
    for (const std::int16_t command : {std::int16_t(ToolRecordSize), std::int16_t(42)}) {
        PageWindow& w = open();
        // Differs from the standard size that open() recorded; without the move, the test would
        // pass even if nothing were recorded.
        w.Move(0, 0, 9000, 7000);
        RunToolbarCommand(command);
        EXPECT_EQ(TopicWidth, 9000);
        EXPECT_EQ(TopicHeight, 7000);
        EXPECT_EQ(w.theoryCalls, 1);
        EXPECT_TRUE(w.redraws.empty());
        delete window;
        window = nullptr;
    }
    // At start-up there is no current window: nothing is recorded or loaded.
    platform::unloadAllForms();
    CurrentForm = nullptr;
    TopicWidth = 1234;
    RunToolbarCommand(ToolRecordSize);
    EXPECT_EQ(TopicWidth, 1234);
    EXPECT_FALSE(platform::isLoaded<CalcForm>());
}

// ---- Scaling -------------------------------------------------------------------------

TEST_F(ToolbarCommandTest, ScaleUpEnlargesCentresAndRecords) {
    PageWindow& w = open();
    RunToolbarCommand(ToolScaleUp);
    EXPECT_EQ(w.Width(), 13050);
    EXPECT_EQ(w.Height(), 9505);
    EXPECT_EQ(FontIncrement, 2.0f);  // the first step gives 2
    // Centred across the main window: 10500 - 6525 = 3975.
    EXPECT_EQ(w.Left(), 21000 / 2 - 13050 / 2);
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(TopicWidth, 13050);
    EXPECT_EQ(TopicHeight, 9505);
    ASSERT_EQ(w.redraws.size(), 1u);
    EXPECT_EQ(w.redraws[0].zoom, 2.0f);

    RunToolbarCommand(ToolScaleUp);
    // The second step from 13050 x 9505: 13050 x 1.2 = 15660, and 9505 x 1.18 = 11215.9, rounded
    // to 11216.
    EXPECT_EQ(w.Width(), 15660);
    EXPECT_EQ(w.Height(), 11216);
    EXPECT_EQ(FontIncrement, 3.0f);
}

TEST_F(ToolbarCommandTest, ARefusedScaleUpChangesNothing) {
    PageWindow& w = open();
    main->resize(1400, 700);  // 10500 twips: three quarters are less than 8055
    // Values no window here has, so the checks show that a refused step does not even record the
    // size. The room is 700 x 15 x 0.75 = 7875, short of 8055.
    TopicWidth = 1234;
    TopicHeight = 567;
    RunToolbarCommand(ToolScaleUp);
    EXPECT_EQ(w.Width(), StandardTopicWidth);
    EXPECT_EQ(w.Height(), StandardTopicHeight);
    EXPECT_EQ(FontIncrement, 0.0f);
    EXPECT_EQ(TopicWidth, 1234);
    EXPECT_EQ(TopicHeight, 567);
    EXPECT_TRUE(w.redraws.empty());
    // Just high enough: 10740 x 0.75 = 8055.
    main->resize(1400, 716);
    RunToolbarCommand(ToolScaleUp);
    EXPECT_EQ(w.Width(), 13050);
}

TEST_F(ToolbarCommandTest, ScaleDownReturnsToTheStandardSize) {
    PageWindow& w = open();
    RunToolbarCommand(ToolScaleUp);
    // Drops the entry from scaling up, so that the single redraw expected below is the one from
    // scaling down.
    w.redraws.clear();
    RunToolbarCommand(ToolScaleDown);
    EXPECT_EQ(w.Width(), StandardTopicWidth);
    EXPECT_EQ(w.Height(), StandardTopicHeight);
    EXPECT_EQ(FontIncrement, 0.0f);
    EXPECT_EQ(TopicWidth, StandardTopicWidth);
    EXPECT_EQ(TopicHeight, StandardTopicHeight);
    ASSERT_EQ(w.redraws.size(), 1u);
    // The calculations surface as results found it (before its own redraw).
    EXPECT_EQ(w.Calcbox->ScaleWidth(), 417);
    EXPECT_EQ(w.Calcbox->ScaleHeight(), 346);
}

TEST_F(ToolbarCommandTest, ScaleDownLeavesTheGraphWindowAlone) {
    open();
    // A zoom step above 0, so there is something to scale down. The graph window is the current
    // one, yet size, zoom and recorded size all stay; just the caption of the calculations window
    // follows it.
    FontIncrement = 2;
    Plotform& graph = platform::instance<Plotform>();
    graph.show();
    CurrentForm = &graph;
    TopicWidth = 1234;
    RunToolbarCommand(ToolScaleDown);
    EXPECT_EQ(graph.Width(), 11835);
    EXPECT_EQ(FontIncrement, 2.0f);
    EXPECT_EQ(TopicWidth, 1234);
    EXPECT_EQ(platform::instance<CalcForm>().Caption(), graph.Caption());
}

}  // namespace
