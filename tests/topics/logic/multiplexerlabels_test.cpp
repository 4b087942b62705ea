// The binary multiplexer's input names and the levels beside them read
// apart ("A0" and "1", never "A01") at every Scale Up step and on both
// screens, with the data at either extreme of its box and every select
// state the buttons reach; read from the drawn record.
#include "combinationallogicfixture.h"

#include "tests/common/textgaps.h"
#include "tests/shell/zoomscreens.h"

#include <QStringList>
#include <string>

using namespace tavimo;

namespace multiplexerlabels_test {

using textgaps::PlacedText;

class MultiplexerLabels : public logictest::CombinationalLogicTest {};

// The text nearest right of `name` on its line.
std::optional<PlacedText> levelBeside(const std::vector<PlacedText>& texts, const PlacedText& name) {
    std::optional<PlacedText> nearest;
    for (const PlacedText& t : texts)
        if (t.ink.left() > name.ink.right() - 1 && textgaps::onOneLine(t.ink, name.ink) &&
            (!nearest || t.ink.left() < nearest->ink.left()))
            nearest = t;
    return nearest;
}

TEST_F(MultiplexerLabels, EachNameReadsApartFromItsLevel) {
    const char* const names[] = {"A0", "A1", "D0", "D1", "D2", "D3"};
    QStringList findings;
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        shelltest::openNextAt(size);
        CombinationalLogic& w = openSub(5);
        for (const char* data : {"0", "1111"}) {
            enter(w, QString::fromLatin1(data));
            for (int select = 0; select < 4; ++select) {
                setLevels(w, select & 1, select & 2);
                const std::vector<PlacedText> texts = textgaps::placedTexts(*w.Picture1);
                for (const char* n : names) {
                    const QString where = QStringLiteral("%1, data %2, A1 A0 %3%4: \"%5\"")
                                              .arg(QString::fromStdString(size.name), QString::fromLatin1(data))
                                              .arg(select >> 1)
                                              .arg(select & 1)
                                              .arg(QString::fromLatin1(n));
                    const std::optional<PlacedText> name = textgaps::textOf(*w.Picture1, QString::fromLatin1(n));
                    if (!name) {
                        findings << where + QStringLiteral(" is not drawn");
                        continue;
                    }
                    const std::optional<PlacedText> level = levelBeside(texts, *name);
                    if (!level || (level->text != u"0" && level->text != u"1")) {
                        findings << where + QStringLiteral(" has no level beside it");
                        continue;
                    }
                    // At least a space of the name's font between them.
                    const double gap = textgaps::gapAcross(name->ink, level->ink);
                    if (gap < name->space)
                        findings << where + QStringLiteral(" stands %1 px from its level \"%2\", less than a space (%3 px)")
                                                .arg(gap, 0, 'f', 1)
                                                .arg(level->text)
                                                .arg(name->space, 0, 'f', 1);
                    // And the name stays inside the picture.
                    if (name->ink.left() < 0) findings << where + QStringLiteral(" leaves the picture");
                }
            }
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

}  // namespace multiplexerlabels_test
