#pragma once
// The contents window: every topic of the program as a tree of three roots,
// 33 topic groups and their sub-topics, and a search box whose matches are
// listed beside the tree. Choosing a sub-topic (or a search result) opens the
// topic window of its group on that sub-topic through Contents.
#include "platform/form.h"
#include "platform/vbarray.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <cstdint>
#include <vector>

namespace tavimo {

// The result list: a click on an item, or moving the selection with the
// keyboard, is one Click.
class ResultList : public QListWidget {
    Q_OBJECT
public:
    explicit ResultList(QWidget* parent = nullptr);
    // The position a result stands for.
    static constexpr int PositionRole = Qt::UserRole;

    // True while the mouse click that the Click in progress came from is
    // handled; its release time and place are then those below.
    bool clickFromMouse() const { return m_mouseClick; }
    quint64 clickTimestamp() const { return m_clickTimestamp; }
    QPointF clickGlobalPosition() const { return m_clickGlobal; }

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_mouseClick = false;
    quint64 m_clickTimestamp = 0;
    QPointF m_clickGlobal;
};

// After a click that opened a window: the rest of a double-click begun with
// it (a press within the double-click time and distance of that click, and
// what follows up to its release) reaches no window, so the window just
// opened under the pointer is not clicked.
void swallowSecondClick(quint64 releaseTimestamp, const QPointF& globalPosition);

class TavimoTreeIndex : public platform::Form {
    Q_OBJECT
public:
    TavimoTreeIndex();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload() override;

    // Opens the topic window of contents position `pos` on its sub-topic and
    // makes it CurrentForm; sets blankOut to -1 for a position of no group.
    // With show 0 it does nothing.
    void Contents(std::int16_t pos, std::int16_t& blankOut, std::int16_t show);
    // Opens a window that has no contents position on one of its sub-topics,
    // as Contents and a tree click do for the others: shown, its sub-topic
    // written, made current, centred, brought to the front and set up.
    static void OpenUnlistedTopic(const QString& name, int subTopic);

    // Events of the controls.
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void List1_Click();
    void Text1_Change();

    QTreeWidget* TreeView1;
    QLabel* Label1;
    QLineEdit* Text1;
    ResultList* List1;

    // The tree's nodes, numbered from 1 in the order added.
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    QTreeWidgetItem* node(int index) const;
    int nodeIndex(const QTreeWidgetItem* node) const;

    // The group table, elements 1..33 (GroupHeaderNode 34 is the end mark).
    platform::BoundedArray<std::int16_t> GroupHeaderNode{0, 35};
    platform::BoundedArray<std::int16_t> GroupFirstPos{0, 35};
    platform::BoundedArray<std::int16_t> GroupLastPos{0, 35};

    // The search titles are read once per run and outlive the window.
    static QString searchTitle(int position);
    static bool titlesLoaded();
    static void resetSearchTitles();
    // The folder TavimoIndex.txt is read from; by default the program's own.
    static void setIndexFolder(const QString& folder);
    static QString indexFilePath();

    static constexpr int DesignWidth = 9330;
    static constexpr int DesignHeight = 5355;

private:
    void SetContentsWindowSize();
    void BuildContentsTree();
    void OpenTreeNode(QTreeWidgetItem* node, std::int16_t& blankOut);
    void loadSearchTitles();

    std::vector<QTreeWidgetItem*> m_nodes;
};

}  // namespace tavimo
