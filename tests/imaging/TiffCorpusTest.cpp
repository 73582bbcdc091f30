// Every seed of the readers' fuzz corpus (tests/imaging/tiff_corpus) through the fuzz target's
// check: what the fuzzer once found stays found by the ordinary test build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TiffReaderCheck.h"

TEST(TiffCorpus, EverySeedIsReadOrRefusedAlikeByBothReaders)
{
    const QDir corpus(QStringLiteral(GLYPHORY_SOURCE_DIR "/tests/imaging/tiff_corpus"));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(TiffReaderHoldsOn(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())))
            << name.toStdString();
    }
}
