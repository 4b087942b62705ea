// The rules page: twelve rules of algebraic shorthand, revealed one per
// "Next Example", with the worked values of a and b while Show calculations
// is on.
#include "topics/algebra/algebra0.h"
#include "topics/algebra/exactnumber.h"

#include "library/commandstring.h"
#include "library/formula.h"
#include "library/text.h"
#include "platform/runtimeerror.h"
#include "shell/shellstate.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

using algebra::ExactNumber;
using platform::ignoreErrors;

namespace {

const QChar Times(0x00D7);
const QChar Divide(0x00F7);
const QChar Squared(0x00B2);
const QChar Quarter(0x00BC);

// Where the last text ended, as a whole unit.
int here() { return static_cast<int>(std::lrint(CurrentSurface().CurrentX())); }

QString x_() { return QStringLiteral(" ") + Times + QStringLiteral(" "); }

}  // namespace

void Algebra0::DrawShorthandRules() {
    // The worked values are exact: a and b as typed, every digit, and each
    // result the value itself unless it runs too long to show.
    const ExactNumber a = ExactNumber::ofValue(VariableA);
    const ExactNumber b = ExactNumber::ofValue(VariableB);
    const QString A = algebra::exactText(a);
    const QString B = algebra::exactText(b);
    // A result after its sign: "= " where it is the value, "≈ " where rounded.
    auto R = [](const ExactNumber& value) { return algebra::equalsText(value); };
    auto n = [](int whole) { return ExactNumber(whole); };
    const int y0 = 278;
    const QStringList notes = {QStringLiteral("Numbers are constants or fixed amounts."),
                               QStringLiteral("Letters or alpha characters represent variables."),
                               QStringLiteral("Substitution is replacing variables with values.")};
    for (int i = 0; i < notes.size(); ++i)
        ignoreErrors([&] { PrintText(20, y0 + 12 * i, notes[i], 6, 8, 0); });
    // The values at 550, or as far left as the longer needs to end inside the picture.
    const QString valueA = QStringLiteral("Variable a = ") + A, valueB = QStringLiteral("Variable b = ") + B;
    const int right = pictureRight();
    const int valuesX = std::min(550, right - std::max(measureTextWidth(valueA, 8, -1), measureTextWidth(valueB, 8, -1)));
    ignoreErrors([&] { PrintText(valuesX, 20, valueA, 2, 8, -1); });
    ignoreErrors([&] { PrintText(valuesX, 40, valueB, 1, 8, -1); });

    const QString X = x_();
    struct Rule {
        int y;
        QString text;
        std::vector<QString> worked;  // printed one after the other
    };
    const ExactNumber a2 = a * a;
    const ExactNumber a4 = a2 * a2;
    // Rule 12's worked line in its parts: the five products and the sum.
    const std::vector<QString> sum12 = [&] {
        std::vector<QString> parts{QStringLiteral(" = ") + A + X + B};
        for (int i = 0; i < 4; ++i) parts.push_back(QStringLiteral(" + ") + A + X + B);
        parts.push_back(R(n(5) * a * b));
        return parts;
    }();
    const Rule rules[12] = {
        {20, QStringLiteral("a = 1") + X + QStringLiteral("a = 1a"),
         {QStringLiteral(" = 1") + X + A, QStringLiteral(" = ") + A}},
        {40, QStringLiteral("-a = -1") + X + QStringLiteral("a = -1a"),
         {QStringLiteral(" = -1") + X + A, R(-a)}},
        {65, QStringLiteral("= a ") + Divide + QStringLiteral(" 2 = .5") + X + QStringLiteral("a"),
         {QStringLiteral(" = .5") + X + A + R(a / n(2))}},
        {90, QStringLiteral("ab = a") + X + QStringLiteral("b"), {QStringLiteral(" = ") + A + X + B + R(a * b)}},
        {110, QStringLiteral("= a") + X + QStringLiteral("a") + X + QStringLiteral("a") + X + QStringLiteral("a"),
         {QStringLiteral(" = ") + A + X + A + X + A + X + A + R(a4)}},
        {130, QStringLiteral("a") + Squared + QStringLiteral(" = a") + X + QStringLiteral("a"),
         {QStringLiteral(" = ") + A + X + A + R(a2)}},
        {150, QStringLiteral("(2a)") + Squared + QStringLiteral(" = 2a") + X + QStringLiteral("2a = 2") + X + QStringLiteral("2") + X +
                  QStringLiteral("a") + X + QStringLiteral("a"),
         {QStringLiteral(" = 2") + X + QStringLiteral("2") + X + A + X + A + R(n(4) * a2)}},
        {170, QStringLiteral("3ab") + Squared + QStringLiteral(" = 3") + X + QStringLiteral("ab") + Squared + QStringLiteral(" = ab") + Squared +
                  QStringLiteral(" + ab") + Squared + QStringLiteral(" + ab") + Squared + QStringLiteral(" = 3") + X + QStringLiteral("a") + X +
                  QStringLiteral("b") + X + QStringLiteral("b"),
         {QStringLiteral(" = 3") + X + A + X + B + X + B + R(n(3) * a * b * b)}},
        {195, QString(), {}},
        {220, QStringLiteral("2a = 2") + X + QStringLiteral("a = a + a"),
         {QStringLiteral(" = 2") + X + A + QStringLiteral(" = ") + A + QStringLiteral(" + ") + A + R(n(2) * a)}},
        {240, QStringLiteral("3a") + Squared + QStringLiteral(" = 3") + X + QStringLiteral("a") + Squared + QStringLiteral(" = 3") + X +
                  QStringLiteral("a") + X + QStringLiteral("a = a") + Squared + QStringLiteral(" + a") + Squared + QStringLiteral(" + a") + Squared,
         {QStringLiteral("= ") + A + Squared + QStringLiteral(" + ") + A + Squared + QStringLiteral(" + ") + A + Squared +
          R(n(3) * a2)}},
        {260, QStringLiteral("5ab = 5") + X + QStringLiteral("a") + X + QStringLiteral("b = ab + ab + ab + ab + ab"), sum12},
    };

    for (int k = 1; k <= 12; ++k) {
        if (ExampleIndex < k - 1) continue;
        const Rule& rule = rules[k - 1];
        const int y = rule.y;
        ignoreErrors([&] { PrintText(k <= 9 ? 20 : 10, y, QString::number(k) + QStringLiteral(".)"), 9, 10, -1); });
        ignoreErrors([&] {
            if (k == 3) DrawFraction(here() + 1, 65, 10, QString(), 5, 0, QStringLiteral("a"), QStringLiteral("2"), -1);
            if (k == 5) {
                PrintText(here() + 10, y, QStringLiteral("a"), 5, 10, -1);
                PrintText(here() + 1, y, QStringLiteral("4"), 5, 8, 0);
            }
            if (k == 9) {
                PrintText(here() + 10, 195, QStringLiteral("a"), 5, 10, -1);
                PrintText(here() + 1, 191, QString(Quarter), 5, 8, 0);
                PrintText(here() + 10, 195, QStringLiteral(" = "), 5, 8, -1);
                PrintText(here() + 5, 188, QStringLiteral("4"), 5, 8, 0);
                DrawSquareRoot(here() - 10, 195, 10, QString(), 5, 0, QStringLiteral("a"), -1);
            } else {
                PrintText(here() + 10, y, rule.text, 5, 10, -1);
            }
        });
        if (!InlineCalculations) continue;
        // The worked text after the rule, ending inside the picture (rules 1
        // and 2 before the values beside them): in a smaller type, or on two
        // rows, where its figures are long.
        const int end = k <= 2 ? valuesX - 10 : right;
        if (k == 9) {
            // The root after "=" where it ends, after "≈" where it is rounded;
            // a negative a has no real fourth root, and the line says so.
            const QString worked = a.isNegative() ? QStringLiteral(" : a negative a has no real fourth root")
                                                  : algebra::fourthRootEqualsText(a);
            printWithin(here() + 15, y, worked, 12, 8, 0, end);
        } else if (k == 12) {
            // Too long for one line under the rule: the parts run in the
            // notes' rows to the right of the longest note, and go on in the
            // next row where a part would pass the picture's right edge; in a
            // smaller type, its products cut at their signs too, where three
            // rows do not hold them (as small as it takes for the longest
            // figures typed).
            ignoreErrors([&] {
                const int left = 20 + WidestTextWidth(notes, 8, 0) + 10;
                const auto rowsAt = [&](int size, bool cutProducts) {
                    QStringList parts(rule.worked.begin(), rule.worked.end());
                    if (cutProducts) parts = workedParts(parts.join(QString()));
                    QStringList rows{QString()};
                    for (const QString& part : parts) {
                        const QString longer = rows.back() + part;
                        if (!rows.back().isEmpty() && left + measureTextWidth(longer, size, 0) > right) rows.push_back(part);
                        else rows.back() = longer;
                    }
                    return rows;
                };
                const auto holds = [&](const QStringList& rows, int s) {
                    return rows.size() <= notes.size() &&
                           std::all_of(rows.begin(), rows.end(), [&](const QString& r) { return left + measureTextWidth(r, s, 0) <= right; });
                };
                bool cut = false;
                int size = sizeThatFits(8, [&](int s) { return holds(rowsAt(s, false), s); });
                if (!holds(rowsAt(size, false), size)) {
                    cut = true;
                    size = sizeThatFits(8, [&](int s) { return holds(rowsAt(s, true), s); }, SmallestSize - 2);
                }
                const QStringList rows = rowsAt(size, cut);
                for (int row = 0; row < rows.size(); ++row) PrintText(left, y0 + 12 * row, rows[row].trimmed(), 12, size, 0);
            });
        } else if (rule.worked.size() == 1) {
            printWithin(here() + 10, y, rule.worked.front(), 12, 8, 0, end);
        } else {
            // Prints 10 units apart, all in the largest type that ends in time.
            const int x = here();
            const int size = sizeThatFits(8, [&](int s) {
                int at = x;
                for (const QString& part : rule.worked) at += 10 + measureTextWidth(part, s, 0);
                return at <= end;
            });
            for (const QString& part : rule.worked) ignoreErrors([&] { PrintText(here() + 10, y, part, 12, size, 0); });
        }
    }
}

}  // namespace tavimo
