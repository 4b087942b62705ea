#pragma once
// The title window: the program's title picture in a raised frame, shown at
// start-up and by the About command. It closes itself 5000 ms after it loads
// unless the About command stops its timer, and counts itself among the
// non-topic windows while it is loaded. A click on it or Escape closes it.
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "shell/panel3d.h"

namespace tavimo {

class Copy_right : public platform::Form {
    Q_OBJECT
public:
    Copy_right();

    void Form_Load() override;
    void Form_Unload() override;
    void Timer1_Timer();

    Panel3D* SSPanel1;
    platform::PictureBox* Picture1;
    platform::Timer* Timer1;

    static constexpr int DesignWidth = 9060;
    static constexpr int DesignHeight = 5790;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    // While it is shown, a click on it or Escape pressed in any window of the
    // program closes it (also when no other window leaves a background to click).
    bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace tavimo
