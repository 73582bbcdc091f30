// Every file of a mended fault in the .glf corpus (tests/fuzz/corpus/glf), through the fuzz target's
// checks: what the fuzzer once found stays found by the ordinary test build.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FuzzCorpus.h"
#include "tests/imaging/AllocationLimit.h"
#include "GlfFaceCheck.h"
#include "app/AppState.h"
#include "app/StampModel.h"

TEST(GlfCorpus, EveryFileIsReadOrRejectedAndDrawsCleanly)
{
    FillStampModelTable(kEditionStandard);
    QTemporaryDir folder;
    const QStringList names = CorpusFileNames(QStringLiteral("glf"));
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = ReadCorpusFile(QStringLiteral("glf"), name);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        EXPECT_TRUE(GlfReaderHoldsOn(data, std::size_t(bytes.size())));
        DrawLoadedFace(data, std::size_t(bytes.size()), folder.path() + u'/');
    }
}

// A damaged document's grey picture reaching metres past the face is resampled and screened only
// where it lands on each target: no road takes the picture's whole size (256 MB at 600 dpi).
TEST(GlfCorpus, AGreyPictureFarPastTheFaceCostsWhatItShows)
{
    FillStampModelTable(kEditionStandard);
    QTemporaryDir folder;
    const QByteArray bytes = ReadCorpusFile(QStringLiteral("glf"), QStringLiteral("grey-picture-far-past-the-face.glf"));
    ASSERT_FALSE(bytes.isEmpty());
    AllocationLimit limit(std::size_t(16) << 20);
    EXPECT_NO_THROW(DrawLoadedFace(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   std::size_t(bytes.size()), folder.path() + u'/'));
}
