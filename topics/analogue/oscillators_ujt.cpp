// The unijunction transistor and the UJT oscillator pages of the
// oscillators window, with the emitter characteristic they share.
#include "library/arrows.h"
#include "library/components.h"
#include "library/formatexact.h"
#include "library/formula.h"
#include "library/semiconductors.h"
#include "library/shared.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/colour.h"
#include "shell/shellstate.h"
#include "topics/analogue/oscillatordraw.h"
#include "topics/analogue/oscillators.h"
#include "topics/analogue/workedexact.h"
#include "topics/analogue/workedfigures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavimo {

using namespace oscillatordraw;

namespace {

// The device: stand-off ratio, junction drop, base resistances (the emitter
// saturation voltage, 2.5V, is worked into the period below).
constexpr double StandOff = 0.7;
constexpr double JunctionDrop = 0.6;
constexpr double BaseResistance = 10000;
// Below this supply the peak point is not above the saturation level.
constexpr double LowestOscillatingVbb = 19.0 / 7.0;

const QString NoOscillation = QStringLiteral("the circuit does not oscillate (VBB too low)");

// A label with a subscript ("Vsub(E)").
void scripted(int x, int y, const QString& t, OleColor colour) {
    step([&] { PrintSubSupText(x, y, t, colour, 8, Plain); });
}

}  // namespace

namespace {

// Whole numbers of any length, in limbs of nine decimal digits, lowest
// first: enough arithmetic to work the period's logarithm and the frequency
// to every figure the page writes.
class Whole {
public:
    static constexpr std::uint32_t Base = 1000000000;

    Whole() = default;
    explicit Whole(unsigned __int128 v) {
        while (v != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(v % Base));
            v /= Base;
        }
    }
    static Whole tenTo(int n) {
        Whole w(1);
        w.m_limbs.insert(w.m_limbs.begin(), static_cast<std::size_t>(n / 9), 0);
        for (int i = 0; i < n % 9; ++i) w = w.times(10);
        return w;
    }

    bool isZero() const { return m_limbs.empty(); }
    int compare(const Whole& o) const {
        if (m_limbs.size() != o.m_limbs.size()) return m_limbs.size() < o.m_limbs.size() ? -1 : 1;
        for (std::size_t i = m_limbs.size(); i-- > 0;)
            if (m_limbs[i] != o.m_limbs[i]) return m_limbs[i] < o.m_limbs[i] ? -1 : 1;
        return 0;
    }
    // How many decimal digits it has (0 for zero).
    int length() const {
        if (m_limbs.empty()) return 0;
        int n = static_cast<int>(m_limbs.size() - 1) * 9;
        for (std::uint32_t top = m_limbs.back(); top != 0; top /= 10) ++n;
        return n;
    }

    Whole plus(const Whole& o) const {
        Whole r;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(m_limbs.size(), o.m_limbs.size()) || carry; ++i) {
            carry += (i < m_limbs.size() ? m_limbs[i] : 0) + std::uint64_t(i < o.m_limbs.size() ? o.m_limbs[i] : 0);
            r.m_limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
        return r;
    }
    // This less o, o not greater.
    Whole minus(const Whole& o) const {
        Whole r = *this;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < r.m_limbs.size(); ++i) {
            std::int64_t d = std::int64_t(r.m_limbs[i]) - borrow - (i < o.m_limbs.size() ? o.m_limbs[i] : 0);
            borrow = d < 0;
            r.m_limbs[i] = static_cast<std::uint32_t>(d < 0 ? d + Base : d);
        }
        r.trim();
        return r;
    }
    Whole times(std::uint32_t k) const {
        Whole r;
        std::uint64_t carry = 0;
        for (std::uint32_t limb : m_limbs) {
            carry += std::uint64_t(limb) * k;
            r.m_limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
        while (carry) {
            r.m_limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
        r.trim();
        return r;
    }
    Whole times(const Whole& o) const {
        std::vector<unsigned __int128> sums(m_limbs.size() + o.m_limbs.size() + 1, 0);
        for (std::size_t i = 0; i < m_limbs.size(); ++i)
            for (std::size_t j = 0; j < o.m_limbs.size(); ++j) sums[i + j] += std::uint64_t(m_limbs[i]) * o.m_limbs[j];
        Whole r;
        unsigned __int128 carry = 0;
        for (unsigned __int128 s : sums) {
            carry += s;
            r.m_limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
        r.trim();
        return r;
    }
    // The whole part of this over k.
    Whole over(std::uint32_t k) const {
        Whole r = *this;
        std::uint64_t rest = 0;
        for (std::size_t i = r.m_limbs.size(); i-- > 0;) {
            rest = rest * Base + r.m_limbs[i];
            r.m_limbs[i] = static_cast<std::uint32_t>(rest / k);
            rest %= k;
        }
        r.trim();
        return r;
    }
    // The whole part of this over 10^(9n).
    Whole droppingLimbs(std::size_t n) const {
        Whole r;
        if (n < m_limbs.size()) r.m_limbs.assign(m_limbs.begin() + static_cast<std::ptrdiff_t>(n), m_limbs.end());
        return r;
    }
    // The whole part of this over d (not zero), digit by digit.
    Whole over(const Whole& d) const {
        Whole q, rest = *this;
        for (int i = std::max(0, length() - d.length()); i >= 0; --i) {
            const Whole step = d.times(tenTo(i));
            std::uint32_t digit = 0;
            while (rest.compare(step) >= 0) {
                rest = rest.minus(step);
                ++digit;
            }
            q = q.times(10).plus(Whole(digit));
        }
        return q;
    }
    // The value when it fits in 128 bits.
    std::optional<unsigned __int128> value() const {
        if (length() > 38) return std::nullopt;
        unsigned __int128 v = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) v = v * Base + m_limbs[i];
        return v;
    }

private:
    void trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
    }
    std::vector<std::uint32_t> m_limbs;
};

// Significant figures the worked period and frequency keep: well past the
// thirty or so the page writes, within what a decimal holds.
constexpr int Figures = 36;
// Decimals of the logarithm's fixed point.
constexpr int LogPlaces = 81;

// n / d × 10^-places, rounded half up to `Figures` significant figures; nothing
// where it does not fit a decimal.
std::optional<ExactDecimal> decimalOf(const Whole& n, const Whole& d, int places) {
    if (n.isZero() || d.isZero()) return std::nullopt;
    // Scaled so that the quotient has Figures + 1 or Figures + 2 digits.
    const int shift = Figures + 1 - (n.length() - d.length());
    const Whole q = shift >= 0 ? n.times(Whole::tenTo(shift)).over(d) : n.over(d.times(Whole::tenTo(-shift)));
    const int drop = q.length() - Figures;
    const std::optional<unsigned __int128> whole = q.value();
    if (!whole) return std::nullopt;
    unsigned __int128 p = 1;
    for (int i = 0; i < drop; ++i) p *= 10;
    const unsigned __int128 rounded = (*whole + p / 2) / p;
    const int placesLeft = shift - drop + places;
    if (placesLeft < 0) {
        // A whole value of more than the kept figures: its figures past them as
        // zeros, where they fit.
        unsigned __int128 v = rounded;
        for (int i = 0; i < -placesLeft; ++i) {
            if (v > (~static_cast<unsigned __int128>(0) >> 2) / 10) return std::nullopt;
            v *= 10;
        }
        return ExactDecimal(static_cast<ExactDecimal::Digits>(v), 0);
    }
    return ExactDecimal(static_cast<ExactDecimal::Digits>(rounded), placesLeft);
}

// A positive decimal's digits as a whole number.
Whole wholeOf(const ExactDecimal& x) { return Whole(static_cast<unsigned __int128>(x.digits())); }

// The typed value's decimal, from its digits as shown.
ExactDecimal typedExact(double v) { return workedexact::read(FormatTypedExact(v)).value_or(ExactDecimal::of(v)); }

// The period from the values as typed: C1 R1 time constants of the natural
// logarithm of the charge ratio r = (VBB - 2.5) / (VBB - .7 VBB - .6). Just
// above 19/7 V numerator and denominator all but cancel: r is 1 plus their
// difference, .7 VBB - 1.9, over the denominator, both worked exactly from
// VBB's figures, so that the logarithm is that of the figures shown and no
// binary noise is magnified into it. ln r is 2 atanh((r - 1) / (r + 1)), a
// series in (r - 1) / (r + 1), which stays below .54 for every VBB; it is
// summed in fixed point to `LogPlaces` decimals, and the period and the
// frequency are worked from it to `Figures` significant figures.
struct UjtPeriod {
    double seconds = 0;                     // for drawing
    std::optional<ExactDecimal> exact;      // the period
    std::optional<ExactDecimal> frequency;  // 1 / the period
};

std::optional<UjtPeriod> periodOf(double vbb, double r1, double c1) {
    namespace wx = workedexact;
    const wx::Exact v = typedExact(vbb);
    const wx::Exact excess = wx::difference(wx::product(ExactDecimal(7, 1), v), ExactDecimal(19, 1));
    if (!(excess.digits() > 0)) return std::nullopt;
    const wx::Exact denominator = wx::difference(wx::product(ExactDecimal(3, 1), v), ExactDecimal(6, 1));
    UjtPeriod p;
    p.seconds = c1 * r1 * std::log1p(wx::toDouble(excess) / wx::toDouble(denominator));
    const wx::Exact c = typedExact(c1), r = typedExact(r1);
    if (!(c.digits() > 0) || !(r.digits() > 0)) return p;
    // (r - 1) / (r + 1) = excess / (excess + 2 denominator).
    const wx::Exact below = wx::sum(excess, wx::product(ExactDecimal(2, 0), denominator));
    const int common = std::max(excess.places(), below.places());
    const Whole a = wholeOf(excess).times(Whole::tenTo(common - excess.places()));
    const Whole b = wholeOf(below).times(Whole::tenTo(common - below.places()));
    constexpr std::size_t Limbs = LogPlaces / 9;
    const Whole x = a.times(Whole::tenTo(LogPlaces)).over(b);
    const Whole x2 = x.times(x).droppingLimbs(Limbs);
    Whole sum = x, power = x;
    for (std::uint32_t k = 3; !(power = power.times(x2).droppingLimbs(Limbs)).isZero(); k += 2) sum = sum.plus(power.over(k));
    const Whole product = sum.times(2).times(wholeOf(c)).times(wholeOf(r));
    const int places = LogPlaces + c.places() + r.places();
    p.exact = decimalOf(product, Whole(1), places);
    if (p.exact) p.frequency = decimalOf(Whole::tenTo(places), product, 0);
    return p;
}

// 1 / t for a period as shown.
std::optional<ExactDecimal> reciprocal(const ExactDecimal& t) {
    if (!(t.digits() > 0)) return std::nullopt;
    return decimalOf(Whole::tenTo(t.places()), wholeOf(t), 0);
}

}  // namespace

std::optional<double> Oscillators::ujtPeriod(double vbb, double r1, double c1) {
    const std::optional<UjtPeriod> p = periodOf(vbb, r1, c1);
    return p ? std::optional<double>(p->seconds) : std::nullopt;
}

int Oscillators::etaStrokeX(int textX, const QString& upToN, int size) {
    // The right leg of the n that ends `upToN`, printed from textX: a short
    // stroke down from it makes the n read as eta.
    return textX + measureTextWidth(upToN, size, Plain) - 2;
}

void Oscillators::etaStroke(int textX, int textY, const QString& upToN, float length, OleColor colour, int size) {
    // From the foot of the n's leg, so that the stroke continues the leg
    // and never crosses the letter, at every size.
    float foot = static_cast<float>(textY) + 9;
    step([&] { foot = PrintTextInkRows(textY, QStringLiteral("n"), size, Plain).bottom; });
    line(static_cast<float>(etaStrokeX(textX, upToN, size)), foot, 0, length, colour);
}

// ---- The emitter characteristic ---------------------------------------------------------------

void Oscillators::DrawEmitterCharacteristic(int base) {
    const bool oscillatorPage = base != 240;
    commands(base + 10, 30, QStringLiteral("c0 d100 r180"));
    // The rise to the peak point and the fall into the negative-resistance
    // region, as 48 segments of a sine.
    float px = 0, py = 0;
    for (int i = 1; i <= 48; ++i) {
        const float y = 100 * std::sin(-0.017453292f * 3 * static_cast<float>(i));
        step([&] {
            DrawLine(0, static_cast<float>(base) + px, 130 + py, -1, static_cast<float>(base + i), 130 + y, 13, QString());
        });
        px = static_cast<float>(i);
        py = y;
    }
    step([&] {
        DrawCircle(0, static_cast<float>(base + 145), 60, 98, 13, 190 * 0.017453292f, 305 * 0.017453292f, 0.75f);
    });
    scripted(base - 10, 30, QStringLiteral("Vsub(E)"), 3);
    scripted(base + 180, 132, QStringLiteral("Isub(E)"), 8);
    text(currentXLess(oscillatorPage ? DrawXOffset : 0), 132, QStringLiteral("mA"), 8);
    for (int n = 1, x = base + 30; x <= 420; ++n, x += 17) text(x, 132, FormatValue(static_cast<double>(n), 0), 8);
    step([&] { DrawLine(oscillatorPage ? 3 : 2, static_cast<float>(base + 30), 25, 0, 0, 105, 7, QString()); });
    scripted(base + 40, 25, QStringLiteral("Vsub(Epeak)"), 13);
    if (!oscillatorPage) {
        text(310, 65, QStringLiteral("Negative resistance"), 8);
        text(350, 78, QStringLiteral("region"), 8);
    } else {
        scripted(285, 110, QStringLiteral("Vsub(EB1 sat)"), 0);
        step([] { DrawLine(3, 350, 118, 0, 200, 0, 7, QString()); });
    }
    text(base + 40, 150, QStringLiteral("UJT emitter characteristics"), 0);
}

// ---- Sub-topic 5 ------------------------------------------------------------------------------

void Oscillators::DrawUnijunctionTransistor() {
    const double vbb = SourceVoltage;
    // The results keep their places unless they end there (600.00mV for
    // 0.6000007V), and a current too small for microamperes takes the
    // prefix that shows it (100pA).
    // Both end: each is written whole, every digit its decimal has
    // (2.04398639V and 206.28377µA for a VBB of 2.0628377).
    const ExactDecimal vbbExact = typedExact(vbb);
    const QString vPeakText = workedfigures::wholeResult(
        workedexact::sum(ExactDecimal::of(JunctionDrop), workedexact::product(ExactDecimal::of(StandOff), vbbExact)), workedfigures::voltage);
    static_assert(BaseResistance == 10000, "VBB over RB1 + RB2 moves its point four places");
    const QString ib2Text = workedfigures::wholeResult(vbbExact.shifted(-4), workedfigures::current);
    // VBB as typed, never in an exponent.
    const QString vbbTyped = FormatTypedExact(vbb);

    // The structure: an N-type bar with its two bases and a P-type emitter.
    commands(175, 40, QStringLiteral("c4 l35 d90 c3 d90 r35"));
    largeDot(175, 40, 4);
    largeDot(175, 220, 3);
    text(155, 55, QStringLiteral("Base 2."), 4);
    text(155, 195, QStringLiteral("Base 1."), 3);
    line(120, 75, 40, 5, 4, "BF");
    line(120, 80, 40, 100, 14, "BF");
    line(120, 80, 40, 100, 1, "B");
    line(120, 180, 40, 5, 3, "BF");
    step([] { DrawCircle(-2, 120, 150, 15, 9, 0, 0, 2.25f); });
    step([] { DrawCircle(0, 120, 150, 15, 5, 0, 0, 2.25f); });
    line(50, 150, 70, 0, 9);
    largeDot(50, 150, 9);
    text(50, 130, QStringLiteral("Emitter"), 9);
    text(50, 155, QStringLiteral("P type"), 9);
    text(170, 140, QStringLiteral("N type"), 1);
    text(170, 155, QStringLiteral("Silicon Bar"), 1);
    text(20, 185, QStringLiteral("PN junction"), 5);
    line(180, 137, -40, -20, 1);
    line(80, 185, 45, -40, 5);

    // The symbol.
    commands(510, 20, QStringLiteral("c4 d30 l30 d20 c9 nl40 c3 d10 r30 d30"));
    largeDot(510, 20, 4);
    largeDot(445, 70, 9);
    largeDot(510, 110, 3);
    scripted(520, 15, QStringLiteral("Bsub(2)"), 4);
    scripted(520, 105, QStringLiteral("Bsub(1)"), 3);
    text(440, 55, QStringLiteral("E"), 9);
    step([] { DrawArrowRight(480, 70, 9, 6); });
    line(480, 41, 3, 45, 0, "BF");
    text(510, 60, QStringLiteral("Symbol."), 0);

    // The equivalent circuit.
    step([] { DrawResistorVertical(400, 190, QStringLiteral("B2 = 3kOhms"), 4, 0); });
    step([] { DrawResistorVertical(400, 240, QStringLiteral("B1 = 7kOhms"), 3, 0); });
    commands(300, 245, QStringLiteral("c0 r45 u10 m20,10 u10 d20 u10 m-20,10 u10 br20 r35 bu56 r140 bd106 l240 "));
    largeDot(300, 245, 2);
    largeDot(300, 295, 2);
    largeDot(540, 189, 6);
    largeDot(540, 295, 6);
    marker(300, 290, 13, 2, QStringLiteral("Vsub(E)"));
    marker(540, 290, 40, 6, QStringLiteral("Vsub(BB)"));
    text(260, 220, QStringLiteral("PN junction Vd = .6V"), 5);
    dots({{400, 245}, {400, 295}});
    step([] { DrawHorizontalDimension(410, 175, 60, 1, QStringLiteral("IB2"), 0, -1); });
    step([] { DrawHorizontalDimension(320, 263, 25, 1, QStringLiteral("IE"), 0, -1); });
    text(350, 300, QStringLiteral("UJT equivalent circuit"), 0);

    DrawEmitterCharacteristic(240);

    // The formulas, the n of the stand-off ratio stroked to read as eta.
    step([] {
        DrawFraction(-20, 240, 8, QStringLiteral("Intrinsic stand-off ratio ( n )"), 12, -1, QStringLiteral("RB1"),
                     QStringLiteral("RB1 + RB2"), Plain);
    });
    text(currentXLess(0) + 10, 240, QStringLiteral(" = .7"), 12);
    etaStroke(-20, 240, QStringLiteral("Intrinsic stand-off ratio ( n"), 3, 12);
    // The peak point's line ends a blank short of VE's label (from x 300): a line too
    // long for that starts further left, as far as the column of the lines
    // above and below it (x -20), and one too long even from there is
    // written a size or two smaller, every figure kept.
    const QString peakLine = QStringLiteral("= Vd + (n ") + Times + QStringLiteral(" VBB) = ") + vPeakText;
    const QString peakName = QStringLiteral("Vsub(Epeak)");
    int peakLeft = 10, peakSize = 8;
    step([&] {
        const auto lineWidth = [&](int size) { return SubSupTextWidth(peakName, 8, Plain) + PrintTextWidth(peakLine, size, Plain); };
        constexpr int LabelLeft = 300 - 10;
        peakLeft = std::clamp(LabelLeft - lineWidth(8), -20, 10);
        while (peakSize > 6 && peakLeft + lineWidth(peakSize) > LabelLeft) --peakSize;
    });
    scripted(peakLeft, 270, peakName, 13);
    const int peakX = currentXLess(DrawXOffset);
    text(peakX, 270, peakLine, 13, peakSize);
    etaStroke(peakX, 270, QStringLiteral("= Vd + (n"), 3, 13, peakSize);
    step([] {
        DrawFraction(-20, 295, 8, QStringLiteral("IB2"), 1, -1, QStringLiteral("VBB"), QStringLiteral("RB1 + RB2"), Plain);
    });
    text(currentXLess(0) + 10, 295, QStringLiteral(" = ") + ib2Text, 1);

    drawWorkedSheet(148, [&] {
        step([] {
            DrawFraction(10, 30, 8, QStringLiteral("Intrinsic stand-off ratio ( n )"), 9, -1, QStringLiteral("7000"),
                         QStringLiteral("7000 + 3000"), Plain);
        });
        text(currentXLess(0) + 10, 30, QStringLiteral(" = .7"), 9);
        etaStroke(10, 30, QStringLiteral("Intrinsic stand-off ratio ( n"), 6, 9);
        scripted(10, 60, QStringLiteral("Vsub(Epeak)"), 9);
        text(currentXLess(0) + 10, 60,
             QStringLiteral("= .6 + (.7 ") + Times + u' ' + vbbTyped + QStringLiteral(") = ") + vPeakText, 9);
        step([&] {
            DrawFraction(10, 90, 8, QStringLiteral("IB2"), 9, -1, vbbTyped, QStringLiteral("7000 + 3000"), Plain);
        });
        text(currentXLess(0) + 10, 90, QStringLiteral(" = ") + ib2Text, 9);
    });
}

// ---- Sub-topic 6 ------------------------------------------------------------------------------

void Oscillators::PlotChargeCycle(std::int16_t& x) {
    platform::PictureBox& surface = CurrentSurface();
    const float scale = DrawYScale;
    // The capacitor charges through R1 towards the peak point ...
    for (float s = 0; s <= 1.6f; s += 0.01f) {
        const float v = 9 - (-std::pow(10.0f, -s) + 1);
        surface.PSet(x + 30 * s, (25 * v + v) * scale, platform::qbColor(11));
    }
    x = static_cast<std::int16_t>(std::lround(surface.CurrentX()));
    // ... and discharges through the UJT much faster.
    for (float s = 0; s <= 1.6f; s += 0.01f) {
        const float v = 10 - (std::pow(10.0f, -s) + 1);
        surface.PSet(x + 4 * s, 26 * v * scale, platform::qbColor(1));
    }
}

namespace {

// Where the circuit does not oscillate C1 charges through R1 from 0 towards
// its final voltage, VBB, and the UJT fires only if C1 reaches the peak
// point VEpeak = .7 VBB + .6 on the way: that is, only above 2V. Up to 2V
// C1 levels off at VBB, below or at the peak point, and the UJT never fires.
// Above 2V, up to 19/7V, C1 reaches the peak point and the UJT fires, but
// the peak point is not above the saturation level (2.5V) to which the UJT
// would discharge C1: C1 is not discharged, the UJT stays on and passes
// R1's current through Rout, a steady output. No pulses, no period.
// The two levels stand to one scale, the higher 45 units above 0V.
void drawWithoutCycles(double vbb) {
    namespace wx = workedexact;
    const double peak = StandOff * vbb + JunctionDrop;
    const bool fires = wx::difference(typedExact(vbb), ExactDecimal(2, 0)).digits() > 0;
    const double top = std::max(vbb, peak);
    const auto levelY = [&](double v) { return static_cast<float>(240 - 45 * v / top); };
    const float peakY = levelY(peak), finalY = levelY(vbb);

    commands(340, 180, QStringLiteral("c0 d60 r170"));
    step([] { DrawArrowUp(340, 180, 0, 6); });
    step([] { DrawArrowRight(510, 240, 0, 7); });
    text(515, 233, QStringLiteral("Time"), 0);
    text(350, 180, QStringLiteral("Voltage across C1"), 0);
    // The final voltage and the peak point, each named left of the axis: the
    // higher level's name above its line, the lower one's below its own.
    step([&] { DrawLine(2, 340, finalY, 0, 170, 0, 6, QString()); });
    step([&] { DrawLine(3, 340, peakY, 0, 170, 0, 13, QString()); });
    const bool peakHigher = peakY <= finalY;
    const auto name = [&](float y, bool higher, const QString& label, OleColor colour) {
        int width = 0;
        step([&] { width = SubSupTextWidth(label, 8, Plain); });
        scripted(336 - width, static_cast<int>(std::lround(higher ? y - 11 : y + 1)), label, colour);
    };
    name(finalY, !peakHigher, QStringLiteral("Vsub(BB)"), 6);
    name(peakY, peakHigher, QStringLiteral("Vsub(Epeak)"), 13);

    // C1's voltage, 170 units of time: towards VBB with a time constant of 40
    // units where it never reaches the peak point; where it does, with the
    // time constant that brings it there at 100 units, and held there after.
    // (A supply a hair above 2V leaves a gap below double precision: the
    // curve then rises at once and reaches the peak point at 100 all the same.)
    double timeConstant = 40;
    if (fires) {
        const double ratio = std::log(vbb / (vbb - peak));
        timeConstant = std::isfinite(ratio) && ratio > 0 ? 100 / ratio : 2.5;
    }
    const double firing = fires ? 100 : 170;
    const auto charge = [&](double s) { return vbb * (1 - std::exp(-s / timeConstant)); };
    for (int s = 0; s < 170; s += 2) {
        const double a = std::min<double>(s, firing), b = std::min<double>(s + 2, firing);
        const float y1 = s < firing ? levelY(charge(a)) : peakY;
        const float y2 = s + 2 <= firing ? levelY(charge(b)) : peakY;
        step([&] { DrawLine(0, static_cast<float>(340 + s), y1, -1, static_cast<float>(342 + s), y2, 11, QString()); });
    }

    // The output: nothing across Rout until the UJT fires, then R1's current
    // for as long as it stays on.
    if (fires) commands(340, 280, QStringLiteral("c4 r100 u20 r70"));
    else commands(340, 280, QStringLiteral("c4 r170"));
    scripted(350, 290, QStringLiteral("Output developed across Rsub(out)"), 4);
}

}  // namespace

void Oscillators::DrawUjtOscillator() {
    const double vbb = SourceVoltage, r1 = ResistanceR, c1 = CapacitanceC;

    // The circuit.
    commands(110, 80, QStringLiteral("c0 d30 l30 d20 nl37 d10 r30 d30"));
    line(80, 101, 3, 45, 0, "BF");
    step([] { DrawArrowRight(80, 130, 0, 6); });
    text(60, 115, QStringLiteral("E"), 0);
    scripted(120, 75, QStringLiteral("Bsub(2)"), 0);
    scripted(120, 165, QStringLiteral("Bsub(1)"), 0);
    text(120, 110, QStringLiteral("Vd = .6V"), 8);
    text(120, 122, QStringLiteral("n = .7"), 8);
    commands(200, 25, QStringLiteral("c0 l90 nd60 l65 d20 bd40 d90 bd40 d20 r65 nr90 u20 bu55 r50"));
    largeDot(160, 160, 4);
    text(140, 140, QStringLiteral("Output"), 4);
    commands(50, 185, QStringLiteral("y2 c1 u35 r47 d80"));
    step([] { DrawArrowDown(97, 230, 1, 6); });
    commands(25, 30, QStringLiteral("y2 c11 d180"));
    step([] { DrawArrowDown(25, 210, 11, 6); });
    largeDot(200, 25, 6);
    largeDot(200, 234, 6);
    marker(200, 229, 93, 6, QStringLiteral("Vsub(BB)"));
    step([&] { DrawResistorVertical(45, 35, QStringLiteral("1"), 9, r1); });
    // C1's value stands beside it, inside the dotted discharge path (x 97);
    // a value too wide for that room goes on two rows, its number over its
    // unit.
    step([&] { DrawCapacitorVertical(45, 170, QStringLiteral("1"), 5, c1, false); });
    step([&] {
        const QString value = FormatCapacitance(c1);
        const int room = 97 - 60 - static_cast<int>(std::ceil(3 * CurrentSurface().unitsPerPixelX()));
        qsizetype unit = value.size();
        while (unit > 0 && value[unit - 1].isLetter()) --unit;
        if (PrintTextWidth(value, 7, Plain) <= room || unit == 0 || unit == value.size()) {
            PrintText(60, 198, value, 5, 7, Plain);
        } else {
            PrintText(60, 198, value.left(unit), 5, 7, Plain);
            PrintText(60, 206, value.mid(unit), 5, 7, Plain);
        }
    });
    step([] { DrawResistorVertical(110, 170, QStringLiteral("out"), 9, 250); });
    step([] { DrawGround(150, 235); });
    dots({{45, 130}, {150, 235}, {110, 25}, {110, 160}, {110, 235}});

    // The capacitor's voltage and the output: where the circuit oscillates
    // an illustration, the same for all values; where it does not, what C1
    // does instead.
    const std::optional<UjtPeriod> worked = periodOf(vbb, r1, c1);
    if (worked) {
        // Three charge and discharge cycles of C1 between the saturation
        // level and the peak point, and the output pulse of each discharge.
        commands(340, 180, QStringLiteral("c0 d60 r170 bu5 y3 c8 l170"));
        step([] { DrawArrowUp(340, 180, 0, 6); });
        step([&] {
            std::int16_t x = static_cast<std::int16_t>(DrawXOffset + 340);
            PlotChargeCycle(x);
            for (int k = 0; k < 2; ++k) {
                x = static_cast<std::int16_t>(std::lround(CurrentSurface().CurrentX()));
                PlotChargeCycle(x);
            }
        });
        step([] { DrawArrowRight(510, 240, 0, 7); });
        text(515, 233, QStringLiteral("Time"), 0);
        text(350, 180, QStringLiteral("Voltage across C1"), 0);
        scripted(285, 225, QStringLiteral("Vsub(EB1 sat)"), 0);
        commands(340, 280, QStringLiteral("c4 r49 u20 r5 d20 r49 u20 r5 d20 r49 u20 r5 d20 r5"));
        scripted(350, 290, QStringLiteral("Output developed across Rsub(out)"), 4);
        step([] { DrawHorizontalDimension(400, 260, 18, 12, QStringLiteral("t"), -1, -1); });
    } else {
        drawWithoutCycles(vbb);
    }

    DrawEmitterCharacteristic(340);

    // The period and the frequency, where the circuit oscillates at all.
    // Both worked to every figure written, however large the frequency
    // (1071428571429500000000.00GHz); the double period only draws.
    const std::optional<double> t = worked ? std::optional<double>(worked->seconds) : std::nullopt;
    QString frequencyText;
    // The frequency keeps its places unless it ends there.
    const auto frequencyOf = [](const std::optional<ExactDecimal>& f, double approx) {
        return f ? workedfigures::exactResult(*f, workedfigures::frequency)
                 : workedfigures::result(approx, workedfigures::frequency);
    };
    // A period too short for microseconds takes the prefix that shows it.
    QString tText;
    if (t) step([&] { tText = worked->exact ? workedfigures::exactResult(*worked->exact, workedfigures::time) : workedfigures::time(*t); });
    if (t) step([&] { frequencyText = frequencyOf(worked->frequency, 1 / *t); });
    // The period's line ends short of the "t" marked over the output pulses
    // (from x 382): a long period starts it further left, as far as -20.
    const QString tHead = QStringLiteral("t = C1 ") + Times + QStringLiteral(" R1 ") + Times + QStringLiteral(" Logsub( e)");
    const QString tNumerator = QStringLiteral("VBB - VEB1sat");
    const QString tDenominator = QStringLiteral("VBB - n ") + Times + QStringLiteral(" VBB - Vd");
    // Where it does not oscillate the period's formula ends with its
    // bracket: the frequency's row says why, clear of the pulses.
    const QString tEnd = t ? QStringLiteral(") = ") + tText : QStringLiteral(")");
    // A period too long for the line even from -20 is written a size
    // smaller, every figure kept.
    int tStart = 10;
    int tEndSize = 8;
    step([&] {
        const int head = SubSupTextWidth(tHead, 8, Plain) + FractionWidth(8, QStringLiteral("("), 0, tNumerator, tDenominator, Plain) + 5;
        const int end = 382 - static_cast<int>(std::ceil(3 * CurrentSurface().unitsPerPixelX()));
        if (!t) return;
        if (end - head - PrintTextWidth(tEnd, 8, Plain) < -20) tEndSize = 7;
        tStart = std::max(-20, std::min(10, end - head - PrintTextWidth(tEnd, tEndSize, Plain)));
    });
    scripted(tStart, 260, tHead, 12);
    step([&] {
        DrawFraction(currentXLess(DrawXOffset), 260, 8, QStringLiteral("("), 12, 0, tNumerator, tDenominator, Plain);
    });
    if (t) {
        text(currentXLess(0) + 5, 260, tEnd, 12, tEndSize);
        step([] { DrawFraction(-20, 290, 8, QStringLiteral("Frequency"), 2, -1, QStringLiteral("1"), QStringLiteral("t"), Plain); });
        text(currentXLess(0) + 10, 290, QStringLiteral(" = ") + frequencyText, 2);
    } else {
        text(currentXLess(0) + 5, 260, tEnd, 12);
        // The note wraps at its words to end short of the output pulses and
        // their label (from x 340), a row of 13 a line.
        const QStringList words = (QStringLiteral("Frequency: none, ") + NoOscillation + u'.').split(u' ');
        QStringList rows{QString()};
        step([&] {
            for (const QString& word : words) {
                const QString longer = rows.back().isEmpty() ? word : rows.back() + u' ' + word;
                if (!rows.back().isEmpty() && -20 + PrintTextWidth(longer, 8, Plain) > 340 - 8) rows << word;
                else rows.back() = longer;
            }
        });
        if (rows.size() == 1 && rows.front().isEmpty()) rows.front() = words.join(u' ');
        for (int k = 0; k < rows.size(); ++k) text(-20, 290 + 13 * k, rows[k], 2);
    }

    // The period in seconds with as many places as make the frequency shown,
    // and never fewer than its text in ms or µs holds; its text in ms or µs
    // is its rounding (0.00001742498 = 17.42µs, never 0.000017425 = 17.42µs).
    QString periodShown;
    if (t && worked->exact) {
        const ExactDecimal& exact = *worked->exact;
        const int fewest = std::max(0, DecimalPlaces(PlainOfUnitText(tText, *t)));
        for (int places = fewest; places <= fewest + 40; ++places) {
            const workedexact::Rounded shown = workedexact::rounded(exact, places);
            periodShown = shown.text();
            if (shown.exact ||
                (frequencyOf(reciprocal(shown.value), 1 / workedexact::toDouble(shown.value)) == frequencyText &&
                 workedfigures::roundsTo(periodShown, tText)))
                break;
        }
    } else if (t) {
        periodShown = PlacesThatHold(*t, DecimalPlaces(PlainOfUnitText(tText, *t)), [&](const QString& shown) {
            return frequencyOf(std::nullopt, 1 / WorkedNumber(shown)) == frequencyText &&
                   workedfigures::roundsTo(shown, tText);
        });
    }
    drawWorkedSheet(148, [&] {
        if (t) {
            // The typed values plain, as the period is, never in an exponent.
            const auto typedPlain = [](double v) { return FormatTypedExact(v); };
            const QString v = typedPlain(vbb);
            scripted(10, 30,
                     QStringLiteral("t = ") + typedPlain(c1) + u' ' + Times + u' ' + typedPlain(r1) + u' ' + Times +
                         QStringLiteral(" Logsub( e)"),
                     9);
            step([&] {
                DrawFraction(currentXLess(0) + 10, 30, 8, QStringLiteral("("), 9, 0, v + QStringLiteral(" - 2.5V"),
                             v + QStringLiteral(" - .7 ") + Times + u' ' + v + QStringLiteral(" - .6"), Plain);
            });
            text(currentXLess(0) + 5, 30, QStringLiteral(") = ") + periodShown + QStringLiteral(" = ") + tText, 9);
        } else {
            text(10, 30,
                 QStringLiteral("t: ") + NoOscillation + QStringLiteral("; it needs VBB above 19/7 V (") +
                     FormatVoltage(LowestOscillatingVbb) + QStringLiteral(")."),
                 9);
        }
        scripted(10, 60, QStringLiteral("Natural Log sub(e) = Log"), 9);
        scripted(currentXLess(0), 63, QStringLiteral("2.71828"), 9);
        if (t) {
            step([&] { DrawFraction(10, 90, 8, QStringLiteral("Frequency"), 9, -1, QStringLiteral("1"), periodShown, Plain); });
            text(currentXLess(0) + 10, 90, QStringLiteral(" = ") + frequencyText, 9);
        } else {
            text(10, 90, QStringLiteral("Frequency: none, ") + NoOscillation + u'.', 9);
        }
    });
}

}  // namespace tavimo
