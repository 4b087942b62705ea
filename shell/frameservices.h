#pragma once
// The services with which topic windows and editors keep their frame and the
// main window's toolbar in step. They act on CurrentForm and on the toolbar
// that the main window registers.
#include "platform/classic.h"

#include <QAction>
#include <cstdint>
#include <vector>

namespace tavimo {

// Toolbar buttons 1..7 (Print, Copy, Topic notes, Show calculations, Show
// graph, Scale Down, Scale Up). Without a registered toolbar the calls below
// do nothing.
constexpr int ToolbarButtonCount = 7;
void registerToolbarButtons(const std::vector<QAction*>& buttons);  // index 0 is button 1
void setToolbarButtonVisible(int index, bool visible);
bool toolbarButtonVisible(int index);
// Hides buttons 1 to 7, in index order.
void hideToolbarButtons();

// Applies the size, the layout and toolbar buttons 1 to 5 of a topic window on
// its activation. Every step runs with errors ignored.
void ActivateTopic(std::int16_t mask);
// Places Picture1, Panel3D1 and SSPanel1 in CurrentForm and sets the drawing
// scale of Picture1. Every step runs with errors ignored.
void LayoutTopicForm();
// Stores the five toolbar flags of CurrentForm as a mask at the slot, after
// clearing the tooltip of CurrentPicture. Raises a subscript error for a slot
// outside 0..137.
void SaveToolbarMask(std::int16_t slot);
// Hides toolbar buttons 1 to 7 when no topic window is left loaded.
void HideToolbarIfNoTopic();
// Hides value button/label pairs 0..count-1, shows pairs 0..LastValueIndex,
// then sets LastValueIndex to 0.
void ShowValueButtons(std::int16_t count);
// Enables and shows (or disables and hides) Trigger(0), Trigger(1), Trigger(2).
void ShowTriggerButtons(platform::Flag show0, platform::Flag show1, platform::Flag show2);
// Activation of an editor, the BASIC window or the contents window.
void ActivateEditorWindow();
// True (after HideToolbarIfNoTopic) when CurrentForm is the graph window, the
// BASIC window or an editor. Raises "object not set" without a CurrentForm.
bool IsNotTopicForm();
// Width, height and drawing scale of CurrentForm's Calcbox for the current zoom
// step. The height comes from the height at the standard size: the one the
// caller set on the Calcbox since its last sizing, or else the one this service
// kept then. Calling it again gives the same size at every zoom step.
void SizeCalcbox();
// Topic-window size and zoom step from the main window's outer height (twips),
// counted from the standard size and zoom step 0.
void FitTopicSizeToScreen(int mainWindowHeight);

}  // namespace tavimo
