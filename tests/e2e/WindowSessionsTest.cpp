// Operator sessions with the document windows: they share the maximised state, as the MDI
// frame's children do.
#include <QString>

#include "tests/e2e/ViewSession.h"

namespace {

class WindowSession : public ViewSession {
protected:
    // Waits until the document named name is active, maximised: its face in a view that fills
    // the frame between the bars, its name in the frame's title.
    void WaitForMaximised(const QString& name)
    {
        WaitForMainTitle(MainTitleWith(name));
        ParkMouse();
        WaitForFace(kFaceWidth, kFaceHeight, 100);
        const QRect view = ViewArea();
        const QRect frame = MainWindow().geometry;
        EXPECT_GT(view.width(), frame.width() * 3 / 4) << name.toStdString();
        EXPECT_GT(view.height(), frame.height() / 2) << name.toStdString();
    }
};

} // namespace

// Three documents open: File > Close of the active one, then Ctrl+F4 twice. Each time the one
// active before comes back maximised with its name in the title and the keyboard in its view.
TEST_F(WindowSession, ClosingTheMaximisedWindowLeavesTheOneBeforeItMaximised)
{
    const QString names[] = {QStringLiteral("first.glf"), QStringLiteral("second.glf"), QStringLiteral("third.glf")};
    for (const QString& name : names)
        WriteFile(DocumentFolder() + u'/' + name, FaceFileWithText(QLatin1String(kModel), name.section(u'.', 0, 0)));
    Start(kStandard, { DocumentFolder() + QStringLiteral("/first.glf") });
    WaitForMaximised(names[0]);
    OpenDocument(names[1]);
    OpenDocument(names[2]);
    WaitForMaximised(names[2]);
    Screenshot(QStringLiteral("three"));

    CloseDocument();
    WaitForMaximised(names[1]);
    Screenshot(QStringLiteral("closed_by_menu"));

    Step(QStringLiteral("Ctrl+F4"));
    Keys(QStringLiteral("ctrl+F4"));
    WaitForMaximised(names[0]);

    Step(QStringLiteral("Ctrl+F4, the last window"));
    Keys(QStringLiteral("ctrl+F4"));
    WaitForMainTitle(QLatin1String(kMainTitle));
    Exit();
}
