#pragma once
// The toolbar commands on CurrentForm: print its page, copy its picture or a
// shared window's contents, show the notes, calculations or graph window, and
// scale the window down or up.
#include <QString>
#include <cstdint>

namespace tavimo {

enum ToolbarCommand : std::int16_t {
    ToolPrint = 1,
    ToolCopy = 2,
    ToolNotes = 3,
    ToolCalculations = 4,
    ToolGraph = 5,
    ToolScaleDown = 6,
    ToolScaleUp = 7,
    ToolRecordSize = 10,
};

// What the next Copy copies (the value of CopySource). The shared windows set
// it when they become active; a copy sets it back to the topic picture.
enum CopySourceKind : std::int32_t {
    CopyTopicPicture = 0,
    CopyCalculations = 1,
    CopyTopicNotes = 2,
    CopyGraph = 3,
    CopyPopupText = 4,
};

// The topic window's slot of the graphing window, whose chart sub-topics
// print and copy the chart instead of the picture.
constexpr std::int16_t GraphingSlot = 73;

// Runs one toolbar command on CurrentForm. Before it the calculations window
// takes the current caption and the notes are filled for the current
// sub-topic; after it (but after scaling down, or a refused scaling up) the
// topic size follows the current window. Print and Copy redraw at the standard
// size with zoom step 0 and put size, zoom and drawing back afterwards. Every
// step runs with errors ignored, except that a failing step ends scaling down
// or up. Command 10 (and any unknown command) only records the size.
void RunToolbarCommand(std::int16_t command);

// Empties the clipboard and copies what CopySource names (the topic picture or
// its chart, the calculations surface, the notes or pop-up text, the graph
// window's chart) while its window stands open, else the topic picture in
// front; then CopySource is 0. A failure ends it before that reset.
void CopyToClipboard();

// Prints one page of the current topic on the default printer: caption,
// notice, picture (or the graphing window's chart), the four note paragraphs
// below the picture's foot, the calculations and the graph as the toolbar
// flags ask, the graph clear of the notes and the calculations (on a second
// page where the first has no room for it). A completed page forgets the
// chart pictures kept for printing; the clipboard is never touched. Any
// failure discards the document and tells the student.
void PrintTopicPage();

// Prints one paragraph word-wrapped at widthChars characters from x 600 down
// the page, starting at y; y becomes the start of the next paragraph. A word
// too long for a line is broken at the line's end.
void PrintParagraph(const QString& text, std::int32_t widthChars, std::int16_t& y);

// Takes the first printed line off `text` and returns it: the part before the
// last blank that stands below column `width` (the blank is dropped), or, with
// no such blank, the first width - 1 characters. The rest stays in `text`.
QString TakePrintedLine(QString& text, qsizetype width);
// The notice line of printed pages: the copyright sign and PrintNoticeText.
QString PrintNoticeLine();
// The message shown when a page cannot be printed.
extern const QString PrintFailedMessage;

}  // namespace tavimo
