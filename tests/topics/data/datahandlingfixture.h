#pragma once
// Drives the data handling window as a student does: open a contents
// position, press the action button, click the picture, type into the order
// form, move the focus on with TAB.
#include "library/hotspots.h"
#include "shell/subtext.h"
#include "shell/theory.h"
#include "tests/common/printqstring.h"
#include "tests/topics/numbers/numbersfixture.h"
#include "topics/data/datahandling.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>
#include <ostream>

namespace datahandlingtest {

constexpr int DataHandlingFirstPosition = 42;

class DataHandlingTest : public numberstest::NumbersTest {
protected:
    void SetUp() override {
        NumbersTest::SetUp();
        tavimo::installPopupHandler();
    }
    void TearDown() override {
        tavimo::setHotSpotPopupHandler({});
        NumbersTest::TearDown();
    }

    // Opens the window on a sub-topic through the contents tree.
    static tavimo::DataHandling& openDataHandling(int subTopic) {
        auto* w = qobject_cast<tavimo::DataHandling*>(open(DataHandlingFirstPosition + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // A mouse press on the picture at a point in its user scale (y as the
    // picture measures it, after the vertical scaling of the drawing).
    static void clickAt(tavimo::DataHandling& w, double x, double y) {
        emit w.Picture1->MouseDown(1, 0, x, y);
    }
    // The text the pop-up window shows, or "" when none is shown.
    static QString popupShown() {
        auto* popup = platform::loadedInstance<tavimo::SubText>();
        if (!popup || !popup->isShown()) return QString();
        return popup->SubTextLabel->Caption();
    }

    // Types one key into an entry box; returns whether the box took it.
    static bool typeKey(tavimo::DataHandling& w, int box, QChar c) {
        QLineEdit& edit = w.DataEntryBox(box);
        const QString before = edit.text();
        int key = c.toUpper().unicode();
        if (c == QChar(8)) key = Qt::Key_Backspace;
        if (c == QChar(13)) key = Qt::Key_Return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
        return edit.text() != before || c == QChar(8);
    }
    static void typeText(tavimo::DataHandling& w, int box, const QString& text) {
        for (QChar c : text) typeKey(w, box, c);
    }
    // TAB out of a box: the box loses the focus.
    static void tabOut(tavimo::DataHandling& w, int box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&w.DataEntryBox(box), &out);
    }
    static QString message(const tavimo::DataHandling& w) {
        return w.Label1->isHidden() ? QString() : w.Label1->text();
    }

    // The texts drawn at a drawing point (y before the picture's 1.28 scaling).
    static std::vector<QString> textsAt(const platform::PictureBox& box, int x, int y) {
        std::vector<QString> found;
        const double ys = platform::CInt(static_cast<float>(y) * 1.28f);
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - x) < 0.5 && std::abs(t->p1.y() - ys) < 0.5) found.push_back(t->text);
        return found;
    }
};

}  // namespace datahandlingtest
