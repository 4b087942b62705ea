#pragma once
// The oscillators window, opened from the "More Topics" menu and driven through
// its value buttons, its action button, the keypad and its timers.
#include "moretopicsfixture.h"

#include "library/draw.h"
#include "topics/analogue/oscillators.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace oscillatorstest {

using namespace tavimo;

class OscillatorsTest : public moretopicstest::MoreTopicsTest {
protected:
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
