// Every page a student can open prints whole: on the printed page the notes
// start below the foot of the topic picture, whether the window shows its
// button panel or draws its picture down to the foot of the window; the
// pictures printed after the notes (the calculations, the graph) start below
// the notes' last line and keep off one another; and everything lies on the
// printable area. Printed from the standard size and from the size a
// 1024 x 768 screen opens at, and read from the printer's record of each page
// (the printing goes to a file in the test's own folder).
#include "tests/common/pagedriver.h"
#include "tests/shell/zoomscreens.h"

#include "platform/printer.h"

#include <QFile>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tavimo;

namespace printedpages_test {

using pagedriver::Page;
using platform::PrintedItem;

// The notes are printed in 9 point lines 200 twips apart.
constexpr double NoteSize = 9;
constexpr double NoteLinePitch = 200;

class PrintedPages : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<Page> {
protected:
    void SetUp() override {
        ShellPageFixture::SetUp();
        ASSERT_TRUE(m_printDir.isValid());
        platform::Printer::setOutputFile(m_printDir.filePath(QStringLiteral("page.pdf")));
        platform::Printer::clearPrinted();
    }
    void TearDown() override {
        ShellPageFixture::TearDown();
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
    }

    QTemporaryDir m_printDir;
};

QString describe(const PrintedItem& item) {
    return item.picture ? QStringLiteral("picture on page %1 at (%2, %3), %4 x %5 (foot %6)")
                              .arg(item.page)
                              .arg(item.x)
                              .arg(item.y)
                              .arg(item.width)
                              .arg(item.height)
                              .arg(item.y + item.height)
                        : QStringLiteral("\"%1\" at y %2").arg(item.text.left(40)).arg(item.y);
}

QRectF placeOf(const PrintedItem& picture) { return {picture.x, picture.y, picture.width, picture.height}; }

// What of the printed record overprints what: a note line above the foot of
// a picture printed before the notes, a picture printed after the notes that
// starts above the foot of their last line, two pictures on one another; each
// on the page it is printed on.
QStringList overprints(const std::vector<PrintedItem>& printed) {
    QStringList found;
    std::vector<const PrintedItem*> before, notes, after;
    for (const PrintedItem& item : printed) {
        if (item.picture) (notes.empty() ? before : after).push_back(&item);
        else if (item.fontSize == NoteSize) notes.push_back(&item);
    }
    if (before.empty()) found << QStringLiteral("no picture is printed before the notes");
    if (notes.empty()) found << QStringLiteral("no notes are printed");
    for (const PrintedItem* note : notes)
        for (const PrintedItem* picture : before)
            if (note->page == picture->page && note->y < picture->y + picture->height)
                found << QStringLiteral("note %1 lies over the %2").arg(describe(*note), describe(*picture));
    if (!notes.empty()) {
        const double notesFoot = notes.back()->y + NoteLinePitch;
        for (const PrintedItem* picture : after)
            if (picture->page == notes.back()->page && picture->y < notesFoot)
                found << QStringLiteral("the %1 lies over the notes, whose last line ends at y %2")
                             .arg(describe(*picture))
                             .arg(notesFoot);
    }
    for (size_t i = 0; i < printed.size(); ++i)
        for (size_t j = i + 1; j < printed.size(); ++j)
            if (printed[i].picture && printed[j].picture && printed[i].page == printed[j].page &&
                placeOf(printed[i]).intersects(placeOf(printed[j])))
                found << QStringLiteral("the %1 lies over the %2").arg(describe(printed[j]), describe(printed[i]));
    return found;
}

// What of the record reaches past the printable area of the page, as the
// printer measures it (a document begun for the measuring and discarded).
QStringList offThePage(const std::vector<PrintedItem>& printed) {
    QStringList found;
    auto& printer = platform::Printer::instance();
    const double width = printer.ScaleWidth();
    const double height = printer.ScaleHeight();
    for (const PrintedItem& item : printed) {
        double right = item.x + item.width;
        double foot = item.y + item.height;
        if (!item.picture) {
            printer.FontName = item.fontName;
            printer.FontSize = item.fontSize;
            printer.FontBold = item.bold;
            right = item.x + printer.TextWidth(item.text);
            foot = item.y + printer.TextHeight(item.text);
        }
        if (right > width || foot > height)
            found << QStringLiteral("the %1 reaches (%2, %3), past the page's %4 x %5")
                         .arg(describe(item))
                         .arg(right)
                         .arg(foot)
                         .arg(width)
                         .arg(height);
    }
    printer.KillDoc();
    return found;
}

TEST_P(PrintedPages, PrintsWholeWithTheNotesBelowThePicture) {
    for (const int screen : {0, shelltest::Screen1024x768Height}) {
        SCOPED_TRACE(screen == 0 ? "standard size" : "1024 x 768 screen");
        TopicWindow* w = open(GetParam(), screen);
        ASSERT_NE(w, nullptr) << "the page opens no topic window";
        if (PrintEnabled == 0) GTEST_SKIP() << "the page offers no Print";
        platform::Printer::clearPrinted();
        RunToolbarCommand(ToolPrint);
        ASSERT_EQ(platform::Printer::documentsSent(), 1);
        const std::vector<PrintedItem> printed = platform::Printer::printed();
        QStringList found = overprints(printed);
        found << offThePage(printed);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PrintedPages, ::testing::ValuesIn(pagedriver::allPages(false)),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

}  // namespace printedpages_test
