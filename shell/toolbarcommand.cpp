#include "shell/toolbarcommand.h"

#include "library/chartfill.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/chartcontrol.h"
#include "platform/classic.h"
#include "platform/printer.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/calcform.h"
#include "shell/frameservices.h"
#include "shell/mdiform1.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/settings.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "shell/topicwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace tavimo {

using platform::ignoreErrors;

const QString PrintFailedMessage = QStringLiteral("There was a problem printing to your printer.");

namespace {

const QString CopyrightSign = QString(QChar(169));
constexpr int InvalidPicture = 481;

// The printed page, in twips from the top left of the printable area.
constexpr int CaptionX = 1000;
constexpr int CaptionY = 650;
constexpr int NoticeX = 8000;
constexpr int NoticeY = 950;
constexpr int PageLeft = 600;
constexpr int PictureTop = 1150;
constexpr int NotesAfterPicture = 8000;
constexpr int NotesAfterChart = 6500;
constexpr QRect GraphPlace{6500, 13000, 4200, 2568};
constexpr int NoteWidthChars = 100;
constexpr int LineStep = 200;
constexpr int ParagraphStep = 400;
constexpr int ParagraphPadding = 20;
// Between the calculations and a graph beside them.
constexpr int PictureGap = 200;

// The copy stamp on the topic picture, in its drawing units.
constexpr int StampX = 620;
constexpr int StampY = 1;
constexpr int StampSize = 7;

// Calculations surface after scaling down (pixels, and its drawing scale).
constexpr int CalcboxHeight = 346;
constexpr int CalcboxScaleWidth = 417;

platform::Form& current() {
    if (!CurrentForm) raiseShellError(shellerr::ObjectNotSet);
    return *CurrentForm;
}

void redraw() { currentTopicWindow().results(); }

// The sub-topics of the graphing window that show its chart.
bool showsChart(const platform::Form& form) {
    if (form.objectName() != QLatin1String("Graphing")) return false;
    const std::int32_t sub = SubTopic[GraphingSlot];
    return sub != 0 && sub != 1 && sub != 7 && sub != 8 && sub != 9;
}

platform::ChartControl& chartOf(const platform::Form& form) {
    auto* chart = form.findChild<platform::ChartControl*>(QStringLiteral("MSChart1"));
    if (!chart) raiseShellError(shellerr::NotSupported);
    return *chart;
}

// The graph editor's chart is copied unless its DummyTrig1 flag is set.
bool copiesChart(const platform::Form& form) {
    if (form.objectName() == QLatin1String("GraphEditor")) {
        const QVariant flag = form.property("DummyTrig1");
        if (!flag.isValid()) raiseShellError(shellerr::NotSupported);
        return !flag.toBool();
    }
    return showsChart(form);
}

platform::PictureBox& pictureOf(platform::Form& form) {
    if (auto* topic = qobject_cast<TopicWindow*>(&form)) return *topic->Picture1;
    auto* picture = form.findChild<platform::PictureBox*>(QStringLiteral("Picture1"));
    if (!picture) raiseShellError(shellerr::NotSupported);
    return *picture;
}

// The chart as it was last filled (kept for printing), or as it stands.
QImage chartPicture(platform::ChartControl& chart) {
    QImage picture = ChartPicture(&chart);
    if (picture.isNull()) picture = chart.picture();
    return picture;
}

QImage graphWindowPicture() {
    Plotform* graph = platform::loadedInstance<Plotform>();
    if (!graph) platform::raiseError(InvalidPicture);
    return chartPicture(*graph->MSChart1);
}

// Paints a picture on the page at (x, y), at the size given or else at its
// own size (15 twips a pixel), and returns the y of its foot.
double paintPicture(const QImage& picture, double x, double y, double w = -1, double h = -1) {
    if (picture.isNull()) platform::raiseError(InvalidPicture);
    platform::Printer::instance().PaintPicture(picture, x, y, w, h);
    return y + (h < 0 ? picture.height() * double(platform::TwipsPerPixel) : h);
}

// Puts the printing stage's picture on the page at `place` (or at the size of
// the stage's picture box); returns the y of its foot.
double printThroughStage(const QImage& picture, double x, double y, std::optional<QSizeF> size = {}) {
    Printing& stage = platform::instance<Printing>();
    stage.takePicture(picture);
    const QSizeF s = size.value_or(stage.printSize());
    return paintPicture(stage.picture(), x, y, s.width(), s.height());
}

// Where the notes start on the page: at their usual place, or a paragraph's
// step below the picture's foot where the picture reaches further down (a
// window without its button panel draws its picture down to its foot).
std::int16_t notesStart(int usual, double pictureFoot) {
    return static_cast<std::int16_t>(std::max(usual, static_cast<int>(std::ceil(pictureFoot)) + ParagraphStep));
}

// The window caption, a paragraph break, a line feed and a shared window's text.
void copyText(const std::function<QString()>& windowText) {
    const QString caption = current().Caption();
    QApplication::clipboard()->setText(caption + ParagraphBreak + QLatin1Char('\n') + windowText());
}

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

void printLine(const QString& text, int y) {
    auto& printer = platform::Printer::instance();
    printer.CurrentX = PageLeft;
    printer.CurrentY = y;
    printer.Print(withoutTrailingBlanks(text));
}

// Print and Copy: the drawing is redone at the standard size and zoom step 0
// for `output`, then size, zoom step and drawing are put back.
void atStandardSize(const std::function<void()>& output) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only topic windows change size: an editor keeps its own (the graph
    // editor offers Copy for its chart).
    const bool topic = qobject_cast<TopicWindow*>(CurrentForm.data()) != nullptr;
    int zoom = 0;
    ignoreErrors([&] { zoom = platform::CInt(FontIncrement); });
    if (topic) ignoreErrors([] { current().setWidth(StandardTopicWidth); });
    FontIncrement = 0;
    if (topic) ignoreErrors([] { current().setHeight(StandardTopicHeight); });
    ignoreErrors(redraw);
    output();
    FontIncrement = static_cast<float>(zoom);
    if (topic) ignoreErrors([] { current().setWidth(TopicWidth); });
    if (topic) ignoreErrors([] { current().setHeight(TopicHeight); });
    ignoreErrors(redraw);
    QApplication::restoreOverrideCursor();
}

void bringToFront(platform::Form& window) { window.raise(); }

// Records the topic size itself; a failing step ends it.
void scaleDown() {
    ignoreErrors([] {
        if (IsNotTopicForm()) return;
        current().setWidth(StandardTopicWidth);
        FontIncrement = 0;
        current().setHeight(StandardTopicHeight);
        TopicWidth = platform::CInt(current().Width());
        TopicHeight = platform::CInt(current().Height());
        platform::PictureBox* box = currentTopicWindow().Calcbox;
        box->resize(box->width(), CalcboxHeight);
        box->setScaleHeight(CalcboxHeight);
        box->setScaleWidth(CalcboxScaleWidth);
        redraw();
        placePopupAfterRescale();
    });
}

// Returns whether the window was scaled up: without room for it, or when a
// step fails, the command ends there.
bool scaleUp() {
    bool scaled = false;
    ignoreErrors([&] {
        MDIForm1* main = mainForm();
        if (!main) raiseShellError(shellerr::ObjectNotSet);
        if (static_cast<float>(main->Height()) * 0.75f < static_cast<float>(current().Height())) return;
        current().setWidth(platform::CLng(current().Width() * 1.2));
        current().setHeight(platform::CLng(current().Height() * 1.18));
        FontIncrement += 1;
        if (FontIncrement == 1) FontIncrement = 2;
        current().setLeft(platform::CLng(main->Width() / 2.0 - current().Width() / 2.0));
        current().setTop(0);
        redraw();
        placePopupAfterRescale();
        scaled = true;
    });
    return scaled;
}

// The graph window's chart on the page: at its place at the foot of the page,
// or lower where the notes reach down to it; beside the calculations where it
// would lie on them, narrower in its own proportions. None where it would not
// fit on the page so, or would be narrower than half its width: it then goes
// on a page of its own.
std::optional<QRectF> graphPlace(double notesEnd, const QRectF& calculations) {
    auto& printer = platform::Printer::instance();
    QRectF place(GraphPlace);
    place.moveTop(std::max<double>(place.top(), notesEnd));
    if (!calculations.isEmpty() && place.intersects(calculations)) {
        const double left = calculations.right() + PictureGap;
        const double width = std::min<double>(place.width(), printer.ScaleWidth() - left);
        if (width < GraphPlace.width() / 2.0) return std::nullopt;
        place = QRectF(left, place.top(), width, GraphPlace.height() * width / GraphPlace.width());
    }
    if (place.bottom() > printer.ScaleHeight()) return std::nullopt;
    return place;
}

}  // namespace

void RunToolbarCommand(std::int16_t command) {
    ignoreErrors([] {
        const QString caption = current().Caption();
        platform::instance<CalcForm>().setCaption(caption);
    });
    // The notes of the current sub-topic go with every command.
    ignoreErrors([] { currentTopicWindow().TheoryButton(); });

    bool record = true;
    switch (command) {
    case ToolPrint:
        atStandardSize([] { ignoreErrors(PrintTopicPage); });
        break;
    case ToolCopy:
        atStandardSize([] {
            ignoreErrors([] { PrintText(StampX, StampY, CopyrightSign + CopyNoticeText, 0, StampSize, 0, 0); });
            ignoreErrors(CopyToClipboard);
        });
        break;
    case ToolNotes:
        ignoreErrors([] { bringToFront(platform::instance<Theory>()); });
        ignoreErrors([] { bringToFront(platform::instance<CalcForm>()); });
        ignoreErrors([] { platform::instance<Theory>().show(); });
        break;
    case ToolCalculations: {
        bool algebra = false;
        ignoreErrors([&] { algebra = current().objectName() == QLatin1String("Algebra0"); });
        if (algebra) {
            InlineCalculations = -1;
            ignoreErrors(redraw);
            ignoreErrors([] { bringToFront(platform::instance<Theory>()); });
        } else {
            InlineCalculations = 0;
            ignoreErrors([] { bringToFront(platform::instance<Theory>()); });
            ignoreErrors([] { platform::instance<CalcForm>().show(); });
        }
        break;
    }
    case ToolGraph:
        ignoreErrors([] { bringToFront(platform::instance<Theory>()); });
        ignoreErrors([] { bringToFront(platform::instance<CalcForm>()); });
        ignoreErrors([] { platform::instance<Plotform>().show(); });
        break;
    case ToolScaleDown: scaleDown(); return;
    case ToolScaleUp: record = scaleUp(); break;
    default: break;
    }
    if (!record) return;

    // The topic size follows the current window; with none current nothing changes.
    ignoreErrors([] {
        TopicWidth = platform::CInt(current().Width());
        TopicHeight = platform::CInt(current().Height());
    });
}

namespace {

// Whether the shared window of type T stands open: loaded and shown.
template <class T>
bool standsOpen() {
    const T* window = platform::loadedInstance<T>();
    return window && window->isShown();
}

// What Copy takes: the output CopySource names while its window stands
// open, else the page in front (a window closed or put out of sight since it
// was last active leaves the page to be copied, not its own last picture).
std::int32_t outputInFront() {
    switch (CopySource) {
    case CopyCalculations: return standsOpen<CalcForm>() ? CopySource : CopyTopicPicture;
    case CopyTopicNotes: return standsOpen<Theory>() ? CopySource : CopyTopicPicture;
    case CopyGraph: return standsOpen<Plotform>() ? CopySource : CopyTopicPicture;
    case CopyPopupText: return standsOpen<SubText>() ? CopySource : CopyTopicPicture;
    default: return CopySource;
    }
}

}  // namespace

void CopyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    switch (outputInFront()) {
    case CopyTopicPicture: {
        platform::Form& form = current();
        platform::PictureBox& picture = pictureOf(form);
        CurrentPicture = &picture;
        if (copiesChart(form)) chartOf(form).EditCopy();
        else clipboard->setImage(picture.Image());
        break;
    }
    case CopyCalculations: clipboard->setImage(currentTopicWindow().Calcbox->Image()); break;
    case CopyTopicNotes: copyText([] { return platform::instance<Theory>().Theorylabel->Caption(); }); break;
    case CopyPopupText: copyText([] { return platform::instance<SubText>().SubTextLabel->Caption(); }); break;
    case CopyGraph: platform::instance<Plotform>().MSChart1->EditCopy(); break;
    default: break;
    }
    CopySource = CopyTopicPicture;
}

void PrintTopicPage() {
    auto& printer = platform::Printer::instance();
    const bool printed = ignoreErrors([&] {
        printer.FontName = QStringLiteral("Verdana");
        printer.FontSize = 12;
        printer.FontBold = false;
        printer.FontItalic = false;
        printer.ForeColor = 0;
        platform::Form& form = current();
        printer.CurrentX = CaptionX;
        printer.CurrentY = CaptionY;
        printer.Print(form.Caption());

        printer.FontSize = 7;
        printer.CurrentX = NoticeX;
        printer.CurrentY = NoticeY;
        printer.Print(PrintNoticeLine());

        std::int16_t y = PictureTop;
        if (showsChart(form))
            y = notesStart(NotesAfterChart, printThroughStage(chartPicture(chartOf(form)), PageLeft, PictureTop));
        else
            y = notesStart(NotesAfterPicture, paintPicture(pictureOf(form).Image(), PageLeft, PictureTop));

        for (const QString* paragraph : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4})
            PrintParagraph(*paragraph, NoteWidthChars, y);

        QRectF calculations;
        if (CalcEnabled != 0) {
            const QImage calc = currentTopicWindow().Calcbox->Image();
            const double foot = paintPicture(calc, PageLeft, y);
            calculations = QRectF(PageLeft, y, calc.width() * double(platform::TwipsPerPixel), foot - y);
        }
        if (GraphEnabled != 0) {
            const QImage graph = graphWindowPicture();
            std::optional<QRectF> place = graphPlace(y, calculations);
            if (!place) {
                printer.NewPage();
                place = QRectF(PageLeft, PictureTop, GraphPlace.width(), GraphPlace.height());
            }
            printThroughStage(graph, place->x(), place->y(), place->size());
        }

        printer.EndDoc();
        // The charts kept for this page have been printed.
        ClearChartPictures();
    });
    if (printed) return;
    printer.KillDoc();
    platform::MsgBox(PrintFailedMessage, platform::vbOKOnly);
}

QString TakePrintedLine(QString& text, qsizetype width) {
    // The last blank before column `width`.
    qsizetype cut = -1;
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0 && i + 1 < width; i = text.indexOf(QLatin1Char(' '), i + 1))
        cut = i;
    QString head;
    if (cut >= 0) {
        head = text.left(cut);
        text = text.mid(cut + 1);
    } else {
        // No blank to break at: break the word at the end of the line.
        const qsizetype keep = std::max<qsizetype>(width - 1, 1);
        head = text.left(keep);
        text = text.mid(keep);
    }
    return head;
}

QString PrintNoticeLine() { return CopyrightSign + PrintNoticeText; }

void PrintParagraph(const QString& text, std::int32_t widthChars, std::int16_t& y) {
    platform::Printer::instance().FontSize = 9;
    const qsizetype width = std::max<std::int32_t>(widthChars, 1);
    QString t = text + QString(ParagraphPadding, QLatin1Char(' '));
    int line = y;
    while (t.size() >= width) {
        printLine(TakePrintedLine(t, width), line);
        line += LineStep;
    }
    printLine(t, line);
    y = platform::CInt(line + ParagraphStep);
}

}  // namespace tavimo
