#pragma once
// The pop-up text window: the explanation of one part of a topic picture that
// a hot-spot hit writes and shows. The notes window's twin in its layout; each
// hit places it next to the part clicked, a short gap off it and wholly on the
// screen, on the side where it covers the fewest other parts (narrower and
// taller where that covers fewer, or where the full width has no room), so
// that the student sees which part it explains and the other parts take the
// next click.
#include "shell/theory.h"

#include <optional>
#include <vector>

namespace tavimo {

class SubText : public NoteWindow {
    Q_OBJECT
public:
    SubText();

    MnemonicLabel* SubTextLabel;

    void Form_Load() override;
    // Sizes the window to the label's text for the zoom step; the caption and
    // the text are the caller's.
    void Form_Activate() override;
    void Form_Unload() override;

    // The label's share of its full width the window is sized for (1 when
    // it opens; less where a narrower, taller note stands clear of the parts).
    void fitToShare(double share);
    // The outer size (twips) the window takes at a share; nothing moves.
    QSize sizeAtShare(double share) { return sizeForText(share); }
    // Sized for the share, with its top left corner at `topLeft` (twips).
    void placeAtShare(double share, const QPoint& topLeft);

protected:
    void showEvent(QShowEvent* event) override;
    // Once the desktop has framed the window, it is placed again when the
    // frame differs from the one it was placed with.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_share = 1;
};

// What a pop-up window is placed beside and kept off, in screen pixels.
struct PopupSurroundings {
    QRect part;                   // the part clicked
    QRect picture;                // the picture it lies on
    std::vector<QRect> buttons;   // the topic window's buttons
    std::vector<QRect> spots;     // the picture's other parts that take a click
    std::vector<QRect> headings;  // what the picture writes largest: its title
    std::vector<QRect> texts;     // the rest of what the picture has written
    QRect area;                   // where a window may stand: the screen's work
                                  // area below the main window's menu bar and toolbar
};

// Where a window of `size` (outer, pixels, title bar included) stands next
// to the part, its nearest edge a short gap from it, wholly inside the area:
// on the side and at the place where it keeps off the buttons, covers the
// fewest other parts, leaves the picture's title in view and hides the least
// of the other parts and of the picture's writing. None when no side has room.
std::optional<QRect> placeNextToPart(const PopupSurroundings& around, const QSize& size);
// The same, or where no side has room, the place in the area nearest the part
// that keeps off it, off the buttons and off the most of the other parts.
QRect placeBesidePart(const PopupSurroundings& around, const QSize& size);
// Places the window so.
void placeBesidePart(SubText& window, const QRect& part, const QRect& picture);

// The part of the screen a window of the program opens in: the screen's work
// area, below the main window's menu bar and toolbar while it is shown.
QRect windowWorkArea(const QWidget* near);

// Closes the pop-up window when it belongs to a page other than the one now
// in front (another topic window, another sub-topic, an editor, the contents).
// The frame services call this as a window becomes the active one.
void closePopupOfAnotherPage();

// Closes the pop-up window when it explains a part of `page`: a button that
// shows another view of the page calls this, as the part is gone from view.
void closePopupOf(const platform::Form* page);

// After a Scale Up or Scale Down of the current page: the pop-up window that
// explains a part of it takes the type of the new size and stands beside the
// part where the page now draws it.
void placePopupAfterRescale();

// Makes hot-spot hits show the pop-up window: the paragraph break becomes two
// line feeds, the window takes the topic window's caption and the hot spot's
// text, and it is shown without waiting. Start-up calls this once.
void installPopupHandler();

}  // namespace tavimo
