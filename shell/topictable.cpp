/*
 * Keeps two separate tables of topic windows, listed and unlisted, and looks entries up by name
 * or, in the listed table only, by group. A table must be set before factories are attached to its
 * entries by name, since setting it again replaces the entries together with their factories.
 */
#include "shell/topictable.h"

namespace tavimo {

namespace {
// Built on the first call, so it is usable even during static initialisation.
std::vector<TopicWindowEntry>& table() {
    static std::vector<TopicWindowEntry> entries;
    return entries;
}
std::vector<TopicWindowEntry>& unlistedTable() {
    static std::vector<TopicWindowEntry> entries;
    return entries;
}
// With duplicate names the first entry wins. The pointer goes stale once the table is replaced.
TopicWindowEntry* findNamed(std::vector<TopicWindowEntry>& entries, const QString& name) {
    for (auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}
bool setFactory(std::vector<TopicWindowEntry>& entries, const QString& name, TopicWindowFactory factory) {
    TopicWindowEntry* e = findNamed(entries, name);
    // An unknown name adds nothing; the caller learns of it only through false.
    if (!e) return false;
    e->factory = std::move(factory);
    return true;
}
}  // namespace

int subTopicCount(const TopicWindowEntry& entry) {
    // Both ends count: positions 3 to 7 give 5.
    return entry.group != 0 ? entry.lastPos - entry.firstPos + 1 : entry.subTopics;
}

void setTopicWindowTable(std::vector<TopicWindowEntry> entries) { table() = std::move(entries); }

const std::vector<TopicWindowEntry>& topicWindowTable() { return table(); }

const TopicWindowEntry* topicWindowForGroup(int group) {
    for (const auto& e : table())
        if (e.group == group) return &e;
    return nullptr;
}

const TopicWindowEntry* topicWindowNamed(const QString& name) { return findNamed(table(), name); }

bool setTopicWindowFactory(const QString& name, TopicWindowFactory factory) {
    return setFactory(table(), name, std::move(factory));
}

void setUnlistedTopicWindowTable(std::vector<TopicWindowEntry> entries) { unlistedTable() = std::move(entries); }

const std::vector<TopicWindowEntry>& unlistedTopicWindowTable() { return unlistedTable(); }

const TopicWindowEntry* unlistedTopicWindowNamed(const QString& name) { return findNamed(unlistedTable(), name); }

bool setUnlistedTopicWindowFactory(const QString& name, TopicWindowFactory factory) {
    return setFactory(unlistedTable(), name, std::move(factory));
}

}  // namespace tavimo
