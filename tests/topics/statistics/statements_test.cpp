// What the statistics pages state, read as the student reads them, each fact
// with a figure worked out here from the subject: the share of a normal
// distribution within three standard deviations, the outcomes of six dice,
// the quartiles of the data shown and the moving averages that exist.
#include "statisticsfixture.h"

#include "platform/chartcontrol.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace tavimo;

namespace statements_test {

using namespace statisticstest;

class StatisticsStatements : public StatisticsPages {
protected:
    static QString notesOf(TopicWindow& w) {
        w.TheoryButton();
        return TheoryText1 + u' ' + TheoryText2 + u' ' + TheoryText3 + u' ' + TheoryText4;
    }
    // A share in per cent to one place, as a note writes it ("99.7%").
    static QString percent(double share) { return QString::number(100 * share, 'f', 1) + u'%'; }
};

// The share of a normal distribution within k standard deviations of the
// mean is erf(k / sqrt 2).
TEST_F(StatisticsStatements, TheShareWithinThreeStandardDeviations) {
    const QString share = percent(std::erf(3 / std::sqrt(2.0)));
    ASSERT_EQ(share, QStringLiteral("99.7%"));
    for (const int sub : {1, 9}) {
        SCOPED_TRACE(sub);
        const QString notes = notesOf(*open(100 + sub));
        EXPECT_TRUE(notes.contains(share + QStringLiteral(" within"))) << notes.toStdString();
        EXPECT_FALSE(notes.contains(QStringLiteral(" 99% within"))) << notes.toStdString();
    }
}

// Of the 6^6 outcomes of six dice, six show six equal faces (one for each
// number): six equal dice once in 6^6 / 6 throws, six of one chosen number
// once in 6^6.
TEST_F(StatisticsStatements, SixEqualDiceTurnUpOnceEvery7776Throws) {
    int outcomes = 1;
    for (int die = 0; die < 6; ++die) outcomes *= 6;
    const int equal = 6;
    const QString notes = notesOf(*open(105));
    EXPECT_TRUE(notes.contains(QStringLiteral("Six equal dice turn up on average once every %1 throws")
                                   .arg(outcomes / equal)))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("%1 of the %2 outcomes").arg(equal).arg(outcomes)));
    EXPECT_TRUE(notes.contains(QStringLiteral("six of one chosen number once every %1 throws").arg(outcomes)));
    EXPECT_FALSE(notes.contains(QStringLiteral("Six equal dice need on average 46656")));
}

// The sample size the box takes at most, named in the notes.
TEST_F(StatisticsStatements, TheNotesNameTheSampleSizesTheBoxTakes) {
    DataAnalysis& w = openSub(9);
    enter(w, QStringLiteral("25"), 0);
    const int most = static_cast<int>(w.ValueCount);
    enter(w, QStringLiteral("1"), 0);
    const int least = static_cast<int>(w.ValueCount);
    const std::map<int, QString> words = {{4, "four"}, {5, "five"}, {6, "six"}, {24, "twenty-four"}, {25, "twenty-five"}};
    ASSERT_TRUE(words.count(least) && words.count(most)) << least << " " << most;
    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral("the sales of ") + words.at(least) + QStringLiteral(" to ") + words.at(most) +
                               QStringLiteral(" shops")))
        << notes.toStdString();
}

// The median's estimate from the mode and the mean is named an estimate;
// the one median the page states is the middle of the sorted data.
TEST_F(StatisticsStatements, TheMedianEstimateIsNotStatedAsTheMedian) {
    DataAnalysis& w = openSub(0);
    w.Trigger(1).click();
    ASSERT_EQ(w.TriggerStep, 2);
    int medians = 0;
    for (const QString& t : testing_support::textsOf(*w.Calcbox)) {
        if (t.startsWith(QStringLiteral("Median"))) {
            ++medians;
            EXPECT_TRUE(t.startsWith(QStringLiteral("Median = ")) || t.startsWith(QStringLiteral("Median (")))
                << t.toStdString();
        }
    }
    EXPECT_GE(medians, 1);
    EXPECT_GE(countStartingWith(*w.Calcbox, QStringLiteral("Estimated median")), 1);
    int stated = 0;
    for (const QString& t : testing_support::textsOf(*w.Calcbox))
        if (t.startsWith(QStringLiteral("Median = "))) ++stated;
    EXPECT_EQ(stated, 1) << "one median, the middle value";
}

// ---- Frequency distribution -----------------------------------------------------------------

// The data of the frequency page as the median view lists it, sorted: the
// one-digit figures of the ten columns right of the working's text, above
// the estimate's fraction.
std::vector<int> sortedDataShown(const platform::PictureBox& sheet) {
    std::vector<std::pair<std::pair<double, double>, int>> found;
    static const QRegularExpression digit(QStringLiteral(R"(^\s*(\d)$)"));
    for (const platform::DrawItem* t : sheet.drawnTexts())
        if (const auto m = digit.match(t->text); m.hasMatch() && t->p1.x() >= 195 && t->p1.y() > 25 && t->p1.y() < 150)
            found.push_back({{t->p1.x(), t->p1.y()}, m.captured(1).toInt()});
    std::sort(found.begin(), found.end());
    std::vector<int> values;
    for (const auto& f : found) values.push_back(f.second);
    return values;
}

// The median view's heading claims no symmetry the data lacks: over skewed,
// symmetrical and pseudo-random data its mean and median are worked here
// from the data the view lists, and a heading that calls the data
// symmetrical stands only where the mean equals the median.
TEST_F(StatisticsStatements, TheMedianHeadingClaimsNoSymmetryTheDataLacks) {
    std::vector<std::vector<float>> sets = {{0.1f, 0.1f, 0.1f, 0.9f}, {0.0f, 1.0f}, {0.05f, 0.5f, 0.95f}};
    unsigned state = 900;
    for (int set = 0; set < 12; ++set) {
        std::vector<float> draws;
        for (int k = 0; k < 100; ++k) {
            state = state * 1103515245u + 12345u;
            draws.push_back(static_cast<float>((state >> 8) % 10000) / 10000.0f);
        }
        sets.push_back(draws);
    }
    int unequal = 0;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        SCOPED_TRACE(set);
        DataAnalysis& w = openSub(0);
        script(w, sets[set]);
        w.Trigger(0).click();  // "Random Values"
        for (int press = 0; press < 3 && w.TriggerStep != 2; ++press) w.Trigger(1).click();
        ASSERT_EQ(w.TriggerStep, 2);
        const std::vector<int> data = sortedDataShown(*w.Calcbox);
        ASSERT_EQ(data.size(), 100u);
        ASSERT_TRUE(std::is_sorted(data.begin(), data.end()));
        // Mean sum / 100 against median (a + b) / 2, in whole numbers.
        const int sum = std::accumulate(data.begin(), data.end(), 0);
        const bool meanIsMedian = 2 * sum == 100 * (data[49] + data[50]);
        if (!meanIsMedian) ++unequal;
        QString heading;
        for (const QString& t : testing_support::textsOf(*w.Calcbox))
            if (t.startsWith(QStringLiteral("Median ("))) heading = t;
        ASSERT_FALSE(heading.isEmpty());
        if (heading.contains(QStringLiteral("symmetr"), Qt::CaseInsensitive)) {
            EXPECT_TRUE(meanIsMedian) << heading.toStdString() << ": mean " << sum / 100.0 << ", median "
                                      << (data[49] + data[50]) / 2.0;
        }
    }
    EXPECT_GT(unequal, 0) << "some data sets are skewed";
}

// ---- Correlation -----------------------------------------------------------------------------

// A side of the check line in the page's notation, worked over the pairs:
// SUM(e) adds e over the pairs, X and Y stand for a pair's figures inside
// it, "²" squares what it follows. Figures in hundredths, so every sum is a
// whole number and the sides compare exactly.
class CheckLine {
public:
    CheckLine(const QString& text, const std::vector<std::pair<double, double>>& pairs) : m_text(text), m_pairs(pairs) {}
    // The value of the whole text, or nothing where it does not read.
    std::optional<double> value() {
        m_at = 0;
        m_ok = true;
        const double v = sum(-1);
        skip();
        if (!m_ok || m_at != m_text.size()) return std::nullopt;
        return v;
    }

private:
    void skip() {
        while (m_at < m_text.size() && m_text[m_at] == u' ') ++m_at;
    }
    bool take(const QString& token) {
        skip();
        if (!m_text.mid(m_at).startsWith(token)) return false;
        m_at += token.size();
        return true;
    }
    double sum(int pair) {
        double v = product(pair);
        for (;;) {
            if (take(QStringLiteral("+"))) v += product(pair);
            else if (take(QStringLiteral("-"))) v -= product(pair);
            else return v;
        }
    }
    double product(int pair) {
        double v = power(pair);
        while (take(QString(QChar(0x00D7)))) v *= power(pair);
        return v;
    }
    double power(int pair) {
        double v = primary(pair);
        while (take(QString(QChar(0x00B2)))) v *= v;
        return v;
    }
    double primary(int pair) {
        if (take(QStringLiteral("SUM("))) {
            const qsizetype from = m_at;
            double total = 0;
            for (std::size_t i = 0; i < m_pairs.size(); ++i) {
                m_at = from;
                total += sum(static_cast<int>(i));
            }
            if (m_pairs.empty()) sum(-1);
            if (!take(QStringLiteral(")"))) m_ok = false;
            return total;
        }
        if (take(QStringLiteral("("))) {
            const double v = sum(pair);
            if (!take(QStringLiteral(")"))) m_ok = false;
            return v;
        }
        const bool x = take(QStringLiteral("X"));
        if (x || take(QStringLiteral("Y"))) {
            if (pair < 0) {
                m_ok = false;  // a figure of no pair
                return 0;
            }
            const auto& p = m_pairs[static_cast<std::size_t>(pair)];
            return x ? p.first : p.second;
        }
        skip();
        qsizetype end = m_at;
        while (end < m_text.size() && m_text[end].isDigit()) ++end;
        if (end == m_at) {
            m_ok = false;
            return 0;
        }
        const double v = m_text.mid(m_at, end - m_at).toDouble();
        m_at = end;
        return v;
    }

    QString m_text;
    std::vector<std::pair<double, double>> m_pairs;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Every equation of a line ("a = b and c = d") holds over the pairs.
void expectEquationsHold(const QString& line, const std::vector<std::pair<double, double>>& pairs) {
    for (const QString& equation : line.split(QStringLiteral(" and "))) {
        SCOPED_TRACE(equation.toStdString());
        const QStringList sides = equation.split(QStringLiteral(" = "));
        ASSERT_GE(sides.size(), 2);
        std::vector<double> values;
        for (const QString& side : sides) {
            const std::optional<double> v = CheckLine(side, pairs).value();
            ASSERT_TRUE(v.has_value()) << side.toStdString();
            values.push_back(*v);
        }
        for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i], values[0]);
    }
}

// The evaluator reads the notation as the formula above the check line
// writes it: SUM(X²) the sum of the squares, (SUM(X))² the square of the sum.
TEST(CheckLineNotation, SumsOfSquaresAndSquaresOfSums) {
    const std::vector<std::pair<double, double>> pairs = {{1, 2}, {3, 5}};
    const QChar sq(0x00B2), times(0x00D7);
    EXPECT_EQ(CheckLine(QStringLiteral("SUM(X") + sq + u')', pairs).value(), 10);
    EXPECT_EQ(CheckLine(QStringLiteral("(SUM(X))") + sq, pairs).value(), 16);
    EXPECT_EQ(CheckLine(QStringLiteral("SUM(X ") + times + QStringLiteral(" Y)"), pairs).value(), 17);
    EXPECT_EQ(CheckLine(QStringLiteral("SUM((X + Y)") + sq + u')', pairs).value(), 73);
    EXPECT_EQ(CheckLine(QStringLiteral("2 ") + times + QStringLiteral(" SUM(Y)"), pairs).value(), 14);
    EXPECT_FALSE(CheckLine(QStringLiteral("X + 1"), pairs).value().has_value());
}

// The correlation page's check line holds in its own notation over the pairs
// it shows, and its notes name r = 1 and r = -1 as a straight line and r = 0
// as no straight line: y = x² over -2 to 2 is a strict relation with r = 0,
// worked here.
TEST_F(StatisticsStatements, TheCorrelationCheckLineAndNotesHold) {
    for (const char* n : {"5", "10"}) {
        SCOPED_TRACE(n);
        DataAnalysis& w = openSub(10);
        enter(w, QString::fromLatin1(n));
        const int count = static_cast<int>(std::lround(w.ValueCount));
        ASSERT_EQ(count, std::atoi(n));
        std::vector<std::pair<double, double>> pairs;
        for (int i = 1; i <= count; ++i)
            pairs.emplace_back(std::round(w.XValues[i] * 100.0), std::round(w.YValues[i] * 100.0));
        QString line;
        for (const QString& t : testing_support::textsOf(*w.Picture1))
            if (t.startsWith(QStringLiteral("SUM(X) + SUM(Y) = "))) line = t;
        ASSERT_FALSE(line.isEmpty());
        expectEquationsHold(line, pairs);
    }

    const std::vector<double> x = {-2, -1, 0, 1, 2};
    double sxy = 0;
    for (const double v : x) sxy += v * v * v;  // the sum of x times x², both means being 0 and 2
    ASSERT_EQ(sxy, 0) << "r = 0 for y = x squared";
    DataAnalysis& w = openSub(10);
    const QStringList all = [&] {
        QStringList l;
        for (const QString& t : testing_support::textsOf(*w.Picture1)) l << t;
        return l;
    }();
    const QString notes = all.join(u' ');
    EXPECT_FALSE(notes.contains(QStringLiteral("values are random"))) << "y = x squared has r = 0";
    EXPECT_TRUE(notes.contains(QStringLiteral("r = 0 there is no linear relation."))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("r = 1 or -1 the relationship is linear"))) << notes.toStdString();
}

// Pearson's r of whole-number pairs, worked exactly: its sign, and its square
// as a fraction Sxy² / (Sxx × Syy) of sums about the means (times N², so
// that every sum stays whole).
struct ExactR {
    int sign;  // -1, 0 or 1
    long long numerator, denominator;  // r² = numerator / denominator
};
ExactR exactR(const std::vector<std::pair<long long, long long>>& pairs) {
    const long long n = static_cast<long long>(pairs.size());
    long long sx = 0, sy = 0;
    for (const auto& [x, y] : pairs) {
        sx += x;
        sy += y;
    }
    long long sxy = 0, sxx = 0, syy = 0;
    for (const auto& [x, y] : pairs) {
        const long long dx = n * x - sx, dy = n * y - sy;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    return {sxy > 0 ? 1 : sxy < 0 ? -1 : 0, sxy * sxy, sxx * syy};
}

// What the page and its topic notes say of r, each against r worked here:
// r runs from -1 to 1 (y = x and y = -x give exactly 1 and -1), and r = 0
// means no linear relation, not no relation at all: the notes' own example,
// y = x² over the range they name, is a strict relation with r = 0.
TEST_F(StatisticsStatements, TheCorrelationPageAndNotesSayWhatRIs) {
    std::vector<std::pair<long long, long long>> rising, falling;
    for (long long x = 1; x <= 5; ++x) {
        rising.emplace_back(x, 2 * x + 1);
        falling.emplace_back(x, 7 - 3 * x);
    }
    const ExactR one = exactR(rising), minusOne = exactR(falling);
    ASSERT_EQ(one.sign, 1);
    ASSERT_EQ(one.numerator, one.denominator) << "r = 1";
    ASSERT_EQ(minusOne.sign, -1);
    ASSERT_EQ(minusOne.numerator, minusOne.denominator) << "r = -1";

    DataAnalysis& w = openSub(10);
    QStringList drawn;
    for (const QString& t : testing_support::textsOf(*w.Picture1)) drawn << t;
    const QString page = drawn.join(u' ');
    const QString notes = notesOf(w);
    EXPECT_TRUE(page.contains(QStringLiteral("at r = 1 or -1 the relationship is linear,"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("and at r = 0 there is no linear relation."))) << page.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("r runs from -1 to 1"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("at r = 1 or -1 the relation is exactly linear"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("at r = 0 there is no linear relation"))) << notes.toStdString();
    for (const QString& said : {page, notes}) {
        EXPECT_FALSE(said.contains(QStringLiteral("random"))) << "r = 0 is no sign of randomness: " << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("from 0 to 1"))) << said.toStdString();
    }

    // The notes' example of r = 0, worked over the whole numbers of its range.
    static const QRegularExpression example(QStringLiteral("y = x\u00B2 over x from (-?\\d+) to (-?\\d+) has r = 0"));
    const auto m = example.match(notes);
    ASSERT_TRUE(m.hasMatch()) << notes.toStdString();
    std::vector<std::pair<long long, long long>> square;
    for (long long x = m.captured(1).toLongLong(); x <= m.captured(2).toLongLong(); ++x) square.emplace_back(x, x * x);
    ASSERT_GE(square.size(), 3u);
    EXPECT_EQ(exactR(square).sign, 0) << "y = x squared over that range is no example of r = 0";
}

// ---- Sampling --------------------------------------------------------------------------------

// A sample of shops' sales and the tolerance typed.
struct SamplingCase {
    const char* name;
    const char* tolerance;
    std::vector<int> sales;
};

class SamplingStatements : public StatisticsStatements, public ::testing::WithParamInterface<SamplingCase> {
protected:
    // A decimal text as a whole number of hundredths ("81.32" 8132, "100" 10000).
    static std::optional<long long> hundredths(const QString& text) {
        static const QRegularExpression decimal(QStringLiteral(R"(^(\d*)(?:\.(\d{1,2}))?$)"));
        const auto m = decimal.match(text);
        if (!m.hasMatch() || text.isEmpty()) return std::nullopt;
        return m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, u'0').toLongLong();
    }
    // p / q rounded to a whole number, halves away from zero (p, q > 0).
    static long long rounded(long long p, long long q) { return (2 * p + q) / (2 * q); }
    // The square root of v / d to two decimals, in hundredths: the whole h
    // with (h - 1/2)² <= 10000 v / d < (h + 1/2)².
    static long long rootHundredths(long long v, long long d) {
        long long h = 0;
        while ((2 * h + 1) * (2 * h + 1) * d <= 40000 * v) ++h;
        return h;
    }
};

// The page's last line is the chance that the mean of the N shops sampled
// lies within the tolerance t of the mean of all the shops: the sample mean
// spreads about the population mean with the standard error s / root N, so
// the chance is the normal curve's area within z = t x root N / s of its
// centre. Worked here from the sales, with the figures the working shows (s,
// root N and z each to two decimals) and the area to four decimals, it is
// the figure the page shows, to the hundredth; the notes say the same.
TEST_P(SamplingStatements, TheProbabilityIsThatOfTheSampleMeanWithinTheTolerance) {
    const SamplingCase& c = GetParam();
    DataAnalysis& w = openSub(9);
    const long long n = static_cast<long long>(c.sales.size());
    enter(w, QString::fromLatin1(c.tolerance), 1);
    enter(w, QString::number(n), 0);
    std::vector<float> draws;
    for (const int v : c.sales) draws.push_back((v - 1) / 10.0f + 0.001f);  // Rnd x 10 + 1, rounded, = v
    script(w, draws);
    w.Trigger(0).click();  // "New Values"

    long long sum = 0, squares = 0;
    for (const int v : c.sales) {
        sum += v;
        squares += static_cast<long long>(v) * v;
    }
    // The sum of the squares about the mean, in hundredths, then s and root N.
    const long long spread = rounded(100 * (n * squares - sum * sum), n);
    const long long s = rootHundredths(spread, 100 * n);
    const long long root = rootHundredths(n, 1);
    // The tolerance as typed, t = tn / td exactly.
    const QString typed = QString::fromLatin1(c.tolerance);
    const qsizetype point = typed.indexOf(u'.');
    long long td = 1;
    for (qsizetype k = point < 0 ? typed.size() : point + 1; k < typed.size(); ++k) td *= 10;
    const long long tn = QString(typed).remove(u'.').toLongLong();
    long long expected = 10000;  // no spread: every sample mean is the population mean
    if (s > 0) {
        const long long z = rounded(100 * tn * root, td * s);  // hundredths
        const double tail = 0.5 * std::erfc(static_cast<double>(z) / 100 / std::sqrt(2.0));
        expected = 2 * (5000 - std::llround(tail * 10000));
    }
    // "Probability that the sample mean lies within ±t" over "of the
    // population mean = p%".
    static const QRegularExpression within(QStringLiteral("^Probability that the sample mean lies within \u00B1(\\S+)$"));
    static const QRegularExpression mean(QStringLiteral("^of the population mean = (\\S+)%$"));
    std::optional<QRegularExpressionMatch> tolerance, probability;
    for (const QString& text : testing_support::textsOf(*w.Calcbox)) {
        if (const auto m = within.match(text); m.hasMatch()) tolerance = m;
        if (const auto m = mean.match(text); m.hasMatch()) probability = m;
    }
    ASSERT_TRUE(tolerance && probability) << "no lines of the probability that the sample mean lies within the tolerance";
    EXPECT_EQ(tolerance->captured(1).toDouble(), typed.toDouble()) << "the tolerance typed";
    EXPECT_EQ(hundredths(probability->captured(1)), expected) << probability->captured(0).toStdString() << " against "
                                                              << expected / 100.0 << "%";
    for (const QString& text : testing_support::textsOf(*w.Calcbox))
        EXPECT_FALSE(text.contains(QStringLiteral("same as population"))) << text.toStdString();

    const QString notes = notesOf(w);
    EXPECT_TRUE(notes.contains(QStringLiteral(
        "is the probability that the sample mean lies within \u00B1 the tolerance of the population mean")))
        << notes.toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("matches the population"))) << notes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SamplingStatements,
    ::testing::Values(SamplingCase{"FiveShopsSpreadEvenly", ".8", {1, 3, 5, 7, 9}},
                      SamplingCase{"TwentyFourShops", ".8", {10, 7, 7, 7, 6, 5, 6, 8, 4, 11, 10, 9, 3, 1, 6, 11, 2, 9, 3, 9, 11, 11, 8, 6}},
                      SamplingCase{"ThreePlacesOfTolerance", ".375", {2, 4, 4, 4, 5, 5, 7, 9}},
                      SamplingCase{"WholeTolerance", "1", {4, 5, 5, 5, 6}},
                      SamplingCase{"WideSpread", ".3", {1, 11, 1, 11, 1}},
                      SamplingCase{"NoSpread", ".8", {7, 7, 7, 7, 7}},
                      SamplingCase{"FarBeyondTheTable", "1", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Quartiles -------------------------------------------------------------------------------

// The numbers of the quartile view, left to right: the 48 values in
// descending order, twelve to a quarter.
std::vector<int> valuesShown(const platform::PictureBox& box) {
    std::vector<std::pair<double, int>> found;
    for (const platform::DrawItem* t : box.drawnTexts()) {
        bool whole = false;
        const int v = t->text.trimmed().toInt(&whole);
        const double y = t->p1.y() / YScale;
        if (whole && y > 65 && y < 195) found.emplace_back(t->p1.x(), v);
    }
    std::stable_sort(found.begin(), found.end());
    std::vector<int> values;
    for (const auto& f : found) values.push_back(f.second);
    return values;
}

// Halves as the sheet writes them: "79", "39.5", "-0.5".
QString halves(int twice) {
    return twice % 2 == 0 ? QString::number(twice / 2) : QString::number(twice / 2.0, 'f', 1);
}

TEST_F(StatisticsStatements, TheQuartilesAreTheValuesAtTheDivisionsOfTheDataShown) {
    for (const char* range : {"", "-20"}) {
        SCOPED_TRACE(range);
        DataAnalysis& w = openSub(6);
        if (*range) enter(w, QString::fromLatin1(range), 0);
        if (w.QuartileArranged != 0) w.Trigger(0).click();
        const std::vector<int> v = valuesShown(*w.Picture1);
        ASSERT_EQ(v.size(), 48u);
        ASSERT_TRUE(std::is_sorted(v.rbegin(), v.rend())) << "descending";
        // The quartile between two quarters is the mean of the values either
        // side of it: the 12th and 13th, the 24th and 25th, the 36th and 37th.
        const char* const names[3] = {"Upper quartile", "Median", "Lower quartile"};
        int twice[3];
        for (int q = 0; q < 3; ++q) {
            const int above = v[static_cast<std::size_t>(12 * q + 11)], below = v[static_cast<std::size_t>(12 * q + 12)];
            twice[q] = above + below;
            const auto term = [](int x) { return x < 0 ? QStringLiteral("(%1)").arg(x) : QString::number(x); };
            const QString row = QString::fromLatin1(names[q]) + QStringLiteral(" = (") + term(above) +
                                QStringLiteral(" + ") + term(below) + QStringLiteral(") / 2 = ") + halves(twice[q]);
            EXPECT_TRUE(drew(*w.Calcbox, row)) << row.toStdString();
        }
        const QString lower = halves(twice[2]);
        const QString iqr = QStringLiteral("Interquartile range = ") + halves(twice[0]) + QStringLiteral(" - ") +
                            (twice[2] < 0 ? QStringLiteral("(") + lower + u')' : lower) + QStringLiteral(" = ") +
                            halves(twice[0] - twice[2]);
        EXPECT_TRUE(drew(*w.Calcbox, iqr)) << iqr.toStdString();
        // A group of values is a quarter; only the one figure is a range.
        std::vector<QString> all = testing_support::textsOf(*w.Calcbox);
        for (const QString& t : testing_support::textsOf(*w.Picture1)) all.push_back(t);
        for (const QString& t : all) {
            EXPECT_FALSE(t.contains(QStringLiteral("inter-quartile range"), Qt::CaseInsensitive)) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("quartile."))) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("range of values into four equal parts"))) << t.toStdString();
        }
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Upper quarter.")));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("3. Divide the sorted values into four equal groups.")));
    }
}

// ---- Moving average --------------------------------------------------------------------------

struct MovingCase {
    const char* name;
    int weeks, points;
};

class MovingAverages : public StatisticsStatements, public ::testing::WithParamInterface<MovingCase> {};

// The graph lists the weeks the table lists (1 to W) and draws an average
// only on the week a run of P weeks centres on (the earlier of the two middle
// weeks for an even P): the mean of the run's data as the graph shows it.
TEST_P(MovingAverages, TheGraphDrawsOnlyTheAveragesThatExist) {
    const MovingCase& c = GetParam();
    DataAnalysis& w = openSub(11);
    if (c.weeks > 20) enter(w, QString::number(c.weeks), 0);
    enter(w, QString::number(c.points), 1);
    if (c.weeks < 20) enter(w, QString::number(c.weeks), 0);
    ASSERT_FLOAT_EQ(w.WeekCount, c.weeks);
    ASSERT_FLOAT_EQ(w.AveragePoints, c.points);
    platform::ChartControl& chart = *platform::instance<Plotform>().MSChart1;
    ASSERT_EQ(chart.RowCount(), c.weeks);
    std::vector<double> data(static_cast<std::size_t>(c.weeks) + 1);
    for (int week = 1; week <= c.weeks; ++week) {
        chart.setRow(week);
        EXPECT_EQ(chart.RowLabel().trimmed(), QString::number(week));
        ASSERT_TRUE(chart.value(week, 1).has_value());
        data[static_cast<std::size_t>(week)] = *chart.value(week, 1);
    }
    const int before = (c.points - 1) / 2;  // weeks of a run before its middle week
    for (int week = 1; week <= c.weeks; ++week) {
        SCOPED_TRACE(week);
        const int first = week - before, last = first + c.points - 1;
        if (first < 1 || last > c.weeks) {
            EXPECT_FALSE(chart.value(week, 2).has_value());
            continue;
        }
        double sum = 0;
        for (int k = first; k <= last; ++k) sum += data[static_cast<std::size_t>(k)];
        ASSERT_TRUE(chart.value(week, 2).has_value());
        EXPECT_NEAR(*chart.value(week, 2), sum / c.points, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, MovingAverages,
                         ::testing::Values(MovingCase{"NinePointsOfTwentyWeeks", 20, 9},
                                           MovingCase{"SixPointsOfThirtyWeeks", 30, 6},
                                           MovingCase{"FivePointsOfFifteenWeeks", 15, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace statements_test
