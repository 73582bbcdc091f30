// The pictures of the image editor's buttons and its pen cursors, drawn in code.
#pragma once

#include <QCursor>
#include <QPixmap>

namespace editor_art {

// The picture of a quarter-turn button (the editor's Left and Right, the import dialog's two): three
// quarters of a circle from the top, the arrowhead at its end pointing on in the turn.
QPixmap TurnArrow(bool clockwise);
// Bitmap resources 206 to 217 and 225 by number; a null pixmap for any other number.
QPixmap ButtonPicture(int id);
// Cursor resources 1074 (black pen) and 1075 (white pen).
QCursor PenCursor(bool black);

}  // namespace editor_art
