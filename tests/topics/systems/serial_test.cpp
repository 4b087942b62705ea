// The serial port page and the serial and parallel transfer page: each key
// typed redraws the page for that character.
#include "library/shared.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <string>

namespace hardwaretest {
namespace {

using tavimo::ComputerHardware;

constexpr int SerialPort = 9;
constexpr int SerialAndParallel = 10;

// The level a trace stands at over [x1, x2] (surface units), from the solid
// lines drawn there that are not white: 'H' at the upper y, 'L' at the lower,
// '?' for neither or both.
char levelOver(const platform::PictureBox& box, double x1, double x2, double upper, double lower) {
    bool high = false;
    bool low = false;
    for (const platform::DrawItem& item : box.drawn()) {
        if (item.kind != platform::DrawItem::Kind::Line || item.style != 0 ||
            item.colour == platform::qbColor(15) || std::abs(item.p1.y() - item.p2.y()) > 0.01)
            continue;
        const double left = std::min(item.p1.x(), item.p2.x());
        const double right = std::max(item.p1.x(), item.p2.x());
        if (left > x1 + 0.01 || right < x2 - 0.01) continue;
        if (std::abs(item.p1.y() - upper) < 0.6) high = true;
        if (std::abs(item.p1.y() - lower) < 0.6) low = true;
    }
    return high == low ? '?' : high ? 'H' : 'L';
}

// Whether a solid, not white, vertical line joins the two levels at x.
bool edgeAt(const platform::PictureBox& box, double x, double upper, double lower) {
    for (const platform::DrawItem& item : box.drawn()) {
        if (item.kind != platform::DrawItem::Kind::Line || item.style != 0 ||
            item.colour == platform::qbColor(15) || std::abs(item.p1.x() - x) > 0.6 ||
            std::abs(item.p2.x() - x) > 0.6)
            continue;
        const double top = std::min(item.p1.y(), item.p2.y());
        const double bottom = std::max(item.p1.y(), item.p2.y());
        if (std::abs(top - upper) < 0.6 && std::abs(bottom - lower) < 0.6) return true;
    }
    return false;
}

struct Trace {
    double x0;     // where the first period begins (drawing units)
    double width;  // of a period
    double upper;  // drawing y of the upper level
    double lower;
};

// The levels of `periods` periods of a trace, starting one period before x0
// (the lead-in), as a text of H and L; and every edge checked against them.
std::string levelsOf(const platform::PictureBox& box, const Trace& t, int periods, bool withLeadIn) {
    const double upper = platform::CInt(static_cast<float>(t.upper) * 1.28f);
    const double lower = platform::CInt(static_cast<float>(t.lower) * 1.28f);
    std::string levels;
    const int first = withLeadIn ? -1 : 0;
    for (int i = first; i < periods; ++i) levels += levelOver(box, t.x0 + t.width * i, t.x0 + t.width * (i + 1), upper, lower);
    for (int i = first + 1; i < periods; ++i) {
        const size_t k = static_cast<size_t>(i - first);
        EXPECT_EQ(edgeAt(box, t.x0 + t.width * i, upper, lower), levels[k - 1] != levels[k])
            << "edge at x " << t.x0 + t.width * i << " of levels " << levels;
    }
    return levels;
}

// H for every "1" of a frame (or of its inverse), L for every "0".
std::string levelsFor(const QString& bits, bool inverse = false) {
    std::string out;
    for (QChar c : bits) out += ((c == u'1') != inverse) ? 'H' : 'L';
    return out;
}

// The levels of a trace that begins with a lead-in at `first`.
std::string afterLeadIn(char first, std::string levels) {
    levels.insert(levels.begin(), first);
    return levels;
}

// The texts drawn on a row (drawing y) in one colour code, left to right, or
// from the bottom up when `byY`.
QString digitsOnRow(const platform::PictureBox& box, double y, int code) {
    const double ys = platform::CInt(static_cast<float>(y) * 1.28f);
    std::vector<const platform::DrawItem*> row;
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.y() - ys) < 0.6 && (code < 0 || t->colour == platform::qbColor(code))) row.push_back(t);
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->p1.x() < b->p1.x(); });
    QString out;
    for (const platform::DrawItem* t : row) out += t->text;
    return out;
}

// ---- Serial port ------------------------------------------------------------------

TEST_F(ComputerHardwareTest, TheSerialPortOpensOnTheLetterAWithoutButtons) {
    ComputerHardware& w = openSub(SerialPort);
    EXPECT_FALSE(shows(*w.Panel3D1, w));
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Enter data from your keyboard."));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Key-press = Character 'A' = 01000001")));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, -1), QStringLiteral("01000001011"));
    EXPECT_EQ(w.KeyHistory, (std::array<std::int16_t, 10>{})) << "the list of the codes page is its own";
    EXPECT_EQ(w.focusWidget(), w.Picture1);
}

TEST_F(ComputerHardwareTest, TheFrameOfADigitsHaveTheColoursOfTheirParts) {
    ComputerHardware& w = openSub(SerialPort);
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 4), QStringLiteral("0"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 2), QStringLiteral("10000010"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 9), QStringLiteral("1"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 1), QStringLiteral("1"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 286, 2), QStringLiteral("10000010")) << "under the receiver";
}

TEST_F(ComputerHardwareTest, CHasEvenParityAndASpaceKeepsItsBlank) {
    ComputerHardware& w = openSub(SerialPort);
    type(w, QStringLiteral("C"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 9), QStringLiteral("0"));
    type(w, QStringLiteral(" "));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Key-press = Character ' ' = 00100000")));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 2), QStringLiteral("00000100"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 56, 9), QStringLiteral("0"));
}

TEST_F(ComputerHardwareTest, EveryKeyRedrawsTheWholePage) {
    ComputerHardware& w = openSub(SerialPort);
    const size_t items = w.Picture1->drawn().size();
    type(w, QStringLiteral("B"));
    EXPECT_EQ(w.Picture1->drawn().size(), items);
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Key-press")), QStringLiteral("Key-press = Character 'B' = 01000010"));
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Key-press")), 1);
}

struct Character {
    int code;
    const char* name;
};

// No data bit set, all set, alternating both ways, and two letters.
const Character Characters[] = {{0, "Null"}, {255, "AllOnes"}, {0x55, "U_01010101"}, {0xAA, "Alternating10101010"},
                                {65, "A"},   {67, "C"},        {32, "Space"}};

class SerialWaveforms : public ComputerHardwareTest, public ::testing::WithParamInterface<Character> {};

TEST_P(SerialWaveforms, FollowTheirDigitsEdgeForEdge) {
    ComputerHardware& w = openSub(SerialPort);
    emit w.Picture1->KeyPress(GetParam().code);
    const QString f = ComputerHardware::serialPortFrame(GetParam().code);
    ASSERT_EQ(f.size(), 11);
    const std::string expected = levelsFor(f);
    // Transmitter and receiver at logic levels after a high stop bit.
    EXPECT_EQ(levelsOf(*w.Picture1, {360, 10, 30, 55}, 11, true), afterLeadIn('H', expected));
    EXPECT_EQ(levelsOf(*w.Picture1, {210, 10, 260, 285}, 11, true), afterLeadIn('H', expected));
    // The line: idle and logic 1 at -12V (the lower trace), logic 0 at +12V.
    EXPECT_EQ(levelsOf(*w.Picture1, {250, 10, 140, 190}, 11, true), afterLeadIn('L', levelsFor(f, true)));
}

INSTANTIATE_TEST_SUITE_P(Characters, SerialWaveforms, ::testing::ValuesIn(Characters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerHardwareTest, TheLineShowsTheStartEdgeTheReceiverLooksFor) {
    ComputerHardware& w = openSub(SerialPort);
    const double upper = platform::CInt(140 * 1.28f);
    const double lower = platform::CInt(190 * 1.28f);
    EXPECT_TRUE(edgeAt(*w.Picture1, 250, upper, lower)) << "the start bit rises from -12V to +12V";
    EXPECT_EQ(levelOver(*w.Picture1, 240, 250, upper, lower), 'L');
}

// Every quotation the two serial pages draw is closed, for a letter, a digit
// and a blank.
TEST_F(ComputerHardwareTest, TheSerialPagesCloseEveryQuotation) {
    for (int sub : {SerialPort, SerialAndParallel}) {
        ComputerHardware& w = openSub(sub);
        for (const QString& key : {QStringLiteral("A"), QStringLiteral("7"), QStringLiteral(" ")}) {
            type(w, key);
            for (const platform::DrawItem* t : w.Picture1->drawnTexts()) {
                // An apostrophe inside a word ("Don't") opens no quotation.
                QString quotes = t->text;
                quotes.remove(QRegularExpression(QStringLiteral("(?<=[A-Za-z])'(?=[A-Za-z])")));
                EXPECT_EQ(quotes.count(u'\'') % 2, 0) << sub << ": " << t->text.toStdString();
            }
        }
    }
}

TEST_F(ComputerHardwareTest, TheSerialKeysSetTheirOwnDrawingValuesWhateverWasLeftBehind) {
    for (int sub : {SerialPort, SerialAndParallel}) {
        ComputerHardware& w = openSub(sub);
        tavimo::DrawYScale = 1;
        tavimo::DrawXOffset = 60;
        tavimo::CurrentPicture = w.Calcbox;
        type(w, QStringLiteral("Z"));
        const QString title = sub == SerialPort ? QStringLiteral("Key-press = Character 'Z' = 01011010")
                                                : QStringLiteral("Key press = Character 'Z' = 01011010");
        const platform::DrawItem* t = testing_support::findText(*w.Picture1, title);
        ASSERT_NE(t, nullptr) << sub;
        const QPoint at = sub == SerialPort ? QPoint(30, 10) : QPoint(300, 250);
        EXPECT_EQ(t->p1, QPointF(at.x(), platform::CInt(at.y() * 1.28f))) << sub;
        EXPECT_TRUE(w.Calcbox->drawnTexts().empty());
        EXPECT_EQ(tavimo::CurrentPicture.data(), w.Picture1);
        EXPECT_EQ(tavimo::DrawXOffset, 0);
        EXPECT_FLOAT_EQ(tavimo::DrawYScale, 1.28f);
    }
}

// ---- Serial and parallel transfer ---------------------------------------------------

TEST_F(ComputerHardwareTest, TheTransferPageOpensOnTheLetterA) {
    ComputerHardware& w = openSub(SerialAndParallel);
    EXPECT_FALSE(shows(*w.Panel3D1, w));
    EXPECT_EQ(w.Picture1->toolTip(), QStringLiteral("Enter data from your keyboard."));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Key press = Character 'A' = 01000001")));
    EXPECT_EQ(ComputerHardware::serialLine(65), QStringLiteral("1010000010"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 95, -1), QStringLiteral("1010000010"));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 95, 9), QStringLiteral("10")) << "stop and start bits";
    // The parallel digits from the lowest cable up.
    std::vector<const platform::DrawItem*> parallel;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->colour == platform::qbColor(5) && t->bold) parallel.push_back(t);
    std::sort(parallel.begin(), parallel.end(), [](auto* a, auto* b) { return a->p1.y() > b->p1.y(); });
    QString bits;
    for (const platform::DrawItem* t : parallel) bits += t->text;
    EXPECT_EQ(bits, QStringLiteral("01000001"));
}

class TransferWaveform : public ComputerHardwareTest, public ::testing::WithParamInterface<Character> {};

TEST_P(TransferWaveform, StartsAtX370AndFollowsItsDigits) {
    ComputerHardware& w = openSub(SerialAndParallel);
    emit w.Picture1->KeyPress(GetParam().code);
    const QString s = ComputerHardware::serialLine(GetParam().code);
    EXPECT_EQ(levelsOf(*w.Picture1, {370, 20, 30, 80}, 10, false), levelsFor(s));
    // The lead-in before x 370 is drawn over in white.
    const platform::DrawItem* last = nullptr;
    for (const platform::DrawItem& item : w.Picture1->drawn())
        if (item.kind == platform::DrawItem::Kind::Line && std::abs(item.p1.y() - platform::CInt(30 * 1.28f)) < 0.6 &&
            std::abs(item.p2.y() - item.p1.y()) < 0.01 && std::min(item.p1.x(), item.p2.x()) <= 350.01 &&
            std::max(item.p1.x(), item.p2.x()) >= 369.99)
            last = &item;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->colour, platform::qbColor(15));
    EXPECT_EQ(digitsOnRow(*w.Picture1, 95, -1), s);
}

INSTANTIATE_TEST_SUITE_P(Characters, TransferWaveform, ::testing::ValuesIn(Characters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerHardwareTest, ElevenClockMarksAndEightThickCables) {
    ComputerHardware& w = openSub(SerialAndParallel);
    auto cablesOfWidth = [&](int width) {
        int n = 0;
        for (const platform::DrawItem& item : w.Picture1->drawn())
            n += item.kind == platform::DrawItem::Kind::Line && item.colour == platform::qbColor(6) && item.width == width;
        return n;
    };
    EXPECT_EQ(cablesOfWidth(17), 8);
    int marks = 0;
    for (const platform::DrawItem& item : w.Picture1->drawn())
        marks += item.kind == platform::DrawItem::Kind::Line && item.style == 2 && item.colour == platform::qbColor(0) &&
                 std::abs(item.p1.y() - platform::CInt(145 * 1.28f)) < 0.6;
    EXPECT_EQ(marks, 11);
    scaleUp(w);
    ASSERT_FLOAT_EQ(tavimo::FontIncrement, 2);
    EXPECT_EQ(cablesOfWidth(19), 8);
}

TEST_F(ComputerHardwareTest, EachTransferKeyRedrawsTheWholePage) {
    ComputerHardware& w = openSub(SerialAndParallel);
    type(w, QString(QChar(0xE9)));  // é, code 233: bit 7 set
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("Key press")), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Key press = Character '\u00E9' = 11101001")));
    // The stop bit and bit 7 stand high together at the left.
    const double upper = platform::CInt(30 * 1.28f);
    const double lower = platform::CInt(80 * 1.28f);
    EXPECT_FALSE(edgeAt(*w.Picture1, 390, upper, lower));
}

}  // namespace
}  // namespace hardwaretest
