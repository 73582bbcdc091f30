// Without libFuzzer: the reader's and the drawing's check over seeded mutations of a few valid
// files and of the corpus.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "FuzzCorpus.h"
#include "GlfFaceCheck.h"
#include "app/AppState.h"
#include "app/StampModel.h"
#include "tests/model/SampleFaces.h"
#include "tests/support/Mutation.h"

TEST(GlfReaderFuzz, MutatedFilesAreReadOrRejectedCleanly)
{
    FillStampModelTable(kEditionStandard);
    QTemporaryDir folder;
    std::mt19937 random(20240611);
    const unsigned char interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    std::vector<QByteArray> seeds = GlfSeedFiles();
    for (const QByteArray& file : CorpusFiles(QStringLiteral("glf")))
        seeds.push_back(file);
    for (const QByteArray& seed : seeds) {
        for (int round = 0; round < 10000; ++round) {
            QByteArray bytes = seed;
            int edits = 1 + int(random() % 4);
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                MutateAt(bytes, qsizetype(random() % std::uint32_t(bytes.size())), random, interesting);
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
            ASSERT_TRUE(GlfReaderHoldsOn(data, std::size_t(bytes.size())))
                << "round " << round << ": " << bytes.toHex().constData();
            // Drawing is slower than reading: every 50th file.
            if (round % 50 == 0)
                DrawLoadedFace(data, std::size_t(bytes.size()), folder.path() + u'/');
        }
    }
}
