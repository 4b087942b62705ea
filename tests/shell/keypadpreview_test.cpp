// The keypad's preview is what OK writes, on every value box of every page
// and editor: for each box, awkward entries are typed on the keypad's own
// keys (only those the box's kind enables) and on the keyboard; the preview
// then reads what the box shows once OK has handed the entry over and the
// page has taken it (its own range included), and nothing where OK refuses
// the entry.
#include "tests/common/pagedriver.h"
#include "tests/common/testsupport.h"
#include "tests/shell/editorpage.h"

#include "editors/expression/equationeditor.h"
#include "editors/expression/grapheditor.h"
#include "platform/services.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tavimo;

namespace keypadpreview_test {

using pagedriver::Page;

// Entries a student may try: signs and letters where they do not belong, a
// half in a whole box, a minus in an unsigned one, a figure past any range.
const std::vector<QString>& entries() {
    static const std::vector<QString> list = {
        QStringLiteral("1-2"),  QStringLiteral("5-"),   QStringLiteral("2E"),  QStringLiteral("1e2"),
        QStringLiteral("--5"),  QStringLiteral("12.5"), QStringLiteral("-1"),  QStringLiteral("0.5"),
        QStringLiteral("7"),    QStringLiteral("255"),  QStringLiteral("99999999"), QStringLiteral("99999999999999"),
    };
    return list;
}

enum class Entering { Keys, Keyboard };

// The keypad key of a character, or -1.
int keyOf(QChar c) {
    const QChar u = c.toUpper();
    if (u >= u'0' && u <= u'9') return u.unicode() - u'0';
    if (u >= u'A' && u <= u'F') return KeyA + (u.unicode() - u'A');
    if (u >= u'G' && u <= u'Z') return 19 + (u.unicode() - u'G');
    if (u == u'.') return KeyPoint;
    if (u == u'-') return KeySign;
    return -1;
}

// Types the entry as a student does: on the keypad, pressing only the keys
// that work; on the keyboard, every character.
void enter(InputForm& pad, const QString& entry, Entering how) {
    for (const QChar c : entry) {
        if (how == Entering::Keys) {
            const int key = keyOf(c);
            if (key >= 0 && pad.Digits(key).isEnabled()) pad.Digits(key).click();
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad.InputValue, &press);
        }
    }
}

const char* enteringName(Entering how) { return how == Entering::Keys ? "keypad keys" : "keyboard"; }

// One entry on one box: the keypad opened by `press`, the entry typed, the
// preview read, OK pressed. `caption` reads the box afterwards (nothing when
// the box is gone). Returns false when the box can no longer be tried (the
// window closed or another opened).
// `typed` runs after the entry is typed (a unit button pressed).
bool previewIsWhatOkWrites(const std::function<InputForm*()>& press, const std::function<std::optional<QString>()>& caption,
                           const QString& entry, Entering how, const std::function<void(InputForm&)>& typed = {}) {
    SCOPED_TRACE("\"" + entry.toStdString() + "\" on the " + enteringName(how));
    InputForm* pad = press();
    if (!pad) return false;
    const QString heading = pad->Heading->text();
    SCOPED_TRACE("kind " + heading.toStdString());
    enter(*pad, entry, how);
    if (typed) typed(*pad);
    const QString box = pad->InputValue->text();
    const QString preview = pad->OutputValue->text();
    platform::clearMsgBoxLog();
    const unsigned refusedBefore = RefusedEntryCount();
    pad->OK->click();
    InputForm* still = platform::loadedInstance<InputForm>();
    if (still && still->isShown()) {
        // OK refused the entry as it stands.
        EXPECT_EQ(preview, QString()) << "box " << box.toStdString() << " previewed " << preview.toStdString();
        still->Cancel->click();
        return true;
    }
    const std::optional<QString> shown = caption();
    if (!shown) return false;
    if (box.isEmpty()) return true;
    if (RefusedEntryCount() != refusedBefore) {
        EXPECT_EQ(preview, QString()) << "box " << box.toStdString() << " refused by the page but previewed "
                                      << preview.toStdString();
        return true;
    }
    EXPECT_EQ(preview, *shown) << "box " << box.toStdString();
    return true;
}

// What a page shows: every value box and the texts of its drawing.
std::vector<QString> shownBy(TopicWindow& w) {
    std::vector<QString> shown;
    for (int i = 0; i < w.SelectButtonCount(); ++i) shown.push_back(w.InputLabel(i).text());
    for (const QString& t : testing_support::textsOf(*w.Picture1)) shown.push_back(t);
    return shown;
}

class KeypadPreview : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<Page> {
protected:
    // The value buttons in sight and enabled when the page opens.
    static std::vector<int> openingButtons(const Page& page) {
        std::vector<int> buttons;
        TopicWindow* first = open(page, 0);
        EXPECT_NE(first, nullptr);
        if (!first) return buttons;
        for (int i = 0; i < first->SelectButtonCount(); ++i)
            if (first->SelectButton(i).isVisibleTo(first) && first->SelectButton(i).isEnabled()) buttons.push_back(i);
        return buttons;
    }
    // Every box takes `figure` through its keypad (a keypad left open by a
    // refusal is cancelled); false once the window is gone.
    static bool takeOnEveryBox(const QPointer<TopicWindow>& w, const std::vector<int>& buttons, const QString& figure) {
        for (const int b : buttons) {
            if (!w || CurrentForm.data() != w.data()) return false;
            if (InputForm* pad = pressValueButton(*w, b)) typeAndConfirm(*pad, figure);
            if (InputForm* still = platform::loadedInstance<InputForm>(); still && still->isShown())
                still->Cancel->click();
        }
        return w && CurrentForm.data() == w.data();
    }
};

TEST_P(KeypadPreview, IsWhatOkWritesOnEveryValueBox) {
    const Page page = GetParam();
    const std::vector<int> buttons = openingButtons(page);
    if (buttons.empty()) GTEST_SKIP() << "no value box on this page";
    for (const int button : buttons) {
        SCOPED_TRACE(pagedriver::pageName(page) + ", value button " + std::to_string(button));
        QPointer<TopicWindow> w;
        auto reopen = [&] {
            resetProcessorState();
            w = open(page, 0);
        };
        reopen();
        ASSERT_FALSE(w.isNull());
        {
            // Previews change nothing: typed and cancelled, the page shows
            // what it showed.
            const std::vector<QString> before = shownBy(*w);
            InputForm* pad = pressValueButton(*w, button);
            if (!pad) continue;
            enter(*pad, QStringLiteral("99999999"), Entering::Keys);
            pad->Cancel->click();
            ASSERT_FALSE(w.isNull());
            EXPECT_EQ(shownBy(*w), before);
        }
        for (const Entering how : {Entering::Keys, Entering::Keyboard}) {
            for (const QString& entry : entries()) {
                if (!w || CurrentForm.data() != w.data()) reopen();
                ASSERT_FALSE(w.isNull());
                const int forms = platform::loadedFormCount();
                auto press = [&]() -> InputForm* { return pressValueButton(*w, button); };
                auto caption = [&]() -> std::optional<QString> {
                    if (!w || CurrentForm.data() != w.data() || platform::loadedFormCount() > forms)
                        return std::nullopt;
                    return w->InputLabel(button).text();
                };
                if (!previewIsWhatOkWrites(press, caption, entry, how)) reopen();
            }
        }
    }
}

// Entries at the edges of what a box takes: zeros in every spelling, a
// lone point, an exponent key without its figure, many places, leading
// zeros, hexadecimal digits past a byte, a 2 in a binary box, limits and
// negative figures past them.
const std::vector<QString>& edgeEntries() {
    static const std::vector<QString> list = {
        QStringLiteral("0"),        QStringLiteral("-0"),     QStringLiteral("."),      QStringLiteral("-."),
        QStringLiteral("0.000"),    QStringLiteral("1E"),     QStringLiteral("E5"),     QStringLiteral("1.5E3"),
        QStringLiteral("0.123456789"), QStringLiteral("007"), QStringLiteral("FFFF"),   QStringLiteral("1012"),
        QStringLiteral("-99999999"), QStringLiteral("100"),   QStringLiteral("101"),    QStringLiteral("2710"),
        QStringLiteral("2711"),
    };
    return list;
}

// Each box at a state other entries reached (every box of the page took a
// figure first), with the edge entries typed on the keys, the unit buttons
// pressed after the figure or before it.
TEST_P(KeypadPreview, IsWhatOkWritesAtAChangedStateWithUnitButtons) {
    const Page page = GetParam();
    const std::vector<int> buttons = openingButtons(page);
    if (buttons.empty()) GTEST_SKIP() << "no value box on this page";
    QPointer<TopicWindow> w;
    auto reopen = [&] {
        resetProcessorState();
        w = open(page, 0);
        // Every box takes a figure: the page leaves its opening state.
        takeOnEveryBox(w, buttons, QStringLiteral("3"));
    };
    for (const int button : buttons) {
        SCOPED_TRACE(pagedriver::pageName(page) + ", value button " + std::to_string(button));
        reopen();
        ASSERT_FALSE(w.isNull());
        // 0: no unit button; 1..3 after the figure; -1: the first unit
        // button before it.
        for (const int unit : {0, 1, 2, 3, -1}) {
            SCOPED_TRACE("unit button " + std::to_string(unit));
            for (const QString& entry : edgeEntries()) {
                if (!w || CurrentForm.data() != w.data()) reopen();
                ASSERT_FALSE(w.isNull());
                const int forms = platform::loadedFormCount();
                auto usable = [](InputForm& pad, int k) {
                    return pad.MultOption(k).isVisible() && pad.MultOption(k).isEnabled();
                };
                auto press = [&]() -> InputForm* {
                    InputForm* pad = pressValueButton(*w, button);
                    if (pad && unit < 0 && usable(*pad, 1)) pad->MultOption(1).click();
                    return pad;
                };
                auto afterTyping = [&](InputForm& pad) {
                    if (unit > 0 && usable(pad, unit)) pad.MultOption(unit).click();
                };
                auto caption = [&]() -> std::optional<QString> {
                    if (!w || CurrentForm.data() != w.data() || platform::loadedFormCount() > forms)
                        return std::nullopt;
                    return w->InputLabel(button).text();
                };
                if (!previewIsWhatOkWrites(press, caption, entry, Entering::Keys, afterTyping)) reopen();
            }
        }
    }
}

// What a page holds that a student could see or that the next entry reads:
// every box, the drawing (its texts and how much was drawn), the messages
// shown, the refusals counted, the label guard, the processor, and the
// next figure of the random generator.
struct Trace {
    std::vector<QString> shown;
    std::size_t drawn = 0;
    std::size_t messages = 0;
    unsigned refused = 0;
    int suppressed = 0;
    QString processor;
    bool operator==(const Trace&) const = default;
};

Trace traceOf(TopicWindow& w) {
    Trace t;
    t.shown = shownBy(w);
    t.drawn = w.Picture1->drawn().size();
    t.messages = platform::msgBoxLog().size();
    t.refused = RefusedEntryCount();
    t.suppressed = SuppressLabelChange;
    const ProcessorRecord& p = ProcessorState;
    t.processor = QStringList{p.RegisterA, p.RegisterX, p.RegisterY, QString::number(p.StackPointer),
                              QString::number(p.EffectiveAddress), QString::number(p.ProgramCounter), p.OperandText,
                              QString::number(p.PreparedStart), QString::number(p.OperandBase),
                              QString::number(p.NegativeFlag + 2 * p.ZeroFlag + 4 * p.CarryFlag + 8 * p.OverflowFlag),
                              QString::number(static_cast<int>(p.Addressing))}
                      .join(QLatin1Char(' '));
    for (long cell = 0; cell <= ProcessorMemoryCells::LastCell; ++cell)
        if (const int byte = p.ProcessorMemory.byte(cell); byte > 0)
            t.processor += QStringLiteral(" %1=%2").arg(cell).arg(byte);
    return t;
}

void PrintTo(const Trace& t, std::ostream* os) {
    *os << "drawn " << t.drawn << ", messages " << t.messages << ", refused " << t.refused << ", guard " << t.suppressed
        << ", processor " << t.processor.toStdString() << ", boxes";
    for (const QString& s : t.shown) *os << " [" << s.toStdString() << "]";
}

// The previews leave no trace: edge entries typed and cancelled on every
// box leave the page as it was, and the entries then taken end where they
// end without the previews before them (the random generator included).
TEST_P(KeypadPreview, LeavesNoTrace) {
    const Page page = GetParam();
    const std::vector<int> buttons = openingButtons(page);
    if (buttons.empty()) GTEST_SKIP() << "no value box on this page";
    // Every box takes 12, after the edge entries were typed and cancelled
    // on it when `tried`; the trace at the end.
    auto run = [&](bool tried) -> std::optional<Trace> {
        resetProcessorState();
        QPointer<TopicWindow> w = open(page, 0);
        if (!w) return std::nullopt;
        for (const int b : buttons) {
            SCOPED_TRACE("value button " + std::to_string(b));
            if (!w || CurrentForm.data() != w.data()) return std::nullopt;
            for (const QString& entry : tried ? edgeEntries() : std::vector<QString>{}) {
                const Trace before = traceOf(*w);
                InputForm* pad = pressValueButton(*w, b);
                if (!pad) break;
                enter(*pad, entry, Entering::Keyboard);
                pad->Cancel->click();
                if (!w) return std::nullopt;
                EXPECT_EQ(traceOf(*w), before) << "\"" << entry.toStdString() << "\" typed and cancelled";
                // An empty OK closes the keypad without a value.
                pad = pressValueButton(*w, b);
                if (!pad) break;
                pad->OK->click();
                if (!w) return std::nullopt;
                EXPECT_EQ(traceOf(*w), before) << "OK on the empty keypad";
            }
            if (!takeOnEveryBox(w, {b}, QStringLiteral("12"))) return std::nullopt;
        }
        Trace t = traceOf(*w);
        t.messages = 0;
        t.refused = 0;
        t.processor += QStringLiteral(" rnd %1").arg(static_cast<double>(platform::Rnd()));
        return t;
    };
    const std::optional<Trace> previewed = run(true);
    const std::optional<Trace> alone = run(false);
    if (!previewed || !alone) GTEST_SKIP() << "the page leaves for another window";
    EXPECT_EQ(*previewed, *alone);
}

INSTANTIATE_TEST_SUITE_P(Pages, KeypadPreview, ::testing::ValuesIn(pagedriver::allPages(false)),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

// The entries a student tried, with the preview each must show: nothing
// where OK refuses the entry, the page's own form of the value (two places,
// a per cent) and the page's limit where it bounds the entry.
struct NamedEntry {
    const char* name;
    Page page;
    int button;
    const char* typed;
    Entering how;
    const char* preview;
    // Entries taken first, each "bI VALUE" (value button I, VALUE typed,
    // OK) or "row R" (row R of an instruction card clicked), separated by
    // "; ": the state the entry is typed at.
    const char* steps = "";
};

void PrintTo(const NamedEntry& e, std::ostream* os) { *os << e.name; }

// A click in the middle of row `row` of an instruction card's table.
void clickCardRow(TopicWindow& w, int row) {
    const double y = 1.28 * (217 + 10 * (row - 1) + 4.5);
    const QPointF at(200 / w.Picture1->unitsPerPixelX(), y / w.Picture1->unitsPerPixelY());
    QMouseEvent press(QEvent::MouseButtonPress, at, w.Picture1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w.Picture1->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &release);
}

class NamedPreview : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<NamedEntry> {
protected:
    // Runs the steps of a NamedEntry on the window.
    static void takeSteps(TopicWindow& w, const char* steps) {
        for (const QString& step : QString::fromLatin1(steps).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            SCOPED_TRACE(step.toStdString());
            const QStringList parts = step.split(QLatin1Char(' '));
            ASSERT_EQ(parts.size(), 2);
            if (parts[0] == QLatin1String("row")) {
                clickCardRow(w, parts[1].toInt());
                continue;
            }
            ASSERT_TRUE(parts[0].startsWith(QLatin1Char('b')));
            InputForm* pad = pressValueButton(w, parts[0].mid(1).toInt());
            ASSERT_NE(pad, nullptr);
            typeAndConfirm(*pad, parts[1]);
        }
    }
};

TEST_P(NamedPreview, ShowsWhatTheBoxWillShow) {
    const NamedEntry& e = GetParam();
    resetProcessorState();
    QPointer<TopicWindow> w = open(e.page, 0);
    ASSERT_FALSE(w.isNull());
    takeSteps(*w, e.steps);
    ASSERT_FALSE(w.isNull());
    platform::clearMsgBoxLog();
    InputForm* pad = pressValueButton(*w, e.button);
    ASSERT_NE(pad, nullptr);
    enter(*pad, QString::fromLatin1(e.typed), e.how);
    const QString preview = pad->OutputValue->text();
    EXPECT_EQ(preview, QString::fromUtf8(e.preview));
    platform::clearMsgBoxLog();
    const unsigned refusedBefore = RefusedEntryCount();
    pad->OK->click();
    ASSERT_FALSE(w.isNull());
    InputForm* still = platform::loadedInstance<InputForm>();
    const bool refused = (still && still->isShown()) || RefusedEntryCount() != refusedBefore;
    EXPECT_EQ(refused, preview.isEmpty());
    if (!refused) {
        EXPECT_EQ(w->InputLabel(e.button).text(), preview);
    }
}

const Page PositiveFeedback{pagedriver::PageKind::Unlisted, QStringLiteral("Oscillators"), 0, 0};
const Page DecimalPlaces{pagedriver::PageKind::Position, QStringLiteral("NumberSystems"), 94, 0};
const Page ArraySum{pagedriver::PageKind::Position, QStringLiteral("DataStructures"), 21, 0};
const Page DataBus{pagedriver::PageKind::Position, QStringLiteral("DataAddressBus"), 196, 0};
const Page AluWords{pagedriver::PageKind::Position, QStringLiteral("Alu"), 202, 0};
const Page RelativeAddressing{pagedriver::PageKind::Position, QStringLiteral("AddressingModes"), 224, 0};
const Page AbsoluteIndexed{pagedriver::PageKind::Position, QStringLiteral("AddressingModes"), 226, 0};
const Page LoadAccumulator{pagedriver::PageKind::Position, QStringLiteral("Instr_1"), 232, 0};

const NamedEntry NamedEntries[] = {
    {"InputVoltageMinusBetweenDigits", PositiveFeedback, 0, "1-2", Entering::Keyboard, ""},
    {"InputVoltageTrailingMinus", PositiveFeedback, 0, "5-", Entering::Keyboard, ""},
    {"InputVoltageLetterE", PositiveFeedback, 0, "2E", Entering::Keyboard, ""},
    {"InputVoltagePastItsLimit", PositiveFeedback, 0, "99999999", Entering::Keyboard, "1kV"},
    {"InputVoltagePastItsLimitOnTheKeys", PositiveFeedback, 0, "99999999", Entering::Keys, "1kV"},
    {"InputVoltageZeroBecomesOne", PositiveFeedback, 0, "0", Entering::Keys, "1V"},
    {"InputVoltageZeroInPlacesBecomesOne", PositiveFeedback, 0, "0.000", Entering::Keys, "1V"},
    {"AmplifierGainInTwoPlaces", PositiveFeedback, 1, "0.5", Entering::Keys, "0.50"},
    {"FeedbackAsAPercentage", PositiveFeedback, 2, "7", Entering::Keys, "7%"},
    {"ValueXLetterE", DecimalPlaces, 0, "2E", Entering::Keyboard, ""},
    {"ValueXExponent", DecimalPlaces, 0, "1e2", Entering::Keyboard, ""},
    {"ValueXPastItsLimit", DecimalPlaces, 0, "99999999999999", Entering::Keyboard, "100"},
    {"StartIndexHalf", ArraySum, 1, "12.5", Entering::Keyboard, ""},
    {"UnsignedBusMinus", DataBus, 0, "-1", Entering::Keyboard, ""},
    {"BinaryWordPoint", AluWords, 0, "0.000001", Entering::Keyboard, ""},
    {"ByteBoxThreeDigits", RelativeAddressing, 0, "255", Entering::Keys, ""},
    // A processor page refuses an address its registers carry past memory
    // (2710h): the preview asks the page, at the state the entries reached.
    {"IndexedBasePastMemoryWithY", AbsoluteIndexed, 2, "270C", Entering::Keyboard, "", "b1 05"},
    {"IndexedBaseToTheLastCellWithY", AbsoluteIndexed, 2, "270B", Entering::Keyboard, "270Bh", "b1 05"},
    {"YCarriesTheBasePastMemory", AbsoluteIndexed, 1, "FF", Entering::Keyboard, "", "b1 00; b2 2700"},
    {"YCarriesTheBaseToTheLastCell", AbsoluteIndexed, 1, "10", Entering::Keyboard, "10h", "b1 00; b2 2700"},
    {"CardOperandPastMemoryWithX", LoadAccumulator, 0, "2710", Entering::Keyboard, "", "row 4"},
    {"CardOperandToTheLastCellWithX", LoadAccumulator, 0, "270C", Entering::Keyboard, "270Ch", "row 4"},
    {"CardXCarriesTheOperandPastMemory", LoadAccumulator, 1, "FF", Entering::Keyboard, "", "row 4; b0 2700"},
    {"CardPointerLeadsPastMemoryWithY", LoadAccumulator, 0, "90", Entering::Keyboard, "",
     "row 7; b3 90; b4 10; b3 91; b4 27"},
    {"CardAddressPastMemory", LoadAccumulator, 0, "FFFF", Entering::Keys, ""},
    {"CardAddressTheLastCell", LoadAccumulator, 0, "2710", Entering::Keys, "2710h"},
};

INSTANTIATE_TEST_SUITE_P(Tried, NamedPreview, ::testing::ValuesIn(NamedEntries),
                         [](const ::testing::TestParamInfo<NamedEntry>& info) { return std::string(info.param.name); });

// The editors' value boxes, which no contents position opens.
class EditorKeypadPreview : public editorpage::EditorPageFixture {};

template <class Editor>
void tryEveryBox(Editor& editor) {
    QPointer<Editor> e(&editor);
    for (std::size_t i = 0; i < editor.SelectButton.size(); ++i) {
        SCOPED_TRACE("value button " + std::to_string(i));
        for (const Entering how : {Entering::Keys, Entering::Keyboard}) {
            for (const QString& entry : entries()) {
                ASSERT_FALSE(e.isNull());
                if (!e->SelectButton[i]->isVisibleTo(e.data()) || !e->SelectButton[i]->isEnabled()) continue;
                auto press = [&]() -> InputForm* {
                    e->SelectButton[i]->click();
                    InputForm* pad = platform::loadedInstance<InputForm>();
                    return pad && pad->isShown() ? pad : nullptr;
                };
                auto caption = [&]() -> std::optional<QString> {
                    if (!e) return std::nullopt;
                    return e->InputLabel[i]->text();
                };
                previewIsWhatOkWrites(press, caption, entry, how);
            }
        }
    }
}

TEST_F(EditorKeypadPreview, IsWhatOkWritesOnEveryEditorBox) {
    for (const char* name : {"EquationEditor", "GraphEditor", "AlgebraEditor"}) {
        SCOPED_TRACE(name);
        platform::Form* form = openEditor(QString::fromLatin1(name));
        if (!form) continue;
        if (auto* equation = qobject_cast<EquationEditor*>(form)) tryEveryBox(*equation);
        else if (auto* graph = qobject_cast<GraphEditor*>(form)) tryEveryBox(*graph);
        else if (auto* algebra = qobject_cast<AlgebraEditor*>(form)) tryEveryBox(*algebra);
    }
}

// The statistics editor's cells, on every chart kind: class limits and
// frequencies.
TEST_F(EditorKeypadPreview, IsWhatOkWritesOnEveryStatisticsCell) {
    for (int kind = 0; kind < StatsEditor::KindCount; ++kind) {
        SCOPED_TRACE("chart kind " + std::to_string(kind));
        freshStart();
        QPointer<StatsEditor> e = showStatsEditor(kind);
        ASSERT_FALSE(e.isNull());
        for (int column = 0; column < 3; ++column) {
            for (const int row : {0, 1}) {
                SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
                auto cellOf = [&]() -> QLabel* {
                    const auto r = static_cast<std::size_t>(row);
                    return column == 0 ? e->Values[r] : column == 1 ? e->Values1[r] : e->Freq[r];
                };
                if (!cellOf()->isVisibleTo(e.data())) continue;
                for (const Entering how : {Entering::Keys, Entering::Keyboard}) {
                    for (const QString& entry : entries()) {
                        ASSERT_FALSE(e.isNull());
                        auto press = [&]() -> InputForm* {
                            e->Cell_Click(column, row);
                            InputForm* pad = platform::loadedInstance<InputForm>();
                            return pad && pad->isShown() ? pad : nullptr;
                        };
                        auto caption = [&]() -> std::optional<QString> {
                            if (!e) return std::nullopt;
                            return cellOf()->text();
                        };
                        previewIsWhatOkWrites(press, caption, entry, how);
                    }
                }
            }
        }
    }
}

}  // namespace keypadpreview_test
