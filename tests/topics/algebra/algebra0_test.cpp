// The algebra window's frame and its rules page, as a student uses them.
#include "tests/topics/algebra/algebrafixture.h"
#include "tests/topics/algebra/shownlines.h"

#include "shell/calcform.h"
#include "shell/toolbarcommand.h"
#include "topics/algebra/algebraeditor.h"

using namespace tavimo;
using algebratest::AlgebraTest;

namespace algebra0_test {

struct FrameCase {
    const char* name;
    int sub;
    const char* title;
    std::vector<const char*> buttons;
    std::vector<const char*> labels;
    const char* kind;  // keypad heading; empty: no value buttons
    const char* trigger0;
    const char* trigger1;  // empty: hidden
};

const FrameCase FrameCases[] = {
    {"Simplest", 0, "Simplest of Algebra.", {"Width [a]", "Height [b]"}, {"1m", "75cm"}, "Length.", "Algebra Editor", ""},
    {"Balancing", 1, "Balancing an Equation.", {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"},
     {"5", "10", "4", "6", "5", "10", "4", "6"}, "Decimal No.", "Algebra Editor", ""},
    {"Rules", 2, "Algebra Rules.", {"Variable a", "Variable b"}, {"1.30", "2.80"}, "Decimal No.", "Next Example", "Algebra Editor"},
    {"Order", 3, "Order of Operations.", {}, {}, "", "New Values", "Algebra Editor"},
    {"AddSubtract", 4, "Solving Addition and Subtraction Equations.", {"N1", "N2"}, {"5", "10"}, "Decimal No.",
     "Algebra Editor", ""},
    {"MultiplyDivide", 5, "Solving Multiplication and Division Equations.", {"N1", "N2"}, {"2", "30"}, "Decimal No.",
     "Algebra Editor", ""},
    {"LikeTerms", 6, "Simplify an Expression by Combining Like Terms.", {}, {}, "", "New Values", "Algebra Editor"},
    {"Complex", 7, "Solving more Complex Equations.", {"N1", "N2", "N3", "N4", "N5", "N6"}, {"16", "4", "3", "3", "23", "3"},
     "Integer No.", "Algebra Editor", ""},
};

class AlgebraFrame : public AlgebraTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AlgebraFrame, TheMenuOpensTheSubTopicWithItsButtonsAndNotes) {
    const FrameCase& c = GetParam();
    Algebra0& w = openSub(c.sub);
    EXPECT_EQ(SubTopic[137], c.sub);
    EXPECT_EQ(w.Caption(), QStringLiteral("ALGEBRA 0:   ") + QString::fromLatin1(c.title));
    for (int i = 0; i < 8; ++i) {
        const bool shown = i < static_cast<int>(c.buttons.size());
        EXPECT_EQ(w.SelectButton(i).isHidden(), !shown) << i;
        if (!shown) continue;
        EXPECT_EQ(w.SelectButton(i).text(), QString::fromLatin1(c.buttons[i]));
        EXPECT_EQ(w.InputLabel(i).text(), QString::fromLatin1(c.labels[i]));
    }
    EXPECT_EQ(w.Trigger(0).text(), QString::fromLatin1(c.trigger0));
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.Trigger(1).isHidden(), *c.trigger1 == 0);
    if (*c.trigger1) {
        EXPECT_EQ(w.Trigger(1).text(), QString::fromLatin1(c.trigger1));
    }
    EXPECT_TRUE(w.Trigger(2).isHidden());
    // Print, Copy and Notes everywhere; Show calculations with the rules only.
    EXPECT_EQ(ToolbarMask[137], 7 + (c.sub == 2 ? 8 : 0));
    if (!c.buttons.empty()) {
        w.SelectButton(0).click();
        ASSERT_NE(pad(), nullptr);
        EXPECT_EQ(pad()->Heading->text(), QString::fromLatin1(c.kind));
        pad()->Cancel->click();
    }
    w.TheoryButton();
    for (const QString* t : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4}) EXPECT_FALSE(t->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SubTopics, AlgebraFrame, ::testing::ValuesIn(FrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlgebraTest, ValuesWithinTheirRangeAreTakenWithoutAMessage) {
    Algebra0& w = openSub(4);
    platform::clearMsgBoxLog();
    enter(w, QStringLiteral("-3"), 0);
    enter(w, QStringLiteral("0"), 1);
    EXPECT_TRUE(platform::msgBoxLog().empty());
    EXPECT_FLOAT_EQ(w.ValueN[0], -3);
    EXPECT_FLOAT_EQ(w.ValueN[1], 0);
}

// A value longer than its page can write out is held to the largest size the
// page shows, the keypad's range message says so, and the worked answers are
// those of the value held.
struct LimitCase {
    const char* name;
    int sub;
    int button;
    const char* typed;
    float held;
    // The two answers of the addition and subtraction page, N1 - N2 and
    // N2 + N1, worked by hand with the other value at its default.
    const char* difference = "";
    const char* sum = "";
};

const LimitCase LimitCases[] = {
    {"RectangleWidth", 0, 0, "999999999999999", 100000},
    {"BalanceN3", 1, 2, "-99999999999999", -99999},
    {"RulesVariableB", 2, 1, "1234", 999},
    // -9999 - 10 and 10 + (-9999).
    {"AddSubtractN1", 4, 0, "-99999999999999", -9999, "(-10009)", "(-9989)"},
    // 5 - 9999 and 9999 + 5.
    {"AddSubtractN2", 4, 1, "10000", 9999, "(-9994)", "10004"},
    {"MultiplyDivideN1", 5, 0, "999999999999999", 99999},
    {"MultiplyDivideN2", 5, 1, "-100000", -99999},
    {"ComplexN2", 7, 1, "-99999999999999", -99},
    {"ComplexN6", 7, 5, "100", 99},
};

class AlgebraLimit : public AlgebraTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AlgebraLimit, ALongValueIsHeldToWhatThePageShows) {
    const LimitCase& c = GetParam();
    Algebra0& w = openSub(c.sub);
    platform::clearMsgBoxLog();
    enter(w, QString::fromLatin1(c.typed), c.button);
    ASSERT_EQ(platform::msgBoxLog().size(), 1u);
    const platform::MsgBoxCall& m = platform::msgBoxLog().front();
    EXPECT_EQ(m.title, QStringLiteral("Input range limited."));
    EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("Your input value is out of range and has been restricted to ")));
    EXPECT_TRUE(m.prompt.endsWith(w.InputLabel(c.button).text())) << m.prompt.toStdString();
    const float held = c.sub == 0 ? w.RectangleWidth : c.sub == 2 ? w.VariableB : w.ValueN[static_cast<std::size_t>(c.button)];
    EXPECT_EQ(held, c.held);
    const float n1 = w.ValueN[0], n2 = w.ValueN[1];
    if (c.sub == 4) {
        // N1 = N2 + a and a - N1 = N2.
        EXPECT_TRUE(textAt(*w.Picture1, QString::fromLatin1(c.difference), 125)) << c.difference;
        EXPECT_TRUE(textAt(*w.Picture1, QString::fromLatin1(c.sum), 275)) << c.sum;
    } else if (c.sub == 5) {
        // N1 a = N2 and a / N1 = N2, each answer written by the pages' rule
        // (the value where it ends, else rounded to its places).
        const shownlines::Fraction N1 = shownlines::Fraction::whole(static_cast<long long>(n1));
        const shownlines::Fraction N2 = shownlines::Fraction::whole(static_cast<long long>(n2));
        const auto answerAt = [&](int y) {
            for (const platform::DrawItem* t : w.Picture1->drawnTexts())
                if (std::abs(t->p1.y() - std::round(y * 1.28)) < 1.5 &&
                    (t->text.startsWith(QStringLiteral("= ")) || t->text.startsWith(QStringLiteral("\u2248 "))))
                    return t->text.mid(2);
            return QString();
        };
        EXPECT_TRUE(shownlines::writtenByTheRule(answerAt(90), N2 / N1));
        EXPECT_TRUE(shownlines::writtenByTheRule(answerAt(250), N2 * N1));
    } else if (c.sub == 7) {
        // N1 a + N2 (N3 a + N4) = N5 + N6 a, with the answer shown.
        const auto& N = w.ValueN;
        QString shown;
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (std::abs(t->p1.y() - std::round(235 * 1.28)) < 1.5 && t->p1.x() > 300) shown = t->text;
        ASSERT_FALSE(shown.isEmpty());
        // Shown to two places where it never ends: the sides differ by no
        // more than the coefficient of a times half a hundredth.
        const double a = platform::Val(QString(shown).remove(u'(').remove(u')'));
        const double k = N[0] + N[1] * N[2] - N[5];
        EXPECT_NEAR(N[0] * a + N[1] * (N[2] * a + N[3]), N[4] + N[5] * a, std::abs(k) * 0.005 + 1e-9) << shown.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlgebraLimit, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The number of rules the page shows: the texts "1.)" .. "12.)".
int rulesShown(const Algebra0& w) {
    int n = 0;
    for (const QString& t : testing_support::textsOf(*w.Picture1))
        if (t.endsWith(QStringLiteral(".)"))) ++n;
    return n;
}

TEST_F(AlgebraTest, NextExampleRevealsOneRuleMoreAndWrapsAfterTwelve) {
    Algebra0& w = openSub(2);
    EXPECT_EQ(rulesShown(w), 1);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Variable a = 1.30")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Variable b = 2.80")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Numbers are constants or fixed amounts.")));
    for (int press = 1; press <= 11; ++press) {
        w.Trigger(0).click();
        EXPECT_EQ(rulesShown(w), press + 1);
    }
    // Back to rule 1 with the 12th press.
    w.Trigger(0).click();
    EXPECT_EQ(rulesShown(w), 1);
    // The position is kept when the sub-topic is chosen again.
    w.Trigger(0).click();
    w.Trigger(0).click();
    openSub(2);
    EXPECT_EQ(rulesShown(w), 3);
}

TEST_F(AlgebraTest, ShowCalculationsDrawsTheWorkedValuesInThePage) {
    Algebra0& w = openSub(2);
    for (int i = 0; i < 11; ++i) w.Trigger(0).click();
    EXPECT_FALSE(drewContaining(*w.Picture1, QStringLiteral("= 3.64")));
    RunToolbarCommand(ToolCalculations);
    EXPECT_NE(InlineCalculations, 0);
    EXPECT_FALSE(platform::loadedInstance<CalcForm>() && platform::loadedInstance<CalcForm>()->isShown());
    const QString x = times();
    // Rule 4 ends with a x b and rule 3 with a / 2.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1.30 ") + x + QStringLiteral(" 2.80 = 3.64")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= .5 ") + x + QStringLiteral(" 1.30 = 0.65")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1.30") + QChar(0x00B2) + QStringLiteral(" + 1.30") + QChar(0x00B2) +
                                      QStringLiteral(" + 1.30") + QChar(0x00B2) + QStringLiteral(" = 5.07")));
    // Rule 12's worked text in light red, in rows beside the notes.
    const QString ab = QStringLiteral("1.30 ") + x + QStringLiteral(" 2.80");
    EXPECT_EQ(ruleTwelveSum(*w.Picture1), QStringLiteral("= ") + ab + QStringLiteral(" + ") + ab + QStringLiteral(" + ") +
                                              ab + QStringLiteral(" + ") + ab + QStringLiteral(" + ") + ab +
                                              QStringLiteral(" = 18.20"));
    // The fourth root of 1.3 is 1.0677...: 1.07, rounded.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("\u2248 1.07")));
    // A new value keeps the worked values and follows them.
    enter(w, QStringLiteral("2"), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 2 ") + x + QStringLiteral(" 2.80 = 5.60")));
    // A negative a has no real fourth root: rule 9's worked text says so.
    enter(w, QStringLiteral("-16"), 0);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 2 ") + x + QStringLiteral(" (-16) = (-16) + (-16) = (-32)")));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= (-16) ") + x + QStringLiteral(" 2.80 = (-44.80)")));
    EXPECT_EQ(rulesShown(w), 12);
    std::vector<QString> fourthRoots;
    for (const platform::DrawItem* item : w.Picture1->drawnTexts())
        if (std::abs(item->p1.y() - std::round(195 * 1.28)) < 1.5 && item->colour == platform::qbColor(12)) fourthRoots.push_back(item->text);
    EXPECT_EQ(fourthRoots, std::vector<QString>{QStringLiteral(": a negative a has no real fourth root")});
    // "Next Example" clears the worked values.
    w.Trigger(0).click();
    EXPECT_EQ(InlineCalculations, 0);
    EXPECT_FALSE(drewContaining(*w.Picture1, QStringLiteral("= 1.30")));
}

TEST_F(AlgebraTest, ChoosingTheSubTopicAgainClearsTheWorkedValuesAfterItsDrawing) {
    Algebra0& w = openSub(2);
    RunToolbarCommand(ToolCalculations);
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1.30")));
    openSub(2);
    // The drawing of the choice still used the flag; it is cleared afterwards.
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("= 1.30")));
    EXPECT_EQ(InlineCalculations, 0);
    w.results();
    EXPECT_FALSE(drew(*w.Picture1, QStringLiteral("= 1.30")));
}

TEST_F(AlgebraTest, TheActionButtonsOpenTheAlgebraEditor) {
    const std::pair<int, int> editorButton[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 1}, {7, 0}};
    for (auto [sub, index] : editorButton) {
        SCOPED_TRACE(sub);
        Algebra0& w = openSub(sub);
        platform::unloadInstance<AlgebraEditor>();
        w.Trigger(index).click();
        AlgebraEditor* editor = platform::loadedInstance<AlgebraEditor>();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isShown());
        EXPECT_EQ(editor->Caption(), QStringLiteral("Algebra Editor"));
    }
}

}  // namespace
