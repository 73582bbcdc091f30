// Writes the fuzz seeds into <folder>/seeds and makes <folder>/work for what the fuzzer finds.
#include <QDir>
#include <QFile>

#include "tests/model/SampleFaces.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("seeds")) || !folder.mkpath(QStringLiteral("work")))
        return 1;
    int n = 0;
    for (const QByteArray& bytes : GlfSeedFiles()) {
        QFile file(folder.filePath(QStringLiteral("seeds/seed%1.glf").arg(++n)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
