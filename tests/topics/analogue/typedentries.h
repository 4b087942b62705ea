#pragma once
// Entries at a value box's extremes, typed key by key on the keypad as a
// student types them: the smallest and largest entries the keypad's fifteen
// characters hold, entries of thirteen and fourteen figures with the point
// anywhere, the same scaled by the keypad's third unit button, and a
// negative entry where the box takes a sign.
#include "platform/form.h"
#include "shell/inputform.h"
#include "shell/topicwindow.h"
#include "shell/valuekinds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace typedentries {

// What a box gets typed.
enum class Entry {
    Smallest,         // 0.0000000000001, fifteen characters
    Largest,          // fifteen nines, which the window limits
    LongFigures,      // thirteen or fourteen figures, a random point
    LongInSmallUnit,  // thirteen or fourteen figures, then the third unit button (pF, MHz, µV)
    Negative,         // a minus sign and thirteen figures; the largest where the box takes no sign
};

// `lowest` to `highest` figures (at most fourteen) with the point anywhere
// that keeps the entry to `length` characters.
inline QString longFigures(std::mt19937& random, int lowest = 13, int highest = 14, int length = 15) {
    const int figures = std::uniform_int_distribution<int>(lowest, highest)(random);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(1, static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(random)));
    while (static_cast<int>(digits.size()) < figures) digits += static_cast<char>('0' + digit(random));
    // "0." and the figures must fit the length.
    const int whole = std::uniform_int_distribution<int>(figures + 2 > length ? 1 : 0, figures)(random);
    if (whole == 0) {
        // "0." and the figures, and as many noughts between as fit.
        const int room = length - 2 - figures;
        const int zeros = room > 0 ? std::uniform_int_distribution<int>(0, room)(random) : 0;
        return QString::fromStdString("0." + std::string(static_cast<size_t>(zeros), '0') + digits);
    }
    if (whole == figures) return QString::fromStdString(digits);
    return QString::fromStdString(digits.substr(0, static_cast<size_t>(whole)) + "." +
                                  digits.substr(static_cast<size_t>(whole)));
}

// `text` typed key by key on the open keypad, the third unit button where
// `inSmallUnit`, OK; what was done, for the findings.
inline QString typeOnOpenKeypad(tavimo::InputForm& keypad, const QString& text, bool inSmallUnit) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(keypad.InputValue, &press);
    }
    EXPECT_EQ(keypad.InputValue->text(), text);
    QString done = text;
    if (inSmallUnit) {
        keypad.MultOption(3).click();
        done += QStringLiteral(" ") + keypad.MultOption(3).text();
    }
    keypad.OK->click();
    return done;
}

// Value button `index` of `w`, the entry typed key by key, a unit button
// where the entry asks for one, OK; what was done, for the findings.
inline QString typeEntry(tavimo::TopicWindow& w, int index, Entry entry, std::mt19937& random) {
    w.SelectButton(index).click();
    auto* keypad = platform::loadedInstance<tavimo::InputForm>();
    EXPECT_NE(keypad, nullptr) << "no keypad for value button " << index;
    if (!keypad) return QStringLiteral("(no keypad)");
    QString text;
    switch (entry) {
    case Entry::Smallest: text = QStringLiteral("0.0000000000001"); break;
    case Entry::Largest: text = QString(15, u'9'); break;
    case Entry::LongFigures:
    case Entry::LongInSmallUnit: text = longFigures(random); break;
    case Entry::Negative:
        if (tavimo::filterTypedCharacter(tavimo::findValueKind(keypad->Heading->text()), u'-'))
            text = QStringLiteral("-") + longFigures(random, 13, 13, 14);
        else
            text = QString(15, u'9');
        break;
    }
    return typeOnOpenKeypad(*keypad, text, entry == Entry::LongInSmallUnit);
}

}  // namespace typedentries
