// Writes the tray prompts' animation frames into the folder given: make_prompt_pictures <folder>.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "output/PromptArt.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_prompt_pictures <folder>\n");
        return 2;
    }
    if (!WritePromptPictures(arguments[1])) {
        std::fprintf(stderr, "make_prompt_pictures: cannot write into %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
