#pragma once
// Chart filling: the one procedure through which the topic windows load a table
// of values into a chart, and a helper that rounds a value up to a power of
// ten for an axis range.
//
// A filled chart's picture is not put on the clipboard (the clipboard is the
// student's; only an explicit Copy command writes it). It is kept here
// instead, for the printing code to take: ChartPicture(chart) gives the
// picture of the last fill of that chart, LastChartPicture() the picture of
// the most recent fill of any chart, and ClearChartPictures() forgets them all
// (a completed print does that).
#include "platform/chartcontrol.h"
#include "platform/vbarray.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace tavimo {

// Loads `data` into `chart`, in this order: the row count and the column count;
// the x-axis and y-axis titles; the pen colour of series 1 to the chart's
// column count from the colour codes colours(1), colours(2), ... (codes 0 to 6,
// 9, 12 and 15; any other code leaves the series' colour); the category scale
// (a label and a tick every row, every rows / 10 rows rounded half to even when
// there are more than 20 rows, every 90 rows when there are exactly 360); the
// table as the chart data; and the picture of the finished chart into the
// picture store. Nothing is caught: a step the chart refuses (a null chart, a
// colour code missing for a series, a row count below 1) raises its
// RuntimeError and the chart keeps what the steps before it set.
void FillChart(platform::ChartControl* chart, const platform::ChartTable& data,
               const platform::BoundedArray<std::int16_t>& colours, std::int16_t rows,
               std::int16_t columns, const QString& xTitle, const QString& yTitle);

// The smallest power of ten above `value` (at least 1) into `result`: below 1
// (or not a number) 1, below 10 10, then 100 up to 10^12. From 10^12 on the
// result is left as the caller passed it. Held in double: 999999999999.9 is
// below 10^12.
void NextPowerOfTen(double value, double& result);

// The picture store for printing.
void KeepChartPicture(platform::ChartControl& chart);
QImage ChartPicture(const platform::ChartControl* chart);
QImage LastChartPicture();
void ClearChartPictures();

}  // namespace tavimo
