#pragma once
// The graph window: a chart (MSChart1) and a legend strip (Picture1) in a white
// box (Picture2). The topic windows that draw a chart print their legend on the
// strip and fill the chart; the window itself only sizes and places itself.
#include "platform/chartcontrol.h"
#include "platform/picturebox.h"
#include "shell/theory.h"

namespace tavimo {

class Plotform : public SharedWindow {
    Q_OBJECT
public:
    Plotform();

    platform::PictureBox* Picture2;   // the white box, measured in twips
    platform::ChartControl* MSChart1;  // at -240, -120 inside Picture2
    platform::PictureBox* Picture1;   // the legend strip, measured in pixels

    void Form_Load() override;
    // Caption from CurrentForm; size by the zoom step (large at any step but
    // 0); chart and legend strip fitted; centred over the main window, its
    // title bar below the main window's menu bar and toolbar. The legend strip
    // fills the white box below the chart (legendRoom).
    void Form_Activate() override;
    void Form_Unload() override;

    // The legend strip's size in pixels at the window's standard size or,
    // when `large`, at the size of any Scale Up step but 0: the white box
    // below the chart, all of it showing. Fixed by the window's size alone,
    // so that a legend laid out for it comes out the same at every redraw.
    static QSize legendRoom(bool large);
};

}  // namespace tavimo
