// The toolbar buttons' pictures, drawn in code at the sizes of their bars.
#pragma once

#include <QPixmap>
#include <QSize>

#include "platform/win.h"

// The picture of button id at size; labels of the position bar are written in the UI language.
// An id without a picture of its own gives a blank button.
QPixmap ToolbarImage(UINT id, QSize size);
// The program's icon: a hand stamp.
QPixmap ProgramIcon(int size);
