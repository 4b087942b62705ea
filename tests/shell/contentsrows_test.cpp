// The contents tree measures one row for all its rows: the rows the student
// sees at start stand where a tree measuring each row of its own puts them.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include <QCoreApplication>
#include <QTreeWidget>

using namespace tavimo;

namespace contentsrows_test {

class ContentsRowsTest : public shelltest::ShellTest {};

// The same nodes in a tree of the same font, size and open groups that
// measures every row by itself.
void copyNodes(const QTreeWidgetItem* from, QTreeWidgetItem* to) {
    for (int i = 0; i < from->childCount(); ++i) {
        auto* child = new QTreeWidgetItem(to, QStringList(from->child(i)->text(0)));
        copyNodes(from->child(i), child);
    }
}

void openAsIn(const QTreeWidgetItem* from, QTreeWidgetItem* to) {
    to->setExpanded(from->isExpanded());
    for (int i = 0; i < from->childCount(); ++i) openAsIn(from->child(i), to->child(i));
}

TEST_F(ContentsRowsTest, EveryRowShownAtStartStandsWhereItsOwnMeasureWouldPutIt) {
    mainWindow().load();
    shelltest::letStartWindowsOpen(mainWindow());
    QCoreApplication::processEvents();
    TavimoTreeIndex* contents = platform::loadedInstance<TavimoTreeIndex>();
    ASSERT_NE(contents, nullptr);
    QTreeWidget* shown = contents->TreeView1;
    ASSERT_TRUE(shown->uniformRowHeights());

    QTreeWidget twin(contents);
    twin.setHeaderHidden(true);
    twin.setFont(shown->font());
    twin.setGeometry(shown->geometry());
    for (int r = 0; r < shown->topLevelItemCount(); ++r) {
        auto* root = new QTreeWidgetItem(&twin, QStringList(shown->topLevelItem(r)->text(0)));
        copyNodes(shown->topLevelItem(r), root);
    }
    for (int r = 0; r < shown->topLevelItemCount(); ++r) openAsIn(shown->topLevelItem(r), twin.topLevelItem(r));
    twin.show();
    QCoreApplication::processEvents();

    // Both trees hold the nodes in the same order.
    int visible = 0;
    QTreeWidgetItemIterator same(&twin);
    for (QTreeWidgetItemIterator it(shown); *it; ++it, ++same) {
        ASSERT_NE(*same, nullptr);
        ASSERT_EQ((*same)->text(0), (*it)->text(0));
        const QRect row = shown->visualItemRect(*it);
        EXPECT_EQ(row, twin.visualItemRect(*same)) << (*it)->text(0).toStdString();
        if (row.isValid()) ++visible;
    }
    // The three roots and the groups of the two open ones at least.
    EXPECT_GE(visible, 10);
}

}  // namespace contentsrows_test
