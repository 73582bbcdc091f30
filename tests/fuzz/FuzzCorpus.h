// The fuzz corpora kept in the repository: tests/fuzz/corpus/<name>/.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <vector>

inline QString CorpusFolder(const QString& name)
{
    return QStringLiteral(GLYPHORY_SOURCE_DIR "/tests/fuzz/corpus/") + name;
}

inline QStringList CorpusFileNames(const QString& name)
{
    return QDir(CorpusFolder(name)).entryList(QDir::Files, QDir::Name);
}

inline QByteArray ReadCorpusFile(const QString& name, const QString& file)
{
    QFile f(CorpusFolder(name) + u'/' + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline std::vector<QByteArray> CorpusFiles(const QString& name)
{
    std::vector<QByteArray> files;
    for (const QString& file : CorpusFileNames(name))
        files.push_back(ReadCorpusFile(name, file));
    return files;
}
