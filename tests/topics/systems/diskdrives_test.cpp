// The disk drives page: six values through the keypad, four figures on the
// picture and the worked sums on the calculations surface.
#include "library/shared.h"
#include "shell/shellstate.h"
#include "tests/common/exactfigures.h"
#include "tests/common/workedrows.h"
#include "tests/topics/systems/computerhardwarefixture.h"

#include <string>

namespace hardwaretest {
namespace {

using tavimo::ComputerHardware;

// The sub topic number the tests of this page hand to openSub.
constexpr int DiskDrives = 7;

// Reads the six value labels in the order rotation, seek time, surfaces, sectors, tracks, bytes a
// sector. The index given to enter and the arrays and tables below use the same order, so a change
// of order here has to be made in them too.
QStringList labels(const ComputerHardware& w) {
    QStringList out;
    for (int i = 0; i < 6; ++i) out << w.InputLabel(i).text();
    return out;
}

// Every text of both surfaces, for figures that must never read inf or nan.
QStringList allTexts(const ComputerHardware& w) {
    QStringList out;
    for (const auto* box : {w.Picture1, w.Calcbox})
        for (const platform::DrawItem* t : box->drawnTexts()) out << t->text;
    return out;
}

// The match is on letters anywhere in a text and ignores case, so a caption with a word such as
// "information" in it would fail here as well as a broken number.
void expectNoBrokenFigure(const ComputerHardware& w) {
    for (const QString& t : allTexts(w)) {
        EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
                     t.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            << t.toStdString();
    }
}

TEST_F(ComputerHardwareTest, TheValueButtonsShowTheirDefaults) {
    ComputerHardware& w = openSub(DiskDrives);
    const QStringList captions = {"Rotation r.p.m.", "Seek time", "Surfaces", "Sectors", "Tracks", "Bytes/Sector"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.SelectButton(i).text(), captions[i]);
    // The seek time is held in seconds (0.05) but labelled in milliseconds, and the sector size
    // carries its unit, so these labels can't be compared with the fields directly.
    EXPECT_EQ(labels(w), (QStringList{"2400", "50ms", "10", "8", "200", "512bytes"}));
    EXPECT_EQ(tavimo::CalcEnabled, -1);
}

TEST_F(ComputerHardwareTest, TheDefaultsGiveTheFourFigures) {
    ComputerHardware& w = openSub(DiskDrives);
    const platform::PictureBox& p = *w.Picture1;
    // Half a revolution at the default speed: 0.5 × 60 / 2400 = 0.0125 seconds.
    EXPECT_TRUE(drew(p, QStringLiteral("= 12.50ms")));
    // 0.0125 + 0.05 = 0.0625 seconds.
    EXPECT_TRUE(drew(p, QStringLiteral("Data Access Time = Average rotation delay + seek time = 62.50ms")));
    // 512 × 8 × 2400 / 60 = 163840 bytes a second. The prefixes are decimal: K stands for 1000
    // here, not 1024.
    EXPECT_TRUE(drew(p, QStringLiteral("= 163.84Kbytes/sec")));
    // 10 × 8 × 200 × 512 = 8192000 bytes, shown to two places of a decimal million.
    EXPECT_TRUE(drew(p, QStringLiteral("Disk Capacity = Surfaces \u00D7 Sectors \u00D7 Tracks \u00D7 Bytes/Sector = "
                                       "8.19Mbytes")));
    // The caption stops at its equals sign because the fraction and the result are drawn as texts
    // of their own.
    EXPECT_TRUE(textStartingWith(p, QStringLiteral("Average rotation delay")).endsWith(u'='));
    EXPECT_TRUE(drew(p, QStringLiteral("0.5 \u00D7 60 (seconds)")));
    // Drawn 60 units right of the coordinates as the page gives them.
    const platform::DrawItem* capacity = testing_support::findText(p, textStartingWith(p, QStringLiteral("Disk Capacity")));
    // Stops the test before the pointer is followed when the caption is not drawn.
    ASSERT_NE(capacity, nullptr);
    // The x is 30 + 60. The y is scaled and then made whole: 290 × 1.28 = 371.2, drawn at 371.
    EXPECT_EQ(capacity->p1, QPointF(90, platform::CInt(290 * 1.28f)));

    // The worked sums.
    EXPECT_EQ(w.Calcbox->height(), 148);
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Disk Capacity = 10 \u00D7 8 \u00D7 200 \u00D7 512 = 8.19Mbytes")));
    // Ends at the multiplication sign, since the speed over 60 follows as a stacked fraction in
    // separate texts.
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("Data Transfer Rate = 512 \u00D7 8 \u00D7")));
    EXPECT_TRUE(drew(*w.Calcbox, QStringLiteral("= 163.84Kbytes/sec")));
    // The seek time may be written with or without its leading zero; the check fails when neither
    // form is drawn.
    EXPECT_FALSE(textStartingWith(*w.Calcbox, QStringLiteral("+ .05 =")).isEmpty() &&
                 textStartingWith(*w.Calcbox, QStringLiteral("+ 0.05 =")).isEmpty());
    EXPECT_TRUE(textStartingWith(*w.Calcbox, QStringLiteral("+ ")).endsWith(QStringLiteral("= 62.50ms")));
    expectNoBrokenFigure(w);
}

// 0.5 × 60 / 10000 = 0.003 seconds, a whole number of milliseconds and so written without
// decimals. The rate is 512 × 8 × 10000 / 60 = 682666.67 bytes a second.
TEST_F(ComputerHardwareTest, TheFastestRotationGivesThreeMillisecondsAndAFasterRate) {
    ComputerHardware& w = openSub(DiskDrives);
    enter(w, QStringLiteral("10000"), 0);
    // The upper limit itself is accepted without a message; 15000 in the table of limits below is
    // brought down to it with one.
    EXPECT_TRUE(messageTitles().isEmpty());
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("10000"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 3ms")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 682.67Kbytes/sec")));
}

// The seek time is the one value of the six that may be 0. The others are raised to 1, as the
// rotation, surfaces, sectors, tracks and bytes cases below show.
TEST_F(ComputerHardwareTest, ASeekTimeOfZeroLeavesTheRotationDelayAsTheAccessTime) {
    ComputerHardware& w = openSub(DiskDrives);
    enter(w, QStringLiteral("0"), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Data Access Time = Average rotation delay + seek time = 12.50ms")));
}

// One entry outside its range, with what the page must hold, label and draw after bounding it.
struct LimitCase {
    // Position in the order of labels(), used for the keypad entry, the field and the label alike.
    int index;
    const char* typed;
    // In the unit of the field, which can differ from the label: a seek time of 1 second is kept
    // as 1 and labelled "1000ms".
    double kept;
    const char* label;
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // or underscores, without spaces.
    const char* name;
    // Worked by hand from the bounded value and the other defaults (2400
    // r.p.m., 50ms, 10 surfaces, 8 sectors, 200 tracks, 512 bytes a sector):
    // 0.5 x 60 / r.p.m. + seek, and surfaces x sectors x tracks x bytes.
    const char* access;
    const char* capacity;
};

// The first three rows alter the access time and leave the capacity at its default; the other four
// do the reverse. Results show two decimals unless they come out whole, as 16Gbytes does.
const LimitCase Limits[] = {
    // 0.003s + 0.05s; 10 x 8 x 200 x 512 = 8192000 bytes.
    {0, "15000", 10000, "10000", "RotationAboveTheLimit", "53ms", "8.19Mbytes"},
    // 30s + 0.05s.
    {0, "0", 1, "1", "RotationZero", "30.05s", "8.19Mbytes"},
    // 0.0125s + 1s = 1.0125s.
    {1, "2", 1, "1000ms", "SeekTimeAboveOneSecond", "1.01s", "8.19Mbytes"},
    // 12 x 8 x 200 x 512 = 9830400 bytes.
    {2, "20", 12, "12", "SurfacesAboveTwelve", "62.50ms", "9.83Mbytes"},
    // 10 x 100 x 200 x 512 = 102400000 bytes.
    {3, "150", 100, "100", "SectorsAboveHundred", "62.50ms", "102.40Mbytes"},
    // 10 x 8 x 500 x 512 = 20480000 bytes.
    {4, "900", 500, "500", "TracksAboveFiveHundred", "62.50ms", "20.48Mbytes"},
    // 10 x 8 x 200 x 1000000 = 16000000000 bytes.
    {5, "2000000", 1000000, "1Mbytes", "BytesAboveAMillion", "62.50ms", "16Gbytes"},
};

class DiskLimit : public ComputerHardwareTest, public ::testing::WithParamInterface<LimitCase> {};

// Follows one bounded entry from the field through the message and the label to the drawn figures,
// so a value limited in one place but used unbounded in another is caught.
TEST_P(DiskLimit, IsBoundedWithTheLimitersMessageAndTheFiguresFollow) {
    const LimitCase& c = GetParam();
    ComputerHardware& w = openSub(DiskDrives);
    enter(w, QString::fromLatin1(c.typed), c.index);
    // Laid out in index order, so that c.index picks the field the entry was made for.
    const double fields[6] = {w.DiskRotationSpeed, w.DiskSeekTime, w.DiskSurfaces,
                              w.DiskSectors,       w.DiskTracks,   w.DiskBytesPerSector};
    EXPECT_DOUBLE_EQ(fields[c.index], c.kept);
    // Comparing with a list of one title catches a missing message and a repeated one.
    EXPECT_EQ(messageTitles(), QStringList{QStringLiteral("Input range limited.")});
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
    // The page is drawn with the bounded value.
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Data Access Time")),
              QStringLiteral("Data Access Time = Average rotation delay + seek time = ") + QString::fromLatin1(c.access));
    // Checked for the rotation and seek rows too, where the capacity must stay at 8.19Mbytes.
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Disk Capacity")),
              QStringLiteral("Disk Capacity = Surfaces \u00D7 Sectors \u00D7 Tracks \u00D7 Bytes/Sector = ") +
                  QString::fromLatin1(c.capacity));
    expectNoBrokenFigure(w);
}

INSTANTIATE_TEST_SUITE_P(Entries, DiskLimit, ::testing::ValuesIn(Limits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerHardwareTest, AStoppedDiskIsNeverShownAsInstant) {
    ComputerHardware& w = openSub(DiskDrives);
    enter(w, QStringLiteral("0"), 0);
    EXPECT_DOUBLE_EQ(w.DiskRotationSpeed, 1);
    // One revolution a minute: half a revolution waits 30 seconds.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 30s")));
    // 30 + 0.05 seconds; the small seek time must still be visible beside the long delay.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Data Access Time = Average rotation delay + seek time = 30.05s")));
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("= 0\u00B5s")));
    // 512 × 8 × 1 / 60 = 68.27 bytes a second, under a thousand and so without a prefix.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 68.27bytes/sec")));
}

TEST_F(ComputerHardwareTest, AnotherSubTopicAndBackRestoresTheSixDefaults) {
    ComputerHardware& w = openSub(DiskDrives);
    // 20 is above the limit and is held at 12, which still differs from the default of 10 that has
    // to come back.
    enter(w, QStringLiteral("20"), 2);
    enter(w, QStringLiteral("3600"), 0);
    enter(w, QStringLiteral("64"), 3);
    // The returned references are dropped and w is read afterwards, so the test relies on openSub
    // using the same window again for the other sub topic and for the return.
    openSub(0);
    openSub(DiskDrives);
    EXPECT_EQ(labels(w), (QStringList{"2400", "50ms", "10", "8", "200", "512bytes"}));
    EXPECT_DOUBLE_EQ(w.DiskRotationSpeed, 2400);
    EXPECT_DOUBLE_EQ(w.DiskSurfaces, 10);
    EXPECT_DOUBLE_EQ(w.DiskSectors, 8);
    // The rate depends on the speed and the sectors, both changed above, so the default figure
    // shows that the picture was worked out afresh and not only the labels reset.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 163.84Kbytes/sec")));
}

TEST_F(ComputerHardwareTest, ScalingUpRedrawsWithTheSameValues) {
    ComputerHardware& w = openSub(DiskDrives);
    enter(w, QStringLiteral("5400"), 0);
    scaleUp(w);
    EXPECT_DOUBLE_EQ(w.DiskRotationSpeed, 5400);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("5400"));
    // 0.5 × 60 / 5400 = 0.005556 seconds. The default speed would give 12.50ms, so a redraw that
    // fell back to the defaults would show.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 5.56ms")));
    // 148 is the height before scaling, as the defaults test finds it.
    EXPECT_GT(w.Calcbox->height(), 148);
}

// The worked sums at typed values: every operand as typed, every result the
// true figure to its last place and the sum of the operands shown.
struct WorkedCase {
    const char* name;
    // Kept as text so that the page and the exact fractions start from the same digits; a double
    // could not hold a value such as 0.05 exactly.
    const char* values[6];  // r.p.m., seek seconds, surfaces, sectors, tracks, bytes a sector
};

class DiskWorkedSums : public ComputerHardwareTest, public ::testing::WithParamInterface<WorkedCase> {};

// Reads the operands back from the drawn sums, compares them with the typed values as exact
// fractions, then checks that the drawn results follow from them. Rounding in the page's own
// arithmetic therefore can't hide in the expected values.
TEST_P(DiskWorkedSums, RecomputeFromTheFiguresShown) {
    using exactfigures::Fraction;
    using exactfigures::holds;
    using exactfigures::typed;
    using exactfigures::valueOf;
    const WorkedCase& c = GetParam();
    ComputerHardware& w = openSub(DiskDrives);
    for (int i = 0; i < 6; ++i) enter(w, QString::fromLatin1(c.values[i]), i);
    // A bounded entry would make the page work from another value than the fractions below, so the
    // cases must stay inside the limits.
    EXPECT_TRUE(messageTitles().isEmpty()) << "every value within its range";
    const Fraction rpm = typed(c.values[0]), seek = typed(c.values[1]), surfaces = typed(c.values[2]),
                   sectors = typed(c.values[3]), tracks = typed(c.values[4]), bytes = typed(c.values[5]);
    const QString x = QStringLiteral(" \u00D7 ");

    // Half a revolution on average, then the seek: 0.5 × 60 / r.p.m. + seek.
    const Fraction access = typed("0.5") * exactfigures::whole(60) / rpm + seek;
    // The speed stands under a fraction bar, so numerator and denominator are read apart from the
    // rest of the line.
    const workedrows::Row a = workedrows::rowAt(*w.Calcbox, 30, 15, -1e9);
    EXPECT_EQ(a.numerator, QStringLiteral("0.5") + x + QStringLiteral("60"));
    EXPECT_TRUE(valueOf(a.denominator) == rpm) << a.denominator.toStdString();
    // "Data Access Time = 0.5 × 60 / r.p.m. + seek = s = ms"
    const QString line = a.line();
    // Cuts the line after its first plus sign. What is left splits into the seek time, the total
    // in seconds and the total in its display unit, such as 62.50ms.
    const QStringList parts = line.mid(line.indexOf(QStringLiteral("+ ")) + 2).split(QStringLiteral(" = "));
    ASSERT_EQ(parts.size(), 3) << line.toStdString();
    const QString seekShown = parts[0];
    EXPECT_TRUE(valueOf(seekShown) == seek) << "the seek time as typed: " << seekShown.toStdString();
    // Worked from the operands as drawn, as a student would do it, while access comes from the
    // typed values. The results have to agree with both.
    const Fraction worked = typed("0.5") * exactfigures::whole(60) / valueOf(a.denominator) + valueOf(seekShown);
    for (int k : {1, 2}) {
        EXPECT_TRUE(holds(parts[k], worked)) << line.toStdString();
        EXPECT_TRUE(holds(parts[k], access)) << line.toStdString();
        // Written whole only where it is whole (30.003 seconds is not "30s").
        if (!parts[k].contains(u'.')) {
            EXPECT_TRUE(exactfigures::figureOf(parts[k])->value == worked) << line.toStdString();
        }
    }
    // The picture must give the same text as the end of the worked line, so the two surfaces can't
    // round differently.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Data Access Time = Average rotation delay + seek time = ") + parts[2]));

    // bytes a sector × sectors × r.p.m. / 60, a second.
    const Fraction rate = bytes * sectors * rpm / exactfigures::whole(60);
    const workedrows::Row r = workedrows::rowAt(*w.Calcbox, 65, 15, -1e9);
    ASSERT_TRUE(r.line().startsWith(QStringLiteral("Data Transfer Rate = "))) << r.line().toStdString();
    // 21 is the length of "Data Transfer Rate = ". Up to the next equals sign the factors are
    // bytes a sector, sectors and then the fraction, of which the first two are compared here.
    const QStringList rateFactors = r.line().mid(21).split(QStringLiteral(" = ")).first().split(x);
    ASSERT_GE(rateFactors.size(), 2) << r.line().toStdString();
    EXPECT_TRUE(valueOf(rateFactors[0]) == bytes);
    EXPECT_TRUE(valueOf(rateFactors[1]) == sectors);
    EXPECT_TRUE(valueOf(r.numerator) == rpm);
    // Takes the text after the last equals sign and drops the four characters of "/sec", leaving a
    // plain size such as 163.84Kbytes.
    const QString rateShown = r.line().mid(r.line().lastIndexOf(QStringLiteral("= ")) + 2).chopped(4);
    EXPECT_TRUE(holds(rateShown, rate)) << r.line().toStdString();
    // A figure without a decimal point claims to be exact, so closeness to its last place is not
    // enough.
    if (!rateShown.contains(u'.')) {
        EXPECT_TRUE(exactfigures::figureOf(rateShown)->value == rate) << r.line().toStdString() << " is written whole";
    }

    // surfaces × sectors × tracks × bytes a sector.
    const QString capacityLine = textStartingWith(*w.Calcbox, QStringLiteral("Disk Capacity = "));
    // 16 is the length of "Disk Capacity = "; the rest splits into the product and its result.
    const QStringList capacity = capacityLine.mid(16).split(QStringLiteral(" = "));
    ASSERT_EQ(capacity.size(), 2) << capacityLine.toStdString();
    const QStringList factors = capacity[0].split(x);
    ASSERT_EQ(factors.size(), 4);
    // In the order the factors are drawn, which is also entries 2 to 5 of the typed values.
    const Fraction typedFactors[] = {surfaces, sectors, tracks, bytes};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(valueOf(factors[i]) == typedFactors[i]) << factors[i].toStdString();
    EXPECT_TRUE(holds(capacity[1], surfaces * sectors * tracks * bytes)) << capacityLine.toStdString();
    if (!capacity[1].contains(u'.')) {
        EXPECT_TRUE(exactfigures::figureOf(capacity[1])->value == surfaces * sectors * tracks * bytes)
            << capacityLine.toStdString() << " is written whole";
    }
}

// The values lie within the limits, several right on them. The last row gives 99999 × 27 × 1 / 60
// = 44999.55 bytes a second, which rounds to 45.00K at two places but must not be written as a
// whole 45K. OddRotation gives 30 / 7 seconds, which has no finite decimal form.
const WorkedCase WorkedCases[] = {
    {"Defaults", {"2400", "0.05", "10", "8", "200", "512"}},
    {"SevenThousandTwoHundredWithHalfMillisecondSeek", {"7200", "0.0085", "4", "63", "500", "512"}},
    {"ThreePlaceSeek", {"5400", "0.008555", "2", "17", "300", "4096"}},
    {"NoSeekAnExactHalf", {"480", "0", "12", "100", "500", "1000000"}},
    {"SlowestRotation", {"1", "1", "1", "1", "1", "1"}},
    {"OddRotation", {"7", "0.001", "3", "7", "11", "13"}},
    // Access times just over a whole number of seconds.
    {"AccessJustOverWholeSeconds", {"1", "0.003", "12", "100", "462", "771"}},
    {"AccessJustOverASecond", {"10000", "1", "12", "100", "500", "1"}},
    {"RateJustUnderAWhole", {"1", "0", "12", "27", "500", "99999"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DiskWorkedSums, ::testing::ValuesIn(WorkedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A pack with no surface, sector, track or byte holds nothing: 0 is raised to
// 1 with the limiter's message, the box shows it and every sum works from it.
struct NoneCase {
    const char* name;
    int index;  // 2 surfaces, 3 sectors, 4 tracks, 5 bytes a sector
    const char* typed;
    // Includes the unit where the label has one, as in "1bytes".
    const char* label;
};

class DiskNone : public ComputerHardwareTest, public ::testing::WithParamInterface<NoneCase> {};

// Checks that the raised value reaches the message, the label, the field and both worked sums, and
// that the other five values keep their defaults.
TEST_P(DiskNone, IsRaisedToOneAndWorkedFromOne) {
    using exactfigures::Fraction;
    using exactfigures::holds;
    using exactfigures::valueOf;
    const NoneCase& c = GetParam();
    ComputerHardware& w = openSub(DiskDrives);
    // Empties the log after the page is open, so that the count below covers this entry alone.
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.index);
    // Must stop the test on an empty log, because back() needs at least one entry.
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input range limited."));
    EXPECT_TRUE(platform::msgBoxLog().back().prompt.startsWith(
        QStringLiteral("Your input value is out of range and must be greater than or equal to 1")));
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromLatin1(c.label));
    // The defaults in index order, with the seek time in seconds; the entry under test is then
    // replaced by 1.
    double fields[6] = {2400, 0.05, 10, 8, 200, 512};
    fields[c.index] = 1;
    const double shown[6] = {w.DiskRotationSpeed, w.DiskSeekTime, w.DiskSurfaces,
                             w.DiskSectors,       w.DiskTracks,   w.DiskBytesPerSector};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(shown[i], fields[i]) << i;
    // Surfaces × sectors × tracks × bytes a sector, from the factors shown.
    const QString x = QStringLiteral(" \u00D7 ");
    const QString capacityLine = textStartingWith(*w.Calcbox, QStringLiteral("Disk Capacity = "));
    const QStringList capacity = capacityLine.mid(16).split(QStringLiteral(" = "));
    ASSERT_EQ(capacity.size(), 2) << capacityLine.toStdString();
    const QStringList factors = capacity[0].split(x);
    ASSERT_EQ(factors.size(), 4);
    Fraction product = exactfigures::whole(1);
    for (int i = 0; i < 4; ++i) {
        // The offset of 2 passes over rotation and seek time, which are no part of the capacity.
        // The remaining defaults are whole numbers, so the cast loses nothing.
        EXPECT_TRUE(valueOf(factors[i]) == exactfigures::whole(static_cast<long long>(fields[i + 2])))
            << factors[i].toStdString();
        // Builds the product from the drawn factors. With no surfaces typed it is 1 × 8 × 200 ×
        // 512 = 819200 bytes.
        product = product * valueOf(factors[i]);
    }
    EXPECT_TRUE(holds(capacity[1], product)) << capacityLine.toStdString();
    // Bytes a sector × sectors × r.p.m. / 60 a second.
    const workedrows::Row r = workedrows::rowAt(*w.Calcbox, 65, 15, -1e9);
    const QString rateShown = r.line().mid(r.line().lastIndexOf(QStringLiteral("= ")) + 2).chopped(4);
    // The speed can be written as 2400 because no case here changes it. With the sectors raised to
    // 1 the rate is 512 × 1 × 2400 / 60 = 20480 bytes a second.
    const Fraction rate = exactfigures::whole(static_cast<long long>(fields[5])) *
                          exactfigures::whole(static_cast<long long>(fields[3])) * exactfigures::whole(2400) /
                          exactfigures::whole(60);
    EXPECT_TRUE(holds(rateShown, rate)) << r.line().toStdString();
    expectNoBrokenFigure(w);
}

// Rotation and seek time are left out: a speed of 0 is in the table of limits, and a seek time of
// 0 is allowed.
INSTANTIATE_TEST_SUITE_P(Entries, DiskNone,
                         ::testing::Values(NoneCase{"NoSurfaces", 2, "0", "1"}, NoneCase{"NoSectors", 3, "0", "1"},
                                           NoneCase{"NoTracks", 4, "0", "1"},
                                           NoneCase{"NoBytesASector", 5, "0", "1bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The entry has more places than the page displays, so rounding it for the label must not change
// the stored number.
TEST_F(ComputerHardwareTest, ATypedValueIsKeptExactly) {
    ComputerHardware& w = openSub(DiskDrives);
    enter(w, QStringLiteral("0.0123456789"), 1);
    EXPECT_DOUBLE_EQ(w.DiskSeekTime, 0.0123456789);
}

}  // namespace
}  // namespace hardwaretest
