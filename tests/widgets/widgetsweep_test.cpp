// Every control of every window shows its text whole: every topic window of
// the contents and of the More Topics menu, the editors, the algebra editor,
// the BASIC window with its line entry, and the keypad, at the topic sizes
// the two screens the program is made for reach (a 1024 x 768 screen opens a
// topic at the first Scale Up step, a 1440 x 900 screen at the first too and
// its Scale Up takes it to the second), with every value box and table cell
// filled with the largest and then the most negative value it takes, and
// every result box with the longest result it shows. A control cuts its text
// where a row of it is wider than the control at its font, or its rows'
// letters, one over the other, taller than the control, whether the control
// wraps the text or not: labels (plain, wrapped or rich text), value boxes
// and table cells, panel captions, buttons, check boxes, line edits and
// each item of a combo box.
//
// The failure lists each finding as window, screen, state, control and text.
#include "app/topicwindows.h"
#include "editors/expression/equationeditor.h"
#include "editors/expression/grapheditor.h"
#include "editors/expression/logiceditor.h"
#include "editors/statistics/statseditor.h"
#include "platform/form.h"
#include "platform/services.h"
#include "programming/inputtextform.h"
#include "programming/programming.h"
#include "shell/frameservices.h"
#include "shell/inputform.h"
#include "shell/menucommands.h"
#include "shell/shellstate.h"
#include "shell/topicwindow.h"
#include "shell/valueentry.h"
#include "shell/valuekinds.h"
#include "tests/common/crowdedpages.h"
#include "tests/common/pagedriver.h"
#include "tests/common/quietraise.h"
#include "tests/common/widgetfit.h"
#include "tests/shell/zoomscreens.h"
#include "topics/algebra/algebraeditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace tavimo;

namespace widgetsweep_test {

using pagedriver::Page;
using pagedriver::pageName;

// ---- The screens ---------------------------------------------------------------
// The topic sizes the two screens reach: both open a topic at the first
// Scale Up step; Scale Up takes the 1440 x 900 screen to the second, and
// Scale Down either to the standard size.
struct Screen {
    const char* name;
    int zoomStep;
};
const Screen Screens[] = {{"either screen after Scale Down", 0}, {"1024 x 768", 1}, {"1440 x 900 after Scale Up", 2}};

void sizeTopicsFor(const Screen& screen) {
    FitTopicSizeToScreen(shelltest::zoomScreens()[static_cast<size_t>(screen.zoomStep)]);
}

// ---- Naming the controls ---------------------------------------------------------
// The controls of the editors carry no names of their own: the test gives each
// the name of its member, so a finding (and an entry of the to-do list) names
// one control.
template <class Array>
void nameEach(const Array& controls, const char* name) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]) controls[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
}

void nameOne(QWidget* control, const char* name) {
    if (control) control->setObjectName(QLatin1String(name));
}

void nameControls(QWidget& window) {
    if (auto* w = qobject_cast<KeypadEditor*>(&window)) {
        nameOne(w->EquationTextBox, "EquationTextBox");
        nameOne(w->Enter, "Enter");
        nameOne(w->Label1, "Label1");
        nameOne(w->Label5, "Label5");
        nameOne(w->Label3, "Label3");
        nameOne(w->Label4, "Label4");
        nameOne(w->Label2, "Label2");
        nameOne(w->Panel3D1, "Panel3D1");
        nameEach(w->SelectButton, "SelectButton");
        nameEach(w->InputLabel, "InputLabel");
    }
    if (auto* w = qobject_cast<GraphEditor*>(&window)) {
        nameOne(w->Combo1, "Combo1");
        nameOne(w->Combo2, "Combo2");
        nameOne(w->Check1, "Check1");
        nameOne(w->Check2, "Check2");
        nameEach(w->Label1, "Label1");
        nameEach(w->EquationTextBox, "EquationTextBox");
        nameEach(w->Label4, "Label4");
        nameEach(w->SelectButton, "SelectButton");
        nameEach(w->InputLabel, "InputLabel");
        nameEach(w->Clear, "Clear");
        nameOne(w->ReFreshButton, "ReFreshButton");
        nameOne(w->TextInputBox, "TextInputBox");
        nameOne(w->MoveTo, "MoveTo");
        nameOne(w->Examples, "Examples");
        nameOne(w->SSPanel1, "SSPanel1");
        nameOne(w->SSPanel2, "SSPanel2");
    }
    if (auto* w = qobject_cast<StatsEditor*>(&window)) {
        nameOne(w->Combo1, "Combo1");
        nameOne(w->Combo2, "Combo2");
        nameOne(w->Label1, "Label1");
        nameOne(w->Label2, "Label2");
        nameOne(w->Label9, "Label9");
        nameEach(w->Nlabel, "Nlabel");
        nameEach(w->Values, "Values");
        nameEach(w->Values1, "Values1");
        nameEach(w->Freq, "Freq");
        nameOne(w->SSPanel1, "SSPanel1");
        nameOne(w->SSPanel2, "SSPanel2");
    }
    if (auto* w = qobject_cast<AlgebraEditor*>(&window)) {
        nameOne(w->NotesButton, "NotesButton");
        nameOne(w->EditExpressionsButton, "EditExpressionsButton");
        nameEach(w->Command1, "Command1");
        nameEach(w->ExpressionTextBox, "ExpressionTextBox");
        nameEach(w->Label4, "Label4");
        nameEach(w->Label11, "Label11");
        nameOne(w->ReFreshButton, "ReFreshButton");
        nameEach(w->SelectButton, "SelectButton");
        nameEach(w->InputLabel, "InputLabel");
        nameOne(w->TextInputBox, "TextInputBox");
        nameOne(w->MoveTo, "MoveTo");
        nameEach(w->Clear, "Clear");
        nameOne(w->Panel3D1, "Panel3D1");
        nameOne(w->SSPanel1, "SSPanel1");
        nameOne(w->SSPanel2, "SSPanel2");
    }
    if (auto* w = qobject_cast<Programming*>(&window)) {
        nameOne(w->Combo1, "Combo1");
        nameOne(w->RunButton, "RunButton");
        nameOne(w->SSPanel1, "SSPanel1");
        nameOne(w->SSPanel2, "SSPanel2");
        nameOne(w->InputLabel, "InputLabel");
        for (const auto& [index, button] : w->StateMents)
            button->setObjectName(QStringLiteral("StateMents(%1)").arg(index));
        for (const auto& [index, button] : w->Functions)
            button->setObjectName(QStringLiteral("Functions(%1)").arg(index));
    }
    if (auto* w = qobject_cast<InputForm*>(&window)) {
        nameOne(w->Message, "Message");
        nameOne(w->Heading, "Heading");
        nameOne(w->InputValue, "InputValue");
        nameOne(w->OutputValue, "OutputValue");
        nameOne(w->OK, "OK");
        nameOne(w->Cancel, "Cancel");
        for (int i = 0; i < KeypadKeyCount; ++i) w->Digits(i).setObjectName(QStringLiteral("Digits(%1)").arg(i));
    }
    if (auto* w = qobject_cast<InputTextForm*>(&window)) {
        nameOne(w->Message, "Message");
        nameOne(w->InputValue, "InputValue");
        nameOne(w->Check1, "Check1");
        nameOne(w->OK, "OK");
        nameOne(w->Cancel, "Cancel");
        nameOne(w->Label1, "Label1");
    }
}

using widgetfit::controlName;

// ---- Findings and the to-do list ------------------------------------------------
struct Finding {
    QString window;   // the window's name, as the to-do list names it
    QString control;  // its control's name
    QString text;     // where, what and how wide
};

// The controls of `window` that cut their texts, each named after `owner`
// (the to-do list's window name) and `where` (screen and state).
void checkWindow(QWidget& window, const QString& owner, const QString& where, std::vector<Finding>& findings) {
    nameControls(window);
    for (const widgetfit::CutText& cut : widgetfit::cutTexts(window)) {
        const QString how = widgetfit::describe(cut);
        findings.push_back({owner, controlName(*cut.widget),
                            QStringLiteral("%1, %2: control %3 \"%4\" %5")
                                .arg(owner, where, controlName(*cut.widget), cut.text, how)});
    }
}

// Fails on every finding.
void report(const std::vector<Finding>& findings) {
    QString failing;
    for (const Finding& f : findings) failing += QStringLiteral("  ") + f.text + u'\n';
    EXPECT_TRUE(failing.isEmpty()) << "controls that cut their texts:\n" << failing.toStdString();
}

// ---- Entering values ----------------------------------------------------------------
// The keypad, when it is open.
InputForm* openPad() {
    auto* pad = platform::loadedInstance<InputForm>();
    return pad && pad->isShown() ? pad : nullptr;
}

// Types `entry` key by key into the open keypad.
void typeInto(InputForm& pad, const QString& entry) {
    for (const QChar c : entry) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(pad.InputValue, &press);
    }
}

// `press` opens the keypad for a box: its extreme entry is typed, the keypad
// checked as it shows the entry, and OK pressed. False when no keypad opened
// or the box takes no such entry (the keypad is cancelled).
bool enterExtreme(const std::function<void()>& press, bool negative, const QString& where,
                  std::vector<Finding>& findings) {
    press();
    InputForm* pad = openPad();
    if (!pad) return false;
    const std::optional<QString> entry = crowdedpages::extremeEntry(findValueKind(pad->Heading->text()), negative);
    if (!entry) {
        pad->Cancel->click();
        return false;
    }
    typeInto(*pad, *entry);
    checkWindow(*pad, QStringLiteral("InputForm"), where + QStringLiteral(", typing ") + *entry, findings);
    if (InputForm* still = openPad()) still->OK->click();
    return true;
}

// ---- Topic windows ----------------------------------------------------------------------
class TopicControls : public pagedriver::PageFixture, public ::testing::WithParamInterface<Page> {};

TEST_P(TopicControls, ShowTheirTextsWholeWithEveryBoxAtItsExtremes) {
    const Page& page = GetParam();
    const QString name = QString::fromStdString(pageName(page));
    std::vector<Finding> findings;
    for (const Screen& screen : Screens) {
        for (const bool negative : {false, true}) {
            TopicWindow* w = open(page, shelltest::zoomScreens()[static_cast<size_t>(screen.zoomStep)]);
            ASSERT_NE(w, nullptr) << name.toStdString() << " opens no topic window";
            const QString at = QLatin1String(screen.name);
            if (!negative) checkWindow(*w, name, at + QStringLiteral(", as it opens"), findings);
            QStringList values;
            for (int i = 0; i < w->SelectButtonCount(); ++i) {
                if (w->SelectButton(i).isHidden()) continue;
                const QString where = at + QStringLiteral(", value %1").arg(i);
                QPointer<TopicWindow> window = w;
                if (!enterExtreme([&] { window->SelectButton(i).click(); }, negative, where, findings)) continue;
                w = qobject_cast<TopicWindow*>(CurrentForm.data());
                if (!w) break;  // the entry closed the window
                values << QStringLiteral("%1 = %2").arg(i).arg(w->InputLabel(i).text());
            }
            if (w && !values.isEmpty())
                checkWindow(*w, name, at + QStringLiteral(", values ") + values.join(QStringLiteral(", ")), findings);
        }
    }
    report(findings);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, TopicControls, ::testing::ValuesIn(pagedriver::allPages(false)),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

// ---- The keypad ---------------------------------------------------------------------------
// Every value kind of the keypad, with its largest and its most negative
// entry typed: the heading, the entry, the preview and the keys whole.
class KeypadControls : public pagedriver::PageFixture {};

TEST_F(KeypadControls, ShowEveryKindsLongestEntryWhole) {
    std::vector<Finding> findings;
    for (const Screen& screen : Screens) {
        TopicWindow* w = open(pagedriver::allPages(false).front(),
                              shelltest::zoomScreens()[static_cast<size_t>(screen.zoomStep)]);
        ASSERT_NE(w, nullptr);
        for (const ValueKind& kind : valueKinds()) {
            for (const bool negative : {false, true}) {
                const std::optional<QString> entry = crowdedpages::extremeEntry(&kind, negative);
                if (!entry) continue;
                ShowInputPad(kind.heading, 0);
                InputForm* pad = openPad();
                ASSERT_NE(pad, nullptr) << kind.heading.toStdString();
                typeInto(*pad, *entry);
                checkWindow(*pad, QStringLiteral("InputForm"),
                            QStringLiteral("%1, %2 typing %3").arg(QLatin1String(screen.name), kind.heading, *entry),
                            findings);
                pad->Cancel->click();
            }
        }
    }
    report(findings);
}

// ---- The editors ------------------------------------------------------------------------------
class EditorControls : public pagedriver::PageFixture {
protected:
    // The window of the Editors and Programming menu of that name, opened as
    // the menu opens it.
    static platform::Form* openEditor(const QString& name, const Screen& screen) {
        freshStart();
        sizeTopicsFor(screen);
        for (const EditorWindowEntry& e : editorWindowTable()) {
            if (e.name != name || !e.factory) continue;
            platform::Form* window = e.factory();
            window->show();
            window->Form_Activate();
            return window;
        }
        return nullptr;
    }

    // Every value button of `buttons` pressed in turn, its extreme typed.
    template <class Buttons>
    static void fillValues(const Buttons& buttons, bool negative, const QString& where, std::vector<Finding>& findings) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            QPointer<QAbstractButton> b = buttons[i];
            if (!b || b->isHidden() || !b->isEnabled()) continue;
            enterExtreme([&] { b->click(); }, negative, where + QStringLiteral(", value %1").arg(i), findings);
        }
    }

    // A value editor as it opens, with every value at its extreme, and with
    // each of the longest results `enter` puts in its result boxes.
    template <class Buttons>
    static void sweepValuesAndResults(QWidget& w, const Buttons& buttons, const QString& name, const QString& at,
                                      bool negative, std::vector<Finding>& findings,
                                      const std::function<void(const char*)>& enter);
};

// Expressions whose results are the longest numbers the script engine
// writes: fifteen significant figures with a sign, a point and an exponent.
const char* const LongResults[] = {"-1/7*10^-300", "-1/3", "-12345678.90123*123456789012345", "1/3"};

template <class Buttons>
void EditorControls::sweepValuesAndResults(QWidget& w, const Buttons& buttons, const QString& name, const QString& at,
                                           bool negative, std::vector<Finding>& findings,
                                           const std::function<void(const char*)>& enter) {
    if (!negative) checkWindow(w, name, at + QStringLiteral(", as it opens"), findings);
    fillValues(buttons, negative, at, findings);
    checkWindow(w, name, at + QStringLiteral(", every value at its extreme"), findings);
    for (const char* expression : LongResults) {
        enter(expression);
        checkWindow(w, name, at + QStringLiteral(", results of ") + QLatin1String(expression), findings);
    }
}

TEST_F(EditorControls, TheEquationAndLogicEditorsShowTheirValuesWhole) {
    std::vector<Finding> findings;
    for (const char* editor : {"EquationEditor", "LogicEditor"}) {
        const QString name = QLatin1String(editor);
        for (const Screen& screen : Screens) {
            for (const bool negative : {false, true}) {
                auto* w = qobject_cast<KeypadEditor*>(openEditor(name, screen));
                ASSERT_NE(w, nullptr) << editor;
                const QString at = QLatin1String(screen.name);
                sweepValuesAndResults(*w, w->SelectButton, name, at, negative, findings, [&](const char* e) {
                    w->EquationTextBox->setText(QLatin1String(e));
                    w->Enter->click();
                });
            }
        }
    }
    report(findings);
}

TEST_F(EditorControls, TheGraphEditorShowsItsValuesWhole) {
    std::vector<Finding> findings;
    const QString name = QStringLiteral("GraphEditor");
    for (const Screen& screen : Screens) {
        for (const bool negative : {false, true}) {
            auto* w = qobject_cast<GraphEditor*>(openEditor(name, screen));
            ASSERT_NE(w, nullptr);
            const QString at = QLatin1String(screen.name);
            sweepValuesAndResults(*w, w->SelectButton, name, at, negative, findings, [&](const char* e) {
                for (QLineEdit* box : w->EquationTextBox) box->setText(QLatin1String(e));
                w->ReFreshButton->click();
            });
            // The edit frame in place of the chart.
            w->Examples->click();
            checkWindow(*w, name, at + QStringLiteral(", editing"), findings);
        }
    }
    report(findings);
}

TEST_F(EditorControls, TheStatisticsEditorsCellsShowTheirValuesWhole) {
    std::vector<Finding> findings;
    const QString name = QStringLiteral("StatsEditor");
    for (const Screen& screen : Screens) {
        for (int kind = 0; kind < StatsEditor::KindCount; ++kind) {
            for (const bool negative : {false, true}) {
                auto* w = qobject_cast<StatsEditor*>(openEditor(name, screen));
                ASSERT_NE(w, nullptr);
                w->Combo1->setCurrentIndex(kind);
                w->Combo1_Click(kind);
                // Every row in use.
                w->Combo2->setCurrentIndex(w->Combo2->count() - 1);
                w->Combo2_Click(w->Combo2->count() - 1);
                nameControls(*w);
                const QString at = QStringLiteral("%1, kind %2").arg(QLatin1String(screen.name)).arg(kind);
                if (!negative) checkWindow(*w, name, at + QStringLiteral(", as it opens"), findings);
                for (int row = 0; row < StatsEditor::Rows; ++row) {
                    for (const auto* column : {&w->Values, &w->Values1, &w->Freq}) {
                        QPointer<StatsCell> cell = (*column)[static_cast<size_t>(row)];
                        if (!cell || !cell->isVisibleTo(w)) continue;
                        enterExtreme([&] { cell->click(); }, negative,
                                     at + QStringLiteral(", cell %1").arg(cell->objectName()), findings);
                    }
                }
                checkWindow(*w, name, at + QStringLiteral(", every cell at its extreme"), findings);
            }
        }
    }
    report(findings);
}

TEST_F(EditorControls, TheAlgebraEditorShowsItsValuesAndResultsWhole) {
    std::vector<Finding> findings;
    const QString name = QStringLiteral("AlgebraEditor");
    for (const Screen& screen : Screens) {
        for (const bool negative : {false, true}) {
            TopicWindow* topic = open({pagedriver::PageKind::Unlisted, QStringLiteral("Algebra0"), 0, 0},
                                      shelltest::zoomScreens()[static_cast<size_t>(screen.zoomStep)]);
            ASSERT_NE(topic, nullptr);
            topic->Trigger(0).click();
            auto* w = platform::loadedInstance<AlgebraEditor>();
            ASSERT_NE(w, nullptr);
            const QString at = QLatin1String(screen.name);
            sweepValuesAndResults(*w, w->SelectButton, name, at, negative, findings, [&](const char* e) {
                for (QLineEdit* box : w->ExpressionTextBox) box->setText(QLatin1String(e));
                w->ReFreshButton->click();
            });
        }
    }
    report(findings);
}

TEST_F(EditorControls, TheBasicWindowAndItsLineEntryShowTheirTextsWhole) {
    std::vector<Finding> findings;
    const QString name = QStringLiteral("Programming");
    for (const Screen& screen : Screens) {
        auto* w = qobject_cast<Programming*>(openEditor(name, screen));
        ASSERT_NE(w, nullptr);
        const QString at = QLatin1String(screen.name);
        checkWindow(*w, name, at + QStringLiteral(", as it opens"), findings);
        // Each statement button's line entry, with its word entered.
        for (const auto& [index, button] : w->StateMents) {
            if (button->isHidden()) continue;
            button->click();
            auto* entry = platform::loadedInstance<InputTextForm>();
            if (entry && entry->isShown()) {
                checkWindow(*entry, QStringLiteral("InputTextForm"),
                            at + QStringLiteral(", statement %1 (%2)").arg(index).arg(entry->InputValue->text()), findings);
                entry->Cancel->click();
            }
        }
        checkWindow(*w, name, at + QStringLiteral(", after the statements"), findings);
        // Each sample program chosen from the list.
        for (int item = 1; item < w->Combo1->count(); ++item) {
            w->Combo1->setCurrentIndex(item);
            w->chooseSample(item);
            checkWindow(*w, name, at + QStringLiteral(", sample ") + w->Combo1->itemText(item), findings);
        }
    }
    report(findings);
}

// ---- Planted cuts ---------------------------------------------------------------------------
// Controls made too narrow for what they hold, each in a window as the
// student opens it: the sweep names each of them, and only it. A box that
// writes a long value smaller or on two rows still cuts it in a box a few
// pixels wide.
struct Plant {
    const char* name;
    const char* window;   // as the findings name it
    const char* control;  // the planted control
    // Opens the window and plants the cut; the window to sweep.
    std::function<QWidget*()> plant;
};

QWidget* narrowed(QWidget* control, int width) {
    control->setFixedWidth(width);
    return control->window();
}

class PlantedCuts : public EditorControls, public ::testing::WithParamInterface<Plant> {
public:
    // What the plants open their windows with.
    using EditorControls::open;
    using EditorControls::openEditor;
};

TEST_P(PlantedCuts, AreFoundAndNamed) {
    const Plant& p = GetParam();
    QWidget* window = p.plant();
    ASSERT_NE(window, nullptr);
    std::vector<Finding> findings;
    checkWindow(*window, QLatin1String(p.window), QStringLiteral("planted"), findings);
    ASSERT_FALSE(findings.empty()) << "the planted control is not found";
    for (const Finding& f : findings)
        EXPECT_EQ(f.control, QLatin1String(p.control)) << "only the planted control: " << f.text.toStdString();
}

const Plant Plants[] = {
    {"StatisticsCell", "StatsEditor", "Values1(3)",
     [] {
         auto* w = qobject_cast<StatsEditor*>(PlantedCuts::openEditor(QStringLiteral("StatsEditor"), Screens[1]));
         if (!w) return static_cast<QWidget*>(nullptr);
         w->Combo1->setCurrentIndex(StatsEditor::GroupedPolygon);
         w->Combo1_Click(StatsEditor::GroupedPolygon);
         w->Values1[3]->setText(QStringLiteral("1000000"));
         return narrowed(w->Values1[3], 8);
     }},
    {"AlgebraResultBox", "AlgebraEditor", "Label4(2)",
     [] {
         TopicWindow* topic = PlantedCuts::open({pagedriver::PageKind::Unlisted, QStringLiteral("Algebra0"), 0, 0},
                                                            shelltest::zoomScreens()[1]);
         if (!topic) return static_cast<QWidget*>(nullptr);
         topic->Trigger(0).click();
         auto* w = platform::loadedInstance<AlgebraEditor>();
         if (!w) return static_cast<QWidget*>(nullptr);
         w->ExpressionTextBox[2]->setText(QStringLiteral("1/3"));
         w->ReFreshButton->click();
         return narrowed(w->Label4[2], 8);
     }},
    {"EquationResultBox", "EquationEditor", "Label4",
     [] {
         auto* w = qobject_cast<KeypadEditor*>(PlantedCuts::openEditor(QStringLiteral("EquationEditor"), Screens[1]));
         if (!w) return static_cast<QWidget*>(nullptr);
         w->EquationTextBox->setText(QStringLiteral("-1/3"));
         w->Enter->click();
         return narrowed(w->Label4, 8);
     }},
    {"KeypadPreview", "InputForm", "OutputValue",
     [] {
         TopicWindow* topic = PlantedCuts::open(pagedriver::allPages(false).front(), shelltest::zoomScreens()[1]);
         if (!topic) return static_cast<QWidget*>(nullptr);
         ShowInputPad(QStringLiteral("Resistance."), 0);
         InputForm* pad = openPad();
         if (!pad) return static_cast<QWidget*>(nullptr);
         typeInto(*pad, QStringLiteral("4700000"));
         return narrowed(pad->OutputValue, 8);
     }},
    {"ComboItem", "GraphEditor", "Combo1",
     [] {
         auto* w = qobject_cast<GraphEditor*>(PlantedCuts::openEditor(QStringLiteral("GraphEditor"), Screens[1]));
         if (!w) return static_cast<QWidget*>(nullptr);
         return narrowed(w->Combo1, 40);
     }},
    {"PanelCaption", "GraphEditor", "SSPanel2",
     [] {
         auto* w = qobject_cast<GraphEditor*>(PlantedCuts::openEditor(QStringLiteral("GraphEditor"), Screens[1]));
         if (!w) return static_cast<QWidget*>(nullptr);
         w->SSPanel2->setFixedHeight(w->SSPanel2->height() - 8);
         return static_cast<QWidget*>(w);
     }},
    {"BoundedEntry", "InputForm", "InputValue",
     [] {
         TopicWindow* topic = PlantedCuts::open(pagedriver::allPages(false).front(), shelltest::zoomScreens()[1]);
         if (!topic) return static_cast<QWidget*>(nullptr);
         ShowInputPad(QStringLiteral("Resistance."), 0);
         InputForm* pad = openPad();
         if (!pad) return static_cast<QWidget*>(nullptr);
         typeInto(*pad, QStringLiteral("4700"));
         return narrowed(pad->InputValue, 24);
     }},
};

INSTANTIATE_TEST_SUITE_P(Sweep, PlantedCuts, ::testing::ValuesIn(Plants),
                         [](const ::testing::TestParamInfo<Plant>& info) { return std::string(info.param.name); });

// ---- Planted cuts of rows ------------------------------------------------------------------
// A label or button alone in a small window, cut across or down on one of
// its rows: the sweep names it, and the same control given the room its
// text needs is no finding.
struct RowPlant {
    const char* name;
    bool down;  // cut down (its letters taller than the control), else across
    // Makes the control in `window`, cut.
    std::function<QWidget*(QWidget& window)> plant;
};

// Room for the control's text: as wide as its widest word or row and as
// high as its rows at that width, a few pixels to spare.
void giveRoom(QWidget& control) {
    auto* found = qobject_cast<QLabel*>(&control);
    if (!found) {
        control.resize(control.sizeHint() + QSize(4, 4));
        return;
    }
    QLabel& label = *found;
    const QSize hint = label.sizeHint();
    int width = hint.width();
    if (label.wordWrap()) {
        QString plain = label.text();
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        const QFontMetrics m(label.font());
        for (const QString& word : plain.split(u' ')) width = std::max(width, m.horizontalAdvance(word) + 8);
    }
    const int height = label.wordWrap() ? label.heightForWidth(width) : hint.height();
    label.resize(width + 4, height + 4);
}

const RowPlant RowPlants[] = {
    {"WideUnbrokenFigureInAWrappedLabel", false,
     [](QWidget& window) {
         // A row that wraps: the figure is one word, four times the label's width.
         auto* label = new QLabel(QStringLiteral("Total 1234567890123456789012345678 bytes"), &window);
         label->setWordWrap(true);
         const int width = QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("1234567890123456789012345678")) / 4;
         label->resize(width, label->heightForWidth(width) + 40);
         return label;
     }},
    {"OneRowLabelTooShortForItsFont", true,
     [](QWidget& window) {
         auto* label = new QLabel(QStringLiteral("Value"), &window);
         QFont font = label->font();
         font.setPixelSize(22);
         label->setFont(font);
         label->resize(label->sizeHint().width() + 20, 6);
         return label;
     }},
    {"RichTextLabelTooNarrow", false,
     [](QWidget& window) {
         auto* label = new QLabel(QStringLiteral("<b>Carry</b> out of the <i>eighth</i> bit"), &window);
         label->setTextFormat(Qt::RichText);
         label->resize(label->sizeHint().width() / 2, label->sizeHint().height() + 10);
         return label;
     }},
    {"WrappedRichTextLabelTooShort", true,
     [](QWidget& window) {
         auto* label = new QLabel(QStringLiteral("<b>Note.</b> A carry out of the eighth bit sets the carry flag, "
                                                 "and the sum keeps its lower eight bits."),
                                  &window);
         label->setTextFormat(Qt::RichText);
         label->setWordWrap(true);
         label->resize(120, label->heightForWidth(120) / 2);
         return label;
     }},
    {"ButtonTooShortForItsCaption", true,
     [](QWidget& window) {
         auto* button = new QPushButton(QStringLiteral("Calculate"), &window);
         button->resize(button->sizeHint().width() + 20, 8);
         return button;
     }},
};

class PlantedRowCuts : public ::testing::TestWithParam<RowPlant> {};

TEST_P(PlantedRowCuts, AreFoundAndNamed) {
    const RowPlant& p = GetParam();
    QWidget window;
    window.resize(800, 400);
    QWidget* control = p.plant(window);
    control->setObjectName(QLatin1String(p.name));
    std::vector<Finding> findings;
    checkWindow(window, QStringLiteral("Fixture"), QStringLiteral("planted"), findings);
    ASSERT_FALSE(findings.empty()) << "the planted cut is not found";
    bool named = false;
    for (const widgetfit::CutText& cut : widgetfit::cutTexts(window)) {
        EXPECT_EQ(cut.widget, control) << "only the planted control: " << widgetfit::describe(cut).toStdString();
        named = named || cut.tooHigh == p.down;
    }
    EXPECT_TRUE(named) << "the control is not found cut " << (p.down ? "down" : "across");
    for (const Finding& f : findings) EXPECT_EQ(f.control, QLatin1String(p.name)) << f.text.toStdString();

    // The same control with room for its text is whole.
    giveRoom(*control);
    findings.clear();
    checkWindow(window, QStringLiteral("Fixture"), QStringLiteral("given room"), findings);
    report(findings);
}

INSTANTIATE_TEST_SUITE_P(Sweep, PlantedRowCuts, ::testing::ValuesIn(RowPlants),
                         [](const ::testing::TestParamInfo<RowPlant>& info) { return std::string(info.param.name); });

}  // namespace widgetsweep_test
