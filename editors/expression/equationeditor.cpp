#include "editors/expression/equationeditor.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/dialogcontrols.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/valueentry.h"

#include <cmath>

namespace tavimo {

namespace {

const char* const VariablePrefix[6] = {"A = ", "B = ", "C = ", "D = ", "x = ", "y = "};

}  // namespace

EquationEditor::EquationEditor()
    : KeypadEditor(QStringLiteral("EquationEditor"), QStringLiteral("Equation Editor"),
                   {WindowWidth, WindowHeight, 735}, equationKeypadKeys(), KeypadMembers::equation()) {
    // The expressions are mathematics: -2^2 is -(2^2), the usual precedence.
    engine().setAlgebraicPowers(true);
    Rounding = new QPushButton(QStringLiteral("Rounding"), Picture1);
    placeTwips(Rounding, {240, resultTop(), 1215, 375});
    Label3->setText(QStringLiteral("Result."));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(Label3, {1800, resultTop(), 1095, 375});
    Label4 = valueBox(Picture1, {3000, resultTop(), 2295, 375}, 9, false);

    keypad().onClear = [this] {
        EquationTextBox->clear();
        Label4->clear();
    };
    connect(Rounding, &QPushButton::clicked, this, [this] { Rounding_Click(); });
    for (int i = 0; i < 6; ++i) {
        connect(SelectButton[i], &QPushButton::clicked, this, [this, i] { SelectButton_Click(i); });
        OnLabelCaptionChange(InputLabel[i], this, [this, i] { InputLabel_Change(i); });
    }
}

void EquationEditor::Form_Load() {
    placeAndTakePicture();
    declareVariables({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                      QStringLiteral("y"), QStringLiteral("x")});
    Label1->setText(QStringLiteral("Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. "));
    Label5->setText(QStringLiteral(
        "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c"));
    DrawYScale = 1;
    showWithButtonCaptions({"a", "b", "c", "d", "x", "y"});
    results();
}

void EquationEditor::results() {
    CurrentPicture = Picture1;
    SuppressLabelChange = 0;
    controls::WaitCursor wait;
    DrawXOffset = 0;
    DrawYScale = 1;
    DrawXOffset = 0;
    try {
        Label4->setText(evaluateBox().toString());
    } catch (const platform::RuntimeError&) {
        platform::MsgBox(QStringLiteral("Please re-check your entry"), platform::vbOKOnly,
                         QStringLiteral("Equation evaluation error."));
    }
    DrawXOffset = 0;
    DrawYScale = 1;
    SuppressLabelChange = platform::True;
}

void EquationEditor::SelectButton_Click(int index) {
    CurrentPicture = Picture1;
    SuppressLabelChange = platform::True;
    CurrentLabel = InputLabel[index];
    OpenValueKeypad(QStringLiteral("Decimal No."), index);
    SuppressLabelChange = 0;
}

void EquationEditor::OpenValueKeypad(const QString& heading, int index) {
    ShowInputPadTitled(heading, [this, index] { return SelectButton.at(static_cast<std::size_t>(index))->text(); });
}

void EquationEditor::InputLabel_Change(int index) {
    if (SuppressLabelChange) return;
    executeQuietly(QString::fromUtf8(VariablePrefix[index]) + InputLabel[index]->text());
    results();
}

QString EquationEditor::roundedResult(const QString& result) {
    // No result has nothing to round; a comparison's True or False is no
    // number: each stays as it is.
    if (result.trimmed().isEmpty()) return {};
    if (result == QLatin1String("True") || result == QLatin1String("False")) return result;
    const double value = platform::Val(result);
    // A result of fifteen digits before the point has none after it to round:
    // it stays as the engine wrote it.
    if (std::fabs(value) >= 1e15) return result.trimmed();
    // The decimal the result shows, rounded to two places with halves away
    // from zero (2.675 is 2.68), written with the digits it keeps and never
    // in exponent form: 4455413.51, 16777217, 0.67. The graph editor's
    // "Format y" rounds with the same formatter.
    return platform::Format(value, QStringLiteral("0.##"));
}

void EquationEditor::Rounding_Click() { Label4->setText(roundedResult(Label4->text())); }

platform::Form* equationEditorWindow() { return &platform::instance<EquationEditor>(); }

}  // namespace tavimo
