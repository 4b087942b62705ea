/*
 * Builds the BASIC window and moves text between its panes, the line entry dialog and the script
 * runner. A statement button records its index in LastStatementIndex and then either writes the
 * hidden InputLabel directly or opens the dialog; a caption arriving in InputLabel makes handOver
 * place the text according to that index. RUN passes the upper pane's text to m_runner, whose
 * pending output showOutput takes and puts in the lower pane. Inside the panes lines end in "\n",
 * and outside them in CR LF, so text crosses through paneText and setPaneText. LoadedText holds
 * the last loaded program, against which changes are detected.
 */
#include "programming/programming.h"

#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "programming/basicconverter.h"
#include "programming/basicsamples.h"
#include "programming/inputtextform.h"
#include "shell/artwork.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/valueentry.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tavimo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// One button that starts a statement. The index is the key that StateMents, lineEntryTexts and
// handOver share, so changing it here means changing the cases in handOver too; it does not follow
// the order of the table.
struct StatementButton {
    int index;
    const char* caption;
    const char* tip;
    // Entered in the dialog with a space after it. For 3, 9, 11 and 14 no dialog opens, and the
    // word only serves as the caption that sets off handOver.
    const char* word;
    QRect place;  // twips
    // Each "&&" in it is reduced to "&" before the dialog shows it.
    const char* help = "";  // the example the line entry dialog shows
};

// The buttons are created in this order, which is also the order in which the Tab key reaches them
// by default.
const StatementButton StatementButtons[] = {
    {0, "INPUT", "Displays a dialog box for user to enter text. ", "INPUT", {120, 480, 1335, 375},
     "INPUT user message, variable name. There are no quotation marks around the 'user message'."},
    {1, "PRINT", "Displays dialog box to print result of calculation or message to screen.", "PRINT",
     {120, 960, 1335, 375},
     "PRINT variable name or \"Message\" or function. Use join '&&' operator and spaces to format line. eg. PRINT \"Message\"&&ABC&&\" Amount = \"&&123"},
    {2, "LET", "Assigns value of an expression to a variable.", "LET", {120, 1440, 1335, 375},
     "LET variable name or message = variable name or value or function"},
    {4, "ARRAY", "Allocates a number of consecutive memory locations.", "DIM arrayname (   )", {120, 1920, 1335, 375},
     "DIM MyArray(n)  where n is the number of consecutive memory locations."},
    {7, "FUNCTION", "Declares a block of program that will return a value.", "FUNCTION", {120, 2400, 1335, 375},
     "FUNCTION function name."},
    {5, "SUB", "Declares a block of program as a sub procedure.", "SUB", {120, 2880, 1335, 375},
     "SUB procedure name."},
    {6, "CALL", "Executes a sub procedure.", "CALL", {120, 3360, 1335, 375},
     "CALL procedure name."},
    {20, "REM", "Program comment Line.", "REM", {120, 3840, 1305, 375},
     "REM Add program notes."},
    {14, "IF THEN", "Conditional statement block.", "IF  THEN ", {120, 4320, 1335, 375},
     ""},
    {9, "FOR/NEXT", "Programmed loop with variable count. ", "FOR/NEXT", {120, 4800, 1335, 375},
     ""},
    {11, "SELECT CASE", "Statement block with conditional exits.", "SELECT CASE", {120, 5280, 1335, 375},
     ""},
    {3, "DO UNTIL LOOP", "Executes program loop until condition met.", "DO UNTIL LOOP", {120, 5760, 1335, 375},
     ""},
    {19, "MID", "Returns a string from middle of n characters.", "MID", {12960, 5280, 495, 375},
     "MID(variable name, start ,no characters)"},
    {18, "LEN", "Returns the length of a character string.", "LEN", {13560, 5280, 495, 375},
     "LEN(variable name)"},
    {12, "CONST", "Declares a constant value or string.", "CONST", {12360, 6240, 855, 375},
     "CONST name = number or character string"},
    {16, "LEFT", "Returns a string from left of n characters.", "LEFT", {12360, 7200, 855, 375},
     "LEFT(variable name , no characters)"},
    {17, "RIGHT", "Returns a string from right of n characters.", "RIGHT", {13320, 7200, 735, 375},
     "RIGHT(variable name, no characters)"},
};

// One keypad button. Its text goes into the program exactly as written here, while "&&" in a
// caption is Qt's way to show a single ampersand.
struct FunctionButton {
    int index;
    const char* caption;
    // Arithmetic operators bring a space in front and digits do not, so 1, 2 gives "12" and 1, +,
    // 2 gives "1 +2".
    const char* text;
    const char* tip;
    int row;     // 0 = top 480
    int column;  // 0 left, 1 middle, 2 right
};

// Places left free in the grid are taken by statement buttons: row 10 holds MID and LEN beside the
// 0, and the left of row 12 (top 6240) holds CONST. A new entry must keep clear of them.
const FunctionButton FunctionButtons[] = {
    {0, "ABS", "ABS(  )", "Returns the absolute value of number.", 0, 0},
    {1, "ATN", "ATN(  )", "Returns the arctangent of value.", 0, 1},
    {2, "COS", "COS(  )", "Returns the cosine of the angle.", 0, 2},
    {3, "EXP", "EXP(  )", "Returns the exponential of the argument.", 1, 0},
    {8, "SIN", "SIN(  )", "Returns the sine of the argument.", 1, 1},
    {5, "INT", "INT(  )", "Returns the integer portion of the argument.", 1, 2},
    {6, "LOG", "LOG(  )", "Returns the log of the argument.", 2, 0},
    {10, "TAN", "TAN(  )", "Returns the tangent of the argument.", 2, 1},
    {7, "RND", "RND(  )", "Returns the next random number in a sequence. ", 2, 2},
    {9, "SQR", "SQR(  )", "Returns the square root of a given number.", 3, 0},
    {11, ".", " .", "Decimal point.", 3, 1},
    {16, "=", " =", "Equals operator.", 3, 2},
    {17, "^", " ^", "Used to raise a number to the power of an exponent", 4, 0},
    {14, "*", " *", "Multiplication operator.", 4, 1},
    {15, "/", " /", "Division operator.", 4, 2},
    {12, "+", " +", "Addition operator.", 5, 0},
    {21, "\"", "\"", "Quotation mark.", 5, 1},
    {13, "-", " -", "Subtraction operator.", 5, 2},
    {18, "&&", " &", "Concatenation. Joins together two string variables.", 6, 0},
    {19, "<", " <", "Less than operator", 6, 1},
    {20, ">", " >", "Greater than operator.", 6, 2},
    {4, "1", "1", "Number 1.", 7, 0},
    {22, "2", "2", "Number 2.", 7, 1},
    {25, "3", "3", "Number 3.", 7, 2},
    {28, "4", "4", "Number 4.", 8, 0},
    {30, "5", "5", "Number 5.", 8, 1},
    {31, "6", "6", "Number 6.", 8, 2},
    {32, "7", "7", "Number 7.", 9, 0},
    {33, "8", "8", "Number 8.", 9, 1},
    {34, "9", "9", "Number 9.", 9, 2},
    {35, "0", "0", "Number 0.", 10, 0},
    {23, "CINT", "CINT(  )", "Converts expression or value to integer data type.", 11, 0},
    {29, "CSTR", "CSTR(  )", "Converts value or expression to string data type.", 11, 2},
    {24, "DATE", "DATE", "Returns the current system date.", 12, 2},
    {26, "LCASE", "LCASE(  )", "Converts string to all lower case characters.", 13, 0},
    {27, "UCASE", "UCASE(  )", "Converts string to all upper case characters.", 13, 2},
};

// Turns a grid cell into twips. Row 3, column 1 lies at left 12360 + 600 = 12960 and top 480 +
// 1440 = 1920.
QRect keypadPlace(int row, int column) {
    const int top = 480 + 480 * row;
    // From row 11 on there are two wider columns instead of three: column 0 is the left one and
    // any other value the right one, so the table uses 2 there.
    if (row >= 11) return column == 0 ? QRect(12360, top, 855, 375) : QRect(13320, top, 735, 375);
    return {12360 + 600 * column, top, 495, 375};
}

// Form_Load copies these into TheoryText1 to TheoryText4 one by one, so a fifth paragraph would
// need code there as well.
const char* const NoteParagraphs[4] = {
    "This window is an easy way into programming in BASIC. It has two panes: you type or load a program in "
    "the upper pane, and its results appear in the lower pane when you click RUN. Either pane can be "
    "printed. The window is simple to use, yet it can run quite complex code. Rest the pointer on any "
    "button to read a short description of what it does.",
    "Behind the window stands VBScript, and VBScript code can be typed into the upper pane and run as it "
    "is. Many tutorial sites on the web offer examples to try.",
    "The sample programs in the list cover the main structures of BASIC, and their REM lines explain how "
    "each one works. Print them, change them and use them as templates before saving your own programs "
    "as files.",
    "If you already program, treat the window as a mathematical tool: loops, conditional blocks and the "
    "full range of functions are at hand for working through calculations.",
};

// A pane's text as typed, lines ending in "\n". (The document's plain text
// would turn every no-break space into a space.)
QString rawText(const QPlainTextEdit* pane) {
    // Both separators are single characters and are replaced one for one, so an index into the
    // result equals a cursor position in the document. The insert and cut code relies on this when
    // it splits the text at the caret.
    QString t = pane->document()->toRawText();
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return t;
}

// The run pane shows a very long printed line in blocks of its own, each
// after the first marked as going on with the line: read, copied or printed
// they are one line again.
constexpr int GoesOnWithTheLine = 1;

// The pane's text from `from` to `to` (positions in the document), with
// "\n" between its lines.
QString joinedText(const QTextDocument* document, int from, int to) {
    QString out;
    // A block that starts exactly at `to` still counts, so a selection ending at the start of a
    // line keeps the line break before it. With lines "ab" and "cd", positions 1 to 3 give "b\n"
    // and 1 to 4 give "b\nc".
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // The first block gets no break in front of it, even when the range starts at its first
        // character. A block marked as going on is joined straight to the one before.
        if (block.position() > from && block.userState() != GoesOnWithTheLine) out += u'\n';
        const int start = std::max(from - block.position(), 0);
        // A block's length counts its separator, which is left out here because the break was
        // already written above.
        const int end = std::min(to - block.position(), block.length() - 1);
        if (end > start) out += block.text().mid(start, end - start);
    }
    return out;
}

// The lower pane's editor. It replaces the text Qt would put on the clipboard or into a drag, so
// that a long line split into several blocks leaves the pane as one line.
class RunPane : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor cursor = textCursor();
        // Ownership passes to the caller, as Qt expects of this method.
        auto* data = new QMimeData;
        data->setText(joinedText(document(), cursor.selectionStart(), cursor.selectionEnd()));
        return data;
    }
};

// The panes hold lines; the program sees them with CR LF line ends.
QString paneText(const QPlainTextEdit* pane) {
    // The character count lies past the last cursor position, so the range takes in the last block
    // whole.
    QString t = joinedText(pane->document(), 0, pane->document()->characterCount());
    // Every kind of line end becomes "\n" first, the pair before the lone CR. In another order a
    // CR LF would count as two breaks, or end up as CR CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.replace(QLatin1Char('\n'), CrLf);
}

// Replaces the whole content, which also puts the caret at the start and empties the undo history.
void setPaneText(QPlainTextEdit* pane, const QString& text) {
    QString t = text;
    // Works on the copy, since replace changes the string in place.
    pane->setPlainText(t.replace(CrLf, QStringLiteral("\n")));
}

}  // namespace

// Creates the child widgets, wires their signals and gives both panes their first text. Qt deletes
// the widgets with the window, their parent.
Programming::Programming() {
    setObjectName(QStringLiteral("Programming"));
    setCaption(QStringLiteral("BASIC Programming."));
    setMinMaxButtons(false);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);

    Toolbar1 = new QToolBar(this);
    placeTwips(Toolbar1, {0, 0, WindowWidth, 420});
    Toolbar1->setIconSize(QSize(20, 20));
    const char* names[] = {"Open", "Save As", "Print Program", "Print Run", "Cut", "Copy", "Paste", "Program", "Notes"};
    // The names, the EditorTool values and the cases of toolbarClick go by the same order;
    // toolbarClick counts from 1, so "Open" at i = 0 arrives as button 1.
    for (int i = 0; i < 9; ++i) {
        QAction* a = Toolbar1->addAction(editorToolbarIcon(EditorTool(i)), QString::fromUtf8(names[i]));
        a->setToolTip(QString::fromUtf8(names[i]));
        connect(a, &QAction::triggered, this, [this, i] { toolbarClick(i + 1); });
    }
    Combo1 = new QComboBox(this);
    placeTwips(Combo1, {5280, 30, 4335, 360});

    const QFont paneFont(QStringLiteral("Arial"), 9);
    Program = new QPlainTextEdit(this);
    Program->setFont(paneFont);
    // A program line stays on one row however long it is, so what looks like a line is a line to
    // the script. The run pane below wraps instead and needs no horizontal scroll bar.
    Program->setLineWrapMode(QPlainTextEdit::NoWrap);
    placeTwips(Program, {1560, 480, 10695, 5295});
    RunProg = new RunPane(this);
    RunProg->setFont(paneFont);
    RunProg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(RunProg, {1560, 5880, 10695, 2805});
    // Never shown: it only keeps the converted program that the last run returned, for
    // convertedText to read.
    ConvertProg = new QPlainTextEdit(this);
    ConvertProg->hide();

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    // A label leaves its background unpainted by default, so the white set below would not appear
    // without this.
    Label1->setAutoFillBackground(true);
    QPalette white = Label1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(white);
    QFont notesFont(QStringLiteral("Arial"));
    notesFont.setPointSizeF(11.25);
    Label1->setFont(notesFont);
    placeTwips(Label1, {1560, 480, 10695, 8175});
    Label1->hide();

    for (const StatementButton& b : StatementButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        QString tip = QString::fromUtf8(b.tip);
        // INPUT's tip says what becomes of the answer typed, in lines short
        // enough for a tip.
        if (b.index == 0) {
            tip = tip.trimmed();
            // Starting at the full 60 makes the first word of the rule begin a new line, apart
            // from the button's own description.
            int lineLength = 60;
            for (const QString& word : basic::answerRule().split(u' ')) {
                // The 1 stands for the space in front of the word. After 55 characters a word of 4
                // still fits (60), while one of 5 would make 61 and starts a new line.
                tip += lineLength + 1 + word.size() > 60 ? u'\n' : u' ';
                // Measured after the separator is added: 0 just after a line break, otherwise
                // including the space. The word's own length is added below.
                lineLength = tip.size() - tip.lastIndexOf(u'\n') - 1;
                tip += word;
                lineLength += word.size();
            }
        }
        button->setToolTip(tip);
        placeTwips(button, b.place);
        // The index is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { StateMentsClick(i); });
        StateMents[b.index] = button;
    }
    for (const FunctionButton& f : FunctionButtons) {
        auto* button = new QPushButton(QString::fromUtf8(f.caption), this);
        button->setToolTip(QString::fromUtf8(f.tip));
        placeTwips(button, keypadPlace(f.row, f.column));
        connect(button, &QPushButton::clicked, this, [this, i = f.index] { FunctionsClick(i); });
        Functions[f.index] = button;
    }

    RunButton = new QPushButton(QStringLiteral("RUN"), this);
    RunButton->setToolTip(QStringLiteral("Executes the program."));
    placeTwips(RunButton, {120, 6240, 1305, 525});
    connect(RunButton, &QPushButton::clicked, this, [this] { RunButtonClick(); });

    SSPanel1 = new QLabel(QStringLiteral("Apply the powerful features of VBScript to your project."), this);
    SSPanel1->setWordWrap(true);
    SSPanel1->setAlignment(Qt::AlignCenter);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    placeTwips(SSPanel1, {120, 6840, 1335, 1815});
    SSPanel2 = new QLabel(QStringLiteral("BASIC Programming."), this);
    SSPanel2->setWordWrap(true);
    SSPanel2->setAlignment(Qt::AlignCenter);
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    placeTwips(SSPanel2, {12360, 7680, 1695, 975});

    InputLabel = new QLabel(this);
    InputLabel->hide();
    // The hidden label is the way a finished statement comes in: a caption written to it ends in
    // handOver.
    OnLabelCaptionChange(InputLabel, this, [this] { InputLabel_Change(); });

    setPaneText(Program, QStringLiteral("Programming Pane.") + CrLf);
    // Read back from the pane, not taken from the literal, so that both sides of the later
    // comparison went through the same line end conversion. An untouched greeting then raises no
    // save question.
    LoadedText = programText();
    setPaneText(RunProg, QStringLiteral("Run Pane.") + CrLf);

    m_runner.setTimeout(10000);
    m_runner.setMemoryLimit(std::size_t(256) * 1024 * 1024);
    // RunButtonClick does not call showOutput itself; a run's output gets to the pane through this
    // handler.
    m_runner.setFlushHandler([this] { showOutput(); });

    // The activated signal comes only from the user's choice, so filling the list and selecting
    // its heading in Form_Load loads no sample.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int item) { chooseSample(item); });
    Move(0, 0, WindowWidth, WindowHeight);
}

// Resets the window to its panes, fills the notes text and rebuilds the sample list.
void Programming::Form_Load() {
    showPanes(true);
    CurrentForm = this;
    TheoryText1 = QString::fromUtf8(NoteParagraphs[0]);
    TheoryText2 = QString::fromUtf8(NoteParagraphs[1]);
    TheoryText3 = QString::fromUtf8(NoteParagraphs[2]);
    TheoryText4 = QString::fromUtf8(NoteParagraphs[3]);
    const QString gap = CrLf + CrLf;
    Label1->setText(TheoryText1 + gap + TheoryText2 + gap + TheoryText3 + gap + TheoryText4 + gap +
                    QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.") + gap +
                    QStringLiteral("Visit the Microsoft web site and search Microsoft VBScript Language Reference, "
                                   "for lots of additional programming information."));
    // Emptied first, so loading the form again does not list the samples twice.
    Combo1->clear();
    // The heading takes item 0, which shifts the samples by one: item n is basicSamples()[n - 1].
    Combo1->addItem(QStringLiteral("Sample Code."));
    for (const auto& s : basicSamples()) Combo1->addItem(s.title);
    Combo1->setCurrentIndex(0);
}

// Centres the window in the main window on each activation, so a position the user dragged it to
// is not kept. With a main height of 12000 and a window height of 9000 the top becomes 1500.
void Programming::Form_Activate() {
    ActivateEditorWindow();
    const QRect main = mainWindowTwips();
    setTop((main.height() - Height()) / 2);
    setLeft((main.width() - Width()) / 2);
}

// Holds the window at its fixed size. The comparisons matter because setting a size can bring on
// another resize, which must find nothing left to do.
void Programming::Form_Resize() {
    if (Width() != WindowWidth) setWidth(WindowWidth);
    if (Height() != WindowHeight) setHeight(WindowHeight);
}

// The notes label covers the area of the panes, so one or the other is visible, not both.
void Programming::showPanes(bool panes) {
    Program->setVisible(panes);
    RunProg->setVisible(panes);
    Label1->setVisible(!panes);
}

// Puts text in at the caret and leaves the caret behind it. Selected text is not replaced: the
// insertion goes in front of it. With "PRINT " and the caret at 6, "ABS(  )" gives "PRINT ABS(  )"
// and a caret at 13.
void Programming::InsertAtCursor(const QString& text) {
    platform::ignoreErrors([&] {
        QTextCursor cursor = Program->textCursor();
        const int c = cursor.selectionStart();
        const QString old = rawText(Program);
        QString add = text;
        // Must come before the caret is worked out, because a line break takes one position in the
        // document and not two.
        add.replace(CrLf, QStringLiteral("\n"));
        Program->setPlainText(old.left(c) + add + old.mid(c));
        // setPlainText has sent the caret back to the start, so it is fetched anew and set.
        cursor = Program->textCursor();
        cursor.setPosition(c + int(add.size()));
        Program->setTextCursor(cursor);
    });
}

Programming::LineEntryTexts Programming::lineEntryTexts(int index) {
    for (const StatementButton& b : StatementButtons)
        if (b.index == index)
            return {QString::fromUtf8(b.word), QStringLiteral("EXAMPLE : ") + QString::fromUtf8(b.help),
                    QStringLiteral("Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, "
                                   "brackets and comma separations and \"\" around strings where shown. You can use "
                                   "both Keyboard or Button Click for entry.")};
    // An index without a statement button yields empty texts.
    return {};
}

// The dialog is one shared instance that would still hold the previous line, so it is emptied
// here. Callers must fill in their text afterwards, or it is cleared again.
void Programming::ShowLineEntry() {
    InputTextForm& dialog = platform::instance<InputTextForm>();
    dialog.show();
    dialog.InputValue->clear();
    dialog.InputValue->setFocus();
}

void Programming::InputLabel_Change() { handOver(InputLabel->text()); }

// Places a finished statement in the program. LastStatementIndex decides how: the block statements
// 3, 9, 11 and 14 insert a fixed template and ignore the caption, while the others use the caption
// as the text.
void Programming::handOver(const QString& caption) {
    const QString s = caption.trimmed();
    const QString more = QStringLiteral("Add your code here ...");
    switch (LastStatementIndex) {
    case 3:
        insertStatement(QStringLiteral("DO  UNTIL ") + CrLf + CrLf + more + CrLf + CrLf + QStringLiteral("LOOP"));
        break;
    case 9:
        insertStatement(QStringLiteral("FOR    =   TO") + CrLf + CrLf + more + CrLf + CrLf + QStringLiteral("NEXT") + CrLf);
        break;
    case 11:
        insertStatement(QStringLiteral("SELECT CASE") + CrLf + QStringLiteral("CASE") + CrLf + more + CrLf +
                        QStringLiteral("CASE") + CrLf + more + CrLf + QStringLiteral("END SELECT") + CrLf);
        break;
    case 14:
        insertStatement(QStringLiteral("IF     THEN") + CrLf + CrLf + more + CrLf + CrLf + QStringLiteral("ELSE ") +
                        CrLf + CrLf + more + CrLf + CrLf + QStringLiteral("END IF") + CrLf);
        break;
    case 16:
    case 17:
    case 18:
    case 19:
        // LEFT, RIGHT, LEN and MID are functions: they go into the line.
        InsertAtCursor(s);
        break;
    // SUB and FUNCTION blocks go to the end of the program wherever the caret is, so they never
    // land inside another block. "SUB Total" gives that line, a placeholder and "END SUB".
    case 5:
    case 7:
        setPaneText(Program, programText() + CrLf + CrLf + s + CrLf + CrLf +
                              QStringLiteral("     Add your code here....") + CrLf + CrLf +
                              (LastStatementIndex == 5 ? QStringLiteral("END SUB") : QStringLiteral("END FUNCTION")));
        break;
    // INPUT, PRINT, LET, ARRAY, CALL, CONST and REM each become a line of their own.
    default:
        insertStatement(s);
    }
}

// Inserts a statement without splitting an existing line. On a blank line it goes in at the caret;
// otherwise it gets a new line in front of or after the caret's line.
void Programming::insertStatement(const QString& statement) {
    platform::ignoreErrors([&] {
        QTextCursor cursor = Program->textCursor();
        const int c = cursor.selectionStart();
        const QString old = rawText(Program);
        // At position 0 the search would start at -1, which Qt takes as the last character, so
        // that case is set apart. If no break is found, -1 + 1 gives 0, the start of the first
        // line.
        const qsizetype lineStart = c == 0 ? 0 : old.lastIndexOf(u'\n', c - 1) + 1;
        qsizetype lineEnd = old.indexOf(u'\n', c);
        // The last line has no break after it and ends with the text.
        if (lineEnd < 0) lineEnd = old.size();
        QString add = statement;
        add.replace(CrLf, QStringLiteral("\n"));
        // These three values suit a blank line; the branches below change them for a line with
        // content.
        qsizetype at = c;
        QString text = add;
        qsizetype caret = c + add.size();
        if (!old.mid(lineStart, lineEnd - lineStart).trimmed().isEmpty()) {
            if (c == lineStart) {
                // At the start of a line that holds something: a line of its own in front of it.
                if (!text.endsWith(u'\n')) text += u'\n';
            } else {
                // Within or after what the line holds: a new line after it.
                at = lineEnd;
                // The break goes in front because the line's own break, if any, follows the
                // insertion. With "LET A=1\nPRINT A", caret 3 and "REM x", the text goes in at 7
                // and the caret ends at 7 + 6 = 13, after "REM x".
                text = u'\n' + add;
                caret = at + text.size();
            }
        }
        Program->setPlainText(old.left(at) + text + old.mid(at));
        cursor = Program->textCursor();
        cursor.setPosition(int(caret));
        Program->setTextCursor(cursor);
    });
}

void Programming::chooseSample(int item) {
    // Item 0 is the list's heading and loads nothing.
    if (item <= 0 || item > int(basicSamples().size())) return;
    showPanes(true);
    bool cancel = false;
    AskToSaveProgram(cancel);
    // Cancel, or a save that did not succeed, leaves the current program in the pane.
    if (cancel) return;
    setPaneText(Program, basicSamples()[size_t(item - 1)].text);
    // Read back after the pane is filled, so that an unedited sample counts as unchanged.
    LoadedText = programText();
    m_fileEncoding = FileEncoding::CodePage;  // a sample is saved as the window's own files are
}

void Programming::StateMentsClick(int index) {
    // Set before anything else, since writing the label below leads to handOver, which reads it.
    // For the dialog statements it keeps its value until the line comes back.
    LastStatementIndex = std::int16_t(index);
    const LineEntryTexts texts = lineEntryTexts(index);
    // These statements are inserted as templates with nothing to type first, so the dialog is
    // skipped.
    if (index == 3 || index == 9 || index == 11 || index == 14) {
        WriteLabelCaption(InputLabel, texts.word);
        return;
    }
    // Comes before the texts are set, because it clears the entry field.
    ShowLineEntry();
    InputTextForm& dialog = platform::instance<InputTextForm>();
    // A doubled ampersand shows as one in a caption or label.
    dialog.Input_Value_Box->setTitle(texts.word);
    dialog.Message->setText(QString(texts.example).replace(QStringLiteral("&&"), QStringLiteral("&")));
    dialog.InputValue->setText(texts.word + QLatin1Char(' '));
    // The caret goes behind the word and its space, so typing carries on with the rest of the
    // statement.
    dialog.InputValue->setCursorPosition(int(dialog.InputValue->text().size()));
    dialog.Label1->setText(texts.note);
}

void Programming::FunctionsClick(int index) {
    for (const FunctionButton& f : FunctionButtons)
        if (f.index == index) InsertAtCursor(QString::fromUtf8(f.text));
}

void Programming::RunButtonClick() {
    RunProg->clear();
    ConvertProg->clear();
    bool ok = false;
    // The runner gets the text with CR LF line ends and returns the converted program, which is
    // kept in the hidden pane.
    const QString converted = m_runner.run(programText(), &ok);
    setPaneText(ConvertProg, converted);
}

void Programming::toolbarClick(int button) {
    switch (button) {
    case 5:
    case 6:
        platform::ignoreErrors([&] {
            QTextCursor cursor = Program->textCursor();
            // Qt separates the lines of a selection with U+2029. The buffer holds CR LF instead,
            // which InsertAtCursor turns back into "\n".
            CutBuffer = cursor.selectedText().replace(QChar(0x2029), CrLf);
            QApplication::clipboard()->setText(CutBuffer);
            if (button == 5) {
                const QString old = rawText(Program);
                const int a = cursor.selectionStart();
                const int b = cursor.selectionEnd();
                // Keeps what lies before and after the selection: cutting positions 2 to 5 of
                // "ABCDEFG" leaves "ABFG".
                Program->setPlainText(old.left(a) + old.mid(b));
            }
        });
        break;
    // Paste takes the window's own CutBuffer, filled by Cut and Copy above, and not the system
    // clipboard.
    case 7: InsertAtCursor(CutBuffer); break;
    case 8: showPanes(true); break;
    case 9: showPanes(false); break;
    case 1: OpenProgram(); break;
    case 2: SaveProgramAs(); break;
    // The argument selects the pane to print: 0 for the program, any other value for the run pane.
    case 3: ChoosePrinterAndPrint(0); break;
    case 4: ChoosePrinterAndPrint(1); break;
    default: break;
    }
}

// The message goes through the runner's output and not straight into the pane, so it keeps its
// order with whatever output is still waiting there.
void Programming::Show(const QString& message) {
    m_runner.output().show(message);
    showOutput();
}

void Programming::Clear() {
    m_runner.output().clear();
    showOutput();
}

// Takes the waiting output and either replaces the pane's text or appends to it, then marks the
// blocks that carry on a long line so that joinedText can put them together again.
void Programming::showOutput() {
    const RunOutput::Update update = m_runner.output().takeUpdate();
    QTextDocument* document = RunProg->document();
    // The block the update's text begins in.
    int first = document->blockCount() - 1;
    // After a replacement the update's text starts in block 0. Appended text starts in what was
    // the last block, which is why `first` is counted before the insertion.
    if (update.replace) {
        RunProg->setPlainText(update.text);
        first = 0;
    } else if (!update.text.isEmpty()) {
        // A separate cursor appends at the end without replacing what the user has selected in the
        // pane.
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        end.insertText(update.text);
    }
    if (std::find(update.continues.begin(), update.continues.end(), true) == update.continues.end()) return;
    QTextBlock block = document->findBlockByNumber(first);
    for (const bool continues : update.continues) {
        // Moves on before looking at the flag, because the flags begin with the update's second
        // block. If the pane had 3 blocks and "abc\ndef" is appended, the first flag belongs to
        // block 3, the one holding "def".
        block = block.next();
        if (continues) block.setUserState(GoesOnWithTheLine);
    }
}

QString Programming::programText() const { return paneText(Program); }
QString Programming::runText() const { return paneText(RunProg); }
QString Programming::convertedText() const { return paneText(ConvertProg); }
// Leaves LoadedText alone; a caller that loads a program must set it afterwards, as OpenProgram
// does.
void Programming::setProgramText(const QString& text) { setPaneText(Program, text); }

platform::Form* programmingWindow() { return &platform::instance<Programming>(); }

}  // namespace tavimo
