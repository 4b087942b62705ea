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
bool previewIsWhatOkWrites(const std::function<InputForm*()>& press, const std::function<std::optional<QString>()>& caption,
                           const QString& entry, Entering how) {
    SCOPED_TRACE("\"" + entry.toStdString() + "\" on the " + enteringName(how));
    InputForm* pad = press();
    if (!pad) return false;
    const QString heading = pad->Heading->text();
    SCOPED_TRACE("kind " + heading.toStdString());
    enter(*pad, entry, how);
    const QString typed = pad->InputValue->text();
    const QString preview = pad->OutputValue->text();
    platform::clearMsgBoxLog();
    const unsigned refusedBefore = RefusedEntryCount();
    pad->OK->click();
    InputForm* still = platform::loadedInstance<InputForm>();
    if (still && still->isShown()) {
        // OK refused the entry as it stands.
        EXPECT_EQ(preview, QString()) << "box " << typed.toStdString() << " previewed " << preview.toStdString();
        still->Cancel->click();
        return true;
    }
    const std::optional<QString> shown = caption();
    if (!shown) return false;
    if (typed.isEmpty()) return true;
    if (RefusedEntryCount() != refusedBefore) {
        EXPECT_EQ(preview, QString()) << "box " << typed.toStdString() << " refused by the page but previewed "
                                      << preview.toStdString();
        return true;
    }
    EXPECT_EQ(preview, *shown) << "box " << typed.toStdString();
    return true;
}

// What a page shows: every value box and the texts of its drawing.
std::vector<QString> shownBy(TopicWindow& w) {
    std::vector<QString> shown;
    for (int i = 0; i < w.SelectButtonCount(); ++i) shown.push_back(w.InputLabel(i).text());
    for (const QString& t : testing_support::textsOf(*w.Picture1)) shown.push_back(t);
    return shown;
}

class KeypadPreview : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<Page> {};

TEST_P(KeypadPreview, IsWhatOkWritesOnEveryValueBox) {
    const Page page = GetParam();
    TopicWindow* first = open(page, 0);
    ASSERT_NE(first, nullptr);
    std::vector<int> buttons;
    for (int i = 0; i < first->SelectButtonCount(); ++i)
        if (first->SelectButton(i).isVisibleTo(first) && first->SelectButton(i).isEnabled()) buttons.push_back(i);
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
                    if (!w || CurrentForm.data() != w.data() || platform::loadedFormCount() > forms) return std::nullopt;
                    return w->InputLabel(button).text();
                };
                if (!previewIsWhatOkWrites(press, caption, entry, how)) reopen();
            }
        }
    }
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
};

void PrintTo(const NamedEntry& e, std::ostream* os) { *os << e.name; }

class NamedPreview : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<NamedEntry> {};

TEST_P(NamedPreview, ShowsWhatTheBoxWillShow) {
    const NamedEntry& e = GetParam();
    QPointer<TopicWindow> w = open(e.page, 0);
    ASSERT_FALSE(w.isNull());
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
const Page ZeroPage{pagedriver::PageKind::Position, QStringLiteral("AddressingModes"), 224, 0};

const NamedEntry NamedEntries[] = {
    {"InputVoltageMinusBetweenDigits", PositiveFeedback, 0, "1-2", Entering::Keyboard, ""},
    {"InputVoltageTrailingMinus", PositiveFeedback, 0, "5-", Entering::Keyboard, ""},
    {"InputVoltageLetterE", PositiveFeedback, 0, "2E", Entering::Keyboard, ""},
    {"InputVoltagePastItsLimit", PositiveFeedback, 0, "99999999", Entering::Keyboard, "1kV"},
    {"InputVoltagePastItsLimitOnTheKeys", PositiveFeedback, 0, "99999999", Entering::Keys, "1kV"},
    {"AmplifierGainInTwoPlaces", PositiveFeedback, 1, "0.5", Entering::Keys, "0.50"},
    {"FeedbackAsAPercentage", PositiveFeedback, 2, "7", Entering::Keys, "7%"},
    {"ValueXLetterE", DecimalPlaces, 0, "2E", Entering::Keyboard, ""},
    {"ValueXExponent", DecimalPlaces, 0, "1e2", Entering::Keyboard, ""},
    {"ValueXPastItsLimit", DecimalPlaces, 0, "99999999999999", Entering::Keyboard, "100"},
    {"StartIndexHalf", ArraySum, 1, "12.5", Entering::Keyboard, ""},
    {"UnsignedBusMinus", DataBus, 0, "-1", Entering::Keyboard, ""},
    {"BinaryWordPoint", AluWords, 0, "0.000001", Entering::Keyboard, ""},
    {"ByteBoxThreeDigits", ZeroPage, 0, "255", Entering::Keys, ""},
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
