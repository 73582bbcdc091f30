// libFuzzer entry for the .glf reader and the face drawing.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "GlfFaceCheck.h"
#include "app/AppState.h"
#include "app/StampModel.h"

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    Edition = kEditionStandard;
    FillStampModelTable(kEditionStandard);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!GlfReaderHoldsOn(data, size))
        std::abort();
    // One road per input keeps a run at hundreds of inputs a second; the corpus test takes all.
    DrawLoadedFace(data, size, folder->path() + u'/', RoadOfInput(data, size));
    return 0;
}
