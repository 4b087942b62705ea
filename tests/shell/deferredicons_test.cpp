// The main window's style makes its standard icons when they are first drawn;
// what it then gives must be the icon the style itself gives.
#include "shell/deferredicons.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace deferredicons_test {

struct IconCase {
    const char* name;
    QStyle::StandardPixmap which;
    Qt::LayoutDirection direction;  // of the option; LayoutDirectionAuto: no option
};

// The horizontal overflow button appears three times because a Qt style may pick a mirrored arrow
// from the option's direction, and may be asked with no option at all.
const IconCase Cases[] = {
    {"MenuBarOverflow", QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LayoutDirectionAuto},
    {"ToolBarOverflowLeftToRight", QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
    {"ToolBarOverflowRightToLeft", QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
    {"VerticalToolBarOverflow", QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
    {"ChildWindowMenu", QStyle::SP_TitleBarMenuButton, Qt::LayoutDirectionAuto},
    {"ChildWindowRestore", QStyle::SP_TitleBarNormalButton, Qt::LayoutDirectionAuto},
    {"ChildWindowClose", QStyle::SP_TitleBarCloseButton, Qt::LayoutDirectionAuto},
    {"MessageWarning", QStyle::SP_MessageBoxWarning, Qt::LayoutDirectionAuto},
};

// The name of the style behind the one in front.
QString baseStyleName() {
    // Installing the deferring style first gives the cast a proxy to find whichever test runs
    // first; a style in front that is no QProxyStyle yields an empty name.
    tavimo::deferStandardIcons();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    return proxy ? proxy->baseStyle()->name() : QString();
}

using DeferredIcon = ::testing::TestWithParam<IconCase>;

TEST_P(DeferredIcon, DrawsAsTheStylesOwnIcon) {
    const IconCase& c = GetParam();
    QStyleOption option;
    option.direction = c.direction;
    const QStyleOption* asked = c.direction == Qt::LayoutDirectionAuto ? nullptr : &option;

    const QIcon deferred = QApplication::style()->standardIcon(c.which, asked);
    // The factory builds a separate instance by name and hands over ownership; an unknown name
    // gives null, which the assertion stops before it is used.
    const std::unique_ptr<QStyle> own(QStyleFactory::create(baseStyleName()));
    ASSERT_TRUE(own);
    const QIcon expected = own->standardIcon(c.which, asked);

    // Two null icons would agree on every size below, so the expected one must hold a picture for
    // the comparison to mean anything.
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(deferred.isNull());
    for (int size : {16, 24, 32}) {
        EXPECT_EQ(deferred.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size))) << size;
        const QImage a = deferred.pixmap(size).toImage();
        const QImage b = expected.pixmap(size).toImage();
        EXPECT_FALSE(a.isNull()) << size;
        // QImage equality also compares the pixel format, so both sides are brought to ARGB32 and
        // only the pixels can differ.
        EXPECT_EQ(a.convertToFormat(QImage::Format_ARGB32), b.convertToFormat(QImage::Format_ARGB32)) << size;
    }
}

// The copy is taken before the original draws, and the inner block destroys the original before
// the copy is drawn.
TEST_P(DeferredIcon, ACopyDrawsTheSameAndOutlivesTheOriginal) {
    const IconCase& c = GetParam();
    tavimo::deferStandardIcons();
    QIcon copy;
    QImage first;
    {
        // No option is passed, so the cases that differ only in direction ask for the same icon
        // here.
        const QIcon original = QApplication::style()->standardIcon(c.which);
        copy = original;
        first = original.pixmap(16).toImage();
    }
    EXPECT_EQ(copy.pixmap(16).toImage(), first);
}

INSTANTIATE_TEST_SUITE_P(Icons, DeferredIcon, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST(DeferredIconStyle, IsPutInFrontOnceAndKeepsTheLookOfTheStyleBehindIt) {
    // This call already puts the proxy in front, so the pointer taken next is the proxy's.
    const QString base = baseStyleName();
    QStyle* first = QApplication::style();
    tavimo::deferStandardIcons();
    // An unchanged pointer shows that a repeated call stacks no second proxy on the first.
    EXPECT_EQ(QApplication::style(), first);
    EXPECT_FALSE(base.isEmpty());
    // Metrics and drawing are the style's own.
    const std::unique_ptr<QStyle> own(QStyleFactory::create(base));
    ASSERT_TRUE(own);
    EXPECT_EQ(first->pixelMetric(QStyle::PM_TitleBarHeight), own->pixelMetric(QStyle::PM_TitleBarHeight));
}

}  // namespace deferredicons_test
