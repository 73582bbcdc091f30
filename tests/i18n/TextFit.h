// Whether the texts of a window fit the widgets that show them: every label, button, group title
// and list heading measured in its widget's font against the room its widget gives it, and texts
// that overlap one another.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// One line per text that does not fit ("CConfigDlg/QRadioButton "Zoll": 58 wide in 44"); empty
// when all fit.
QStringList TextsThatDoNotFit(const QWidget& window);

// The window's picture, under GLYPHORY_SCREENSHOTS/<name>.png when that variable names a folder.
void SaveScreenshot(QWidget& window, const QString& name);
