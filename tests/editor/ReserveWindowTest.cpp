// The reserve key in the real main frame: the reserve window shows its list, and the keyboard
// stays with the face being worked on.
#include <QApplication>
#include <QTest>

#include "editor/GlyphoryView.h"
#include "output/ReserveDlg.h"
#include "tests/editor/EditorFixture.h"

namespace {

struct ReserveWindow : EditorFixture {
    PickOneModel pickM60 {"M60", 40.0, 11.0};

    void SetUp() override
    {
        EditorFixture::SetUp();
        CMainFrame::FrameHooks().createReserveWindow = [](CMainFrame& f) -> std::unique_ptr<QDialog> {
            return std::make_unique<CReserveDlg>(&f);
        };
        ShowFrame();
        ASSERT_TRUE(NewDocument());
        QApplication::processEvents();
        ActiveView()->setFocus();
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        CMainFrame::FrameHooks().createReserveWindow = nullptr;
    }

    // A key as a person's reaches the program: into the widget that has the keyboard focus, the
    // frame's accelerators following the command states first.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        frame->UpdateCmdUI();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(frame.get()), key, modifiers);
        QApplication::processEvents();
    }

    static int Characters(const CStamper& face)
    {
        int n = 0;
        for (const CItem* item : face.m_items)
            n += int(item->m_chars.GetCount());
        return n;
    }
};

TEST_F(ReserveWindow, KeyboardStaysWithTheViewAfterTheReserveKey)
{
    auto* reserve = dynamic_cast<CReserveDlg*>(frame->m_pReserveDlg.get());
    ASSERT_TRUE(reserve);
    CGlyphoryView* view = ActiveView();
    ASSERT_TRUE(view);
    CStamper& face = *view->GetDocument()->m_pStamper;
    const Qt::KeyboardModifiers reserveKey = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    for (int n = 1; n <= 2; ++n) {
        Key(Qt::Key_R, reserveKey);
        EXPECT_TRUE(reserve->isVisible());
        EXPECT_EQ(reserve->Entries().size(), n);
        EXPECT_EQ(QApplication::activeWindow(), frame.get()) << n;
        EXPECT_EQ(QApplication::focusWidget(), view) << n;
        // Typing goes on in the face.
        const int before = Characters(face);
        Key(Qt::Key_A);
        EXPECT_EQ(Characters(face), before + 1) << n;
    }
    // The frame's own keys work: Ctrl+N opens a second face.
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(ActiveView(), view);
}

}  // namespace
