/*
 * Lays out the on-screen keys of four editors and turns each press into an edit of one working
 * text, which is then shown in the entry box. The key-list functions give index, caption, tooltip
 * and row; the constructor turns a list into buttons and remembers where each row ends; press
 * looks the index up, adds the caption and then acts on the special keys. The text lives twice, in
 * WorkingText and in the box, and the box's textChanged signal copies typed text back, so code
 * that writes the box must settle WorkingText afterwards.
 */
#include "editors/expression/expressionkeypad.h"

#include "platform/runtimeerror.h"
#include "shell/theory.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>

namespace tavimo {

namespace {

KeypadKey key(int index, const char* caption, int row, const char* tip = "") {
    return {index, QString::fromUtf8(caption), QString::fromUtf8(tip), row};
}

// The digits 0 to 9 in `row`, with tooltips "Numeric 0" ... when `tips`.
void addDigits(std::vector<KeypadKey>& keys, int row, bool tips) {
    for (int d = 0; d <= 9; ++d) {
        const QString digit = QString::number(d);
        keys.push_back({d, digit, tips ? QStringLiteral("Numeric ") + digit : QString(), row});
    }
}

// The function keys "Abs(" to "Rnd(" as the equation and graph editors order them.
void addFunctionKeys(std::vector<KeypadKey>& keys, int row, bool tips) {
    // The table order is the order on screen, not that of the indexes: 51 stands between 38 and
    // 39. Being outside 32 to 43, " Mod " puts no blank at the front of the working text when
    // pressed, unlike the functions around it.
    const KeypadKey functions[] = {
        key(32, "Abs(", row, "The absolute value of a number."),
        key(33, "Atn(", row, "Inverse trigonometric function of Tan."),
        key(34, "Cos(", row, "Ratio of two sides of a right triangle."),
        key(35, "Exp(", row, "Complements the action of Log."),
        key(36, "Fix(", row, "Removes the fractional part of number, towards zero: Fix(-2.5) = -2."),
        key(37, "Int(", row, "The largest whole number not above the number: Int(-2.5) = -3."),
        key(38, "Log(", row, "See Graph Editor for format."),
        key(51, " Mod ", row, "Divide two numbers and return only the remainder"),
        key(39, "Rnd(", row, "Returns a value less than 1 but greater than or equal to zero."),
    };
    for (KeypadKey k : functions) {
        if (!tips) k.tip.clear();
        keys.push_back(k);
    }
}

// Row of "Sgn(" ... "^ " "(" ")" shared by the equation and graph editors.
void addOperatorRow(std::vector<KeypadKey>& keys, int row, bool tips) {
    const KeypadKey operators[] = {
        key(40, "Sgn(", row, "Returns value of the Sgn function."),
        key(41, "Sin(", row, "Ratio of two sides of a right triangle"),
        key(42, "Sqr(", row, "Square root of a number."),
        key(43, "Tan(", row, "Ratio of two sides of a right triangle."),
        key(44, ".", row, "Decimal point."),
        key(45, " + ", row, "Addition sign."),
        key(46, " - ", row, "Subtraction sign."),
        key(47, " * ", row, "Multiplication sign."),
        key(48, " / ", row, "Divides two numbers and returns a floating-point result."),
        key(49, " \\ ", row, "Divides two numbers and returns an integer result"),
        key(50, "^ ", row, "Raise a number to the power of an exponent"),
        key(30, "(", row, "Open brackets"),
        key(31, ")", row, "Close brackets"),
    };
    for (KeypadKey k : operators) {
        if (!tips) k.tip.clear();
        keys.push_back(k);
    }
}

// Keys are 375 twips square for short captions and wider for longer ones.
int keyWidth(const QString& caption) {
    // Blanks around a caption do not count: " + " has length 1 and stays square. "Abs(" is 495
    // wide, "Space" 135 + 500 = 635, and from 11 characters on the cap of 1215 holds.
    const int length = static_cast<int>(caption.trimmed().size());
    if (length <= 2) return 375;
    if (length <= 4) return 495;
    return std::min(1215, 135 + 100 * length);
}

constexpr int KeyHeight = 375;
constexpr int KeyGap = 30;
constexpr int RowLeft = 120;

}  // namespace

std::vector<KeypadKey> logicKeypadKeys() {
    return {
        key(0, "0", 0, "Logic 0"),          key(1, "-1", 0, "Logic 1"),
        key(2, " AND ", 0, "AND function"), key(3, " OR ", 0, "OR function"),
        key(4, " NOT ", 0, "NOT function"), key(5, " XOR ", 0, "Exclusive OR function"),
        key(10, "A", 0, "Logic a"),         key(11, "B", 0, "Logic b"),
        key(12, "C", 0, "Logic c"),         key(13, "D", 0, "Logic d"),
        key(15, "X", 0, "Logic x"),         key(16, "Y", 0, "Logic y"),
        key(30, "(", 1, "Open brackets"),   key(31, ")", 1, "Close brackets"),
        key(54, "Space", 1, "Insert Space"), key(53, "Clear", 1, "Clear equation."),
        key(52, "<Delete", 1, "Delete one character left."),
    };
}

std::vector<KeypadKey> equationKeypadKeys() {
    std::vector<KeypadKey> keys;
    addDigits(keys, 0, true);
    keys.push_back(key(10, "a", 0, "Variable a"));
    keys.push_back(key(11, "b", 0, "Variable b"));
    keys.push_back(key(12, "c", 0, "Variable c"));
    keys.push_back(key(13, "d", 0, "variable d"));
    keys.push_back(key(15, "x", 1, "Variable x"));
    keys.push_back(key(16, "y", 1, "Variable y"));
    keys.push_back(key(58, "E", 1, "To write expression in Exponent form."));
    addFunctionKeys(keys, 1, true);
    addOperatorRow(keys, 2, true);
    // Index 59 is the paste key in the graph and algebra lists. Here KeypadMembers leaves pasteKey
    // at -1, so press treats it as plain text and adds " = ".
    keys.push_back(key(59, " = ", 3, "Equals sign."));
    keys.push_back(key(54, "Space", 3, "Insert Space"));
    keys.push_back(key(53, "Clear", 3, "Clear equation."));
    keys.push_back(key(52, "<Delete", 3, "Delete one character left."));
    return keys;
}

std::vector<KeypadKey> graphKeypadKeys() {
    std::vector<KeypadKey> keys;
    addDigits(keys, 0, false);
    const char* letters[] = {"a", "b", "c", "d", "m"};
    for (int i = 0; i < 5; ++i) keys.push_back(key(10 + i, letters[i], 0));
    const char* row2[] = {"n", "x", "g", "h", "pi", "r"};
    for (int i = 0; i < 6; ++i) keys.push_back(key(15 + i, row2[i], 1));
    keys.push_back(key(58, "E", 1));
    for (int i = 0; i <= 5; ++i) keys.push_back({21 + i, QStringLiteral("k(%1)").arg(i), {}, 1});
    for (int i = 0; i <= 2; ++i) keys.push_back({27 + i, QStringLiteral("q(%1)").arg(i), {}, 2});
    addFunctionKeys(keys, 2, false);
    addOperatorRow(keys, 3, false);
    keys.push_back(key(55, "Edit 1.", 4));
    keys.push_back(key(56, "Edit 2.", 4));
    keys.push_back(key(57, "Edit 3.", 4));
    keys.push_back(key(54, "Space", 4));
    keys.push_back(key(53, "Clear", 4));
    keys.push_back(key(52, "Cut", 4));
    keys.push_back(key(59, "Paste", 4));
    return keys;
}

std::vector<KeypadKey> algebraKeypadKeys() {
    std::vector<KeypadKey> keys;
    addDigits(keys, 0, false);
    const char* row1[] = {"a", "b", "c", "d", "m", "n"};
    for (int i = 0; i < 6; ++i) keys.push_back(key(10 + i, row1[i], 0));
    keys.push_back(key(16, "x", 1));
    const char* row2[] = {"y", "j", "k", "p", "q", "s", "t"};
    for (int i = 0; i < 7; ++i) keys.push_back(key(21 + i, row2[i], 1));
    keys.push_back(key(19, "pi", 1));
    keys.push_back(key(20, "r", 1));
    keys.push_back(key(58, "E", 1));
    const KeypadKey row3[] = {
        key(42, "Sqr(", 2), key(44, ".", 2),   key(45, " + ", 2), key(46, " - ", 2), key(47, " * ", 2),
        key(48, " / ", 2),  key(49, " \\ ", 2), key(50, "^", 2),   key(30, "(", 2),   key(31, ")", 2),
        key(54, "Space", 2), key(60, "Copy", 2), key(52, "Cut", 2), key(59, "Paste", 2),
    };
    keys.insert(keys.end(), std::begin(row3), std::end(row3));
    keys.push_back(key(53, "Clear", 3));
    // Index 52 is Cut in this list, so deleting has its own index, 28, which must match deleteKey
    // in KeypadMembers::algebra.
    keys.push_back(key(28, "< Delete", 3, "Delete one character left."));
    return keys;
}

ExpressionKeypad::ExpressionKeypad(QWidget* frame, QLineEdit* entryBox, const std::vector<KeypadKey>& keys,
                                   const KeypadMembers& members, int top)
    : QObject(frame), m_box(entryBox), m_members(members) {
    std::map<int, int> rowX;
    for (const KeypadKey& k : keys) {
        auto* button = new QPushButton(k.caption, frame);
        button->setObjectName(QStringLiteral("Digits(%1)").arg(k.index));
        if (!k.tip.isEmpty()) button->setToolTip(k.tip);
        button->setFocusPolicy(Qt::NoFocus);  // the caret stays in the entry box
        int& x = rowX.try_emplace(k.row, RowLeft).first->second;
        // With top at 480, a key of row 2 stands at 480 + 2 * 405 = 1290 twips. x refers into
        // rowX, so adding to it moves the row's next key: the first two digits stand at 120 and
        // 525.
        const QRect place(x, top + k.row * (KeyHeight + KeyGap), keyWidth(k.caption), KeyHeight);
        placeTwips(button, place);
        x += place.width() + KeyGap;
        // Overwritten by each key, so the row's last key remains. QRect's right() and bottom() lie
        // one inside the true edge, hence the + 1 below.
        m_rowEnds[k.row] = place;
        m_right = std::max(m_right, place.right() + 1);
        m_bottom = std::max(m_bottom, place.bottom() + 1);
        connect(button, &QPushButton::clicked, this, [this, i = k.index] { press(i); });
        m_keys[k.index] = button;
    }
    // Typed text (and, in the logic and equation editors, the trimmed display)
    // flows back into the working text.
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString& text) { WorkingText = text; });
}

QPushButton* ExpressionKeypad::Digits(int index) const {
    const auto it = m_keys.find(index);
    return it == m_keys.end() ? nullptr : it->second;
}

QRect ExpressionKeypad::placeAfterRow(int row, int width) const {
    const auto it = m_rowEnds.find(row);
    // A row without keys has no last key to follow, so the rectangle starts a new row below all
    // the others.
    if (it == m_rowEnds.end()) return {RowLeft, m_bottom + KeyGap, width, KeyHeight};
    return {it->second.right() + 1 + KeyGap, it->second.top(), width, KeyHeight};
}

void ExpressionKeypad::press(int index) {
    using namespace keypadkey;
    const QPushButton* button = Digits(index);
    // An index this editor lacks does nothing at all: not even beforeKey runs.
    if (!button) return;
    if (beforeKey) beforeKey();
    const QString before = WorkingText;
    const QString caption = button->text();

    // Add.
    if (index == Plus || index == Minus) {
        // After E a sign belongs to the exponent and goes in without blanks: 2.5, E, - gives
        // "2.5E-". Digits leave the flag set; the next plus or minus, or Clear, resets it.
        if (ExponentPending) {
            WorkingText += caption.trimmed();
            ExponentPending = 0;
        } else {
            WorkingText += caption;
        }
    } else if (index == Space) {
        WorkingText += QLatin1Char(' ');
    } else if (index == Exponent) {
        WorkingText += caption;
        ExponentPending = platform::True;
    } else if (index != m_members.deleteKey && index != m_members.cutKey) {
        // Clear, the line keys, Paste and Copy also pass here and add their captions; the act step
        // then replaces the whole text, so the caption is gone before the box is written. Delete
        // is left out because it must chop a character of the expression, not of its own caption.
        WorkingText += caption;
    }

    // Act.
    if (index >= FirstFunction && index <= LastFunction) {
        // The blank goes to the front of the whole text, not before the function. display drops it
        // again unless leadingBlanks is set.
        WorkingText.prepend(QLatin1Char(' '));
    } else if (index == m_members.deleteKey) {
        // Removes one character, so an operator such as " + " takes three presses; chopping an
        // empty text leaves it empty.
        WorkingText.chop(1);
    } else if (index == Clear) {
        WorkingText.clear();
        ExponentPending = 0;
        if (onClear) onClear();
    } else if (index == m_members.cutKey) {
        CutSelection();
        WorkingText = m_box->text();
        return;
    } else if (index == m_members.pasteKey) {
        InsertAtCaret(ClipText);
        // Needed even though the box reports its changes: with an empty ClipText the box does not
        // change, no signal comes, and the caption "Paste" would stay in WorkingText. The return
        // skips display, as the box is already up to date.
        WorkingText = m_box->text();
        return;
    } else if (index == m_members.copyKey) {
        ClipText = m_box->selectedText();
        WorkingText = before;
        return;
    } else if (m_members.lineKeys && index >= FirstLine && index <= LastLine) {
        EditLine = index - FirstLine;
        WorkingText = lineText ? lineText(EditLine) : QString();
        if (onLineChosen) onLineChosen(EditLine);
    }
    display();
}

void ExpressionKeypad::display() {
    if (beforeDisplay) beforeDisplay();
    QString shown = WorkingText;
    if (!m_members.leadingBlanks) {
        qsizetype blanks = 0;
        while (blanks < shown.size() && shown.at(blanks) == QLatin1Char(' ')) ++blanks;
        shown.remove(0, blanks);
    }
    // Writing the box sends its change back into WorkingText: the algebra
    // editor keeps its leading blanks until MoveTo, the others then work on
    // exactly what the student sees.
    const QString keep = WorkingText;
    m_box->setText(shown);
    // When the box already shows this text, setText sends no signal, so the trimmed text has to be
    // assigned here; otherwise the leading blanks would linger in WorkingText.
    WorkingText = m_members.leadingBlanks ? keep : shown;
}

void ExpressionKeypad::CutSelection() {
    const QString text = m_box->text();
    const int n = static_cast<int>(text.size());
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    const int length = static_cast<int>(m_box->selectedText().size());
    // Filled before the clipboard is touched, so Paste, which reads ClipText, does not depend on
    // the clipboard. Without a selection length is 0: the text stays and ClipText becomes empty.
    ClipText = text.mid(start, length);
    platform::ignoreErrors([&] { QApplication::clipboard()->setText(ClipText); });
    // Example: in "a + b" with "+ " selected, start is 2 and length 2, so left gives "a " and
    // right(5 - 2 - 2) gives "b".
    m_box->setText(text.left(start) + text.right(n - start - length));
    m_box->setCursorPosition(start);
}

void ExpressionKeypad::InsertAtCaret(const QString& insert) {
    const QString text = m_box->text();
    const int n = static_cast<int>(text.size());
    const int start = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    const QString head = text.left(start);
    const QString tail = text.right(n - start);
    // A selection is not replaced: the insert goes in front of it and the selected text follows as
    // part of tail.
    m_box->setText(head + insert + tail);
    m_box->setCursorPosition(static_cast<int>(head.size() + insert.size()));
}

}  // namespace tavimo
