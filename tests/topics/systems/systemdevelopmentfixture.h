#pragma once
// Drives the system development window as a student does: open a contents
// position, click the view button, press on the picture, and read the drawn
// record, the captions and the pop-up window.
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "tests/common/testsupport.h"
#include "tests/topics/numbers/numbersfixture.h"
#include "topics/systems/systemdevelopment.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <ostream>

namespace developmenttest {

using platform::DrawItem;
using tavimo::SystemDevelopment;

class SystemDevelopmentTest : public numberstest::NumbersTest {
protected:
    static constexpr int FirstPosition = 50;
    static constexpr float YScale = 1.28f;

    void SetUp() override {
        NumbersTest::SetUp();
        tavimo::installPopupHandler();
    }

    static SystemDevelopment& openSub(int subTopic) {
        auto* w = qobject_cast<SystemDevelopment*>(open(FirstPosition + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static void clickView(SystemDevelopment& w) { w.Trigger(0).click(); }

    // A press of a mouse button on the picture at a drawing point (y before
    // the page's scaling), sent as the pointer's pixel position so that the
    // picture turns it into its own units at whatever size it is shown.
    static void pressAt(SystemDevelopment& w, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(x / w.Picture1->unitsPerPixelX(), y * YScale / w.Picture1->unitsPerPixelY());
        QMouseEvent press(QEvent::MouseButtonPress, at, w.Picture1->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(w.Picture1, &press);
    }
    // A press at a point already in the picture's units (for edges, exactly).
    static void pressAtUnits(SystemDevelopment& w, double x, double y) { emit w.Picture1->MouseDown(1, 0, x, y); }

    // Scale Up as the toolbar does it: the next zoom step, a larger window, a redraw.
    static void scaleUp(SystemDevelopment& w) {
        tavimo::FontIncrement += tavimo::FontIncrement == 0 ? 2 : 1;
        w.Move(w.Left(), w.Top(), platform::CLng(w.Width() * 1.2), platform::CLng(w.Height() * 1.18));
        QApplication::sendPostedEvents();
    }

    static tavimo::SubText* popup() { return platform::loadedInstance<tavimo::SubText>(); }
    // The text of the pop-up window when it is shown, else "".
    static QString popupText() {
        tavimo::SubText* p = popup();
        return p && p->isShown() ? p->SubTextLabel->Caption() : QString();
    }
    static void closePopup() {
        if (tavimo::SubText* p = popup()) p->unload();
        platform::flushDeletes();
    }

    // The texts drawn with their top-left corner at a drawing point.
    static QStringList textsAt(const SystemDevelopment& w, double x, double y) {
        QStringList found;
        const double ys = platform::CInt(static_cast<float>(y) * YScale);
        for (const DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.x() - x) < 0.5 && std::abs(t->p1.y() - ys) < 0.5) found << t->text;
        return found;
    }
    static const DrawItem* text(const SystemDevelopment& w, const QString& s) {
        return testing_support::findText(*w.Picture1, s);
    }
    static std::vector<const DrawItem*> items(const SystemDevelopment& w, DrawItem::Kind kind) {
        return testing_support::itemsOf(*w.Picture1, kind);
    }
    // The drawn record as a list of lines, to compare two drawings.
    static QStringList record(const SystemDevelopment& w) {
        QStringList out;
        for (const DrawItem& i : w.Picture1->drawn())
            out << QStringLiteral("%1 %2,%3 %4,%5 r%6 c%7 %8")
                       .arg(int(i.kind))
                       .arg(i.p1.x())
                       .arg(i.p1.y())
                       .arg(i.p2.x())
                       .arg(i.p2.y())
                       .arg(i.radius)
                       .arg(i.colour)
                       .arg(i.text);
        return out;
    }
    static bool shows(const QWidget& control, const SystemDevelopment& w) { return control.isVisibleTo(&w); }
};

}  // namespace developmenttest
