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

// Damaged documents whose work could follow their absurd numbers rather than what lands on each
// target: a grey picture reaching metres past the face (resampled at 600 dpi it takes 256 MB), and
// a dashed line 21 m long and hundreds of kilometres wide (each of its dashes' round caps
// flattened took gigabytes). Every road draws them within a few megabytes per allocation.
TEST(GlfCorpus, DamagedFacesCostWhatTheyShow)
{
    FillStampModelTable(kEditionStandard);
    QTemporaryDir folder;
    for (const char* name : {"grey-picture-far-past-the-face.glf", "dashed-line-kilometres-wide.glf"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = ReadCorpusFile(QStringLiteral("glf"), QString::fromLatin1(name));
        ASSERT_FALSE(bytes.isEmpty());
        AllocationLimit limit(std::size_t(16) << 20);
        EXPECT_NO_THROW(DrawLoadedFace(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       std::size_t(bytes.size()), folder.path() + u'/'));
    }
}
