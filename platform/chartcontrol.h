#pragma once
// A line chart in the style of the classic chart control: a table of rows
// (categories) and columns (series), one line a series, a label for every row
// along the category axis, two axis titles, a pen for every series and
// statistics lines drawn from the plotted values. The table and the settings
// are the model; the Qt chart that shows them is rebuilt from the model when
// it has changed (at the next turn of the event loop, or at once by refresh(),
// picture() and EditCopy()).
//
// Rows, columns and series count from 1. A setting the chart refuses raises a
// RuntimeError and leaves the chart as it was.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QChartView;
class QTimer;
class QValueAxis;
QT_END_NAMESPACE

namespace platform {

// A table handed to the chart as its data: rows 0 to rowUpper and columns 0 to
// columnUpper of variants (empty, a number or a text). Reading or writing
// outside the bounds raises "Subscript out of range" (9).
class ChartTable {
public:
    ChartTable() = default;
    ChartTable(int rowUpper, int columnUpper);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    QVariant& operator()(int row, int column);
    const QVariant& operator()(int row, int column) const;

private:
    std::size_t index(int row, int column) const;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<QVariant> m_cells;
};

// The statistics a series can show as extra lines; StatLineFlags takes a set of them.
namespace statline {
constexpr int None = 0;
constexpr int Minimum = 1;
constexpr int Maximum = 2;
constexpr int Mean = 4;
constexpr int StandardDeviation = 8;  // two lines, mean - sd and mean + sd
constexpr int Regression = 16;        // the least-squares trend line
constexpr int All = 31;
}  // namespace statline

// Pen styles of series and statistics lines.
namespace chartpen {
constexpr int None = 0;
constexpr int Solid = 1;
constexpr int Dashed = 2;
constexpr int Dotted = 3;
constexpr int DashDot = 4;
constexpr int DashDotDot = 5;
}  // namespace chartpen

struct ChartSeriesStyle {
    QColor penColor;
    int penStyle = chartpen::Solid;
    float penWidth = 1;
    QColor statLineColor = Qt::black;
    int statLineFlags = statline::None;
    std::map<int, int> statLineStyles;  // statistic flag -> pen style
    // The pen style of one statistic's line: solid until one is set.
    int statLineStyle(int flag) const;
};

struct ChartCategoryScale {
    bool Auto = true;           // the chart chooses the label spacing itself
    int DivisionsPerLabel = 1;  // rows from one label to the next
    int DivisionsPerTick = 1;   // rows from one tick mark to the next
    bool LabelTick = true;      // labels stand on the tick marks
};

// The statistics of the written cells of one series. The standard deviation is
// that of the plotted values themselves (divided by their count); the trend
// line is the least-squares line over the row positions, row 1 at position 0.
struct ChartSeriesStatistics {
    int count = 0;
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    double standardDeviation = 0;
    double slope = 0;
    double intercept = 0;
};

class ChartControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int AxisX = 0;  // the category axis
    static constexpr int AxisY = 1;  // the value axis
    static constexpr int MaxCount = 32767;

    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    // Table size: 1 to 32767; below 1 raises 380, above it Overflow (6). Growing
    // adds empty cells, shrinking drops the cells beyond the new size.
    int RowCount() const { return m_rowCount; }
    void setRowCount(int rows);
    int ColumnCount() const { return static_cast<int>(m_values.size()); }
    void setColumnCount(int columns);

    // The cell that Data and RowLabel act on: 1 to RowCount, 1 to ColumnCount (else 380).
    int Row() const { return m_row; }
    void setRow(int row);
    int Column() const { return m_column; }
    void setColumn(int column);

    // The value of the current cell as text: a number, or an empty text for an
    // empty cell. Text that is no number raises Type mismatch (13).
    QString Data() const;
    void setData(const QString& value);
    // The category label of the current row.
    QString RowLabel() const;
    void setRowLabel(const QString& label);

    // Replaces the table: leading columns that are entirely empty are passed
    // over; the next column labels the rows when it holds text and another
    // column follows it; every further column is one series. The row count and
    // the column count become those of the table; pens and statistics lines of
    // the series stay. A table without rows or series raises 380.
    void setChartData(const ChartTable& table);

    // Axis titles of AxisX and AxisY (other axes raise 380).
    QString AxisTitle(int axis) const;
    void setAxisTitle(int axis, const QString& text);

    // The category scale of the x axis. Divisions below 1 raise 380.
    const ChartCategoryScale& CategoryScale() const { return m_categoryScale; }
    void setCategoryScaleAuto(bool on);
    void setDivisionsPerLabel(int divisions);
    void setDivisionsPerTick(int divisions);
    void setLabelTick(bool on);
    // The number of rows from one category label to the next as drawn.
    int categoryStep() const;

    // Series pens and statistics lines. A series outside 1 to ColumnCount raises
    // 9; a colour part outside 0 to 255, a style outside 0 to 5, a width below 0,
    // flags outside 0 to 31 or a statistic that is not one flag raise 380.
    const ChartSeriesStyle& seriesStyle(int series) const;
    void setPenColor(int series, int red, int green, int blue);
    void setPenStyle(int series, int style);
    void setPenWidth(int series, float width);
    void setStatLineColor(int series, int red, int green, int blue);
    void setStatLineFlags(int series, int flags);
    void setStatLineStyle(int series, int flag, int style);
    ChartSeriesStatistics statistics(int series) const;

    // Reading the table without moving the current cell.
    std::optional<double> value(int row, int column) const;
    QString label(int row) const;

    // A picture of the chart: while the control is shown, the chart as it
    // stands in its window; otherwise at the control's size (a default size
    // while the control has none to speak of).
    QImage picture();
    // Puts a picture of the chart on the clipboard.
    void EditCopy();
    // Brings the drawn chart up to date with the model at once.
    void refresh();
    // `before` runs once, just before the next change of what the chart shows
    // (its table, styles, titles or scale) or before the chart is shown,
    // whichever comes first; not when the chart ends. One at a time: a later
    // call replaces an earlier one; an empty function cancels it.
    void callBeforeNextChange(std::function<void()> before) { m_beforeChange = std::move(before); }

signals:
    void Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChartSeriesStyle& styleOf(int series);
    void ensureStyles(int columns);
    void aboutToChange();
    void changed();
    void rebuild();
    // The category labels in the largest font (down to a least size) in which
    // the chart, at its present size, shows them side by side without touching.
    void fitCategoryLabels();

    std::function<void()> m_beforeChange;

    int m_rowCount = 10;
    int m_row = 1;
    int m_column = 1;
    std::vector<std::vector<std::optional<double>>> m_values;  // [column - 1][row - 1]
    std::vector<QString> m_labels;                              // [row - 1]
    std::vector<ChartSeriesStyle> m_styles;                     // kept when columns go
    QString m_titles[2];
    ChartCategoryScale m_categoryScale;
    bool m_dirty = true;

    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    // The chart's two axes, for its whole life: an axis taken off a chart
    // leaves its grid, labels and title in the scene until the event loop
    // comes round, and a picture taken before then shows both axes' ink.
    QCategoryAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
    QFont m_labelFont;         // the category labels' own font, before any fitting
    QStringList m_shownLabels;  // the category labels as the axis shows them
    QTimer* m_refreshTimer = nullptr;
};

}  // namespace platform
