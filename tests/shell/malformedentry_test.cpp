// The keypad refuses an entry it cannot read as it stands: OK shows a message
// that says what the box takes, writes nothing and stays open with the entry.
// Every value kind is tried with awkward entries, typed key by key, against a
// model of a well-formed entry written here.
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/entryrules.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "shell/valuekinds.h"
#include "library/shared.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tavimo;

namespace malformedentry_test {

// The characters each kind lets into its box (the kinds' typing table).
QString typedCharacters(const QString& heading) {
    const QString digits = QStringLiteral("0123456789");
    if (heading == QLatin1String("Binary No.")) return QStringLiteral("01");
    if (heading == QLatin1String("Mixed Binary No.")) return QStringLiteral("01.");
    if (heading == QLatin1String("Octal.")) return QStringLiteral("01234567.");
    if (heading == QLatin1String("Hexadecimal.")) return digits + QStringLiteral("abcdefABCDEF.");
    if (heading == QLatin1String("HEX.")) return digits + QStringLiteral("abcdefABCDEF");
    if (heading == QLatin1String("Exponent No.")) return digits + QStringLiteral(".-+eE");
    if (heading == QLatin1String("Integer No.")) return digits + u'-';
    if (heading == QLatin1String("Positive Integer No.") || heading == QLatin1String("Bytes.")) return digits;
    // These kinds take a minus as well as a point. Headings are compared whole, final full stop
    // included, so a heading that matches nothing in this function falls to digits and a point.
    // "Resistance." does so, and "-1" typed there leaves "1" in the model's box.
    static const QStringList signedKinds = {
        QStringLiteral("Temperature C."), QStringLiteral("Temperature F."), QStringLiteral("Angle."),
        QStringLiteral("Alpha Numeric."), QStringLiteral("Density."),       QStringLiteral("Voltage."),
        QStringLiteral("Amps/Volt."),     QStringLiteral("Amp Hours."),     QStringLiteral("Decimal No.")};
    return signedKinds.contains(heading) ? digits + QStringLiteral(".-") : digits + u'.';
}

// Whether the box text is a value the kind can read as a whole.
bool wellFormed(const QString& heading, const QString& text) {
    // Digits are needed on at least one side of the point, and an exponent needs at least one
    // digit. So "5.", ".5" and "2.5E3" match, while "-", ".", "2E-" and the empty text do not.
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    static const QRegularExpression mixed(QStringLiteral("^([01]+\\.?[01]*|\\.[01]+)$"));
    static const QRegularExpression hexPoint(QStringLiteral("^([0-9A-Fa-f]+\\.?[0-9A-Fa-f]*|\\.[0-9A-Fa-f]+)$"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    // Any text counts as whole for this kind, the empty one too, so "1-2" is accepted here
    // although every pattern above would turn it down.
    if (heading == QLatin1String("Alpha Numeric.")) return true;
    if (heading == QLatin1String("Mixed Binary No.")) return mixed.match(text).hasMatch();
    if (heading == QLatin1String("Hexadecimal.")) return hexPoint.match(text).hasMatch();
    if (heading == QLatin1String("HEX.")) return hex.match(text).hasMatch();
    // The remaining kinds share the decimal pattern. It need not check which digits or signs
    // belong to the kind, because the text passed in holds just the characters that
    // typedCharacters lets through.
    return number.match(text).hasMatch();
}

class MalformedEntryTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        testing_support::resetPlatformForTest();
        resetShellState();
        resetLibraryState();
        platform::clearMsgBoxLog();
        label = new QLabel(QStringLiteral("old"));
        CurrentLabel = label;
        // Counts caption changes of the target label, which is how the tests tell that OK has
        // handed a value over.
        OnLabelCaptionChange(label, nullptr, [this] { ++writes; });
    }
    // The pad goes first and pending deletes are flushed before the label it was opened for is
    // deleted.
    void TearDown() override {
        platform::unloadInstance<InputForm>();
        platform::flushDeletes();
        delete label;
    }
    // Looked up afresh at each use, because OK may close the pad and a stored pointer could then
    // be stale.
    static InputForm* pad() { return platform::loadedInstance<InputForm>(); }
    static void type(const QString& keys) {
        for (QChar c : keys) {
            // Qt's key codes for letters are those of the capitals, hence toUpper for the code,
            // while the event text keeps the character as typed. sendEvent delivers at once, so
            // the box can be read as soon as this returns.
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &press);
        }
    }
    QLabel* label = nullptr;
    int writes = 0;
};

TEST_P(MalformedEntryTest, OkRefusesWhatTheKindCannotReadAndTakesTheRest) {
    const QString heading = QString::fromLatin1(GetParam());
    const ValueKind* kind = findValueKind(heading);
    ASSERT_NE(kind, nullptr);
    const QString allowed = typedCharacters(heading);
    const QStringList entries = {QStringLiteral("--5"), QStringLiteral("1-2"), QStringLiteral("2.5E3"),
                                 QStringLiteral("1.2.3"), QStringLiteral("1x1"), QStringLiteral("7 1"),
                                 QStringLiteral("-"),    QStringLiteral("."),   QStringLiteral("10"),
                                 QStringLiteral("0.5"),  QStringLiteral("-1")};
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        ShowInputPad(heading, 0);
        ASSERT_NE(pad(), nullptr);
        platform::clearMsgBoxLog();
        // Reset after the pad is up and before typing, so the count covers this entry alone.
        writes = 0;
        type(entry);
        // The model: what the box holds, and whether any key was left out.
        QString box;
        bool dropped = false;
        for (QChar c : entry) {
            if (allowed.contains(c)) box += c;
            else dropped = true;
        }
        // Two separate grounds for refusal. For "Decimal No.", "1x1" leaves "11", which reads well
        // but lost a key, and "1-2" keeps all its keys but is no number. An empty box is not
        // refused even if keys were dropped, as with "-" in a box that takes digits alone.
        const bool refused = !box.isEmpty() && (dropped || !wellFormed(heading, box));
        // The preview is what OK writes: nothing for an entry OK cannot read.
        const QString shown = pad()->OutputValue->text();
        if (!wellFormed(heading, box)) {
            EXPECT_EQ(shown, QString()) << "previewed " << shown.toStdString();
        }
        pad()->OK->click();
        const auto& log = platform::msgBoxLog();
        if (refused) {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back().title, QStringLiteral("Input not accepted."));
            EXPECT_TRUE(log.back().prompt.contains(QStringLiteral("This box takes ") + kindTakesText(*kind)))
                << log.back().prompt.toStdString();
            EXPECT_EQ(writes, 0) << "nothing is handed over";
            ASSERT_NE(pad(), nullptr) << "the dialog stays open with the entry";
            // Letter case is ignored, so the check holds whether or not the box changes the case
            // of what was typed.
            EXPECT_EQ(pad()->InputValue->text().toUpper(), box.toUpper());
            // OK refuses it: the preview showed nothing.
            EXPECT_EQ(shown, QString()) << "previewed " << shown.toStdString();
            if (dropped) {
                // Said once: OK again takes the box as it now reads, when it
                // is whole, and the preview says what it will write.
                const QString taken = pad()->OutputValue->text();
                // After the first refusal the dropped key no longer counts, just the box text.
                // "1x1" in "Decimal No." now previews a value for "11". "2.5E3" in "Mixed Binary
                // No." has shrunk to ".", so its preview stays empty and the second OK is refused
                // as well.
                EXPECT_EQ(taken.isEmpty(), !wellFormed(heading, box)) << "previewed " << taken.toStdString();
                platform::clearMsgBoxLog();
                pad()->OK->click();
                if (wellFormed(heading, box)) {
                    EXPECT_EQ(writes, 1);
                    EXPECT_EQ(label->text(), taken);
                } else {
                    EXPECT_EQ(writes, 0);
                }
            }
        } else {
            for (const auto& m : log) EXPECT_NE(m.title, QStringLiteral("Input not accepted."));
            // An empty box makes OK write nothing, and it does so without the refusal message.
            EXPECT_EQ(writes, box.isEmpty() ? 0 : 1);
            if (writes == 1) {
                EXPECT_EQ(label->text(), shown);
            }
        }
        // A refusal leaves the pad open with its text, so it is unloaded here to give the next
        // entry a new one; after an accepted entry there may be no pad left.
        if (pad()) pad()->unload();
    }
}

std::vector<const char*> headings() {
    std::vector<const char*> out;
    // The returned pointers point into these byte arrays, and gtest keeps them as parameters until
    // the tests run. The storage is static so that it outlives this call.
    static std::vector<QByteArray> kept;
    for (const ValueKind& k : valueKinds()) kept.push_back(k.heading.toLatin1());
    for (const QByteArray& h : kept) out.push_back(h.constData());
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MalformedEntryTest, ::testing::ValuesIn(headings()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // gtest allows letters, digits and underscores in a test name, so
                             // "Amps/Volt." becomes "Amps_Volt_". Names must also be unique, so
                             // two headings may not differ in punctuation alone.
                             QString name = QString::fromLatin1(info.param);
                             for (QChar& c : name)
                                 if (!c.isLetterOrNumber()) c = u'_';
                             return name.toStdString();
                         });

// Typed key by key, the preview follows the entry: the figure OK will write
// while the entry is one OK takes, nothing once it is one OK refuses.
struct PreviewSteps {
    const char* name;
    const char* heading;
    const char* typed;
    // One entry for each character of typed; the test stops if the counts differ.
    std::vector<const char*> previews;  // after each key
};

void PrintTo(const PreviewSteps& c, std::ostream* os) { *os << c.name; }

// Takes over the label, the write count and the typing helper. Its tests are plain TEST_F ones
// without a parameter, so they must not call GetParam.
class RefusedPreview : public MalformedEntryTest {};

TEST_F(RefusedPreview, ShowsNothingForAnEntryOkRefuses) {
    // A trailing point still reads as a whole number, so "1." previews "1" and the second point is
    // what blanks it. A blank preview can also fill again: "2E" and "2E-" show nothing, then
    // "2E-3" shows "2.00E-03".
    const PreviewSteps cases[] = {
        {"MinusBetweenDigits", "Decimal No.", "1-2", {"1", "", ""}},
        {"TwoPoints", "Decimal No.", "1.2.3", {"1", "1", "1.2", "", ""}},
        {"TrailingMinus", "Decimal No.", "5-", {"5", ""}},
        {"PointsTogether", "Decimal No.", "2..5", {"2", "2", "", ""}},
        {"LoneMinus", "Decimal No.", "-4", {"", "(-4)"}},
        {"ResistanceTwoPoints", "Resistance.", "4.7.1", {"4R", "4R", "4.70R", "", ""}},
        {"ExponentWithoutPower", "Exponent No.", "2E-3", {"2.00E+00", "", "", "2.00E-03"}},
    };
    for (const PreviewSteps& c : cases) {
        SCOPED_TRACE(c.name);
        ShowInputPad(QString::fromLatin1(c.heading), 0);
        ASSERT_NE(pad(), nullptr);
        const QString typed = QString::fromLatin1(c.typed);
        ASSERT_EQ(static_cast<std::size_t>(typed.size()), c.previews.size());
        for (qsizetype i = 0; i < typed.size(); ++i) {
            type(typed.mid(i, 1));
            EXPECT_EQ(pad()->OutputValue->text(), QString::fromUtf8(c.previews[static_cast<std::size_t>(i)]))
                << "after " << typed.left(i + 1).toStdString();
        }
        pad()->unload();
    }
}

// An entry past the kind's range previews the limit OK writes.
TEST_F(RefusedPreview, AnEntryPastTheRangePreviewsTheLimit) {
    ShowInputPad(QStringLiteral("Exponent No."), 0);
    type(QStringLiteral("9E99"));
    // Read before OK is clicked, since the pad may be gone afterwards. The limit itself is not
    // spelled out here; the test asks that preview and written caption agree.
    const QString shown = pad()->OutputValue->text();
    EXPECT_FALSE(shown.isEmpty());
    pad()->OK->click();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(label->text(), shown);
}

TEST_F(MalformedEntryTest, ExponentKindReadsWhatTheEntrySays) {
    ShowInputPad(QStringLiteral("Exponent No."), 0);
    type(QStringLiteral("2.5E3"));
    QString handed;
    // The entry text is fetched while the caption is being changed, the moment a listener would
    // read it. The handler refers to a local variable, so the caption must not change once the
    // test body has ended.
    OnLabelCaptionChange(label, nullptr, [&] { handed = KeypadEntryText(); });
    pad()->OK->click();
    EXPECT_EQ(platform::Val(handed), 2500.0);
}

TEST_F(MalformedEntryTest, TheSignKeyNeverMakesAMalformedEntry) {
    ShowInputPad(QStringLiteral("Decimal No."), 0);
    pad()->Digits(5).click();
    // Pressing the sign key twice must leave an entry that still reads as a number. If each press
    // simply added a minus, the box would hold "5--" and OK would refuse it.
    pad()->Digits(KeySign).click();
    pad()->Digits(KeySign).click();
    pad()->OK->click();
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_EQ(writes, 1);
}

}  // namespace malformedentry_test
