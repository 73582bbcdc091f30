// Test main: an offscreen Qt application, configuration and lock folders of the test's own, the
// fonts the tests are written for, and modal windows that close once a test has failed fatally.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// An ASSERT in a callback of the event loop (a timer that answers a modal dialog) returns from
// the callback only, and the dialog it was to close would wait until the test times out. After a
// fatal failure every modal window closes, and so does any that opens later in the same test.
class ModalsCloseOnFatalFailure : public ::testing::EmptyTestEventListener {
public:
    ModalsCloseOnFatalFailure()
    {
        m_sweeper.setInterval(10);
        QObject::connect(&m_sweeper, &QTimer::timeout, &CloseModals);
    }
    void OnTestStart(const ::testing::TestInfo&) override { m_sweeper.stop(); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_sweeper.stop(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.fatally_failed() || QThread::currentThread() != m_sweeper.thread())
            return;
        CloseModals();
        m_sweeper.start();
    }

private:
    static void CloseModals()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->isModal())
                continue;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
    }
    QTimer m_sweeper;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));

    // The system's fonts without the URW set that ghostscript and ImageMagick bring along: it
    // takes over Arial and Helvetica from the set-up's Liberation fonts, and with it loaded the
    // leak checker of the sanitizer build crashes at exit reading thread-local storage.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
        QFile fonts(home.path() + QStringLiteral("/fonts.conf"));
        if (fonts.open(QIODevice::WriteOnly)) {
            fonts.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                        "  <selectfont><rejectfont>\n"
                        "    <glob>/usr/share/fonts/opentype/urw-base35/*</glob>\n"
                        "    <glob>/usr/share/fonts/type1/urw-base35/*</glob>\n"
                        "    <glob>/usr/share/fonts/X11/Type1/*</glob>\n"
                        "  </rejectfont></selectfont>\n</fontconfig>\n");
            fonts.close();
            qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts.fileName()));
        }
    }

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ModalsCloseOnFatalFailure closer;
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&closer);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&closer);
    // What a test needs the set-up installs: a test that skipped fails.
    if (result == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) {
        std::fprintf(stderr, "A skipped test fails: install what it needs (tools/setup.sh).\n");
        return 1;
    }
    return result;
}
