// The pop-up note of every part of every page, and the notes window, fit
// their text: the label that holds the text ends a short way under its last
// line, with no empty rows below it, and every line of it shows, in the
// standard layout and in the large one. The student opens each page from the
// contents, shows each of its views and clicks each of its parts.
#include "shelltestsupport.h"
#include "screenfixture.h"

#include "library/shared.h"
#include "platform/boxes.h"
#include "platform/picturebox.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "shell/toolbarcommand.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <string>

using namespace tavimo;

namespace notefit_test {

// The rows of a label as drawn: the lowest pixel row that differs from its
// background (-1 when it shows nothing).
int lowestInkRow(QLabel& label) {
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return y;
    return -1;
}

// Checks that the label fits its text: nothing cut off at its foot, and less
// than one line of empty room under the ink of its last line. The box round
// the label and the window round the box hold it whole.
void expectFitsItsText(QLabel& label, const QWidget& box, const QWidget& window) {
    const int needed = label.heightForWidth(label.width());
    EXPECT_GE(label.height(), needed) << "the label cuts its last lines";
    const int ink = lowestInkRow(label);
    ASSERT_GE(ink, 0) << "the label shows nothing";
    const int empty = label.height() - 1 - ink;
    EXPECT_LT(empty, QFontMetrics(label.font()).lineSpacing())
        << "an empty band of " << empty << " pixels under the last line (label " << label.height() << " high)";
    EXPECT_LE(label.geometry().bottom(), box.height() - 1) << "the label runs out of its box";
    EXPECT_LE(box.geometry().bottom(), window.height() - 1) << "the box runs out of the window";
}

struct Layout {
    const char* name;
    ToolbarCommand command;  // Scale Down for the standard layout, then Scale Up
    bool large;
};

const Layout Layouts[] = {
    {"Standard", ToolScaleDown, false},
    {"Large", ToolScaleUp, true},
};

class PopupFit : public shelltest::NoteScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(PopupFit, EveryNoteOfEveryPartEndsUnderItsLastLineInBothLayouts) {
    started(QRect(0, 0, 1440, 900));
    TopicWindow* w = open(GetParam());
    ASSERT_NE(w, nullptr);
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(layout.name);
        RunToolbarCommand(layout.command);
        QApplication::processEvents();
        ASSERT_EQ(FontIncrement >= 1, layout.large);
        for (int view = 0; view < shelltest::viewsOfPage(GetParam()); ++view) {
            SCOPED_TRACE("view " + std::to_string(view + 1));
            if (view > 0) {
                w->Trigger(0).click();
                QApplication::processEvents();
            }
            platform::PictureBox& picture = *w->Picture1;
            const std::vector<shelltest::HotSpotPart> parts = shelltest::hotSpotPartsOf(picture, 5);
            ASSERT_GE(parts.size(), 2u) << "the page explains its parts";
            for (const shelltest::HotSpotPart& part : parts) {
                SCOPED_TRACE(part.title.toStdString());
                // A note whose window covers the part is closed first.
                platform::unloadInstance<SubText>();
                QApplication::processEvents();
                clickAt(picture, part.click);
                SubText* note = platform::loadedInstance<SubText>();
                ASSERT_TRUE(note && note->isShown());
                ASSERT_TRUE(note->SubTextLabel->Caption().startsWith(part.title + QStringLiteral("  ")));
                expectFitsItsText(*note->SubTextLabel, *note->Picture1, *note);
            }
        }
        // The next layout starts again from the first view.
        open(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PopupFit, ::testing::ValuesIn(shelltest::PagesWithParts),
                         [](const auto& info) { return "Page" + std::to_string(info.param); });

// The notes window with one, two or three empty last paragraphs, and with
// none, at both layouts: it ends under its last line of text.
struct NotesCase {
    const char* name;
    const char* paragraphs[4];
};

const NotesCase NotesCases[] = {
    {"FourParagraphs", {"First note.", "Second note.", "Third note.", "Fourth note."}},
    {"LastEmpty", {"First note.", "Second note.", "Third note.", ""}},
    {"LastTwoEmpty", {"First note.", "Second note.", "", ""}},
    {"OnlyTheFirst", {"First note.", "", "", ""}},
    {"EndingInBlanks", {"First note.", "Second note.", "Third note.", "Fourth note.   "}},
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class NotesFit : public shelltest::ShellTest, public ::testing::WithParamInterface<NotesCase> {};

TEST_P(NotesFit, EndsUnderItsLastLineAndCopiesItsParagraphsAsWritten) {
    const NotesCase& c = GetParam();
    ParagraphBreak = QStringLiteral("\n\n");
    for (float zoom : {0.0f, 2.0f, 4.0f}) {
        SCOPED_TRACE("zoom step " + std::to_string(zoom));
        platform::unloadInstance<Theory>();
        FontIncrement = zoom;
        TheoryText1 = QString::fromUtf8(c.paragraphs[0]);
        TheoryText2 = QString::fromUtf8(c.paragraphs[1]);
        TheoryText3 = QString::fromUtf8(c.paragraphs[2]);
        TheoryText4 = QString::fromUtf8(c.paragraphs[3]);
        Theory& notes = platform::instance<Theory>();
        notes.show();
        QApplication::processEvents();
        expectFitsItsText(*notes.Theorylabel, *notes.Picture1, notes);
        // What Copy takes keeps every separator.
        EXPECT_EQ(notes.Theorylabel->Caption(), TheoryText1 + ParagraphBreak + TheoryText2 + ParagraphBreak +
                                                    TheoryText3 + ParagraphBreak + TheoryText4);
    }
    platform::unloadInstance<Theory>();
}

INSTANTIATE_TEST_SUITE_P(Cases, NotesFit, ::testing::ValuesIn(NotesCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace notefit_test
