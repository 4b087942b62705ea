#pragma once
// The size a drawing surface had at its last Cls: the size the drawing it
// holds was made for. A service that changes a surface's size tells by it
// whether the drawing must be made again at the new size.
#include <QSize>

namespace platform {

class PictureBox;

// Invalid before the surface's first Cls.
QSize clearedSize(const PictureBox& box);

}  // namespace platform
