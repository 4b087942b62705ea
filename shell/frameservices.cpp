#include "shell/frameservices.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/topicwindow.h"

#include <QPointer>
#include <QVariant>
#include <array>

namespace tavimo {

using platform::ignoreErrors;

namespace {

std::array<QPointer<QAction>, ToolbarButtonCount>& toolbarButtons() {
    static std::array<QPointer<QAction>, ToolbarButtonCount> buttons;
    return buttons;
}

// A size written to a control: negative sizes are an invalid property value.
void checkSize(double value) {
    if (value < 0) platform::raiseError(platform::err::InvalidPropertyValue);
}

bool stopForNonTopic() {
    bool stop = true;
    ignoreErrors([&] { stop = IsNotTopicForm(); });
    return stop;
}

// The windows whose names make IsNotTopicForm true.
const char* const NonTopicWindowNames[] = {"Plotform",    "Programming",    "GraphEditor",  "StatsEditor",
                                           "LogicEditor", "EquationEditor", "AlgebraEditor"};

// What SizeCalcbox keeps on a calculations surface: the height at the standard
// size it sized the surface from, and the surface's count of height writes
// just after.
constexpr char CalcboxBaseHeight[] = "tavimoCalcboxBaseHeight";
constexpr char CalcboxSizedWrites[] = "tavimoCalcboxSizedWrites";

// The height at the standard size: the one the caller set since the surface
// was last sized (even when it equals the scaled height), or else the kept one.
int calcboxBaseHeight(const platform::PictureBox& box) {
    const QVariant sizedWrites = box.property(CalcboxSizedWrites);
    if (sizedWrites.isValid() && sizedWrites.toULongLong() == box.heightWrites())
        return box.property(CalcboxBaseHeight).toInt();
    return box.height();
}

}  // namespace

void registerToolbarButtons(const std::vector<QAction*>& buttons) {
    auto& registered = toolbarButtons();
    for (size_t i = 0; i < registered.size(); ++i) registered[i] = i < buttons.size() ? buttons[i] : nullptr;
}

void setToolbarButtonVisible(int index, bool visible) {
    if (index < 1 || index > ToolbarButtonCount) return;
    if (QAction* a = toolbarButtons()[static_cast<size_t>(index - 1)]) a->setVisible(visible);
}

bool toolbarButtonVisible(int index) {
    if (index < 1 || index > ToolbarButtonCount) return false;
    QAction* a = toolbarButtons()[static_cast<size_t>(index - 1)];
    return a && a->isVisible();
}

void hideToolbarButtons() {
    for (int i = 1; i <= ToolbarButtonCount; ++i) setToolbarButtonVisible(i, false);
}

void ActivateTopic(std::int16_t mask) {
    if (TopicWidth == 0) {
        TopicWidth = StandardTopicWidth;
        TopicHeight = StandardTopicHeight;
    }
    // The pop-up text of a page that has gone does not stay over this one.
    ignoreErrors([] { closePopupOfAnotherPage(); });
    if (stopForNonTopic()) return;
    // A change of size runs the window's own Resize event (layout and redraw).
    ignoreErrors([] { CurrentForm->setWidth(TopicWidth); });
    ignoreErrors([] { CurrentForm->setHeight(TopicHeight); });
    LayoutTopicForm();
    // A picture whose size changed since its page was drawn shows the page
    // whole at the new size.
    ignoreErrors([] {
        TopicWindow& w = currentTopicWindow();
        const QSize drawnFor = w.Picture1->clearedSize();
        if (drawnFor.isValid() && drawnFor != w.Picture1->size()) w.results();
    });

    PrintEnabled = CopyEnabled = NotesEnabled = CalcEnabled = GraphEnabled = 0;
    int m = mask;
    if (m >= 32) m -= 32;  // bit 32 is dropped
    // Highest bit first, each taken off once found.
    struct Bit {
        int value;
        Flag* flag;
    };
    const Bit bits[] = {{GraphBit, &GraphEnabled}, {CalcBit, &CalcEnabled}, {NotesBit, &NotesEnabled},
                        {CopyBit, &CopyEnabled},   {PrintBit, &PrintEnabled}};
    for (const Bit& b : bits) {
        if (m >= b.value) {
            *b.flag = -1;
            m -= b.value;
        }
    }

    unloadSharedWindow(QStringLiteral("CalcForm"));
    unloadSharedWindow(QStringLiteral("Theory"));

    const Flag flags[] = {PrintEnabled, CopyEnabled, NotesEnabled, CalcEnabled, GraphEnabled};
    for (int i = 0; i < 5; ++i) setToolbarButtonVisible(i + 1, flags[i] != 0);
}

void LayoutTopicForm() {
    if (stopForNonTopic()) return;
    setToolbarButtonVisible(6, true);
    setToolbarButtonVisible(7, true);

    // Each step reaches the window afresh: a missing control fails that step only.
    auto window = [] { return &currentTopicWindow(); };
    bool panelShown = false;
    ignoreErrors([&] { panelShown = !window()->Panel3D1->isHidden(); });

    // The picture takes its final size in one step: without the button panel it
    // reaches 80 pixels further down than the panel's top would be. A size on
    // the way would be a size the page was never drawn for.
    auto setPictureSize = [&](int extraHeight) {
        ignoreErrors([&] {
            auto* w = window();
            const int h = w->ScaleHeight() - 100;
            checkSize(h);
            w->Picture1->resize(w->Picture1->width(), h + extraHeight);
        });
        ignoreErrors([&] {
            auto* w = window();
            const int wd = w->ScaleWidth() - 15;
            checkSize(wd);
            w->Picture1->resize(wd, w->Picture1->height());
        });
    };

    if (panelShown) {
        setPictureSize(0);
        ignoreErrors([&] { window()->Picture1->setScaleHeight(FontIncrement * 4 + 405); });
        ignoreErrors([&] { window()->Picture1->setScaleWidth(701); });
        ignoreErrors([&] {
            auto* w = window();
            w->Panel3D1->move(w->Panel3D1->x(), w->Picture1->height() + 20);
        });
        ignoreErrors([&] {
            auto* w = window();
            w->SSPanel1->move(w->SSPanel1->x(), w->Panel3D1->y());
        });
        ignoreErrors([&] {
            auto* w = window();
            w->SSPanel1->move(w->Panel3D1->x() + w->Panel3D1->width() + 10, w->SSPanel1->y());
        });
        ignoreErrors([&] {
            auto* w = window();
            const int width = w->ScaleWidth() - 23 - platform::CInt(w->Panel3D1->width());
            // A strip without room keeps its previous width.
            if (width <= 0) platform::raiseError(platform::err::InvalidPropertyValue);
            w->SSPanel1->resize(width, w->SSPanel1->height());
        });
    } else {
        setPictureSize(80);
        ignoreErrors([&] { window()->Picture1->setScaleHeight(420); });
        ignoreErrors([&] { window()->Picture1->setScaleWidth(701); });
    }
}

void SaveToolbarMask(std::int16_t slot) {
    if (!CurrentPicture) raiseShellError(shellerr::ObjectNotSet);
    CurrentPicture->setToolTip(QString());
    int mask = 0;
    if (PrintEnabled != 0) mask += PrintBit;
    if (CopyEnabled != 0) mask += CopyBit;
    if (NotesEnabled != 0) mask += NotesBit;
    if (CalcEnabled != 0) mask += CalcBit;
    if (GraphEnabled != 0) mask += GraphBit;
    ToolbarMask[slot] = mask;
}

void HideToolbarIfNoTopic() {
    if (platform::loadedFormCount() <= NonTopicFormCount) hideToolbarButtons();
}

void ShowValueButtons(std::int16_t count) {
    for (int i = 0; i < count; ++i) {
        ignoreErrors([&] { currentTopicWindow().SelectButton(i).setVisible(false); });
        ignoreErrors([&] { currentTopicWindow().InputLabel(i).setVisible(false); });
    }
    for (int i = 0; i <= LastValueIndex; ++i) {
        ignoreErrors([&] { currentTopicWindow().SelectButton(i).setVisible(true); });
        ignoreErrors([&] { currentTopicWindow().InputLabel(i).setVisible(true); });
    }
    LastValueIndex = 0;
}

void ShowTriggerButtons(Flag show0, Flag show1, Flag show2) {
    const Flag shows[] = {show0, show1, show2};
    for (int i = 0; i < 3; ++i) {
        const bool on = shows[i] != 0;
        ignoreErrors([&] { currentTopicWindow().Trigger(i).setEnabled(on); });
        ignoreErrors([&] { currentTopicWindow().Trigger(i).setVisible(on); });
    }
}

void ActivateEditorWindow() {
    ignoreErrors([] { closePopupOfAnotherPage(); });
    DrawYScale = 1;
    hideToolbarButtons();
}

bool IsNotTopicForm() {
    if (!CurrentForm) raiseShellError(shellerr::ObjectNotSet);
    const QString name = CurrentForm->objectName();
    for (const char* n : NonTopicWindowNames) {
        if (name == QLatin1String(n)) {
            HideToolbarIfNoTopic();
            return true;
        }
    }
    return false;
}

void SizeCalcbox() {
    platform::PictureBox* box = currentTopicWindow().Calcbox;
    if (!box) raiseShellError(shellerr::ObjectNotSet);
    const int base = calcboxBaseHeight(*box);
    if (FontIncrement < 1) {
        box->resize(449, base);
        box->setScaleHeight(base);
    } else {
        // Twice as high, with the caller's coordinates kept.
        box->resize(641, 2 * base);
        box->setScaleHeight(base);
        box->setScaleWidth(417);
    }
    box->setProperty(CalcboxBaseHeight, base);
    box->setProperty(CalcboxSizedWrites, QVariant::fromValue(box->heightWrites()));
}

void FitTopicSizeToScreen(int mainWindowHeight) {
    TopicWidth = StandardTopicWidth;
    TopicHeight = StandardTopicHeight;
    FontIncrement = 0;  // the steps count from the standard size
    const float h = static_cast<float>(mainWindowHeight);
    for (int step = 0; step < 5; ++step) {
        if (h * 0.75f < TopicHeight) break;
        TopicWidth = platform::CInt(TopicWidth * 1.2);
        TopicHeight = platform::CInt(TopicHeight * 1.18);
        FontIncrement += 1;
        if (FontIncrement == 1) FontIncrement = 2;
    }
}

}  // namespace tavimo
