// The sign and magnitude and ones complement pages with decimal numbers
// typed with more digits than a single holds: the value box keeps every
// digit typed, the page shows them and converts them all.
#include "numbersfixture.h"

#include "topics/numbers/binaryarithmetic.h"

#include <string>

using namespace tavimo;

namespace binaryarithmetic_typed_test {

constexpr int SignAndMagnitude = 77;

struct TypedCase {
    const char* name;
    const char* typed;
    const char* box;    // the value box after OK
    const char* value;  // "Decimal Value = " on the page
};

// The binary digits of a typed decimal, worked from its digits: the whole
// part by halving, the fraction by doubling, at most twelve places.
struct Binary {
    QString whole, fraction;
};
Binary binaryOf(const char* typed) {
    const std::string t(typed);
    const std::size_t point = t.find('.');
    const std::string wholeDigits = t.substr(0, point);
    const std::string fractionDigits = point == std::string::npos ? std::string() : t.substr(point + 1);
    long long whole = 0;
    for (char c : wholeDigits)
        if (c >= '0' && c <= '9') whole = whole * 10 + (c - '0');
    Binary b;
    do {
        b.whole.prepend(QChar(u'0' + static_cast<int>(whole % 2)));
        whole /= 2;
    } while (whole > 0);
    __int128 units = 0, scale = 1;
    for (char c : fractionDigits) {
        units = units * 10 + (c - '0');
        scale *= 10;
    }
    for (int i = 0; i < 12 && units != 0; ++i) {
        units *= 2;
        b.fraction += units >= scale ? u'1' : u'0';
        if (units >= scale) units -= scale;
    }
    return b;
}

class TypedDecimals : public numberstest::NumbersTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedDecimals, ComeBackWithEveryDigitAndConvertWhole) {
    const TypedCase& c = GetParam();
    auto* w = qobject_cast<BinaryArithmetic*>(open(SignAndMagnitude));
    ASSERT_NE(w, nullptr);
    enter(*w, QString::fromLatin1(c.typed));
    EXPECT_EQ(w->InputLabel(0).text(), QString::fromLatin1(c.box));
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("Decimal Value = ") + QString::fromLatin1(c.value)));
    const Binary b = binaryOf(c.typed);
    EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("Integer part = ") + b.whole)) << b.whole.toStdString();
    if (!b.fraction.isEmpty()) {
        EXPECT_TRUE(drew(*w->Picture1, QStringLiteral("Fractional part = 0.") + b.fraction)) << b.fraction.toStdString();
    }
    const bool negative = c.typed[0] == '-';
    EXPECT_TRUE(drew(*w->Picture1, negative ? QStringLiteral("(Negative Decimal Number)") : QStringLiteral("(Positive Decimal Number)")));
    // Every text ends inside the picture, here and on the ones complement
    // page, however many binary digits the number has.
    for (const int position : {SignAndMagnitude, SignAndMagnitude + 1}) {
        auto* page = qobject_cast<BinaryArithmetic*>(open(position));
        ASSERT_NE(page, nullptr);
        if (position != SignAndMagnitude) enter(*page, QString::fromLatin1(c.typed));
        const platform::PictureBox& box = *page->Picture1;
        for (const platform::DrawItem* t : box.drawnTexts())
            EXPECT_LE(t->p1.x() + t->textWidth, box.ScaleLeft() + box.ScaleWidth()) << position << ": " << t->text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TypedDecimals,
    ::testing::Values(TypedCase{"NineDigits", "1.23456789", "1.23456789", " 1.23456789"},
                      TypedCase{"FourteenDigits", "1234567.1234567", "1234567.1234567", " 1234567.1234567"},
                      TypedCase{"ThirteenDigitsNegative", "-1234567.123456", "(-1234567.123456)", "-1234567.123456"},
                      TypedCase{"FourteenPlaces", ".00000012345678", "0.00000012345678", " .00000012345678"},
                      TypedCase{"TwelveBinaryPlaces", "5.999755859375", "5.999755859375", " 5.999755859375"},
                      TypedCase{"NegativeHalf", "-0.5", "(-0.5)", "-.5"},
                      TypedCase{"Zero", "0", "0", " 0"},
                      TypedCase{"TheLimit", "9999999", "9999999", " 9999999"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

}  // namespace binaryarithmetic_typed_test
