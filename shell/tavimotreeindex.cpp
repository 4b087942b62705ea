/*
 * Shows the contents tree and the title search, and turns a choice in either into an open topic
 * window. Both lead to a contents position: a tree node's number plus one, or the number a search
 * title is stored under. Contents finds that position in the group table, has the group's window
 * made, writes the sub-topic's index into SubTopic and makes the window CurrentForm; the click
 * handlers then bring it forward. Form_Load must fill the table and build the tree first, and the
 * order of the nodes must match HeaderNodes.
 */
#include "shell/tavimotreeindex.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "shell/contentstree.h"
#include "shell/frameservices.h"
#include "shell/mdiform1.h"
#include "shell/sequentialinput.h"
#include "shell/shellstate.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

namespace {

constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

// Tree nodes of the 33 group headers, and the end mark.
constexpr std::int16_t HeaderNodes[] = {4,   16,  25,  34,  40,  48,  55,  66,  75,  83,  98,  112,
                                        125, 134, 142, 150, 159, 166, 172, 176, 181, 190, 194, 197,
                                        200, 203, 206, 211, 216, 219, 230, 243, 256, 270};

// Groups whose header is made visible while the tree is built: this opens the
// roots "Tavimo" and "Digital Techniques".
constexpr int ExpandedGroups[] = {0, 11};

// Kept apart from the window, so reopening the contents does not read the file again. The titles
// are indexed by contents position; loaded is 0 until a read has been tried, then -1.
struct SearchTitleStore {
    platform::BoundedArray<QString> titles{0, 400};
    platform::Flag loaded = 0;
    QString folder;
};

SearchTitleStore& store() {
    static SearchTitleStore s;
    return s;
}

// The order of the result list: by title without regard to case; a new title
// equal to one listed goes after it.
bool titleBefore(const QString& a, const QString& b) {
    // Titles that differ only in case get a fixed order from the second comparison. Identical
    // titles give false both ways, which is what stops the scan in Text1_Change behind an equal
    // one.
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// The two steps are guarded separately, so a failure to bring the window forward does not keep
// Proc_1 from being tried.
void bringToFrontAndRun(platform::Form* form) {
    ignoreErrors([&] {
        if (!form) raiseShellError(shellerr::ObjectNotSet);
        form->setFocusToWindow();
    });
    ignoreErrors([&] { asTopicWindow(form).Proc_1(); });
}

// The application-wide filter behind swallowSecondClick.
class SecondClickFilter : public QObject {
public:
    // Starts afresh even if the filter is still armed; Qt keeps one installation of a filter per
    // object, so no event is filtered twice.
    void arm(quint64 timestamp, const QPointF& global) {
        m_swallowing = false;
        m_timestamp = timestamp;
        m_global = global;
        qApp->installEventFilter(this);
    }

protected:
    // While waiting, moves pass and the first press or release decides: a press near enough in
    // time and place starts the swallowing, anything else disarms the filter and goes through.
    // While swallowing, presses, moves and releases are all dropped until the last button is up.
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return QObject::eventFilter(watched, e);
        const auto* mouse = static_cast<const QMouseEvent*>(e);
        if (m_swallowing) {
            if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) disarm();
            return true;
        }
        if (type == QEvent::MouseMove) return false;
        const QPointF moved = mouse->globalPosition() - m_global;
        const int near = 2 * QApplication::startDragDistance();
        // With a release stamped 1000 and an interval of 400, a press at 1300 counts and one at
        // 1500 does not. Each axis is checked by itself, so the allowed area is a square.
        const bool second = type != QEvent::MouseButtonRelease && mouse->timestamp() >= m_timestamp &&
                            mouse->timestamp() - m_timestamp <= static_cast<quint64>(QApplication::doubleClickInterval()) &&
                            std::abs(moved.x()) <= near && std::abs(moved.y()) <= near;
        if (!second) {
            disarm();
            return false;
        }
        m_swallowing = true;
        return true;
    }

private:
    void disarm() {
        m_swallowing = false;
        qApp->removeEventFilter(this);
    }
    bool m_swallowing = false;  // between the second press and its release
    quint64 m_timestamp = 0;
    QPointF m_global;
};

}  // namespace

void swallowSecondClick(quint64 releaseTimestamp, const QPointF& globalPosition) {
    static SecondClickFilter* filter = new SecondClickFilter;
    filter->arm(releaseTimestamp, globalPosition);
}

ResultList::ResultList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

void ResultList::mouseReleaseEvent(QMouseEvent* e) {
    // The base class emits itemClicked, and with it Click, from inside its own release handling,
    // so the flag, time and place must be set before that call for List1_Click to read them.
    m_mouseClick = true;
    m_clickTimestamp = e->timestamp();
    m_clickGlobal = e->globalPosition();
    // A Click handler may end with this list destroyed; the guarded pointer keeps the flag from
    // being written to a dead object.
    const QPointer<ResultList> self(this);
    QListWidget::mouseReleaseEvent(e);
    if (self) m_mouseClick = false;
}

void ResultList::keyPressEvent(QKeyEvent* e) {
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    // An arrow key at the end of the list leaves the row as it was and gives no Click; a row of -1
    // means that no item is current.
    if (currentRow() != before && currentRow() >= 0) emit Click();
}

TavimoTreeIndex::TavimoTreeIndex() {
    setObjectName(QStringLiteral("TavimoTreeIndex"));
    setCaption(QStringLiteral("Contents"));
    setFixedBorder(true);
    setMinMaxButtons(false);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same font: the view measures one row, not
    // each row it lays out or draws.
    TreeView1->setUniformRowHeights(true);
    TreeView1->setGeometry(px(120), px(120), px(4455), px(4725));

    Label1 = new QLabel(QStringLiteral("Search"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(px(4680), px(120), px(735), px(375));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(5520), px(120), px(3555), px(375));

    List1 = new ResultList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(px(4680), px(600), px(4455), px(4260));

    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TreeView1_NodeClick(item); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(List1, &ResultList::Click, this, [this] { List1_Click(); });

    Move(45, 330, DesignWidth, DesignHeight);
}

QTreeWidgetItem* TavimoTreeIndex::node(int index) const {
    // Node numbers start at 1 and the vector at 0; a number outside the tree gives null.
    if (index < 1 || index > nodeCount()) return nullptr;
    return m_nodes[static_cast<size_t>(index - 1)];
}

int TavimoTreeIndex::nodeIndex(const QTreeWidgetItem* item) const {
    // An item that is not in the tree gives 0, which OpenTreeNode turns into position 1, outside
    // every group.
    auto it = std::find(m_nodes.begin(), m_nodes.end(), item);
    return it == m_nodes.end() ? 0 : static_cast<int>(it - m_nodes.begin()) + 1;
}

void TavimoTreeIndex::Form_Load() {
    countNonTopicForm(this);
    ignoreErrors([] {
        ContentsFirst[2] = 3;
        ContentsLast[2] = 270;
    });
    ignoreErrors([this] {
        GroupHeaderNode.fill(0);
        GroupFirstPos.fill(0);
        GroupLastPos.fill(0);
        for (int i = 1; i <= 34; ++i) GroupHeaderNode[i] = HeaderNodes[i - 1];
        // Group 1 has its header at node 4 and group 2 at node 16, so the sub-topics of group 1
        // are nodes 5 to 15, which are positions 6 to 16. The headers, at positions 5 and 17, fall
        // between the ranges. Element 34 closes the range of group 33.
        for (int i = 1; i <= ContentsGroupCount; ++i) {
            GroupFirstPos[i] = static_cast<std::int16_t>(GroupHeaderNode[i] + 2);
            GroupLastPos[i] = GroupHeaderNode[i + 1];
        }
    });
    ignoreErrors([this] { BuildContentsTree(); });
    List1->clear();
    if (store().loaded != 0) return;
    loadSearchTitles();
}

void TavimoTreeIndex::loadSearchTitles() {
    QStringList values;
    QFile file(indexFilePath());
    // A missing or unreadable file leaves every title empty.
    if (file.open(QIODevice::ReadOnly)) values = readSequentialValues(file.readAll(), 268);
    // The values go to positions 3 to 270 in file order, the first to 3. A file with fewer values
    // leaves the remaining titles untouched.
    int k = 0;
    for (int p = ContentsFirst[2]; p <= ContentsLast[2]; ++p, ++k)
        if (k < values.size()) store().titles[p] = values[k];
    // Set even when the file could not be read, so a failed read is not repeated until
    // resetSearchTitles clears the flag.
    store().loaded = -1;
}

void TavimoTreeIndex::Form_Activate() {
    SetContentsWindowSize();
    ActivateEditorWindow();
}

void TavimoTreeIndex::Form_Resize() { SetContentsWindowSize(); }

void TavimoTreeIndex::Form_Unload() { uncountNonTopicForm(this); }

void TavimoTreeIndex::SetContentsWindowSize() {
    // Each size is set only if it differs, so a resize event caused by the setting itself comes
    // back through Form_Resize and finds nothing left to do.
    if (Width() != DesignWidth) setWidth(DesignWidth);
    if (Height() != DesignHeight) setHeight(DesignHeight);
}

// The order of adding gives each node its number: the roots, then each group's header followed at
// once by its sub-topics. With three roots the first header is node 4, as HeaderNodes expects; a
// topic added or removed shifts all later numbers, and the table must follow.
void TavimoTreeIndex::BuildContentsTree() {
    TreeView1->clear();
    m_nodes.clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    auto add = [this](QTreeWidgetItem* item, const QString& text) {
        item->setText(0, text);
        m_nodes.push_back(item);
        item->setData(0, Qt::UserRole, nodeCount());
        return item;
    };
    // The tree is put together apart from the view and handed to it whole:
    // the view takes in 270 nodes at once instead of one at a time.
    QList<QTreeWidgetItem*> roots;
    for (const auto& root : contentsRoots()) {
        roots.append(add(new QTreeWidgetItem, root.text));
        byKey.insert(root.key, roots.back());
    }
    // setExpanded works only on an item that already belongs to a view, so the roots to open are
    // collected here and expanded after the hand-over.
    std::vector<QTreeWidgetItem*> expanded;
    const auto& groups = contentsGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        QTreeWidgetItem* header = add(new QTreeWidgetItem(byKey.value(groups[g].root)), groups[g].text);
        byKey.insert(groups[g].key, header);
        if (std::find(std::begin(ExpandedGroups), std::end(ExpandedGroups), static_cast<int>(g)) !=
            std::end(ExpandedGroups))
            expanded.push_back(header->parent());
        for (const QString& sub : groups[g].subTopics) add(new QTreeWidgetItem(header), sub);
    }
    TreeView1->addTopLevelItems(roots);
    for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
}

void TavimoTreeIndex::Contents(std::int16_t pos, std::int16_t& blankOut, std::int16_t show) {
    if (show == 0) return;
    UnitStyle = 0;
    ContentsPosition = pos;

    // Stays 0 for a position in no group, such as that of a root or a group header.
    int group = 0;
    ignoreErrors([&] {
        for (int i = 1; i <= ContentsGroupCount; ++i) {
            if (GroupFirstPos[i] <= pos && pos <= GroupLastPos[i]) {
                group = i;
                break;
            }
        }
    });

    if (group != 0) {
        // A group whose window is not built yet opens nothing.
        const TopicWindowEntry* entry = topicWindowForGroup(group);
        TopicWindow* window = nullptr;
        if (entry && entry->factory) {
            ignoreErrors([&] {
                // Creating the window runs its load, which draws the sub-topic its
                // slot held before; the new sub-topic is written afterwards.
                window = entry->factory();
                if (window) window->show();
            });
        }
        if (window) {
            // Counted from 0 within the group: position 16 in group 1 gives 16 - 6 = 10.
            ignoreErrors([&] { SubTopic[window->TopicSlot] = pos - GroupFirstPos[group]; });
            CurrentForm = window;
        }
    } else {
        // The one place that writes blankOut, so callers set it to 0 beforehand. A group without a
        // window leaves it 0, and the tree click then brings forward the window that was already
        // current.
        blankOut = -1;
    }

    // Centres whichever window is current, even when this call opened none. A main width of 12000
    // and a form width of 9000 give a left edge of 1500.
    ignoreErrors([] {
        MDIForm1* main = mainForm();
        if (!main || !CurrentForm) raiseShellError(shellerr::ObjectNotSet);
        const float left = main->Width() / 2.0f - CurrentForm->Width() / 2.0f;
        CurrentForm->setLeft(platform::CLng(left));
    });
}

// Takes the steps of Contents but leaves ContentsPosition alone, and brings the window forward
// itself, which Contents leaves to its callers.
void TavimoTreeIndex::OpenUnlistedTopic(const QString& name, int subTopic) {
    const TopicWindowEntry* entry = unlistedTopicWindowNamed(name);
    if (!entry || !entry->factory) return;
    TopicWindow* window = nullptr;
    ignoreErrors([&] {
        window = entry->factory();
        if (window) window->show();
    });
    if (!window) return;
    UnitStyle = 0;
    ignoreErrors([&] { SubTopic[window->TopicSlot] = subTopic; });
    CurrentForm = window;
    ignoreErrors([&] {
        MDIForm1* main = mainForm();
        if (!main) raiseShellError(shellerr::ObjectNotSet);
        window->setLeft(platform::CLng(main->Width() / 2.0f - window->Width() / 2.0f));
    });
    bringToFrontAndRun(window);
}

void TavimoTreeIndex::OpenTreeNode(QTreeWidgetItem* item, std::int16_t& blankOut) {
    Contents(static_cast<std::int16_t>(nodeIndex(item) + 1), blankOut, -1);
}

void TavimoTreeIndex::TreeView1_NodeClick(QTreeWidgetItem* item) {
    std::int16_t blankOut = 0;
    OpenTreeNode(item, blankOut);
    if (blankOut != 0) return;
    bringToFrontAndRun(CurrentForm.data());
}

void TavimoTreeIndex::List1_Click() {
    // With no current item the error ends this step, and ContentsPosition keeps its former value,
    // which is then opened again.
    ignoreErrors([this] {
        QListWidgetItem* item = List1->currentItem();
        if (!item) platform::raiseError(381);
        ContentsPosition = static_cast<std::int16_t>(item->data(ResultList::PositionRole).toInt());
    });
    std::int16_t blankOut = 0;
    Contents(ContentsPosition, blankOut, -1);
    // A result that opens nothing still brings the current window forward.
    bringToFrontAndRun(CurrentForm.data());
    SetContentsWindowSize();
    // A double-click's second click would land on the window just opened.
    if (blankOut == 0 && List1->clickFromMouse())
        swallowSecondClick(List1->clickTimestamp(), List1->clickGlobalPosition());
}

void TavimoTreeIndex::Text1_Change() {
    List1->clear();
    const QString text = Text1->text();
    // An empty search text is contained in every title that has text, so emptying the box lists
    // them all.
    for (int p = ContentsFirst[2]; p <= ContentsLast[2]; ++p) {
        const QString& title = store().titles[p];
        // An empty title contains nothing, not even an empty search text.
        if (title.isEmpty() || !title.contains(text, Qt::CaseInsensitive)) continue;
        // Walks up from the end past the titles that belong after the new one. With Adder and
        // Counter listed, Buffer passes Counter and goes in at row 1.
        int row = List1->count();
        while (row > 0 && titleBefore(title, List1->item(row - 1)->text())) --row;
        auto* item = new QListWidgetItem(title);
        // Rows follow the titles and not the contents, so each item carries its own position for
        // List1_Click.
        item->setData(ResultList::PositionRole, p);
        List1->insertItem(row, item);
    }
}

QString TavimoTreeIndex::searchTitle(int position) {
    return store().titles.inRange(position) ? store().titles[position] : QString();
}

bool TavimoTreeIndex::titlesLoaded() { return store().loaded != 0; }

void TavimoTreeIndex::resetSearchTitles() {
    // Searches find nothing from here until the next Form_Load reads the file again.
    store().titles.fill(QString());
    store().loaded = 0;
}

// Reads nothing itself: once the titles are loaded, a new folder takes effect only after
// resetSearchTitles and another Form_Load.
void TavimoTreeIndex::setIndexFolder(const QString& folder) { store().folder = folder; }

QString TavimoTreeIndex::indexFilePath() {
    const QString folder =
        store().folder.isEmpty() ? QCoreApplication::applicationDirPath() : store().folder;
    return folder + QStringLiteral("/TavimoIndex.txt");
}

}  // namespace tavimo
