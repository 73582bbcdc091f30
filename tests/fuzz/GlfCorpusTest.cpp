// Every file of the .glf corpus in the repository, through the fuzz target's checks: what the
// fuzzer once found stays found by the ordinary test build.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FuzzCorpus.h"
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
