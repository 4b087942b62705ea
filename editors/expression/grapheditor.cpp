/*
 * Builds the graph editor window, keeps the values its equations use and has up to three equations
 * plotted over the range x1 to x2. A new value arrives as a caption change of its label:
 * InputLabel_Change runs it as an assignment in the script engine, or stores it as a range bound,
 * and RefreshGraphs plots again. SuppressLabelChange decides whether such a change counts;
 * RefreshGraphs leaves it set and SelectButton_Click clears it for the keypad dialog. Form_Load
 * must declare the engine's variables and set the defaults before SetUpEditor makes the first
 * plot.
 */
#include "editors/expression/grapheditor.h"

#include "editors/expression/editorcontrols.h"
#include "shell/wholevaluelabel.h"

#include "library/format.h"
#include "library/formatexact.h"
#include "library/shared.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/calcform.h"
#include "shell/dialogcontrols.h"
#include "shell/frameservices.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"

#include <QAction>
#include <QPointer>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <tuple>

namespace tavimo {

namespace {

using editorcontrols::setBackground;

using platform::ignoreErrors;

const QString CrLf = QStringLiteral("\r\n");

// The statements of the value labels 0 to 18 (x1 and x2 have none).
QString statementPrefix(int index) {
    // Index 12 gives "k(3) = ", to which a value is appended to form an assignment. Indexes 7 and
    // 8 fall through to an empty text because the range is kept in PlotX1 and PlotX2.
    static const char* const singles[7] = {"A = ", "B = ", "C = ", "D = ", "m = ", "n = ", "x = "};
    if (index >= 0 && index <= 6) return QString::fromUtf8(singles[index]);
    if (index >= 9 && index <= 15) return QStringLiteral("k(%1) = ").arg(index - 9);
    if (index >= 16 && index <= 18) return QStringLiteral("q(%1) = ").arg(index - 16);
    return {};
}

// One index, 0 to 18, addresses a value everywhere: in this list, DefaultValues, SelectButton,
// InputLabel and statementPrefix. An entry moved in one place has to move in the others.
const char* const ButtonCaptions[19] = {"a",    "b",    "c",    "d",    "m",    "n",    "x",
                                        "x1",   "x2",   "k(0)", "k(1)", "k(2)", "k(3)", "k(4)",
                                        "k(5)", "k(6)", "q(0)", "q(1)", "q(2)"};

// Default captions of the labels a to x and k(0) to q(2) (x1 and x2 show the range).
const char* const DefaultValues[19] = {"-4", "6",  "-4", "25", "2",  "5",  "10", "-100", "100", "5",
                                       "7",  "23", "14", "9",  "32", "18", "-5.3", "2",  "8"};

// Gives the engine the same numbers as DefaultValues shows, plus pi and r, which have no label.
// The two lists must be changed together, or the boxes would show values the engine does not hold.
const char* const DefaultStatements[] = {"a = -4",    "b = 6",     "c = -4",    "d = 25",    "m = 2",
                                         "n = 5",     "x = 10",    "pi = 3.142", "r = 57.3",  "k(0) = 5",
                                         "k(1) = 7",  "k(2) = 23", "k(3) = 14", "k(4) = 9",  "k(5) = 32",
                                         "k(6) = 18", "q(0) = -5.3", "q(1) = 2", "q(2) = 8"};

// With the default values and x = 10 the first gives 32 * (10 * 8) = 2560 and the third -(-4) *
// 100 + 6 * 10 - 4 = 456.
const char* const DefaultEquations[3] = {"k(5) * (x * q(2))",
                                         "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6",
                                         "-a * x^2 + b * x + c"};

// The flags are separate bits, 1 to 16, but a choice in Combo1 replaces StatisticsFlags as a
// whole, so at most one of them is set at a time.
struct StatisticsEntry {
    const char* caption;
    std::int16_t flags;
};
const StatisticsEntry StatisticsList[] = {{"Statistics. (None.)", 0}, {"Minimum.", 1}, {"Maximum.", 2},
                                          {"Mean.", 4},               {"Std Dev.", 8}, {"Trend.", 16}};

struct Sample {
    const char* equations[3];
    // Labels of x, x1 and x2 and the range, when the sample sets its own.
    const char* x = nullptr;
    std::int32_t x1 = -100;
    std::int32_t x2 = 100;
};
// The position in this list is the item number of Combo2, so it must run in step with
// sampleCaption. A null first equation leaves the boxes as they are, while an empty string empties
// its box.
const Sample Samples[] = {
    {{nullptr, nullptr, nullptr}},
    {{"-a * x^2", "a", "x"}},
    {{"a * x^2 + b * x + c", "a", "x"}},
    {{"x * a^-5", "x", "a"}},
    {{"m * x + c", "m", "c"}},
    {{"Sin(x / r)", "", ""}, "90", 0, 360},
    {{"a * x^n", "a", "x^n"}},
    {{"x^2 - 3 * x + c", "x", "c"}},
    // The shift of 45 is in degrees, as x is: it goes inside the bracket, before the division by r.
    {{"Sin(x / r)", "Sin((x + 45) / r)", "Sin((x - 45) / r)"}, "1", -360, 360},
};

QString sampleCaption(int index) {
    static const char* const captions[] = {"Sample Equations.", "y = -ax^2", "y = ax^2 + bx + c", "y = xa^-5",
                                           "y = mx + c",        "y = Sin(x / r)", "y = ax^n", "y = x^2 - 3x + c"};
    if (index < 8) return QString::fromUtf8(captions[index]);
    return QStringLiteral("y = Sin(x / r) ") + QChar(0xB1) + QStringLiteral("45") + QChar(0xB0);
}


QLabel* valueLabel(QWidget* parent, const QRect& twips, const QColor& back, const QColor& fore = Qt::black) {
    auto* label = new WholeValueLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The plain text format keeps a value from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    setBackground(label, back);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, fore);
    label->setPalette(p);
    placeTwips(label, twips);
    return label;
}

QLabel* wrappedLabel(QWidget* parent, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(label, twips);
    return label;
}

QString notesText() {
    const QString degree(QChar(0xB0));
    QStringList lines = {
        QStringLiteral("Example expressions to illustrate use of operators and functions only."),
        QStringLiteral("1.)  5 + 8 * 9 + Abs(a)"),
        QStringLiteral("2.)  Cos(45) + Sin(45)"),
        QStringLiteral("3.)  (a + b + c) / n"),
        QStringLiteral("4.)  Sin(x / r)"),
        QStringLiteral("5.)  Int(25.63) / 5"),
        QStringLiteral("6.)  Log(32)/Log(10)"),
        QStringLiteral("7.)  a * x ^ 2"),
        QStringLiteral("8.)  Tan(32) + Sqr(15)"),
        QStringLiteral("Arithmetic Operators. ^    *    /    \\    Mod    +    -"),
        QString(),
        QStringLiteral("To plot 360") + degree +
            QStringLiteral(" make x1 = 0, x2 = 360 and x / r. Select sample equation y = Sin(x / r)."),
        QString(),
        QStringLiteral("The editor works out any expression for one value of x and plots it over the range x1 to "
                       "x2; the answer for any x inside that range is the height (y) of the graph there."),
        QStringLiteral("Type an expression into one of the three boxes, or build it with mouse clicks on the "
                       "keypad (handy on a whiteboard). Click 'y=' to update the answer and plot a new graph. "
                       "The expressions may use the single variables, the arrays k(6) and q(2) and their sums "
                       "g and h; pi and r are constants for turning radians into degrees and back."),
        QStringLiteral("The usual rules of precedence apply, and a syntax error such as a bracket left open is "
                       "reported."),
        QStringLiteral("Each box works like a line of program code: it is easier to change than a calculator "
                       "entry, and a changed variable updates the answers at once."),
    };
    return lines.join(CrLf) + CrLf +
           QStringLiteral("\nThe statistics lines apply to all three expressions. The y axis is scaled to fit all "
                          "three graphs, so one equation can dwarf the others: then use one box and leave the "
                          "other two empty. An answer that is the same for every x shows as a straight "
                          "horizontal line.");
}

}  // namespace

GraphEditor::GraphEditor() : m_engine(std::make_unique<script::ScriptEngine>()) {
    // The equations are mathematics: -x^2 is -(x^2), as the notes promise.
    m_engine->setAlgebraicPowers(true);
    setObjectName(QStringLiteral("GraphEditor"));
    setCaption(QStringLiteral("Graph Editor"));
    setFixedBorder(true);
    setMinMaxButtons(false);
    QFont sans(QStringLiteral("Arial"));
    sans.setPointSizeF(8.25);
    setFont(sans);
    const QFont arial9(QStringLiteral("Arial"), 9);

    Toolbar1 = new QToolBar(this);
    placeTwips(Toolbar1, {0, 0, WindowWidth, 420});
    NotesButton = Toolbar1->addAction(QStringLiteral("Notes"));
    GraphsButton = Toolbar1->addAction(QStringLiteral("Graphs"));
    connect(NotesButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(GraphsButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
    Combo2 = new QComboBox(this);
    placeTwips(Combo2, {5280, 0, 4335, 360});
    Check2 = new QCheckBox(QStringLiteral("Format y"), this);
    placeTwips(Check2, {12000, 120, 1335, 255});
    Check2->setChecked(true);

    // Boxes count from 0, but equation captions and series colours from 1, hence the k + 1.
    for (int k = 0; k < 3; ++k) {
        const int top = 480 + 480 * k;
        Label1[k] = new QLabel(QStringLiteral("Equation No. %1.").arg(k + 1), this);
        Label1[k]->setFont(arial9);
        QPalette p = Label1[k]->palette();
        p.setColor(QPalette::WindowText, seriesColour(k + 1));
        Label1[k]->setPalette(p);
        placeTwips(Label1[k], {240, top, 1500, 375});
        EquationTextBox[k] = new QLineEdit(this);
        EquationTextBox[k]->setObjectName(QStringLiteral("EquationTextBox(%1)").arg(k));
        EquationTextBox[k]->setFont(arial9);
        placeTwips(EquationTextBox[k], {1800, top, 9495, 375});
        Label4[k] = valueLabel(this, {12000, top, 2055, 375}, Qt::white);
        Label4[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    ReFreshButton = new QPushButton(QStringLiteral("y ="), this);
    placeTwips(ReFreshButton, {11400, 480, 495, 1335});

    Panel3D1 = new Panel3D(this);
    placeTwips(Panel3D1, {12600, 1920, 1455, 6495});
    SSPanel1 = new Panel3D(this);
    placeTwips(SSPanel1, {0, 1920, 1695, 6615});
    auto* variables = new QLabel(QStringLiteral("Variables"), Panel3D1);
    variables->setAlignment(Qt::AlignCenter);
    placeTwips(variables, {0, 60, 1455, 300});
    auto* arrays = new QLabel(QStringLiteral("Array Values"), SSPanel1);
    arrays->setAlignment(Qt::AlignCenter);
    placeTwips(arrays, {0, 60, 1695, 300});
    for (int i = 0; i < 19; ++i) {
        // Indexes 0 to 8 fill the right panel and 9 to 18 the left one, where the rows start again
        // at 0: index 9 stands at 420, index 18 at 420 + 480 * 9 = 4740.
        QWidget* panel = i < 9 ? static_cast<QWidget*>(Panel3D1) : SSPanel1;
        const int row = i < 9 ? i : i - 9;
        const int top = 420 + 480 * row;
        SelectButton[i] = new QPushButton(QString::fromUtf8(ButtonCaptions[i]), panel);
        SelectButton[i]->setObjectName(QStringLiteral("SelectButton(%1)").arg(i));
        QColor back(128, 255, 255);
        QColor fore(Qt::black);
        if (i >= 6 && i <= 8) {
            back = QColor(0, 0, 255);
            fore = Qt::white;
        } else if (i >= 9 && i <= 15) {
            back = QColor(255, 255, 128);
        } else if (i >= 16) {
            back = QColor(128, 255, 128);
        }
        if (i < 9) {
            placeTwips(SelectButton[i], {120, top, 375, 375});
            InputLabel[i] = valueLabel(panel, {600, top, 735, 375}, back, fore);
        } else {
            placeTwips(SelectButton[i], {60, top, 615, 375});
            InputLabel[i] = valueLabel(panel, {735, top, 855, 375}, back, fore);
        }
        connect(SelectButton[i], &QPushButton::clicked, this, [this, i] { SelectButton_Click(i); });
        // This is the way values come in: a new caption calls InputLabel_Change. Labels written by
        // the window itself cause the same call, which is why SuppressLabelChange is needed.
        OnLabelCaptionChange(InputLabel[i], this, [this, i] { InputLabel_Change(i); });
    }
    Check1 = new QCheckBox(QStringLiteral("Range x/10"), Panel3D1);
    placeTwips(Check1, {120, 4800, 1275, 300});
    Label8 = wrappedLabel(Panel3D1, QStringLiteral("Use x1 and x2 for horizontal shift."), {120, 5220, 1215, 900});
    Label7 = wrappedLabel(SSPanel1, QStringLiteral("Include all numeric operators within the equation i.e. a * b."),
                          {120, 5340, 1455, 1100});

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::rgb(255, 255, 255));
    placeTwips(Picture1, {1800, 1920, 10695, 6495});
    Label9 = new QLabel(Picture1);
    Label9->setWordWrap(true);
    Label9->setTextFormat(Qt::PlainText);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(Label9, Qt::white);
    placeTwips(Label9, {150, 150, 10350, 6210});
    // Qt stacks later children above earlier ones: the chart covers the notes in Label9, and
    // Frame, made next, covers the chart.
    MSChart1 = new platform::ChartControl(Picture1);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    placeTwips(MSChart1, {0, 0, 10725, 6420});
    MSChart1->setColumnCount(3);
    for (int k = 1; k <= 3; ++k)
        MSChart1->setPenColor(k, seriesColour(k).red(), seriesColour(k).green(), seriesColour(k).blue());

    Frame = new QFrame(Picture1);
    Frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackground(Frame, palette().color(QPalette::Button));
    placeTwips(Frame, {1440, 480, 7575, 3855});
    Label6 = new QLabel(QStringLiteral("Select Equation to Edit."), Frame);
    placeTwips(Label6, {120, 60, 7095, 300});
    TextInputBox = new QLineEdit(Frame);
    TextInputBox->setObjectName(QStringLiteral("TextInputBox"));
    TextInputBox->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    placeTwips(TextInputBox, {120, 390, 7095, 450});
    m_keypad = new ExpressionKeypad(Frame, TextInputBox, graphKeypadKeys(), KeypadMembers::graph(), 960);
    MoveTo = new QPushButton(QStringLiteral("Move to Equ. 1."), Frame);
    // Row 4 ends with Paste at 4570 twips, 635 wide, so MoveTo follows at 4570 + 635 + 30 = 5235.
    placeTwips(MoveTo, m_keypad->placeAfterRow(4, 1455));
    // MoveTo starts disabled in Form_Load; the first key press enables it.
    m_keypad->beforeKey = [this] { MoveTo->setEnabled(true); };
    m_keypad->lineText = [this](int line) { return EquationTextBox[static_cast<std::size_t>(line)]->text(); };
    m_keypad->onLineChosen = [this](int line) { MoveTo->setText(QStringLiteral("Move to Equ. %1.").arg(line + 1)); };
    m_keypad->beforeDisplay = [this] {
        Label6->setText(Label1[static_cast<std::size_t>(m_keypad->EditLine)]->text());
    };

    Combo1 = new QComboBox(this);
    placeTwips(Combo1, {120, 8640, 2655, 360});
    const char* clearCaptions[2] = {"Clear Equations", "Clear Values"};
    for (int i = 0; i < 2; ++i) {
        Clear[i] = new QPushButton(QString::fromUtf8(clearCaptions[i]), this);
        placeTwips(Clear[i], {5160 + 1920 * i, 8520, 1815, 495});
        connect(Clear[i], &QPushButton::clicked, this, [this, i] { Clear_Click(i); });
    }
    Examples = new QPushButton(QStringLiteral("Edit"), this);
    placeTwips(Examples, {9000, 8520, 1815, 495});
    SSPanel2 = new Panel3D(this);
    SSPanel2->setCaption(QStringLiteral("Constants") + QLatin1Char('\n') + QStringLiteral("pi = 3.142 : r = 57.30"));
    placeTwips(SSPanel2, {10920, 8520, 3135, 495});
    SSPanel3 = new Panel3D(this);
    placeTwips(SSPanel3, {2880, 8520, 2175, 495});

    connect(ReFreshButton, &QPushButton::clicked, this, [this] { ReFreshButton_Click(); });
    // clicked is not sent by setChecked, so Combo2_Click can untick the box without causing a
    // second plot.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    // activated comes for a choice the user makes, also of the item already shown, but not for
    // setCurrentIndex. Filling the lists in Form_Load therefore plots nothing, and choosing the
    // same sample again restores it.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int item) { Combo1_Click(item); });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int item) { Combo2_Click(item); });
    connect(Examples, &QPushButton::clicked, this, [this] { Examples_Click(); });
    connect(MoveTo, &QPushButton::clicked, this, [this] { MoveTo_Click(); });
    Move(45, 330, WindowWidth, WindowHeight);
}

QColor GraphEditor::seriesColour(int series) {
    static const QColor colours[3] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};
    // Series count from 1; a number outside 1 to 3 takes the nearest colour instead of reading
    // past the array.
    return colours[std::clamp(series, 1, 3) - 1];
}

void GraphEditor::Form_Load() {
    CurrentPicture = Picture1;
    // Set before any label is written: the defaults below would otherwise each run
    // InputLabel_Change and start a plot.
    SuppressLabelChange = platform::True;
    Frame->hide();
    MoveTo->setEnabled(false);
    StatisticsFlags = 0;
    PlotX1 = -100;
    PlotX2 = 100;
    // The declaration comes before the assignments of SetDefaultValues. k(6) and q(2) name the
    // highest index, so the arrays hold k(0) to k(6) and q(0) to q(2).
    ignoreErrors([&] { m_engine->executeStatement(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)")); });
    SetDefaultEquations();
    SetDefaultValues();
    DrawYScale = 1;
    for (const StatisticsEntry& e : StatisticsList) Combo1->addItem(QString::fromUtf8(e.caption));
    Combo1->setCurrentIndex(0);
    for (int i = 0; i < 9; ++i) Combo2->addItem(sampleCaption(i));
    Combo2->setCurrentIndex(0);
    // Comes last, because it shows the window and makes the first plot, which needs the variables,
    // equations and scale set above.
    SetUpEditor();
}

void GraphEditor::SetUpEditor() {
    show();
    CurrentForm = this;
    ignoreErrors([&] { CurrentPicture = Picture1; });
    FormSlot = FormSlotValue;
    NotesEnabled = PrintEnabled = CopyEnabled = CalcEnabled = GraphEnabled = 0;
    for (int i = 0; i < 19; ++i)
        ignoreErrors([&] { SelectButton[i]->setText(QString::fromUtf8(ButtonCaptions[i])); });
    writeRangeLabels();
    RefreshGraphs();
    FillNotes();
}

// While SuppressLabelChange is clear, a changed caption here would call InputLabel_Change and have
// the bound taken from the keypad entry; takeRangeBound therefore sets the flag first.
void GraphEditor::writeRangeLabels() {
    ignoreErrors([&] { InputLabel[7]->setText(FormatValueExact(PlotX1)); });
    ignoreErrors([&] { InputLabel[8]->setText(FormatValueExact(PlotX2)); });
}

void GraphEditor::Form_Activate() {
    ActivateEditorWindow();
    // The chart can only be copied through the toolbar's Copy button.
    ignoreErrors([] { setToolbarButtonVisible(2, true); });
}

void GraphEditor::Form_Resize() {
    // Writes a size only when it differs, so the resize event caused by the correction itself ends
    // here.
    if (Width() != WindowWidth) setWidth(WindowWidth);
    if (Height() != WindowHeight) setHeight(WindowHeight);
}

// Plots with a neutral offset and scale and puts both back afterwards. Label changes count during
// the plot and are ignored once it returns, so captions written later do nothing until
// SelectButton_Click clears SuppressLabelChange.
void GraphEditor::RefreshGraphs() {
    CurrentPicture = Picture1;
    SuppressLabelChange = 0;
    controls::WaitCursor wait;
    DrawXOffset = 0;
    DrawYScale = 1;
    PlotEquations();
    DrawXOffset = 0;
    DrawYScale = 1;
    CurrentForm = this;
    CurrentPicture = Picture1;
    SuppressLabelChange = platform::True;
}

// DummyTrig1 picks the view: 0 the chart, anything else the keypad frame. The button names the
// view that the next press brings up, not the one in front.
void GraphEditor::ShowChartOrFrame() {
    MSChart1->setVisible(DummyTrig1 == 0);
    Frame->setVisible(DummyTrig1 != 0);
    Examples->setText(DummyTrig1 == 0 ? QStringLiteral("Edit") : QStringLiteral("Graphs"));
}

void GraphEditor::SetDefaultValues() {
    for (int i = 0; i < 19; ++i)
        if (i != 7 && i != 8) InputLabel[i]->setText(QString::fromUtf8(DefaultValues[i]));
    // x1 and x2 show the range in force: the defaults leave the range alone.
    writeRangeLabels();
    // The engine is set directly: a suppressed label change does not reach it, and pi and r have
    // no label to change.
    for (const char* statement : DefaultStatements)
        ignoreErrors([&] { m_engine->executeStatement(QString::fromUtf8(statement)); });
}

void GraphEditor::SetDefaultEquations() {
    for (int k = 0; k < 3; ++k) EquationTextBox[k]->setText(QString::fromUtf8(DefaultEquations[k]));
}

void GraphEditor::FillNotes() { Label9->setText(notesText()); }

void GraphEditor::SelectButton_Click(int index) {
    CurrentForm = this;
    CurrentPicture = Picture1;
    SuppressLabelChange = platform::True;
    CurrentLabel = InputLabel[static_cast<std::size_t>(index)];
    ignoreErrors([] {
        if (auto* calc = platform::loadedInstance<CalcForm>()) calc->hide();
    });
    ignoreErrors([] {
        if (auto* graph = platform::loadedInstance<Plotform>()) graph->hide();
    });
    ignoreErrors([] {
        if (auto* notes = platform::loadedInstance<Theory>(); notes && notes->isShown()) notes->raise();
    });
    InputHeading = (index == 7 || index == 8) ? QStringLiteral("Integer No.") : QStringLiteral("Decimal No.");
    ShowInputPad(InputHeading, static_cast<std::int16_t>(index));
    // A range bound is tried as OK takes it: the preview shows what the box
    // will show, nothing where the range refuses it.
    if (index == 7 || index == 8) {
        // The function can be called after this window is gone, so it holds a QPointer and in that
        // case passes the written text through; index is captured by value because it has to
        // outlast this method.
        SetKeypadBoxCaption([editor = QPointer<GraphEditor>(this), index](const QString& entry, const QString& written) {
            if (!editor) return std::optional<QString>(written);
            // takeRangeBound stores an accepted bound, but a preview must not move the range, so
            // both bounds are saved and put back, whether the entry was accepted or refused.
            const std::pair<std::int32_t, std::int32_t> kept{editor->PlotX1, editor->PlotX2};
            const std::optional<QString> shown =
                TrialCaption(entry, written, [&] { editor->takeRangeBound(index); });
            std::tie(editor->PlotX1, editor->PlotX2) = kept;
            return shown;
        });
    }
    // Cleared last, so that the value entered in the dialog gets through to InputLabel_Change.
    SuppressLabelChange = 0;
}

void GraphEditor::InputLabel_Change(int index) {
    if (SuppressLabelChange) return;
    const auto i = static_cast<std::size_t>(index);
    if (index == 7 || index == 8) {
        // A refused bound leaves the range as it was, so there is nothing to plot again.
        if (!takeRangeBound(index)) return;
    } else {
        // For index 12 and a label showing 14 the engine runs "k(3) = 14".
        ignoreErrors([&] { m_engine->executeStatement(statementPrefix(index) + InputLabel[i]->text()); });
    }
    RefreshGraphs();
}

bool GraphEditor::takeRangeBound(int index) {
    // Limited before it is stored, so no entry can overflow the range.
    double value = platform::roundHalfEven(platform::Val(KeypadEntryText()));
    ignoreErrors([&] { LimitInputValue(value, 1000, -1); });
    const auto bound = static_cast<std::int32_t>(value);
    // Tests the new bound against the other one in force. With -100 to 100, an x1 of 150 is
    // refused, and so is 100, as equal bounds give no range; after x2 is set to 200, an x1 of 150
    // passes.
    const std::int32_t x1 = index == 7 ? bound : PlotX1;
    const std::int32_t x2 = index == 8 ? bound : PlotX2;
    if (x1 < x2) {
        (index == 7 ? PlotX1 : PlotX2) = bound;
        return true;
    }
    // The range runs from x1 up to x2: the plot and its title keep the range
    // in force, and the boxes show it again.
    SuppressLabelChange = platform::True;
    writeRangeLabels();
    RefuseEntry(QStringLiteral("x1 must be less than x2: the graphs are plotted from x1 up to x2, now %1 to %2. "
                               "To move the range past x2, enter the new x2 first; to move it below x1, "
                               "the new x1 first.")
                    .arg(PlotX1)
                    .arg(PlotX2),
                notAcceptedTitle(), CurrentLabel ? CurrentLabel->text() : QString());
    return false;
}

void GraphEditor::ReFreshButton_Click() {
    DummyTrig1 = 0;
    ShowChartOrFrame();
    RefreshGraphs();
}

void GraphEditor::Check1_Click() { RefreshGraphs(); }

// Calls PlotEquations directly, so unlike RefreshGraphs it does not itself reset the offset, the
// scale or SuppressLabelChange.
void GraphEditor::Check2_Click() { PlotEquations(); }

void GraphEditor::Combo1_Click(int item) {
    // The test also covers -1, which a combo box uses for no item.
    if (item >= 0 && item < static_cast<int>(std::size(StatisticsList))) StatisticsFlags = StatisticsList[item].flags;
    RefreshGraphs();
}

void GraphEditor::Combo2_Click(int item) {
    if (item < 0 || item >= static_cast<int>(std::size(Samples))) return;
    const Sample& s = Samples[item];
    InputLabel[6]->setText(QString::fromUtf8(s.x ? s.x : "10"));
    // The range is stored without takeRangeBound: each sample has x1 below x2. It comes before the
    // two labels, which show it.
    PlotX1 = s.x1;
    PlotX2 = s.x2;
    InputLabel[7]->setText(QString::number(s.x1));
    InputLabel[8]->setText(QString::number(s.x2));
    if (s.equations[0]) {
        for (int k = 0; k < 3; ++k) EquationTextBox[k]->setText(QString::fromUtf8(s.equations[k]));
    }
    // Samples that set their own x, the two with Sin, are plotted with Range x/10 off; the others
    // leave the box as it is.
    if (s.x) Check1->setChecked(false);
    RefreshGraphs();
}

void GraphEditor::Clear_Click(int index) {
    if (index == 1) {
        // Each button is a toggle: the flag records what the last press did, and the caption says
        // what the next one will do.
        ValuesCleared = ValuesCleared ? 0 : platform::True;
        if (ValuesCleared) {
            Clear[1]->setText(QStringLiteral("Default Values"));
            // x1 and x2 keep showing the range, which clearing leaves in force.
            for (int i = 0; i < 19; ++i)
                if (i != 7 && i != 8) InputLabel[i]->setText(QStringLiteral("0"));
            writeRangeLabels();
            for (int i = 0; i < 19; ++i) {
                if (i == 7 || i == 8) continue;
                // Zeroed here as well as in the labels, since a suppressed label change does not
                // reach the engine. This method asks for no plot itself, neither for values nor
                // for equations.
                ignoreErrors([&] { m_engine->executeStatement(statementPrefix(i) + QStringLiteral("0")); });
            }
        } else {
            SetDefaultValues();
            Clear[1]->setText(QStringLiteral("Clear Values"));
        }
        return;
    }
    EquationsCleared = EquationsCleared ? 0 : platform::True;
    if (EquationsCleared) {
        Clear[0]->setText(QStringLiteral("Default Equat."));
        // The next key press then starts from an empty expression, even if one was half built in
        // the keypad.
        m_keypad->WorkingText.clear();
        for (QLineEdit* box : EquationTextBox) box->clear();
    } else {
        SetDefaultEquations();
        Clear[0]->setText(QStringLiteral("Clear Equations"));
    }
}

void GraphEditor::Examples_Click() {
    // Switches between chart and keypad frame without plotting; the graphs are those of the last
    // refresh.
    DummyTrig1 = DummyTrig1 ? 0 : platform::True;
    ShowChartOrFrame();
}

void GraphEditor::MoveTo_Click() {
    Label6->setText(QStringLiteral("Select Graph Expression to Edit."));
    // Trimmed because keys add blanks at the ends: "a + " goes over as "a +".
    EquationTextBox[static_cast<std::size_t>(m_keypad->EditLine)]->setText(m_keypad->WorkingText.trimmed());
    // Clears only the working text: TextInputBox goes on showing the moved expression, while the
    // next key starts a new one.
    m_keypad->WorkingText.clear();
    // The value beside the line and its graph are those of its new equation.
    RefreshGraphs();
}

// Button 1 shows the notes and leaves DummyTrig1 alone; button 2 resets it to 0, so the chart
// comes up even if the keypad frame was chosen before.
void GraphEditor::Toolbar1_ButtonClick(int button) {
    ignoreErrors([&] {
        if (button == 1) {
            Label9->show();
            Frame->hide();
            MSChart1->hide();
        } else if (button == 2) {
            Label9->hide();
            DummyTrig1 = 0;
            ShowChartOrFrame();
        }
    });
}

platform::Form* graphEditorWindow() { return &platform::instance<GraphEditor>(); }

}  // namespace tavimo
