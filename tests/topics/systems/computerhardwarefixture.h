#pragma once
// Drives the computer hardware window as a student does: open a contents
// position, type on the picture, press the buttons, enter values through the
// keypad, tick the timers by hand, and read the drawn record.
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/services.h"
#include "tests/common/printqstring.h"
#include "tests/topics/numbers/numbersfixture.h"
#include "topics/systems/computerhardware.h"

#include <QKeyEvent>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace hardwaretest {

class ComputerHardwareTest : public numberstest::NumbersTest {
protected:
    static constexpr int FirstPosition = 6;

    void SetUp() override {
        NumbersTest::SetUp();
        platform::clearMsgBoxLog();
    }

    static tavimo::ComputerHardware& openSub(int subTopic) {
        auto* w = qobject_cast<tavimo::ComputerHardware*>(open(FirstPosition + subTopic));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // One key on the picture: a character, or a key with modifiers.
    static void pressKey(tavimo::ComputerHardware& w, int key, const QString& text,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(w.Picture1, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(w.Picture1, &release);
    }
    // Types the characters of `text` on the picture, as the keyboard sends them.
    static void type(tavimo::ComputerHardware& w, const QString& text) {
        for (QChar c : text) {
            int key = c.toUpper().unicode();
            if (c == QChar(8)) key = Qt::Key_Backspace;
            if (c == QChar(13)) key = Qt::Key_Return;
            pressKey(w, key, QString(c));
        }
    }

    // Scale Up as the toolbar does it: the next zoom step, a larger window, a redraw.
    static void scaleUp(tavimo::ComputerHardware& w) {
        tavimo::FontIncrement += 1;
        if (tavimo::FontIncrement == 1) tavimo::FontIncrement = 2;
        w.Move(w.Left(), w.Top(), platform::CLng(w.Width() * 1.2), platform::CLng(w.Height() * 1.18));
        QApplication::sendPostedEvents();
    }

    // Whether a filled box of a colour code was drawn with its corner at a
    // drawing point (y before the page's scaling), among the items from `from` on.
    static bool filledBoxAt(const platform::PictureBox& box, double x, double y, int code, size_t from = 0) {
        const auto& items = box.drawn();
        for (size_t i = from; i < items.size(); ++i) {
            const platform::DrawItem& item = items[i];
            if (item.kind == platform::DrawItem::Kind::FilledBox && std::abs(item.p1.x() - x) < 0.6 &&
                std::abs(item.p1.y() - y * 1.28) < 0.6 && item.colour == platform::qbColor(code))
                return true;
        }
        return false;
    }

    // The texts drawn at a drawing point (y before the page's 1.28 scaling).
    static QStringList textsAt(const platform::PictureBox& box, double x, double y, float yScale = 1.28f) {
        QStringList found;
        const double ys = platform::CInt(static_cast<float>(y) * yScale);
        for (const platform::DrawItem* t : box.drawnTexts())
            if (std::abs(t->p1.x() - x) < 0.5 && std::abs(t->p1.y() - ys) < 0.5) found << t->text;
        return found;
    }
    // The four forms on a line of the key list (drawing y), left to right,
    // as last drawn there.
    static QStringList listLine(const tavimo::ComputerHardware& w, int y) {
        QStringList line;
        for (int x : {145, 300, 460, 560}) line << lastTextAt(*w.Picture1, x, y);
        return line;
    }
    // The last text drawn at a point, or "" for none.
    static QString lastTextAt(const platform::PictureBox& box, double x, double y) {
        const QStringList all = textsAt(box, x, y);
        return all.isEmpty() ? QString() : all.last();
    }
    // The first drawn text starting with `prefix`, or "".
    static QString textStartingWith(const platform::PictureBox& box, const QString& prefix) {
        for (const QString& t : texts(box))
            if (t.startsWith(prefix)) return t;
        return {};
    }

    // Random draws handed to a page in turn, from the first again after the last.
    static std::function<float()> drawsOf(std::vector<float> draws) {
        auto next = std::make_shared<size_t>(0);
        return [draws = std::move(draws), next] {
            const float d = draws[*next % draws.size()];
            ++*next;
            return d;
        };
    }

    // The colour of the last filled box with its corner at a drawing point
    // (y before the page's scaling), as the record holds it.
    static std::optional<platform::OleColor> filledBoxColourAt(const platform::PictureBox& box, double x, double y,
                                                               float yScale = 1.28f) {
        std::optional<platform::OleColor> found;
        for (const platform::DrawItem& item : box.drawn())
            if (item.kind == platform::DrawItem::Kind::FilledBox && std::abs(item.p1.x() - x) < 0.6 &&
                std::abs(item.p1.y() - y * yScale) < 0.6)
                found = item.colour;
        return found;
    }

    // The colour of the picture's pixel at a drawing point (y before the
    // page's scaling).
    static QColor pixelAt(const platform::PictureBox& box, double x, double y, float yScale = 1.28f) {
        return pixelAt(box.Image(), box, x, y, yScale);
    }
    static QColor pixelAt(const QImage& image, const platform::PictureBox& box, double x, double y,
                          float yScale = 1.28f) {
        const int px = static_cast<int>(std::lround((x - box.ScaleLeft()) / box.unitsPerPixelX()));
        const int py = static_cast<int>(std::lround((y * yScale - box.ScaleTop()) / box.unitsPerPixelY()));
        return image.pixelColor(px, py);
    }

    static QStringList messageTitles() {
        QStringList titles;
        for (const platform::MsgBoxCall& c : platform::msgBoxLog()) titles << c.title;
        return titles;
    }

    // The window shown to the student: visible in its window, not only not hidden.
    static bool shows(const QWidget& control, const tavimo::ComputerHardware& w) {
        return control.isVisibleTo(&w);
    }
};

}  // namespace hardwaretest
