#include "app/TouchKeyboard.h"

#include <QProcess>

void StartTouchKeyboard()
{
    // A fixed program name and no shell: nothing from outside decides what runs.
    QProcess::startDetached(QStringLiteral("onboard"), {});
}
