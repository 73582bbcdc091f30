// The real executables, started as separate processes under the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct SingleInstance : ::testing::Test {
    QTemporaryDir runtime;
    std::vector<std::unique_ptr<QProcess>> processes;

    void SetUp() override { QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
    void TearDown() override
    {
        for (auto& p : processes)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }

    QProcess* Launch(const QString& exe)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("XDG_CONFIG_HOME", runtime.path() + "/config");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(GLYPHORY_PROGRAM_DIR "/") + exe, {});
        EXPECT_TRUE(p->waitForStarted(10000));
        processes.push_back(std::move(p));
        return processes.back().get();
    }

    // TRUE when some process holds the lock of name (probed with a lock attempt of our own).
    bool Held(const QString& name)
    {
        QByteArray path = QFile::encodeName(runtime.path() + "/" + name + ".lock");
        int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return false;
        bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    }

    bool WaitHeld(const QString& name, bool wanted)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            if (Held(name) == wanted)
                return true;
            QThread::msleep(50);
        }
        return false;
    }
};

TEST_F(SingleInstance, SecondCopyOfOneNameEndsAtOnceOthersRunBeside)
{
    QProcess* first = Launch("Glyphory");
    ASSERT_TRUE(WaitHeld("Glyphory", true));

    QProcess* second = Launch("Glyphory");
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    QProcess* lv = Launch("GlyphoryLV");
    ASSERT_TRUE(WaitHeld("GlyphoryLV", true));
    EXPECT_EQ(lv->state(), QProcess::Running);
    EXPECT_EQ(first->state(), QProcess::Running);

    // A killed copy leaves the lock free.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));
    ASSERT_TRUE(WaitHeld("Glyphory", false));
    QProcess* third = Launch("Glyphory");
    ASSERT_TRUE(WaitHeld("Glyphory", true));
    EXPECT_EQ(third->state(), QProcess::Running);
}

}  // namespace
