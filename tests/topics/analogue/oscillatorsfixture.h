#pragma once
// The oscillators window, opened from the "More Topics" menu and driven through
// its value buttons, its action button, the keypad and its timers.
#include "moretopicsfixture.h"

#include "library/draw.h"
#include "topics/analogue/oscillators.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

namespace oscillatorstest {

using namespace tavimo;

// The astable multivibrator's four values and the UJT oscillator's three,
// as typed on the keypad (capacitances in microfarads, the keypad's unit).
struct AstableEntries {
    const char* name;
    const char* r1;
    const char* c1;
    const char* r2;
    const char* c2;
};
struct UjtEntries {
    const char* name;
    const char* vbb;
    const char* r1;
    const char* c1;
};
// The positive feedback page's three values as typed.
struct FeedbackEntries {
    const char* name;
    const char* vin;      // volts
    const char* gain;
    const char* percent;  // Feedback %
};
inline void PrintTo(const FeedbackEntries& e, std::ostream* os) { *os << e.name; }

// The texts drawn on a surface, in the order drawn: a redraw that keeps its
// lines draws the same list again.
inline QStringList drawnTexts(const platform::PictureBox& box) {
    QStringList texts;
    for (const platform::DrawItem* t : box.drawnTexts()) texts << t->text;
    return texts;
}

class OscillatorsTest : public moretopicstest::MoreTopicsTest {
protected:
    // The astable multivibrator or the UJT oscillator with its values typed in.
    Oscillators& openAstable(const AstableEntries& e) {
        Oscillators& w = openSub(4);
        const std::pair<int, const char*> entries[] = {{0, e.r1}, {1, e.c1}, {2, e.r2}, {3, e.c2}};
        for (const auto& [index, text] : entries) enter(w, QString::fromLatin1(text), index);
        return w;
    }
    Oscillators& openUjt(const UjtEntries& e) {
        Oscillators& w = openSub(6);
        const std::pair<int, const char*> entries[] = {{0, e.vbb}, {1, e.r1}, {2, e.c1}};
        for (const auto& [index, text] : entries) enter(w, QString::fromLatin1(text), index);
        return w;
    }

    QMenu* menu() {
        MDIForm1& main = shelltest::startedMainWindow(m_main);
        EXPECT_NE(main.MoreTopicsMenu, nullptr);
        return main.MoreTopicsMenu ? main.MoreTopicsMenu->findChild<QMenu*>(QStringLiteral("OscillatorsMenu")) : nullptr;
    }

    // Chooses the sub-topic in the main window's "More Topics" menu.
    Oscillators& openSub(int subTopic) {
        auto* w = qobject_cast<Oscillators*>(openFromMenu("OscillatorsMenu", subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // In page units, half the height of the cycle drawn in `colour` from the page point (x, y).
    static double amplitudeAt(const platform::PictureBox& box, int x, int y, platform::OleColor colour) {
        const double sx = x + 60, sy = std::round(y * 1.28);
        const platform::OleColor rgb = ColourFromCode(colour);
        double top = sy, bottom = sy;
        bool any = false;
        for (const platform::DrawItem& d : box.drawn()) {
            // The cycle's segments run forwards; the markers' lines stand upright.
            if (d.kind != platform::DrawItem::Kind::Line || d.colour != rgb || d.p1.x() == d.p2.x()) continue;
            if (d.p1.x() < sx - 0.5 || d.p1.x() > sx + 31 || d.p2.x() < sx - 0.5 || d.p2.x() > sx + 31) continue;
            if (std::abs(d.p1.y() - sy) > 90 || std::abs(d.p2.y() - sy) > 90) continue;
            top = std::min({top, d.p1.y(), d.p2.y()});
            bottom = std::max({bottom, d.p1.y(), d.p2.y()});
            any = true;
        }
        return any ? std::max(sy - top, bottom - sy) / 1.28 : 0;  // heights scale with DrawYScale
    }
};

}  // namespace oscillatorstest
