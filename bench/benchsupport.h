#pragma once
// Shared start of the benchmarks that drive one page: the program's state
// after start-up at the standard size, and a contents position opened as a
// click on its tree node does.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/form.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"

namespace benchsupport {

inline platform::Form* openAtStandardSize(int position) {
    using namespace tavimo;
    resetLibraryState();
    resetShellState();
    installTopicWindows();
    setNonTopicFormBase(2);
    FontIncrement = 0;
    TopicWidth = StandardTopicWidth;
    TopicHeight = StandardTopicHeight;
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(position - 1));
    return CurrentForm.data();
}

}  // namespace benchsupport
