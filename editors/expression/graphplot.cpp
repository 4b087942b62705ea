// The graph editor's plot: the engine's variables, the three values at x, and
// the three series of the chart over the range x1 to x2.
#include "editors/expression/grapheditor.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"

namespace tavimo {

namespace {

using platform::ignoreErrors;

struct SeriesStyle {
    int red, green, blue;
    int statLineStyle;
};
const SeriesStyle SeriesStyles[3] = {
    {255, 0, 0, platform::chartpen::Dotted},
    {0, 255, 0, platform::chartpen::DashDot},
    {0, 0, 255, platform::chartpen::Dashed},
};

// The value of plotted point i - 1 over divisor v as the engine would read it
// from its plain number text: a whole number stays whole.
script::Variant pointValue(int numerator, int divisor) {
    if (divisor == 1) return script::Variant(numerator);
    return script::Variant(static_cast<double>(numerator) / divisor);
}

}  // namespace

float GraphEditor::labelValue(const QString& caption) {
    QString text = caption.trimmed();
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) text = text.mid(1, text.size() - 2);
    return static_cast<float>(platform::Val(text));
}

QString GraphEditor::resultText(const script::Variant& value, bool formatted) {
    const QString equals = QStringLiteral(" = ");
    if (value.isEmpty()) return equals;  // an empty box has no value to show
    const double number = value.toDouble();
    return equals + (formatted ? platform::Format(number, QStringLiteral("0.00")) : platform::Str(number));
}

void GraphEditor::PlotEquations() {
    // Phase 1: the variables and the three values at x; an error ends the plot.
    DrawXOffset = 0;
    const bool tenths = Check1->isChecked();
    const int f = tenths ? 10 : 1;
    const int v = tenths ? 100 : 1;
    QString tag;
    try {
        m_engine->executeStatement(QStringLiteral("x = ") + InputLabel[6]->text());
        float sum = 0;
        for (int i = 9; i <= 15; ++i) sum += labelValue(InputLabel[static_cast<std::size_t>(i)]->text());
        m_engine->executeStatement(QStringLiteral("g = ") + platform::Str(sum));
        sum = 0;
        for (int i = 16; i <= 18; ++i) sum += labelValue(InputLabel[static_cast<std::size_t>(i)]->text());
        m_engine->executeStatement(QStringLiteral("h = ") + platform::Str(sum));
        for (int k = 0; k < 3; ++k) {
            tag = QStringLiteral(" No. %1").arg(k + 1);
            const script::Variant value = m_engine->eval(EquationTextBox[k]->text());
            Label4[k]->setText(resultText(value, Check2->isChecked()));
        }
    } catch (const platform::RuntimeError&) {
        platform::MsgBox(QStringLiteral("Please re-check your entry for Expression") + tag, platform::vbOKOnly,
                         QStringLiteral("Expression evaluation error."));
        return;
    }

    // Phase 2: the chart; a step that fails is passed over.
    ignoreErrors([&] {
        MSChart1->setAxisTitle(platform::ChartControl::AxisX,
                               QStringLiteral("Range x = %1 to %2").arg(PlotX1).arg(PlotX2));
    });
    ignoreErrors([&] { MSChart1->setRowCount(f * (PlotX2 - PlotX1)); });
    ignoreErrors([&] {
        const int rows = MSChart1->RowCount();
        const int d = rows <= 10 ? 1 : platform::CInt(rows / 10.0);
        MSChart1->setCategoryScaleAuto(false);
        MSChart1->setDivisionsPerLabel(d);
        MSChart1->setDivisionsPerTick(d);
        MSChart1->setLabelTick(true);
    });
    for (int series = 1; series <= 3; ++series) plotSeries(series, f * PlotX1 + 1, f * PlotX2, v);
    // The clipboard stays the student's: Copy and Print take the chart's
    // picture when they are asked, so a plot does not pay for drawing one.
}

void GraphEditor::plotSeries(int series, int first, int last, int divisor) {
    ignoreErrors([&] { MSChart1->setColumn(series); });
    const QString expression = EquationTextBox[static_cast<std::size_t>(series - 1)]->text();
    const QString x = QStringLiteral("x");
    int row = 1;
    for (int i = first; i <= last; ++i) {
        ignoreErrors([&] { MSChart1->setRow(row); });
        const script::Variant xValue = pointValue(i - 1, divisor);
        // The expression is compiled once; each point only sets x and evaluates.
        ignoreErrors([&] { m_engine->setVariable(x, xValue); });
        ignoreErrors([&] { MSChart1->setData(m_engine->eval(expression).toString()); });
        if (series == 1) ignoreErrors([&] { MSChart1->setRowLabel(platform::Str(xValue.toDouble())); });
        ++row;
    }
    const SeriesStyle& style = SeriesStyles[series - 1];
    ignoreErrors([&] { MSChart1->setStatLineColor(series, style.red, style.green, style.blue); });
    ignoreErrors([&] { MSChart1->setStatLineFlags(series, StatisticsFlags); });
    ignoreErrors([&] { MSChart1->setStatLineStyle(series, StatisticsFlags, style.statLineStyle); });
}

}  // namespace tavimo
