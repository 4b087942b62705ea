#include "tests/common/testsupport.h"

#include "platform/colour.h"
#include "platform/services.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace testing_support {

void resetPlatformForTest() { platform::installTestServices(); }

std::vector<QString> textsOf(const platform::PictureBox& box) {
    std::vector<QString> out;
    for (const auto* item : box.drawnTexts()) out.push_back(item->text);
    return out;
}

const platform::DrawItem* findText(const platform::PictureBox& box, const QString& text) {
    for (const auto* item : box.drawnTexts())
        if (item->text == text) return item;
    return nullptr;
}

std::vector<const platform::DrawItem*> itemsOf(const platform::PictureBox& box,
                                               platform::DrawItem::Kind kind) {
    std::vector<const platform::DrawItem*> out;
    for (const auto& item : box.drawn())
        if (item.kind == kind) out.push_back(&item);
    return out;
}

double contrastRatio(platform::OleColor a, platform::OleColor b) {
    const auto luminance = [](platform::OleColor c) {
        const QColor q = platform::toQColor(c);
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(q.red()) + 0.7152 * linear(q.green()) + 0.0722 * linear(q.blue());
    };
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

}  // namespace testing_support
