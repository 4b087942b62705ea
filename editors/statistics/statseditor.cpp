#include "editors/statistics/statseditor.h"

#include "library/shared.h"
#include "platform/classic.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "shell/calcform.h"
#include "shell/dialogcontrols.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/theory.h"
#include "shell/entryrules.h"
#include "shell/valueentry.h"

#include <QAction>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTime>
#include <cmath>

namespace tavimo {

namespace {

constexpr const char* Titles[StatsEditor::KindCount] = {
    "Frequency Polygon.", "Frequency Polygon (Grouped Data).", "Bar Chart.", "Histogram.",
    "Histogram (Unequal Class Intervals).", "Cumulative Frequency Polygon.", "Pie Chart."};

constexpr const char* Months[StatsEditor::Rows] = {"JAN 07", "FEB 07", "MAR 07", "APR 07", "MAY 07", "JUN 07",
                                                   "JUL 07", "AUG 07", "SEP 07", "OCT 07", "NOV 07", "DEC 07",
                                                   "JAN 08", "FEB 08", "MAR 08", "APR 08"};

struct UnequalClass {
    int x1, x2, f;
};
constexpr UnequalClass UnequalDefaults[StatsEditor::Rows] = {
    {2, 13, 64},  {14, 14, 23}, {15, 19, 7},  {20, 23, 56}, {24, 24, 12}, {25, 33, 65}, {34, 37, 14}, {38, 41, 23},
    {42, 43, 47}, {44, 44, 76}, {45, 49, 42}, {50, 54, 85}, {55, 55, 34}, {56, 61, 43}, {62, 64, 57}, {65, 65, 86}};

constexpr int CumulativeDefaults[StatsEditor::Rows] = {2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};

// Table geometry inside the data panel (twips).
constexpr int RowTop = 600;
constexpr int RowPitch = 360;
// Taller than a row of text, so that a class limit of eight to ten digits
// can stand whole on two rows.
constexpr int CellHeight = 345;
constexpr int CellWidth = 495;
constexpr int WideLabelWidth = 1010;
constexpr int NumberLeft = 120;
constexpr int ValuesLeft = 420;
constexpr int ValuesToLeft = 960;
constexpr int FreqLeft = 1560;
constexpr int FreqLeftNarrow = 1260;

QString trimmed(double v) { return StatsEditor::trimmedText(v); }

// Reseeds the random service from the clock, mixing in its present state so
// that two openings in one second draw different data.
void reseedFromClock() {
    const auto seconds = static_cast<std::uint32_t>(platform::Now().time().msecsSinceStartOfDay() / 1000);
    const auto state = static_cast<std::uint32_t>(platform::Rnd() * 16777216.0f);
    platform::Randomize((state * 2654435761u) ^ (seconds * 40503u + 0x9E3779B9u));
}

QString randomFrequency() {
    return trimmed(std::floor(static_cast<double>(platform::Rnd()) * 10.0) + 1.0);
}

std::int32_t roundedFrequency(const QString& caption) {
    const double v = platform::roundHalfEven(platform::Val(caption));
    // A cell never holds more than MaxFrequency; a text typed past the keypad
    // is bounded here so that no sum can overflow.
    return static_cast<std::int32_t>(std::clamp(v, -double(StatsEditor::MaxFrequency),
                                                double(StatsEditor::MaxFrequency)));
}

}  // namespace

// ---- The table cell -----------------------------------------------------------------

StatsCell::StatsCell(QWidget* parent) : WholeValueLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    setTextFormat(Qt::PlainText);
}

void StatsCell::click() {
    if (isEnabled() && !isHidden()) emit clicked();
}

void StatsCell::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) click();
    WholeValueLabel::mousePressEvent(e);
}

// ---- The window ---------------------------------------------------------------------

StatsEditor::StatsEditor() {
    setObjectName(QStringLiteral("StatsEditor"));
    setCaption(QStringLiteral("Statistics Editor"));
    setFixedBorder(true);
    setMinMaxButtons(false);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    placeTwips(Toolbar1, {0, 0, WindowWidth, 420});
    QAction* notes = Toolbar1->addAction(QStringLiteral("Notes"));
    notes->setObjectName(QStringLiteral("Toolbar1(1)"));
    QAction* graphs = Toolbar1->addAction(QStringLiteral("Graphs"));
    graphs->setObjectName(QStringLiteral("Toolbar1(2)"));
    connect(notes, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(graphs, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(QFont(QStringLiteral("Arial"), 9));
    placeTwips(Combo1, {6000, 0, 4815, 345});
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(0xFFFFFF);
    placeTwips(Picture1, {120, 480, 11655, 8535});
    Picture1->setScale(581, 445);
    connect(Picture1, &platform::PictureBox::Click, this, [this] { Picture1_Click(); });

    Label9 = new QLabel(Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9->setAutoFillBackground(true);
    {
        QPalette p = Label9->palette();
        p.setColor(QPalette::Window, Qt::white);
        Label9->setPalette(p);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9.75);
        Label9->setFont(f);
    }
    placeTwips(Label9, {120, 120, 11400, 8820});
    Label9->hide();

    SSPanel1 = new Panel3D(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    placeTwips(SSPanel1, {11880, 480, 2175, 7095});
    Label2 = new QLabel(SSPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(Label2, {360, 240, 1795, 255});
    {
        // Our Arial is wider than the one the heading was spaced for: a
        // smaller size keeps "Freq.(f)" over its column.
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(7.5);
        Label2->setFont(f);
    }
    for (int i = 0; i < Rows; ++i) {
        const int top = RowTop + RowPitch * i;
        Nlabel[i] = new QLabel(QString::number(i), SSPanel1);
        Nlabel[i]->setObjectName(QStringLiteral("Nlabel(%1)").arg(i));
        Nlabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(Nlabel[i], {NumberLeft, top, 180, CellHeight});
        Values[i] = new StatsCell(SSPanel1);
        Values[i]->setObjectName(QStringLiteral("Values(%1)").arg(i));
        placeTwips(Values[i], {ValuesLeft, top, CellWidth, CellHeight});
        Values1[i] = new StatsCell(SSPanel1);
        Values1[i]->setObjectName(QStringLiteral("Values1(%1)").arg(i));
        placeTwips(Values1[i], {ValuesToLeft, top, CellWidth, CellHeight});
        Freq[i] = new StatsCell(SSPanel1);
        Freq[i]->setObjectName(QStringLiteral("Freq(%1)").arg(i));
        placeTwips(Freq[i], {FreqLeft, top, CellWidth, CellHeight});
        connect(Values[i], &StatsCell::clicked, this, [this, i] { Cell_Click(0, i); });
        connect(Values1[i], &StatsCell::clicked, this, [this, i] { Cell_Click(1, i); });
        connect(Freq[i], &StatsCell::clicked, this, [this, i] { Cell_Click(2, i); });
        OnLabelCaptionChange(Values[i], this, [this, i] { Values_Change(i); });
        OnLabelCaptionChange(Values1[i], this, [this, i] { Values_Change(i); });
        OnLabelCaptionChange(Freq[i], this, [this, i] { Freq_Change(i); });
    }
    Label1 = new QLabel(QStringLiteral("No. Values"), SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, {120, 6600, 900, 315});
    Combo2 = new QComboBox(SSPanel1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    placeTwips(Combo2, {1080, 6600, 975, 315});
    connect(Combo2, &QComboBox::activated, this, [this](int index) { Combo2_Click(index); });

    SSPanel2 = new Panel3D(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    placeTwips(SSPanel2, {11880, 7680, 2175, 1335});

    Calcbox = new platform::PictureBox(this);
    Calcbox->setObjectName(QStringLiteral("Calcbox"));
    Calcbox->setBackColor(0xC0FFFF);
    Calcbox->hide();

    Move(0, 0, WindowWidth, WindowHeight);
}

QString StatsEditor::trimmedText(double v) { return platform::numberText(v); }

int StatsEditor::chartKind() const { return SubTopic[Slot]; }

QString StatsEditor::kindTitle(int kind) {
    return kind >= 0 && kind < KindCount ? QString::fromLatin1(Titles[kind]) : QString();
}

QString StatsEditor::kindHeading(int kind) {
    switch (kind) {
    case FrequencyPolygon: return QStringLiteral("Data(x)       Freq.(f)");
    case BarChart:
    case PieChart: return QStringLiteral("Labels          Freq.(f)");
    case GroupedPolygon:
    case Histogram:
    case UnequalHistogram:
    case CumulativePolygon: return QStringLiteral("Class x1 to x2    Freq.(f)");
    default: return {};
    }
}

StatsCell* StatsEditor::cell(int column, int row) const {
    const auto r = static_cast<std::size_t>(row);
    return column == 0 ? Values.at(r) : column == 1 ? Values1.at(r) : Freq.at(r);
}

// A write from code: the cell's change event sees SuppressLabelChange set and
// starts nothing.
void StatsEditor::writeCell(QLabel* target, const QString& text) {
    const Flag before = SuppressLabelChange;
    SuppressLabelChange = platform::True;
    WriteLabelCaption(target, text);
    SuppressLabelChange = before;
}

// ---- Events -------------------------------------------------------------------------

void StatsEditor::Form_Load() {
    WindowTitle = QStringLiteral("STATISTICS EDITOR");
    CurrentForm = this;
    CurrentPicture = Picture1;
    SuppressLabelChange = platform::True;
    DrawYScale = 1;
    reseedFromClock();
    Combo2->clear();
    for (int n = 4; n <= 15; ++n) Combo2->addItem(platform::Str(static_cast<double>(n)));
    Combo1->clear();
    for (const char* title : Titles) Combo1->addItem(QString::fromLatin1(title));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    // Kind 0 whatever kind was chosen when the window was last closed.
    SubTopic[Slot] = 0;
    Label9->hide();
    SetUpChartKind();
}

void StatsEditor::Form_Activate() {
    UnitStyle = 0;
    CurrentForm = this;
    ActivateEditorWindow();
    const QRect main = mainWindowTwips();
    Move((main.width() - Width()) / 2, (main.height() - Height()) / 2);
}

void StatsEditor::Form_Resize() {
    if (Width() != WindowWidth) setWidth(WindowWidth);
    if (Height() != WindowHeight) setHeight(WindowHeight);
    Picture1->setScale(581, 445);
}

void StatsEditor::Combo1_Click(int index) {
    CurrentForm = this;
    CurrentPicture = Picture1;
    SubTopic[Slot] = index;
    Label9->hide();
    SetUpChartKind();
}

void StatsEditor::Combo2_Click(int index) {
    const int chosen = static_cast<int>(platform::roundHalfEven(platform::Val(Combo2->itemText(index))));
    const int kind = chartKind();
    const bool equalClasses = kind == GroupedPolygon || kind == Histogram || kind == CumulativePolygon;
    // The classes brought in follow the ones in use: equal ones as wide as
    // the first, unequal ones each keeping its width. Where they would pass
    // the largest limit a cell holds, the table keeps the rows it had.
    if (equalClasses || kind == UnequalHistogram) {
        ClassTable t = classTable();
        if (equalClasses) fillEqualClasses(t, chosen);
        else followOn(t, 1, chosen);
        const double highest = highestLimit(t, chosen);
        if (highest > MaxClassLimit) {
            Combo2->setCurrentIndex(Combo2->findText(platform::Str(static_cast<double>(LastRow))));
            platform::MsgBox(QStringLiteral("With No. Values %1 the classes would end at %2, past %3, the largest class "
                                            "limit a cell holds. No. Values stays at %4.")
                                 .arg(chosen)
                                 .arg(trimmed(highest), trimmed(MaxClassLimit))
                                 .arg(LastRow),
                             platform::vbOKOnly, QStringLiteral("Input range limited."));
            return;
        }
        writeClasses(t, chosen);
    }
    Label9->hide();
    LastRow = chosen;
    ShowDataColumns();
    RedrawChart();
}

void StatsEditor::Toolbar1_ButtonClick(int button) {
    if (button == 1) {
        Label9->show();
        Picture1->Cls();
        ShowChartNotes();
    } else if (button == 2) {
        Label9->hide();
        RedrawChart();
    }
}

void StatsEditor::Picture1_Click() {
    if (auto* notes = platform::loadedInstance<Theory>()) notes->hide();
    if (auto* calc = platform::loadedInstance<CalcForm>()) calc->hide();
}

void StatsEditor::Cell_Click(int column, int row) {
    SuppressLabelChange = platform::True;
    CurrentLabel = cell(column, row);
    EntryColumn = column;
    platform::ignoreErrors([] {
        if (auto* calc = platform::loadedInstance<CalcForm>()) calc->hide();
    });
    platform::ignoreErrors([] {
        if (auto* notes = platform::loadedInstance<Theory>(); notes && notes->isShown()) notes->setFocusToWindow();
    });
    OpenValuePad(QStringLiteral("Positive Integer No."), row);
    // The preview shows what the cell will hold: nothing for a frequency it
    // cannot hold, a class limit as the classes keep it.
    SetKeypadBoxCaption([editor = QPointer<StatsEditor>(this), column, row](const QString& entry,
                                                                          const QString& written) {
        if (!editor) return std::optional<QString>(written);
        if (column == 2) {
            const std::optional<double> frequency = frequencyOf(entry);
            return frequency ? std::optional<QString>(trimmed(*frequency)) : std::nullopt;
        }
        return TrialCaption(entry, written, [&] { editor->takeClassEntry(column, row); });
    });
    SuppressLabelChange = 0;
}

void StatsEditor::OpenValuePad(const QString& heading, int row) {
    ShowInputPadTitled(heading, [this, row] {
        static const char* const Prefix[3] = {"Value (", "Value to (", "Frequency ("};
        if (EntryColumn < 0 || EntryColumn > 2) throw platform::RuntimeError(5, QStringLiteral("Invalid procedure call"));
        return QString::fromLatin1(Prefix[EntryColumn]) + QString::number(row) + QLatin1Char(')');
    });
}

void StatsEditor::Freq_Change(int row) {
    if (SuppressLabelChange) return;
    platform::ignoreErrors([&] { Label9->hide(); });
    const std::optional<double> entered = frequencyOf(KeypadEntryText());
    const auto r = static_cast<std::size_t>(row);
    if (!entered) {
        writeCell(Freq[r], trimmed(FrequencyArray[r]));
        RefuseEntry(QStringLiteral("A frequency must be a whole number from 0 to 32767."),
                    QStringLiteral("Frequency out of range."), trimmed(FrequencyArray[r]));
        return;
    }
    writeCell(Freq[r], trimmed(*entered));
    FrequencyArray[r] = roundedFrequency(Freq[r]->text());
    RedrawChart();
}

void StatsEditor::Values_Change(int row) {
    if (SuppressLabelChange) return;
    platform::ignoreErrors([&] { Label9->hide(); });
    takeClassEntry(EntryColumn, row);
    RedrawChart();
}

void StatsEditor::takeClassEntry(int column, int row) {
    platform::ignoreErrors([&] { LimitClassEntry(column, row); });
    const int kind = chartKind();
    if (kind == GroupedPolygon || kind == Histogram || kind == CumulativePolygon) FillClassRanges();
}

std::optional<double> StatsEditor::frequencyOf(const QString& entry) {
    const double entered = platform::Val(entry);
    // Sums of frequencies are charted: a cell holds at most MaxFrequency.
    if (entered > MaxFrequency || entered < 0) return std::nullopt;
    return entered;
}

// A class runs from x1 up to x2, and each x1 follows the x2 of the class
// before it without a gap. A typed x2 moves the classes after it along, each
// keeping its width, whether the class grows or shrinks. A typed x1 moves the
// end of the class before it to one less, and keeps its own class's x2 (a
// class whose x1 passes its x2 keeps its width instead, and the classes after
// it move along). An x2 below its own x1, or an x1 that would leave the class
// before it no room, is moved to the nearest limit that keeps the order, with
// the range limiter's message, and the cell shows it. No limit of the rows in
// use goes past MaxClassLimit: an entry that would take a class there is held
// to the nearest value that keeps them within it, again with the limiter's
// message.
void StatsEditor::LimitClassEntry(int column, int row) {
    const int kind = chartKind();
    const bool equalClasses = kind == GroupedPolygon || kind == Histogram || kind == CumulativePolygon;
    if (!equalClasses && kind != UnequalHistogram) return;
    if (column != 0 && column != 1) return;
    if (row < 0 || row >= Rows) return;
    const auto limit = [](const QLabel* cell) { return platform::Val(cell->text()); };
    const auto r = static_cast<std::size_t>(row);
    QLabel* entered = column == 0 ? Values[r] : Values1[r];
    double value = limit(entered);
    const double before = value;
    const Flag held = SuppressLabelChange;
    if (column == 0) {
        // The class before keeps at least one unit: x2 = x1 for it.
        if (kind == UnequalHistogram && row > 0) LimitInputValue(value, limit(Values[r - 1]) + 1, 2);
    } else {
        LimitInputValue(value, limit(Values[r]), 2);
    }
    if (highestLimit(classesAfter(column, row, value), LastRow) > MaxClassLimit) {
        // The value the chart was drawn from fits; the table grows steadily
        // from it towards the entry, so the nearest value that fits lies
        // between the two.
        double fits = column == 0 ? ValueArray[r] : ValueToArray[r];
        double breaks = value;
        while (std::fabs(breaks - fits) > 1) {
            const double middle = std::floor((fits + breaks) / 2);
            (highestLimit(classesAfter(column, row, middle), LastRow) <= MaxClassLimit ? fits : breaks) = middle;
        }
        LimitInputValue(value, fits, fits < value ? 1 : 2);
    }
    // The limiter wrote the value it kept into the cell; every limit it moves
    // is written too, and the chart is drawn from them next.
    if (value != before) writeCell(entered, trimmed(value));
    writeClasses(classesAfter(column, row, value), LastRow);
    SuppressLabelChange = held;
}

StatsEditor::ClassTable StatsEditor::classTable() const {
    ClassTable t{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(Rows); ++i)
        t[i] = {platform::Val(Values[i]->text()), platform::Val(Values1[i]->text())};
    return t;
}

StatsEditor::ClassTable StatsEditor::classesAfter(int column, int row, double value) const {
    ClassTable t = classTable();
    const auto r = static_cast<std::size_t>(row);
    if (column == 0) {
        // A class keeps its width when its x1 passes its x2 (the x1 it had
        // is the one the chart was last drawn from).
        const double width = t[r][1] - ValueArray[r];
        if (value > t[r][1]) t[r][1] = value + std::max(0.0, width);
        t[r][0] = value;
        if (r > 0 && chartKind() == UnequalHistogram) t[r - 1][1] = value - 1;
    } else {
        t[r][1] = value;
    }
    if (chartKind() == UnequalHistogram) followOn(t, row + 1, LastRow);
    else fillEqualClasses(t, LastRow);
    return t;
}

void StatsEditor::writeClasses(const ClassTable& t, int lastRow) {
    for (std::size_t i = 0; i <= static_cast<std::size_t>(lastRow) && i < static_cast<std::size_t>(Rows); ++i) {
        if (platform::Val(Values[i]->text()) != t[i][0]) writeCell(Values[i], trimmed(t[i][0]));
        if (platform::Val(Values1[i]->text()) != t[i][1]) writeCell(Values1[i], trimmed(t[i][1]));
    }
}

void StatsEditor::fillEqualClasses(ClassTable& t, int lastRow) {
    const double w = platform::roundHalfEven(t[0][1] - t[0][0]);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(lastRow) && i < static_cast<std::size_t>(Rows); ++i)
        t[i] = {t[i - 1][1] + 1, t[i - 1][1] + 1 + w};
}

void StatsEditor::followOn(ClassTable& t, int from, int to) {
    for (int i = std::max(1, from); i <= to && i < Rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const double shift = t[r - 1][1] + 1 - t[r][0];
        t[r][0] += shift;
        t[r][1] += shift;
    }
}

double StatsEditor::highestLimit(const ClassTable& t, int lastRow) {
    double highest = 0;
    for (int i = 0; i <= lastRow && i < Rows; ++i)
        highest = std::max({highest, t[static_cast<std::size_t>(i)][0], t[static_cast<std::size_t>(i)][1]});
    return highest;
}

// ---- Procedures ---------------------------------------------------------------------

void StatsEditor::SetUpChartKind() {
    show();
    CurrentForm = this;
    CurrentPicture = Picture1;
    FormSlot = Slot;
    GraphEnabled = CalcEnabled = NotesEnabled = PrintEnabled = CopyEnabled = 0;
    const int kind = chartKind();
    LastRow = kind == CumulativePolygon ? 15 : 12;
    ShowDataColumns();
    LoadDefaultData();
    Combo2->setEnabled(true);
    Label2->setText(kindHeading(kind));
    if (kind == CumulativePolygon) {
        CalcEnabled = platform::True;
        Combo2->setEnabled(false);
    }
    // "No. Values" shows the number of values in use.
    Combo2->setCurrentIndex(LastRow - 4);
    RedrawChart();
}

void StatsEditor::ShowDataColumns() {
    for (int i = 0; i < Rows; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{Nlabel[i], Values[i], Values1[i], Freq[i]}) w->hide();
    const int kind = chartKind();
    const bool wideLabels = kind == BarChart || kind == PieChart;
    const bool classes = kind == GroupedPolygon || kind == Histogram || kind == CumulativePolygon ||
                         kind == UnequalHistogram;
    if (kind < 0 || kind >= KindCount) return;
    for (int i = 0; i < Rows; ++i) {
        const int top = RowTop + RowPitch * i;
        placeTwips(Values[i], {ValuesLeft, top, wideLabels ? WideLabelWidth : CellWidth, CellHeight});
        placeTwips(Freq[i], {kind == FrequencyPolygon ? FreqLeftNarrow : FreqLeft, top, CellWidth, CellHeight});
        if (i > LastRow) continue;
        Nlabel[i]->show();
        Values[i]->show();
        Freq[i]->show();
        Freq[i]->setEnabled(true);
        if (classes) Values1[i]->show();
        if (kind == UnequalHistogram) {
            Values[i]->setEnabled(true);
            Values1[i]->setEnabled(true);
        } else if (classes) {
            // Only x2 of the first class is open: the other classes follow it.
            Values[i]->setEnabled(false);
            Values1[i]->setEnabled(i == 0);
        } else {
            Values[i]->setEnabled(false);
        }
    }
    if (classes && kind != UnequalHistogram)
        for (int i = LastRow + 1; i < Rows; ++i) {
            Values[i]->setEnabled(false);
            Values1[i]->setEnabled(false);
        }
}

void StatsEditor::LoadDefaultData() {
    const int kind = chartKind();
    for (int i = 0; i < Rows; ++i) {
        switch (kind) {
        case FrequencyPolygon:
            writeCell(Values[i], platform::Str(static_cast<double>(i)));
            writeCell(Values1[i], QString());
            writeCell(Freq[i], randomFrequency());
            break;
        case GroupedPolygon:
        case Histogram:
            writeCell(Values[i], trimmed(1 + 5 * i));
            writeCell(Values1[i], trimmed(5 + 5 * i));
            writeCell(Freq[i], randomFrequency());
            break;
        case BarChart:
        case PieChart:
            writeCell(Freq[i], randomFrequency());
            writeCell(Values[i], QString::fromLatin1(Months[i]));
            break;
        case UnequalHistogram:
            writeCell(Values[i], trimmed(UnequalDefaults[i].x1));
            writeCell(Values1[i], trimmed(UnequalDefaults[i].x2));
            writeCell(Freq[i], trimmed(UnequalDefaults[i].f));
            break;
        case CumulativePolygon:
            writeCell(Values[i], trimmed(1 + 5 * i));
            writeCell(Values1[i], trimmed(5 + 5 * i));
            writeCell(Freq[i], trimmed(CumulativeDefaults[i]));
            break;
        default: break;
        }
    }
    if (kind == CumulativePolygon) {
        LastRow = 15;
        for (int i = 0; i < Rows; ++i)
            for (QWidget* w : std::initializer_list<QWidget*>{Nlabel[i], Values[i], Values1[i], Freq[i]}) w->show();
    }
    for (int i = 0; i < Rows; ++i) FrequencyArray[static_cast<std::size_t>(i)] = roundedFrequency(Freq[i]->text());
}

void StatsEditor::refreshArrays() {
    for (int i = 0; i <= LastRow && i < Rows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        ValueArray[r] = platform::Val(Values[r]->text());
        ValueToArray[r] = platform::Val(Values1[r]->text());
        FrequencyArray[r] = roundedFrequency(Freq[r]->text());
    }
}

void StatsEditor::RedrawChart() {
    platform::ignoreErrors([&] { Calcbox->Cls(); });
    Picture1->Cls();
    const auto zoom = FontIncrement;
    FontIncrement = 0;
    DrawXOffset = 0;
    DrawYScale = 1;
    SuppressLabelChange = 0;
    CurrentPicture = Picture1;
    {
        controls::WaitCursor wait;
        refreshArrays();
        switch (chartKind()) {
        case FrequencyPolygon: DrawFrequencyPolygon(); break;
        case GroupedPolygon: DrawGroupedFrequencyPolygon(); break;
        case BarChart: DrawBarChart(); break;
        case Histogram: DrawHistogram(); break;
        case UnequalHistogram: DrawUnequalHistogram(); break;
        case CumulativePolygon: DrawCumulativePolygon(); break;
        case PieChart: DrawFrequencyPie(); break;
        default: break;
        }
    }
    ++m_redraws;
    DrawXOffset = 0;
    DrawYScale = 1;
    SSPanel2->setCaption(Caption());
    CurrentForm = this;
    CurrentPicture = Picture1;
    FontIncrement = zoom;
    SuppressLabelChange = platform::True;
}

void StatsEditor::ShowChartNotes() {
    CurrentForm = this;
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    const std::array<QString, 4> notes = kindNotes(chartKind());
    TheoryText1 = notes[0];
    TheoryText2 = notes[1];
    TheoryText3 = notes[2];
    TheoryText4 = notes[3];
    Label9->setText(TheoryText1 + ParagraphBreak + TheoryText2 + ParagraphBreak + TheoryText3 + ParagraphBreak +
                    TheoryText4);
}

void StatsEditor::FillClassRanges() {
    // The class limits are written from code: one filled table, one redraw
    // afterwards by the caller, and no change event of these writes runs.
    ClassTable t = classTable();
    fillEqualClasses(t, LastRow);
    writeClasses(t, LastRow);
}

platform::Form* statsEditorWindow() { return &platform::instance<StatsEditor>(); }

}  // namespace tavimo
