// The error-checking pages of the data files window: check digits, parity
// and the packet checksum, each checked against its own reckoning here.
#include "datafilesfixture.h"

#include <bitset>

using namespace tavimo;
using datafilestest::DataFilesTest;

namespace datafiles_checks_test {

// ---- Check digits ---------------------------------------------------------------------------

// Modulo 11 over the digits with weights 1, 2, 3, ... counted from the right.
int DataFilesReferenceCheckDigit(const QString& digits) {
    // The result runs from 0 to 10, and 10 cannot be written as one digit, so such numbers are not
    // usable as stored numbers. For 124 the sum is 4x1 + 2x2 + 1x3 = 11, remainder 0. An empty
    // string also gives 0, so callers check first that there is a number to reckon.
    int sum = 0;
    int weight = 1;
    for (auto it = digits.crbegin(); it != digits.crend(); ++it, ++weight) sum += weight * it->digitValue();
    return sum % 11;
}

// The readers here take the drawn texts of Picture1 and not the window's fields, so a test built
// on them sees what the student sees. They return an empty string when the text is absent, which
// makes a comparison fail plainly.
class DataFilesCheckDigit : public DataFilesTest {
protected:
    // The prefix must match the page's wording letter for letter. With no such text drawn, cutting
    // the prefix from an empty string leaves it empty, which is why the first test asserts that
    // the number is not empty before reckoning with it.
    static QString storedNumber(DataFiles& w) {
        const QString prefix = QStringLiteral("Stored Data Value (i.e. customer number) = ");
        return textStartingWith(*w.Picture1, prefix).mid(prefix.size());
    }
    // The check digit drawn after the stored number.
    static QString drawnCheckDigit(DataFiles& w) { return rowOf(*w.Picture1, 210, 5).value(0); }
    static QString verdict(DataFiles& w) { return rowOf(*w.Picture1, 290, 12).value(0); }
    // A stored number of the test's choosing, drawn as the page draws it.
    static void store(DataFiles& w, std::int32_t number) {
        // The fields are set before results() draws the page, since the readers look only at the
        // drawing. The page may still replace the number when its remainder is 10, so a test that
        // depends on its number reads it back with storedNumber().
        w.StoredCustomerNumber = number;
        w.StoredNumberReady = -1;
        w.results();
    }
};

// The loop checks the number the page opens with and then those that follow each press. If the
// numbers spread evenly over the eleven remainders, a page that let 10 through would survive 40
// rounds only about once in 45 runs.
TEST_F(DataFilesCheckDigit, DrawnCheckDigitIsTheWeightedRemainderAndNeverTen) {
    DataFiles& w = openSub(5);
    for (int i = 0; i < 40; ++i) {
        const QString s = storedNumber(w);
        ASSERT_FALSE(s.isEmpty());
        const int expected = DataFilesReferenceCheckDigit(s);
        // This stops the test at the first number whose remainder is 10, before the comparison
        // with the drawn digit, and the message names that number.
        ASSERT_LT(expected, 10) << s.toStdString();
        EXPECT_EQ(drawnCheckDigit(w), QString::number(expected)) << s.toStdString();
        w.Trigger(0).click();  // New customer
    }
}

// Opening the page leaves 55443320 as the entry: its sum is 144, remainder 1. The stored 31415926
// sums to 117, remainder 7, so the verdict is invalid until the stored number itself is typed.
TEST_F(DataFilesCheckDigit, DefaultEntryIsInvalidAndTypingTheStoredNumberIsValid) {
    DataFiles& w = openSub(5);
    store(w, 12345678);  // 8x1+7x2+...+1x8 = 120, remainder 10: replaced by a new number
    EXPECT_NE(storedNumber(w), QStringLiteral("12345678"));
    store(w, 31415926);
    EXPECT_EQ(storedNumber(w), QStringLiteral("31415926"));
    EXPECT_EQ(verdict(w), QStringLiteral("Data entry invalid (re-key)."));
    enter(w, QStringLiteral("31415926"));
    EXPECT_EQ(verdict(w), QStringLiteral("Same check digit. Valid data."));
    EXPECT_EQ(w.StoredCustomerNumber, 31415926);  // the stored number outlives the entry
}

// An entry counts as valid when its check digit equals that of the stored number, which does not
// require the two numbers to be equal.
struct DataFilesEntryCase {
    std::int32_t stored;
    const char* entry;
    bool valid;
};

class DataFilesCheckDigitEntries : public DataFilesCheckDigit,
                                   public ::testing::WithParamInterface<DataFilesEntryCase> {};

TEST_P(DataFilesCheckDigitEntries, EntryIsJudgedByItsOwnCheckDigit) {
    const DataFilesEntryCase& c = GetParam();
    DataFiles& w = openSub(5);
    store(w, c.stored);
    ASSERT_EQ(storedNumber(w), QString::number(c.stored));
    enter(w, QString::fromLatin1(c.entry));
    const QString s = QString::number(c.stored);
    // The entry is checked at the stored number's length: zeros in front of
    // a shorter one, the last digits of a longer one.
    QString e = QString::fromLatin1(c.entry);
    while (e.size() < s.size()) e.prepend(QLatin1Char('0'));
    // After the padding the entry is at least as long as the stored number, so this only ever cuts
    // digits at the front. Against 124, 99999124 becomes 124, while 12 has become 012 with sum 2x1
    // + 1x2 = 4 and differs from 124's remainder 0.
    e = e.right(s.size());
    // The flag of the case is held against the reckoning before the page is judged, so a mistake
    // in the table shows as such and is not blamed on the page.
    ASSERT_EQ(DataFilesReferenceCheckDigit(e) == DataFilesReferenceCheckDigit(s), c.valid);
    EXPECT_EQ(verdict(w), c.valid ? QStringLiteral("Same check digit. Valid data.")
                                  : QStringLiteral("Data entry invalid (re-key)."));
    // The page shows the entry as it was checked, padded or cut, and not as it was typed: 91234567
    // against a seven-digit number reads 1234567.
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Operator key entry = ")),
              QStringLiteral("Operator key entry = ") + e);
    // One product a digit, the weights counting down to 1 at the right.
    for (int k = 1; k <= static_cast<int>(e.size()); ++k)
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("+ (%1 \u00d7 %2)").arg(e[k - 1]).arg(e.size() + 1 - k))) << k;
    // The loop above finds each expected product; the count rules out further ones, such as
    // products for digits that were cut off.
    EXPECT_EQ(countStartingWith(*w.Picture1, QStringLiteral("+ (")), e.size());
}

// Swapping the first two digits of 31415926 moves the sum from 117 to 115, remainder 5 in place of
// 7. Dropping the 1 of 1234567 takes 7 from its sum of 84, giving remainder 0 in place of 7. In
// single precision whole numbers near 55443324 are four apart, so both 55443323 and 55443325 would
// round to it and pass; digit by digit their remainders are 4 and 6 against 5.
INSTANTIATE_TEST_SUITE_P(
    Entries, DataFilesCheckDigitEntries,
    ::testing::Values(DataFilesEntryCase{31415926, "31415926", true},
                      DataFilesEntryCase{31415926, "13415926", false},  // neighbours swapped
                      DataFilesEntryCase{31415926, "31415962", false},
                      DataFilesEntryCase{31415926, "31415927", false},  // one digit wrong
                      DataFilesEntryCase{1234567, "1234567", true},
                      DataFilesEntryCase{1234567, "234567", false},    // a digit dropped
                      DataFilesEntryCase{1234567, "91234567", true},   // cut to the stored length
                      DataFilesEntryCase{1234567, "12345670", false},  // cut: 2345670 is checked
                      DataFilesEntryCase{124, "99999124", true},
                      DataFilesEntryCase{124, "12", false},             // padded: 012
                      // A number beyond single precision's whole numbers: a
                      // mistyped last digit must not round into the right one.
                      DataFilesEntryCase{55443324, "55443324", true},
                      DataFilesEntryCase{55443324, "55443323", false},
                      DataFilesEntryCase{55443324, "55443325", false}));

// The two halves of the page behave differently on a return: the stored number stays, while the
// entry's label goes back to its default. Only the New customer button replaces the stored number
// here.
TEST_F(DataFilesCheckDigit, StoredNumberSurvivesOtherSubTopicsAndNewCustomerReplacesIt) {
    DataFiles& w = openSub(5);
    store(w, 31415926);
    openSub(6);
    openSub(5);
    EXPECT_EQ(storedNumber(w), QStringLiteral("31415926"));
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("55443320"));
    w.Trigger(0).click();
    EXPECT_NE(storedNumber(w), QStringLiteral("31415926"));
}

// A nine-digit entry is brought down to the largest eight-digit number and reported once; it is
// not cut to its last eight digits, as the stored number's length would cut it.
TEST_F(DataFilesCheckDigit, EntriesAboveEightDigitsAreLimited) {
    DataFiles& w = openSub(5);
    enter(w, QStringLiteral("123456789"));
    EXPECT_EQ(w.CustomerNumber, 99999999);
    EXPECT_EQ(messageTitles(), QStringList{QStringLiteral("Input range limited.")});
}

// The typed and the kept text are apart because a limit may come between them; where no limit
// applies they are equal and no message is expected.
struct DataFilesExactCase {
    const char* name;
    const char* typed;
    const char* kept;      // what the label, the entry line and the number hold
    const char* message;   // the range message, or nullptr for none
};

class DataFilesCheckDigitExact : public DataFilesCheckDigit,
                                 public ::testing::WithParamInterface<DataFilesExactCase> {};

// The number typed (or the limit that applied) is shown digit for digit on
// the label, in the message and on the page; nothing passes through single
// precision, which holds whole numbers exactly only up to 16777216.
TEST_P(DataFilesCheckDigitExact, ShowsEveryDigitOfTheNumberKept) {
    const DataFilesExactCase& c = GetParam();
    DataFiles& w = openSub(5);
    store(w, 55443324);
    enter(w, QString::fromLatin1(c.typed));
    const QString kept = QString::fromLatin1(c.kept);
    EXPECT_EQ(QString::number(static_cast<qlonglong>(w.CustomerNumber)), kept);
    EXPECT_EQ(w.InputLabel(0).text(), kept);
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("Operator key entry = ")),
              QStringLiteral("Operator key entry = ") + kept);
    // The size is asserted first because back() on an empty log is undefined. A single message
    // also shows that the limit was reported once.
    if (c.message) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog().back().title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog().back().prompt, QString::fromLatin1(c.message));
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }
    // The entry is judged by the check digit of its own digits.
    const bool valid = DataFilesReferenceCheckDigit(kept) == DataFilesReferenceCheckDigit(QStringLiteral("55443324"));
    // Several different numbers are rightly valid here, since 55443324 has remainder 5 and so have
    // 99999999 (sum 324) and 16777217 (sum 170). 55443321 has sum 145, remainder 2, and is
    // refused.
    EXPECT_EQ(verdict(w), valid ? QStringLiteral("Same check digit. Valid data.")
                                : QStringLiteral("Data entry invalid (re-key)."));
    // Another sub-topic and back: the label shows the default in full.
    openSub(6);
    openSub(5);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("55443320"));
}

// In single precision 16777217 would become 16777216 and 99999999 would become 100000000, so both
// show a lost digit at once. The odd last digit of 55443321 does the same, as it would round to
// 55443320.
INSTANTIATE_TEST_SUITE_P(
    Entries, DataFilesCheckDigitExact,
    ::testing::Values(
        DataFilesExactCase{"Limited", "123456789", "99999999",
                           "Your input value is out of range and has been restricted to 99999999"},
        DataFilesExactCase{"OddLastDigit", "55443321", "55443321", nullptr},
        DataFilesExactCase{"StoredNumber", "55443324", "55443324", nullptr},
        DataFilesExactCase{"LargestKept", "99999999", "99999999", nullptr},
        DataFilesExactCase{"AboveSinglePrecision", "16777217", "16777217", nullptr}),
    [](const ::testing::TestParamInfo<DataFilesExactCase>& info) { return std::string(info.param.name); });

// A stored number beyond single precision is drawn and checked digit for digit.
TEST_F(DataFilesCheckDigit, StoredNumberKeepsEveryDigit) {
    // Single precision would turn this number into 87654320, whose sum of 203 leaves remainder 5;
    // both the drawn number and the drawn check digit would then be wrong.
    DataFiles& w = openSub(5);
    store(w, 87654323);  // 3x1+2x2+3x3+4x4+5x5+6x6+7x7+8x8 = 206, remainder 8
    EXPECT_EQ(storedNumber(w), QStringLiteral("87654323"));
    EXPECT_EQ(drawnCheckDigit(w), QStringLiteral("8"));
    enter(w, QStringLiteral("87654323"));
    EXPECT_EQ(verdict(w), QStringLiteral("Same check digit. Valid data."));
}

// ---- Parity ---------------------------------------------------------------------------------

struct DataFilesParityCase {
    // The heading and the next mode are the texts expected after these presses. The name is a
    // std::string because the case builder puts it together at run time.
    int modePresses;    // presses of Trigger(0): 0 even, 1 odd, 2 none, 3 even again
    bool error;
    const char* byte;   // typed into "1 Byte Data"; nullptr keeps 10011011
    int errorBit;       // typed into "Error Bit" when there is an error
    const char* heading;
    const char* nextMode;
    std::string name;
};

void PrintTo(const DataFilesParityCase& c, std::ostream* os) { *os << c.name; }

class DataFilesParity : public DataFilesTest, public ::testing::WithParamInterface<DataFilesParityCase> {
protected:
    // The texts of one row and colour are joined and the last eight characters kept, so it does
    // not matter whether the bits are drawn as one text or several, or whether other text of that
    // colour stands before them.
    static QString bits(DataFiles& w, int y, int colour) {
        return rowOf(*w.Picture1, y, colour).join(QString()).right(8);
    }
};

// The bits sent and received, the parity bit, both counts of 1s and the
// verdict, each worked here from the byte typed: the verdict compares the
// two counts, in every mode.
TEST_P(DataFilesParity, ParityBitCountsAndVerdictFollowFromTheByte) {
    const DataFilesParityCase& c = GetParam();
    DataFiles& w = openSub(6);
    // The modes go round in threes, so the presses are made first and everything after is read in
    // the mode they reach.
    for (int i = 0; i < c.modePresses; ++i) w.Trigger(0).click();
    if (c.byte) enter(w, QString::fromLatin1(c.byte), 0);
    if (c.error) enter(w, QString::number(c.errorBit), 1);
    else w.Trigger(1).click();

    // The leftmost character becomes bit 7 and a shorter string is filled with zeros on the left,
    // so "1" gives 00000001, the byte the page is expected to show. Characters other than 0 and 1
    // would make the constructor throw.
    const std::bitset<8> sentByte(std::string(c.byte ? c.byte : "10011011"));
    std::bitset<8> receivedByte = sentByte;
    // Bits are numbered from 0 at the right. With the default byte, bit 4 turns 10011011 into
    // 10001011, and the five 1s become four.
    if (c.error) receivedByte.flip(static_cast<size_t>(c.errorBit));
    const int mode = c.modePresses % 3;
    // The value -1 stands for no parity bit, which the sums below count as 0. The default byte has
    // five 1s: even parity sets the bit to 1 and sends six, odd parity sets it to 0 and sends
    // five.
    const int parity = mode == 2 ? -1 : (mode == 0 ? int(sentByte.count() % 2) : int(1 - sentByte.count() % 2));
    const int sent = int(sentByte.count()) + std::max(parity, 0);
    // The parity bit arrives as it was sent, because the page's error touches only the byte. With
    // bit 4 wrong under even parity, 4 + 1 = 5 are received against 6 sent.
    const int received = int(receivedByte.count()) + std::max(parity, 0);
    // The parity bit makes the count sent even or odd as the mode asks.
    if (mode < 2) { EXPECT_EQ(sent % 2, mode); }

    EXPECT_TRUE(drew(*w.Picture1, QString::fromLatin1(c.heading)));
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.nextMode));
    EXPECT_EQ(w.Trigger(1).text(), c.error ? QStringLiteral("Clear Error") : QStringLiteral("Make Error"));
    EXPECT_EQ(w.SelectButton(1).isEnabled(), c.error);
    // The byte sent is drawn in two rows and the byte received in a third; an error must show only
    // in the last.
    EXPECT_EQ(bits(w, 60, 4), QString::fromStdString(sentByte.to_string()));
    EXPECT_EQ(bits(w, 125, 2), QString::fromStdString(sentByte.to_string()));
    EXPECT_EQ(bits(w, 265, 1), QString::fromStdString(receivedByte.to_string()));
    const QString bracket = parity < 0 ? QStringLiteral("[  ]") : QStringLiteral("[ %1 ]").arg(parity);
    EXPECT_EQ(rowOf(*w.Picture1, 125, 12).value(0), bracket);
    EXPECT_EQ(rowOf(*w.Picture1, 265, 12).value(0), bracket);
    if (parity >= 0) {
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("For %1 Parity, Parity Bit set to %2").arg(mode == 0 ? "Even" : "Odd").arg(parity)));
    }
    auto oddEven = [](int n) { return n % 2 ? QStringLiteral("Odd") : QStringLiteral("Even"); };
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Total number of binary 1s sent = ") + plainText(sent) +
                                      QStringLiteral(", is ") + oddEven(sent)));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Total number of received binary 1s = ") + plainText(received) +
                                      QStringLiteral(", is ") + oddEven(received)));
    const QString verdict = received == sent ? QStringLiteral("Data Correct.") : QStringLiteral("Data Error.");
    EXPECT_TRUE(drew(*w.Picture1, verdict));
    // The opposite verdict must be absent as well, or a page that drew both would pass.
    EXPECT_FALSE(drew(*w.Picture1, received == sent ? QStringLiteral("Data Error.") : QStringLiteral("Data Correct.")));
    // One changed bit always changes the count of 1s.
    EXPECT_EQ(verdict == QStringLiteral("Data Error."), c.error);
    EXPECT_EQ(textStartingWith(*w.Picture1, QStringLiteral("bit ")),
              c.error ? QStringLiteral("bit %1 error.").arg(c.errorBit) : QString());
}

// This gives 4 modes x 6 bytes x 2 error states = 48 cases. Test names must be unique, so the
// third press is called EvenAgain, and the name spells out the whole byte even where fewer digits
// are typed.
std::vector<DataFilesParityCase> DataFilesParityCases() {
    struct Mode {
        int presses;
        const char* heading;
        const char* next;
        const char* name;
    };
    const Mode modes[] = {{0, "Even Parity Selected.", "Odd Parity", "Even"},
                          {1, "Odd Parity Selected.", "No Parity", "Odd"},
                          {2, "No Parity Selected.", "Even Parity", "NoParity"},
                          {3, "Even Parity Selected.", "Odd Parity", "EvenAgain"}};
    struct Byte {
        const char* typed;
        int errorBit;
        const char* name;
    };
    // The default byte (five 1s); none and all 1s; one 1; an even count;
    // a byte typed without its leading zeros.
    const Byte bytes[] = {{nullptr, 4, "Byte10011011"}, {"00000000", 0, "Byte00000000"}, {"11111111", 7, "Byte11111111"},
                          {"1", 0, "Byte00000001"},     {"10000001", 3, "Byte10000001"}, {"1010110", 6, "Byte01010110"}};
    std::vector<DataFilesParityCase> cases;
    for (const Mode& m : modes)
        for (const Byte& b : bytes)
            for (bool error : {true, false})
                cases.push_back({m.presses, error, b.typed, b.errorBit, m.heading, m.next,
                                 std::string(m.name) + "_" + b.name + (error ? "_ErrorInBit" + std::to_string(b.errorBit) : "_NoError")});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Modes, DataFilesParity, ::testing::ValuesIn(DataFilesParityCases()),
                         [](const ::testing::TestParamInfo<DataFilesParityCase>& info) { return info.param.name; });

// Each new error bit is applied to the byte sent and not on top of the last error: after bit 7 and
// then bit 0 only the last digit differs from 10011011.
TEST_F(DataFilesTest, ParityErrorBitChoosesTheInvertedBitAndIsLimited) {
    DataFiles& w = openSub(6);
    enter(w, QStringLiteral("7"), 1);
    EXPECT_EQ(rowOf(*w.Picture1, 265, 1).join(QString()).right(8), QStringLiteral("00011011"));
    enter(w, QStringLiteral("0"), 1);
    EXPECT_EQ(rowOf(*w.Picture1, 265, 1).join(QString()).right(8), QStringLiteral("10011010"));
    EXPECT_TRUE(messageTitles().isEmpty());
    enter(w, QStringLiteral("9"), 1);
    EXPECT_EQ(w.ErrorBit, 7);
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("7"));
    EXPECT_EQ(messageTitles(), QStringList{QStringLiteral("Input range limited.")});
}

// The mode and the switch are kept across sub-topics, but the typed byte is not: 11110000 gives
// way to the default.
TEST_F(DataFilesTest, ParityModeAndErrorSwitchOutliveAChangeOfSubTopic) {
    DataFiles& w = openSub(6);
    w.Trigger(0).click();
    w.Trigger(1).click();
    enter(w, QStringLiteral("11110000"), 0);
    openSub(5);
    openSub(6);
    EXPECT_EQ(w.ParityMode, 1);
    EXPECT_EQ(w.ErrorCancelled, -1);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("10011011"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Odd Parity Selected.")));
}

// ---- Cyclic redundancy check -----------------------------------------------------------------

class DataFilesCrc : public DataFilesTest {
protected:
    // A text that is no number reads as 0, so the count of eight is asserted by the test that
    // relies on it.
    static std::vector<int> bytes(DataFiles& w) {
        std::vector<int> out;
        for (const QString& t : rowOf(*w.Picture1, 50, 1)) out.push_back(t.toInt());
        return out;
    }
    // Bits above the width are dropped, which gives the low 16 bits without a separate step: 70000
    // at width 16 is 4464, written 0001000101110000.
    static QString binary(long long v, int width) {
        QString s;
        for (int b = width - 1; b >= 0; --b) s += ((v >> b) & 1) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

TEST_F(DataFilesCrc, ChecksumIsTheCoefficientTimesTheSumOfTheSquaredBytes) {
    DataFiles& w = openSub(7);
    // The 4 is not typed, so the first pass checks the page as it opens. The bytes are read again
    // after each entry, so the test holds whether or not an entry draws a new packet.
    for (const char* coefficient : {"4", "9", "1"}) {
        if (QString::fromLatin1(coefficient) != QStringLiteral("4")) enter(w, QString::fromLatin1(coefficient), 1);
        const long long c = QString::fromLatin1(coefficient).toLongLong();
        const std::vector<int> v = bytes(w);
        ASSERT_EQ(v.size(), 8u);
        long long sum = 0;
        for (int b : v) {
            ASSERT_GE(b, 0);
            ASSERT_LE(b, 255);
            // The largest possible total is 9 x 8 x 255 x 255 = 4681800, well past sixteen bits,
            // which is why the full total and its low bits are checked in separate texts.
            sum += c * b * b;
        }
        EXPECT_EQ(rowOf(*w.Picture1, 120, 12).value(0), QStringLiteral("Polynomial =  %1").arg(sum));
        EXPECT_EQ(rowOf(*w.Picture1, 120, 5).value(0),
                  QStringLiteral("Cyclic Redundancy Checksum =  %1 :  %2").arg(c).arg(sum));
        EXPECT_EQ(rowOf(*w.Picture1, 193, 12).value(0), QStringLiteral("Low 16 bits = ") + binary(sum, 16));
        EXPECT_EQ(rowOf(*w.Picture1, 177, 4).value(0), QStringLiteral("Coefficient = ") + binary(c, 4));
        QStringList firstFour;
        for (int i = 0; i < 4; ++i) firstFour << binary(v[static_cast<size_t>(i)], 8);
        EXPECT_EQ(rowOf(*w.Picture1, 177, 9).value(0), firstFour.join(QStringLiteral(" + ")));
        EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("3. Repeat above polynomial calculation = (%1) low 16 bits %2")
                                          .arg(sum)
                                          .arg(binary(sum, 16))));
    }
}

// The packet carries the checksum's lowest sixteen bits, and says so where
// it writes them: the total modulo 65536, in binary.
struct DataFilesCrcCutCase {
    const char* name;
    const char* coefficient;
};

class DataFilesCrcCut : public DataFilesCrc, public ::testing::WithParamInterface<DataFilesCrcCutCase> {};

TEST_P(DataFilesCrcCut, BinaryIsTheTotalsLowestSixteenBitsAndSaysSo) {
    DataFiles& w = openSub(7);
    enter(w, QString::fromLatin1(GetParam().coefficient), 1);
    const long long c = QString::fromLatin1(GetParam().coefficient).toLongLong();
    bool cut = false;
    for (int packet = 0; packet < 6; ++packet) {
        if (packet > 0) w.Trigger(0).click();  // New Packet
        long long total = 0;
        for (int b : bytes(w)) total += c * b * b;
        long long low = total % 65536;
        // The comparison comes before the loop below, which halves low down to 0 while it writes
        // the digits from the right.
        cut = cut || low != total;
        QString bits;
        for (int k = 0; k < 16; ++k, low /= 2) bits.prepend(low % 2 ? u'1' : u'0');
        EXPECT_EQ(rowOf(*w.Picture1, 193, 12).value(0), QStringLiteral("Low 16 bits = ") + bits);
        EXPECT_EQ(rowOf(*w.Picture1, 280, 12).value(0),
                  QStringLiteral("3. Repeat above polynomial calculation = (%1) low 16 bits %2").arg(total).arg(bits));
    }
    // Without a total above 65535 the low bits would equal the total, and the test would show
    // nothing about the cut.
    if (c > 1) { EXPECT_TRUE(cut) << "no packet's total passed sixteen bits"; }
}

INSTANTIATE_TEST_SUITE_P(Coefficients, DataFilesCrcCut,
                         ::testing::Values(DataFilesCrcCutCase{"One", "1"}, DataFilesCrcCutCase{"Four", "4"},
                                           DataFilesCrcCutCase{"Nine", "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The packet's address field holds the whole address the summary names: its
// binary digits, eight at least, read back to the address.
struct DataFilesCrcAddressCase {
    const char* name;
    const char* typed;  // empty: the address the page starts with
    int address;
};

class DataFilesCrcAddress : public DataFilesCrc, public ::testing::WithParamInterface<DataFilesCrcAddressCase> {};

// The address 1234 needs eleven digits, 10011010010, and 256 needs nine, while 0 is filled up to
// eight zeros. The limit of 1023 applies to a typed address; the one the page starts with lies
// above it.
TEST_P(DataFilesCrcAddress, ThePacketFieldHoldsTheWholeAddress) {
    const DataFilesCrcAddressCase& c = GetParam();
    DataFiles& w = openSub(7);
    if (*c.typed) enter(w, QString::fromLatin1(c.typed), 0);
    EXPECT_EQ(w.DataAddress, c.address);
    EXPECT_EQ(rowOf(*w.Picture1, 120, 3).value(0), QStringLiteral("Address =  %1").arg(c.address));
    const QString field = rowOf(*w.Picture1, 177, 3).value(0);
    EXPECT_GE(field.size(), 8);
    // A failed conversion returns 0, which would match the address 0; the flag tells the two
    // apart.
    bool ok = false;
    EXPECT_EQ(field.toLongLong(&ok, 2), c.address) << field.toStdString();
    EXPECT_TRUE(ok);
    if (field.size() > 8) { EXPECT_TRUE(field.startsWith(u'1')) << "no zeros before the whole address"; }
}

INSTANTIATE_TEST_SUITE_P(Addresses, DataFilesCrcAddress,
                         ::testing::Values(DataFilesCrcAddressCase{"TheStart", "", 1234},
                                           DataFilesCrcAddressCase{"Zero", "0", 0},
                                           DataFilesCrcAddressCase{"OneByte", "255", 255},
                                           DataFilesCrcAddressCase{"NineBits", "256", 256},
                                           DataFilesCrcAddressCase{"Limited", "2000", 1023}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both ends are tried, 0 raised to 1 and 12 lowered to 9. Opening the sub-topic again brings back
// the starting coefficient and address, unlike the parity mode, which is kept.
TEST_F(DataFilesCrc, CoefficientIsKeptFromOneToNine) {
    DataFiles& w = openSub(7);
    enter(w, QStringLiteral("0"), 1);
    EXPECT_EQ(w.Coefficient, 1);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog().back().prompt.startsWith(
        QStringLiteral("Your input value is out of range and must be greater than or equal to ")));
    enter(w, QStringLiteral("12"), 1);
    EXPECT_EQ(w.Coefficient, 9);
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("9"));
    openSub(7);
    EXPECT_EQ(w.Coefficient, 4);
    EXPECT_EQ(w.DataAddress, 1234);
}

// One press might by chance repeat the same bytes, so up to five are allowed and the loop ends at
// the first change.
TEST_F(DataFilesCrc, NewPacketDrawsNewBytes) {
    DataFiles& w = openSub(7);
    const std::vector<int> first = bytes(w);
    bool changed = false;
    for (int i = 0; i < 5 && !changed; ++i) {
        w.Trigger(0).click();
        changed = bytes(w) != first;
    }
    EXPECT_TRUE(changed);
}

}  // namespace
