// A keypad closed without a value writes nothing, on every value box of every
// page and editor: a value is typed into the box first, so that the box shows one; the
// keypad is then opened on the box and closed by Cancel, by OK on an empty
// box and by OK after typing only keys the box refuses. Each time the box
// and every other box, the drawing and the calculations show what they
// showed, nothing is reported, and the page's action pressed next works on
// what the boxes show: it leaves exactly what it leaves when the keypad was
// never opened again.
#include "tests/common/pagedriver.h"
#include "tests/common/testsupport.h"
#include "tests/shell/editorpage.h"

#include "editors/expression/equationeditor.h"
#include "editors/expression/grapheditor.h"
#include "platform/services.h"
#include "shell/valueentry.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tavimo;

namespace keypadclosed_test {

using pagedriver::Page;

enum class Closing { Cancel, EmptyOk, RefusedKeysOnly };

const char* closingName(Closing c) {
    switch (c) {
    case Closing::Cancel: return "Cancel";
    case Closing::EmptyOk: return "OK on an empty box";
    case Closing::RefusedKeysOnly: return "OK after refused keys only";
    }
    return "";
}

// What a page shows: every value box, its drawn texts and calculations, its
// caption, and the messages the student was shown.
struct Shown {
    std::vector<QString> boxes;
    std::vector<QString> picture;
    std::vector<QString> calculations;
    QString caption;
    std::vector<QString> messages;
};

Shown shownBy(TopicWindow& w) {
    Shown s;
    for (int i = 0; i < w.SelectButtonCount(); ++i)
        s.boxes.push_back(w.InputLabel(i).isVisibleTo(&w) ? w.InputLabel(i).text() : QStringLiteral("(hidden)"));
    s.picture = testing_support::textsOf(*w.Picture1);
    s.calculations = testing_support::textsOf(*w.Calcbox);
    s.caption = w.Caption();
    for (const auto& call : platform::msgBoxLog()) s.messages.push_back(call.title + QStringLiteral(": ") + call.prompt);
    return s;
}

std::string joined(const std::vector<QString>& texts) {
    QStringList all;
    for (const QString& t : texts) all << t;
    return all.join(QStringLiteral(" | ")).toStdString();
}

void expectSame(const Shown& s, const Shown& expected) {
    EXPECT_EQ(s.boxes, expected.boxes) << joined(s.boxes) << "\nshould be\n" << joined(expected.boxes);
    EXPECT_EQ(s.caption, expected.caption);
    EXPECT_EQ(s.picture, expected.picture) << joined(s.picture) << "\nshould be\n" << joined(expected.picture);
    EXPECT_EQ(s.calculations, expected.calculations);
    EXPECT_EQ(s.messages, expected.messages) << joined(s.messages) << "\nshould be\n" << joined(expected.messages);
}

// The value buttons of a page that the student can press.
std::vector<int> valueButtons(TopicWindow& w) {
    std::vector<int> buttons;
    for (int i = 0; i < w.SelectButtonCount(); ++i)
        if (w.SelectButton(i).isVisibleTo(&w) && w.SelectButton(i).isEnabled()) buttons.push_back(i);
    return buttons;
}

// The first action button the page shows enabled, or -1.
int firstAction(TopicWindow& w) {
    for (int i = 0; i < w.TriggerCount(); ++i)
        if (w.Trigger(i).isVisibleTo(&w) && w.Trigger(i).isEnabled()) return i;
    return -1;
}

// Keys the keypad's kind refuses, typed one by one: the box stays empty.
QString refusedKeys(const InputForm& pad) {
    const ValueKind* kind = findValueKind(pad.Heading->text());
    QString keys;
    for (const QChar c : QStringLiteral(" xz@#~%?"))
        if (!filterTypedCharacter(kind, c)) keys += c;
    return keys;
}

void typeKeys(InputForm& pad, const QString& keys) {
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pad.InputValue, &press);
    }
}

class ClosedKeypad : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<Page> {
protected:
    // The page opened afresh on a fresh processor, with "1" typed into value
    // box `button` (nullptr where that button opens no keypad).
    static TopicWindow* withValueTyped(const Page& p, int button) {
        resetProcessorState();
        TopicWindow* w = open(p, 0);
        if (!w) return nullptr;
        QPointer<TopicWindow> window(w);
        InputForm* pad = pressValueButton(*w, button);
        if (!pad) return nullptr;
        typeAndConfirm(*pad, QStringLiteral("1"));
        // An entry that opens another window or closes this one leaves no
        // box to look at.
        if (!window || CurrentForm.data() != window.data()) return nullptr;
        platform::clearMsgBoxLog();
        return window.data();
    }
};

TEST_P(ClosedKeypad, LeavesTheBoxAndTheNextActionAsTheyWere) {
    const Page page = GetParam();
    TopicWindow* first = open(page, 0);
    ASSERT_NE(first, nullptr);
    const std::vector<int> buttons = valueButtons(*first);
    if (buttons.empty()) GTEST_SKIP() << "no value box on this page";
    for (const int button : buttons) {
        SCOPED_TRACE(pagedriver::pageName(page) + ", value button " + std::to_string(button));
        QPointer<TopicWindow> w = withValueTyped(page, button);
        if (!w) continue;
        const int action = firstAction(*w);
        const Shown before = shownBy(*w);
        for (const Closing closing : {Closing::Cancel, Closing::EmptyOk, Closing::RefusedKeysOnly}) {
            SCOPED_TRACE(std::string("closed by ") + closingName(closing));
            InputForm* pad = pressValueButton(*w, button);
            ASSERT_NE(pad, nullptr);
            switch (closing) {
            case Closing::Cancel: pad->Cancel->click(); break;
            case Closing::EmptyOk: pad->OK->click(); break;
            case Closing::RefusedKeysOnly: {
                const QString keys = refusedKeys(*pad);
                ASSERT_FALSE(keys.isEmpty());
                typeKeys(*pad, keys);
                ASSERT_EQ(pad->InputValue->text(), QString()) << "keys " << keys.toStdString();
                pad->OK->click();
                break;
            }
            }
            ASSERT_FALSE(w.isNull());
            EXPECT_FALSE(platform::isLoaded<InputForm>() && platform::instance<InputForm>().isShown());
            expectSame(shownBy(*w), before);
        }
        if (action < 0) continue;
        // The next action works on what the boxes show.
        SCOPED_TRACE("then " + w->Trigger(action).text().toStdString());
        w->Trigger(action).click();
        if (w.isNull() || CurrentForm.data() != w.data()) continue;
        const Shown afterClosings = shownBy(*w);
        QPointer<TopicWindow> again = withValueTyped(page, button);
        ASSERT_FALSE(again.isNull());
        again->Trigger(action).click();
        ASSERT_FALSE(again.isNull());
        expectSame(afterClosings, shownBy(*again));
    }
}

// The editors' value boxes: a value typed into each, then the keypad opened
// on it and closed without a value three ways; every box and the drawing
// stay as they were, and nothing is reported.
struct EditorBoxes {
    QString name;
    std::vector<QPushButton*> buttons;
    std::vector<QLabel*> labels;
    platform::PictureBox* picture = nullptr;
};

template <class Editor>
EditorBoxes boxesOf(Editor& e, const QString& name) {
    EditorBoxes b{name, {e.SelectButton.begin(), e.SelectButton.end()}, {e.InputLabel.begin(), e.InputLabel.end()}, e.Picture1};
    return b;
}

std::vector<QString> editorShown(const EditorBoxes& b) {
    std::vector<QString> shown;
    for (QLabel* label : b.labels) shown.push_back(label->text());
    for (const QString& t : testing_support::textsOf(*b.picture)) shown.push_back(t);
    for (const auto& call : platform::msgBoxLog()) shown.push_back(call.title + QStringLiteral(": ") + call.prompt);
    return shown;
}

class ClosedEditorKeypad : public editorpage::EditorPageFixture {};

TEST_F(ClosedEditorKeypad, LeavesEveryBoxAsItWas) {
    for (const char* editor : {"EquationEditor", "GraphEditor"}) {
        const QString name = QString::fromLatin1(editor);
        SCOPED_TRACE(name.toStdString());
        platform::Form* form = openEditor(name);
        ASSERT_NE(form, nullptr);
        EditorBoxes boxes;
        if (auto* equation = qobject_cast<EquationEditor*>(form)) boxes = boxesOf(*equation, name);
        else if (auto* graph = qobject_cast<GraphEditor*>(form)) boxes = boxesOf(*graph, name);
        ASSERT_NE(boxes.picture, nullptr);
        for (size_t i = 0; i < boxes.buttons.size(); ++i) {
            SCOPED_TRACE("value button " + std::to_string(i));
            boxes.buttons[i]->click();
            InputForm* pad = platform::loadedInstance<InputForm>();
            ASSERT_TRUE(pad && pad->isShown());
            typeAndConfirm(*pad, QStringLiteral("1"));
            platform::clearMsgBoxLog();
            const std::vector<QString> before = editorShown(boxes);
            for (const Closing closing : {Closing::Cancel, Closing::EmptyOk, Closing::RefusedKeysOnly}) {
                SCOPED_TRACE(std::string("closed by ") + closingName(closing));
                boxes.buttons[i]->click();
                pad = platform::loadedInstance<InputForm>();
                ASSERT_TRUE(pad && pad->isShown());
                if (closing == Closing::Cancel) pad->Cancel->click();
                else if (closing == Closing::RefusedKeysOnly) typeKeys(*pad, refusedKeys(*pad)), pad->OK->click();
                else pad->OK->click();
                EXPECT_EQ(editorShown(boxes), before) << joined(editorShown(boxes)) << "\nshould be\n" << joined(before);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ClosedKeypad, ::testing::ValuesIn(pagedriver::allPages(false)),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

}  // namespace keypadclosed_test
