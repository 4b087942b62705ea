#pragma once
// The base of every topic window: the standard controls that the shell's frame
// services and the drawing library reach by name, the common events, and the
// three public operations the shell calls on CurrentForm.
//
//   Picture1     the drawing surface, filling the window
//   Calcbox      the hidden calculations surface
//   Panel3D1     the button panel (value and action buttons)
//   SSPanel1     the caption strip beside the button panel
//   SelectButton(i), InputLabel(i)   value buttons and their value labels
//   Trigger(i)   action buttons
//
// Control arrays are indexed from 0; a window has as many elements as its
// frame options ask for, and reaching for a missing element raises the
// classic "control array element does not exist" error, which the frame
// services skip.
//
// The base runs the events and the topic protocol in their fixed order; a
// window only adds its own content through the hooks below:
//
//   Load          WindowTitle, SuppressLabelChange = -1, loadWindow(), Proc_1
//   Activate      UnitStyle = 0, CurrentForm, ActivateTopic(ToolbarMask(slot)), activated()
//   Deactivate    Timer1 and Timer2 disabled (when the window has them), deactivated()
//   Resize        CurrentForm, LayoutTopicForm, results
//   QueryUnload   HideToolbarIfNoTopic; closing is never refused
//   Picture1      Click hides the notes and calculations windows
//   SelectButton  opens the keypad with the heading valueHeading() gives
//   InputLabel    Change: takeEnteredValue(), then redrawAfterEntry()
//   Trigger       Click: triggerAction(), then results when it asks for it
//
//   Proc_1        show, CurrentForm, then with errors ignored step by step:
//                 restoreDefaults(), CurrentPicture, toolbar flags,
//                 setUpSubTopic(), SaveToolbarMask, ActivateTopic,
//                 ShowValueButtons, results
//   results       clear the surfaces, set the drawing values, drawPage(),
//                 put the drawing values back, fill the caption strip
//   TheoryButton  notes caption, TheoryText1..4 emptied, fillNotes()
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "shell/panel3d.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavimo {

// Classic error numbers the shell raises for missing objects and controls.
namespace shellerr {
constexpr int ObjectNotSet = 91;
constexpr int NoSuchControl = 340;
constexpr int NotSupported = 438;
}  // namespace shellerr
[[noreturn]] void raiseShellError(int number);

struct TopicFrameOptions {
    // Where the three action buttons sit in the button panel.
    enum class TriggerLayout {
        RightToLeft,  // Trigger(0) far right of the lower row, then leftwards
        LeftToRight,  // Trigger(0), Trigger(1) on the lower row, Trigger(2) above Trigger(1)
    };
    int valueButtons = 4;  // SelectButton/InputLabel pairs
    int triggers = 3;      // Trigger buttons (at most 3 are placed by the layouts)
    TriggerLayout triggerLayout = TriggerLayout::RightToLeft;
    bool buttonPanel = true;  // Panel3D1 shown

    // The window's upper-case title, the first half of every page caption.
    // Every topic window has one. A window without a title (a stand-in in
    // tests) keeps the controls and the protocol operations, but the base
    // handles none of its events.
    QString title;
    // DrawXOffset and DrawYScale while a page draws (pageXOffset() may give a
    // sub-topic an offset of its own) ...
    std::int16_t drawXOffset = 0;
    float drawYScale = 1.28f;
    // ... and what results leaves afterwards; no value leaves the offset as
    // the page left it.
    std::optional<std::int16_t> xOffsetAfterPage = std::int16_t(0);
    float yScaleAfterPage = 1.28f;
    // results clears Calcbox before Picture1 (windows with worked calculations).
    bool clearsCalcbox = false;
    // Proc_1 sets DrawXOffset to 0 beside CurrentPicture.
    bool proc1ResetsXOffset = false;
    // The action buttons make Picture1 the CurrentPicture before their action.
    bool triggerSetsPicture = false;
    // Proc_1 shows the value buttons through ShowValueButtons (windows whose
    // pages choose their value buttons themselves turn this off).
    bool proc1ShowsValueButtons = true;
    // The two clock-pulse timers of the animated sequential windows: Timer1
    // (200 ms) and Timer2 (500 ms), disabled at load and both disabled when
    // the window is deactivated, so that a pending pulse is dropped.
    bool pulseTimers = false;
};

class TopicWindow : public platform::Form {
    Q_OBJECT
public:
    // `name` is the window's Name, the text the shell compares window names with.
    TopicWindow(const QString& name, std::int16_t slot, const TopicFrameOptions& options = {});

    QString Name() const { return objectName(); }

    // The window's fixed slot in SubTopic and ToolbarMask.
    std::int16_t TopicSlot;
    // The window's upper-case title, set when it loads.
    QString WindowTitle;

    // ---- The topic protocol -------------------------------------------------
    // Open or reset the window on the sub-topic SubTopic holds at its slot.
    virtual void Proc_1();
    // Redraw the current sub-topic.
    virtual void results();
    // Fill the notes window's caption and TheoryText1..4 for the current sub-topic.
    virtual void TheoryButton();

    // ---- Events -------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    bool Form_QueryUnload(int unloadMode) override;
    virtual void Picture1_Click();
    virtual void SelectButton_Click(int index);
    // A value label's caption was written (by the keypad or the range limiter),
    // even when the text did not change.
    virtual void InputLabel_Change(int index);
    virtual void Trigger_Click(int index);

    // ---- Controls -----------------------------------------------------------
    platform::PictureBox* Picture1;
    platform::PictureBox* Calcbox;
    Panel3D* Panel3D1;
    Panel3D* SSPanel1;

    QPushButton& SelectButton(int index) const;
    QLabel& InputLabel(int index) const;
    QPushButton& Trigger(int index) const;
    // The clock-pulse timers (null unless the options ask for them); the
    // window gives each its onTimer handler.
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    static constexpr int Timer1Interval = 200;
    static constexpr int Timer2Interval = 500;

    int SelectButtonCount() const { return static_cast<int>(m_selectButtons.size()); }
    int TriggerCount() const { return static_cast<int>(m_triggers.size()); }

    // The sub-topic SubTopic holds at the window's slot.
    int currentSubTopic() const;
    const TopicFrameOptions& frameOptions() const { return m_options; }

    // Design size of a topic window (twips); activation gives it TopicWidth x TopicHeight.
    static constexpr int DesignWidth = 10785;
    static constexpr int DesignHeight = 7530;

protected:
    // ---- What a window adds -------------------------------------------------
    // Load: the window's own tables and first values, before the first Proc_1.
    virtual void loadWindow() {}
    // Proc_1: the defaults of the window's values.
    virtual void restoreDefaults() {}
    // Proc_1: the toolbar's calculations and graph buttons for a sub-topic.
    virtual bool offersCalculations(int /*subTopic*/) const { return false; }
    virtual bool offersGraph(int /*subTopic*/) const { return false; }
    // Proc_1: captions of the buttons and labels, ShowTriggerButtons and
    // LastValueIndex of the sub-topic.
    virtual void setUpSubTopic(int /*subTopic*/) {}
    // results: DrawXOffset while the page of a sub-topic draws.
    virtual std::int16_t pageXOffset(int /*subTopic*/) const { return m_options.drawXOffset; }
    // results: the page of a sub-topic; a number without a page draws nothing.
    virtual void drawPage(int /*subTopic*/) {}
    // TheoryButton: the note paragraphs of a sub-topic.
    virtual void fillNotes(int /*subTopic*/) {}
    // SelectButton: the keypad heading of a value button; nothing keeps the
    // heading of the previous use.
    virtual std::optional<QString> valueHeading(int /*subTopic*/, int /*index*/) { return std::nullopt; }
    // InputLabel Change: store (and bound) the value the keypad hands over.
    virtual void takeEnteredValue(int /*subTopic*/, int /*index*/) {}
    // The keypad's preview: what value box `index` will show once
    // takeEnteredValue has taken `entry` (as KeypadEntryText() gives it), the
    // keypad having written `written` into it; nothing where the page refuses
    // the entry. A page that bounds an entry, refuses one or writes the value
    // in its own form answers from the rule takeEnteredValue keeps.
    // By default a page that keeps its entry state (keptEntryState) is tried:
    // takeEnteredValue runs silently on the entry and the state is put back;
    // any other page shows the keypad's text.
    virtual std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written);
    // The state takeEnteredValue may change on a sub-topic, kept: the function
    // returned puts it back. Nothing where the page does not keep it.
    virtual std::function<void()> keptEntryState(int /*subTopic*/) { return {}; }
    // InputLabel Change: the redraw after an entry.
    virtual void redrawAfterEntry(int /*subTopic*/, int /*index*/) { results(); }
    // Trigger: the action of an action button; true redraws the page after it.
    virtual bool triggerAction(int /*subTopic*/, int /*index*/) { return true; }
    // Activate and Deactivate: timers of animated windows.
    virtual void activated() {}
    virtual void deactivated() {}

    // ---- Helpers for the pages -------------------------------------------
    // How a table of note paragraphs is written.
    enum class NoteCoding { Latin1, Utf8 };
    // fillNotes: TheoryText1, TheoryText2, ... from the paragraphs of a
    // sub-topic's note (a table may hold fewer than four); a null paragraph
    // leaves its text as it is.
    template <std::size_t N>
    void setNotes(const char* const (&paragraphs)[N], NoteCoding coding) {
        static_assert(N <= 4, "a note has at most four paragraphs");
        setNoteTexts(paragraphs, static_cast<int>(N), coding == NoteCoding::Latin1 ? &latin1Note : &utf8Note);
    }
    // The same with a window's own decoding (signs put in for markers).
    template <std::size_t N>
    void setNotes(const char* const (&paragraphs)[N], QString (*decode)(const char*)) {
        static_assert(N <= 4, "a note has at most four paragraphs");
        setNoteTexts(paragraphs, static_cast<int>(N), decode);
    }
    // The same for a table written in UTF-16.
    void setNotes(const char16_t* const (&paragraphs)[4]);
    // The window caption of a page: WindowTitle, a colon, three blanks, the title.
    void setPageCaption(const QString& pageTitle);
    // Runs `draw` on a scratch copy of CurrentPicture (same size, scale and
    // DrawXOffset) and returns the scratch surface's CurrentX afterwards: the
    // way to measure a text or figure before placing it, without a trace on
    // the picture.
    double measureCurrentX(const std::function<void()>& draw);
    // The width PrintText gives a text.
    int measureTextWidth(const QString& text, int size, int bold);
    // Worked calculations: Calcbox becomes `height` pixels high (at the
    // standard size) and CurrentPicture, SizeCalcbox fits it to the zoom step,
    // and `sheet` draws on it at DrawXOffset 0 and DrawYScale 1. A sheet whose
    // texts reach past the right edge is drawn again on a surface widened to
    // hold them, so that no column is cut off.
    void drawWorkedSheet(int height, const std::function<void()>& sheet);

private:
    static QString latin1Note(const char* paragraph);
    static QString utf8Note(const char* paragraph);
    void setNoteTexts(const char* const* paragraphs, int count, QString (*decode)(const char*));

    // A value button's click, taken once the window is the active one.
    void valueButtonClicked(int index);
    void takeClickAfterActivation();

    TopicFrameOptions m_options;
    bool m_frameEvents;  // the base handles the events (a window with a title)
    std::vector<QPushButton*> m_selectButtons;
    std::vector<QLabel*> m_inputLabels;
    std::vector<QPushButton*> m_triggers;
    platform::PictureBox* m_scratch = nullptr;
    std::optional<double> m_sheetScaleWidth;  // Calcbox's scale before a sheet widened it
    std::optional<int> m_clickAfterActivation;  // value button waiting for the activation
    QMetaObject::Connection m_activationWait;
    QTimer* m_activationTimer = nullptr;
};

// CurrentForm as a topic window: error 91 when there is none, 438 when the
// current window does not offer the topic protocol.
TopicWindow& currentTopicWindow();
// The same for any window.
TopicWindow& asTopicWindow(platform::Form* form);

}  // namespace tavimo
