// The toolbar buttons' pictures, drawn in code at the sizes of their bars.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "platform/win.h"

// The picture of button id at size. The letters and words of the pictures (the position bar's
// labels, the letters of Bold, Italic, Underline and the sample letters) are the UI language's.
// An id without a picture of its own gives a blank button.
QPixmap ToolbarImage(UINT id, QSize size);
// The word of a position-bar label in the UI language (empty for any other id), and the font in
// which its picture of size holds it.
QString PositionLabelText(UINT id);
QFont PositionLabelFont(const QString& text, QSize size);
// The program's icon: a hand stamp.
QPixmap ProgramIcon(int size);
