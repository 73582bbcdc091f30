// Test main: an offscreen Qt application, configuration and lock folders of the test's own, and
// the fonts the tests are written for.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
