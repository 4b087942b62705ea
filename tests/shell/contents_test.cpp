// The contents window: the tree, the group table, the search, and opening a
// contents position.
#include "shelltestsupport.h"
#include "startedmainwindow.h"

#include "platform/classic.h"
#include "shell/contentstree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStyledItemDelegate>

using namespace tavimo;
using shelltest::ProbeWindow;

namespace contents_test {

// Tests the contents window from its tree and search list to the topic windows they open. A
// contents position is the index of a tree node plus one, and the group table, the search titles
// and Contents() all use positions. Text typed into Text1 fills List1 with matching titles that
// carry their positions; choosing a subtopic in the tree or the list sets ContentsPosition,
// CurrentForm and the SubTopic entry of the window's slot. The titles are read once and kept when
// the window is closed, so a test with its own index file sets the folder before it first asks for
// the window.
class ContentsTest : public shelltest::ShellTest {
protected:
    TavimoTreeIndex& contents() { return platform::instance<TavimoTreeIndex>(); }

    // Writes an index file of the given bytes into a folder of its own and reads from there.
    void useIndexFile(const QByteArray& bytes) {
        ASSERT_TRUE(m_indexDir.isValid());
        QFile f(m_indexDir.filePath(QStringLiteral("TavimoIndex.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out the buffered bytes, so a reader gets the whole file.
        f.close();
        TavimoTreeIndex::setIndexFolder(m_indexDir.path());
    }

    // Returns the texts in list order straight after the change, without processing events, so it
    // relies on the list being filled within the change handler.
    QStringList search(const QString& text) {
        // Typing the text that is already there changes nothing: run the search as a retyping would.
        if (contents().Text1->text() == text) contents().Text1_Change();
        else contents().Text1->setText(text);
        QStringList out;
        for (int i = 0; i < contents().List1->count(); ++i) out << contents().List1->item(i)->text();
        return out;
    }
    // Belongs to the latest search: entry i is the position of the title at index i of what
    // search() returned.
    std::vector<int> resultPositions() {
        std::vector<int> out;
        for (int i = 0; i < contents().List1->count(); ++i)
            out.push_back(contents().List1->item(i)->data(ResultList::PositionRole).toInt());
        return out;
    }

    QTemporaryDir m_indexDir;
};

// ---- The tree ----------------------------------------------------------------

TEST_F(ContentsTest, TreeHasThreeRootsThirtyThreeGroupsAndAllSubTopics) {
    TavimoTreeIndex& w = contents();
    // Three roots, 33 headers and 233 subtopics make 269.
    ASSERT_EQ(w.nodeCount(), 269);
    ASSERT_EQ(w.TreeView1->topLevelItemCount(), 3);
    const QStringList roots = {"Tavimo", "Digital Techniques", "Microprocessor"};
    const int headers[] = {11, 10, 12};
    const int subTopics[] = {97, 68, 68};
    int headerTotal = 0;
    int subTotal = 0;
    for (int r = 0; r < 3; ++r) {
        QTreeWidgetItem* root = w.TreeView1->topLevelItem(r);
        EXPECT_EQ(root->text(0), roots.at(r));
        // The roots are numbered before the rest and hold indexes 1 to 3.
        EXPECT_EQ(w.nodeIndex(root), r + 1);
        EXPECT_EQ(root->childCount(), headers[r]);
        int subs = 0;
        for (int h = 0; h < root->childCount(); ++h) subs += root->child(h)->childCount();
        EXPECT_EQ(subs, subTopics[r]) << roots.at(r).toStdString();
        headerTotal += root->childCount();
        subTotal += subs;
    }
    EXPECT_EQ(headerTotal, 33);
    EXPECT_EQ(subTotal, 233);
}

TEST_F(ContentsTest, NodesAreNumberedInTheOrderAdded) {
    TavimoTreeIndex& w = contents();
    struct Node {
        int index;
        const char* text;
    };
    // After the roots each header is followed by its own subtopics. "Counters" is node 159 with
    // six subtopics at 160 to 165, so the next header, "Counting", is 166 and its first subtopic
    // 167. Adding a node shifts the numbers behind it, and the positions with them.
    const Node nodes[] = {{4, "Hardware Devices"},
                          {5, "Character Codes"},
                          {15, "Serial and Parallel Data Transfer"},
                          {112, "Logic Gates 1"},
                          {159, "Counters"},
                          {160, "Bistable or Flip Flop"},
                          {166, "Counting"},
                          {167, "Ripple Counter"},
                          {202, "Accumulator"},
                          {269, "Transfer between Registers"}};
    for (const Node& n : nodes) EXPECT_EQ(w.node(n.index)->text(0), QString::fromUtf8(n.text)) << n.index;
    EXPECT_EQ(w.node(139)->text(0), QString::fromUtf8("I\u00B2L (Integrated Injection Logic)"));
    EXPECT_EQ(w.node(139)->parent(), w.node(134));
}

// The key matches the topic window's name and the text is what the tree shows. Position 161, under
// the header "Counters", therefore opens the Counting window; making key and text agree would send
// these subtopics to the wrong window.
TEST_F(ContentsTest, HeadersSeventeenAndEighteenAreCrossed) {
    const ContentsGroup& g17 = contentsGroups().at(16);
    const ContentsGroup& g18 = contentsGroups().at(17);
    EXPECT_EQ(g17.key, QStringLiteral("Counting"));
    EXPECT_EQ(g17.text, QStringLiteral("Counters"));
    EXPECT_EQ(g17.subTopics.size(), 6);
    EXPECT_EQ(g18.key, QStringLiteral("Counters"));
    EXPECT_EQ(g18.text, QStringLiteral("Counting"));
    EXPECT_EQ(g18.subTopics.size(), 5);
    EXPECT_EQ(contentsGroups().at(5).key, QStringLiteral("SystemsDevelopment"));
}

TEST_F(ContentsTest, GroupTableMatchesTheTree) {
    TavimoTreeIndex& w = contents();
    // One entry past the last group holds the index after the last node, 269 + 1, as if another
    // header followed.
    EXPECT_EQ(w.GroupHeaderNode[34], 270);
    for (int i = 1; i <= ContentsGroupCount; ++i) {
        QTreeWidgetItem* header = w.node(w.GroupHeaderNode[i]);
        ASSERT_NE(header, nullptr) << i;
        EXPECT_EQ(header->text(0), contentsGroups().at(static_cast<size_t>(i - 1)).text) << i;
        // The first subtopic of group 1 is node 5, so its first position is 6.
        EXPECT_EQ(w.GroupFirstPos[i], w.nodeIndex(header->child(0)) + 1) << i;
        EXPECT_EQ(w.GroupLastPos[i], w.nodeIndex(header->child(header->childCount() - 1)) + 1) << i;
    }
    // Groups count from 1 to 33, and the entries on either side of them stay zero.
    EXPECT_EQ(w.GroupFirstPos[0], 0);
    EXPECT_EQ(w.GroupLastPos[35], 0);
    // Positions 3 to 270 stand for nodes 2 to 269, so the first root has no place in this range.
    EXPECT_EQ(ContentsFirst[2], 3);
    EXPECT_EQ(ContentsLast[2], 270);
}

TEST_F(ContentsTest, TavimoAndDigitalAreOpenAtStart) {
    TavimoTreeIndex& w = contents();
    EXPECT_TRUE(w.TreeView1->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(w.TreeView1->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(w.TreeView1->topLevelItem(2)->isExpanded());
    for (int i = 1; i <= ContentsGroupCount; ++i) EXPECT_FALSE(w.node(w.GroupHeaderNode[i])->isExpanded()) << i;
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_EQ(w.Caption(), QStringLiteral("Contents"));
}

TEST_F(ContentsTest, WindowKeepsItsSizeAndHidesTheToolbarWhenActivated) {
    mainWindow();
    // The buttons are shown and the scale and size set to other values first, so that each check
    // below sees a change made by the activation.
    for (int i = 1; i <= 7; ++i) setToolbarButtonVisible(i, true);
    DrawYScale = 1.28f;
    TavimoTreeIndex& w = contents();
    w.Move(0, 0, 12000, 7000);
    w.Form_Activate();
    // The window goes back to 9330 by 5355 twips, which is 622 by 357 pixels, whatever size it was
    // given.
    EXPECT_EQ(w.Width(), 9330);
    EXPECT_EQ(w.Height(), 5355);
    EXPECT_EQ(DrawYScale, 1.0f);
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(toolbarButtonVisible(i));
}

// ---- Search titles -----------------------------------------------------------

TEST_F(ContentsTest, ShippedIndexHoldsEachPositionsOwnNodeText) {
    TavimoTreeIndex& w = contents();
    ASSERT_TRUE(TavimoTreeIndex::titlesLoaded());
    EXPECT_TRUE(TavimoTreeIndex::searchTitle(2).isEmpty());
    // The line order of the index file has to follow the node order, since a title finds its node
    // by position alone.
    for (int p = 3; p <= 270; ++p) EXPECT_EQ(TavimoTreeIndex::searchTitle(p), w.node(p - 1)->text(0)) << p;
    EXPECT_TRUE(TavimoTreeIndex::searchTitle(271).isEmpty());
}

TEST_F(ContentsTest, SearchListsMatchingTitlesSortedWithoutRegardToCase) {
    contents();
    const QStringList found = search(QStringLiteral("gate"));
    QStringList expected;
    for (int p = 3; p <= 270; ++p) {
        const QString t = TavimoTreeIndex::searchTitle(p);
        if (t.contains(QStringLiteral("gate"), Qt::CaseInsensitive)) expected << t;
    }
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(found, expected);
    // The expected list is built from the same titles, so two empty lists would also match; the
    // fixed count and first title rule that out.
    EXPECT_EQ(found.size(), 17);
    EXPECT_EQ(found.first(), QStringLiteral("AND Gate"));
    EXPECT_EQ(search(QStringLiteral("GATE")), expected);

    // Each result carries its own position.
    const QStringList acc = search(QStringLiteral("Accumulator"));
    EXPECT_EQ(acc, QStringList({"Accumulator", "BIT Test Accumulator With Memory Bits", "CMP Compare Accumulator",
                                "LDA Load the Accumulator", "ORA Inclusive OR with Accumulator",
                                "STA Store Accumulator in Memory"}));
    // The positions follow the sorted titles and are not in rising order themselves, so a row
    // number cannot be used to work out a position.
    EXPECT_EQ(resultPositions(), std::vector<int>({203, 253, 238, 232, 236, 233}));
}

TEST_F(ContentsTest, EmptySearchListsEveryTitleAndAMissOnlyEmptiesTheList) {
    contents();
    search(QStringLiteral("x"));
    // An empty text is contained in each title, and positions 3 to 270 make 268 of them.
    EXPECT_EQ(search(QString()).size(), 268);
    EXPECT_TRUE(search(QStringLiteral("zzz not a topic")).isEmpty());
}

TEST_F(ContentsTest, WithoutTheIndexFileNothingIsFoundButTopicsStillOpen) {
    TavimoTreeIndex::setIndexFolder(QDir(m_lockDir.path()).filePath(QStringLiteral("nowhere")));
    buildWindow(QStringLiteral("ComputerHardware"));
    TavimoTreeIndex& w = contents();
    // True even though the folder does not exist: it tells that reading was tried, not that titles
    // were found.
    EXPECT_TRUE(TavimoTreeIndex::titlesLoaded());
    EXPECT_TRUE(search(QString()).isEmpty());
    EXPECT_TRUE(search(QStringLiteral("a")).isEmpty());
    // Node 5 is position 6. Opening goes by the group table and needs no title.
    w.TreeView1_NodeClick(w.node(5));
    ASSERT_TRUE(CurrentForm);
    EXPECT_EQ(CurrentForm->objectName(), QStringLiteral("ComputerHardware"));
}

TEST_F(ContentsTest, ShortFileGivesTitlesToTheFirstPositionsOnly) {
    QByteArray bytes;
    for (int i = 0; i < 10; ++i) bytes += "Title " + QByteArray::number(i) + "\r\n";
    useIndexFile(bytes);
    contents();
    ASSERT_EQ(search(QString()).size(), 10);
    auto positions = resultPositions();
    // The list is in title order, so the positions are sorted before the ends are read. Ten titles
    // from position 3 on end at 3 + 10 - 1 = 12.
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions.front(), 3);
    EXPECT_EQ(positions.back(), 12);
}

TEST_F(ContentsTest, EqualTitlesAreListedTwiceEachWithItsPosition) {
    useIndexFile("\"Stack\"\r\n\"Queue\"\r\n\"Stack\"\r\n");
    contents();
    EXPECT_EQ(search(QStringLiteral("sta")), QStringList({"Stack", "Stack"}));
    // "Queue" takes position 4 between the two. Titles that compare equal are expected in the
    // order of their positions.
    EXPECT_EQ(resultPositions(), std::vector<int>({3, 5}));
}

TEST_F(ContentsTest, FileValuesFollowTheSequentialInputRules) {
    // Quoted values keep their commas, unquoted ones end at a comma; blanks
    // around unquoted values go; the file is in the ANSI code page.
    useIndexFile("\"Clocked R,S Flip Flop\"\r\n  Plain value  ,Second\n\"I\xB2L logic\"\r\n\x80 sign\r\n");
    contents();
    EXPECT_EQ(TavimoTreeIndex::searchTitle(3), QStringLiteral("Clocked R,S Flip Flop"));
    EXPECT_EQ(TavimoTreeIndex::searchTitle(4), QStringLiteral("Plain value"));
    // "Second" stands on the same line as "Plain value" but takes a position of its own, so four
    // lines give five titles, at positions 3 to 7.
    EXPECT_EQ(TavimoTreeIndex::searchTitle(5), QStringLiteral("Second"));
    EXPECT_EQ(TavimoTreeIndex::searchTitle(6), QString::fromUtf8("I\u00B2L logic"));
    // Byte 0x80 is the euro sign in the Windows code page; read as Latin-1 it would become a
    // control character.
    EXPECT_EQ(TavimoTreeIndex::searchTitle(7), QString::fromUtf8("\u20AC sign"));
    EXPECT_TRUE(TavimoTreeIndex::searchTitle(8).isEmpty());
}

TEST_F(ContentsTest, TitlesAreShownAsPlainText) {
    useIndexFile("\"<b>Bold</b> &amp; <i>more</i>\"\r\n");
    contents();
    ASSERT_EQ(search(QStringLiteral("<b>")), QStringList({"<b>Bold</b> &amp; <i>more</i>"}));
    EXPECT_EQ(contents().List1->item(0)->data(Qt::DisplayRole).toString(),
              QStringLiteral("<b>Bold</b> &amp; <i>more</i>"));
    // Compares the exact class: a delegate with a meta object of its own, such as one that draws
    // rich text, would fail here.
    EXPECT_EQ(contents().List1->itemDelegate()->metaObject(), &QStyledItemDelegate::staticMetaObject);
}

TEST_F(ContentsTest, ReopenedWindowRebuildsButDoesNotReadTheFileAgain) {
    mainWindow().load();
    shelltest::letStartWindowsOpen(mainWindow());
    TavimoTreeIndex* first = platform::loadedInstance<TavimoTreeIndex>();
    first->Text1->setText(QStringLiteral("gate"));
    first->unload(platform::Form::FormControlMenu);
    // The folder now leads nowhere, so a second reading would leave no titles. The 17 results at
    // the end show that the first ones were kept.
    TavimoTreeIndex::setIndexFolder(QDir(m_lockDir.path()).filePath(QStringLiteral("nowhere")));

    m_main->ContentsMenu_Click();
    TavimoTreeIndex* again = platform::loadedInstance<TavimoTreeIndex>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Caption(), QStringLiteral("Contents"));
    EXPECT_EQ(again->nodeCount(), 269);
    EXPECT_EQ(again->List1->count(), 0);
    EXPECT_TRUE(again->Text1->text().isEmpty());
    EXPECT_EQ(search(QStringLiteral("gate")).size(), 17);
}

// ---- Opening a contents position ---------------------------------------------

struct OpenCase {
    std::int16_t pos;
    const char* window;
    int slot;
    // Counted from zero within the group: position 172 with a first position of 168 gives 4.
    int subTopic;
};

class ContentsOpen : public ContentsTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ContentsOpen, OpensTheGroupsWindowOnItsSubTopic) {
    const OpenCase& c = GetParam();
    const QString name = QString::fromLatin1(c.window);
    // Each window of the table can be built, so a wrong one opened by mistake would show up in the
    // name or in the count below.
    for (const auto& e : topicWindowTable()) buildWindow(e.name);
    std::int16_t blankOut = 0;
    // The last argument is a flag: -1 opens the position and 0 leaves everything as it is.
    // blankOut is passed by reference and stays 0 when the position belongs to a subtopic.
    contents().Contents(c.pos, blankOut, -1);
    ASSERT_TRUE(CurrentForm);
    EXPECT_EQ(CurrentForm->objectName(), name);
    EXPECT_EQ(asTopicWindow(CurrentForm).TopicSlot, c.slot);
    EXPECT_EQ(SubTopic[c.slot], c.subTopic);
    EXPECT_EQ(blankOut, 0);
    EXPECT_EQ(ContentsPosition, c.pos);
    EXPECT_TRUE(CurrentForm->isShown());
    // Only that window was created.
    int loadedTopics = 0;
    // The contents window is loaded as well, but qobject_cast gives null for forms that are not
    // topic windows.
    for (platform::Form* f : platform::loadedForms()) loadedTopics += qobject_cast<TopicWindow*>(f) ? 1 : 0;
    EXPECT_EQ(loadedTopics, 1);
}

// Several cases sit on the edges of a group, where an error of one shows first: 168 and 172 are
// the first and last of Counters, 161 and 166 those of Counting, and 270 is the last position of
// the tree.
INSTANTIATE_TEST_SUITE_P(Positions, ContentsOpen,
                         ::testing::Values(OpenCase{6, "ComputerHardware", 121, 0}, OpenCase{203, "Alu", 96, 1},
                                           OpenCase{270, "Instr_3", 104, 12}, OpenCase{168, "Counters", 84, 0},
                                           OpenCase{172, "Counters", 84, 4}, OpenCase{161, "Counting", 83, 0},
                                           OpenCase{166, "Counting", 83, 5}, OpenCase{144, "FlipFlop", 81, 0},
                                           OpenCase{112, "DataAnalysis", 78, 12}));

TEST_F(ContentsTest, FirstOpeningDrawsTheOldSubTopicThenTheChosenOne) {
    buildWindow(QStringLiteral("ComputerHardware"));
    TavimoTreeIndex& w = contents();
    w.TreeView1_NodeClick(w.node(7));  // position 8: "Additive Colour Mixing"
    ProbeWindow* hw = m_probes[QStringLiteral("ComputerHardware")];
    ASSERT_NE(hw, nullptr);
    // Loading draws the window while its subtopic is still 0; then 8 - 6 = 2 is stored and Proc_1
    // runs again.
    EXPECT_EQ(hw->proc1SubTopics, std::vector<int>({0, 2}));
    // Open again: no second load, just the caller's Proc_1.
    w.TreeView1_NodeClick(w.node(5));
    EXPECT_EQ(hw->proc1SubTopics, std::vector<int>({0, 2, 0}));
    EXPECT_EQ(SubTopic[121], 0);
}

TEST_F(ContentsTest, EachWindowKeepsItsOwnSubTopic) {
    buildWindow(QStringLiteral("Alu"));
    buildWindow(QStringLiteral("Instr_3"));
    std::int16_t blankOut = 0;
    contents().Contents(203, blankOut, -1);
    contents().Contents(262, blankOut, -1);
    // Opening Instr_3 must leave slot 96 alone. Its own value is 262 - 258 = 4.
    EXPECT_EQ(SubTopic[96], 1);
    EXPECT_EQ(SubTopic[104], 4);
    EXPECT_EQ(CurrentForm->objectName(), QStringLiteral("Instr_3"));
}

class ContentsBlank : public ContentsTest, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(ContentsBlank, PositionOfNoGroupOpensNothingAndCentresTheCurrentWindow) {
    MDIForm1& main = mainWindow();
    main.Move(0, 0, 15000, 9000);
    buildWindow(QStringLiteral("Alu"));
    std::int16_t blankOut = 0;
    contents().Contents(202, blankOut, -1);
    platform::Form* current = CurrentForm.data();
    ASSERT_NE(current, nullptr);
    // The left edge at 0 and the subtopic 7 are marks: centring has to change the first, and the
    // second has to survive.
    current->setLeft(0);
    SubTopic[96] = 7;

    contents().Contents(GetParam(), blankOut, -1);
    EXPECT_EQ(blankOut, -1);
    EXPECT_EQ(CurrentForm.data(), current);
    EXPECT_EQ(SubTopic[96], 7);
    // The position is recorded even though it opens nothing.
    EXPECT_EQ(ContentsPosition, GetParam());
    // With the main window at 15000 twips, a window 9000 wide would go to 7500 - 4500 = 3000. The
    // tolerance is one pixel, as windows stand on whole pixels.
    const int expectedLeft = platform::CLng(main.Width() / 2.0f - current->Width() / 2.0f);
    EXPECT_NEAR(current->Left(), expectedLeft, platform::TwipsPerPixel);
    EXPECT_GT(current->Left(), 0);
}

// 2 and 4 are roots, 5, 17 and 257 are headers of groups, and 0, 1, 271 and -3 lie outside the
// tree.
INSTANTIATE_TEST_SUITE_P(Positions, ContentsBlank,
                         ::testing::Values(std::int16_t(0), std::int16_t(1), std::int16_t(2), std::int16_t(4),
                                           std::int16_t(5), std::int16_t(17), std::int16_t(257), std::int16_t(271),
                                           std::int16_t(-3)));

TEST_F(ContentsTest, BlankOutIsNeverCleared) {
    buildWindow(QStringLiteral("Alu"));
    // A successful opening leaves the -1 in place, so a caller that wants to read the result has
    // to set blankOut to 0 before each call.
    std::int16_t blankOut = -1;
    contents().Contents(203, blankOut, -1);
    EXPECT_EQ(blankOut, -1);
    EXPECT_EQ(CurrentForm->objectName(), QStringLiteral("Alu"));
}

TEST_F(ContentsTest, WithShowZeroNothingChanges) {
    buildWindow(QStringLiteral("Alu"));
    UnitStyle = 3;
    ContentsPosition = 40;
    std::int16_t blankOut = 0;
    contents().Contents(203, blankOut, 0);
    // Position 5 is a header and would turn blankOut to -1 if the flag were set; with 0 even that
    // does not happen.
    contents().Contents(5, blankOut, 0);
    EXPECT_EQ(UnitStyle, 3);
    EXPECT_EQ(ContentsPosition, 40);
    EXPECT_EQ(blankOut, 0);
    EXPECT_FALSE(CurrentForm);
    EXPECT_EQ(SubTopic[96], 0);
}

TEST_F(ContentsTest, WindowNotBuiltYetOpensNothing) {
    // The hardware window stands for a window whose code has not landed.
    ASSERT_TRUE(setTopicWindowFactory(QStringLiteral("ComputerHardware"), {}));
    UnitStyle = 2;
    std::int16_t blankOut = 0;
    contents().Contents(6, blankOut, -1);
    // The position does belong to a group, so blankOut does not tell the caller that no window
    // came up. ContentsPosition and UnitStyle have changed all the same.
    EXPECT_EQ(blankOut, 0);
    EXPECT_FALSE(CurrentForm);
    EXPECT_EQ(ContentsPosition, 6);
    EXPECT_EQ(UnitStyle, 0);
}

TEST_F(ContentsTest, HeaderClickRunsNothing) {
    buildWindow(QStringLiteral("Alu"));
    TavimoTreeIndex& w = contents();
    w.TreeView1_NodeClick(w.node(202));  // "Accumulator"
    ProbeWindow* alu = m_probes[QStringLiteral("Alu")];
    // One run comes from loading the window and one from the click.
    ASSERT_EQ(alu->proc1SubTopics.size(), 2u);
    w.TreeView1_NodeClick(w.node(200));  // the header "A.L.U"
    w.TreeView1_NodeClick(w.node(3));    // the root "Microprocessor"
    EXPECT_EQ(alu->proc1SubTopics.size(), 2u);
    // Header and root clicks still record their position: the root is node 3, hence 4.
    EXPECT_EQ(ContentsPosition, 4);
}

TEST_F(ContentsTest, ResultClickOpensItsPositionAndAHeaderResultResetsTheCurrentWindow) {
    buildWindow(QStringLiteral("Alu"));
    TavimoTreeIndex& w = contents();
    w.Move(0, 0, 12000, 7000);
    search(QStringLiteral("Accumulator"));
    w.List1->setCurrentRow(0);  // "Accumulator", position 203
    w.List1_Click();
    ProbeWindow* alu = m_probes[QStringLiteral("Alu")];
    ASSERT_NE(alu, nullptr);
    EXPECT_EQ(alu->proc1SubTopics, std::vector<int>({0, 1}));
    EXPECT_EQ(ContentsPosition, 203);
    // A click on a result also puts the contents window back to its fixed size.
    EXPECT_EQ(w.Width(), 9330);

    search(QStringLiteral("A.L.U"));
    w.List1->setCurrentRow(0);  // the header, position 201
    w.List1_Click();
    EXPECT_EQ(ContentsPosition, 201);
    // The header opens nothing, but the current window runs Proc_1 once more with its subtopic
    // still at 1. A click on the same header in the tree does not do that.
    EXPECT_EQ(alu->proc1SubTopics, std::vector<int>({0, 1, 1}));
}

TEST_F(ContentsTest, HeaderResultWithNoCurrentWindowDoesNothing) {
    TavimoTreeIndex& w = contents();
    search(QStringLiteral("Hardware Devices"));
    w.List1->setCurrentRow(0);
    // A header result redraws the current window, so with CurrentForm empty there is nothing to
    // call and the click may only record the position.
    w.List1_Click();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_FALSE(CurrentForm);
}

TEST_F(ContentsTest, ArrowKeysInTheResultListOpenTheSelectedResult) {
    buildWindow(QStringLiteral("Alu"));
    TavimoTreeIndex& w = contents();
    search(QStringLiteral("Logic Unit"));
    // With a single result, the arrow key can only land on that row.
    ASSERT_EQ(w.List1->count(), 1);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(w.List1, &down);
    ASSERT_TRUE(CurrentForm);
    EXPECT_EQ(CurrentForm->objectName(), QStringLiteral("Alu"));
    // The slot is 0 before any opening too, so it is the window's name and the position that show
    // the key worked.
    EXPECT_EQ(SubTopic[96], 0);
    EXPECT_EQ(ContentsPosition, 202);
}

}  // namespace
