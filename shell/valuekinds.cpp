/*
 * Describes the kinds of value the keypad can take in one table, and checks, bounds and words
 * entries by it. A caller finds a row by its heading with findValueKind; typed characters then go
 * through filterTypedCharacter, the finished entry through entryIsWhole and limitToRange, and the
 * row's own functions write the preview and the text of a corrected value. The table is built on
 * first use and stays as it is. Boxes of a fixed number of digits are handled at the end from a
 * DigitBox alone, without a row of the table.
 */
#include "shell/valuekinds.h"
#include "shell/entryrules.h"

#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "library/workedvalue.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavimo {

namespace {

// This is the micro sign; the Greek letter mu, U+03BC, looks the same but does not compare equal
// to it.
constexpr QChar Micro = u'\u00B5';
constexpr QChar Times = u'\u00D7';

// ---- Key sets -------------------------------------------------------------

KeySet keyRange(int first, int last) {
    // Both ends are included, and a first above last gives an empty set.
    KeySet s;
    for (int i = first; i <= last; ++i) s.set(static_cast<size_t>(i));
    return s;
}

KeySet key(int index) { return keyRange(index, index); }

// The constants from here to TypedHex are built at start-up in the order they stand, so a combined
// one must follow its parts. The static initialiser of another file must not ask for the table,
// because it may run before these are built.
const KeySet Digits = keyRange(0, 9);
const KeySet Point = key(KeyPoint);
const KeySet Sign = key(KeySign);
const KeySet HexLetters = keyRange(KeyA, KeyF);
const KeySet SignedReal = Digits | Point | Sign;
const KeySet PositiveReal = Digits | Point;
const KeySet AllKeys = keyRange(0, KeypadKeyCount - 1);

// ---- Typed characters -----------------------------------------------------

const QString TypedDigits = QStringLiteral("0123456789");
const QString TypedReal = TypedDigits + u'.';
const QString TypedSignedReal = TypedDigits + QStringLiteral(".-");
const QString TypedHex = TypedDigits + QStringLiteral("abcdefABCDEF");

// ---- Unit buttons ---------------------------------------------------------

UnitButtons units(const QString& one, const QString& two, double twoFactor, const QString& three = {},
                  double threeFactor = 1) {
    // The first button is the reference with factor 1, and the others give their size in its unit:
    // beside Ohms, kOhms carries 1e3. With two units the third caption stays empty and its factor
    // is 1.
    UnitButtons u;
    u.rule = UnitButtonsRule::Shown;
    u.captions = {one, two, three};
    u.factors = {1, twoFactor, threeFactor};
    return u;
}

QString micro(const char* unit) { return Micro + QString::fromLatin1(unit); }

// Buttons named by a word and a factor: "Integer No. × 10".
UnitButtons multiples(const char* word) {
    // The word brings its own trailing space: "Bytes. " gives "Bytes. × 10".
    const QString w = QString::fromLatin1(word);
    return units(w + Times + QStringLiteral(" 1"), w + Times + QStringLiteral(" 10"), 10,
                 w + Times + QStringLiteral(" 100"), 100);
}

UnitButtons tenths(const char* word) {
    const QString w = QString::fromLatin1(word);
    UnitButtons u = units(w + Times + QStringLiteral(" 1"), w + Times + QStringLiteral(" .1"), 0.1,
                          w + Times + QStringLiteral(" .01"), 0.01);
    // The other sets of unit buttons leave this flag at its default.
    u.scalesCurrentValue = true;
    return u;
}

UnitButtons noUnits() { return {}; }

UnitButtons unitsUntouched() {
    UnitButtons u;
    u.rule = UnitButtonsRule::HiddenUntouched;
    return u;
}

// ---- Previews ---------------------------------------------------------------

// Every preview writes the entry itself, as a double: a single would round
// 579.84499 up to 579.85 at two places. An entry beyond the classic single
// range is an overflow, as for every kind.
double checked(double n) { return withinSingleRange(n); }

using Preview = QString (*)(const QString&, double);
using Limited = QString (*)(double);

// A temperature keeps every digit typed: 32.005 written "32.01" would not be
// the value the page converts.
QString typedTemperature(double n, bool celsius) {
    return FormatTypedValue(checked(n)) + QChar(0x00B0) + (celsius ? u'C' : u'F');
}
QString previewTemperatureC(const QString&, double n) { return typedTemperature(n, true); }
QString previewTemperatureF(const QString&, double n) { return typedTemperature(n, false); }

// The digits as they were typed: a single-precision detour would change them.
QString previewBinary(const QString&, double n) { return FormatBinaryNumber(platform::CLng(n)); }
// The kinds that keep their digits as text have readsNumber off in the table, so their previews
// work from the text and ignore the number passed beside it.
QString previewMixedBinary(const QString& t, double) { return FormatMixedBinary(t); }
QString previewOctal(const QString&, double n) { return FormatOctal(checked(n)); }
QString previewHexadecimal(const QString& t, double) { return FormatHexadecimal(t); }
// An entry longer than its box previews whole, so that what the box then
// refuses is what the student sees typed.
QString previewHexFixed(const QString& t, double) {
    // Leading zeros do not count towards the length, but the last digit stays even when it is a
    // zero: "0001A" counts as two digits and "000" as one.
    QString significant = t.trimmed();
    while (significant.size() > 1 && significant.startsWith(u'0')) significant.remove(0, 1);
    if (significant.size() > HexDigits) return significant.toUpper() + u'h';
    return FormatHexFixedWidth(t);
}
QString previewExponent(const QString&, double n) { return FormatScientific(checked(n)); }
QString previewText(const QString& t, double) { return t; }
// A value in a unit: what the box will hold, every digit typed in the
// formatter's unit (47.005k, 123.4567890123MHz, 999.9999kHz), never a
// rounding of it; the formatter's own text where that is the value, and
// where its unit is no power of ten from the base (minutes, hours).
// The unit a formatter writes without a prefix: the unit of its smallest
// values, less the prefix they carry ("µV" is "V", "pF" is "F", "µs" is "s";
// "cm", "R" and "°" carry none).
QString baseUnitOf(QString (*format)(double)) {
    constexpr double Tiny = 1e-12;
    const QString body = format(Tiny).trimmed();
    QString unit = body.mid(NumberOfUnitText(body).unit);
    // A multiplier other than 1 is what marks the first character as a prefix. Without that test
    // "cm" would lose its c.
    if (UnitMultiplier(body, Tiny) != 1 && !unit.isEmpty()) unit.remove(0, 1);
    return unit;
}
// The value in a formatter's unit, as a box writes it. A zero needs no
// prefix: "0V", "0F", "0s", never "0µV". A value whose figure the formatter
// writes as 0 (an angle of 1E-12 is "0.00°") keeps every digit, as every
// other kind's does: "0.000000000001°".
QString everyDigitInUnit(double n, QString (*format)(double)) {
    if (n == 0) {
        const QString own = format(0);
        const QString body = own.trimmed();
        const QString unit = body.mid(NumberOfUnitText(body).unit);
        // Just the unit is exchanged; whatever the formatter put in front of it stays.
        return own.left(own.size() - unit.size()) + baseUnitOf(format);
    }
    const QString own = format(n);
    {
        const SignedText sign = SplitSign(own.trimmed());
        const UnitTextNumber figure = NumberOfUnitText(sign.body);
        const QString unit = baseUnitOf(format);
        // This catches a value that is not zero but whose figure reads as zero. The unit must be
        // the one without a prefix, because the full digits are written in the base unit. The
        // minus is added here when the formatter gave its zero no sign, so that -1E-12 does not
        // come out positive.
        if (figure.end > 0 && !figure.exponent && platform::Val(sign.body.left(figure.end)) == 0 &&
            sign.body.mid(figure.unit) == unit)
            return (sign.before.isEmpty() && n < 0 ? QStringLiteral("-") : sign.before) + PlainDigits(std::fabs(n)) +
                   unit + sign.after;
    }
    // A multiplier of 1000 has the logarithm 3 and gives 1000 again, so the digits can be moved
    // into that unit. One of 60 has about 1.78, which rounds to 2 and gives 100, so the
    // formatter's own text is returned. The first test keeps zero, negative numbers and NaN away
    // from the logarithm.
    const double multiplier = UnitMultiplier(own, n);
    if (!(multiplier > 0) || multiplier != std::pow(10.0, std::round(std::log10(multiplier)))) return own;
    const double magnitude = std::fabs(n);
    const QString typed = TypedInUnit(magnitude, format);
    // The comparison is made without the sign, as typed has none. If the fuller figure differs,
    // the sign parts of the formatter's text are put round it, so whatever encloses a negative
    // value is both opened and closed.
    if (typed == format(magnitude)) return own;
    const SignedText sign = SplitSign(own);
    return sign.before + typed + sign.after;
}
// FormatFrequency takes a second argument that everyDigitInUnit does not pass, so this wrapper
// supplies it.
QString frequencyText(double n) { return FormatFrequency(n, platform::False); }
// The first capacitance button is µF, so the entry arrives in microfarads while the formatter
// takes farads: 47 is passed on as 0.000047. The range check sees the entry before it is scaled.
QString previewCapacitance(const QString&, double n) { return everyDigitInUnit(checked(n) * 1e-6, FormatCapacitance); }
QString previewFrequency(const QString&, double n) { return everyDigitInUnit(checked(n), frequencyText); }
// The decimal kinds write their figure from the entry itself, never from a
// single: a single keeps seven or eight digits, so 1.23456789 would come back
// as 1.2345679 and 123456789 as 123456792. The text is FormatDecimal's: a
// whole number in the common text, a decimal with the places typed (every
// one of them), negative in brackets. An entry beyond the single range is
// an overflow, as for every kind.
QString decimalText(double n, bool twoDecimals) {
    // Called for the overflow it raises; the value comes back unchanged, so the result is not
    // needed.
    checked(n);
    const double m = std::fabs(n);
    // The pattern writes at least one and at most fifteen places, so -2.5 becomes "(-2.5)". With
    // twoDecimals set, fractions go through FormatValueExact as whole numbers do.
    const QString number = m == std::floor(m) || twoDecimals
                               ? FormatValueExact(m)
                               : platform::Format(m, QStringLiteral("0.0") + QString(14, u'#'));
    return n < 0 ? QStringLiteral("(-") + number + u')' : number;
}
QString previewWholeNumber(const QString&, double n) { return decimalText(n, true); }
QString previewDecimal(const QString&, double n) { return decimalText(n, false); }
// A sum of money to the penny typed: a single drops pennies from 131072
// pounds on (1234567.89 would read 1234567.90).
QString previewMoney(const QString&, double n) {
    checked(n);
    // A zero previews as an empty text, not as a sum of nothing.
    return n == 0 ? QString() : QChar(0x00A3) + platform::Format(n, QStringLiteral("#0.00"));
}

// The range check comes before the clamp: 400 is shown as 360 degrees, but 1E39 is still an
// overflow. The positive kind needs no lower bound, because neither its keys nor its typed
// characters include a minus.
QString previewAngle(const QString&, double n) { return everyDigitInUnit(std::clamp(checked(n), -360.0, 360.0), FormatAngle); }
QString previewPositiveAngle(const QString&, double n) { return everyDigitInUnit(std::min(checked(n), 360.0), FormatAngle); }

// A unit formatter as a preview of the entry, every digit kept.
template <QString (*F)(double)>
QString previewBy(const QString&, double n) {
    // The formatter is a template argument, so each instance is an ordinary function that fits the
    // Preview pointer, which could not carry a formatter along.
    return everyDigitInUnit(checked(n), F);
}

// ---- Texts of corrected values --------------------------------------------

QString limitedTemperatureC(double v) { return FormatTemperature(v, platform::True); }
QString limitedTemperatureF(double v) { return FormatTemperature(v, platform::False); }
QString limitedFrequency(double v) { return FormatFrequency(v, platform::False); }
QString limitedDecimal(double v) { return FormatDecimal(v, platform::False); }
// For both integer kinds limiter::correctedText replaces this text with the plain digits when the
// value is whole and smaller than 1E15 in size.
QString limitedWholeNumber(double v) { return FormatDecimal(v, platform::True); }
QString limitedBinary(double v) { return FormatBinaryNumber(platform::CLng(v)); }
// A mixed binary value is held as the decimal number with the same digits: 101.1 is a little over
// a hundred here, not 5.5.
QString limitedMixedBinary(double v) { return FormatMixedBinary(platform::numberText(v)); }
QString limitedHexadecimal(double v) { return FormatHexadecimal(platform::numberText(v)); }

QString (*const Resistance)(double) = FormatResistance;
QString (*const Voltage)(double) = FormatVoltage;
QString (*const Current)(double) = FormatCurrent;
QString (*const Capacitance)(double) = FormatCapacitance;
QString (*const Inductance)(double) = FormatInductance;
QString (*const Angle)(double) = FormatAngle;
QString (*const Power)(double) = FormatPower;
QString (*const Time)(double) = FormatTime;
QString (*const Money)(double) = FormatMoney;
QString (*const Length)(double) = FormatLength;
QString (*const Velocity)(double) = FormatVelocity;
QString (*const Area)(double) = FormatArea;
QString (*const Energy)(double) = FormatEnergy;
QString (*const Octal)(double) = FormatOctal;
QString (*const Scientific)(double) = FormatScientific;
QString (*const Bytes)(double) = FormatBytes;

// The heading is the key of a row and is also compared literally in valueRange, entryIsWhole,
// kindTakesText, keypadHeadingOf and limiter::correctedText, so it must be changed in all of them
// together. The last column writes a corrected value. Where it is null, limiter::correctedText
// returns an empty text, so such a kind needs a function there before its values are bounded with
// LimitInputValue.
std::vector<ValueKind> buildKinds() {
    // These names make the two boolean columns readable. A row marked text is passed over by
    // limitToRange and is not read as a number by entryIsWhole.
    const bool number = true;
    const bool text = false;
    const bool capitals = true;
    const bool asTyped = false;
    // clang-format off
    return {
        {"KindTemperatureC", "Temperature C.", SignedReal, TypedSignedReal, asTyped, noUnits(), number, previewTemperatureC, limitedTemperatureC},
        {"KindTemperatureF", "Temperature F.", SignedReal, TypedSignedReal, asTyped, noUnits(), number, previewTemperatureF, limitedTemperatureF},
        {"KindAngle", "Angle.", SignedReal, TypedSignedReal, asTyped, noUnits(), number, previewAngle, Angle},
        {"KindPositiveAngle", "Positive Angle.", PositiveReal, TypedReal, asTyped, noUnits(), number, previewPositiveAngle, Angle},
        {"KindBinaryNo", "Binary No.", keyRange(0, 1), QStringLiteral("01"), asTyped, noUnits(), number, previewBinary, limitedBinary},
        {"KindMixedBinaryNo", "Mixed Binary No.", keyRange(0, 1) | Point, QStringLiteral("01."), asTyped, noUnits(), text, previewMixedBinary, limitedMixedBinary},
        {"KindOctal", "Octal.", keyRange(0, 7) | Point, QStringLiteral("01234567."), asTyped, noUnits(), number, previewOctal, Octal},
        {"KindHexadecimal", "Hexadecimal.", Digits | HexLetters | Point, TypedHex + u'.', capitals, noUnits(), text, previewHexadecimal, limitedHexadecimal},
        {"KindHexFixed", "HEX.", Digits | HexLetters, TypedHex, capitals, noUnits(), text, previewHexFixed, nullptr},
        {"KindExponentNo", "Exponent No.", SignedReal | key(KeyE), TypedSignedReal + QStringLiteral("+eE"), capitals, noUnits(), number, previewExponent, Scientific},
        {"KindAlphaNumeric", "Alpha Numeric.", AllKeys, TypedSignedReal, asTyped, noUnits(), text, previewText, nullptr},
        {"KindResistance", "Resistance.", PositiveReal, TypedReal, asTyped, units("Ohms", "kOhms", 1e3, "Mohms", 1e6), number, previewBy<FormatResistance>, Resistance},
        {"KindWeight", "Weight.", PositiveReal, TypedReal, asTyped, units("grams", "kgrams", 1e3), number, previewBy<FormatMass>, nullptr},
        {"KindDensity", "Density.", PositiveReal, TypedSignedReal, asTyped, unitsUntouched(), number, previewBy<FormatDensity>, nullptr},
        {"KindSpeed", "Speed.", PositiveReal, TypedReal, asTyped, unitsUntouched(), number, previewBy<FormatSpeed>, nullptr},
        {"KindDistance", "Distance.", PositiveReal, TypedReal, asTyped, unitsUntouched(), number, previewBy<FormatDistance>, nullptr},
        {"KindVelocity", "Velocity.", PositiveReal, TypedReal, asTyped, units("cm/s", "m/s", 1e2), number, previewBy<FormatVelocity>, Velocity},
        {"KindVoltampere", "Voltampere.", PositiveReal, TypedReal, asTyped, units("VA", "kVA", 1e3, "MVA", 1e6), number, previewBy<FormatApparentPower>, nullptr},
        {"KindVoltage", "Voltage.", SignedReal, TypedSignedReal, asTyped, units("Volts", "mVolts", 1e-3, micro("Volts"), 1e-6), number, previewBy<FormatVoltage>, Voltage},
        {"KindPositiveVoltage", "Positive Voltage.", PositiveReal, TypedReal, asTyped, units("Volts", "mVolts", 1e-3, micro("Volts"), 1e-6), number, previewBy<FormatVoltage>, Voltage},
        {"KindCurrent", "Current.", SignedReal, TypedReal, asTyped, units("Amps", "mA", 1e-3, micro("A"), 1e-6), number, previewBy<FormatCurrent>, Current},
        {"KindAmpsPerVolt", "Amps/Volt.", SignedReal, TypedSignedReal, asTyped, units("Amps/Volt", "mA/Volt", 1e-3, micro("A/Volt"), 1e-6), number, previewBy<FormatTransconductance>, nullptr},
        {"KindAmpHours", "Amp Hours.", SignedReal, TypedSignedReal, asTyped, units("Ah", "mAh", 1e-3, micro("Ah"), 1e-6), number, previewBy<FormatChargeCapacity>, nullptr},
        {"KindCapacitance", "Capacitance.", PositiveReal, TypedReal, asTyped, units(micro("F"), "nF", 1e-3, "pF", 1e-6), number, previewCapacitance, Capacitance},
        {"KindInductance", "Inductance.", PositiveReal, TypedReal, asTyped, units("H", "mH", 1e-3, micro("H"), 1e-6), number, previewBy<FormatInductance>, Inductance},
        {"KindFrequency", "Frequency.", PositiveReal, TypedReal, asTyped, units("Hz", "kHz", 1e3, "MHz", 1e6), number, previewFrequency, limitedFrequency},
        {"KindPower", "Power.", PositiveReal, TypedReal, asTyped, units("Watt", "mWatt", 1e-3, micro("Watt"), 1e-6), number, previewBy<FormatPower>, Power},
        {"KindTime", "Time.", PositiveReal, TypedReal, asTyped, units("sec", "msec", 1e-3, micro("sec"), 1e-6), number, previewBy<FormatTime>, Time},
        {"KindFlux", "Flux.", PositiveReal, TypedReal, asTyped, units("Wb", "mWb", 1e-3, micro("Wb"), 1e-6), number, previewBy<FormatFlux>, nullptr},
        {"KindJoules", "Joules.", PositiveReal, TypedReal, asTyped, tenths("Decimal No. "), number, previewBy<FormatEnergy>, Energy},
        {"KindIntegerNo", "Integer No.", Digits | Sign, TypedDigits + u'-', asTyped, multiples("Integer No. "), number, previewWholeNumber, limitedWholeNumber},
        {"KindPositiveIntegerNo", "Positive Integer No.", Digits, TypedDigits, asTyped, multiples("Positive Integer No. "), number, previewWholeNumber, limitedDecimal},
        {"KindBytes", "Bytes.", Digits, TypedDigits, asTyped, multiples("Bytes. "), number, previewBy<FormatBytes>, Bytes},
        {"KindDecimalNo", "Decimal No.", SignedReal, TypedSignedReal, asTyped, multiples("Decimal No. "), number, previewDecimal, limitedDecimal},
        {"KindPositiveDecimalNo", "Positive Decimal No.", PositiveReal, TypedReal, asTyped, multiples("Positive Decimal No. "), number, previewDecimal, limitedDecimal},
        {"KindNewton", "Newton.", PositiveReal, TypedReal, asTyped, multiples("Positive Decimal No. "), number, previewBy<FormatForce>, nullptr},
        {"KindArea", "Area.", PositiveReal, TypedReal, asTyped, multiples("Positive Decimal No. "), number, previewBy<FormatArea>, Area},
        {"KindLength", "Length.", PositiveReal, TypedReal, asTyped, multiples("Positive Decimal No. "), number, previewBy<FormatLength>, Length},
        {"KindVolume", "Volume.", PositiveReal, TypedReal, asTyped, multiples("Positive Decimal No. "), number, previewBy<FormatVolume>, nullptr},
        {"KindCubed", "Cubed.", PositiveReal, TypedReal, asTyped, multiples("Positive Decimal No. "), number, previewBy<FormatVolume>, nullptr},
        {"KindMoney", "Money.", PositiveReal, TypedReal, asTyped, multiples("Currency "), number, previewMoney, Money},
    };
    // clang-format on
}

}  // namespace

QString keypadKeyCaption(int index) {
    if (index >= 0 && index <= 9) return QString(QChar(u'0' + index));
    // The hexadecimal letters need consecutive indexes from KeyA to KeyF, here as well as in
    // HexLetters.
    if (index >= KeyA && index <= KeyF) return QString(QChar(u'A' + (index - KeyA)));
    if (index == KeyPoint) return QStringLiteral(".");
    if (index == KeySign) return QStringLiteral("-");
    if (index == KeyDelete) return QStringLiteral("Delete");
    // The remaining letters follow on from F: 19 is G, 20 is H, and so on up to the last key.
    if (index >= 19 && index < KeypadKeyCount) return QString(QChar(u'G' + (index - 19)));
    return {};
}

// These are the keys that match the characters filterTypedCharacter allows when it has no kind, so
// the two should change together.
KeySet defaultKeypadKeys() { return SignedReal; }

// The vector is not changed after the first call has built it, so pointers into it, such as those
// from findValueKind, stay valid while the program runs.
const std::vector<ValueKind>& valueKinds() {
    static const std::vector<ValueKind> kinds = buildKinds();
    return kinds;
}

// The heading must match exactly, in case and with its full stop: "Voltage." is found, "Voltage"
// gives null.
const ValueKind* findValueKind(const QString& heading) {
    for (const auto& kind : valueKinds())
        if (kind.heading == heading) return &kind;
    return nullptr;
}

// Judges one character without its place in the entry, so a voltage of "1-2" gets through here and
// is turned down by entryIsWhole. Without a kind, signed decimals are allowed.
std::optional<QChar> filterTypedCharacter(const ValueKind* kind, QChar typed) {
    const QString& allowed = kind ? kind->typed : TypedSignedReal;
    if (!allowed.contains(typed)) return std::nullopt;
    // The change to a capital comes after the test, which is why the hexadecimal and exponent
    // kinds list small letters among their typed characters too.
    if (kind && kind->capitalLetters && typed.isLetter()) return typed.toUpper();
    return typed;
}

// Takes a fraction as well: what has to be whole is the text, which must be one complete number.
// "-2.5E3" gives -2500, and "5." and ".5" pass, while an empty text, ".", "2E" and "12V" give
// nothing. Val may still raise an error for a number too large for a double, so callers must be
// ready for that.
std::optional<double> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    const int n = static_cast<int>(t.size());
    auto isDigit = [&](int at) { return at < n && t[at] >= u'0' && t[at] <= u'9'; };
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    int digits = 0;
    while (isDigit(i)) ++i, ++digits;
    if (i < n && t[i] == u'.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so one on either side is enough, but
    // a bare sign or point is refused.
    if (digits == 0) return std::nullopt;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (!isDigit(i)) return std::nullopt;
        while (isDigit(i)) ++i;
    }
    // Anything left over after the number refuses the entry, instead of letting Val read just its
    // beginning.
    if (i != n) return std::nullopt;
    return platform::Val(t);
}

// The range is the same on both sides of zero: limitToRange compares the size of the value and
// puts a minus before the text for a negative one. The number and its text must be changed
// together.
ValueRange valueRange(const ValueKind& kind) {
    // The binary preview shows at most ten digits; octal digits are kept as a
    // single-precision number, exact to seven digits.
    if (kind.heading == QLatin1String("Binary No.")) return {1111111111.0, QStringLiteral("1111111111")};
    if (kind.heading == QLatin1String("Octal.")) return {7777777.0, QStringLiteral("7777777")};
    // The largest single-precision value, rounded down to the seven digits a
    // single shows, so that the text reads back within the range.
    return {3.402823e38, QStringLiteral("3.402823E+38")};
}

// Returns the text that should replace the entry, or nothing when the entry may stay. An octal
// entry of 10000000 is compared by its decimal reading, is above 7777777 and is replaced by
// "7777777"; a voltage of -1E39 becomes "-3.402823E+38".
std::optional<QString> limitToRange(const ValueKind& kind, const QString& entry) {
    if (!kind.readsNumber) return std::nullopt;
    const ValueRange range = valueRange(kind);
    // The sign is first taken from the text, because for an entry like -1E400 Val raises an error
    // and the assignments after it do not run.
    bool negative = entry.trimmed().startsWith(u'-');
    bool beyond = true;  // stays so when even a double overflows
    platform::ignoreErrors([&] {
        const double value = platform::Val(entry);
        negative = value < 0;
        beyond = std::fabs(value) > range.largest;
    });
    if (!beyond) return std::nullopt;
    return negative ? QStringLiteral("-") + range.text : range.text;
}

namespace {

// Digits of a radix with at most one point, and at least one digit.
bool digitsWithPoint(const QString& text, int radix, bool point) {
    // In binary with a point allowed, "10.1" passes, "1.0.1" fails at its second point, and "." or
    // an empty text fails for want of a digit.
    int digits = 0;
    int points = 0;
    for (QChar c : text) {
        if (c == u'.') {
            if (!point || ++points > 1) return false;
            continue;
        }
        bool ok = false;
        // Testing one character at a time means that a long entry cannot overflow, and that a sign
        // or a blank inside the text fails because it is no digit.
        QString(c).toInt(&ok, radix);
        if (!ok) return false;
        ++digits;
    }
    return digits > 0;
}

}  // namespace

// An empty entry is whole for the alphanumeric kind but not for the number, mixed binary and
// hexadecimal kinds, which need at least one digit.
bool entryIsWhole(const ValueKind& kind, const QString& entry) {
    const QString& h = kind.heading;
    if (h == QLatin1String("Alpha Numeric.")) return true;
    if (h == QLatin1String("Mixed Binary No.")) return digitsWithPoint(entry.trimmed(), 2, true);
    if (h == QLatin1String("Hexadecimal.")) return digitsWithPoint(entry.trimmed(), 16, true);
    if (h == QLatin1String("HEX.")) return digitsWithPoint(entry.trimmed(), 16, false);
    // The unit buttons may write a number in exponent form. A number too
    // large even for a double is whole: the range check bounds it.
    if (!kind.readsNumber) return true;
    bool whole = true;
    platform::ignoreErrors([&] { whole = wholeNumber(entry).has_value(); });
    return whole;
}

// Returns a phrase without a full stop, to be set into a sentence. Kinds with digits or notation
// of their own are named by heading first; the others are worded from their keys, not from their
// typed characters.
QString kindTakesText(const ValueKind& kind) {
    const QString& h = kind.heading;
    if (h == QLatin1String("Binary No.")) return QStringLiteral("binary digits, 0 and 1");
    if (h == QLatin1String("Mixed Binary No.")) return QStringLiteral("binary digits, 0 and 1, with at most one point");
    if (h == QLatin1String("Octal.")) return QStringLiteral("octal digits, 0 to 7, with at most one point");
    if (h == QLatin1String("Hexadecimal."))
        return QStringLiteral("hexadecimal digits, 0 to 9 and A to F, with at most one point");
    if (h == QLatin1String("HEX.")) return QStringLiteral("hexadecimal digits, 0 to 9 and A to F");
    if (h == QLatin1String("Alpha Numeric.")) return QStringLiteral("letters and digits");
    // This kind has the point and sign keys too, so it must be caught before the tests below,
    // whose wording does not mention the power of ten.
    if (h == QLatin1String("Exponent No."))
        return QStringLiteral("numbers: digits with at most one point, a minus sign in front of a negative one "
                              "and a power of ten after E, such as 2.5E3");
    const bool point = kind.keys[KeyPoint];
    const bool sign = kind.keys[KeySign];
    // Both keys are tested together first; otherwise a signed decimal kind would be described as
    // taking zero or more. Voltage ends here, Resistance at the next test, Integer No. at the
    // sign, and Bytes at the last line.
    if (point && sign) return QStringLiteral("numbers: digits with at most one point, a minus sign in front of a negative one");
    if (point) return QStringLiteral("numbers of zero or more: digits with at most one point");
    if (sign) return QStringLiteral("whole numbers: digits, a minus sign in front of a negative one");
    return QStringLiteral("whole numbers of zero or more: digits only");
}

// ---- Boxes of fixed digits -------------------------------------------------------

DigitBox hexBox(int digits) { return {16, digits, -1, false}; }
// A largest value of -1, as in the other two boxes, leaves the limit to the number of digits. The
// address flag makes TakeDigitEntry report a number that is too large as memory out of range.
DigitBox addressBox(long lastCell, int digits) { return {16, digits, lastCell, true}; }
DigitBox binaryBox(int digits) { return {2, digits, -1, false}; }

// Both texts must be headings of the table, or findValueKind would not find the kind. A radix
// other than 2 counts as hexadecimal.
QString keypadHeadingOf(const DigitBox& box) {
    return box.radix == 2 ? QStringLiteral("Binary No.") : QStringLiteral("HEX.");
}

// Two hexadecimal digits reach 16 * 16 - 1 = 255; with a last cell of 127 the result is 127. The
// radix raised to the number of digits must fit in a long, which has 32 bits on some platforms:
// there that means at most seven hexadecimal or thirty binary digits.
long largestOf(const DigitBox& box) {
    long full = 1;
    for (int i = 0; i < box.digits; ++i) full *= box.radix;
    --full;
    return box.largest >= 0 ? std::min(full, box.largest) : full;
}

// The faults are tested in a fixed order. In an address box of two digits whose last cell is 127,
// "G1" is malformed, "100" has too many digits, "80" is 128 and past the largest, and "007F" is
// accepted as 127.
DigitEntry readDigitEntry(const DigitBox& box, const QString& entry) {
    const QString text = entry.trimmed();
    if (!digitsWithPoint(text, box.radix, false)) return {DigitEntryFault::Malformed, 0};
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == u'0') ++first;
    const QString significant = text.mid(first);
    // Testing the length before the conversion keeps the number within what the box's digits can
    // hold, so toLong needs no check of its own; digitsWithPoint has already vouched for the
    // digits.
    if (significant.size() > box.digits) return {DigitEntryFault::PastDigits, 0};
    const long value = significant.toLong(nullptr, box.radix);
    // This can happen only where the box has a largest value below what its digits reach. The
    // value is handed back with the fault.
    if (value > largestOf(box)) return {DigitEntryFault::PastLargest, value};
    return {DigitEntryFault::None, value};
}

// In a box of four digits, 255 is written "00FFh" and a binary 5 is written "0101". A value with
// more digits than the box is written in full, not cut.
QString digitBoxText(const DigitBox& box, long value) {
    const QString digits = QString::number(value, box.radix).toUpper().rightJustified(box.digits, u'0');
    return box.radix == 16 ? digits + u'h' : digits;
}

QString digitBoxTakesText(const DigitBox& box) {
    static const char* const counts[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    // The bounds test guards the index into counts; other numbers of digits are written in
    // figures.
    const QString count = box.digits >= 0 && box.digits <= 8 ? QString::fromLatin1(counts[box.digits])
                                                              : QString::number(box.digits);
    const QString kind = box.radix == 2 ? QStringLiteral(" binary digits, ") : QStringLiteral(" hexadecimal digits, ");
    // For two hexadecimal digits this reads "up to two hexadecimal digits, 00h to FFh".
    // TakeDigitEntry adds the words before it and the full stop.
    return QStringLiteral("up to ") + count + kind + digitBoxText(box, 0) + QStringLiteral(" to ") +
           digitBoxText(box, largestOf(box));
}

double withinSingleRange(double value) {
    // The comparison is negated so that NaN, which compares false with everything, raises the
    // overflow too. The value is returned as the double it was, never rounded to a single.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        platform::raiseError(platform::err::Overflow);
    return value;
}

}  // namespace tavimo
