// The keypad dialog driven as a student drives it: keys, typing, unit buttons,
// OK, Cancel and closing when another window of the program becomes active.
#include "shell/inputform.h"

#include "library/shared.h"
#include "platform/services.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "tests/common/exactfigures.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <optional>
#include <gtest/gtest.h>

using namespace tavimo;

namespace inputform_test {

// The zero-entry test compares whole prompts as message plus this text, so the two line feeds at
// its start are part of what must match.
const QString Note = QStringLiteral("\n\nSee CHANGING VALUES in 'Additional Information' from Window Menu.");
// This is U+00B5, the micro sign, and not the look-alike Greek letter mu (U+03BC). Captions and
// label texts are compared character by character, so the other code point would fail every test
// that expects a micro unit.
const QChar Micro = u'\u00B5';
const QChar Times = u'\u00D7';

// What the label's owner saw while the keypad wrote the label.
struct LabelRead {
    // The value the keypad hands over, which can differ from the box: a capacitance typed as 4.7
    // arrives here as 4.7E-06.
    QString entry;
    QString heading;
    // The label's own text at the same moment, so one record ties the number handed over to the
    // text shown for it.
    QString caption;
};

// Each test gets a plain label made current for the keypad, with a hook that adds a record to
// reads when the label's caption changes. An empty reads therefore stands for "the keypad wrote
// nothing", and reads[0] for the first value handed over. The helpers drive the dialog through its
// widgets, so the tests see the effect of a key or click and not of a direct call into the
// dialog's logic.
class KeypadTest : public ::testing::Test {
protected:
    // The resets come first, so that the paragraph break and the current label set below are what
    // the test runs with, whatever the resets leave in those globals.
    void SetUp() override {
        testing_support::resetPlatformForTest();
        resetShellState();
        resetLibraryState();
        ParagraphBreak = QStringLiteral("\n\n");
        label = new QLabel(QStringLiteral("old"));
        CurrentLabel = label;
        // The hook reads the entry and the heading inside the callback, while the keypad is still
        // writing the label. Read after OK they would tell nothing about what an owner gets, as
        // the dialog is gone by then.
        OnLabelCaptionChange(label, nullptr, [this] {
            reads.push_back({KeypadEntryText(), KeypadHeading(), label->text()});
        });
    }

    // The keypad goes first and its deferred deletion is carried out before the label is deleted,
    // so that no dialog outlives the label it writes to. Many tests have closed the keypad
    // already, so the unload also runs with none loaded.
    void TearDown() override {
        platform::unloadInstance<InputForm>();
        platform::flushDeletes();
        delete label;
    }

    // A missing dialog is reported with EXPECT because GoogleTest's ASSERT macros cannot be used
    // in a function that returns a value. The reference is good only until the dialog unloads:
    // after OK, Cancel or a change of window a test has to ask pad() again.
    InputForm& open(const QString& heading) {
        ShowInputPad(heading, 0);
        InputForm* pad = platform::loadedInstance<InputForm>();
        EXPECT_NE(pad, nullptr);
        return *pad;
    }

    // Looks the dialog up on each call, so a null answer means that it has closed. box() and
    // preview() use the result unchecked and need an open dialog.
    static InputForm* pad() { return platform::loadedInstance<InputForm>(); }

    // Types characters into the input box ('\b' backspace, '\r' Enter, '\x1b' Escape).
    static void type(const QString& keys) {
        // Each character goes out as its own key press, so a filter or a length limit judges them
        // one by one and the ones before a refused key stay in the box.
        for (QChar c : keys) {
            // Qt numbers its letter and digit keys by their upper-case Latin codes, so "f" becomes
            // Key_F while the event's text stays the lower-case "f". That lets a test see whether
            // the box changes the case itself.
            int key = c.toUpper().unicode();
            // Control characters need a mapping of their own: the code of '\b' is 8, which is not
            // Qt's Key_Backspace.
            if (c == u'\b') key = Qt::Key_Backspace;
            if (c == u'\r') key = Qt::Key_Return;
            if (c == u'\x1b') key = Qt::Key_Escape;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            // Checked for every character because an earlier one, such as Enter, may have closed
            // the dialog. A failure here leaves only this helper; the calling test goes on.
            ASSERT_NE(pad(), nullptr);
            // The event goes straight to the input box and is handled before sendEvent returns, so
            // neither keyboard focus nor an event loop is needed.
            QApplication::sendEvent(pad()->InputValue, &press);
        }
    }

    // Clicks keypad keys by their captions ("-" is the sign key, "<" Delete).
    static void keys(const QString& captions) {
        for (QChar c : captions) {
            ASSERT_NE(pad(), nullptr);
            // Delete is looked up by its index, as "<" is only this helper's sign for it. A click
            // on a disabled Qt button does nothing, so a key that the kind switches off leaves the
            // box as it was.
            const int index = c == u'<' ? KeyDelete : indexOfKey(c);
            pad()->Digits(index).click();
        }
    }

    static int indexOfKey(QChar c) {
        for (int i = 0; i < KeypadKeyCount; ++i)
            if (keypadKeyCaption(i) == QString(c)) return i;
        // An unknown caption marks the test as failed and falls back to index 0, so the test still
        // runs to its end but with a wrong key pressed.
        ADD_FAILURE() << "no key " << QString(c).toStdString();
        return 0;
    }

    // The raw text, leading blank included: after the sign key has been pressed twice on 12 the
    // box holds " 12".
    static QString box() { return pad()->InputValue->text(); }
    static QString preview() { return pad()->OutputValue->text(); }

    QLabel* label = nullptr;
    // One record for each caption change, oldest first. Tests that run several cases in a loop
    // clear it before each, as they expect exactly one record per case.
    std::vector<LabelRead> reads;
};

// ---- The table of value kinds ---------------------------------------------

struct KindCase {
    const char* heading;
    const char* keys;   // captions of the working keys, Delete aside
    const char* typed;  // which of the probe characters "0189.-+eEaAfFgZ " typing accepts
    std::array<const char*, 3> units;  // captions of the shown unit buttons (nullptr: hidden)
    const char* entry;    // typed
    const char* preview;  // its preview
};

// Chosen to tell the filters apart: 8 and 9 separate octal and binary from decimal, g and Z lie
// beyond the hexadecimal letters, and both cases of e, a and f are tried. The expected strings in
// the table keep this order, since accepted characters are collected in it.
const QString Probe = QStringLiteral("0189.-+eEaAfFgZ ");
constexpr const char* Hidden = nullptr;

// The result is a temporary string, so callers that need a const char* have to store it first, as
// kindCases does in its static strings.
std::string mu(const char* unit) { return (Micro + QString::fromLatin1(unit)).toStdString(); }

// The rows hold bare pointers into these strings. They are static so that the pointers stay good
// after the function returns; ordinary locals would leave the returned rows pointing at freed
// text.
std::vector<KindCase> kindCases() {
    static const std::string uV = mu("Volts"), uA = mu("A"), uAV = mu("A/Volt"), uAh = mu("Ah"), uF = mu("F"),
                             uH = mu("H"), uW = mu("Watt"), us = mu("sec"), uWb = mu("Wb");
    static const std::string pF4_70 = (QStringLiteral("4.70") + Micro + u'F').toStdString();
    static const std::string degC = QStringLiteral("(-40)\u00B0C").toStdString();
    static const std::string degF = QStringLiteral("98.60\u00B0F").toStdString();
    static const std::string angle = QStringLiteral("-45\u00B0").toStdString();
    static const std::string angle360 = QStringLiteral(" 360\u00B0").toStdString();
    static const std::string density = QStringLiteral("3g/cm\u00B3").toStdString();
    static const std::string volume = QStringLiteral("3cm\u00B3").toStdString();
    static const std::string area = QStringLiteral("2m\u00B2").toStdString();
    static const std::string money = QStringLiteral("\u00A33.50").toStdString();
    // The test joins the captions of the enabled keys by key index, so the order in these strings
    // matters: digits, then the point, then the sign.
    const char* signedReal = "0123456789.-";
    const char* positiveReal = "0123456789.";
    // Keys and typing are separate columns because a kind can treat them differently: Density has
    // no working sign key but accepts a typed minus, Current is the reverse, and Exponent No.
    // accepts a typed plus that no key offers. Some previews are not the plain entry: a positive
    // angle of 400 shows 360, and 4.7 as a capacitance means microfarads.
    return {
        {"Temperature C.", signedReal, "0189.-", {Hidden, Hidden, Hidden}, "-40", degC.c_str()},
        {"Temperature F.", signedReal, "0189.-", {Hidden, Hidden, Hidden}, "98.6", degF.c_str()},
        {"Angle.", signedReal, "0189.-", {Hidden, Hidden, Hidden}, "-45", angle.c_str()},
        {"Positive Angle.", positiveReal, "0189.", {Hidden, Hidden, Hidden}, "400", angle360.c_str()},
        {"Binary No.", "01", "01", {Hidden, Hidden, Hidden}, "101", "00000101"},
        {"Mixed Binary No.", "01.", "01.", {Hidden, Hidden, Hidden}, "10.1", "10.1"},
        {"Octal.", "01234567.", "01.", {Hidden, Hidden, Hidden}, "17", " 17o"},
        {"Hexadecimal.", "0123456789ABCDEF.", "0189.eEaAfF", {Hidden, Hidden, Hidden}, "1f", "1Fh"},
        {"HEX.", "0123456789ABCDEF", "0189eEaAfF", {Hidden, Hidden, Hidden}, "a", "0Ah"},
        {"Exponent No.", "0123456789E.-", "0189.-+eE", {Hidden, Hidden, Hidden}, "1e3", "1.00E+03"},
        {"Alpha Numeric.", "0123456789ABCDEF.-GHIJKLMNOPQRSTUVWXYZ", "0189.-", {Hidden, Hidden, Hidden}, "12-", "12-"},
        {"Resistance.", positiveReal, "0189.", {"Ohms", "kOhms", "Mohms"}, "4700", "4.70k"},
        {"Weight.", positiveReal, "0189.", {"grams", "kgrams", Hidden}, "2500", "2.50kg"},
        {"Density.", positiveReal, "0189.-", {Hidden, Hidden, Hidden}, "3", density.c_str()},
        {"Speed.", positiveReal, "0189.", {Hidden, Hidden, Hidden}, "30", "30mph"},
        {"Distance.", positiveReal, "0189.", {Hidden, Hidden, Hidden}, "5", "5miles"},
        {"Velocity.", positiveReal, "0189.", {"cm/s", "m/s", Hidden}, "250", "2.50m/s"},
        {"Voltampere.", positiveReal, "0189.", {"VA", "kVA", "MVA"}, "1500", "1.50kVA"},
        {"Voltage.", signedReal, "0189.-", {"Volts", "mVolts", uV.c_str()}, "-0.5", "-500mV"},
        {"Positive Voltage.", positiveReal, "0189.", {"Volts", "mVolts", uV.c_str()}, "12", "12V"},
        {"Current.", signedReal, "0189.", {"Amps", "mA", uA.c_str()}, "0.002", "2mA"},
        {"Amps/Volt.", signedReal, "0189.-", {"Amps/Volt", "mA/Volt", uAV.c_str()}, "0.004", "4mA/V"},
        {"Amp Hours.", signedReal, "0189.-", {"Ah", "mAh", uAh.c_str()}, "-2", "-2Ah"},
        {"Capacitance.", positiveReal, "0189.", {uF.c_str(), "nF", "pF"}, "4.7", pF4_70.c_str()},
        {"Inductance.", positiveReal, "0189.", {"H", "mH", uH.c_str()}, "0.01", "10mH"},
        {"Frequency.", positiveReal, "0189.", {"Hz", "kHz", "MHz"}, "2000", "2kHz"},
        {"Power.", positiveReal, "0189.", {"Watt", "mWatt", uW.c_str()}, "0.5", "500mW"},
        {"Time.", positiveReal, "0189.", {"sec", "msec", us.c_str()}, "0.25", "250ms"},
        {"Flux.", positiveReal, "0189.", {"Wb", "mWb", uWb.c_str()}, "0.003", "3mWb"},
        {"Joules.", positiveReal, "0189.", {"Decimal No. \u00D7 1", "Decimal No. \u00D7 .1", "Decimal No. \u00D7 .01"}, "0.002", "2mJ"},
        {"Integer No.", "0123456789-", "0189-", {"Integer No. \u00D7 1", "Integer No. \u00D7 10", "Integer No. \u00D7 100"}, "-7", "(-7)"},
        {"Positive Integer No.", "0123456789", "0189", {"Positive Integer No. \u00D7 1", "Positive Integer No. \u00D7 10", "Positive Integer No. \u00D7 100"}, "42", "42"},
        {"Bytes.", "0123456789", "0189", {"Bytes. \u00D7 1", "Bytes. \u00D7 10", "Bytes. \u00D7 100"}, "2000", "2Kbytes"},
        {"Decimal No.", signedReal, "0189.-", {"Decimal No. \u00D7 1", "Decimal No. \u00D7 10", "Decimal No. \u00D7 100"}, "-2.5", "(-2.5)"},
        {"Positive Decimal No.", positiveReal, "0189.", {"Positive Decimal No. \u00D7 1", "Positive Decimal No. \u00D7 10", "Positive Decimal No. \u00D7 100"}, "2.125", "2.125"},
        {"Newton.", positiveReal, "0189.", {"Positive Decimal No. \u00D7 1", "Positive Decimal No. \u00D7 10", "Positive Decimal No. \u00D7 100"}, "1500", "1.50kN"},
        {"Area.", positiveReal, "0189.", {"Positive Decimal No. \u00D7 1", "Positive Decimal No. \u00D7 10", "Positive Decimal No. \u00D7 100"}, "20000", area.c_str()},
        {"Length.", positiveReal, "0189.", {"Positive Decimal No. \u00D7 1", "Positive Decimal No. \u00D7 10", "Positive Decimal No. \u00D7 100"}, "250", "2.50m"},
        {"Volume.", positiveReal, "0189.", {"Positive Decimal No. \u00D7 1", "Positive Decimal No. \u00D7 10", "Positive Decimal No. \u00D7 100"}, "3", volume.c_str()},
        {"Cubed.", positiveReal, "0189.", {"Positive Decimal No. \u00D7 1", "Positive Decimal No. \u00D7 10", "Positive Decimal No. \u00D7 100"}, "3", volume.c_str()},
        {"Money.", positiveReal, "0189.", {"Currency \u00D7 1", "Currency \u00D7 10", "Currency \u00D7 100"}, "3.5", money.c_str()},
    };
}

TEST_F(KeypadTest, EveryKindSetsItsKeysTypingUnitButtonsAndPreview) {
    const auto cases = kindCases();
    // The table and the program's own list must both have 41 entries, so a kind added to the
    // program fails here until the count and the table are brought up to date.
    ASSERT_EQ(cases.size(), 41u);
    ASSERT_EQ(valueKinds().size(), 41u);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.heading);
        const QString heading = QString::fromUtf8(c.heading);
        // This reference hides the fixture's pad() for the rest of the loop body. type(), box()
        // and preview() still look the dialog up for themselves.
        InputForm& pad = open(heading);
        EXPECT_EQ(pad.Heading->text(), heading);

        QString working;
        // Delete is left out because it depends on the entry and not on the kind: it is disabled
        // as long as the box is empty.
        for (int i = 0; i < KeypadKeyCount; ++i)
            if (i != KeyDelete && pad.Digits(i).isEnabled()) working += pad.Digits(i).text();
        EXPECT_EQ(working, QString::fromUtf8(c.keys));

        for (int i = 1; i <= 3; ++i) {
            // The buttons are numbered from 1 and the array from 0. A null caption means that the
            // button must be hidden; its text is then left unchecked, since some kinds keep the
            // caption of the kind before.
            const char* want = c.units[static_cast<size_t>(i - 1)];
            EXPECT_EQ(!pad.MultOption(i).isHidden(), want != nullptr) << "unit button " << i;
            if (want) { EXPECT_EQ(pad.MultOption(i).text(), QString::fromUtf8(want)) << "unit button " << i; }
        }

        QString accepted;
        for (QChar probe : Probe) {
            // Emptying the box makes each probe the first character of an entry. A box that is not
            // empty afterwards means that the character was accepted, even where it is no number
            // by itself, such as "-" or ".".
            pad.InputValue->clear();
            type(QString(probe));
            if (!box().isEmpty()) accepted += probe;
        }
        EXPECT_EQ(accepted, QString::fromUtf8(c.typed));

        // The probes typed keys the box refused: the entry starts afresh.
        InputForm& fresh = open(heading);
        type(QString::fromUtf8(c.entry));
        EXPECT_EQ(preview(), QString::fromUtf8(c.preview));
        // Unloading makes the next case start from a newly loaded dialog and not from this kind's
        // keys and captions.
        fresh.unload();
    }
}

// The preview is what the box will hold: every digit typed, in the unit the
// formatter picks (or, where that rounds up to the next prefix, the prefix
// below), never a rounding of the entry; OK writes it into the label as shown.
struct PreviewCase {
    const char* name;
    const char* heading;
    const char* typed;
    const char* preview;
};

// Worked cases: 999999.9 Hz stays "999.9999kHz" and does not round up to 1MHz, and 47005 shows all
// five figures while 4700 keeps the short form "4.70k". Time is the exception where it changes
// unit: 100 seconds are 1.666... minutes, which has no finite decimal, so "1.67mins" is expected.
TEST_F(KeypadTest, ThePreviewIsWhatTheBoxWillHold) {
    const std::string uF = (QStringLiteral("4.70001") + Micro + u'F').toStdString();
    const std::string angle = QStringLiteral("12.345\u00B0").toStdString();
    const PreviewCase cases[] = {
        {"FrequencyOfManyFigures", "Frequency.", "123456789.0123", "123.4567890123MHz"},
        {"FrequencyJustUnderAMegahertz", "Frequency.", "999999.9", "999.9999kHz"},
        {"FrequencyWhole", "Frequency.", "2000", "2kHz"},
        {"ResistanceOfFiveFigures", "Resistance.", "47005", "47.005k"},
        {"ResistanceThatIsItsText", "Resistance.", "4700", "4.70k"},
        {"CapacitanceOfSixFigures", "Capacitance.", "4.70001", uF.c_str()},
        {"NegativeVoltage", "Voltage.", "-2.123456", "-2.123456V"},
        {"TimeInMinutesKeepsItsUnit", "Time.", "100", "1.67mins"},
        {"TimeInMilliseconds", "Time.", "0.0123456", "12.3456ms"},
        {"AngleOfThreePlaces", "Angle.", "12.345", angle.c_str()},
        {"LengthOfManyPlaces", "Length.", "250.125", "2.50125m"},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(QString::fromUtf8(c.heading));
        type(QString::fromUtf8(c.typed));
        // Kept before OK, because OK closes the dialog and preview() needs an open one.
        const QString shown = preview();
        EXPECT_EQ(shown, QString::fromUtf8(c.preview));
        pad()->OK->click();
        EXPECT_EQ(label->text(), shown);
    }
}

TEST_F(KeypadTest, KindsWithoutUnitsEmptyTheCaptionsButDensitySpeedDistanceLeaveThem) {
    InputForm& pad = open(QStringLiteral("Resistance."));
    // Changing the heading of an open dialog switches its kind without loading it again, so
    // captions left over from the last kind can be seen. Speed hides button 2 but leaves "kOhms"
    // on it, while Octal empties it.
    WriteLabelCaption(pad.Heading, QStringLiteral("Speed."));
    EXPECT_EQ(pad.MultOption(2).text(), QStringLiteral("kOhms"));
    EXPECT_TRUE(pad.MultOption(2).isHidden());
    WriteLabelCaption(pad.Heading, QStringLiteral("Octal."));
    EXPECT_EQ(pad.MultOption(2).text(), QString());
    EXPECT_TRUE(pad.MultOption(2).isHidden());
}

TEST_F(KeypadTest, HeadingsAreComparedExactly) {
    // With a small "r" the heading matches no kind, so the dialog stays as it was loaded: unit
    // buttons shown but without captions, the sign key enabled, and no preview for an entry of 47.
    InputForm& pad = open(QStringLiteral("resistance."));
    EXPECT_FALSE(pad.MultOption(1).isHidden());
    EXPECT_EQ(pad.MultOption(1).text(), QString());
    EXPECT_TRUE(pad.Digits(KeySign).isEnabled());  // the load defaults stay
    type(QStringLiteral("47"));
    EXPECT_EQ(preview(), QString());
}

TEST_F(KeypadTest, OpensWithTheLoadStateAndCountsItselfWhileLoaded) {
    // Starting from 3 and not from 0 shows that the dialog adds itself to the count and takes
    // itself off again: 4 while it is loaded, 3 after Cancel.
    setNonTopicFormBase(3);
    InputForm& pad = open(QStringLiteral("Resistance."));
    EXPECT_EQ(pad.Caption(), QStringLiteral("Parameters."));
    EXPECT_TRUE(pad.isShown());
    EXPECT_EQ(NonTopicFormCount, 4);
    // The unit buttons start disabled because there is nothing to scale yet; the first key press
    // in the box enables them, even a refused one.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(pad.MultOption(i).isEnabled());
    EXPECT_FALSE(pad.Digits(KeyDelete).isEnabled());
    // focusWidget gives the child that holds the focus within this window, so the check does not
    // depend on the window being the active one.
    EXPECT_EQ(pad.focusWidget(), pad.InputValue);
    EXPECT_EQ(pad.Message->text(), QString());
    pad.Cancel->click();
    EXPECT_EQ(NonTopicFormCount, 3);
    EXPECT_EQ(platform::loadedInstance<InputForm>(), nullptr);
}

TEST_F(KeypadTest, TimeIsTheOnlyKindWithAMessage) {
    InputForm& pad = open(QStringLiteral("Time."));
    EXPECT_EQ(pad.Message->text(), QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds."));
}

// ---- Keys and typing ----------------------------------------------------------

TEST_F(KeypadTest, SignKeyNegatesTheEntry) {
    open(QStringLiteral("Decimal No."));
    // The sign key is pressed last because it negates the whole entry and does not insert a
    // character at the end. A second press puts a blank where the minus stood, hence " 12".
    keys(QStringLiteral("12-"));
    EXPECT_EQ(box(), QStringLiteral("-12"));
    EXPECT_EQ(preview(), QStringLiteral("(-12)"));
    keys(QStringLiteral("-"));
    EXPECT_EQ(box(), QStringLiteral(" 12"));
    EXPECT_EQ(preview(), QStringLiteral("12"));
    pad()->InputValue->clear();
    keys(QStringLiteral("-"));  // nothing to negate: no "-0"
    EXPECT_EQ(box(), QStringLiteral(" 0"));
}

TEST_F(KeypadTest, ExponentSignKeyAppendsAMinus) {
    open(QStringLiteral("Exponent No."));
    // In this kind the sign key belongs to the exponent: after "2E" it is appended, giving "2E-3",
    // where the decimal kind would negate the entry.
    keys(QStringLiteral("2E"));
    EXPECT_EQ(preview(), QString());  // "2E" is no number yet, which OK refuses: no preview
    keys(QStringLiteral("-3"));
    EXPECT_EQ(box(), QStringLiteral("2E-3"));
    EXPECT_EQ(preview(), QStringLiteral("2.00E-03"));
}

TEST_F(KeypadTest, DeleteFollowsTheEntry) {
    open(QStringLiteral("Resistance."));
    keys(QStringLiteral("5"));
    // Delete is enabled by the first character and disabled again as soon as it has emptied the
    // box.
    EXPECT_TRUE(pad()->Digits(KeyDelete).isEnabled());
    EXPECT_EQ(preview(), QStringLiteral("5R"));
    keys(QStringLiteral("<"));
    EXPECT_EQ(box(), QString());
    EXPECT_EQ(preview(), QString());
    EXPECT_FALSE(pad()->Digits(KeyDelete).isEnabled());
    keys(QStringLiteral("."));  // a lone point is no number: no preview
    EXPECT_EQ(preview(), QString());
    keys(QStringLiteral("5"));
    // The box now holds ".5" from the two key presses; the preview adds the leading zero and fills
    // up to two places.
    EXPECT_EQ(preview(), QStringLiteral("0.50R"));
}

TEST_F(KeypadTest, TypedLettersChangeCase) {
    open(QStringLiteral("Hexadecimal."));
    type(QStringLiteral("3fa.c"));
    EXPECT_EQ(box(), QStringLiteral("3FA.C"));
    // Unloading drops the hexadecimal entry, so the next kind starts with an empty box.
    pad()->unload();
    open(QStringLiteral("Exponent No."));
    type(QStringLiteral("1e+2"));
    EXPECT_EQ(box(), QStringLiteral("1E+2"));
    EXPECT_EQ(preview(), QStringLiteral("1.00E+02"));
}

TEST_F(KeypadTest, RefusedKeysLeaveTheEntryButEnableTheUnitButtons) {
    open(QStringLiteral("Resistance."));
    // A letter, a blank and Escape are all refused here, and each still counts as a key press,
    // which is what enables the unit buttons.
    type(QStringLiteral("x \x1b"));
    EXPECT_EQ(box(), QString());
    EXPECT_TRUE(pad()->MultOption(1).isEnabled());
    ASSERT_NE(pad(), nullptr);  // Escape is no Cancel
    EXPECT_TRUE(reads.empty());
}

TEST_F(KeypadTest, TypingStopsAtFifteenCharacters) {
    open(QStringLiteral("Positive Integer No."));
    // Seventeen digits are sent and the first fifteen stay; the last two, "67", are dropped one at
    // a time.
    type(QStringLiteral("12345678901234567"));
    EXPECT_EQ(box(), QStringLiteral("123456789012345"));
}

TEST_F(KeypadTest, PastingIsRefused) {
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    open(QStringLiteral("Resistance."));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(pad()->InputValue, &paste);
    EXPECT_EQ(box(), QString());
}

// ---- One entry: typing, keys and unit buttons share the box --------------

TEST_F(KeypadTest, UnitButtonsScaleTheEntryAsTheStudentLeftIt) {
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("4.7"));
    // Each button scales the entry as typed and not the number now in the box: 4.7 gives 4700 on
    // the second button, then 4700000 on the third and not 4700 times a million, and the first
    // button brings 4.7 back.
    pad()->MultOption(2).click();
    EXPECT_EQ(box(), QStringLiteral("4700"));
    EXPECT_EQ(preview(), QStringLiteral("4.70k"));
    pad()->MultOption(3).click();
    EXPECT_EQ(box(), QStringLiteral("4700000"));
    EXPECT_EQ(preview(), QStringLiteral("4.70M"));
    pad()->MultOption(1).click();
    EXPECT_EQ(box(), QStringLiteral("4.7"));
    EXPECT_EQ(preview(), QStringLiteral("4.70R"));
}

TEST_F(KeypadTest, TypingAfterAUnitButtonGoesOnFromTheBox) {
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("4.7"));
    pad()->MultOption(2).click();
    // The typed 5 is added to the scaled text, so "4700" becomes "47005" and that is the new
    // entry. The next press of the second button multiplies this by 1000, giving 47005000, rather
    // than going back to 4.7.
    type(QStringLiteral("5"));
    EXPECT_EQ(box(), QStringLiteral("47005"));
    EXPECT_EQ(preview(), QStringLiteral("47.005k"));
    pad()->MultOption(2).click();  // the new entry is the base now
    EXPECT_EQ(box(), QStringLiteral("47005000"));
    pad()->OK->click();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].entry, QStringLiteral("47005000"));
    EXPECT_EQ(reads[0].caption, QStringLiteral("47.005M"));
}

TEST_F(KeypadTest, KeysAndTypingBuildOneEntry) {
    // A key click, a typed digit and another click are added to the same text, and backspace
    // removes characters whichever way they came: "470" less two is "4".
    open(QStringLiteral("Resistance."));
    keys(QStringLiteral("4"));
    type(QStringLiteral("7"));
    keys(QStringLiteral("0"));
    EXPECT_EQ(box(), QStringLiteral("470"));
    EXPECT_EQ(preview(), QStringLiteral("470R"));
    type(QStringLiteral("\b\b"));
    EXPECT_EQ(box(), QStringLiteral("4"));
    EXPECT_EQ(preview(), QStringLiteral("4R"));
    type(QStringLiteral("\b"));
    EXPECT_EQ(preview(), QString());
    pad()->OK->click();  // an empty entry writes nothing
    EXPECT_TRUE(reads.empty());
}

TEST_F(KeypadTest, JoulesButtonsScaleTheCurrentValue) {
    open(QStringLiteral("Joules."));
    type(QStringLiteral("2"));
    // Unlike the resistance buttons this one works on the number now in the box, so two presses
    // take 2 to 0.2 and then to 0.02. The first button still brings back the 2 that was typed.
    pad()->MultOption(2).click();
    pad()->MultOption(2).click();
    // Compared as a number because the box may write a scaled value without its leading zero, as
    // it does with ".47" for a capacitance.
    EXPECT_EQ(platform::Val(box()), 0.02);
    EXPECT_EQ(preview(), QStringLiteral("20mJ"));
    pad()->MultOption(1).click();
    EXPECT_EQ(box(), QStringLiteral("2"));
}

TEST_F(KeypadTest, AmpHoursMilliButtonDividesByAThousand) {
    open(QStringLiteral("Amp Hours."));
    type(QStringLiteral("5"));
    // The second button turns an entry meant in milliampere-hours into ampere-hours: 5 becomes
    // 0.005, which previews as "5mAh".
    pad()->MultOption(2).click();
    EXPECT_EQ(platform::Val(box()), 0.005);
    EXPECT_EQ(preview(), QStringLiteral("5mAh"));
}

TEST_F(KeypadTest, CapacitanceWorksInMicrofaradsAndArrivesInFarads) {
    open(QStringLiteral("Capacitance."));
    type(QStringLiteral("470"));
    // The box counts in microfarads, so 470 taken as nanofarads is 0.47 in the box, shown as
    // "470nF". Only what OK hands over is in farads.
    pad()->MultOption(2).click();
    EXPECT_EQ(box(), QStringLiteral(".47"));
    EXPECT_EQ(preview(), QStringLiteral("470nF"));
    pad()->MultOption(1).click();
    // The first button has put "470" back, and three backspaces clear it before the new entry is
    // typed.
    type(QStringLiteral("\b\b\b"));
    type(QStringLiteral("4.7"));
    pad()->OK->click();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].entry, QStringLiteral("4.7E-06"));
    // Both sides are brought to single precision, so the check does not hang on the last bits of a
    // value that binary numbers cannot hold exactly.
    EXPECT_FLOAT_EQ(static_cast<float>(platform::Val(reads[0].entry)), 4.7e-6f);
    EXPECT_EQ(reads[0].caption, QStringLiteral("4.70") + Micro + u'F');
    EXPECT_EQ(reads[0].heading, QStringLiteral("Capacitance."));
}

// ---- OK --------------------------------------------------------------------

struct ZeroCase {
    const char* heading;
    const char* message;
    const char* entry;  // what the owner reads
    const char* caption;
};

// OK does not refuse a zero in these kinds: it shows one message, writes 1 in the unit the kind is
// typed in, and closes. For a capacitance that is 1 microfarad, so the owner reads 1E-06 and not
// 1.
TEST_F(KeypadTest, ZeroEntriesAreReplacedByOneWithAMessage) {
    const std::string uF = (QStringLiteral("1") + Micro + u'F').toStdString();
    const std::string uFmsg =
        (QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1") + Micro + QStringLiteral("F."))
            .toStdString();
    const ZeroCase cases[] = {
        {"Resistance.", "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.", "1", "1R"},
        {"Voltage.", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.", "1", "1V"},
        {"Positive Voltage.", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.", "1", "1V"},
        {"Inductance.", "Zero inductance is a short-circuit and has been adjusted to 1H.", "1", "1H"},
        {"Capacitance.", uFmsg.c_str(), "1E-06", uF.c_str()},
        {"Frequency.", "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.", "1",
         "1Hz"},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.heading);
        // The message log and the records carry over from one case to the next, and exactly one of
        // each is expected below.
        platform::clearMsgBoxLog();
        reads.clear();
        open(QString::fromUtf8(c.heading));
        // A zero is recognised by its value, so "0.0" must be replaced just like a plain "0".
        type(QStringLiteral("0.0"));
        pad()->OK->click();
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].prompt, QString::fromUtf8(c.message) + Note);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input changed."));
        EXPECT_EQ(platform::msgBoxLog()[0].buttons, platform::vbOKOnly);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].entry, QString::fromUtf8(c.entry));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(pad(), nullptr);
    }
}

TEST_F(KeypadTest, AnglesBeyondAFullTurnAreSetToTheLimit) {
    // The first three rows go past a full turn and are set to 360 or -360, and -90 shows that an
    // angle within the range passes unchanged. A caption that is not negative keeps a blank where
    // the minus would stand.
    const struct {
        const char* heading;
        const char* typed;
        const char* entry;
        QString caption;
    } cases[] = {
        {"Angle.", "400", "360", QStringLiteral(" 360\u00B0")},
        {"Angle.", "-400", "-360", QStringLiteral("-360\u00B0")},
        {"Positive Angle.", "400", "360", QStringLiteral(" 360\u00B0")},
        {"Angle.", "-90", "-90", QStringLiteral("-90\u00B0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " " + c.typed);
        reads.clear();
        open(QString::fromUtf8(c.heading));
        type(QString::fromUtf8(c.typed));
        type(QStringLiteral("\r"));  // Enter accepts
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].entry, QString::fromUtf8(c.entry));
        EXPECT_EQ(reads[0].caption, c.caption);
        EXPECT_EQ(pad(), nullptr);
    }
    // The limit is applied without a message. The log is not cleared inside the loop, so this one
    // check covers all four cases.
    EXPECT_TRUE(platform::msgBoxLog().empty());
}

TEST_F(KeypadTest, TheLabelShowsWhatTheOwnerReads) {
    // A second point makes an entry OK refuses: the live preview shows
    // nothing; OK writes what the owner will compute with.
    open(QStringLiteral("Alpha Numeric."));
    // Alpha Numeric takes the entry as text, so two points are fine and it previews as keyed. The
    // same keys under Resistance are no number.
    keys(QStringLiteral("1.2.3"));
    EXPECT_EQ(preview(), QStringLiteral("1.2.3"));
    pad()->unload();
    open(QStringLiteral("Resistance."));
    keys(QStringLiteral("1.2.3"));
    EXPECT_EQ(preview(), QString());
    // A second point is no number: OK refuses it and the entry stays to mend.
    pad()->OK->click();
    EXPECT_TRUE(reads.empty());
    ASSERT_NE(pad(), nullptr);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input not accepted."));
    // Two deletions take off the "3" and the second point, leaving "1.2", which OK then accepts.
    keys(QStringLiteral("<<"));
    pad()->OK->click();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(platform::Val(reads[0].entry), 1.2);
    EXPECT_EQ(reads[0].caption, QStringLiteral("1.20R"));
}

TEST_F(KeypadTest, OkWritesTheLabelWhileTheDialogIsStillOpenThenCloses) {
    setNonTopicFormBase(3);
    open(QStringLiteral("Positive Integer No."));
    type(QStringLiteral("42"));
    pad()->OK->click();
    ASSERT_EQ(reads.size(), 1u);
    // The record shows that the entry could still be read while the label was being written: a
    // dialog that closed first would leave the owner nothing to compute with.
    EXPECT_EQ(reads[0].entry, QStringLiteral("42"));
    EXPECT_EQ(reads[0].heading, QStringLiteral("Positive Integer No."));
    EXPECT_EQ(label->text(), QStringLiteral("42"));
    EXPECT_EQ(pad(), nullptr);
    EXPECT_EQ(NonTopicFormCount, 3);
    // Closed, the keypad hands nothing more over.
    EXPECT_EQ(SuppressLabelChange, -1);
    // No override cursor, such as an hourglass, may be left on the program once the dialog has
    // closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(KeypadTest, OkOnAnEmptyEntryClosesWithoutWriting) {
    setNonTopicFormBase(3);
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("\r"));
    EXPECT_EQ(pad(), nullptr);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(label->text(), QStringLiteral("old"));
    // As after Cancel: a label written later (the next page's defaults) is
    // no entry, and is never read from the empty box as 0.
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(NonTopicFormCount, 3);
}

TEST_F(KeypadTest, CancelClosesWithoutWritingAndSuppressesLabelChanges) {
    setNonTopicFormBase(3);
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("47"));
    pad()->Cancel->click();
    EXPECT_EQ(pad(), nullptr);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(NonTopicFormCount, 3);
}

// ---- Modeless: closing when another window of the program becomes active ----

TEST_F(KeypadTest, AnotherWindowOfTheProgramClosesTheDialog) {
    setNonTopicFormBase(3);
    QWidget other;
    other.resize(100, 100);
    // Showing the window gives it a native handle; before that windowHandle() would be null, which
    // stands for another application and would not close the dialog.
    other.show();
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("47"));
    // The handler is called directly, so the result does not depend on whether the platform really
    // activates windows during a test. The next test checks that the application's signal leads
    // here.
    pad()->applicationWindowActivated(other.windowHandle());
    EXPECT_EQ(pad(), nullptr);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(NonTopicFormCount, 3);
}

TEST_F(KeypadTest, TheApplicationsActivationSignalReachesTheDialog) {
    QWidget other;
    other.resize(100, 100);
    other.show();
    open(QStringLiteral("Resistance."));
    // Emitted by hand with the other window as argument, this tests the dialog's connection to the
    // signal, which the direct call in the test above bypasses.
    emit qApp->focusWindowChanged(other.windowHandle());
    EXPECT_EQ(pad(), nullptr);
}

TEST_F(KeypadTest, OtherApplicationsAndOwnWindowsDoNotCloseIt) {
    InputForm& pad = open(QStringLiteral("Resistance."));
    pad.applicationWindowActivated(nullptr);  // another application
    pad.applicationWindowActivated(pad.windowHandle());
    // Having the dialog as its parent is what marks this window as the dialog's own. As a local it
    // is destroyed before TearDown unloads the dialog, so the parent does not try to delete an
    // object on the stack.
    QWidget own(&pad, Qt::Dialog);  // a message box of the dialog's own
    own.show();
    pad.applicationWindowActivated(own.windowHandle());
    // The name needs this-> because the local reference above hides the method.
    EXPECT_EQ(this->pad(), &pad);
    EXPECT_EQ(SuppressLabelChange, 0);
}

TEST_F(KeypadTest, MessagesWhileOkHandsTheValueOverDoNotCloseIt) {
    QWidget other;
    other.resize(100, 100);
    other.show();
    // The correction message takes the activation away from the dialog.
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall&) {
        // This runs inside the click on OK, while the value is not yet written. If the change of
        // window closed the dialog at this point, the 1 that replaces the zero would not reach the
        // label, so the activation has to be ignored until OK is done.
        if (pad()) pad()->applicationWindowActivated(other.windowHandle());
        return int(platform::vbOK);
    });
    open(QStringLiteral("Resistance."));
    type(QStringLiteral("0"));
    pad()->OK->click();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].entry, QStringLiteral("1"));
    EXPECT_EQ(SuppressLabelChange, -1);
    EXPECT_EQ(pad(), nullptr);
}

}  // namespace

namespace inputform_test {

// ---- Entries longer than the box and beyond a kind's range -----------------

// What an input method (or a compose key) hands to the box in one go.
void commitFromInputMethod(const QString& text) {
    // The dialog is looked up here because this is a free function, outside the fixture.
    InputForm* pad = platform::loadedInstance<InputForm>();
    ASSERT_NE(pad, nullptr);
    // An empty composing text with a commit string delivers all the characters in one event. No
    // key press takes place, so the box has to apply its filter and its length on this path as
    // well.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    QApplication::sendEvent(pad->InputValue, &event);
}

// A 1 followed by 400 zeros, 401 characters in all, which is far more than the box takes and also
// far beyond what a double can hold.
const QString FourHundredDigits = QStringLiteral("1") + QString(400, u'0');
// What is left of that entry in a box of fifteen characters: 1 and fourteen zeros, or 10 to the
// 14th.
const QString FifteenDigits = QStringLiteral("100000000000000");

struct LongEntryCase {
    const char* heading;
    const char* caption;  // the label after OK
    const char* entry;    // what the label's owner reads
    const char* limited;  // the range message's value; nullptr: no message
};

// As a parameterized fixture each kind gets its own SetUp, so the records and the message log
// start empty without being cleared by hand.
class LongEntry : public KeypadTest, public ::testing::WithParamInterface<LongEntryCase> {};

// GoogleTest accepts only letters, digits and underscores in a case name, so "Amps/Volt." becomes
// "AmpsVolt". The cast is needed because isalnum is undefined for a negative char.
std::string caseName(const char* heading) {
    std::string name;
    for (const char* p = heading; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

TEST_P(LongEntry, KeysTypingAndInputMethodsStopAtTheBoxAndOkKeepsToTheRange) {
    const LongEntryCase& c = GetParam();
    const QString heading = QString::fromUtf8(c.heading);
    // Keys: 1, then 0 four hundred times.
    open(heading);
    pad()->Digits(1).click();
    // The first fourteen zeros fill the box and the other 386 clicks must change nothing.
    for (int i = 0; i < 400; ++i) pad()->Digits(0).click();
    EXPECT_EQ(box(), FifteenDigits);
    // An input method's text that does not fit is refused whole.
    commitFromInputMethod(QStringLiteral("1"));
    EXPECT_EQ(box(), FifteenDigits);
    pad()->OK->click();
    EXPECT_EQ(pad(), nullptr);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(reads[0].entry, QString::fromUtf8(c.entry));
    // The message gives the restricted value as the label shows it, not as the owner reads it: for
    // Binary No. it names eight ones, while the entry read is ten ones.
    if (c.limited) {
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to ") +
                      QString::fromUtf8(c.limited));
    } else {
        EXPECT_TRUE(platform::msgBoxLog().empty());
    }

    // Typing four hundred digits, and an input method handing over as many.
    open(heading);
    // Typed characters are judged one at a time, so the first fifteen stay. The same text handed
    // over at once by the input method is refused as a whole and leaves the box empty.
    type(FourHundredDigits);
    EXPECT_EQ(box(), FifteenDigits);
    pad()->InputValue->clear();
    commitFromInputMethod(FourHundredDigits);
    EXPECT_EQ(box(), QString());
    pad()->Cancel->click();
}

// Key 1, then key 0 four hundred times: the box keeps "100000000000000".
std::vector<LongEntryCase> longEntryCases() {
    // clang-format off
    return {
        {"Temperature C.", "100000000000000°C", "100000000000000", nullptr},
        {"Temperature F.", "100000000000000°F", "100000000000000", nullptr},
        {"Angle.", " 360°", "360", nullptr},
        {"Positive Angle.", " 360°", "360", nullptr},
        {"Binary No.", "11111111", "1111111111", "11111111"},
        {"Mixed Binary No.", "00000000000000", "100000000000000", nullptr},
        {"Octal.", " 7777777o", "7777777", " 7777777o"},
        {"Hexadecimal.", "100000000000000h", "100000000000000", nullptr},
        // The preview shows the whole entry: the box it is for refuses it.
        {"HEX.", "100000000000000h", "100000000000000", nullptr},
        {"Exponent No.", "1.00E+14", "100000000000000", nullptr},
        {"Alpha Numeric.", "100000000000000", "100000000000000", nullptr},
        {"Resistance.", "100T", "100000000000000", nullptr},
        {"Weight.", "100000000000kg", "100000000000000", nullptr},
        {"Density.", "100000000000000g/cm³", "100000000000000", nullptr},
        {"Speed.", "100000000000000mph", "100000000000000", nullptr},
        {"Distance.", "100000000000000miles", "100000000000000", nullptr},
        {"Velocity.", "1000000000km/s", "100000000000000", nullptr},
        {"Voltampere.", "100000000MVA", "100000000000000", nullptr},
        {"Voltage.", "100000000000kV", "100000000000000", nullptr},
        {"Positive Voltage.", "100000000000kV", "100000000000000", nullptr},
        {"Current.", "100000000000000A", "100000000000000", nullptr},
        {"Amps/Volt.", "100000000000000A/V", "100000000000000", nullptr},
        {"Amp Hours.", "100000000000000Ah", "100000000000000", nullptr},
        {"Capacitance.", "100000000000000µF", "100000000", nullptr},
        {"Inductance.", "100000000000000H", "100000000000000", nullptr},
        {"Frequency.", "100000GHz", "100000000000000", nullptr},
        {"Power.", "100000000000kW", "100000000000000", nullptr},
        // 10^14 seconds are 27777777777.777... hours, every digit kept.
        {"Time.", "27777777777.78hours", "100000000000000", nullptr},
        {"Flux.", "100000000000000Wb", "100000000000000", nullptr},
        {"Joules.", "100000000000000J", "100000000000000", nullptr},
        {"Integer No.", "100000000000000", "100000000000000", nullptr},
        {"Positive Integer No.", "100000000000000", "100000000000000", nullptr},
        {"Bytes.", "100000Gbytes", "100000000000000", nullptr},
        {"Decimal No.", "100000000000000", "100000000000000", nullptr},
        {"Positive Decimal No.", "100000000000000", "100000000000000", nullptr},
        {"Newton.", "100000000000kN", "100000000000000", nullptr},
        {"Area.", "10000000000m²", "100000000000000", nullptr},
        {"Length.", "1000000000km", "100000000000000", nullptr},
        {"Volume.", "100000000000000cm³", "100000000000000", nullptr},
        {"Cubed.", "100000000000000cm³", "100000000000000", nullptr},
        {"Money.", "£100000000000000.00", "100000000000000", nullptr},
    };
    // clang-format on
}

// The names come from the headings alone, so two rows with the same heading would clash.
INSTANTIATE_TEST_SUITE_P(EveryKind, LongEntry, ::testing::ValuesIn(longEntryCases()),
                         [](const ::testing::TestParamInfo<LongEntryCase>& info) { return caseName(info.param.heading); });

}  // namespace

namespace inputform_test {

TEST_F(KeypadTest, AnExponentBeyondTheSingleRangeIsRestrictedWithTheRangeMessage) {
    // 1E99 fits a double but not a single, and -1E999 is too large even for a double; both end at
    // the largest single, 3.402823E+38, with the sign kept.
    const struct {
        const char* typed;
        const char* entry;
        const char* caption;
    } cases[] = {{"1E99", "3.402823E+38", "3.40E+38"}, {"-1E999", "-3.402823E+38", "-3.40E+38"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::clearMsgBoxLog();
        reads.clear();
        open(QStringLiteral("Exponent No."));
        // Typed rather than keyed, because the sign key would append the minus of "-1E999" instead
        // of putting it in front.
        type(QString::fromLatin1(c.typed));
        pad()->OK->click();
        EXPECT_EQ(pad(), nullptr);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].entry, QString::fromLatin1(c.entry));
        EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
        ASSERT_EQ(platform::msgBoxLog().size(), 1u);
        EXPECT_EQ(platform::msgBoxLog()[0].prompt,
                  QStringLiteral("Your input value is out of range and has been restricted to ") +
                      QString::fromLatin1(c.caption));
        EXPECT_EQ(platform::msgBoxLog()[0].title, QStringLiteral("Input range limited."));
    }
}

TEST_F(KeypadTest, TheSignKeyKeepsToTheBoxLength) {
    open(QStringLiteral("Decimal No."));
    keys(QStringLiteral("123456789012345"));
    // With fifteen digits in the box the minus would be a sixteenth character, so the key does
    // nothing. After one deletion there is room, and fourteen digits with their minus fill the box
    // exactly.
    keys(QStringLiteral("-"));  // "-123456789012345" would not fit
    EXPECT_EQ(box(), QStringLiteral("123456789012345"));
    keys(QStringLiteral("<-"));
    EXPECT_EQ(box(), QStringLiteral("-12345678901234"));
}

// The label after OK shows the digits as typed, never a single-precision
// neighbour of them nor an earlier preview.
TEST_F(KeypadTest, DigitKindsShowTheDigitsTypedAfterOk) {
    // Binary and octal differ in what is cut: nine binary ones show as eight but are read as nine,
    // while octal 17777777 becomes 7777777 in both places. The last row is the octal limit itself
    // and passes unchanged.
    const struct {
        const char* heading;
        const char* typed;
        const char* caption;
        const char* entry;
    } cases[] = {{"Binary No.", "111111111", "11111111", "111111111"},
                 {"Octal.", "17777777", " 7777777o", "7777777"},
                 {"Octal.", "7777777", " 7777777o", "7777777"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + " " + c.typed);
        reads.clear();
        open(QString::fromLatin1(c.heading));
        type(QString::fromLatin1(c.typed));
        pad()->OK->click();
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(reads[0].entry, QString::fromLatin1(c.entry));
    }
}

TEST_F(KeypadTest, InputMethodTextPassesTheFilterAndTheLengthAsAWhole) {
    open(QStringLiteral("Integer No."));
    // The digits alone would be accepted, but one wrong character refuses the whole text, where
    // typing would have kept the digits and dropped the points.
    commitFromInputMethod(QStringLiteral("1.2.3"));  // a point is no integer character
    EXPECT_EQ(box(), QString());
    EXPECT_TRUE(pad()->MultOption(1).isEnabled());
    commitFromInputMethod(QStringLiteral("-12"));
    EXPECT_EQ(box(), QStringLiteral("-12"));
    EXPECT_EQ(preview(), QStringLiteral("(-12)"));
    type(QStringLiteral("34567890123"));  // 14 characters now
    // Fourteen characters and two more would make sixteen. Neither is taken, although the first
    // would fit, as the single "4" below shows.
    commitFromInputMethod(QStringLiteral("45"));
    EXPECT_EQ(box(), QStringLiteral("-1234567890123"));
    commitFromInputMethod(QStringLiteral("4"));
    EXPECT_EQ(box(), QStringLiteral("-12345678901234"));
    pad()->OK->click();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].entry, QStringLiteral("-12345678901234"));
    pad();

    // Letters change case as typed ones do; text still being composed is not shown.
    open(QStringLiteral("Hexadecimal."));
    // This event has composing text but no commit string, as when an input method is still in the
    // middle of a character.
    QInputMethodEvent composing(QStringLiteral("x"), {});
    QApplication::sendEvent(pad()->InputValue, &composing);
    EXPECT_EQ(box(), QString());
    commitFromInputMethod(QStringLiteral("ab.c"));
    EXPECT_EQ(box(), QStringLiteral("AB.C"));
    EXPECT_EQ(preview(), QStringLiteral("AB.Ch"));
}

}  // namespace

namespace inputform_test {

// ---- Every digit typed comes back ---------------------------------------------------------

struct TypedDigitsCase {
    const char* name;
    const char* heading;
    // Also the exact text the owner must read, so the entry has to come through unaltered, down to
    // the missing zero in ".00000012345678".
    const char* typed;
    const char* caption;  // the label after OK, and the preview before it
};

class TypedDigits : public KeypadTest, public ::testing::WithParamInterface<TypedDigitsCase> {};

// The decimal kinds write the number the student typed with every digit,
// where a single-precision text would keep seven or eight of them; a sum of
// money keeps every penny.
TEST_P(TypedDigits, TheLabelShowsEveryDigitTyped) {
    const TypedDigitsCase& c = GetParam();
    open(QString::fromUtf8(c.heading));
    type(QString::fromLatin1(c.typed));
    // Checked before OK and again on the label afterwards, so a preview that is right but written
    // differently by OK also fails.
    EXPECT_EQ(preview(), QString::fromUtf8(c.caption));
    pad()->OK->click();
    EXPECT_EQ(pad(), nullptr);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].entry, QString::fromLatin1(c.typed));
    EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
}

// The values are picked where a shortcut would show: 16777217 is the first whole number that a
// single cannot hold, and 2.675 lies slightly below its decimal value as a double, so rounding the
// binary number would give 2.67 where money needs 2.68. A zero Decimal No. stays 0 and is not
// replaced by 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedDigits,
    ::testing::Values(
        TypedDigitsCase{"NineDigits", "Decimal No.", "1.23456789", "1.23456789"},
        TypedDigitsCase{"NineDigitsNegative", "Decimal No.", "-1.23456789", "(-1.23456789)"},
        TypedDigitsCase{"TwelveDigitsWholeAndPlaces", "Decimal No.", "123456789.125", "123456789.125"},
        TypedDigitsCase{"FourteenDigits", "Decimal No.", "99999.123456789", "99999.123456789"},
        TypedDigitsCase{"FourteenPlacesFromThePoint", "Decimal No.", ".00000012345678", "0.00000012345678"},
        TypedDigitsCase{"ThirteenDigitsNegative", "Decimal No.", "-9999.123456789", "(-9999.123456789)"},
        TypedDigitsCase{"FifteenDigitsWhole", "Decimal No.", "123456789012345", "123456789012345"},
        TypedDigitsCase{"FourteenDigitsWholeNegative", "Decimal No.", "-12345678901234", "(-12345678901234)"},
        TypedDigitsCase{"Half", "Decimal No.", "0.5", "0.5"},
        TypedDigitsCase{"NegativeHalf", "Decimal No.", "-2.5", "(-2.5)"},
        TypedDigitsCase{"ThreePlacesOnAHalf", "Decimal No.", "2.675", "2.675"},
        TypedDigitsCase{"Zero", "Decimal No.", "0", "0"},
        TypedDigitsCase{"PositiveFourteenDigits", "Positive Decimal No.", "1.2345678901234", "1.2345678901234"},
        TypedDigitsCase{"PositiveTenDigitsOver", "Positive Decimal No.", "16777217.25", "16777217.25"},
        TypedDigitsCase{"IntegerNineDigitsNegative", "Integer No.", "-123456789", "(-123456789)"},
        TypedDigitsCase{"IntegerPastTheSingle", "Integer No.", "16777217", "16777217"},
        TypedDigitsCase{"PositiveIntegerFifteenDigits", "Positive Integer No.", "987654321098765", "987654321098765"},
        TypedDigitsCase{"MoneyToThePenny", "Money.", "1234567.89", "\u00A31234567.89"},
        TypedDigitsCase{"MoneyFourteenDigits", "Money.", "999999999999.99", "\u00A3999999999999.99"},
        TypedDigitsCase{"MoneyHalfAPound", "Money.", "0.5", "\u00A30.50"},
        TypedDigitsCase{"MoneyOnAHalfPenny", "Money.", "2.675", "\u00A32.68"}),
    [](const ::testing::TestParamInfo<TypedDigitsCase>& info) { return std::string(info.param.name); });

// ---- Zeros and the smallest entries in every unit ------------------------------------------

// A kind that writes its value in a unit: the unit with no prefix, and the
// power of ten of that unit an entry stands for (a capacitance is typed in
// microfarads).
struct UnitKind {
    const char* heading;
    const char* base;
    // An entry is multiplied by ten to this power to get the base unit: 4.7 with -6 stands for
    // 0.0000047 F.
    int entryPower = 0;
    bool zeroBecomesOne = false;  // OK replaces a zero by 1, with its message
};

// The base is the unit as the label writes it, not as the unit button does: "R" and not "Ohms",
// "s" and not "sec". Rows that leave out the last two values get power 0 and no replacement of
// zero.
std::vector<UnitKind> unitKinds() {
    return {
        {"Angle.", "\u00B0"},          {"Positive Angle.", "\u00B0"},  {"Resistance.", "R", 0, true},
        {"Weight.", "g"},              {"Density.", "g/cm\u00B3"},     {"Speed.", "mph"},
        {"Distance.", "miles"},        {"Velocity.", "cm/s"},          {"Voltampere.", "VA"},
        {"Voltage.", "V", 0, true},    {"Positive Voltage.", "V", 0, true}, {"Current.", "A"},
        {"Amps/Volt.", "A/V"},         {"Amp Hours.", "Ah"},           {"Capacitance.", "F", -6, true},
        {"Inductance.", "H", 0, true}, {"Frequency.", "Hz", 0, true},  {"Power.", "W"},
        {"Time.", "s"},                {"Flux.", "Wb"},                {"Joules.", "J"},
        {"Bytes.", "bytes"},           {"Newton.", "N"},               {"Area.", "cm\u00B2"},
        {"Length.", "cm"},             {"Volume.", "cm\u00B3"},        {"Cubed.", "cm\u00B3"},
    };
}

// The power of ten of a unit's prefix, by the test's own table.
std::optional<int> prefixPower(const QString& unit, const QString& base) {
    // The bare unit is settled first; otherwise what stands before the base must be a known
    // prefix, so "nF" with base "F" gives -9. A unit with another ending, such as "mins" for base
    // "s" once its prefix is looked up, gives no value and fails the caller's check instead of
    // being misread.
    if (unit == base) return 0;
    if (!unit.endsWith(base)) return std::nullopt;
    const QString prefix = unit.left(unit.size() - base.size());
    // The comparison is case-sensitive, as "m" is a thousandth and "M" a million. Both "k" and "K"
    // are listed because frequencies are written in kHz but bytes in Kbytes.
    const std::pair<const char*, int> prefixes[] = {{"p", -12}, {"n", -9}, {"\u00B5", -6}, {"m", -3},
                                                    {"k", 3},   {"K", 3},  {"M", 6},       {"G", 9}};
    for (const auto& [p, power] : prefixes)
        if (prefix == QString::fromUtf8(p)) return power;
    return std::nullopt;
}

// The value a box text stands for in the kind's base unit: its figure (a
// minus sign before it) times its prefix's power of ten.
std::optional<exactnumber::Fraction> boxValue(const QString& text, const QString& base) {
    // The figure is an optional minus followed by digits and points, and the rest is taken as the
    // unit: "-500mV" splits into -500 and "mV", which gives -0.5.
    qsizetype end = text.startsWith(u'-') ? 1 : 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.')) ++end;
    const std::optional<exactnumber::Fraction> number = exactfigures::numberOf(text.left(end), false);
    const std::optional<int> power = prefixPower(text.mid(end), base);
    if (!number || !power) return std::nullopt;
    // The arithmetic is done in exact fractions, so a caller can compare with plain equality and a
    // single lost digit shows.
    return *number * exactnumber::Fraction::decimal("1", *power);
}

class UnitBoxes : public KeypadTest, public ::testing::WithParamInterface<UnitKind> {};

// A zero needs no prefix, in the preview and in the box: "0V", "0F", "0s",
// never "0µV", "0pF", "0µs"; keyed "0", "0.000", or with the sign key. A
// zero that OK turns into 1 previews the 1 OK writes.
TEST_P(UnitBoxes, ZeroIsWrittenWithNoPrefix) {
    const UnitKind& c = GetParam();
    const QString zero = u'0' + QString::fromUtf8(c.base);
    const QString heading = QString::fromUtf8(c.heading);
    // The result of the lookup is used unchecked, so each heading in unitKinds must match a
    // program kind exactly, full stop included.
    const KeySet kindKeys = findValueKind(heading)->keys;
    std::vector<QString> keyed = {QStringLiteral("0")};
    // Only what the kind's own keys allow is tried: Bytes has neither point nor sign and is keyed
    // as a plain "0". In "0-" the sign key comes last because it negates what is already in the
    // box.
    if (kindKeys[KeyPoint]) keyed.push_back(QStringLiteral("0.000"));
    if (kindKeys[KeySign]) keyed.push_back(QStringLiteral("0-"));
    for (const QString& entry : keyed) {
        SCOPED_TRACE(entry.toStdString());
        reads.clear();
        platform::clearMsgBoxLog();
        open(heading);
        keys(entry);
        // The box is compared by value because its text varies: it may be "0", "0.000" or a zero
        // changed by the sign key.
        ASSERT_TRUE(exactfigures::numberOf(box()) == exactnumber::Fraction()) << box().toStdString();
        // (An angle keeps the blank before a figure that is not negative.)
        // A zero OK turns into 1 previews that 1: no figure OK will not write.
        // (1 of the unit the kind is typed in: a capacitance in microfarads.)
        const QString one =
            (c.entryPower == -6 ? QStringLiteral("1\u00B5") : QStringLiteral("1")) + QString::fromUtf8(c.base);
        // The blank is trimmed for this comparison only. The label is later compared with the
        // untrimmed preview, so the blank has to be the same in both.
        EXPECT_EQ(preview().trimmed(), c.zeroBecomesOne ? one : zero);
        const QString shown = preview();
        pad()->OK->click();
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(platform::msgBoxLog().size(), c.zeroBecomesOne ? 1u : 0u);
        EXPECT_EQ(label->text(), shown);
    }
}

// The smallest entries the box takes, a millionth of a millionth, keep every
// digit in every unit: the preview and the box stand for the value in the
// input box, exactly.
TEST_P(UnitBoxes, TheSmallestEntryKeepsEveryDigit) {
    const UnitKind& c = GetParam();
    const QString heading = QString::fromUtf8(c.heading);
    const QString base = QString::fromUtf8(c.base);
    const KeySet kindKeys = findValueKind(heading)->keys;
    if (!kindKeys[KeyPoint]) GTEST_SKIP() << "whole numbers only";
    // Fifteen characters, all the box takes; the sign key negates the entry.
    std::vector<QString> keyed = {QStringLiteral("0.000000000001"), QStringLiteral("0.0000000000125")};
    if (kindKeys[KeySign]) keyed.push_back(QStringLiteral("0.000000000001-"));
    for (const QString& entry : keyed) {
        SCOPED_TRACE(entry.toStdString());
        reads.clear();
        open(heading);
        keys(entry);
        // The expected value is taken from the box and not from the keyed text, in which "-"
        // stands at the end as a key press and is no part of a number.
        const std::optional<exactnumber::Fraction> inBox = exactfigures::numberOf(box());
        ASSERT_TRUE(inBox.has_value()) << box().toStdString();
        // A capacitance entry is brought from microfarads to farads here, so 0.000000000001 stands
        // for 10 to the power of -18 F.
        const exactnumber::Fraction typed = *inBox * exactnumber::Fraction::decimal("1", c.entryPower);
        const QString shown = preview();
        const auto value = boxValue(shown, base);
        ASSERT_TRUE(value.has_value()) << shown.toStdString();
        EXPECT_TRUE(*value == typed) << shown.toStdString() << " for " << box().toStdString();
        pad()->OK->click();
        EXPECT_EQ(label->text(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, UnitBoxes, ::testing::ValuesIn(unitKinds()),
                         [](const ::testing::TestParamInfo<UnitKind>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.heading))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// The kinds with units are all in the table above.
TEST_F(KeypadTest, EveryKindWithAUnitIsCheckedAtZero) {
    std::vector<QString> listed;
    for (const UnitKind& k : unitKinds()) listed.push_back(QString::fromUtf8(k.heading));
    // Temperatures and money do write a sign with the figure but are listed here, apart from the
    // kinds checked in unitKinds. The two lists together have to name every kind of the program.
    const std::vector<QString> unitless = {
        "Temperature C.", "Temperature F.", "Binary No.", "Mixed Binary No.", "Octal.", "Hexadecimal.", "HEX.",
        "Exponent No.", "Alpha Numeric.", "Integer No.", "Positive Integer No.", "Decimal No.",
        "Positive Decimal No.", "Money."};
    for (const ValueKind& kind : valueKinds()) {
        const bool inTable = std::find(listed.begin(), listed.end(), kind.heading) != listed.end();
        const bool without = std::find(unitless.begin(), unitless.end(), kind.heading) != unitless.end();
        // Exactly one of the two may be true. A new kind that is in neither list fails, and so
        // does one entered in both.
        EXPECT_NE(inTable, without) << kind.heading.toStdString();
    }
}

}  // namespace inputform_test
