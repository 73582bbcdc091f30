// The pictures of the image editor's buttons and its pen cursors, drawn in code.
#pragma once

#include <QCursor>
#include <QPixmap>

namespace editor_art {

// Bitmap resources 206 to 217 and 225 by number; a null pixmap for any other number.
QPixmap ButtonPicture(int id);
// Cursor resources 1074 (black pen) and 1075 (white pen).
QCursor PenCursor(bool black);

}  // namespace editor_art
