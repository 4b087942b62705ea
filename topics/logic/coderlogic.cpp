#include "topics/logic/coderlogic.h"

#include "platform/classic.h"

namespace tavimo::coders {

bool bitOf(const QString& digits, int k) {
    const qsizetype p = digits.size() - 1 - k;
    if (p < 0 || k < 0) return false;
    return platform::Val(QString(digits[p])) != 0;
}

QString lowDigits(const QString& text, int width) {
    return (QString(width, u'0') + text.trimmed()).right(width);
}

std::array<bool, 4> decoder(bool a0, bool a1) {
    return {!a0 && !a1, a0 && !a1, !a0 && a1, a0 && a1};
}

namespace {

// Digit d is wired to each gate whose weight is a bit of d.
constexpr EncoderInput Wiring[] = {
    {1, 0, 37}, {3, 0, 43}, {5, 0, 50}, {7, 0, 56}, {9, 0, 62},   // 1's
    {2, 1, 87}, {3, 1, 95}, {6, 1, 105}, {7, 1, 112},             // 2's
    {4, 2, 137}, {5, 2, 145}, {6, 2, 154}, {7, 2, 162},           // 4's
    {8, 3, 187}, {9, 3, 212},                                     // 8's
};

}  // namespace

std::span<const EncoderInput> encoderWiring() { return Wiring; }

std::array<bool, 4> encoder(int digit) {
    // Each gate is the OR of its inputs, of which only the typed digit's is high.
    std::array<bool, 4> gates{};
    for (const EncoderInput& in : Wiring)
        if (in.digit == digit) gates[static_cast<size_t>(in.gate)] = true;
    return gates;
}

MultiplexerLevels multiplexer(bool a0, bool a1, const std::array<bool, 4>& data) {
    MultiplexerLevels l;
    l.gates = {!a0 && !a1 && data[0], !a1 && a0 && data[1], !a0 && a1 && data[2], a0 && a1 && data[3]};
    l.output = l.gates[0] || l.gates[1] || l.gates[2] || l.gates[3];
    return l;
}

ParityLevels parity(const std::array<bool, 4>& data) {
    ParityLevels l;
    l.x1 = data[0] != data[1];
    l.x2 = data[2] != data[3];
    l.even = l.x1 != l.x2;
    l.odd = !l.even;
    return l;
}

}  // namespace tavimo::coders
