#pragma once
// Helpers shared by the test executables.
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace testing_support {

// Resets the platform's replaceable services to answering test handlers.
void resetPlatformForTest();

// The texts on a surface, in the order drawn.
std::vector<QString> textsOf(const platform::PictureBox& box);
// The first drawn text equal to `text`, or nullptr.
const platform::DrawItem* findText(const platform::PictureBox& box, const QString& text);
// What a lookup found. A lookup that finds nothing fails the case that
// made it, and only that case: GoogleTest reports the exception against the
// case and runs the next, where following a null pointer would end the
// test program with the cases after it unreported.
template <class T>
T& found(T* item, const QString& what) {
    if (!item) throw std::runtime_error("not found: " + what.toStdString());
    return *item;
}
// A lookup that returns a pointer, checked: FOUND(textAt(box, x, y)).text is
// the item found, or the case fails naming the lookup as written.
#define FOUND(lookup) ::testing_support::found((lookup), QStringLiteral(#lookup))
// The loaded default instance of window class T; none fails the case.
template <class T>
T& loadedWindow() {
    return found(platform::loadedInstance<T>(),
                 QStringLiteral("no %1 window loaded").arg(QLatin1String(T::staticMetaObject.className())));
}
// The first drawn text equal to `text`; none fails the case.
inline const platform::DrawItem& drawnText(const platform::PictureBox& box, const QString& text) {
    return found(findText(box, text), QStringLiteral("no text \"%1\" drawn").arg(text));
}
// Items of one kind, in the order drawn.
std::vector<const platform::DrawItem*> itemsOf(const platform::PictureBox& box,
                                               platform::DrawItem::Kind kind);

// How far apart two colours read: the ratio of their relative luminances,
// each with a little stray light added; 1 for one colour, 21 for black on
// white.
double contrastRatio(platform::OleColor a, platform::OleColor b);

// The number of the RuntimeError a step raises; 0 when it raises none.
inline int runtimeErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testing_support
