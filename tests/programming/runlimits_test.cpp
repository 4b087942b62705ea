// How the BASIC window ends runs that would not end by themselves: message
// and input boxes shown without end, memory counted at what
// it costs and given back, a time limit that holds through long single steps,
// and a run pane that says which of its limits dropped output.
#include "platform/services.h"
#include "programming/basicrunner.h"
#include "programming/programming.h"
#include "tests/editors/script/scripttest.h"
#include "tests/programming/programmingtest.h"

#include <QFile>
#include <cstddef>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define RUNLIMITS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNLIMITS_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(RUNLIMITS_ADDRESS_SANITIZER)
// The bytes the program holds on the sanitizer's heap (not every compiler
// ships the header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tavimo;

namespace runlimits_test {

constexpr std::size_t MB = 1024 * 1024;

// The bytes the program holds on the heap now, as the allocator itself
// counts them. (Under AddressSanitizer the freed blocks it keeps in
// quarantine are not counted.)
std::size_t heapInUse() {
#if defined(RUNLIMITS_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

// The resident memory of the process in bytes (0 when it cannot be read).
std::size_t residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toULongLong() * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

// The BASIC window with its RUN button, message and input boxes answered by
// the test and a clock that moves only when the test moves it.
struct LimitsFixture : ::testing::Test {
    Programming* w = nullptr;
    qint64 now = 0;
    std::vector<platform::MsgBoxCall> programBoxes;  // the boxes the program opened
    int inputBoxes = 0;
    std::function<int(const platform::MsgBoxCall&, int)> answer;  // answers the k-th program box
    qint64 stoppedAt = -1;  // the clock when the run's own message came

    static bool isRunMessage(const platform::MsgBoxCall& call) {
        return call.prompt.startsWith(QStringLiteral("Program stopped")) || !call.title.isEmpty();
    }

    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        platform::setMsgBoxHandler([this](const platform::MsgBoxCall& call) {
            if (isRunMessage(call)) {
                if (stoppedAt < 0) stoppedAt = now;
                return int(platform::vbOK);
            }
            programBoxes.push_back(call);
            now += 60000;  // the student takes a minute over every box
            return answer ? answer(call, int(programBoxes.size())) : int(platform::vbOK);
        });
        platform::setInputBoxHandler([this](const platform::InputBoxCall&) -> std::optional<QString> {
            now += 60000;
            return QString::number(++inputBoxes);
        });
        w = &platform::instance<Programming>();
        w->runner().setClock([this] { return now; });
    }
    void TearDown() override {
        programmingtest::leaveWithoutSaving();
    }
    void run(const QString& program) {
        platform::clearMsgBoxLog();
        programBoxes.clear();
        inputBoxes = 0;
        stoppedAt = -1;
        w->setProgramText(program);
        w->RunButtonClick();
    }
    // The messages of the run itself (not of the program).
    QStringList runMessages() const {
        QStringList out;
        for (const auto& call : platform::msgBoxLog())
            if (isRunMessage(call)) out << call.prompt;
        return out;
    }
    QStringList paneLines() const { return w->runText().split(QStringLiteral("\r\n")); }

    // The heap at its fullest, read as the runs take memory from now on.
    std::size_t heapPeak = 0;
    void watchHeapPeak() {
        heapPeak = heapInUse();
        w->runner().setAllocationHook([this, sinceLook = std::size_t(0)](std::size_t bytes) mutable {
            sinceLook += bytes;
            if (sinceLook < MB / 4) return;
            sinceLook = 0;
            heapPeak = std::max(heapPeak, heapInUse());
        });
    }
};

// ---- Dialogs ----------------------------------------------------------------------------

const QString TooManyDialogsMessage =
    QStringLiteral("Program stopped: one run may show at most 1,000 message and input boxes.");

// Esc and the close box of a box with OK alone answer OK, as its button
// does (the real boxes are tried in fittedboxes_test): a loop of such boxes
// is left by the run's limit of boxes.
struct DialogCase {
    const char* name;
    const char* program;
    int cancelAt;  // the program box the student answers with Cancel (0: none)
    // What the student sees: the boxes the program showed, the run's message
    // (empty: none) and the run pane's last line.
    int shown;
    QString message;
    const char* lastLine;
};

struct Dialogs : LimitsFixture, ::testing::WithParamInterface<DialogCase> {};

TEST_P(Dialogs, ALoopOfDialogsCanAlwaysBeLeft) {
    const DialogCase& c = GetParam();
    answer = [&c](const platform::MsgBoxCall& call, int k) {
        if (k == c.cancelAt) return int(platform::vbCancel);
        return (call.buttons & 7) == platform::vbYesNo ? int(platform::vbYes) : int(platform::vbOK);
    };
    run(QString::fromUtf8(c.program));
    EXPECT_EQ(int(programBoxes.size()) + inputBoxes, c.shown);
    EXPECT_EQ(runMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(paneLines().last(), QString::fromUtf8(c.lastLine)) << "the run pane keeps what was printed";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Dialogs,
    ::testing::Values(
        DialogCase{"OkForeverStopsAfterTheLimit",
                   "START\r\nDO\r\nN = N + 1\r\nPRINT N\r\nMsgBox \"Hello\"\r\nLOOP\r\nFINISH", 0,
                   BasicRunner::DialogLimit, TooManyDialogsMessage, "1001"},
        DialogCase{"OkAnsweredForeverStopsAfterTheLimit",
                   "START\r\nDO\r\nPRINT MsgBox(\"Hello\", vbOKOnly + vbExclamation)\r\nLOOP\r\nFINISH", 0,
                   BasicRunner::DialogLimit, TooManyDialogsMessage, "1"},
        DialogCase{"YesForeverStopsAfterTheLimit",
                   "START\r\nDO\r\nN = N + 1\r\nPRINT N\r\nA = MsgBox(\"Again?\", 4)\r\nLOOP\r\nFINISH", 0,
                   BasicRunner::DialogLimit, TooManyDialogsMessage, "1001"},
        DialogCase{"InputForeverStopsAfterTheLimit",
                   "START\r\nDO\r\nINPUT Number please, A\r\nPRINT A\r\nLOOP\r\nFINISH", 0,
                   BasicRunner::DialogLimit, TooManyDialogsMessage, "1000"},
        DialogCase{"InputAndMessageBoxesCountTogether",
                   "START\r\nDO\r\nINPUT Number please, A\r\nMsgBox A\r\nPRINT A\r\nLOOP\r\nFINISH", 0,
                   BasicRunner::DialogLimit, TooManyDialogsMessage, "500"},
        DialogCase{"CancelOnAnOkCancelBoxIsTheProgramsAnswer",
                   "START\r\nDO\r\nN = N + 1\r\nIF MsgBox(\"Again?\", 1) = 2 THEN EXIT DO\r\nLOOP\r\n"
                   "PRINT \"left after \" & N\r\nFINISH",
                   2, 2, QString(), "left after 2"},
        DialogCase{"ExactlyTheLimitRunsToItsEnd",
                   "START\r\nFOR I = 1 TO 1000\r\nMsgBox I\r\nNEXT\r\nPRINT \"done\"\r\nFINISH", 0,
                   BasicRunner::DialogLimit, QString(), "done"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST_F(LimitsFixture, TheNextRunCountsItsDialogsAfresh) {
    run(QStringLiteral("START\r\nDO\r\nMsgBox \"Hello\"\r\nLOOP\r\nFINISH"));
    EXPECT_EQ(runMessages(), QStringList{TooManyDialogsMessage});
    run(QStringLiteral("START\r\nMsgBox \"Once\"\r\nPRINT \"ran\"\r\nFINISH"));
    EXPECT_EQ(programBoxes.size(), 1u);
    EXPECT_TRUE(runMessages().isEmpty());
    EXPECT_EQ(w->runText(), QStringLiteral("\r\nran"));
}

// ---- Memory -----------------------------------------------------------------------------

TEST_F(LimitsFixture, StringsAreCountedAtWhatTheyCostAndTheMemoryComesBackAfterTheRun) {
    constexpr std::size_t budget = 48 * MB;
    w->runner().setMemoryLimit(budget);
    const std::size_t heapBefore = heapInUse();
    const std::size_t residentBefore = residentBytes();
    watchHeapPeak();
    // 600,001 short strings would take far more than the budget.
    run(QStringLiteral("START\r\nDIM A(600000)\r\nFOR I = 0 TO 600000\r\nA(I) = \"s\" & I\r\nNEXT\r\n"
                       "PRINT \"never\"\r\nFINISH"));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Out of memory\r\nIn Row 4"));
    EXPECT_TRUE(w->runText().isEmpty());
    if (heapBefore == 0 && heapPeak == 0) GTEST_SKIP() << "the heap cannot be measured here";
    const double grown = double(heapPeak) - double(heapBefore);
#if defined(RUNLIMITS_ADDRESS_SANITIZER)
    // AddressSanitizer lays its own zones around every block and keeps freed
    // ones in quarantine: the heap and resident memory are not the program's
    // own. It must still have grown, and what the run held must be given back.
    EXPECT_GT(grown, 0.5 * budget) << grown / MB << " MB";
    EXPECT_LT(double(heapInUse()) - double(heapBefore), 0.1 * budget);
    (void)residentBefore;
#else
    // The heap grew by the budget, give or take a tenth: what was counted is
    // what the strings and the array really took.
    EXPECT_GT(grown, 0.9 * budget) << grown / MB << " MB";
    EXPECT_LT(grown, 1.1 * budget) << grown / MB << " MB";
    // Once the run has ended, the memory is given back, and resident memory
    // is near its level before the run.
    EXPECT_LT(double(heapInUse()) - double(heapBefore), 0.1 * budget);
    EXPECT_LT(double(residentBytes()) - double(residentBefore), 0.1 * budget)
        << (double(residentBytes()) - double(residentBefore)) / MB << " MB";
#endif
}

// ---- Time -------------------------------------------------------------------------------

const QString TimedOut = QStringLiteral("The script was stopped because it ran longer than its time limit");

struct SlowCase {
    const char* name;
    const char* program;
    int limitMs;
};

// A loaded machine: every megabyte the run fills costs 25 ms, so one step
// that fills 128 MB takes over three seconds.
constexpr qint64 MsPerMB = 25;

struct SlowMemory : LimitsFixture, ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowMemory, TheRunStopsWithinATenthOfItsTimeLimit) {
    w->runner().setTimeout(GetParam().limitMs);
    std::size_t filled = 0;
    w->runner().setAllocationHook([&](std::size_t bytes) {
        filled += bytes;
        now = qint64(filled * MsPerMB / MB);
    });
    run(QString::fromUtf8(GetParam().program));
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(TimedOut + QStringLiteral("\r\nIn Row ")))
        << platform::msgBoxLog()[0].prompt.toStdString();
    EXPECT_GE(stoppedAt, GetParam().limitMs);
    EXPECT_LE(stoppedAt, GetParam().limitMs + GetParam().limitMs / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SlowMemory,
    ::testing::Values(
        SlowCase{"SplitOfFiveMillionSpaces", "START\r\nDO\r\nA = Split(Space(5000000), \" \")\r\nLOOP\r\nFINISH",
                 3000},
        SlowCase{"StringOfThirtyTwoMillion", "START\r\nDO\r\nS = String(32000000, \"x\")\r\nLOOP\r\nFINISH", 3000},
        SlowCase{"SpaceOfThirtyTwoMillion", "START\r\nDO\r\nS = Space(32000000)\r\nLOOP\r\nFINISH", 3000},
        SlowCase{"JoinOfTwoLongStrings",
                 "START\r\nS = Space(8000000)\r\nDO\r\nT = S & S\r\nLOOP\r\nFINISH", 3000},
        SlowCase{"OneArrayOfEightMillionUnderAShortLimit", "START\r\nDim a(8388607)\r\nDim b(8388607)\r\nFINISH",
                 300},
        SlowCase{"ArrayCopiedOnWrite",
                 "START\r\nDim a(4000000)\r\nDO\r\nb = a\r\nb(0) = 1\r\nLOOP\r\nFINISH", 2000}),
    [](const ::testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

TEST_F(LimitsFixture, ABlockOverTheBudgetIsRefusedBeforeItIsMade) {
    w->runner().setMemoryLimit(60 * MB);
    std::size_t filled = 0;
    w->runner().setAllocationHook([&](std::size_t bytes) { filled += bytes; });
    run(QStringLiteral("START\r\nS = String(32000000, \"x\")\r\nFINISH"));  // 64,000,000 bytes
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Out of memory\r\nIn Row 2"));
    EXPECT_LT(filled, MB) << "nothing of the string was made";
    run(QStringLiteral("START\r\nDim a(4194303)\r\nFINISH"));  // 64 MB of items
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, QStringLiteral("Out of memory\r\nIn Row 2"));
    EXPECT_LT(filled, MB);
}

// ---- The run pane -----------------------------------------------------------------------

struct NoticeCase {
    const char* name;
    const char* program;
    int lineLength;  // characters in each printed line
    int lines;       // lines printed
};

struct DroppedOutput : LimitsFixture, ::testing::WithParamInterface<NoticeCase> {};

TEST_P(DroppedOutput, TheNoticeNamesTheLimitThatApplied) {
    const NoticeCase& c = GetParam();
    run(QString::fromUtf8(c.program));
    // The pane keeps the last lines that fit both limits.
    const int byCharacters = int(RunOutput::MaxChars / c.lineLength);
    const int kept = std::min({c.lines, RunOutput::MaxLines, byCharacters});
    const QStringList lines = paneLines();
    ASSERT_EQ(lines.size(), kept + 1);
    const QString notice = byCharacters < RunOutput::MaxLines
                               ? QStringLiteral("(Earlier output was dropped: the run pane keeps the last "
                                                "2,000,000 characters.)")
                               : QStringLiteral("(Earlier output was dropped: the run pane keeps the last "
                                                "10,000 lines.)");
    EXPECT_EQ(lines[0], notice);
    for (int k = 1; k <= kept; ++k) {
        ASSERT_EQ(lines[k].size(), c.lineLength) << k;
        EXPECT_EQ(lines[k].right(5).toInt(), 10000 + c.lines - kept + k) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DroppedOutput,
    ::testing::Values(
        NoticeCase{"ShortLinesMeetTheLineLimit",
                   "START\r\nFOR I = 1 TO 12000\r\nPRINT \"Line \" & (10000 + I)\r\nNEXT\r\nFINISH", 10, 12000},
        NoticeCase{"LongLinesMeetTheCharacterLimit",
                   "START\r\nFOR I = 1 TO 300\r\nPRINT STRING(9990, \"x\") & (10000 + I)\r\nNEXT\r\nFINISH", 9995,
                   300},
        NoticeCase{"LinesOverThePieceLengthMeetTheCharacterLimit",
                   "START\r\nFOR I = 1 TO 100\r\nPRINT STRING(30000, \"x\") & (10000 + I)\r\nNEXT\r\nFINISH",
                   30005, 100}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// ---- What a message or input box shows -----------------------------------------------------

// A box shows at most the first 1,024 characters of each of its texts, and
// never half of a character that takes two UTF-16 units.
QString shownPart(const QString& text) {
    constexpr qsizetype limit = 1024;
    if (text.size() <= limit) return text;
    const bool pairCut = text[limit - 1].isHighSurrogate() && text[limit].isLowSurrogate();
    return text.left(pairCut ? limit - 1 : limit);
}

struct BoxTextCase {
    const char* name;
    const char* statement;  // the program's one line between START and FINISH
    // The texts the program hands the box: prompt, title and (input box) default.
    std::function<QString()> prompt, title, defaultText;
    bool inputBox;
};

struct BoxTexts : LimitsFixture, ::testing::WithParamInterface<BoxTextCase> {};

TEST_P(BoxTexts, ShowTheFirst1024Characters) {
    const BoxTextCase& c = GetParam();
    std::vector<platform::InputBoxCall> inputs;
    const QString typed = QString(5000, u'z');  // a long answer comes back whole
    platform::setInputBoxHandler([&](const platform::InputBoxCall& call) -> std::optional<QString> {
        inputs.push_back(call);
        return typed;
    });
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall&) { return int(platform::vbOK); });
    run(QStringLiteral("START\r\n") + QString::fromUtf8(c.statement) + QStringLiteral("\r\nPRINT LEN(A)\r\nFINISH"));
    // The program's own box is the only one: the run ended without a message.
    const auto& boxes = platform::msgBoxLog();
    ASSERT_EQ(boxes.size(), c.inputBox ? 0u : 1u);
    if (c.inputBox) {
        ASSERT_EQ(inputs.size(), 1u);
        EXPECT_EQ(inputs[0].prompt, shownPart(c.prompt()));
        EXPECT_EQ(inputs[0].title, shownPart(c.title()));
        EXPECT_EQ(inputs[0].defaultText, shownPart(c.defaultText()));
        EXPECT_EQ(paneLines().last(), QString::number(typed.size()));
    } else {
        EXPECT_EQ(boxes[0].prompt, shownPart(c.prompt()));
        EXPECT_EQ(boxes[0].title, shownPart(c.title()));
        EXPECT_EQ(paneLines().last(), QStringLiteral("0"));
    }
}

const auto Text = [](qsizetype n, char16_t c) { return [n, c] { return QString(n, QChar(c)); }; };
const auto Fixed = [](const char* text) { return [text] { return QString::fromUtf8(text); }; };
const auto Nothing = [] { return QString(); };

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxTexts,
    ::testing::Values(
        BoxTextCase{"MessageOfAMillionCharacters", "MsgBox String(1000000, \"x\")", Text(1000000, u'x'), Nothing,
                    Nothing, false},
        BoxTextCase{"MessageOfExactlyTheLimit", "MsgBox String(1024, \"x\")", Text(1024, u'x'), Nothing, Nothing,
                    false},
        BoxTextCase{"MessageOneOverTheLimit", "MsgBox String(1025, \"x\")", Text(1025, u'x'), Nothing, Nothing,
                    false},
        BoxTextCase{"MessageWithATwoUnitCharacterAtTheCut",
                    "MsgBox String(1023, \"x\") & ChrW(&HD83D) & ChrW(&HDE00) & \"y\"",
                    [] { return QString(1023, u'x') + QStringLiteral("\U0001F600y"); }, Nothing, Nothing, false},
        BoxTextCase{"LongTitle", "MsgBox \"Hi\", 0, String(300000, \"t\")", Fixed("Hi"), Text(300000, u't'),
                    Nothing, false},
        BoxTextCase{"InputPromptOfAMillionCharacters", "A = InputBox(String(1000000, \"p\"))", Text(1000000, u'p'),
                    Nothing, Nothing, true},
        BoxTextCase{"InputTitleAndDefault", "A = InputBox(\"Name?\", String(2000, \"t\"), String(500000, \"d\"))",
                    Fixed("Name?"), Text(2000, u't'), Text(500000, u'd'), true}),
    [](const ::testing::TestParamInfo<BoxTextCase>& info) { return std::string(info.param.name); });

TEST_F(LimitsFixture, AnErrorRaisedWithAHugeDescriptionShowsItsStartAndItsRow) {
    run(QStringLiteral("START\r\nERR.RAISE 5, \"here\", STRING(1000000, \"e\")\r\nFINISH"));
    ASSERT_EQ(runMessages().size(), 1);
    EXPECT_EQ(runMessages()[0], shownPart(QString(1000000, u'e')) + QStringLiteral("\r\nIn Row 2"));
}

// ---- An array grown one element at a time --------------------------------------------------

TEST_F(LimitsFixture, AnArrayGrownOneElementAtATimeRunsWithinTheWindowsLimits) {
    // The real clock and the window's own time limit.
    w->runner().setClock({});
    ASSERT_EQ(w->runner().timeout(), 10000);
    std::size_t counted = 0;
    w->runner().setAllocationHook([&](std::size_t bytes) { counted += bytes; });
    constexpr int n = 200000;
    run(QStringLiteral("START\r\nFOR I = 0 TO %1\r\nREDIM PRESERVE A(I)\r\nA(I) = I * 3\r\nNEXT\r\n"
                       "WRONG = 0\r\nFOR I = 0 TO UBOUND(A)\r\nIF A(I) <> I * 3 THEN WRONG = WRONG + 1\r\nNEXT\r\n"
                       "PRINT UBOUND(A)\r\nPRINT WRONG\r\nFINISH")
            .arg(n - 1));
    EXPECT_TRUE(runMessages().isEmpty()) << runMessages().join(u'|').toStdString();
    EXPECT_EQ(paneLines(), QStringList({QString(), QString::number(n - 1), QStringLiteral("0")}));
    // The memory the growth took is a few times what the array holds at the
    // end (16 bytes an element), not a new array for every element.
    EXPECT_LT(counted, std::size_t(10) * n * 16) << counted / MB << " MB";
}

TEST_F(LimitsFixture, AGrowingArrayStillMeetsTheMemoryBudget) {
    constexpr std::size_t budget = 48 * MB;
    w->runner().setMemoryLimit(budget);
    const std::size_t heapBefore = heapInUse();
    watchHeapPeak();
    // 8,000,001 elements take 128 MB.
    run(QStringLiteral("START\r\nFOR I = 0 TO 8000000\r\nREDIM PRESERVE A(I)\r\nNEXT\r\nPRINT \"never\"\r\nFINISH"));
    ASSERT_EQ(runMessages().size(), 1);
    EXPECT_EQ(runMessages()[0], QStringLiteral("Out of memory\r\nIn Row 3"));
    EXPECT_TRUE(w->runText().isEmpty());
    if (heapBefore == 0 && heapPeak == 0) GTEST_SKIP() << "the heap cannot be measured here";
    // What the budget counted bounds what the array really took.
    const double grown = double(heapPeak) - double(heapBefore);
    EXPECT_LT(grown, 1.1 * budget) << grown / MB << " MB";
    EXPECT_LT(double(heapInUse()) - double(heapBefore), 0.1 * budget);
}

// ---- Limits of the program's text ----------------------------------------------------------

// `count` lines "N1 = 1" ... between START and FINISH.
QString manyNames(int count) {
    QString program = QStringLiteral("START\r\n");
    for (int i = 1; i <= count; ++i) program += QStringLiteral("N%1 = 1\r\n").arg(i);
    return program + QStringLiteral("PRINT \"done\"\r\nFINISH");
}

// DIM lines of 1,000 names each, `count` names in all, then one assignment.
QString manyDeclaredNames(int count) {
    QString program = QStringLiteral("START\r\n");
    for (int first = 1; first <= count; first += 1000) {
        QStringList names;
        for (int i = first; i < first + 1000 && i <= count; ++i) names << QStringLiteral("D%1").arg(i);
        program += QStringLiteral("DIM ") + names.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
    }
    return program + QStringLiteral("D1 = 5\r\nPRINT \"done\"\r\nFINISH");
}

// One statement in row 3: `lead`, then `terms` numbers joined by `op`, then `end`.
QString longExpression(const char* lead, int terms, const char* op, const char* end = "") {
    QString program = QStringLiteral("START\r\nREM one long line\r\n") + QString::fromUtf8(lead) + u'1';
    for (int i = 2; i <= terms; ++i) program += QString::fromUtf8(op) + QString::number(i);
    return program + QString::fromUtf8(end) + QStringLiteral("\r\nFINISH");
}

using scripttest::NamesLimitMessage;
using scripttest::NestingLimitMessage;
using scripttest::OperationsLimitMessage;

struct TextLimitCase {
    const char* name;
    std::function<QString()> program;
    QString message;  // empty: the program runs and prints "done" or its sum
    int row;
};

struct TextLimits : LimitsFixture, ::testing::WithParamInterface<TextLimitCase> {};

TEST_P(TextLimits, NameTheRowWhereTheLimitWasMetAndTheLimit) {
    const TextLimitCase& c = GetParam();
    run(c.program());
    if (c.message.isEmpty()) {
        EXPECT_TRUE(runMessages().isEmpty()) << runMessages().join(u'|').toStdString();
        return;
    }
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].prompt, c.message + QStringLiteral("\r\nIn Row ") + QString::number(c.row));
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Error in program"));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TextLimits,
    ::testing::Values(
        // START is row 1, so name k stands in row k + 1; the 32,768th is one too many.
        TextLimitCase{"NamesUpToTheLimit", [] { return manyNames(32767); }, QString(), 0},
        TextLimitCase{"OneNameOverTheLimit", [] { return manyNames(32768); }, NamesLimitMessage, 32768 + 1},
        // A thousand names a row: the 32,768th is in the 33rd DIM row.
        TextLimitCase{"DeclaredNamesOverTheLimit", [] { return manyDeclaredNames(40000); }, NamesLimitMessage, 1 + 33},
        TextLimitCase{"DeclaredNamesUpToTheLimit", [] { return manyDeclaredNames(32767); }, QString(), 0},
        TextLimitCase{"SumOfFiveThousandTerms", [] { return longExpression("X = ", 5000, " + "); },
                      OperationsLimitMessage, 3},
        TextLimitCase{"PrintedProductOfFiveThousandTerms", [] { return longExpression("PRINT ", 5000, " * "); },
                      OperationsLimitMessage, 3},
        TextLimitCase{"ConditionOfFiveThousandTerms",
                      [] { return longExpression("IF X = ", 5000, " OR X = ", " THEN X = 0"); }, OperationsLimitMessage, 3},
        TextLimitCase{"SumOfTwoThousandOneTerms", [] { return longExpression("X = ", 2001, " + "); }, QString(), 0},
        TextLimitCase{"SumOfTwoThousandTwoTerms", [] { return longExpression("X = ", 2002, " + "); },
                      OperationsLimitMessage, 3},
        TextLimitCase{"ThreeHundredBrackets",
                      [] { return QStringLiteral("START\r\nX = ") + QString(300, u'(') + u'1' + QString(300, u')') +
                                  QStringLiteral("\r\nFINISH"); },
                      NestingLimitMessage, 2}),
    [](const ::testing::TestParamInfo<TextLimitCase>& info) { return std::string(info.param.name); });

struct CompileFailureCase {
    const char* name;
    std::function<QString()> program;
    QString message;  // how the message begins
};

struct CompileFailure : LimitsFixture, ::testing::WithParamInterface<CompileFailureCase> {};

TEST_P(CompileFailure, GivesTheProgramsMemoryBackBeforeTheMessage) {
    const QString program = GetParam().program();
    w->setProgramText(program);
    const std::size_t heapBefore = heapInUse();
    std::size_t heapAtMessage = 0;
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall&) {
        heapAtMessage = heapInUse();
        return int(platform::vbOK);
    });
    w->RunButtonClick();
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_TRUE(platform::msgBoxLog()[0].prompt.startsWith(GetParam().message))
        << platform::msgBoxLog()[0].prompt.toStdString();
    if (heapBefore == 0) GTEST_SKIP() << "the heap cannot be measured here";
    // Copies of the program's text (about 1 MB) are still in hand while the
    // message shows; compiled, the program took over ten times as much.
    const double textBytes = double(program.size()) * 2;
    EXPECT_LT(double(heapAtMessage) - double(heapBefore), 3 * textBytes + MB)
        << (double(heapAtMessage) - double(heapBefore)) / MB << " MB";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CompileFailure,
    ::testing::Values(CompileFailureCase{"TooManyNames", [] { return manyNames(40000); }, NamesLimitMessage},
                      CompileFailureCase{"SyntaxErrorInTheLastRow",
                                         [] { return manyNames(40000).replace(QStringLiteral("FINISH"),
                                                                              QStringLiteral("X = (\r\nFINISH")); },
                                         QStringLiteral("Expected expression\r\nIn Row 40003")}),
    [](const ::testing::TestParamInfo<CompileFailureCase>& info) { return std::string(info.param.name); });

}  // namespace runlimits_test
