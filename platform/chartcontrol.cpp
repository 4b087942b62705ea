/*
 * Keeps a table of optional numbers, one column per series, with row labels and line styles, and
 * draws it as lines over a category axis. Methods that edit the model first run a one-shot hook,
 * then store the value and mark the chart dirty. While the chart is visible, a timer then rebuilds
 * it once for a whole run of edits; showing or picturing it rebuilds it at once if it is dirty.
 * Rows and series count from 1 in the control's methods, but from 0 in its storage and in
 * ChartTable.
 */
#include "platform/chartcontrol.h"

#include "platform/classic.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <limits>

namespace platform {

// ---------------------------------------------------------------------------
// ChartTable

ChartTable::ChartTable(int rowUpper, int columnUpper)
    : m_rows(rowUpper >= 0 ? rowUpper + 1 : 0), m_columns(columnUpper >= 0 ? columnUpper + 1 : 0) {
    // The arguments are upper bounds, not counts: (2, 1) makes 3 rows of 2 columns, 6 cells. A
    // negative bound makes a table without cells.
    m_cells.resize(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns));
}

// Row and column are checked separately, because a column past the end would otherwise land in the
// next row: with 3 columns, (0, 3) would reach the cell of (1, 0).
std::size_t ChartTable::index(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        raiseError(err::SubscriptOutOfRange);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column);
}

QVariant& ChartTable::operator()(int row, int column) { return m_cells[index(row, column)]; }

const QVariant& ChartTable::operator()(int row, int column) const {
    return m_cells[index(row, column)];
}

// ---------------------------------------------------------------------------
// Helpers

namespace {

constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 400;
constexpr int ValueTicks = 5;              // the value axis's grid lines before rounding to nice numbers
constexpr qreal LeastLabelPoints = 6;      // category labels shrink down to this size to stay apart
constexpr qreal LabelPointStep = 0.5;
constexpr qreal LabelGap = 6;              // pixels between two category labels at the least

// Colours of series whose pen nobody has set; the first three match the
// colours the graph editor gives its three expression captions.
const QColor kSeriesPalette[] = {
    QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 128, 0),     QColor(192, 0, 192),
    QColor(128, 128, 0), QColor(0, 160, 160), QColor(255, 128, 0),   QColor(96, 96, 96),
};

// A count of at least 1 is what lets the cursor's row and column always point at a cell.
void checkCount(int n) {
    if (n < 1) raiseError(err::InvalidPropertyValue);
    if (n > ChartControl::MaxCount) raiseError(err::Overflow);
}

void checkColour(int red, int green, int blue) {
    for (int part : {red, green, blue})
        if (part < 0 || part > 255) raiseError(err::InvalidPropertyValue);
}

void checkPenStyle(int style) {
    if (style < chartpen::None || style > chartpen::DashDotDot) raiseError(err::InvalidPropertyValue);
}

// True for exactly one statistic; a combination of flags is refused, as line styles are stored and
// looked up under single flags.
bool isSingleStatistic(int flag) {
    return flag == statline::Minimum || flag == statline::Maximum || flag == statline::Mean ||
           flag == statline::StandardDeviation || flag == statline::Regression;
}

Qt::PenStyle qtPenStyle(int style) {
    switch (style) {
    case chartpen::None: return Qt::NoPen;
    case chartpen::Dashed: return Qt::DashLine;
    case chartpen::Dotted: return Qt::DotLine;
    case chartpen::DashDot: return Qt::DashDotLine;
    case chartpen::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// A cell value from text: empty text empties the cell; anything but a finite
// number is a type mismatch.
std::optional<double> numberFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(v)) raiseError(err::TypeMismatch);
    return v;
}

// Qt draws axis titles and labels as rich text: show the text as it is, blanks included.
QString asShownText(const QString& text) {
    // Escaping comes first; the other way round, the ampersand of each "&nbsp;" would itself be
    // escaped and show as text.
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

bool isEmptyCell(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    // Text of blanks alone counts as empty, so such a column at the left of a table is skipped
    // like one without values.
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

// A table cell as a series value: numbers as they are, texts when they read as
// a number, anything else leaves the point out.
std::optional<double> numberFromCell(const QVariant& v) {
    if (isEmptyCell(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(d)) return d;
        return std::nullopt;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d)) return d;
    return std::nullopt;
}

}  // namespace

int ChartSeriesStyle::statLineStyle(int flag) const {
    // A statistic without a style of its own is drawn solid; looking it up with find adds no entry
    // to the map.
    const auto it = statLineStyles.find(flag);
    return it == statLineStyles.end() ? chartpen::Solid : it->second;
}

// ---------------------------------------------------------------------------
// ChartControl: model

ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
    // Three series of empty cells. Each column holds m_rowCount cells and m_labels as many texts;
    // the accessors index by the cursor without a further check and rely on that.
    m_values.assign(3, std::vector<std::optional<double>>(m_rowCount));
    m_labels.assign(m_rowCount, QString());
    ensureStyles(3);

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 8, 24, 4));  // room for the last label
    // Both axes are made once and stay with the chart; rebuild() replaces the series and refills
    // the axes.
    m_xAxis = new QCategoryAxis;
    m_yAxis = new QValueAxis;
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);
    m_xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // A label is never cut short to "...": the labels get a font in which
    // they stand whole side by side (fitCategoryLabels).
    m_xAxis->setTruncateLabels(false);
    // The full-size font is remembered here, so that each fitting starts from it and not from a
    // font already made smaller.
    m_labelFont = m_xAxis->labelsFont();
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setBackgroundBrush(Qt::white);
    // The view covers the whole control and its viewport receives the mouse events, so clicks have
    // to be picked up there.
    m_view->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    // With no interval the timer fires when control is back in the event loop, so several setters
    // called in a row cost one rebuild.
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, &ChartControl::refresh);
    changed();
}

ChartControl::~ChartControl() = default;

void ChartControl::aboutToChange() {
    if (!m_beforeChange) return;
    // The hook is moved out and cleared before it runs: setters it calls do not start it again,
    // and it may install a new hook without destroying the one running. Setters call this before
    // they check their arguments, so a refused value uses up the hook too.
    const std::function<void()> before = std::move(m_beforeChange);
    m_beforeChange = nullptr;
    before();
}

void ChartControl::ensureStyles(int columns) {
    // Styles are only added, never dropped, so a series removed and added again keeps its pen.
    // Colours repeat after the eighth: series 9 has index 8, and 8 % 8 = 0 is the first colour
    // again.
    while (static_cast<int>(m_styles.size()) < columns) {
        ChartSeriesStyle style;
        style.penColor = kSeriesPalette[m_styles.size() % std::size(kSeriesPalette)];
        m_styles.push_back(style);
    }
}

ChartSeriesStyle& ChartControl::styleOf(int series) {
    // The limit is the number of columns and not of styles, since styles of removed columns may
    // still be held.
    if (series < 1 || series > ColumnCount()) raiseError(err::SubscriptOutOfRange);
    return m_styles[static_cast<std::size_t>(series - 1)];
}

const ChartSeriesStyle& ChartControl::seriesStyle(int series) const {
    if (series < 1 || series > ColumnCount()) raiseError(err::SubscriptOutOfRange);
    return m_styles[static_cast<std::size_t>(series - 1)];
}

void ChartControl::changed() {
    m_dirty = true;
    // A hidden chart is brought up to date when it is shown or pictured.
    if (m_refreshTimer && isVisible() && !m_refreshTimer->isActive()) m_refreshTimer->start();
}

void ChartControl::setRowCount(int rows) {
    aboutToChange();
    checkCount(rows);
    m_rowCount = rows;
    // Rows that remain keep their values and labels; added rows start empty.
    for (auto& column : m_values) column.resize(static_cast<std::size_t>(rows));
    m_labels.resize(static_cast<std::size_t>(rows));
    // The cursor must not stay beyond the last row, where Data() would index past the column: cut
    // from 10 rows to 4 with the cursor on 7, it moves to 4.
    m_row = std::min(m_row, rows);
    changed();
}

void ChartControl::setColumnCount(int columns) {
    aboutToChange();
    checkCount(columns);
    // rebuild() takes a style for each column without checking, so the styles have to be there
    // before the columns grow.
    ensureStyles(columns);
    m_values.resize(static_cast<std::size_t>(columns),
                    std::vector<std::optional<double>>(static_cast<std::size_t>(m_rowCount)));
    m_column = std::min(m_column, columns);
    changed();
}

// Moving the cursor changes nothing that is drawn, so neither the hook nor a redraw is started.
void ChartControl::setRow(int row) {
    if (row < 1 || row > m_rowCount) raiseError(err::InvalidPropertyValue);
    m_row = row;
}

void ChartControl::setColumn(int column) {
    if (column < 1 || column > ColumnCount()) raiseError(err::InvalidPropertyValue);
    m_column = column;
}

QString ChartControl::Data() const {
    const auto& v = m_values[static_cast<std::size_t>(m_column - 1)][static_cast<std::size_t>(m_row - 1)];
    return v ? numberText(*v) : QString();
}

void ChartControl::setData(const QString& value) {
    aboutToChange();
    // The text is read before the cell is touched, so a type mismatch leaves the old value
    // standing.
    const auto v = numberFromText(value);
    m_values[static_cast<std::size_t>(m_column - 1)][static_cast<std::size_t>(m_row - 1)] = v;
    changed();
}

QString ChartControl::RowLabel() const { return m_labels[static_cast<std::size_t>(m_row - 1)]; }

void ChartControl::setRowLabel(const QString& label) {
    aboutToChange();
    m_labels[static_cast<std::size_t>(m_row - 1)] = label;
    changed();
}

// An empty cell inside the table gives no value; a position outside the table is an error.
std::optional<double> ChartControl::value(int row, int column) const {
    if (row < 1 || row > m_rowCount || column < 1 || column > ColumnCount())
        raiseError(err::SubscriptOutOfRange);
    return m_values[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

QString ChartControl::label(int row) const {
    if (row < 1 || row > m_rowCount) raiseError(err::SubscriptOutOfRange);
    return m_labels[static_cast<std::size_t>(row - 1)];
}

void ChartControl::setChartData(const ChartTable& table) {
    aboutToChange();
    // The table is read from the left as empty columns to skip, then perhaps one column of labels,
    // then the series. With columns (empty, "1k" and "2k", 3.5 and 4), first is 1, the labels are
    // in column 1 and the one series is column 2.
    const int rows = table.rowCount();
    int first = 0;
    auto columnEmpty = [&](int c) {
        for (int r = 0; r < rows; ++r)
            if (!isEmptyCell(table(r, c))) return false;
        return true;
    };
    while (first < table.columnCount() && columnEmpty(first)) ++first;

    int labelColumn = -1;
    // A column can hold labels only if another follows it; a lone column of text is read as data.
    // One text cell is enough to make it the label column, and any numbers in it then become label
    // text.
    if (first + 1 < table.columnCount()) {
        for (int r = 0; r < rows; ++r) {
            if (table(r, first).typeId() == QMetaType::QString) {
                labelColumn = first;
                break;
            }
        }
    }
    const int firstSeries = labelColumn >= 0 ? labelColumn + 1 : first;
    const int seriesCount = table.columnCount() - firstSeries;
    // Nothing has been stored up to here, so a refused table leaves the present data alone. A
    // table without rows ends here as well, and so does one whose cells are all empty, since
    // skipping its columns leaves no series.
    if (rows < 1 || seriesCount < 1) raiseError(err::InvalidPropertyValue);
    checkCount(rows);
    checkCount(seriesCount);

    m_rowCount = rows;
    m_labels.assign(static_cast<std::size_t>(rows), QString());
    if (labelColumn >= 0)
        for (int r = 0; r < rows; ++r) m_labels[static_cast<std::size_t>(r)] = table(r, labelColumn).toString();
    // Series that already have a style keep it when new data arrives.
    ensureStyles(seriesCount);
    m_values.assign(static_cast<std::size_t>(seriesCount), {});
    for (int s = 0; s < seriesCount; ++s) {
        auto& column = m_values[static_cast<std::size_t>(s)];
        column.resize(static_cast<std::size_t>(rows));
        // Unlike setData(), text that does not read as a number raises no error here; it leaves a
        // gap in the line.
        for (int r = 0; r < rows; ++r)
            column[static_cast<std::size_t>(r)] = numberFromCell(table(r, firstSeries + s));
    }
    // The old cursor position may lie outside the new table, so it returns to the first cell.
    m_row = 1;
    m_column = 1;
    changed();
}

QString ChartControl::AxisTitle(int axis) const {
    // The axis is also the index into m_titles, so other values must be stopped before the access.
    if (axis != AxisX && axis != AxisY) raiseError(err::InvalidPropertyValue);
    return m_titles[axis];
}

void ChartControl::setAxisTitle(int axis, const QString& text) {
    aboutToChange();
    if (axis != AxisX && axis != AxisY) raiseError(err::InvalidPropertyValue);
    m_titles[axis] = text;
    changed();
}

void ChartControl::setCategoryScaleAuto(bool on) {
    aboutToChange();
    m_categoryScale.Auto = on;
    changed();
}

void ChartControl::setDivisionsPerLabel(int divisions) {
    aboutToChange();
    if (divisions < 1) raiseError(err::InvalidPropertyValue);
    // The number is kept but has no effect while the scale is automatic; categoryStep() reads it
    // only with Auto off.
    m_categoryScale.DivisionsPerLabel = divisions;
    changed();
}

void ChartControl::setDivisionsPerTick(int divisions) {
    aboutToChange();
    if (divisions < 1) raiseError(err::InvalidPropertyValue);
    m_categoryScale.DivisionsPerTick = divisions;
    changed();
}

void ChartControl::setLabelTick(bool on) {
    aboutToChange();
    m_categoryScale.LabelTick = on;
    changed();
}

int ChartControl::categoryStep() const {
    if (!m_categoryScale.Auto) return m_categoryScale.DivisionsPerLabel;
    // Rounding up keeps the automatic labels to ten at most: 25 rows give (25 + 9) / 10 = 3, so
    // rows 1, 4, 7 up to 25 are labelled, nine in all.
    return std::max(1, (m_rowCount + 9) / 10);  // about ten labels along the axis
}

void ChartControl::setPenColor(int series, int red, int green, int blue) {
    aboutToChange();
    checkColour(red, green, blue);
    styleOf(series).penColor = QColor(red, green, blue);
    changed();
}

void ChartControl::setPenStyle(int series, int style) {
    aboutToChange();
    checkPenStyle(style);
    styleOf(series).penStyle = style;
    changed();
}

void ChartControl::setPenWidth(int series, float width) {
    aboutToChange();
    // Written as a negation so that NaN is refused along with negative widths. Zero is accepted,
    // and rebuild() draws it one pixel wide.
    if (!(width >= 0)) raiseError(err::InvalidPropertyValue);
    styleOf(series).penWidth = width;
    changed();
}

void ChartControl::setStatLineColor(int series, int red, int green, int blue) {
    aboutToChange();
    checkColour(red, green, blue);
    styleOf(series).statLineColor = QColor(red, green, blue);
    changed();
}

void ChartControl::setStatLineFlags(int series, int flags) {
    aboutToChange();
    if (flags < statline::None || flags > statline::All) raiseError(err::InvalidPropertyValue);
    styleOf(series).statLineFlags = flags;
    changed();
}

void ChartControl::setStatLineStyle(int series, int flag, int style) {
    aboutToChange();
    if (!isSingleStatistic(flag)) raiseError(err::InvalidPropertyValue);
    checkPenStyle(style);
    styleOf(series).statLineStyles[flag] = style;
    changed();
}

// x is the row's index from 0, and an empty cell is skipped without closing the gap. The values 2,
// empty, 6 give mean 4, mean x 1, slope 4 / 2 = 2, intercept 2 and standard deviation 2.
ChartSeriesStatistics ChartControl::statistics(int series) const {
    if (series < 1 || series > ColumnCount()) raiseError(err::SubscriptOutOfRange);
    const auto& column = m_values[static_cast<std::size_t>(series - 1)];
    ChartSeriesStatistics s;
    double sumX = 0, sumY = 0;
    for (std::size_t r = 0; r < column.size(); ++r) {
        if (!column[r]) continue;
        const double y = *column[r];
        if (s.count == 0 || y < s.minimum) s.minimum = y;
        if (s.count == 0 || y > s.maximum) s.maximum = y;
        sumX += static_cast<double>(r);
        sumY += y;
        ++s.count;
    }
    // Without values the defaults go back, before anything is divided by the count.
    if (s.count == 0) return s;
    const double meanX = sumX / s.count;
    s.mean = sumY / s.count;
    // Second pass on the deviations: steadier than sums of squares for large values.
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t r = 0; r < column.size(); ++r) {
        if (!column[r]) continue;
        const double dx = static_cast<double>(r) - meanX;
        const double dy = *column[r] - s.mean;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    // Divided by the count and not by one less, so a single value gives 0 and no division by zero.
    s.standardDeviation = std::sqrt(syy / s.count);
    // A single point has no spread in x; its regression line is level, through the value itself.
    s.slope = sxx > 0 ? sxy / sxx : 0;
    s.intercept = s.mean - s.slope * meanX;
    return s;
}

// ---------------------------------------------------------------------------
// ChartControl: drawing

void ChartControl::refresh() {
    // After a direct call from showEvent() or picture(), a tick still waiting would have nothing
    // left to do.
    m_refreshTimer->stop();
    if (!m_dirty) return;
    m_dirty = false;
    rebuild();
}

// The order matters: drawing the lines gathers the value range, the axes are then set from it, and
// the labels are fitted last, when both axes have their contents.
void ChartControl::rebuild() {
    m_chart->removeAllSeries();
    QCategoryAxis* xAxis = m_xAxis;
    QValueAxis* yAxis = m_yAxis;
    // Categories are removed by their label, and append() ignores a label the axis already has, so
    // the old ones must go first.
    for (const QString& label : xAxis->categoriesLabels()) xAxis->remove(label);
    m_shownLabels.clear();

    // The range starts inside out, so the first point sets both ends; if nothing is drawn, low
    // stays above high, which is tested for below.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const double lastX = m_rowCount - 1;

    auto addLine = [&](const QList<QPointF>& points, const QPen& pen) {
        auto* line = new QLineSeries;
        line->replace(points);
        line->setPen(pen);
        if (points.size() == 1) {  // a lone point has no line to show it
            line->setPointsVisible(true);
            line->setMarkerSize(std::max(4.0, pen.widthF() * 3));
        }
        // An axis can be attached only to a series that already belongs to the chart.
        m_chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
        // Statistic lines widen the range as well, since they can lie outside the data: for 0, 0,
        // 0, 10 the mean less the standard deviation is 2.5 - 4.33 = -1.83.
        for (const QPointF& p : points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    };
    auto addLevel = [&](double y, const QPen& pen) { addLine({{0, y}, {std::max(lastX, 0.0), y}}, pen); };

    for (int k = 1; k <= ColumnCount(); ++k) {
        const ChartSeriesStyle& style = m_styles[static_cast<std::size_t>(k - 1)];
        const auto& column = m_values[static_cast<std::size_t>(k - 1)];
        // A series without a pen hides only its data line; its statistic lines are still drawn.
        if (style.penStyle != chartpen::None) {
            QPen pen(style.penColor);
            pen.setWidthF(std::max(1.0f, style.penWidth));
            pen.setStyle(qtPenStyle(style.penStyle));
            QList<QPointF> run;  // an empty cell breaks the line
            // The loop goes one step past the last row so that a run reaching the end is drawn
            // too. The values 1, 2, empty, 4 give a line of two points and a lone point.
            for (std::size_t r = 0; r <= column.size(); ++r) {
                if (r < column.size() && column[r]) {
                    run.append(QPointF(static_cast<double>(r), *column[r]));
                } else if (!run.isEmpty()) {
                    addLine(run, pen);
                    run.clear();
                }
            }
        }
        const ChartSeriesStatistics stats = statistics(k);
        if (stats.count == 0 || style.statLineFlags == statline::None) continue;
        auto statPen = [&](int flag) {
            QPen pen(style.statLineColor);
            pen.setWidthF(1);
            pen.setStyle(qtPenStyle(style.statLineStyle(flag)));
            return pen;
        };
        const int flags = style.statLineFlags;
        if (flags & statline::Minimum) addLevel(stats.minimum, statPen(statline::Minimum));
        if (flags & statline::Maximum) addLevel(stats.maximum, statPen(statline::Maximum));
        if (flags & statline::Mean) addLevel(stats.mean, statPen(statline::Mean));
        if (flags & statline::StandardDeviation) {
            addLevel(stats.mean - stats.standardDeviation, statPen(statline::StandardDeviation));
            addLevel(stats.mean + stats.standardDeviation, statPen(statline::StandardDeviation));
        }
        if (flags & statline::Regression) {
            // The regression counts x from 0 as the axis does, so the intercept is the line's
            // height at the first row.
            const double end = std::max(lastX, 0.0);
            addLine({{0, stats.intercept}, {end, stats.intercept + stats.slope * end}},
                    statPen(statline::Regression));
        }
    }

    // Value axis: the plotted values with a little room, on round numbers.
    if (low > high) {
        low = 0;
        high = 1;
    } else if (low == high) {
        // A flat range needs some height: values all at 50 get 45 to 55, and all at 0 get -1 to 1.
        const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    // Nice numbers start from the tick count last chosen: every fill starts
    // from the same count, so that the same table gives the same axis.
    yAxis->setTickCount(ValueTicks);
    yAxis->setRange(low, high);
    yAxis->applyNiceNumbers();

    // Category axis: row r sits at position r - 1; a label every categoryStep() rows.
    const double xMin = m_rowCount > 1 ? 0.0 : -0.5;
    const double xMax = m_rowCount > 1 ? lastX : 0.5;
    xAxis->setStartValue(xMin);
    xAxis->setRange(xMin, xMax);
    std::map<QString, int> seen;  // the axis wants distinct labels: repeats get invisible marks
    const int step = categoryStep();
    // The first row is always labelled, the last only if a step lands on it: 12 rows at step 2 are
    // labelled up to row 11.
    for (int r = 1; r <= m_rowCount; r += step) {
        QString text = m_labels[static_cast<std::size_t>(r - 1)].trimmed();
        if (text.isEmpty()) text = QString::number(r);
        // Kept before escaping and marking, because fitCategoryLabels() measures the text as it is
        // seen.
        m_shownLabels << text;
        // This yields how often the text came before: the third "10k" gets two zero-width spaces,
        // which make it distinct without showing.
        const int repeats = seen[text]++;
        text = asShownText(text);
        if (repeats > 0) text += QString(repeats, QChar(0x200B));
        xAxis->append(text, r - 1);
    }

    for (int axis : {AxisX, AxisY}) {
        QAbstractAxis* a = axis == AxisX ? static_cast<QAbstractAxis*>(xAxis) : yAxis;
        a->setTitleText(asShownText(m_titles[axis]));
        a->setTitleVisible(!m_titles[axis].isEmpty());
    }
    fitCategoryLabels();
}

void ChartControl::fitCategoryLabels() {
    QGraphicsLayout* layout = m_chart->layout();
    // A chart without a size has no plot area to fit labels into.
    if (!layout || m_chart->size().isEmpty()) return;
    // Starting again from the full font lets labels grow back when the chart becomes wider.
    m_xAxis->setLabelsFont(m_labelFont);
    // One label has no neighbour to run into, and with fewer than two rows the division by
    // m_rowCount - 1 below would be by zero.
    if (m_shownLabels.size() < 2 || m_rowCount < 2) return;
    // The plot area depends on the label font, so the layout must take in the font just set before
    // the area is read.
    layout->activate();
    // Each label stands centred on its row, the next one a step of rows away;
    // beyond the last one the chart keeps the rest of its width.
    const QRectF plot = m_chart->plotArea();
    const int step = categoryStep();
    const qreal perRow = plot.width() / (m_rowCount - 1);
    const qreal apart = perRow * step;
    // The whole-number division finds the last labelled row: for 12 rows at step 2, 11 / 2 * 2 =
    // 10, so it stands ten rows from the left edge of the plot.
    const qreal beyondLast = m_chart->size().width() - (plot.left() + perRow * ((m_rowCount - 1) / step * step));
    QFont font = m_labelFont;
    for (;;) {
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString& text : m_shownLabels) widest = std::max(widest, metrics.horizontalAdvance(text));
        const qreal last = metrics.horizontalAdvance(m_shownLabels.last());
        // Two neighbours each reach half their width into the space between them, so one widest
        // label and the gap must fit there. The last label needs half its width to its right.
        const bool fits = widest + LabelGap <= apart && last / 2 + LabelGap / 2 <= beyondLast;
        // From 8 points the sizes tried are 7.5, 7, 6.5 and 6, and the loop then ends whether or
        // not the labels fit. A font sized in pixels reports -1 points, so it is left as it is.
        if (fits || font.pointSizeF() - LabelPointStep < LeastLabelPoints) break;
        font.setPointSizeF(font.pointSizeF() - LabelPointStep);
    }
    m_xAxis->setLabelsFont(font);
    layout->activate();
}

QImage ChartControl::picture() {
    // Changes still waiting for the timer have to be in the picture.
    refresh();
    // Shown, the chart is pictured as its window shows it.
    if (isVisible() && !m_view->size().isEmpty()) {
        fitCategoryLabels();
        return m_view->grab().toImage();
    }
    QSize target = size();
    // If either side is too small the default size replaces both: 90 by 300 becomes 640 by 400.
    if (target.width() < 100 || target.height() < 75) target = QSize(DefaultWidth, DefaultHeight);
    // The layout sizes the view again when the control is shown.
    if (m_view->size() != target) m_view->resize(target);
    // The fitting and the rendering below both read the chart's own size, so it is set here and
    // not left to the view.
    m_chart->resize(target);
    fitCategoryLabels();
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_chart->scene()->render(&painter, QRectF(QPointF(0, 0), target), m_chart->geometry());
    painter.end();
    return image;
}

void ChartControl::EditCopy() { QApplication::clipboard()->setImage(picture()); }

void ChartControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The view has given the chart its new size: the labels fit it again (a
    // chart still to be rebuilt fits them then).
    if (!m_dirty) fitCategoryLabels();
}

void ChartControl::showEvent(QShowEvent* event) {
    // The hook runs before refresh(), so data it puts in is already drawn when the chart appears.
    aboutToChange();
    refresh();
    QWidget::showEvent(event);
}

bool ChartControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit Click();
    // The event is only observed and goes on to the view as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
