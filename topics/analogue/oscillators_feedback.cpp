// The positive feedback page of the oscillators window.
#include "library/arrows.h"
#include "library/commandstring.h"
#include "library/components.h"
#include "library/draw.h"
#include "library/format.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/text.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/shownfigures.h"
#include "topics/analogue/oscillators.h"
#include "topics/analogue/oscillatordraw.h"
#include "topics/analogue/workedexact.h"
#include "topics/analogue/workedfigures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

namespace tavimo {

using namespace oscillatordraw;

namespace {

// A typed figure of a percentage as the fraction it stands for: its point
// moved two places to the left, every digit kept ("2.50" is "0.025", "100"
// is "1").
QString hundredth(const QString& percent) {
    const qsizetype point = percent.indexOf(u'.');
    const QString whole = (point < 0 ? percent : percent.left(point)).rightJustified(3, u'0');
    QString fraction = whole.right(2) + (point < 0 ? QString() : percent.mid(point + 1));
    QString units = whole.left(whole.size() - 2);
    while (units.size() > 1 && units.startsWith(u'0')) units.remove(0, 1);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    return fraction.isEmpty() ? units : units + u'.' + fraction;
}

}  // namespace

// ---- Sub-topic 0 -------------------------------------------------------------------

namespace {

// The largest amplitudes that keep the waves clear of the block diagram and
// inside the picture: the input, feedback and effective-input waves, and the
// two output waves at the foot of the page.
constexpr double InputWaveRoom = 30;
constexpr double OutputWaveRoom = 60;
// The furthest right the feedback wave may start, a cycle short of the
// feedback network's box.
constexpr int FeedbackWaveRightmost = 250 - 30 - 4;
// A feedback figure on two rows: the first stands a row higher, clear of
// the marker's head.
constexpr int FeedbackLabelRowStep = 13;
constexpr int FeedbackLabelIndent = 6;

// The feedback marker's label on one row, or on two or three at the size
// that makes them fit before the feedback wave.
struct FeedbackLabel {
    std::vector<QString> rows;
    int size = 8;
    std::vector<int> indents;
    int width() const {
        int widest = 0;
        for (size_t k = 0; k < rows.size(); ++k)
            widest = std::max(widest, indents[k] + PrintTextWidth(rows[k], size, 0));
        return widest;
    }
};

// A figure broken over two rows: the first row ends with the mark, so that
// the two read as one number ("18993352.0…" over "59609907kV"), never as
// two.
const QChar Continued(0x2026);
std::vector<QString> brokenRows(const QString& figure, qsizetype at) { return {figure.left(at) + Continued, figure.mid(at)}; }

// Whether a label ends clear of the feedback wave: its width at the standard
// size, and the 6% by which a small text grows faster than its picture at a
// Scale Up step.
bool clearOfTheWave(const FeedbackLabel& label) {
    return 110 + static_cast<int>(std::ceil(label.width() * 1.06)) + 4 <= FeedbackWaveRightmost;
}

FeedbackLabel feedbackLabelRows(const QString& label) {
    // Whole on one row, a size smaller where that makes it fit.
    for (int size = 8; size >= 7; --size) {
        FeedbackLabel one{{label}, size, {0}};
        if (clearOfTheWave(one)) return one;
    }
    // The unit stays with the last figures; the split comes where the wider
    // row is narrowest.
    qsizetype unit = label.size();
    while (unit > 0 && !label[unit - 1].isDigit()) --unit;
    FeedbackLabel two;
    for (int size = 8; size >= 4; --size) {
        FeedbackLabel best{brokenRows(label, unit / 2), size, {FeedbackLabelIndent, 0}};
        for (qsizetype at = 1; at < unit; ++at) {
            const FeedbackLabel tried{brokenRows(label, at), size, {FeedbackLabelIndent, 0}};
            if (tried.width() < best.width()) best = tried;
        }
        two = best;
        if (clearOfTheWave(best)) return two;
    }
    // Where even two rows are too long, three: the third below the marker's
    // gap, clear of its lower line, above the return wire.
    for (int size = 8; size >= 4; --size) {
        FeedbackLabel best;
        for (qsizetype first = 1; first + 1 < unit; ++first)
            for (qsizetype second = first + 1; second < unit; ++second) {
                const std::vector<QString> head = brokenRows(label, second);
                const std::vector<QString> top = brokenRows(head[0].chopped(1), first);
                const FeedbackLabel tried{{top[0], top[1] + Continued, head[1]}, size,
                                          {FeedbackLabelIndent, 0, FeedbackLabelIndent}};
                if (best.rows.empty() || tried.width() < best.width()) best = tried;
            }
        if (best.rows.empty()) break;
        if (clearOfTheWave(best) || size == 4) return best;
    }
    return two;
}

}  // namespace

void Oscillators::DrawPositiveFeedback() {
    const double vin = InputVoltage, av = AmplifierGain, bPercent = FeedbackPercent;

    // Block diagram: the signal wires, the three blocks and the feedback path.
    line(20, 115, 530, 0, 0);
    line(20, 145, 530, 0, 0);
    for (int y : {115, 145}) {
        step([&] { DrawLargeDot(20, y, 2); });
        step([&] { DrawLargeDot(550, y, 12); });
        for (int x : {50, 210, 535}) step([&] { DrawArrowRight(x, y, 0, 7); });
    }
    for (int x : {180, 430})
        for (int y : {210, 250}) step([&] { DrawArrowLeft(x, y, 0, 7); });
    struct Box {
        float x, y, w, h;
        OleColor fill, outline;
    };
    for (const Box& b : {Box{70, 110, 100, 40, 10, 2}, Box{250, 100, 220, 60, 14, 12}, Box{250, 200, 120, 60, 11, 9}}) {
        line(b.x, b.y, b.w, b.h, b.fill, "BFS");
        line(b.x, b.y, b.w, b.h, b.outline, "B");
    }
    commands(100, 150, QStringLiteral("c0 d100 r150 br120 r120 u105"));
    commands(140, 150, QStringLiteral("c0 d60 r110 br120 r110, u95"));

    text(85, 120, QStringLiteral("Input stage"), 0, 8, Bold);
    text(70, 75, QStringLiteral("Combines input and"), 8);
    text(70, 90, QStringLiteral("feedback waveforms."), 8);
    text(318, 120, QStringLiteral("Main Amplifier"), 0, 8, Bold);
    text(300, 65, QStringLiteral("Provides voltage gain to"), 8);
    text(300, 80, QStringLiteral("compensate for circuit losses."), 8);
    text(280, 215, QStringLiteral("Feedback"), 0, 8, Bold);
    text(285, 230, QStringLiteral("network"), 0, 8, Bold);
    text(230, 270, QStringLiteral("Determines level of positive feedback"), 8);
    text(230, 285, QStringLiteral("and 360") + Degree + QStringLiteral(" phase adjustment."), 8);

    // The figures as the working shows them: Vin and Av as typed, beta the
    // typed percentage's hundredth. What the working derives from them is
    // worked exactly from those decimals: near a loop gain of 1 the
    // difference 1 - Av × beta cancels (1 - 3 × 0.333333333333 is
    // 0.000000000001), and worked in binary its noise would stand in the
    // leading figures of the new gain (2999733321961 for 3000000000000).
    namespace wx = workedexact;
    using workedfigures::voltage;
    const QString vinTyped = FormatTypedExact(vin), avTyped = FormatTypedExact(av);
    const QString betaText = hundredth(FormatTypedExact(bPercent));
    const wx::Exact vinX = wx::read(vinTyped).value_or(ExactDecimal::of(vin));
    const wx::Exact avX = wx::read(avTyped).value_or(ExactDecimal::of(av));
    const wx::Exact betaX = wx::read(betaText).value_or(ExactDecimal::of(bPercent / 100));
    const wx::Exact outputX = wx::product(vinX, avX);
    const wx::Exact gainDenominatorX = wx::difference(ExactDecimal(1, 0), wx::product(avX, betaX));
    // Once the loop gain Av × beta reaches 1 the feedback alone sustains the
    // output: the amplifier oscillates and the gain formula no longer holds.
    const bool oscillates = !(gainDenominatorX.digits() > 0);
    const double outputD = wx::toDouble(outputX), gainDenominatorD = wx::toDouble(gainDenominatorX);
    const double output = outputD;
    // Each worked voltage is written from its exact decimal, keeping its
    // places unless it ends there (10.00kV for 9999.5V, 60.00mV for
    // 0.059997V), every figure the value's however large it is.
    const auto volts = [](const wx::Exact& v) { return workedfigures::exactResult(v, voltage); };
    // A quotient worked to thirty figures that goes on past them keeps its
    // places: near the pole those may all stand before the point.
    const auto quotientVolts = [](const wx::Rounded& q) { return workedfigures::exactResult(q.value, voltage, q.exact); };
    const QString outputText = volts(outputX);
    const QString avText = avTyped;
    const double scaleBase = output == 0 ? 1.0 : output;
    text(380, 50, QStringLiteral("Original Output was ") + outputText + QStringLiteral("p-p"), 3);
    const QString bText = FormatTypedExact(bPercent);
    // The new gain Av / (1 - Av × beta) and the new output Vin times it. The
    // feedback the input stage adds once the loop has settled is beta of the
    // new output; the input and it make the effective input, which the
    // amplifier turns into the new output. While it oscillates only the
    // feedback of the original output is known.
    const double newOutputD = oscillates ? 0.0 : outputD / gainDenominatorD;
    const double newOutput = newOutputD;
    // beta times the output has as many figures as the two together, more
    // than the decimal holds near the pole: it is worked whole inside the
    // quotient.
    const wx::Rounded feedbackQuotient =
        workedfigures::workedQuotient(betaX, outputX, oscillates ? ExactDecimal(1, 0) : gainDenominatorX);
    const wx::Exact feedbackExact = feedbackQuotient.value;
    const wx::Rounded effectiveQuotient = oscillates ? wx::Rounded{wx::sum(vinX, feedbackExact), 0, true}
                                                     : workedfigures::workedQuotient(vinX, gainDenominatorX);
    const wx::Exact effectiveExact = effectiveQuotient.value;
    const double feedbackD = wx::toDouble(feedbackExact);
    const double effectiveD = wx::toDouble(effectiveExact);
    const double effective = effectiveD;
    QString newOutputText, newGainText, feedbackVolts, effectiveText;
    if (!oscillates) step([&] { newOutputText = quotientVolts(workedfigures::workedQuotient(outputX, gainDenominatorX)); });
    // The new gain to two places, kept unless it ends there (3.00 for
    // 2.99997, never 3), worked exactly however many figures it has. A gain
    // the feedback raises keeps as many more places as show the rise
    // (0.000001000001 for 0.000001, never 0.00).
    // Without feedback (or without gain to feed back) the gain stays the
    // typed one, every digit of it.
    const bool rises = wx::product(avX, betaX).digits() > 0;
    const bool unchanged = wx::product(avX, betaX).isZero();
    if (unchanged) {
        newGainText = avTyped;
    } else if (!oscillates) {
        // At least the typed gain's places, so that the two compare figure
        // by figure (0.03997 now 0.03998, never 0.04).
        const int fewest = std::max(2, avX.places());
        wx::Rounded gain = wx::quotient(avX, gainDenominatorX, fewest);
        for (int places = fewest + 1; rises && places <= 30 && !(wx::difference(gain.value, avX).digits() > 0); ++places)
            gain = wx::quotient(avX, gainDenominatorX, places);
        // Near the pole a gain of many places outgrows the working: it
        // keeps the places whose every figure is its own.
        for (int places = gain.places - 1; gain.approximate && places >= 0; --places)
            gain = wx::quotient(avX, gainDenominatorX, places);
        newGainText = gain.text();
    }
    step([&] { feedbackVolts = quotientVolts(feedbackQuotient); });
    step([&] { effectiveText = quotientVolts(effectiveQuotient); });

    // The figures of the working, each with the places the next line needs:
    // the feedback to make the effective input shown, the new output to make
    // that feedback, the new gain to make that output. Each is the true
    // value rounded to its places, and each line's result is its figures
    // worked exactly and rounded to the result's places.
    const auto settled = [&](const wx::Exact& numerator, int places) {
        return oscillates ? wx::rounded(numerator, places) : wx::quotient(numerator, gainDenominatorX, places);
    };
    const auto settledFeedback = [&](int places) {
        return oscillates ? wx::productRounded(betaX, outputX, places)
                          : wx::productQuotient(betaX, outputX, gainDenominatorX, places);
    };
    // Whether each figure holds its lines; one that cannot (its places take
    // more figures than the working holds) stands after "≈" with the places
    // it has.
    bool feedbackHolds = true, newOutputHolds = true, newGainHolds = true;
    const auto fewestThatHold = [](int fewest, const std::function<wx::Rounded(int)>& figureAt,
                                   const std::function<bool(const wx::Rounded&)>& holds, bool& held) {
        held = true;
        // Near the pole a figure of many places outgrows the decimal: it
        // keeps the most places whose every figure is its own.
        while (fewest > 0 && figureAt(fewest).approximate) --fewest;
        // A figure that ends is written whole, every digit of it, where
        // the lines after it still hold (0.00099999999999999 for an
        // unchanged gain of 0.000001 on 999.99999999999, never 0.00100).
        for (int places = fewest; places <= fewest + 24; ++places) {
            const wx::Rounded whole = figureAt(places);
            if (!whole.exact) continue;
            if (holds(whole)) return whole;
            break;
        }
        // Else the fewest places that hold, however many the pole takes,
        // while the figure is worked exactly (the decimal holds 38 digits;
        // past them a quotient is only near).
        for (int places = fewest; places <= fewest + 36; ++places) {
            const wx::Rounded f = figureAt(places);
            if (f.approximate || f.value.text().size() > 37) break;
            if (holds(f)) return f;
        }
        // None holds: the figure to its own places, its line's result
        // after "≈".
        held = false;
        return figureAt(fewest);
    };
    // beta times a figure, to the feedback's places, is the feedback shown.
    wx::Rounded feedbackX;
    // A product written whole after "=" is that product exactly.
    const auto makes = [](const wx::Rounded& made, const wx::Rounded& shown) {
        return made.value == shown.value && (made.exact || !shown.exact);
    };
    const auto makesFeedback = [&](const wx::Rounded& f) {
        return makes(wx::productRounded(betaX, f.value, feedbackX.places), feedbackX);
    };
    // A rounded figure carries every place of its unit figure (0.00020000
    // for 200.00µV: "0.0002" would read as the value). The feedback carries
    // at least the input's places, so that the sum of the two as shown is
    // the effective input to its last place.
    feedbackX = fewestThatHold(
        std::max(workedfigures::plainPlaces(feedbackVolts, feedbackD), oscillates ? 0 : DecimalPlaces(vinTyped)),
        settledFeedback,
        [&](const wx::Rounded& f) {
            return workedfigures::roundsTo(f.text(), feedbackVolts) &&
                   (oscillates || [&] {
                       const std::optional<wx::Exact> sum = wx::exactSum(vinX, f.value);
                       return sum && volts(*sum) == effectiveText;
                   }());
        },
        feedbackHolds);
    wx::Rounded newOutputX, newGainX;
    if (!oscillates) {
        newOutputX = fewestThatHold(workedfigures::plainPlaces(newOutputText, newOutputD),
                                    [&](int places) { return settled(outputX, places); },
                                    [&](const wx::Rounded& f) {
                                        return makesFeedback(f) && workedfigures::roundsTo(f.text(), newOutputText);
                                    },
                                    newOutputHolds);
        // The new gain keeps four places at every size (5.7143, 21.3740),
        // more where the new output needs them.
        newGainX = fewestThatHold(
            std::max(4, DecimalPlaces(newGainText)), [&](int places) { return settled(avX, places); },
            [&](const wx::Rounded& g) {
                return makes(wx::productRounded(vinX, g.value, newOutputX.places), newOutputX);
            },
            newGainHolds);
    }
    // The original output is the product of the two typed figures, which
    // ends: it is written whole, every digit of it (0.00099999999999999,
    // never 0.001), and while it oscillates the feedback is worked from it.
    const wx::Rounded outputRounded = wx::rounded(outputX, outputX.places());
    const QString feedbackShown = feedbackX.text(), newOutputShown = newOutputX.text(), newGainShown = newGainX.text(),
                  outputShown = outputRounded.text();
    const double feedback = wx::toDouble(feedbackX.value);
    // The feedback note stands between the input stage's feedback wire
    // (x 140) and the return wires from the output (x 480): at 200, or as
    // far left as a long note needs; one too long for that goes on two rows.
    {
        const QString head = QStringLiteral("Feedback @ ") + bText + QStringLiteral("% = "),
                      tail = (feedbackExact.isZero() ? QString() : QStringLiteral("+")) + feedbackVolts +
                                    QStringLiteral("p-p");
        constexpr int Leftmost = 140 + 4, Rightmost = 480 - 4;
        int width = 0;
        step([&] { width = PrintTextWidth(head + tail, 8, Plain); });
        if (Leftmost + width <= Rightmost) {
            text(std::min(200, Rightmost - width), 180, head + tail, 5);
        } else {
            text(Leftmost, 172, head, 5);
            text(Leftmost, 186, tail, 5);
        }
    }
    const QString oscillatesText = QStringLiteral("oscillates: loop gain Av ") + Times + u' ' + Beta +
                                   QStringLiteral(" has reached 1");
    // At 250, or as much further left as a long gain needs to end inside
    // the picture, though never onto "Av = Stage gain." beside it; a line
    // too long for that room is written a size smaller, as far as needed.
    const QString gainLine = QStringLiteral("Original gain Av was ") + avText +
                             (oscillates  ? QStringLiteral(" - loop gain reached 1: it oscillates")
                              : unchanged ? QStringLiteral(", unchanged")
                                          : QStringLiteral(" now increased to ") + newGainText);
    int gainX = 250, gainSize = 8;
    step([&] {
        const int leftmost = -20 + PrintTextWidth(QStringLiteral("Av = Stage gain. "), 8, Plain);
        while (gainSize > 6 && StartInsideRightEdge(gainX, PrintTextWidth(gainLine, gainSize, Plain)) < leftmost) --gainSize;
        gainX = StartInsideRightEdge(gainX, PrintTextWidth(gainLine, gainSize, Plain));
    });
    text(gainX, 303, gainLine, 4, gainSize);

    // The input's figure stands right of its marker, short of the input
    // stage's box (x 70): one too long for that is written a size smaller.
    {
        const QString input = voltage(vin);
        int width = 0;
        step([&] { width = PrintTextWidth(input, 8, Plain); });
        if (20 + width + 4 <= 70) {
            marker(20, 143, 5, 2, input);
        } else {
            int size = 7;
            step([&] {
                while (size > 6 && 20 + PrintTextWidth(input, size, Plain) + 4 > 70) --size;
            });
            marker(20, 143, 5, 2, QString());
            text(20, 143 - (5 + 13), input, 2, size);
        }
    }
    if (!oscillates) {
        // A figure too long for the room between the wires before the
        // amplifier goes under the wire, below the amplifier's foot, where
        // the row is free as far as the return wire.
        int effectiveWidth = 0;
        step([&] { effectiveWidth = PrintTextWidth(effectiveText, 8, Plain); });
        if (183 + effectiveWidth + 4 <= 250) {
            marker(183, 145, 7, 1, effectiveText);
        } else {
            marker(183, 145, 7, 1, QString());
            text(183, 162, effectiveText, 1);
        }
        // The new output: a figure too long for the room before the
        // picture's edge is written a size smaller in the marker's gap, or
        // where even that is too long, on two rows marked as one figure,
        // the unit with the second in the marker's gap, the first above the
        // signal wire.
        const auto fits = [](const QString& t, int size) {
            int width = 0;
            step([&] { width = PrintTextWidth(t, size, Plain); });
            return StartInsideRightEdge(500, width, 4) >= 500;
        };
        if (fits(newOutputText, 8)) {
            marker(500, 145, 7, 12, newOutputText);
        } else if (fits(newOutputText, 7)) {
            marker(500, 145, 7, 12, QString());
            text(500, 125, newOutputText, 12, 7);
        } else {
            qsizetype unit = newOutputText.size();
            while (unit > 0 && !newOutputText[unit - 1].isDigit()) --unit;
            const std::vector<QString> rows = brokenRows(newOutputText, (unit + 1) / 2);
            marker(500, 145, 7, 12, QString());
            text(500, 125, rows[1], 12);
            text(500, 100, rows[0], 12);
        }
    }
    // The feedback figure carries the places the working needs: its marker
    // stands at the start of the return wire, where the figure ends clear
    // of the feedback wave. A figure too long for the room before the
    // feedback network is written in its unit, with the same places
    // (0.00000000014286 is 142.86pV); either way it names its volts.
    QString feedbackMarker = feedbackShown + u'V';
    step([&] {
        if (110 + PrintTextWidth(feedbackMarker, 8, Plain) + 4 > FeedbackWaveRightmost)
            feedbackMarker = workedfigures::inUnitOf(feedbackShown, feedbackVolts);
    });
    // A figure still too long for the room before the feedback wave goes
    // on two rows, split where the rows are most even with the unit on the
    // second: the second stands in the marker's gap, the first above it,
    // right of the marker's head, under the feedback wire. Where even two
    // rows are too long, both are written a size smaller, as far as needed.
    FeedbackLabel feedbackLabel{{feedbackMarker}, 8, {0}};
    step([&] { feedbackLabel = feedbackLabelRows(feedbackMarker); });
    if (feedbackLabel.rows.size() == 1 && feedbackLabel.size == 8) {
        marker(110, 250, 12, 5, feedbackMarker);
    } else if (feedbackLabel.rows.size() == 1) {
        marker(110, 250, 12, 5, QString());
        text(110, 225, feedbackMarker, 5, feedbackLabel.size);
    } else {
        marker(110, 250, 12, 5, QString());
        text(110, 225, feedbackLabel.rows[1], 5, feedbackLabel.size);
        text(110 + FeedbackLabelIndent, 225 - FeedbackLabelRowStep, feedbackLabel.rows[0], 5, feedbackLabel.size);
        if (feedbackLabel.rows.size() == 3)
            text(110 + FeedbackLabelIndent, 225 + FeedbackLabelRowStep, feedbackLabel.rows[2], 5, feedbackLabel.size);
    }

    text(-20, 10, QStringLiteral("Original Output = Input ") + Times + QStringLiteral(" Av"), 3);
    text(-20, 25, QStringLiteral("Feedback = ") + Beta + u' ' + Times + QStringLiteral(" New Output."), 5);
    step([&] {
        DrawFraction(-20, 45, 8, QStringLiteral("New Av"), 4, -1, QStringLiteral("Av"),
                     QStringLiteral("1 - (Av ") + Times + u' ' + Beta + u')', Plain);
    });
    text(320, 10, QStringLiteral("Effective Input = Input + ") + Beta + u' ' + Times + QStringLiteral(" New Output"), 1);
    text(320, 25, QStringLiteral("New Output = Input voltage ") + Times + QStringLiteral(" New Av"), 12);
    text(-20, 260, Beta + QStringLiteral(" = amount of feedback."), 0);
    step([] { DrawFraction(-20, 280, 8, QString(), 0, -1, QStringLiteral("Feedback %"), QStringLiteral("100"), Plain); });
    text(-20, 300, QStringLiteral("Av = Stage gain."), 0);

    // The working, in the order the loop settles: the gain, the output it
    // gives, the feedback of that output and the input the amplifier sees.
    const QString x = QStringLiteral(" ") + Times + u' ';
    drawWorkedSheet(234, [&] {
        text(10, 30,
             QStringLiteral("Original Output = ") + vinTyped + x + avTyped + QStringLiteral(" = ") +
                 outputShown + QStringLiteral(" = ") + outputText,
             9);
        step([&] {
            const int end = DrawFraction(10, 60, 8, QString(Beta), 9, -1, FormatTypedExact(bPercent), QStringLiteral("100"), Plain);
            PrintText(end + 5, 60, QStringLiteral(" = ") + betaText, 9, 8, Plain);
        });
        step([&] {
            const int end = DrawFraction(10, 90, 8, QStringLiteral("New Av"), 9, -1, avTyped,
                                         QStringLiteral("1 - (") + avTyped + x + betaText + u')', Plain);
            PrintText(end + 10, 90, oscillates ? QStringLiteral("- the amplifier ") + oscillatesText
                                               : QStringLiteral("= ") + newGainShown,
                      9, 8, Plain);
        });
        if (oscillates) {
            text(10, 120, QStringLiteral("New Output: no longer set by the input, the amplifier oscillates."), 9);
            text(10, 150,
                 QStringLiteral("First feedback = ") + Beta + QStringLiteral(" ") + Times + QStringLiteral(" Original Output = ") +
                     betaText + x + outputShown + QStringLiteral(" = ") + feedbackShown +
                     QStringLiteral(" = ") + feedbackVolts,
                 9);
            text(10, 180, QStringLiteral("Effective Input: set by the oscillation, no longer by the input."), 9);
        } else {
            // Where no figure of the factor makes the figure after it (a
            // product of more places than the working holds, or one that
            // ends only in the true value), the line gives the result in
            // its unit after "≈"; the next line writes the figure.
            const auto result = [](bool holds, const QString& shown, const QString& inUnit) {
                return holds ? QStringLiteral(" = ") + shown + QStringLiteral(" = ") + inUnit : QStringLiteral(" \u2248 ") + inUnit;
            };
            text(10, 120,
                 QStringLiteral("New Output = ") + vinTyped + x + newGainShown + result(newGainHolds, newOutputShown, newOutputText),
                 9);
            text(10, 150,
                 QStringLiteral("Feedback = ") + betaText + x + newOutputShown + result(newOutputHolds, feedbackShown, feedbackVolts),
                 9);
            // The sum of the two figures as shown ends within the places
            // of its terms: it is written whole (1000 + 999.98 = 1999.98).
            // A feedback figure rounded makes the sum a rounded figure too:
            // it keeps the feedback's places (0.20000000020000).
            const wx::Rounded effectiveShown{wx::sum(vinX, feedbackX.value), feedbackX.places, feedbackX.exact};
            // A feedback figure short of the input's places makes a sum
            // that is only near: the effective input stands after "≈".
            text(10, 180,
                 QStringLiteral("Effective Input = ") + vinTyped + QStringLiteral(" + ") + feedbackShown +
                     (feedbackHolds ? QStringLiteral(" = ") + effectiveShown.text() + QStringLiteral(" = ")
                                    : QStringLiteral(" \u2248 ")) +
                     effectiveText,
                 9);
        }
    });

    CurrentPicture = Picture1;
    DrawYScale = 1.28f;
    DrawXOffset = 60;
    // The waves are drawn to one scale, the output without feedback 40 high.
    // Near a loop gain of 1 the new output grows without bound, and with a
    // small gain the input side outgrows the output: each group of waves
    // that would leave its place on the page is drawn smaller, both waves of
    // a group alike, and says so beside it.
    const double waveScale = 40 / std::fabs(scaleBase);
    auto fitting = [](double room, std::initializer_list<double> amplitudes) {
        double largest = 0;
        for (double a : amplitudes) largest = std::max(largest, std::fabs(a));
        return largest > room ? room / largest : 1.0;
    };
    // The note ends short of `right`: a note too long for that goes on two
    // rows, the second where the one row would stand.
    // Its rows stand upwards from `y`, the last at `y`, or, `downwards`,
    // the first at `y` and the rest below it, clear of a wave above.
    auto reducedNote = [](int x, int y, double factor, int right, bool downwards) {
        // The factor to its first two figures, in plain digits however
        // small (0.56, 0.000015), never in an exponent.
        if (!(factor < 1) || !(factor > 0)) return;
        const int places = std::max(2, 1 - static_cast<int>(std::floor(std::log10(factor))));
        const QString factorText = Times + DecimalPlacesText(factor, places);
        const QString drawn = QStringLiteral("Drawn ") + factorText;
        const QString toFit = QStringLiteral(" to fit");
        // One row, or two, or where even the factor's row is too long (a
        // factor of 0.0000000000015), three: "Drawn", the factor, "to fit".
        // A factor too long for its own row at that size is written a size
        // smaller.
        int rows = 1, factorSize = 7;
        step([&] {
            if (x + PrintTextWidth(drawn + toFit, 7, Plain) > right) rows = 2;
            if (x + PrintTextWidth(drawn, 7, Plain) > right) rows = 3;
            while (rows == 3 && factorSize > 6 && x + PrintTextWidth(factorText, factorSize, Plain) > right) --factorSize;
        });
        if (rows == 1) {
            text(x, y, drawn + toFit, 8, 7);
        } else if (rows == 2) {
            const int first = downwards ? y : y - 10;
            text(x, first, drawn, 8, 7);
            text(x, first + 10, toFit.trimmed(), 8, 7);
        } else {
            // A factor too long for its row even a size smaller is split
            // over two rows, each starting at x, the first ending with the
            // mark that reads the two as one number; "to fit" follows its
            // last figures on their row where it has the room.
            QString factorFirst = factorText, factorSecond;
            bool toFitBeside = false;
            step([&] {
                const auto width = [&](const QString& first) {
                    return PrintTextWidth(first == factorText ? first : first + Continued, factorSize, Plain);
                };
                while (x + width(factorFirst) > right && factorFirst.size() > 2) factorFirst.chop(1);
                factorSecond = factorText.mid(factorFirst.size());
                if (!factorSecond.isEmpty()) factorFirst += Continued;
                toFitBeside = !factorSecond.isEmpty() && x + PrintTextWidth(factorSecond + toFit, factorSize, Plain) <= right;
            });
            const int first = downwards ? y : y - 15;
            text(x, first, QStringLiteral("Drawn"), 8, 7);
            text(x, first + 10, factorFirst, 8, factorSize);
            if (factorSecond.isEmpty()) {
                text(x, first + 20, toFit.trimmed(), 8, 7);
            } else if (toFitBeside) {
                text(x, first + 18, factorSecond + toFit, 8, factorSize);
            } else {
                text(x, first + 18, factorSecond, 8, factorSize);
                text(x, first + 28, toFit.trimmed(), 8, 7);
            }
        }
    };
    const double inputSide =
        fitting(InputWaveRoom, {waveScale * vin, waveScale * feedback, oscillates ? 0.0 : waveScale * effective});
    sine(20, 180, static_cast<float>(inputSide * waveScale * vin), 2);
    // The feedback wave stands after the feedback figure, however many
    // places it carries, and short of the feedback network's box.
    int feedbackWaveX = 205;
    step([&] { feedbackWaveX = std::clamp(110 + feedbackLabel.width() + 4, 205, FeedbackWaveRightmost); });
    sine(feedbackWaveX, 230, static_cast<float>(inputSide * waveScale * feedback), 5);
    if (!oscillates) sine(210, 80, static_cast<float>(inputSide * waveScale * effective), 1);
    // Short of the input stage's feedback wire (x 100), below the input
    // wave's lowest reach.
    reducedNote(-20, 215, inputSide, 100 - 4, true);
    const double outputSide = fitting(OutputWaveRoom, {waveScale * scaleBase, oscillates ? 0.0 : waveScale * newOutput});
    sine(520, 240, static_cast<float>(outputSide * waveScale * scaleBase), 3);
    if (!oscillates) sine(520, 240, static_cast<float>(outputSide * waveScale * newOutput), 12);
    // Inside the picture's right edge.
    reducedNote(505, 165, outputSide, 701 - 60 - 4, false);
}

}  // namespace tavimo
