// The counting rows of the place value page: the "0" that opens the row reads
// apart from the first count after it ("0  (-1),", never "0(-1),") for every
// step the page can draw, counting up and down, at every Scale Up step and on
// both screens; read from the drawn record.
#include "numbersystemsfixture.h"

#include "tests/common/textgaps.h"
#include "tests/shell/zoomscreens.h"

#include <QStringList>
#include <optional>

using namespace tavimo;

namespace countingrow_test {

using textgaps::PlacedText;

class CountingRow : public numberstest::NumberSystemsTest {
protected:
    // A source that always gives the step `s`.
    static std::function<float()> stepOf(int s) {
        return [s] { return (static_cast<float>(s) - 0.5f) / 9.0f; };
    }
};

// The text nearest right of `t` on its line.
std::optional<PlacedText> nextOnLine(const std::vector<PlacedText>& texts, const PlacedText& t) {
    std::optional<PlacedText> nearest;
    for (const PlacedText& o : texts)
        if (o.ink.left() > t.ink.left() && textgaps::onOneLine(o.ink, t.ink) &&
            (!nearest || o.ink.left() < nearest->ink.left()))
            nearest = o;
    return nearest;
}

TEST_F(CountingRow, TheLeadingZeroReadsApartFromTheFirstCount) {
    QStringList findings;
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        shelltest::openNextAt(size);
        NumberSystems& w = openSub(4);
        for (const int view : {2, 3}) {
            for (int s = 1; s <= 9; ++s) {
                w.RandomNumber = stepOf(s);
                w.PlaceValueView = view;
                w.results();
                const QString first = view == 2 ? QStringLiteral("%1,").arg(s) : QStringLiteral("(-%1),").arg(s);
                const QString where = QStringLiteral("%1, counting %2 in %3")
                                          .arg(QString::fromStdString(size.name), view == 2 ? "up" : "down")
                                          .arg(s);
                const std::vector<PlacedText> texts = textgaps::placedTexts(*w.Picture1);
                const std::optional<PlacedText> zero = textgaps::textOf(*w.Picture1, QStringLiteral("0"));
                if (!zero) {
                    findings << where + QStringLiteral(": no \"0\" opens the row");
                    continue;
                }
                const std::optional<PlacedText> next = nextOnLine(texts, *zero);
                if (!next || next->text != first) {
                    findings << where + QStringLiteral(": \"%1\" does not follow the \"0\"").arg(first);
                    continue;
                }
                // At least a space of the 0's font between them, and the 0
                // inside the picture.
                const double gap = textgaps::gapAcross(zero->ink, next->ink);
                if (gap < zero->space)
                    findings << where + QStringLiteral(": the \"0\" stands %1 px from \"%2\", less than a space (%3 px)")
                                            .arg(gap, 0, 'f', 1)
                                            .arg(first)
                                            .arg(zero->space, 0, 'f', 1);
                if (zero->ink.left() < 0) findings << where + QStringLiteral(": the \"0\" leaves the picture");
            }
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

}  // namespace countingrow_test
