#pragma once
// The pop-up text window: the explanation of one part of a topic picture that
// a hot-spot hit writes and shows. The notes window's twin in its layout; each
// hit places it beside the part clicked, inside the screen, where it hides as
// little of the picture as it can, so that the part stays in view and the
// other parts take the next click.
#include "shell/theory.h"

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
};

// Where a window of `size` (outer, pixels) stands beside `part` of `picture`
// (screen pixels), inside `screen`: clear of the part where it can be, then
// of the topic window's `buttons`, hiding the least of the picture (and of
// the picture from the part down), and of those places the nearest to it.
QRect placeBesidePart(const QRect& part, const QRect& picture, const std::vector<QRect>& buttons, const QSize& size,
                      const QRect& screen);
// Places the window so.
void placeBesidePart(SubText& window, const QRect& part, const QRect& picture);

// Makes hot-spot hits show the pop-up window: the paragraph break becomes two
// line feeds, the window takes the topic window's caption and the hot spot's
// text, and it is shown without waiting. Start-up calls this once.
void installPopupHandler();

}  // namespace tavimo
