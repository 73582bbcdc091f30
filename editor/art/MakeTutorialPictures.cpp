// Writes the assembly tutorial's pictures into the folder given: make_tutorial_pictures <folder>.
// The pictures hold no text, so no application object is needed.
#include <cstdio>

#include "editor/art/TutorialArt.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tutorial_pictures <folder>\n");
        return 2;
    }
    if (!WriteTutorialPictures(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_tutorial_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
