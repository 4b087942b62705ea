// The labels under the horizontal axis of the statistics editor's charts and
// the axis title under them: every label where the axis has room for it, on
// up to three lines and down to the smallest size that reads.
#include "editors/statistics/statseditor.h"

#include "library/text.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavimo {

namespace {

constexpr int Bold = -1;
constexpr int Plain = 0;

template <class F>
void step(F&& f) {
    platform::ignoreErrors(std::forward<F>(f));
}

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

}  // namespace

void StatsEditor::printAxisLabels(const std::vector<AxisLabel>& labels, int size, const QString& title) {
    constexpr int FirstLine = 410;   // the top of the first line of labels
    constexpr int TickFoot = 405;    // where the ticks under the axis end
    constexpr int TitleTop = 427;    // the axis title, unless the labels reach it
    constexpr int PictureFoot = 445;
    constexpr double Gap = 3;        // units between two labels of one line
    constexpr double RowGap = 2;     // units between the ink of two lines
    constexpr int SmallestSize = 5;
    constexpr int MostLines = 3;
    struct Placed {
        double centre, left, right;
        bool range;  // a class range "x1-x2"
    };
    struct Layout {
        int size = 0;
        std::vector<int> lineTops;
        std::vector<int> lineOf;
        std::size_t shown = 0;
        bool bothEnds = false;
        int titleTop = TitleTop;
    };
    TextInkRows titleInk{0, 0};
    step([&] { titleInk = PrintTextInkRows(0, title, 8, Bold); });

    // The labels on `lines` lines at `size`, each where it has room; none
    // when the lines and the title under them would pass the picture's foot.
    const auto layOut = [&](int labelSize, int lines, bool endsFirst) {
        Layout layout;
        layout.size = labelSize;
        layout.lineOf.assign(labels.size(), -1);
        float inkTop = 0, inkBottom = 0;
        for (std::size_t k = 0; k < labels.size(); ++k)
            step([&] {
                const TextInkRows ink = PrintTextInkRows(0, labels[k].text, labelSize, Plain);
                inkTop = k == 0 ? ink.top : std::min(inkTop, ink.top);
                inkBottom = k == 0 ? ink.bottom : std::max(inkBottom, ink.bottom);
            });
        const int pitch = static_cast<int>(std::ceil(inkBottom - inkTop + RowGap));
        // The title stands clear under the last line; a crowded axis moves
        // its lines up towards the ticks to keep the title inside.
        const auto titleTopUnder = [&](int firstTop) {
            const double lastInk = firstTop + (lines - 1) * pitch + inkBottom;
            return std::max(TitleTop, static_cast<int>(std::ceil(lastInk + RowGap - titleInk.top)));
        };
        int top = FirstLine;
        const int overrun = titleTopUnder(top) + static_cast<int>(std::ceil(titleInk.bottom)) - (PictureFoot - 1);
        if (overrun > 0) top = std::max(top - overrun, static_cast<int>(std::ceil(TickFoot + 1 - inkTop)));
        layout.titleTop = titleTopUnder(top);
        if (layout.titleTop + titleInk.bottom > PictureFoot - 1) return layout;
        for (int line = 0; line < lines; ++line) layout.lineTops.push_back(top + line * pitch);

        std::vector<std::vector<Placed>> placed(static_cast<std::size_t>(lines));
        const auto clear = [&](int line, const Placed& p) {
            for (const Placed& q : placed[static_cast<std::size_t>(line)])
                if (p.left < q.right + Gap && q.left < p.right + Gap) return false;
            for (int other = 0; other < lines; ++other) {
                if (other == line) continue;
                for (const Placed& q : placed[static_cast<std::size_t>(other)]) {
                    // On two lines a label of the second stands between two
                    // of the first, never under one: "1" under "2" would read
                    // as 12. On three, class ranges stand staggered, their
                    // hyphens keeping them apart; plain figures still never
                    // stand mostly over one another.
                    if (lines <= 2) {
                        if (line == 0 || other != 0) continue;
                        if (std::abs(p.centre - q.centre) < std::max(p.right - p.left, q.right - q.left) / 2 + Gap)
                            return false;
                    } else if (!p.range || !q.range) {
                        const double shared = std::min(p.right, q.right) - std::max(p.left, q.left);
                        if (shared > std::min(p.right - p.left, q.right - q.left) / 2 - Gap) return false;
                    }
                }
            }
            return true;
        };
        const auto place = [&](std::size_t k) {
            if (layout.lineOf[k] >= 0) return;
            double width = 0;
            step([&] { width = PrintTextWidth(labels[k].text, labelSize, Plain); });
            const int centre = whole(labels[k].x);
            const QString& t = labels[k].text;
            const bool range = t.indexOf(u'-', 1) > 0;
            const Placed p{double(centre), centre - width / 2, centre + width / 2, range};
            for (int line = 0; line < lines; ++line)
                if (clear(line, p)) {
                    placed[static_cast<std::size_t>(line)].push_back(p);
                    layout.lineOf[k] = line;
                    ++layout.shown;
                    return;
                }
        };
        // The ends of the axis first, so that both read, or every label from
        // the left: each takes the first line with room.
        if (endsFirst && !labels.empty()) {
            place(0);
            place(labels.size() - 1);
        }
        for (std::size_t k = 0; k < labels.size(); ++k) place(k);
        layout.bothEnds = labels.empty() || (layout.lineOf.front() >= 0 && layout.lineOf.back() >= 0);
        return layout;
    };

    // The labels' own size on one line, or two; where some still have no
    // room, three lines, then the same a size smaller, down to the smallest
    // that reads. Should none take them all, the layout that shows most with
    // both ends of the axis.
    Layout chosen;
    const auto better = [&](const Layout& a, const Layout& b) {
        if (b.lineTops.empty()) return !a.lineTops.empty();
        if (a.bothEnds != b.bothEnds) return a.bothEnds;
        return a.shown > b.shown;
    };
    for (int labelSize = size; labelSize >= SmallestSize && chosen.shown < labels.size(); --labelSize)
        for (int lines = 1; lines <= MostLines && chosen.shown < labels.size(); ++lines)
            for (const bool endsFirst : {true, false}) {
                if (chosen.shown == labels.size()) break;
                Layout tried = layOut(labelSize, lines, endsFirst);
                if (better(tried, chosen)) chosen = std::move(tried);
            }
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (chosen.lineOf[k] >= 0)
            step([&] {
                PrintTextCentred(whole(labels[k].x), chosen.lineTops[static_cast<std::size_t>(chosen.lineOf[k])],
                                 labels[k].text, 0, chosen.size, Plain);
            });
    step([&] { PrintTextCentred(300, chosen.titleTop, title, 0, 8, Bold); });
}

}  // namespace tavimo
