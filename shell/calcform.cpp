#include "shell/calcform.h"

#include "library/shared.h"
#include "platform/boxes.h"
#include "platform/picturebox.h"
#include "platform/runtimeerror.h"
#include "shell/sharedwindows.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"

#include <QPixmap>

namespace tavimo {

namespace {
constexpr int Twips = platform::TwipsPerPixel;
constexpr int PictureAt = 8;       // pixels from the window's edges
constexpr int ExtraWidth = 350;    // window width over the surface's width (twips)
constexpr int ExtraHeight = 750;   // window height over the surface's height
}  // namespace

CalcForm::CalcForm() : SharedWindow(QStringLiteral("CalcForm")) {
    setCaption(QStringLiteral("Calculations."));
    CalcPicture = new QLabel(this);
    CalcPicture->setObjectName(QStringLiteral("CalcPicture"));
    CalcPicture->setFrameStyle(QFrame::Box | QFrame::Plain);
    CalcPicture->setLineWidth(1);
    CalcPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CalcPicture->move(PictureAt, PictureAt);
    CalcPicture->resize(2, 2);
    setOuterSize(7085, 3750);
}

void CalcForm::Form_Load() {
    countNonTopicForm(this);
    registerSharedForm<CalcForm>(QStringLiteral("CalcForm"));
}

void CalcForm::Form_Activate() {
    CopySource = CopyCalculations;
    UnitStyle = 0;
    platform::ignoreErrors([this] {
        const platform::PictureBox* box = currentTopicWindow().Calcbox;
        if (!box) raiseShellError(shellerr::ObjectNotSet);
        QImage image = box->Image();
        const int border = 2 * CalcPicture->frameWidth();
        // A sheet taller than the room under the toolbar shows smaller, in
        // its own proportions, so that the whole of it and the window's foot
        // stay on the screen.
        const QRect area = windowWorkArea(this);
        const QMargins frame = platform::windowFrame(*this);
        const int room = area.height() - frame.top() - frame.bottom() - ExtraHeight / Twips;
        if (!area.isEmpty() && room > 0 && image.height() > room)
            image = image.scaledToHeight(room, Qt::SmoothTransformation);
        CalcPicture->setPixmap(QPixmap::fromImage(image));
        CalcPicture->resize(image.width() + border, image.height() + border);
        setOuterSize(ExtraWidth + Twips * image.width(), ExtraHeight + Twips * image.height());
    });
    centreOverMainWindow(*this);
    keepClearOfTheMenus();
}

void CalcForm::Form_Unload() {
    // The next Copy must not take the calculations of a window that is gone.
    if (CopySource == CopyCalculations) CopySource = CopyTopicPicture;
    uncountNonTopicForm(this);
}

}  // namespace tavimo
