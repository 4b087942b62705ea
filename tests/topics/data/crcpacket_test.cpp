// The simplified data packet of the cyclic redundancy check page: every text
// in it (the address, its bytes and its checksum) keeps a space of its font
// from the packet's column lines and outline, at every Scale Up step and on
// both screens, with the address and the coefficient at their extremes and
// the address of eleven binary digits the page opens with; read from the
// drawn record.
#include "tests/topics/data/datafilesfixture.h"

#include "tests/common/crowdedpages.h"
#include "tests/common/textgaps.h"
#include "tests/shell/zoomscreens.h"

#include <QStringList>
#include <string>

using namespace tavimo;

namespace crcpacket_test {

using textgaps::PlacedText;

struct PacketCase {
    const char* name;
    const char* address;      // nullptr: as the page opens
    const char* coefficient;  // nullptr: as the page opens
    int addressDigits;
};

void PrintTo(const PacketCase& c, std::ostream* os) { *os << c.name; }

class CrcPacket : public datafilestest::DataFilesTest, public ::testing::WithParamInterface<PacketCase> {};

// The packet's grey face, pixels: the filled box of the record that the
// packet's field names stand on.
std::optional<QRectF> packetFace(const platform::PictureBox& box, const PlacedText& heading) {
    std::optional<QRectF> face;
    for (const platform::DrawItem& d : box.drawn()) {
        const QRectF area = crowdedpages::coveredBy(box, d);
        if (!area.isEmpty() && area.contains(heading.ink.center()) && (!face || area.width() < face->width())) face = area;
    }
    return face;
}

TEST_P(CrcPacket, EveryFieldKeepsASpaceFromThePacketLines) {
    const PacketCase& c = GetParam();
    QStringList findings;
    for (const shelltest::CheckedSize& size : shelltest::stepsAndScreens()) {
        shelltest::openNextAt(size);
        DataFiles& w = openSub(7);
        if (c.address) enter(w, QString::fromLatin1(c.address), 0);
        if (c.coefficient) enter(w, QString::fromLatin1(c.coefficient), 1);
        const QString where = QString::fromStdString(size.name);
        const std::optional<PlacedText> heading = textgaps::textOf(*w.Picture1, QStringLiteral("Address"));
        ASSERT_TRUE(heading) << size.name;
        const std::optional<QRectF> face = packetFace(*w.Picture1, *heading);
        ASSERT_TRUE(face) << size.name;
        int fields = 0;
        bool address = false;
        for (const PlacedText& t : textgaps::placedTexts(*w.Picture1)) {
            if (!face->contains(t.ink.center())) continue;
            ++fields;
            address = address || (t.text.size() == c.addressDigits && t.text.count(u'0') + t.text.count(u'1') == t.text.size());
            QString line;
            const double gap = textgaps::nearestStrokeGap(*w.Picture1, t.ink, &line);
            if (gap < t.space)
                findings << QStringLiteral("%1: \"%2\" stands %3 px from the %4, less than a space (%5 px)")
                                .arg(where, t.text)
                                .arg(gap, 0, 'f', 1)
                                .arg(line)
                                .arg(t.space, 0, 'f', 1);
        }
        // The three headings, the address, two rows of bytes and two checksum lines.
        EXPECT_EQ(fields, 8) << size.name;
        EXPECT_TRUE(address) << size.name << ": no address of " << c.addressDigits << " binary digits";
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Extremes, CrcPacket,
                         ::testing::Values(PacketCase{"AsItOpens", nullptr, nullptr, 11},
                                           PacketCase{"LargestAddress", "1023", "9", 10},
                                           PacketCase{"SmallestAddress", "0", "1", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace crcpacket_test
