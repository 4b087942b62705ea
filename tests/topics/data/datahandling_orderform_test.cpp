// The order form of the data handling window: the key rules of the five
// boxes, the echoes on the picture and the delivery-date checks.
#include "tests/topics/data/datahandlingfixture.h"

#include "library/shared.h"
#include "platform/services.h"
#include "topics/data/datahandlingdates.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <memory>

namespace datahandlingtest {
namespace {

using tavimo::DataHandling;

// The tests compare these texts with the whole message shown, so any change to the window's
// wording or punctuation has to be made here as well.
const QString DataHandlingTooSoon = QStringLiteral(
    "Your delivery date cannot be accepted, you should allow three days for order processing.");
const QString DataHandlingNoDate = QStringLiteral("Your date input is invalid please re-check.");

// One key press and its expected outcome. The box is an index as DataEntryBox takes it, 0 for the
// name down to 4 for the delivery date, and keys below 32 are control characters.
struct DataHandlingKey {
    int box;
    char16_t key;
    // Decides which half of the test applies: a taken key must leave the message empty, a refused
    // one must be named in it.
    bool taken;
};

// The rows pair near neighbours that the boxes must tell apart: box 3 takes a capital C but no
// small one, and box 4 takes the slash but not the hyphen, while box 3 takes the hyphen.
const DataHandlingKey DataHandlingKeys[] = {
    {0, u'M', true},  {0, u'j', true},  {0, u' ', true},  {0, u'7', false}, {0, u'\'', false},
    {1, u'2', true},  {1, u'S', true},  {1, u',', false}, {2, u'0', true},  {2, u' ', true},
    {2, u'x', false}, {2, u'+', false}, {3, u'C', true},  {3, u'-', true},  {3, u'9', true},
    {3, u'c', false}, {3, u' ', false}, {4, u'/', true},  {4, u'3', true},  {4, u'-', false},
    {4, u'a', false},
    {0, 1, false},   // Ctrl+A
    {4, 1, false},   // Ctrl+A
    {0, 3, false},   // Ctrl+C
    {1, 22, false},  // Ctrl+V
    {3, 24, false},  // Ctrl+X
};

// The key a refusal names: a control key by its Ctrl letter, a space in
// words, any other character in quotes.
QString refusedKey(char16_t k) {
    if (k == u' ') return QStringLiteral("A space");
    // Control characters count from 1 for Ctrl+A, so 22 gives 'A' + 21, which is V, and the result
    // is "Ctrl+V".
    if (k < 32) return QStringLiteral("Ctrl+") + QChar(static_cast<char16_t>(u'A' + k - 1));
    return QStringLiteral("'") + QChar(k) + u'\'';
}

TEST_F(DataHandlingTest, EachBoxTakesOnlyItsOwnKeysAndNamesARefusedKey) {
    DataHandling& w = openDataHandling(4);
    for (const DataHandlingKey& k : DataHandlingKeys) {
        // The key is traced as a number because a control character would not be readable in a
        // failure report.
        SCOPED_TRACE(QStringLiteral("box %1 key %2").arg(k.box).arg(int(k.key)).toStdString());
        // Each key meets an empty box, so text left by an earlier row cannot fill the box up and
        // make an allowed key look refused.
        w.DataEntryBox(k.box).clear();
        EXPECT_EQ(typeKey(w, k.box, QChar(k.key)), k.taken);
        if (k.taken) {
            EXPECT_EQ(message(w), QString());
        } else {
            // Matching up to " is refused" checks the key's name alone; what the message says the
            // box takes is left to the next test.
            EXPECT_TRUE(message(w).contains(refusedKey(k.key) + QStringLiteral(" is refused"))) << message(w).toStdString();
        }
        // The echo: a key that prints in quotes, a control key by its name.
        EXPECT_EQ(textsAt(*w.Picture1, 410, 290).back(),
                  QStringLiteral("Last operator key press   ") +
                      (k.key < 32 ? refusedKey(k.key) : QStringLiteral("'") + QChar(k.key) + u'\''));
    }
}

// What each box takes, found by typing every character into it; its refusal
// names exactly those kinds of character and no other.
TEST_F(DataHandlingTest, EveryRefusalSaysWhatTheBoxTakes) {
    DataHandling& w = openDataHandling(4);
    for (int box = 0; box < DataHandling::EntryBoxCount; ++box) {
        SCOPED_TRACE(box);
        QString taken;
        char16_t refused = 0;
        // Runs through the ASCII codes from 1 to 126, control characters included, so a control
        // character wrongly let through also ends up in the taken set.
        for (char16_t c = 1; c < 127; ++c) {
            // Backspace (8) and Enter (13) pass as editing keys, not as text, and have tests of
            // their own.
            if (c == 8 || c == 13) continue;
            w.DataEntryBox(box).clear();
            // Keeps the first refused character above the space, so that the refusal quotes it as
            // a plain character and does not use the wording for a space or a Ctrl key.
            if (typeKey(w, box, QChar(c))) taken += QChar(c);
            else if (c > 32 && !refused) refused = c;
        }
        // Without a refused character there would be no refusal text to read, and the rest of the
        // loop would have nothing to check.
        ASSERT_NE(refused, 0);
        // The refused key is typed again because the loop above ended on another character, so the
        // message showing now need not belong to this key.
        w.DataEntryBox(box).clear();
        typeKey(w, box, QChar(refused));
        const QString said = message(w);
        // The part after the refused key: what the box takes.
        const QString takes = said.section(QStringLiteral(" is refused: "), 1);
        ASSERT_FALSE(takes.isEmpty()) << said.toStdString();
        // True when the box took every character from the first to the last, both ends included.
        const auto all = [&](char16_t from, char16_t to) {
            for (char16_t c = from; c <= to; ++c)
                if (!taken.contains(QChar(c))) return false;
            return true;
        };
        // Not the opposite of the check above: for a box that took A to F alone, both would be
        // false for A to Z.
        const auto none = [&](char16_t from, char16_t to) {
            for (char16_t c = from; c <= to; ++c)
                if (taken.contains(QChar(c))) return false;
            return true;
        };
        const bool upper = all(u'A', u'Z'), lower = all(u'a', u'z'), digits = all(u'0', u'9');
        // Each range must be taken whole or not at all. A box taking part of a range would
        // otherwise count as refusing it, and the comparisons below would test the wrong wording.
        ASSERT_TRUE(upper || none(u'A', u'Z'));
        ASSERT_TRUE(lower || none(u'a', u'z'));
        ASSERT_TRUE(digits || none(u'0', u'9'));
        // "capital letters" contains "letters" too, so this holds for a box with either case; the
        // next line tells the two apart.
        EXPECT_EQ(takes.contains(QStringLiteral("letters")), upper || lower) << takes.toStdString();
        EXPECT_EQ(takes.contains(QStringLiteral("capital letters")), upper && !lower) << takes.toStdString();
        EXPECT_EQ(takes.contains(QStringLiteral("digits")), digits) << takes.toStdString();
        EXPECT_EQ(takes.contains(QStringLiteral("spaces")), taken.contains(u' ')) << takes.toStdString();
        // What is left after letters, digits and the space is punctuation, such as the hyphen of
        // box 3 or the slash of box 4, and the message must quote each such character.
        for (const QChar c : taken) {
            if (!c.isLetterOrNumber() && c != u' ') {
                EXPECT_TRUE(takes.contains(QStringLiteral("'") + c + u'\'')) << takes.toStdString();
            }
        }
        EXPECT_TRUE(takes.contains(QStringLiteral(" only"))) << takes.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("numeric characters"))) << said.toStdString();
    }
}

TEST_F(DataHandlingTest, BackspacePassesInEveryBox) {
    DataHandling& w = openDataHandling(4);
    for (int box = 0; box < DataHandling::EntryBoxCount; ++box) {
        // Two characters the box takes.
        const QString start = box == 0 ? QStringLiteral("ab") : QStringLiteral("12");
        w.DataEntryBox(box).setText(start);
        // setText is followed by an explicit move of the cursor to the end, with nothing selected,
        // so that the key deletes the last character: "ab" becomes "a".
        w.DataEntryBox(box).end(false);
        typeKey(w, box, QChar(8));
        EXPECT_EQ(w.DataEntryBox(box).text(), start.left(1)) << box;
        EXPECT_EQ(message(w), QString()) << box;
    }
}

TEST_F(DataHandlingTest, SampleProductCodeCanBeTypedInFull) {
    DataHandling& w = openDataHandling(4);
    // Mixes the three kinds of character that box 3 takes: capitals, the hyphen and digits.
    typeText(w, 3, QStringLiteral("COMP-2469"));
    EXPECT_EQ(w.DataEntryBox(3).text(), QStringLiteral("COMP-2469"));
    EXPECT_EQ(message(w), QString());
    // The box holds no more than nine characters.
    typeKey(w, 3, u'X');
    EXPECT_EQ(w.DataEntryBox(3).text(), QStringLiteral("COMP-2469"));
}

// Typing leaves the form as drawn: the box shows its text, and the picture
// gains only the echo of the last key, never a copy of the box's text under
// or beside the box.
TEST_F(DataHandlingTest, TypingDrawsNothingButTheLastKey) {
    DataHandling& w = openDataHandling(4);
    QStringList opened;
    // The texts are noted before the first key. They are not filtered for the echo as the later
    // list is, so the comparison also fails if the form opens with an echo already drawn.
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) opened << t->text;
    const std::pair<int, const char*> entries[] = {
        {0, "M Jones"}, {1, "25 Sycamore Drive"}, {2, "01234 5678"}, {3, "COMP-2469"}, {4, "19/12/2030"}};
    for (const auto& [box, text] : entries) {
        // The delivery date box opens with a default date, which would otherwise stay in front of
        // the typed one.
        w.DataEntryBox(box).clear();
        typeText(w, box, QString::fromLatin1(text));
        EXPECT_EQ(w.DataEntryBox(box).text(), QString::fromLatin1(text));
    }
    QStringList now;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (!t->text.startsWith(QStringLiteral("Last operator key press"))) now << t->text;
    // Compares the lists in drawing order, so a text that is added, lost or drawn again in another
    // place in the order shows up.
    EXPECT_EQ(now, opened);
}

TEST_F(DataHandlingTest, EnterClearsTheMessageAndChangesNothingElse) {
    DataHandling& w = openDataHandling(4);
    // A letter is refused in box 2, which puts up the message that Enter is to clear.
    typeKey(w, 2, u'x');
    ASSERT_FALSE(message(w).isEmpty());
    // Counted after the refused key, whose own echo is already drawn. Enter must then add no item
    // of any kind, not even an echo.
    const size_t drawn = w.Picture1->drawn().size();
    typeKey(w, 2, QChar(13));
    EXPECT_EQ(message(w), QString());
    EXPECT_EQ(w.Picture1->drawn().size(), drawn);
}

TEST_F(DataHandlingTest, DeliveryDateNeedsThreeDaysForProcessing) {
    DataHandling& w = openDataHandling(4);
    // The default lies exactly on the limit: three days ahead is the earliest date accepted, so
    // leaving the box untouched gives no message.
    EXPECT_EQ(w.DataEntryBox(4).text(), tavimo::shortDateText(QDate::currentDate().addDays(3)));
    tabOut(w, 4);
    EXPECT_EQ(message(w), QString());

    // Days from today and the message expected. Two days ahead is just too soon, three is covered
    // by the default above, and past dates get the same message as near ones.
    const std::pair<int, QString> cases[] = {
        {2, DataHandlingTooSoon}, {1, DataHandlingTooSoon}, {0, DataHandlingTooSoon},
        {-1, DataHandlingTooSoon}, {4, QString()}, {40, QString()},
    };
    for (const auto& [days, expected] : cases) {
        w.DataEntryBox(4).setText(tavimo::shortDateText(QDate::currentDate().addDays(days)));
        tabOut(w, 4);
        EXPECT_EQ(message(w), expected) << days;
    }
}

TEST_F(DataHandlingTest, DeliveryTextThatIsNoDateIsReportedWhenAnyBoxLosesTheFocus) {
    DataHandling& w = openDataHandling(4);
    // An unfinished date, an empty box, a day that February does not have and bare separators all
    // count as no date.
    for (const QString& text : {QStringLiteral("12/"), QString(), QStringLiteral("31/02/2027"), QStringLiteral("//")}) {
        w.DataEntryBox(4).setText(text);
        for (int box = 0; box < DataHandling::EntryBoxCount; ++box) {
            // The date in box 4 is checked whichever box is left, so the same message must appear
            // for all five.
            tabOut(w, box);
            EXPECT_EQ(message(w), DataHandlingNoDate) << text.toStdString() << " box " << box;
        }
    }
    // A key press replaces the message.
    typeKey(w, 0, u'A');
    EXPECT_EQ(message(w), QString());
}

TEST_F(DataHandlingTest, EveryChoiceOfSubTopicRestoresOnlyTheDeliveryDate) {
    // The reference is used again after the sub-topic changes below, so the test relies on both
    // later openings showing this same window.
    DataHandling& w = openDataHandling(4);
    typeText(w, 0, QStringLiteral("M Jones"));
    // A date unlike the default, so that the check at the end can tell a restored date from one
    // left alone.
    w.DataEntryBox(4).setText(QStringLiteral("01/01/2000"));
    openDataHandling(0);
    EXPECT_TRUE(w.DataEntryBox(0).isHidden());
    EXPECT_TRUE(w.Label1->isHidden());
    openDataHandling(4);
    // The typed name outlives the trip to another sub-topic; the delivery date alone is put back
    // to its default.
    EXPECT_EQ(w.DataEntryBox(0).text(), QStringLiteral("M Jones"));
    EXPECT_EQ(w.DataEntryBox(4).text(), w.defaultDeliveryDate());
}

TEST_F(DataHandlingTest, KeysOffTheOrderFormAreNotChecked) {
    DataHandling& w = openDataHandling(0);
    // Stale text in the label shows that a key press clears it here too, although the key itself
    // is not checked.
    w.Label1->setText(QStringLiteral("old"));
    // Box 2 refuses this letter on the order form; off the form it goes in, with no message and no
    // echo.
    typeKey(w, 2, u'x');
    EXPECT_EQ(w.DataEntryBox(2).text(), QStringLiteral("x"));
    EXPECT_TRUE(w.Label1->text().isEmpty());
    EXPECT_TRUE(textsAt(*w.Picture1, 410, 290).empty());
}

TEST_F(DataHandlingTest, FormPlacesBoxesAndMessageInPictureUnits) {
    DataHandling& w = openDataHandling(4);
    // Widget positions are in pixels. Multiplied by these factors they become picture units, and
    // the tolerance of one factor below allows for rounding to a whole pixel.
    const double ux = w.Picture1->unitsPerPixelX(), uy = w.Picture1->unitsPerPixelY();
    const int tops[] = {56, 115, 192, 256, 312};
    for (int i = 0; i < DataHandling::EntryBoxCount; ++i) {
        EXPECT_NEAR(w.DataEntryBox(i).x() * ux, 128, ux);
        EXPECT_NEAR(w.DataEntryBox(i).y() * uy, tops[i], uy);
    }
    EXPECT_EQ(w.DataEntryBox(0).maxLength(), 20);
    EXPECT_EQ(w.DataEntryBox(4).maxLength(), 10);
    EXPECT_NEAR(w.Label1->width() * ux, 185, ux);

    // Setting the increment does not lay out the form by itself here; the call to results() that
    // follows applies it.
    tavimo::FontIncrement = 2;
    w.results();
    // The factor is read afresh, since the one taken before the zoom may no longer fit the
    // picture.
    EXPECT_NEAR(w.Label1->width() * w.Picture1->unitsPerPixelX(), 205, w.Picture1->unitsPerPixelX());
    EXPECT_DOUBLE_EQ(w.Label1->font().pointSizeF(), 10);
    // The field labels end at x 123.
    const platform::DrawItem* name = testing_support::findText(*w.Picture1, QStringLiteral("NAME"));
    ASSERT_NE(name, nullptr);
    // Left edge plus text width is the right edge, so this checks that the label is aligned to the
    // right against its box.
    EXPECT_NEAR(name->p1.x() + name->textWidth, 123, 1);
}

// A drawn text's rectangle on the picture, in pixels.
QRectF pixelsOf(const platform::PictureBox& p, const platform::DrawItem& t) {
    // Position and width are stored in picture units and are divided down to pixels; the height
    // comes from the metrics of the font the text was drawn in.
    QFont font(t.fontName);
    font.setPointSizeF(t.fontSize);
    return QRectF(t.p1.x() / p.unitsPerPixelX(), t.p1.y() / p.unitsPerPixelY(), t.textWidth / p.unitsPerPixelX(),
                  QFontMetricsF(font).height());
}

// Today's date, which the student needs to choose a delivery date, is in
// sight when the form opens and beside every message, at every zoom step.
TEST_F(DataHandlingTest, TodaysDateStaysInSightOfEveryMessage) {
    for (int zoom : {0, 2, 3, 4}) {
        SCOPED_TRACE(zoom);
        tavimo::FontIncrement = zoom;
        DataHandling& w = openDataHandling(4);
        w.results();
        // Found by its complete text, date included, so a form showing a wrong date fails here and
        // not in the overlap checks.
        const platform::DrawItem* today = nullptr;
        const platform::DrawItem* tab = testing_support::findText(*w.Picture1, QStringLiteral("Press, TAB to next field"));
        for (const platform::DrawItem* t : w.Picture1->drawnTexts())
            if (t->text == QStringLiteral("Today's date ") + tavimo::shortDateText(QDate::currentDate())) today = t;
        ASSERT_NE(today, nullptr);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(w.Label1->isHidden()) << "no empty message label over the form";
        // A failed ASSERT leaves just this lambda, so the second message is still checked when the
        // first one fails. The trace names which of them it was.
        const auto check = [&](const char* what) {
            SCOPED_TRACE(what);
            ASSERT_FALSE(w.Label1->isHidden());
            const QRectF label(w.Label1->geometry());
            EXPECT_FALSE(label.intersects(pixelsOf(*w.Picture1, *today)));
            EXPECT_FALSE(label.intersects(pixelsOf(*w.Picture1, *tab)));
            EXPECT_TRUE(QRectF(w.Picture1->rect()).contains(label));
            // The height that the wrapped text needs at the label's width must not exceed the
            // label's height, or the last lines would be cut off.
            EXPECT_GE(w.Label1->height(), w.Label1->heightForWidth(w.Label1->width())) << "the message fits";
        };
        w.DataEntryBox(3).clear();
        typeKey(w, 3, u'c');  // the longest refusal
        check("refused key");
        // Today is zero days ahead, which brings up the message about the three days.
        w.DataEntryBox(4).setText(tavimo::shortDateText(QDate::currentDate()));
        tabOut(w, 4);
        ASSERT_EQ(message(w), DataHandlingTooSoon);
        check("delivery too soon");
    }
}

// ---- Text that does not come key by key -------------------------------------------------

enum class DataHandlingEntryWay { CtrlVKey, PasteShortcut, MenuPaste, Drop };

// A way of bringing in text, with the name under which its test is listed.
struct DataHandlingPasteCase {
    const char* name;
    DataHandlingEntryWay way;
};

// Runs the same checks for every way text can arrive other than by plain typing, since a rule kept
// only for key presses would let pasted or dropped text through.
class DataHandlingPaste : public DataHandlingTest, public ::testing::WithParamInterface<DataHandlingPasteCase> {
protected:
    // Puts `text` into box 0 (NAME) the chosen way.
    static void bring(DataHandling& w, const QString& text, DataHandlingEntryWay way) {
        QLineEdit& box = w.DataEntryBox(0);
        // Puts the cursor after the existing text, so that accepted text is appended: "Smith" and
        // " Jo" give "Smith Jo".
        box.end(false);
        QApplication::clipboard()->setText(text);
        switch (way) {
        case DataHandlingEntryWay::CtrlVKey: {
            // The key as a keyboard sends it: Ctrl+V with its control character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
            // sendEvent delivers the key at once, so the box has dealt with it before the caller
            // looks at the result.
            QApplication::sendEvent(&box, &press);
            break;
        }
        case DataHandlingEntryWay::PasteShortcut: {
            // The paste shortcut as the line edit itself takes it, without a character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
            // Makes sure that this platform reads the key as its paste shortcut; otherwise the box
            // would ignore it and the refusal tests would prove nothing about pasting.
            ASSERT_TRUE(press.matches(QKeySequence::Paste));
            QApplication::sendEvent(&box, &press);
            break;
        }
        case DataHandlingEntryWay::MenuPaste: {
            // The caller owns the menu that Qt creates here, so the pointer deletes it at the end
            // of the case.
            std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QStringLiteral("&Paste"))) paste = a;
            // A menu without a paste entry has to fail the test, as there is no action to trigger.
            ASSERT_NE(paste, nullptr);
            paste->trigger();
            break;
        }
        case DataHandlingEntryWay::Drop: {
            // Dragged in from elsewhere, over the end of the text, and let go.
            QMimeData data;
            data.setText(text);
            // Two pixels from the right edge, beyond the end of a short text, so the drop position
            // falls after its last character.
            const QPoint at(box.width() - 2, box.height() / 2);
            // Enter, move and drop are sent in the order of a real drag, all with the same data,
            // which lives on the stack until the last of them is handled.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &drop);
            break;
        }
        }
    }
};

TEST_P(DataHandlingPaste, RefusesWhatTypingRefusesAndKeepsTheOldText) {
    DataHandling& w = openDataHandling(4);
    typeText(w, 0, QStringLiteral("Smith"));
    // Every character here is refused in the name box, so the first one, '1', is the one the
    // message should name.
    bring(w, QStringLiteral("1234!"), GetParam().way);
    EXPECT_EQ(w.DataEntryBox(0).text(), QStringLiteral("Smith"));
    // The message names the first character refused, or the paste key itself.
    const char16_t first = GetParam().way == DataHandlingEntryWay::CtrlVKey ? 22 : u'1';
    EXPECT_TRUE(message(w).startsWith(QStringLiteral("Your keyboard entry is invalid.\n") + refusedKey(first) +
                                      QStringLiteral(" is refused: ")))
        << message(w).toStdString();
    // One refused character refuses the whole text.
    bring(w, QStringLiteral("Jo7"), GetParam().way);
    EXPECT_EQ(w.DataEntryBox(0).text(), QStringLiteral("Smith"));
}

TEST_P(DataHandlingPaste, TakesTextMadeOfAllowedCharacters) {
    DataHandling& w = openDataHandling(4);
    typeText(w, 0, QStringLiteral("Smith"));
    // Letters and a space are all allowed in the name box, so the text is appended whole unless it
    // comes as the Ctrl+V control character.
    bring(w, QStringLiteral(" Jo"), GetParam().way);
    if (GetParam().way == DataHandlingEntryWay::CtrlVKey) {
        // Its control character is a key the box refuses, as it refuses Ctrl+C.
        EXPECT_EQ(w.DataEntryBox(0).text(), QStringLiteral("Smith"));
        EXPECT_TRUE(message(w).contains(QStringLiteral("Ctrl+V is refused"))) << message(w).toStdString();
    } else {
        EXPECT_EQ(w.DataEntryBox(0).text(), QStringLiteral("Smith Jo"));
        EXPECT_EQ(message(w), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DataHandlingPaste,
    ::testing::Values(DataHandlingPasteCase{"CtrlVKey", DataHandlingEntryWay::CtrlVKey},
                      DataHandlingPasteCase{"PasteShortcut", DataHandlingEntryWay::PasteShortcut},
                      DataHandlingPasteCase{"ContextMenuPaste", DataHandlingEntryWay::MenuPaste},
                      DataHandlingPasteCase{"DragAndDrop", DataHandlingEntryWay::Drop}),
    [](const ::testing::TestParamInfo<DataHandlingPasteCase>& info) { return std::string(info.param.name); });

TEST_F(DataHandlingTest, PastedDeliveryDateIsCheckedLikeTypedOne) {
    DataHandling& w = openDataHandling(4);
    const QString before = w.DataEntryBox(4).text();
    // With everything selected, an accepted paste would replace the date, so the unchanged text
    // proves that the paste was refused before the selection was removed.
    w.DataEntryBox(4).selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1.3.2027"));
    w.DataEntryBox(4).paste();
    EXPECT_EQ(w.DataEntryBox(4).text(), before);
    // The leading 1 is allowed, so the message names the dot after it as the first character
    // refused.
    EXPECT_TRUE(message(w).startsWith(QStringLiteral("Your keyboard entry is invalid.\n'.' is refused: ")))
        << message(w).toStdString();
}

// ---- The clock -----------------------------------------------------------------------------

class DataHandlingClock : public DataHandlingTest, public ::testing::WithParamInterface<QLocale::Language> {
protected:
    // The base class sets up first. The current default locale is kept for TearDown, because the
    // default is shared by the whole process and would carry over into later tests.
    void SetUp() override {
        DataHandlingTest::SetUp();
        m_locale = QLocale();
        QLocale::setDefault(QLocale(GetParam()));
        // A fixed moment half a minute before midnight at the end of February, so that counting
        // three days on crosses into the next month.
        platform::setClockHandler([] { return QDateTime(QDate(2027, 2, 26), QTime(23, 59, 30)); });
    }
    void TearDown() override {
        QLocale::setDefault(m_locale);
        DataHandlingTest::TearDown();
    }

private:
    QLocale m_locale;
};

// The default delivery date, today's date on the form and the three-day
// check all read the platform's clock, and write the date day first.
TEST_P(DataHandlingClock, DatesFollowTheClockInDayMonthYear) {
    DataHandling& w = openDataHandling(4);
    // 2027 is not a leap year, so three days after 26 February are counted 27, 28, 1 March. The
    // text is the same in every locale tested.
    EXPECT_EQ(w.DataEntryBox(4).text(), QStringLiteral("01/03/2027"));
    EXPECT_TRUE(drew(*w.Picture1, QStringLiteral("Today's date 26/02/2027")));
    tabOut(w, 4);
    EXPECT_EQ(message(w), QString());
    // Two days after the clock's date, and so one day short of the limit.
    w.DataEntryBox(4).setText(QStringLiteral("28/02/2027"));
    tabOut(w, 4);
    EXPECT_EQ(message(w), DataHandlingTooSoon);

    // A day later the default moves on with the clock.
    platform::setClockHandler([] { return QDateTime(QDate(2027, 12, 30), QTime(0, 0)); });
    // Leaving the form and coming back is what renews the default; changing the clock alone does
    // not touch the box.
    openDataHandling(0);
    openDataHandling(4);
    // Three days after 30 December are counted 31, 1, 2 January, so the year moves on too.
    EXPECT_EQ(w.DataEntryBox(4).text(), QStringLiteral("02/01/2028"));
}

// The languages differ in how they write dates, and some in their digits, while the expected texts
// stay the same for all of them.
INSTANTIATE_TEST_SUITE_P(Locales, DataHandlingClock,
                         ::testing::Values(QLocale::English, QLocale::German, QLocale::Arabic, QLocale::Chinese),
                         [](const ::testing::TestParamInfo<QLocale::Language>& info) {
                             return QLocale::languageToCode(info.param).toStdString();
                         });

// ---- Date recognition --------------------------------------------------------------------

TEST(DataHandlingDates, RecognisesDayFirstDatesAndRefusesTheRest) {
    // A fixed day passed in as today; it supplies the year when a text has none, so "1/2" becomes
    // 1 February 2026.
    const QDate today(2026, 12, 14);
    // An invalid QDate marks a text to be refused. Day first is tried before other orders:
    // "12/31/2026" has no month 31 and is read month first, while "32/13/2026" fits no order.
    // Two-digit years go to the century shown, 08 to 2008 and 99 to 1999.
    const std::pair<const char*, QDate> cases[] = {
        {"17/12/2026", QDate(2026, 12, 17)}, {"5/9/2008", QDate(2008, 9, 5)},
        {"05-09-08", QDate(2008, 9, 5)},     {"12/31/2026", QDate(2026, 12, 31)},
        {"1/2", QDate(2026, 2, 1)},          {"2026/12/31", QDate(2026, 12, 31)},
        {"29/02/2028", QDate(2028, 2, 29)},  {"1/1/99", QDate(1999, 1, 1)},
        {"12/", QDate()},  {"", QDate()},    {"29/02/2027", QDate()},
        {"32/13/2026", QDate()}, {"1/2/3/4", QDate()}, {"ab/cd/efgh", QDate()},
    };
    for (const auto& [text, expected] : cases) {
        const auto got = tavimo::recogniseDate(QString::fromUtf8(text), today);
        if (expected.isValid()) {
            // The result is optional, so it must be known to hold a date before the next line
            // reads it.
            ASSERT_TRUE(got.has_value()) << text;
            EXPECT_EQ(*got, expected) << text;
        } else {
            EXPECT_FALSE(got.has_value()) << text;
        }
    }
}

}  // namespace
}  // namespace datahandlingtest
