// The window's picture memory, made present before the first paint writes it.
#include "platform/windowmemory.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <vector>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace windowmemory_test {

// How many pages of [data, data + bytes) are in memory now.
std::size_t presentPages(const uchar* data, qsizetype bytes) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(bytes);
    std::vector<unsigned char> flags((end - begin + page - 1) / page);
    if (::mincore(reinterpret_cast<void*>(begin), end - begin, flags.data()) != 0) return 0;
    std::size_t n = 0;
    for (unsigned char f : flags) n += f & 1;
    return n;
}

// A wide window whose picture memory is made as its first paint makes it,
// and not yet written.
struct FreshWindow {
    QWidget widget;
    QImage* picture = nullptr;
    FreshWindow() {
        widget.resize(1200, 900);
        widget.show();
        QBackingStore* store = widget.backingStore();
        if (!store) return;
        store->resize(widget.size());
        QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) picture = static_cast<QImage*>(device);
    }
    std::size_t pages() const {
        const auto page = static_cast<qsizetype>(::sysconf(_SC_PAGESIZE));
        return static_cast<std::size_t>((picture->sizeInBytes() + page - 1) / page);
    }
};

TEST(WindowPictureMemory, EveryPageOfTheFreshPictureIsPresentAfterTheCall) {
    FreshWindow fresh;
    ASSERT_NE(fresh.picture, nullptr);
    const uchar* data = fresh.picture->constBits();
    // Fresh memory: at most the odd page shared with what was there before.
    EXPECT_LT(presentPages(data, fresh.picture->sizeInBytes()), fresh.pages() / 2);
    if (!platform::supplyWindowPictureMemory(&fresh.widget))
        GTEST_SKIP() << "this system cannot supply memory in one call";
    EXPECT_GE(presentPages(data, fresh.picture->sizeInBytes()), fresh.pages());
    EXPECT_EQ(fresh.picture->constBits(), data);  // the same memory, not a copy
}

TEST(WindowPictureMemory, WhatIsPaintedAfterwardsIsWhatTheWindowShows) {
    QWidget window;
    window.resize(320, 200);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(12, 34, 56));
    window.setPalette(palette);
    window.show();
    QCoreApplication::processEvents();
    platform::supplyWindowPictureMemory(&window);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(QColor(12, 34, 56));
    EXPECT_EQ(shown, expected);
}

TEST(WindowPictureMemory, AWindowWithoutPictureMemoryIsLeftAlone) {
    EXPECT_FALSE(platform::supplyWindowPictureMemory(nullptr));
    QWidget never;  // never shown: no picture memory
    EXPECT_FALSE(platform::supplyWindowPictureMemory(&never));
    EXPECT_FALSE(never.isVisible());
}

}  // namespace windowmemory_test
