// The number systems window driven from the contents tree, the keypad and its
// action buttons: the set-up of every sub-topic, the values that survive a
// choice of sub-topic, the limits of the entries and the equation editor.
#include "numbersystemsfixture.h"

#include "shell/toolbarcommand.h"

using namespace tavimo;
using numberstest::NumberSystemsTest;

namespace numbersystems_test {

const QChar Degree(0x00B0);

// ---- Each sub-topic as the contents tree opens it ----------------------------------

struct SubTopicCase {
    int sub;
    const char* caption;  // the whole window caption
    std::vector<const char*> buttons;
    std::vector<QString> labels;
    const char* heading;   // of SelectButton(0); empty: the heading in force is kept
    bool triggers[3];      // Trigger(0..2) shown
    const char* trigger0;  // caption of Trigger(0) after the drawing
    int calc;              // CalcEnabled
    int xOffset;           // DrawXOffset while the page draws
};

void PrintTo(const SubTopicCase& c, std::ostream* os) { *os << c.caption; }

class NumberSystemsSubTopic : public NumberSystemsTest, public ::testing::WithParamInterface<SubTopicCase> {};

TEST_P(NumberSystemsSubTopic, OpensWithItsButtonsLabelsAndFlags) {
    const SubTopicCase& c = GetParam();
    NumberSystems& w = openSub(c.sub);
    EXPECT_EQ(SubTopic[51], c.sub);
    EXPECT_EQ(w.Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w.SSPanel1->Caption(), QString::fromUtf8(c.caption));
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(w.SelectButton(i).isHidden(), !shown) << i;
        EXPECT_EQ(w.InputLabel(i).isHidden(), !shown) << i;
        if (!shown) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromUtf8(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), c.labels[i]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Trigger(i).isHidden(), !c.triggers[i]) << i;
    if (c.triggers[0]) {
        EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0));
    }
    EXPECT_EQ(CalcEnabled, c.calc);
    EXPECT_EQ(ToolbarMask[51], c.calc ? 15 : 7);
    // The page draws at its own offset; afterwards the drawing values are back.
    EXPECT_EQ(DrawXOffset, 0);
    EXPECT_FLOAT_EQ(DrawYScale, 1.28f);
    EXPECT_EQ(CurrentPicture, w.Picture1);
    if (!c.buttons.empty()) {
        InputHeading = QStringLiteral("kept");
        w.SelectButton(0).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.heading));
        pad()->Cancel->click();
    }
}

const QString T(const char* s) { return QString::fromUtf8(s); }

INSTANTIATE_TEST_SUITE_P(
    All, NumberSystemsSubTopic,
    ::testing::Values(
        SubTopicCase{0, "NUMBER SYSTEMS:   Addition.", {"Value a", "Value b", "Value c"}, {T("1234567"), T("654321"), T("100")},
                     "Positive Integer No.", {true, false, false}, "Equation Editor", -1, 0},
        SubTopicCase{1, "NUMBER SYSTEMS:   Subtraction.", {"Value a", "Value b"}, {T("2700"), T("132")},
                     "Positive Integer No.", {true, false, false}, "Equation Editor", -1, 0},
        SubTopicCase{2, "NUMBER SYSTEMS:   Multiplication.", {"Value a", "Value b"}, {T("2527"), T("1234")},
                     "Positive Integer No.", {true, false, false}, "Equation Editor", -1, 0},
        SubTopicCase{3, "NUMBER SYSTEMS:   Division.", {"Value a", "Value b"}, {T("17"), T("45656")},
                     "Positive Integer No.", {true, false, false}, "Equation Editor", -1, 0},
        SubTopicCase{4, "NUMBER SYSTEMS:   Units, Tens, Hundreds etc.", {}, {}, "", {true, false, false},
                     "Decimal Parts", 0, 70},
        SubTopicCase{5, "NUMBER SYSTEMS:   Further Addition.", {"Value x", "Value y"}, {T("23.60"), T("13.50")},
                     "Decimal No.", {true, false, false}, "Equation Editor", 0, 0},
        SubTopicCase{6, "NUMBER SYSTEMS:   Further Subtraction.", {"Value x", "Value y"}, {T("23.60"), T("13.50")},
                     "Decimal No.", {true, false, false}, "Equation Editor", 0, 85},
        SubTopicCase{7, "NUMBER SYSTEMS:   Further Multiplication.", {"Value a", "Value b"}, {T("63.2"), T("51.723")},
                     "Positive Decimal No.", {true, false, false}, "Equation Editor", 0, 0},
        SubTopicCase{8, "NUMBER SYSTEMS:   Further Division.", {"Value a", "Value b"}, {T("63.2"), T("51.723")},
                     "Positive Decimal No.", {true, false, false}, "Equation Editor", 0, 0},
        SubTopicCase{9, "NUMBER SYSTEMS:   Directed Numbers.", {"Value x", "Value y"}, {T("63.20"), T("51.723")},
                     "Decimal No.", {true, true, false}, "Equation Editor", 0, 100},
        SubTopicCase{10, "Finding Next Number in a Sequence.", {"First Term", "Difference", "No. Terms"},
                     {T("(-7)"), T("3"), T("5")}, "Decimal No.", {false, false, false}, "", 0, 0},
        SubTopicCase{11, "NUMBER SYSTEMS:   Temperature Conversion Application.", {"Temp. °F"}, {T("53°F")},
                     "Temperature F.", {true, true, false}, "Equation Editor", 0, 0},
        SubTopicCase{12, "NUMBER SYSTEMS:   Matrices Addition.", {}, {}, "", {true, false, false}, "Next Set?", -1, 0},
        SubTopicCase{13, "NUMBER SYSTEMS:   Matrices Multiplication.", {}, {}, "", {true, false, false}, "Next Set?", -1,
                     0}),
    [](const ::testing::TestParamInfo<SubTopicCase>& info) { return "SubTopic" + std::to_string(info.param.sub); });

// The offset of each page shows in where its first text lands.
TEST_F(NumberSystemsTest, PagesDrawAtTheirOwnOffset) {
    EXPECT_NE(textAt(*openSub(4).Picture1, 200, 10, 70), nullptr);   // "n = 1 to 10"
    EXPECT_NE(textAt(*openSub(9).Picture1, 195, 155, 100), nullptr);  // "0" of the zero line
    EXPECT_NE(textAt(*openSub(0).Picture1, 450, 20, 0), nullptr);     // "Value a = ..."
}

// ---- What survives a choice of sub-topic -------------------------------------------------

TEST_F(NumberSystemsTest, UnitAndOperationChoicesSurviveEverySubTopic) {
    NumberSystems& w = openSub(9);
    w.Trigger(1).click();
    EXPECT_EQ(w.AdditionShown, -1);
    openSub(11).Trigger(1).click();
    EXPECT_EQ(w.CelsiusInput, -1);
    for (int sub = 0; sub < NumberSystems::SubTopicCount; ++sub) openSub(sub);
    EXPECT_EQ(openSub(9).AdditionShown, -1);
    EXPECT_EQ(w.Trigger(1).text(), QStringLiteral("Subtract"));
    NumberSystems& t = openSub(11);
    EXPECT_EQ(t.CelsiusInput, -1);
    EXPECT_EQ(t.SelectButton(0).text(), QStringLiteral("Temp. ") + Degree + u'C');
    EXPECT_EQ(t.Trigger(1).text(), QStringLiteral("Temp. ") + Degree + u'F');
}

TEST_F(NumberSystemsTest, SequenceValuesAndTheViewResetOnlyOnTheirOwnSubTopic) {
    NumberSystems& w = openSub(10);
    enter(w, QStringLiteral("4"), 0);
    enter(w, QStringLiteral("6"), 2);
    openSub(4);
    w.Trigger(0).click();
    w.Trigger(0).click();
    EXPECT_EQ(w.PlaceValueView, 2);
    openSub(0);
    openSub(9);
    EXPECT_FLOAT_EQ(w.FirstTerm, 4);
    EXPECT_EQ(w.TermCount, 6);
    EXPECT_EQ(w.PlaceValueView, 2);
    openSub(10);
    EXPECT_FLOAT_EQ(w.FirstTerm, -7);
    EXPECT_EQ(w.TermCount, 5);
    openSub(4);
    EXPECT_EQ(w.PlaceValueView, 0);
    EXPECT_EQ(w.Trigger(0).text(), QStringLiteral("Decimal Parts"));
}

TEST_F(NumberSystemsTest, EveryChoiceRestoresTheSharedValues) {
    NumberSystems& w = openSub(1);
    enter(w, QStringLiteral("5000"), 0);
    openSub(7);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("63.2"));
    EXPECT_EQ(w.InputLabel(1).text(), QStringLiteral("51.723"));
    // A redraw keeps what was entered.
    enter(w, QStringLiteral("2.5"), 0);
    w.results();
    RunToolbarCommand(7);
    RunToolbarCommand(6);
    EXPECT_DOUBLE_EQ(w.ValueA, 2.5);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("2.5"));
}

TEST_F(NumberSystemsTest, NotesOfEverySubTopic) {
    const int paragraphs[] = {4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 3, 4, 4};
    for (int sub = 0; sub < NumberSystems::SubTopicCount; ++sub) {
        openSub(sub).TheoryButton();
        const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[sub]) << sub << " " << i;
    }
    openSub(10).TheoryButton();
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("5 ") + QChar(0x00D7) + QStringLiteral(" 5 ") + QChar(0x00D7) +
                                     QStringLiteral(" 5")));
    openSub(11).TheoryButton();
    EXPECT_TRUE(TheoryText2.contains(QString(Degree) + u'C'));
    openSub(13).TheoryButton();
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("columns of the first matches the number of rows of the second")));
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("Matrix A ") + QChar(0x00D7) + QStringLiteral(" Matrix B")));
}

// ---- The limits of the entries -----------------------------------------------------------

struct LimitCase {
    const char* name;
    int sub;
    int index;
    const char* typed;
    double stored;
    const char* label;
    std::vector<QString> messages;
    bool celsius = false;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class NumberSystemsLimit : public NumberSystemsTest, public ::testing::WithParamInterface<LimitCase> {};

const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString AtLeast = QStringLiteral("Your input value is out of range and must be greater than or equal to ");
const QString DegreesC = QString(Degree) + u'C';
const QString DegreesF = QString(Degree) + u'F';

TEST_P(NumberSystemsLimit, HoldsTheEntry) {
    const LimitCase& c = GetParam();
    NumberSystems& w = openSub(c.sub);
    if (c.celsius) w.Trigger(1).click();
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.index);
    const double stored = c.sub == 5 || c.sub == 6 ? (c.index == 0 ? w.ValueX : w.ValueY)
                          : c.sub == 10   ? (c.index == 2 ? w.TermCount : w.FirstTerm)
                          : c.sub == 11 ? w.Temperature
                          : c.index == 0 ? w.ValueA
                          : c.index == 1 ? w.ValueB
                                         : w.ValueC;
    EXPECT_DOUBLE_EQ(stored, c.stored);
    EXPECT_EQ(w.InputLabel(c.index).text(), QString::fromUtf8(c.label));
    EXPECT_EQ(messages(), c.messages);
    for (const auto& call : platform::msgBoxLog()) EXPECT_EQ(call.title, QStringLiteral("Input range limited."));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberSystemsLimit,
    ::testing::Values(
        LimitCase{"AdditionOperand", 0, 2, "12345678", 9999999, "9999999", {Restricted + "9999999"}},
        LimitCase{"TopNumberBelowTheOneTakenAway", 1, 0, "100", 132, "132", {Restricted + "132"}},
        LimitCase{"NumberTakenAwayAboveTheTop", 1, 1, "5000", 2700, "2700", {Restricted + "2700"}},
        LimitCase{"Multiplier", 2, 1, "10000", 9999, "9999", {Restricted + "9999"}},
        LimitCase{"Divisor150", 3, 0, "150", 99, "99", {Restricted + "99"}},
        LimitCase{"DivisorZeroIsRefused", 3, 0, "0", 1, "1", {AtLeast + "1"}},
        LimitCase{"DividendOfNineDigitsKeepsThemAll", 3, 1, "123456789", 123456789, "123456789", {}},
        LimitCase{"DividendAboveNineDigits", 3, 1, "1234567890", 999999999, "999999999", {Restricted + "999999999"}},
        LimitCase{"SignedDecimal", 9, 0, "-250", -100, "(-100)", {Restricted + "(-100)"}},
        LimitCase{"AdditionValueOfFifteenDigits", 5, 0, "999999999999999", 99999, "99999", {Restricted + "99999"}},
        LimitCase{"AdditionValueAtTheLimit", 5, 1, "-99999", -99999, "(-99999)", {}},
        LimitCase{"SubtractionValueJustPast", 6, 1, "-100000", -99999, "(-99999)", {Restricted + "(-99999)"}},
        LimitCase{"SubtractionValueOfFifteenDigits", 6, 0, "999999999999999", 99999, "99999", {Restricted + "99999"}},
        LimitCase{"PositiveDecimal", 8, 1, "100.5", 100, "100", {Restricted + "100"}},
        LimitCase{"OneTerm", 10, 2, "1", 2, "2", {AtLeast + "2"}},
        LimitCase{"NineTerms", 10, 2, "9", 8, "8", {Restricted + "8"}},
        LimitCase{"FirstTerm", 10, 0, "-101", -100, "(-100)", {Restricted + "(-100)"}},
        // Each unit says its lower bound, as the Fahrenheit side does.
        LimitCase{"CelsiusBelowZero", 11, 0, "-5", 0, "0°C", {AtLeast + "0" + DegreesC}, true},
        LimitCase{"CelsiusFarBelowZero", 11, 0, "-500", 0, "0°C", {AtLeast + "0" + DegreesC}, true},
        LimitCase{"CelsiusMinusForty", 11, 0, "-40", 0, "0°C", {AtLeast + "0" + DegreesC}, true},
        LimitCase{"CelsiusZero", 11, 0, "0", 0, "0°C", {}, true},
        LimitCase{"FahrenheitFreezing", 11, 0, "32", 32, "32°F", {}},
        LimitCase{"CelsiusAboveBoiling", 11, 0, "150", 100, "100°C", {Restricted + "100" + DegreesC}, true},
        LimitCase{"FahrenheitBelowFreezing", 11, 0, "20", 32, "32°F", {AtLeast + "32" + DegreesF}},
        LimitCase{"FahrenheitNegative", 11, 0, "-20", 32, "32°F", {AtLeast + "32" + DegreesF}},
        LimitCase{"FahrenheitMinusForty", 11, 0, "-40", 32, "32°F", {AtLeast + "32" + DegreesF}},
        LimitCase{"FahrenheitAboveBoiling", 11, 0, "300", 212, "212°F", {Restricted + "212" + DegreesF}},
        LimitCase{"FahrenheitInRange", 11, 0, "98.6", 98.6, "98.60°F", {}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(NumberSystemsTest, ValuesOfTheSignedPagesAreNotBounded) {
    NumberSystems& w = openSub(5);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("-12345"), 0);
    EXPECT_FLOAT_EQ(w.ValueX, -12345);
    EXPECT_TRUE(messages().empty());
}

// ---- The action buttons ---------------------------------------------------------------

class StandInEditor : public platform::Form {
public:
    void Form_Activate() override { DrawYScale = 1; }
};

TEST_F(NumberSystemsTest, EquationEditorOpensThroughTheTableOfWindows) {
    NumberSystems& w = openSub(2);
    QPointer<StandInEditor> editor;
    int opened = 0;
    ASSERT_TRUE(setEditorWindowFactory(QStringLiteral("EquationEditor"), [&]() -> platform::Form* {
        ++opened;
        if (!editor) {
            editor = new StandInEditor;
            editor->load();
        }
        // The page is drawn again after the editor comes up.
        w.Picture1->Cls();
        return editor.data();
    }));
    for (int sub : {0, 1, 2, 3, 5, 6, 7, 8, 9, 11}) {
        NumberSystems& page = openSub(sub);
        const std::size_t drawn = page.Picture1->drawn().size();
        page.Trigger(0).click();
        ASSERT_TRUE(editor) << sub;
        EXPECT_TRUE(editor->isShown()) << sub;
        EXPECT_EQ(page.Picture1->drawn().size(), drawn) << sub;
        EXPECT_FLOAT_EQ(DrawYScale, 1.28f) << sub;
        editor->hide();
    }
    EXPECT_EQ(opened, 10);
    // Trigger(0) of the other sub-topics never reaches the editor.
    for (int sub : {4, 12, 13}) openSub(sub).Trigger(0).click();
    EXPECT_EQ(opened, 10);
}

TEST_F(NumberSystemsTest, WithoutAnEquationEditorThePressOnlyRedraws) {
    ASSERT_TRUE(setEditorWindowFactory(QStringLiteral("EquationEditor"), {}));  // the editor is built now
    NumberSystems& w = openSub(0);
    const auto before = platform::loadedFormCount();
    w.Picture1->Cls();
    w.Trigger(0).click();
    EXPECT_EQ(platform::loadedFormCount(), before);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Value a = 1234567")));
}

TEST_F(NumberSystemsTest, TheUnitButtonRestoresTheDefaultInTheOtherUnit) {
    NumberSystems& w = openSub(11);
    enter(w, QStringLiteral("100"));
    EXPECT_FLOAT_EQ(w.Temperature, 100);
    w.Trigger(1).click();
    EXPECT_EQ(w.CelsiusInput, -1);
    EXPECT_FLOAT_EQ(w.Temperature, 53);
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("53") + DegreesC);
    w.SelectButton(0).click();
    EXPECT_EQ(pad()->Heading->text(), QStringLiteral("Temperature C."));
    pad()->Cancel->click();
    w.Trigger(1).click();
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("53") + DegreesF);
}

}  // namespace
