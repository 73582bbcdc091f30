// Operator sessions with the main frame's bars: the model list as the operator meets it.
#include <QString>

#include "app/CommandIds.h"
#include "tests/e2e/ViewSession.h"

namespace {

// Model M54: 25 x 11 mm, the first row of the standard edition's list; M60 (40 x 11 mm) is the third.
constexpr int kBadgeWidth = 2500;
constexpr int kBadgeHeight = 1100;
const QSize kMainBarPicture(50, 28);

class FrameSession : public ViewSession {
protected:
    // Starts the program with a saved M54 document from the document folder; waits for its face.
    QString StartWithBadge()
    {
        const QString path = DocumentFolder() + QStringLiteral("/Badge.glf");
        WriteFile(path, FaceFileWithText(QStringLiteral("M54"), QStringLiteral("Badge")));
        Start(kStandard, { path });
        WaitForMainTitle(MainTitleWith(QStringLiteral("Badge.glf")));
        ParkMouse();
        WaitForFace(kBadgeWidth, kBadgeHeight, 100);
        return path;
    }
    // The model list of the main bar: between its Open and Save buttons.
    QPoint ModelList()
    {
        const QPoint open = ToolbarButton(ID_FILE_OPEN, kMainBarPicture);
        const QPoint save = ToolbarButton(ID_FILE_SAVE, kMainBarPicture);
        return QPoint((open.x() + save.x()) / 2, open.y());
    }
};

} // namespace

// Another model chosen in the list changes the document: File > Close asks, and Yes saves the
// new model.
TEST_F(FrameSession, AnotherModelFromTheListIsAChangeThatCloseAsksAbout)
{
    const QString path = StartWithBadge();

    Step(QStringLiteral("the model list: M60"));
    m_desktop->Click(ModelList());
    WaitForPopup();
    Keys(QStringLiteral("Down Down Return"));
    ParkMouse();
    WaitForFace(4000, kBadgeHeight, 100);

    CloseDocument();
    Step(QStringLiteral("the save question: Yes"));
    WaitForActiveDialog(QStringLiteral("the question to save the changes"));
    Screenshot(QStringLiteral("question"));
    Keys(QStringLiteral("alt+y"));
    WaitForDialogsGone();
    WaitForMainTitle(QLatin1String(kMainTitle));
    WaitForSavedFace(
        path, [](const CStamper& face) { return face.m_strModel == u"M60" && face.m_nWidth == 4000; },
        QStringLiteral("Badge.glf holding model M60"));
}

// The wheel follows the keyboard focus: notches over the model list while the face has the focus
// leave the face as it is, and closing asks nothing.
TEST_F(FrameSession, TheWheelOverTheModelListWithTheFaceFocusedChangesNothing)
{
    const QString path = StartWithBadge();

    Step(QStringLiteral("the face has the focus; two notches down over the model list"));
    const QRect view = ViewArea();
    m_desktop->Click(QPoint(view.right() - 20, view.bottom() - 20));
    m_desktop->MoveMouse(ModelList());
    for (int notch = 0; notch < 2; ++notch) {
        m_desktop->Press(5);
        m_desktop->Release(5);
    }
    // The File menu opens after the notches are handled.
    Keys(QStringLiteral("alt+f"));
    WaitForPopup();
    Keys(QStringLiteral("Escape"));
    ParkMouse();
    Step(QStringLiteral("the face is still M54"));
    WaitForFace(kBadgeWidth, kBadgeHeight, 100);
    Screenshot(QStringLiteral("after-the-wheel"));

    Step(QStringLiteral("File > Close asks nothing"));
    CloseDocument();
    WaitForMainTitle(QLatin1String(kMainTitle));
    std::unique_ptr<CStamper> saved = ReadFaceFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_strModel, u"M54");
}
