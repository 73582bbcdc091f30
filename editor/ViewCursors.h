// The view's cursors: the system's sizing arrows and the program's own text and tool cursors,
// drawn in code.
#pragma once

#include <QCursor>

// The cursor for a hit code of the face (1 text, 10 to 24 handles) or a tool mode (100 to 104);
// any other code gives the arrow.
QCursor ToolCursor(int code);
// The program's cursor pictures by resource number: 134 text, 156 Type Tool, 157 Rectangle Tool,
// 158 Line Tool, 159 Ellipse Tool, 160 Type Tool (curve). Null for another number.
QPixmap CursorPicture(int resource);
