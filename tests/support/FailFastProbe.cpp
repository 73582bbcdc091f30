// Tests that fail on purpose, run by the FailFast tests of tests/support/CMakeLists.txt: an ASSERT
// inside a timer callback must end the test at once, not leave a modal dialog waiting, and a test
// that skips must fail its program.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

TEST(FailFastProbe, AssertInATimerWhileADialogIsOpen)
{
    QDialog dialog;
    QTimer::singleShot(0, [] { ASSERT_TRUE(false) << "failed inside the timer"; });
    dialog.exec();
}

TEST(FailFastProbe, DialogOpenedAfterTheAssert)
{
    QTimer::singleShot(0, [] { ASSERT_TRUE(false) << "failed before the dialog"; });
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    QDialog dialog;
    dialog.exec();
}

TEST(FailFastProbe, SkippedTest)
{
    GTEST_SKIP() << "skipped";
}
