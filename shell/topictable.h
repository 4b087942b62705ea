#pragma once
// The table of topic windows that the contents window opens: for each of the
// 33 contents groups the window's name and slot, the group's first and last
// contents position, and a factory. The shell never names a topic window
// class; app/ fills this table, and a window that has no factory yet opens
// nothing.
#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace tavimo {

class TopicWindow;

// Returns the window's default instance, creating and loading it on first use.
using TopicWindowFactory = std::function<TopicWindow*()>;

struct TopicWindowEntry {
    QString name;
    std::int16_t slot = 0;
    int group = 0;  // contents group 1..33
    std::int16_t firstPos = 0;
    std::int16_t lastPos = 0;
    TopicWindowFactory factory;  // empty while the window is not built
    // Windows without contents positions: their number of sub-topics, and
    // the submenu of the main window's "More Topics" menu that opens them
    // (its caption and one item a sub-topic; no caption, no submenu).
    int subTopics = 0;
    QString menuCaption{};
    QStringList menuItems{};
};

// The number of sub-topics of a window of either table.
int subTopicCount(const TopicWindowEntry& entry);

void setTopicWindowTable(std::vector<TopicWindowEntry> entries);
const std::vector<TopicWindowEntry>& topicWindowTable();
const TopicWindowEntry* topicWindowForGroup(int group);
const TopicWindowEntry* topicWindowNamed(const QString& name);
// Sets (or with an empty factory, clears) the factory of the named window;
// false when the table has no such window.
bool setTopicWindowFactory(const QString& name, TopicWindowFactory factory);

// Topic windows that no contents position or menu opens: their own code
// shows them (group, firstPos and lastPos stay 0; subTopics counts their
// sub-topics). app/ fills this table beside the contents table; review
// tools open such a window by name.
void setUnlistedTopicWindowTable(std::vector<TopicWindowEntry> entries);
const std::vector<TopicWindowEntry>& unlistedTopicWindowTable();
const TopicWindowEntry* unlistedTopicWindowNamed(const QString& name);
bool setUnlistedTopicWindowFactory(const QString& name, TopicWindowFactory factory);

// The usual factory: the window class's default instance.
template <class T>
TopicWindow* defaultTopicWindow() {
    return &platform::instance<T>();
}

}  // namespace tavimo
