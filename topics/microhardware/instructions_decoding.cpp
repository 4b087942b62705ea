// The instruction-register and instruction-decoder pages of the
// instructions and control window.
#include "topics/microhardware/instructions.h"

#include "library/commandstring.h"
#include "library/draw.h"
#include "library/gates.h"
#include "library/shared.h"
#include "library/text.h"
#include "platform/runtimeerror.h"

namespace tavimo {

using platform::ignoreErrors;

namespace {

const char* const CodeTexts[4] = {"00", "01", "10", "11"};
const char* const OperationNames[4] = {"AND", "OR", "XOR", "NOT"};

// The worked example beside the instruction register, always the same two bytes.
const QString ExampleRegisterA = QStringLiteral("00001010");
const QString ExampleOperand = QStringLiteral("00011111");

}  // namespace

void Instructions::DrawFramedBox(int x, int y, int w, int h, platform::OleColor fill, platform::OleColor outline) {
    ignoreErrors([&] { DrawLine(0, x, y, 0, w, h, fill, QStringLiteral("BFS")); });
    ignoreErrors([&] { DrawLine(0, x, y, 0, w, h, outline, QStringLiteral("B")); });
}

void Instructions::DrawInstructionRegister() {
    ignoreErrors([&] { setPageCaption(pageTitle(0)); });
    const QString none;

    // The instruction register: operation and operand fields.
    DrawFramedBox(150, 100, 275, 75, 4, 0);
    ignoreErrors([&] { DrawLine(0, 150, 125, 0, 275, 0, 0, none); });
    ignoreErrors([&] { DrawLine(0, 300, 125, 0, 0, 50, 0, none); });
    ignoreErrors([] { PrintText(195, 105, QStringLiteral("Program Instruction Register."), 11, 9, -1); });
    ignoreErrors([] { PrintText(160, 127, QStringLiteral("Operation."), 14, 8, -1); });
    ignoreErrors([] { PrintText(310, 127, QStringLiteral("Operand."), 14, 8, -1); });

    // The table of operations.
    DrawFramedBox(20, 190, 160, 110, 1, 9);
    ignoreErrors([&] { DrawLine(0, 42, 232, 0, 105, 65, 1, QStringLiteral("BF")); });
    // Far enough left to end inside the table at the first Scale Up step.
    ignoreErrors([] { PrintText(26, 200, QStringLiteral("Typical  ALU Operations."), 14, 8, 0, 1); });
    ignoreErrors([] { PrintText(50, 220, QStringLiteral("Code.     Function."), 14, 8, 0); });

    // The task.
    DrawFramedBox(310, 215, 250, 90, 2, 10);
    ignoreErrors([] { PrintText(320, 220, QStringLiteral("Program Task."), 15, 8, 0, 1); });
    const char* const task[] = {"To carry out selected logic function", "between Operand and Register A.",
                                "The accumulator is automatically", "updated after each operation."};
    for (int i = 0; i < 4; ++i)
        ignoreErrors([&] { PrintText(320, 240 + 15 * i, QString::fromLatin1(task[i]), 15, 8, 0); });

    // Accumulator and Register A.
    DrawFramedBox(50, 40, 150, 40, 5, 13);
    ignoreErrors([] { PrintText(60, 42, QStringLiteral("Accumulator"), 11, 8, 0); });
    DrawFramedBox(400, 40, 150, 40, 14, 9);
    ignoreErrors([] { PrintText(410, 42, QStringLiteral("Register A"), 1, 8, 0); });

    // The worked example: the four operations on two fixed bytes. The bits
    // stand far enough right of "Register A" to read apart from it at every
    // size.
    ignoreErrors([] { PrintText(450, 90, QStringLiteral("Example."), 0, 8, 0, 1); });
    ignoreErrors([] { PrintText(450, 112, QStringLiteral("Register A"), 0, 8, 0); });
    ignoreErrors([] { PrintText(450, 125, QStringLiteral("Operand"), 0, 8, 0); });
    ignoreErrors([] { PrintText(450, 140, QStringLiteral("Accumulator results"), 0, 8, 0); });
    ignoreErrors([] { PrintTextWideBar(520, 112, ExampleRegisterA, 0, 8, 0); });
    ignoreErrors([] { PrintTextWideBar(520, 125, ExampleOperand, 0, 8, 0); });
    for (int k = 0; k < 4; ++k) {
        const int y = 155 + 12 * k;
        ignoreErrors([&] { PrintText(470, y, QString::fromLatin1(OperationNames[k]), 0, 8, 0); });
        ignoreErrors([&] {
            PrintTextWideBar(520, y, AluResult(QString::fromLatin1(CodeTexts[k]), ExampleRegisterA, ExampleOperand),
                             0, 8, 0);
        });
    }

    // The selected code: its bar, and the operand only where the operation takes one.
    const int selected = codeRow(OperationCode);
    if (selected >= 0) {
        ignoreErrors([&] { DrawLine(0, 45, 235 + 15 * selected, 0, 100, 12, 11, QStringLiteral("BF")); });
        const bool takesOperand = selected != 3;
        ignoreErrors([&] { SelectButton(1).setEnabled(takesOperand); });
        ignoreErrors([&] { InputLabel(1).setEnabled(takesOperand); });
    }
    for (int k = 0; k < 4; ++k) {
        const int y = 235 + 15 * k;
        const platform::OleColor colour = k == selected ? 1 : 14;
        ignoreErrors([&] { PrintText(60, y, QString::fromLatin1(CodeTexts[k]), colour, 8, 0); });
        ignoreErrors([&] { PrintText(110, y, QString::fromLatin1(OperationNames[k]), colour, 8, 0); });
    }

    AccumulatorBits = QStringLiteral("00000000");
    ignoreErrors([&] { AccumulatorBits = AluResult(OperationCode, RegisterABits, OperandBits); });

    // The values, each on a box that clears the one before.
    ignoreErrors([&] { DrawLine(0, 435, 55, 0, 100, 15, 14, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintTextWideBar(440, 55, RegisterABits, 1, 8, -1); });
    ignoreErrors([&] { DrawLine(0, 85, 56, 0, 100, 15, 5, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintTextWideBar(90, 55, AccumulatorBits, 10, 8, -1); });
    ignoreErrors([&] { DrawLine(0, 195, 148, 0, 50, 20, 4, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintTextWideBar(200, 150, OperationCode, 15, 8, -1); });
    ignoreErrors([&] { DrawLine(0, 325, 148, 0, 100, 20, 4, QStringLiteral("BF")); });
    ignoreErrors([&] { PrintTextWideBar(330, 150, OperandBits, 15, 8, -1); });
}

void Instructions::DrawInstructionDecoder() {
    ignoreErrors([&] { setPageCaption(pageTitle(1)); });

    // The decoder and the arithmetic and logic unit.
    DrawFramedBox(100, 50, 200, 150, 12, 4);
    ignoreErrors([] { PrintText(110, 53, QStringLiteral("Instruction Decoder."), 11, 10, -1); });
    DrawFramedBox(180, 70, 100, 120, 9, 1);
    ignoreErrors([] { PrintText(200, 90, QStringLiteral("2 - 4"), 15, 8, -1); });
    ignoreErrors([] { PrintText(200, 110, QStringLiteral("Line"), 15, 8, -1); });
    ignoreErrors([] { PrintText(200, 130, QStringLiteral("Decoder."), 15, 8, -1); });
    DrawFramedBox(400, 75, 175, 100, 11, 8);
    ignoreErrors([] { PrintText(440, 90, QStringLiteral("Arithmetic"), 4, 8, -1); });
    ignoreErrors([] { PrintText(460, 110, QStringLiteral("and"), 4, 8, -1); });
    ignoreErrors([] { PrintText(440, 130, QStringLiteral("Logic Unit."), 4, 8, -1); });
    for (int k = 0; k < 4; ++k)
        ignoreErrors([&] { PrintText(365, 85 + 20 * k, QString::fromLatin1(OperationNames[k]), 4, 8, 0); });

    // The operation code's two bits, B the high one and A the low one.
    const int spread = static_cast<int>(2 * FontIncrement);
    ignoreErrors([&] { PrintText(112 + spread, 260, QStringLiteral("B"), 1, 10, -1); });
    ignoreErrors([&] { PrintText(145 + spread, 260, QStringLiteral("A"), 1, 10, -1); });
    ignoreErrors([&] { DrawLine(0, 105, 275, 0, 75, 30, 15, QStringLiteral("BF")); });
    // The digits spread with the Scale Up steps; at the second they reach
    // 52 units across.
    ignoreErrors([&] { DrawLine(0, 110, 280, 0, 53, 18, 13, QStringLiteral("BF")); });
    ignoreErrors([&] {
        const QString gap(static_cast<int>(FontIncrement) + 2, u' ');
        PrintText(120, 282, OperationCode.mid(0, 1) + gap + OperationCode.mid(1, 1), 14, 10, -1);
    });

    for (int k = 0; k < 4; ++k) ignoreErrors([&] { DrawLogic0Box(325, 85 + 20 * k, 1); });
    // Wide enough for its heading at the first Scale Up step.
    ignoreErrors([&] { DrawLine(0, 245, 215, 0, 116, 85, 2, QStringLiteral("BF")); });
    ignoreErrors([] { PrintText(251, 220, QStringLiteral("Operation Codes."), 11, 8, 0); });
    ignoreErrors([] { PrintText(520, 207, QStringLiteral("Resultant."), 6, 8, -1); });
    ignoreErrors([] { PrintText(410, 30, QStringLiteral("Word A"), 3, 8, -1); });
    ignoreErrors([] { PrintText(510, 30, QStringLiteral("Word B"), 5, 8, -1); });

    // Wiring: the code lines, the decoder outputs, the result and the two words.
    ignoreErrors([] { DrawCommandString(125, 255, QStringLiteral("c1 u140 r55 bd25 l30 d115 ")); });
    ignoreErrors([] { DrawCommandString(281, 100, QStringLiteral("c4 r119 bd20 l119 bd20 r119 bd20 l119")); });
    ignoreErrors([] { DrawCommandString(460, 176, QStringLiteral("c6 d30 r40 u5 f14 g14 u5 l65 u48 r25")); });
    ignoreErrors([] { DrawCommandString(420, 44, QStringLiteral("c3 d20 l5 f10 r10 e10 l5 u20 l20")); });
    ignoreErrors([] { DrawCommandString(520, 44, QStringLiteral("c5 d20 l5 f10 r10 e10 l5 u20 l20")); });

    // The line of the selected code goes high and chooses its operation.
    const int selected = codeRow(OperationCode);
    if (selected >= 0) {
        const int y = 85 + 20 * selected;
        ignoreErrors([&] { DrawLogic1Box(325, y, 1); });
        ignoreErrors([&] { PrintText(365, y, QString::fromLatin1(OperationNames[selected]), 1, 8, 0); });
        ignoreErrors([&] { DrawLine(0, 255, 234 + 15 * selected, 0, 73, 13, 11, QStringLiteral("BF")); });
    }
    for (int k = 0; k < 4; ++k) {
        const int y = 235 + 15 * k;
        const platform::OleColor colour = k == selected ? 1 : 11;
        ignoreErrors([&] { PrintText(260, y, QString::fromLatin1(CodeTexts[k]), colour, 8, 0); });
        ignoreErrors([&] { PrintText(290, y, QString::fromLatin1(OperationNames[k]), colour, 8, 0); });
    }
}

}  // namespace tavimo
