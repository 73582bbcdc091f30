// Whether the texts of a window fit the widgets that show them: every label, button, group title
// and list heading measured in its widget's font against the room its widget gives it, and texts
// that overlap one another.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// One line per text that does not fit ("CConfigDlg/QRadioButton "Zoll": 58 wide in 44"); empty
// when all fit.
QStringList TextsThatDoNotFit(const QWidget& window);

class QLineEdit;
// What an edit's text needs beyond the room the edit shows it in ("QLineEdit "107.7pt": 53 wide in
// 49"); empty when the text shows whole.
QString EditTextThatDoesNotFit(const QLineEdit& edit);

// What keeps an edit's text from showing whole as the edit paints it now: text painted left or right
// of the room the edit clips it to ("QLineEdit "107.56mm": painted from -2 to 55 in -1 to 58"), or
// painted in another order; empty when the text shows whole.
QString EditTextNotShownWhole(QLineEdit& edit);
// The same for a text that may run on past the edit's end: only its start must show.
QString EditTextNotShownFromItsStart(QLineEdit& edit);

// The texts that widget paints (itself, not its children) as they read from the left: the runs of
// glyphs in each painted line in the order of their places on the screen, lines from the top, one
// '\n' apart; direction controls left out. Only runs painted within area, when it is given.
QString PaintedText(QWidget& widget, const QRect& area = QRect());

// The window's picture, under GLYPHORY_SCREENSHOTS/<name>.png when that variable names a folder.
void SaveScreenshot(QWidget& window, const QString& name);
