// Writes the start-up picture into the folder given: make_splash_picture <folder>. Its title is
// text, so it runs a GUI application on the offscreen platform.
#include <QGuiApplication>
#include <cstdio>

#include "editor/art/SplashArt.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_splash_picture <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    if (!WriteSplashPicture(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_splash_picture: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
