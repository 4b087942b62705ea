#include "platform/ansi.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace platform;

TEST(AnsiCodePage, EveryCodeComesBackFromItsCharacter) {
    for (int code = 0; code < 256; ++code) EXPECT_EQ(ansiCode(ansiChar(code)), code) << code;
    EXPECT_EQ(ansiChar(128), QChar(0x20AC));
    EXPECT_EQ(ansiChar(215), QChar(0x00D7));
    EXPECT_EQ(ansiCode(QChar(0x03A9)), -1) << "a Greek letter has no code";
}

TEST(PictureKeys, OnlyAPictureThatTakesKeysHandsThemOn) {
    PictureBox box;
    std::vector<int> codes;
    QObject::connect(&box, &PictureBox::KeyPress, [&](int code) { codes.push_back(code); });
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&box, &a);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);

    box.setTakesKeys(true);
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    QApplication::sendEvent(&box, &a);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&box, &left);
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(&box, &ctrlA);
    EXPECT_EQ(codes, (std::vector<int>{97, 1}));
}
