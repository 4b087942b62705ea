#pragma once
// The Boolean working of the decoder, encoder, multiplexer, masking and parity
// circuits, gate by gate as their pages wire them. The pages take every level
// they show from here, so what they draw is the function of the circuit.
#include <QString>

#include <array>
#include <span>

namespace tavimo::coders {

// Bit k of a text of binary digits, counted from the right; a character is a
// 1 unless it reads as the number 0. Positions past the text are 0.
bool bitOf(const QString& digits, int k);
// The rightmost `width` characters of `width` zeros followed by the trimmed
// text: a binary number written with exactly `width` digits.
QString lowDigits(const QString& text, int width);

// ---- 2-4 line decoder --------------------------------------------------------
// AND gate n (n = 0 to 3, top to bottom) takes the address bits or their
// inverses so that it gives 1 only for the address A1 A0 = n.
std::array<bool, 4> decoder(bool a0, bool a1);

// ---- Decimal to BCD encoder --------------------------------------------------
// One input row at the back of an OR gate: the digit whose wire it is, the gate
// (0 the 1's, 1 the 2's, 2 the 4's, 3 the 8's) and the row's y.
struct EncoderInput {
    int digit;
    int gate;
    int row;
};
std::span<const EncoderInput> encoderWiring();
// Gate g's y on the page: 50, 100, 150, 200.
constexpr int encoderGateY(int gate) { return 50 + 50 * gate; }
// The four gate outputs (1's to 8's) with only the input of `digit` active;
// 0, and any value outside 1 to 9, activates no input.
std::array<bool, 4> encoder(int digit);

// ---- 4-to-1 multiplexer ------------------------------------------------------
// AND gate n takes the select inputs (or their inverses) of address n and data
// bit Dn; the OR of the four gates is the output.
struct MultiplexerLevels {
    std::array<bool, 4> gates{};
    bool output = false;
};
MultiplexerLevels multiplexer(bool a0, bool a1, const std::array<bool, 4>& data);

// ---- Parity of a 4-bit word --------------------------------------------------
// X1 = D0 XOR D1, X2 = D2 XOR D3, even = X1 XOR X2 (1 when the word holds an
// odd number of ones), odd = NOT even.
struct ParityLevels {
    bool x1 = false;
    bool x2 = false;
    bool even = false;
    bool odd = true;
};
ParityLevels parity(const std::array<bool, 4>& data);

}  // namespace tavimo::coders
