// Without libFuzzer: the readers' check over seeded mutations of the corpus files, each under the
// allocation limit the fuzzer's malloc limit stands for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "AllocationLimit.h"
#include "TiffReaderCheck.h"
#include "tests/support/Mutation.h"

TEST(TiffReaderFuzz, MutatedFilesAreReadOrRefusedCleanly)
{
    const QDir corpus(QStringLiteral(GLYPHORY_SOURCE_DIR "/tests/imaging/tiff_corpus"));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    std::mt19937 random(20240611);
    const unsigned char interesting[] = {0x00, 0x01, 0x02, 0x08, 0x7F, 0x80, 0xFE, 0xFF};
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray seed = file.readAll();
        for (int round = 0; round < 1500; ++round) {
            QByteArray bytes = seed;
            const int edits = 1 + int(random() % 4);
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                // Most edits fall into the header and directory, where the reader decides.
                const std::uint32_t span = std::uint32_t(std::min<qsizetype>(bytes.size(), random() % 2 ? 256 : bytes.size()));
                MutateAt(bytes, qsizetype(random() % span), random, interesting);
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
            AllocationLimit limit(TiffReaderAllocationLimit(std::size_t(bytes.size())));
            bool held = false;
            EXPECT_NO_THROW(held = TiffReaderHoldsOn(data, std::size_t(bytes.size())));
            ASSERT_TRUE(held) << name.toStdString() << " round " << round << ": " << bytes.toHex().constData();
        }
    }
}
