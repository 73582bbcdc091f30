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

TEST(GlfReaderFuzz, MutatedFilesAreReadOrRejectedCleanly)
{
    FillStampModelTable(kEditionStandard);
    QTemporaryDir folder;
    std::mt19937 random(20240611);
    const BYTE interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    std::vector<QByteArray> seeds = GlfSeedFiles();
    for (const QByteArray& file : CorpusFiles(QStringLiteral("glf")))
        seeds.push_back(file);
    for (const QByteArray& seed : seeds) {
        for (int round = 0; round < 10000; ++round) {
            QByteArray bytes = seed;
            int edits = 1 + int(random() % 4);
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                qsizetype at = qsizetype(random() % std::uint32_t(bytes.size()));
                switch (random() % 5) {
                case 0: bytes[at] = char(bytes[at] ^ (1 << (random() % 8))); break;
                case 1: bytes[at] = char(interesting[random() % sizeof interesting]); break;
                case 2: bytes.truncate(at); break;
                case 3: bytes.remove(at, 1 + qsizetype(random() % 8)); break;
                default: bytes.insert(at, QByteArray(1 + int(random() % 8), char(random()))); break;
                }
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
