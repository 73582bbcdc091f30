#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QThread>

#include "installer/RigwellDlg.h"

namespace {

TEST(Rigwell, InstallerByArchitecture)
{
    EXPECT_EQ(CRigwellDlg::InstallerForArchitecture("x86_64"), "Driver/dpinst64");
    for (const char* arch : {"i386", "arm", "arm64", "riscv64", ""})
        EXPECT_EQ(CRigwellDlg::InstallerForArchitecture(arch), "Driver/dpinst32") << arch;
}

// A copy of the program in a folder of its own, with installers that leave a mark when they run.
struct RigwellRun : ::testing::Test {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;

    void Install(bool withDriver)
    {
        ASSERT_TRUE(QFile::copy(GLYPHORY_PROGRAM_DIR "/Rigwell", folder.filePath("Rigwell")));
        if (!withDriver)
            return;
        QDir(folder.path()).mkdir("Driver");
        for (const char* name : {"dpinst64", "dpinst32"}) {
            QString path = folder.filePath(QString("Driver/") + name);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\necho started > \"$(dirname \"$0\")/") + name + ".ran\"\n");
            f.close();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    int Run()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(elsewhere.path());
        p.start(folder.filePath("Rigwell"), {});
        EXPECT_TRUE(p.waitForFinished(20000));
        return p.exitCode();
    }

    bool WaitFor(const QString& path)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (QFile::exists(path))
                return true;
            QThread::msleep(20);
        }
        return false;
    }
};

TEST_F(RigwellRun, StartsTheInstallerFromItsOwnFolderAndEnds)
{
    Install(true);
    EXPECT_EQ(Run(), 0);
    QString expected = CRigwellDlg::InstallerForArchitecture(QSysInfo::currentCpuArchitecture());
    EXPECT_TRUE(WaitFor(folder.filePath(expected + ".ran")));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("Driver")));
}

TEST_F(RigwellRun, MissingInstallerIsNotReported)
{
    Install(false);
    EXPECT_EQ(Run(), 0);
}

}  // namespace
