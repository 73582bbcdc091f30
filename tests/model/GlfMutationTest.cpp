// Without libFuzzer: the reader's check over seeded mutations of a few valid files.
#include <gtest/gtest.h>

#include <random>

#include "GlfReaderCheck.h"
#include "SampleFaces.h"

TEST(GlfReaderFuzz, MutatedFilesAreReadOrRejectedCleanly)
{
    std::mt19937 random(20240611);
    const BYTE interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    for (const QByteArray& seed : GlfSeedFiles()) {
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
            ASSERT_TRUE(GlfReaderHoldsOn(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())))
                << "round " << round << ": " << bytes.toHex().constData();
        }
    }
}
