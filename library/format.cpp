#include "library/format.h"
#include "library/formatexact.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "platform/shownfigures.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace tavimo {

namespace {

using platform::Format;
using platform::numberText;

constexpr QChar MicroSign = u'\u00B5';
constexpr QChar SquaredSign = u'\u00B2';
constexpr QChar CubedSign = u'\u00B3';
constexpr QChar DegreeSign = u'\u00B0';
constexpr QChar PoundSign = u'\u00A3';

// Rounds a scaled value to single precision; beyond the single range is an overflow.
float toSingle(double v) {
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        platform::raiseError(platform::err::Overflow);
    return static_cast<float>(v);
}

// A scaled value kept in the precision it was given: a single is rounded to
// single precision, a double (a typed value) keeps every digit. Either way,
// beyond the single range is an overflow.
float scaledTo(float, double v) { return toSingle(v); }
double scaledTo(double, double v) {
    toSingle(v);
    return v;
}

bool isWhole(float v) { return std::floor(v) == v; }

// How a formatter treats a negative value.
enum class Sign {
    Magnitude,  // the sign is dropped
    Minus,      // "-" in front of the whole text, the number being the magnitude's
    Signed      // the value itself is ranged and written in the "(-" form
};

// One unit range: it starts at `from` (at or above it, or strictly above it when
// not `inclusive`) and runs up to the next range's start.
struct Range {
    double from;  // the decimal bound; a single is ranged against its nearest single
    bool inclusive;
    double multiply;
    double divide;
    QString unit;
};

constexpr double Lowest = -std::numeric_limits<double>::infinity();

// The bound in the value's own precision.
float boundFor(float, double bound) { return static_cast<float>(bound); }
double boundFor(double, double bound) { return bound; }

template <class T>
QString scaled(T value, Sign sign, std::initializer_list<Range> ranges, Flag plain = 0) {
    const bool negative = value < 0;
    const T m = sign == Sign::Signed ? value : std::fabs(value);
    const Range* chosen = ranges.begin();
    for (const Range& r : ranges) {
        const T bound = boundFor(m, r.from);
        if (r.inclusive ? m >= bound : m > bound) chosen = &r;
    }
    const T number = scaledTo(m, static_cast<double>(m) * chosen->multiply / chosen->divide);
    QString text = FormatValue(number, plain) + chosen->unit;
    if (sign == Sign::Minus && negative) text.prepend(u'-');
    return text;
}

Range below(double multiply, const QString& unit) { return {Lowest, true, multiply, 1.0, unit}; }
Range from(double bound, double multiply, double divide, const QString& unit) {
    return {bound, true, multiply, divide, unit};
}
Range above(double bound, double multiply, double divide, const QString& unit) {
    return {bound, false, multiply, divide, unit};
}

// The micro, milli and whole-unit ranges shared by many electrical quantities.
template <class T>
QString microMilliUnit(T value, Sign sign, const QString& unit) {
    return scaled(value, sign,
                  {below(1e6, MicroSign + unit), from(1e-3, 1e3, 1, QLatin1Char('m') + unit),
                   from(1.0, 1, 1, unit)});
}

QString negativeInBrackets(bool negative, const QString& text) {
    return negative ? QStringLiteral("(-") + text + u')' : text;
}

}  // namespace

namespace {

// Whether a magnitude ends within `places` decimals: its decimal rounded
// there is itself, to what the arithmetic that made it leaves of it (a part
// in a million of a single, a few units of the last place it keeps, as fifty
// steps of a fiftieth leave of a whole; far less of a double).
bool endsWithin(float m, int places) {
    const double d = platform::decimalOf(m);
    return std::fabs(platform::roundShown(m, places) - d) <= 1e-6 * d;
}
bool endsWithin(double m, int places) { return std::fabs(platform::roundShown(m, places) - m) <= 1e-10 * m; }

// A number text with its exponent written out as places: "1.5E-07" reads
// "0.00000015" and "1.234568E+07" reads "12345680". A student copies a figure
// as it stands, so a figure never carries an exponent.
QString withoutExponent(const QString& text) {
    const qsizetype e = text.indexOf(u'E');
    if (e < 0) return text;
    QString mantissa = text.left(e);
    const bool negative = mantissa.startsWith(u'-');
    if (negative) mantissa.remove(0, 1);
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype whole = point < 0 ? mantissa.size() : point;
    const QString digits = QString(mantissa).remove(u'.');
    const qsizetype pointAt = whole + text.mid(e + 1).toInt();  // digits before the point
    QString out;
    if (pointAt <= 0) {
        out = QStringLiteral("0.") + QString(-pointAt, u'0') + digits;
    } else if (pointAt >= digits.size()) {
        out = digits + QString(pointAt - digits.size(), u'0');
    } else {
        out = digits.left(pointAt) + u'.' + digits.mid(pointAt);
    }
    return negative ? u'-' + out : out;
}

// The common number text of a magnitude, rounded halves away from zero on
// its exact decimal. A figure keeps its places unless the value ends there:
// 3 is "3" but 3.0035 is "3.00", 0.05 is "0.05" but 0.0501 is "0.050".
template <class T>
static QString commonText(T m) {
    QString text = Format(m, QStringLiteral("0.00"));
    if (text.endsWith(QLatin1String(".00")) && endsWithin(m, 0)) text.chop(3);
    if (platform::Val(text) < 0.1) {
        text = Format(m, QStringLiteral("0.###"));
        const qsizetype point = text.indexOf(u'.');
        const int places = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
        if (places < 3 && !endsWithin(m, places)) text = Format(m, QStringLiteral("0.000"));
        if (platform::Val(text) < 0.0001) {
            // Too small for three places: its own digits, with the 0 before
            // the point that every other figure has (0.0004, 0.00001).
            text = withoutExponent(numberText(m));
            if (text.startsWith(u'.')) text.prepend(u'0');
        }
    }
    return text;
}

}  // namespace

template <class T>
static QString valueText(T value, Flag plain) {
    const T m = std::fabs(value);
    const QString text = plain ? withoutExponent(numberText(m)) : commonText(m);
    return negativeInBrackets(value < 0, text.trimmed());
}

QString FormatValueExact(double value) {
    return negativeInBrackets(value < 0, commonText(std::fabs(value)).trimmed());
}

QString FormatTypedExact(double value) {
    const double m = std::fabs(value);
    QString digits = commonText(m).trimmed();
    if (platform::Val(digits) != m) {
        // A capacitance typed to fourteen places of a microfarad has twenty
        // in farads.
        digits = Format(m, QStringLiteral("0.") + QString(30, u'#'));
        if (digits.endsWith(u'.')) digits.chop(1);
    }
    return negativeInBrackets(value < 0, digits);
}

QString FormatInteger(std::int32_t n) { return QString::number(n); }

// ---- SI-prefix formatters -------------------------------------------------

template <class T>
static QString resistanceText(T value) {
    return scaled(value, Sign::Magnitude,
                  {below(1, QStringLiteral("R")), from(1e3, 1, 1e3, QStringLiteral("k")),
                   from(1e6, 1, 1e6, QStringLiteral("M")), from(1e9, 1, 1e9, QStringLiteral("G")),
                   from(1e12, 1, 1e12, QStringLiteral("T"))});
}

template <class T>
static QString frequencyText(T value, Flag plain) {
    return scaled(value, Sign::Magnitude,
                  {below(1, QStringLiteral("Hz")), from(1e3, 1, 1e3, QStringLiteral("kHz")),
                   from(1e6, 1, 1e6, QStringLiteral("MHz")), from(1e9, 1, 1e9, QStringLiteral("GHz"))},
                  plain);
}

template <class T>
static QString bytesText(T value) {
    return scaled(value, Sign::Magnitude,
                  {below(1, QStringLiteral("bytes")), from(1e3, 1, 1e3, QStringLiteral("Kbytes")),
                   from(1e6, 1, 1e6, QStringLiteral("Mbytes")),
                   from(1e9, 1, 1e9, QStringLiteral("Gbytes"))});
}

template <class T>
static QString currentText(T value) { return microMilliUnit(value, Sign::Minus, QStringLiteral("A")); }

template <class T>
static QString transconductanceText(T value) {
    return microMilliUnit(value, Sign::Minus, QStringLiteral("A/V"));
}

template <class T>
static QString chargeCapacityText(T value) {
    return microMilliUnit(value, Sign::Minus, QStringLiteral("Ah"));
}

template <class T>
static QString voltageText(T value) {
    return scaled(value, Sign::Minus,
                  {below(1e6, MicroSign + u'V'), from(1e-3, 1e3, 1, QStringLiteral("mV")),
                   from(1.0, 1, 1, QStringLiteral("V")), from(1e3, 1, 1e3, QStringLiteral("kV"))});
}

template <class T>
static QString apparentPowerText(T value) {
    // Exactly a thousandth still reads in micro-volt-amperes ("1000µVA").
    return scaled(value, Sign::Minus,
                  {below(1e6, MicroSign + QStringLiteral("VA")), above(1e-3, 1e3, 1, QStringLiteral("mVA")),
                   from(1.0, 1, 1, QStringLiteral("VA")), from(1e3, 1, 1e3, QStringLiteral("kVA")),
                   from(1e6, 1, 1e6, QStringLiteral("MVA"))});
}

template <class T>
static QString powerText(T value) {
    return scaled(value, Sign::Magnitude,
                  {below(1e6, MicroSign + u'W'), from(1e-3, 1e3, 1, QStringLiteral("mW")),
                   from(1.0, 1, 1, QStringLiteral("W")), from(1e3, 1, 1e3, QStringLiteral("kW"))});
}

template <class T>
static QString energyText(T value) { return microMilliUnit(value, Sign::Magnitude, QStringLiteral("J")); }

template <class T>
static QString fluxText(T value) { return microMilliUnit(value, Sign::Magnitude, QStringLiteral("Wb")); }

template <class T>
static QString inductanceText(T value) { return microMilliUnit(value, Sign::Signed, QStringLiteral("H")); }

template <class T>
static QString capacitanceText(T value) {
    // No unit above the microfarad: one farad reads "1000000µF".
    return scaled(value, Sign::Signed,
                  {below(1e12, QStringLiteral("pF")), from(1e-9, 1e9, 1, QStringLiteral("nF")),
                   from(1e-6, 1e6, 1, MicroSign + u'F')});
}

namespace {
constexpr float SecondsPerMinute = 60;
constexpr float SecondsPerHour = 3600;
}  // namespace

template <class T>
static QString timeText(T value) {
    // Exactly one second still reads in milliseconds ("1000ms").
    return scaled(value, Sign::Magnitude,
                  {below(1e6, MicroSign + u's'), from(1e-3, 1e3, 1, QStringLiteral("ms")),
                   above(1.0, 1, 1, QStringLiteral("s")),
                   from(SecondsPerMinute, 1, SecondsPerMinute, QStringLiteral("mins")),
                   from(SecondsPerHour, 1, SecondsPerHour, QStringLiteral("hours"))});
}

double SecondsPerTimeUnit(const QString& unit) {
    if (unit == QLatin1String("mins")) return SecondsPerMinute;
    if (unit == QLatin1String("hours")) return SecondsPerHour;
    return 1;
}

template <class T>
static QString massText(T value) {
    return scaled(value, Sign::Magnitude, {below(1, QStringLiteral("g")), from(1e3, 1, 1e3, QStringLiteral("kg"))});
}

template <class T>
static QString forceText(T value) {
    return scaled(value, Sign::Magnitude, {below(1, QStringLiteral("N")), from(1e3, 1, 1e3, QStringLiteral("kN"))});
}

template <class T>
static QString lengthText(T value) {
    return scaled(value, Sign::Signed,
                  {below(1, QStringLiteral("cm")), from(100.0, 1, 100, QStringLiteral("m")),
                   from(100000.0, 1, 100000, QStringLiteral("km"))});
}

template <class T>
static QString velocityText(T value) {
    return scaled(value, Sign::Signed,
                  {below(1, QStringLiteral("cm/s")), from(100.0, 1, 100, QStringLiteral("m/s")),
                   from(100000.0, 1, 100000, QStringLiteral("km/s"))});
}

template <class T>
static QString areaText(T value) {
    return scaled(value, Sign::Signed,
                  {below(1, QStringLiteral("cm") + SquaredSign), from(10000.0, 1, 10000, QLatin1Char('m') + SquaredSign)});
}

// ---- Fixed units ----------------------------------------------------------

template <class T>
static QString volumeText(T value) { return FormatValue(value) + QStringLiteral("cm") + CubedSign; }
template <class T>
static QString densityText(T value) { return FormatValue(value) + QStringLiteral("g/cm") + CubedSign; }
template <class T>
static QString speedText(T value) { return FormatValue(value) + QStringLiteral("mph"); }
template <class T>
static QString distanceText(T value) { return FormatValue(value) + QStringLiteral("miles"); }

// ---- Number texts of their own --------------------------------------------

QString FormatDecimal(float value, Flag twoDecimals) {
    const float m = std::fabs(value);
    const QString number = isWhole(m) || twoDecimals ? FormatValue(m) : Format(m, QStringLiteral("0.0#######"));
    return negativeInBrackets(value < 0, number);
}

QString FormatTemperature(float value, Flag celsius) {
    const float m = std::fabs(value);
    const QString number = isWhole(m) ? FormatValue(m) : Format(m, QStringLiteral("0.00"));
    return negativeInBrackets(value < 0, number) + DegreeSign + (celsius ? u'C' : u'F');
}

QString FormatAngle(float value) {
    const QString number = isWhole(value) ? platform::Str(value) : Format(value, QStringLiteral("0.00"));
    return number + DegreeSign;
}

QString FormatMoney(float value) {
    if (value == 0) return QString();
    return PoundSign + Format(value, QStringLiteral("#0.00"));
}

QString FormatScientific(float value) { return Format(value, QStringLiteral("Scientific")); }

// ---- Digit texts ----------------------------------------------------------

QString FormatBinaryNumber(std::int32_t n) {
    constexpr std::int32_t Largest = 1111111111;
    if (n > Largest) n = Largest;
    return (QStringLiteral("000000000") + QString::number(n)).right(8);
}

QString FormatMixedBinary(const QString& binaryText) { return binaryText.right(14); }

QString FormatOctal(float value) { return platform::Str(value) + u'o'; }

QString FormatHexadecimal(const QString& hexText) { return hexText.toUpper() + u'h'; }

QString FormatHexFixedWidth(const QString& hexText) {
    return (QStringLiteral("00") + hexText).right(HexDigits).toUpper() + u'h';
}

// ---- Each unit formatter in single and in double precision ---------------

QString FormatResistance(float value) { return resistanceText(value); }
QString FormatResistance(double value) { return resistanceText(value); }
QString FormatFrequency(float value, Flag plain) { return frequencyText(value, plain); }
QString FormatFrequency(double value, Flag plain) { return frequencyText(value, plain); }
QString FormatBytes(float value) { return bytesText(value); }
QString FormatBytes(double value) { return bytesText(value); }
QString FormatCurrent(float value) { return currentText(value); }
QString FormatCurrent(double value) { return currentText(value); }
QString FormatTransconductance(float value) { return transconductanceText(value); }
QString FormatTransconductance(double value) { return transconductanceText(value); }
QString FormatChargeCapacity(float value) { return chargeCapacityText(value); }
QString FormatChargeCapacity(double value) { return chargeCapacityText(value); }
QString FormatVoltage(float value) { return voltageText(value); }
QString FormatVoltage(double value) { return voltageText(value); }
QString FormatApparentPower(float value) { return apparentPowerText(value); }
QString FormatApparentPower(double value) { return apparentPowerText(value); }
QString FormatPower(float value) { return powerText(value); }
QString FormatPower(double value) { return powerText(value); }
QString FormatEnergy(float value) { return energyText(value); }
QString FormatEnergy(double value) { return energyText(value); }
QString FormatFlux(float value) { return fluxText(value); }
QString FormatFlux(double value) { return fluxText(value); }
QString FormatInductance(float value) { return inductanceText(value); }
QString FormatInductance(double value) { return inductanceText(value); }
QString FormatCapacitance(float value) { return capacitanceText(value); }
QString FormatCapacitance(double value) { return capacitanceText(value); }
QString FormatTime(float value) { return timeText(value); }
QString FormatTime(double value) { return timeText(value); }
QString FormatMass(float value) { return massText(value); }
QString FormatMass(double value) { return massText(value); }
QString FormatForce(float value) { return forceText(value); }
QString FormatForce(double value) { return forceText(value); }
QString FormatLength(float value) { return lengthText(value); }
QString FormatLength(double value) { return lengthText(value); }
QString FormatVelocity(float value) { return velocityText(value); }
QString FormatVelocity(double value) { return velocityText(value); }
QString FormatArea(float value) { return areaText(value); }
QString FormatArea(double value) { return areaText(value); }
QString FormatVolume(float value) { return volumeText(value); }
QString FormatVolume(double value) { return volumeText(value); }
QString FormatDensity(float value) { return densityText(value); }
QString FormatDensity(double value) { return densityText(value); }
QString FormatSpeed(float value) { return speedText(value); }
QString FormatSpeed(double value) { return speedText(value); }
QString FormatDistance(float value) { return distanceText(value); }
QString FormatDistance(double value) { return distanceText(value); }
QString FormatValue(float value, Flag plain) { return valueText(value, plain); }
QString FormatValue(double value, Flag plain) { return valueText(value, plain); }

// ---- The forms that write into the caller's text --------------------------

void FormatResistance(float value, QString& text) { text = FormatResistance(value); }
void FormatResistance(double value, QString& text) { text = FormatResistance(value); }
void FormatFrequency(float value, QString& text, Flag plain) { text = FormatFrequency(value, plain); }
void FormatFrequency(double value, QString& text, Flag plain) { text = FormatFrequency(value, plain); }
void FormatBytes(float value, QString& text) { text = FormatBytes(value); }
void FormatBytes(double value, QString& text) { text = FormatBytes(value); }
void FormatCurrent(float value, QString& text) { text = FormatCurrent(value); }
void FormatCurrent(double value, QString& text) { text = FormatCurrent(value); }
void FormatTransconductance(float value, QString& text) { text = FormatTransconductance(value); }
void FormatTransconductance(double value, QString& text) { text = FormatTransconductance(value); }
void FormatChargeCapacity(float value, QString& text) { text = FormatChargeCapacity(value); }
void FormatChargeCapacity(double value, QString& text) { text = FormatChargeCapacity(value); }
void FormatVoltage(float value, QString& text) { text = FormatVoltage(value); }
void FormatVoltage(double value, QString& text) { text = FormatVoltage(value); }
void FormatApparentPower(float value, QString& text) { text = FormatApparentPower(value); }
void FormatApparentPower(double value, QString& text) { text = FormatApparentPower(value); }
void FormatPower(float value, QString& text) { text = FormatPower(value); }
void FormatPower(double value, QString& text) { text = FormatPower(value); }
void FormatEnergy(float value, QString& text) { text = FormatEnergy(value); }
void FormatEnergy(double value, QString& text) { text = FormatEnergy(value); }
void FormatFlux(float value, QString& text) { text = FormatFlux(value); }
void FormatFlux(double value, QString& text) { text = FormatFlux(value); }
void FormatInductance(float value, QString& text) { text = FormatInductance(value); }
void FormatInductance(double value, QString& text) { text = FormatInductance(value); }
void FormatCapacitance(float value, QString& text) { text = FormatCapacitance(value); }
void FormatCapacitance(double value, QString& text) { text = FormatCapacitance(value); }
void FormatTime(float value, QString& text) { text = FormatTime(value); }
void FormatTime(double value, QString& text) { text = FormatTime(value); }
void FormatMass(float value, QString& text) { text = FormatMass(value); }
void FormatMass(double value, QString& text) { text = FormatMass(value); }
void FormatForce(float value, QString& text) { text = FormatForce(value); }
void FormatForce(double value, QString& text) { text = FormatForce(value); }
void FormatLength(float value, QString& text) { text = FormatLength(value); }
void FormatLength(double value, QString& text) { text = FormatLength(value); }
void FormatVelocity(float value, QString& text) { text = FormatVelocity(value); }
void FormatVelocity(double value, QString& text) { text = FormatVelocity(value); }
void FormatArea(float value, QString& text) { text = FormatArea(value); }
void FormatArea(double value, QString& text) { text = FormatArea(value); }
void FormatVolume(float value, QString& text) { text = FormatVolume(value); }
void FormatVolume(double value, QString& text) { text = FormatVolume(value); }
void FormatDensity(float value, QString& text) { text = FormatDensity(value); }
void FormatDensity(double value, QString& text) { text = FormatDensity(value); }
void FormatSpeed(float value, QString& text) { text = FormatSpeed(value); }
void FormatSpeed(double value, QString& text) { text = FormatSpeed(value); }
void FormatDistance(float value, QString& text) { text = FormatDistance(value); }
void FormatDistance(double value, QString& text) { text = FormatDistance(value); }
void FormatDecimal(float value, QString& text, Flag twoDecimals) { text = FormatDecimal(value, twoDecimals); }
void FormatTemperature(float value, QString& text, Flag celsius) { text = FormatTemperature(value, celsius); }
void FormatAngle(float value, QString& text) { text = FormatAngle(value); }
void FormatMoney(float value, QString& text) { text = FormatMoney(value); }
void FormatScientific(float value, QString& text) { text = FormatScientific(value); }
void FormatBinaryNumber(std::int32_t n, QString& text) { text = FormatBinaryNumber(n); }
void FormatMixedBinary(const QString& binaryText, QString& text) { text = FormatMixedBinary(binaryText); }
void FormatOctal(float value, QString& text) { text = FormatOctal(value); }
void FormatHexadecimal(const QString& hexText, QString& text) { text = FormatHexadecimal(hexText); }
void FormatHexFixedWidth(const QString& hexText, QString& text) { text = FormatHexFixedWidth(hexText); }

}  // namespace tavimo
