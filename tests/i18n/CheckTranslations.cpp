// The build's check that every text the program shows is translated: each .ts file is brought up
// to date from the sources in a copy (lupdate, as the README runs it), and the check fails when
// the copy gains a text (a new text nobody translated), loses one (a text the sources no longer
// hold), or when the committed file has an entry that is unfinished or empty.
//
//   check_translations <lupdate> <source dir> <work dir> <scanned folder>... -- <ts file>...
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Entry {
    QString context, source, comment, translation;
    bool finished = true;
};

QString Key(const Entry& e)
{
    const QString key = e.context + QStringLiteral(" \"") + e.source + u'"';
    return e.comment.isEmpty() ? key : key + QStringLiteral(" (") + e.comment + u')';
}

bool Read(const QString& path, std::vector<Entry>& entries, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": cannot be read");
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{context, {}, {}, {}, true};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"comment") {
            entry.comment = xml.readElementText();
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.finished = type.isEmpty();
            entry.translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    if (xml.hasError()) {
        error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const int split = int(args.indexOf(QStringLiteral("--")));
    if (args.size() < 4 || split < 3) {
        std::fprintf(stderr, "usage: check_translations lupdate sourcedir workdir folder... -- file.ts...\n");
        return 2;
    }
    const QString lupdate = args[0], sourceDir = args[1], workDir = args[2];
    const QStringList folders = args.mid(3, split - 3);
    const QStringList tsFiles = args.mid(split + 1);
    QDir().mkpath(workDir);

    QStringList problems;
    for (const QString& ts : tsFiles) {
        const QString name = QFileInfo(ts).fileName();
        const QString code = QFileInfo(ts).completeBaseName().section(u'_', -1);
        std::vector<Entry> committed, updated;
        QString error;
        if (!Read(ts, committed, error)) {
            problems << error;
            continue;
        }
        for (const Entry& e : committed)
            if (!e.finished || e.translation.isEmpty())
                problems << name + QStringLiteral(": not translated: ") + Key(e);

        const QString copy = workDir + u'/' + name;
        QFile::remove(copy);
        QFile::copy(ts, copy);
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess run;
        run.setWorkingDirectory(sourceDir);
        run.start(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral("."),
                                       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                       QStringLiteral("-target-language"), code}
                               + folders + QStringList{QStringLiteral("-ts"), copy});
        if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            problems << name + QStringLiteral(": lupdate failed: ") + QString::fromLocal8Bit(run.readAllStandardError());
            continue;
        }
        if (!Read(copy, updated, error)) {
            problems << error;
            continue;
        }
        QSet<QString> before, after;
        for (const Entry& e : committed)
            before.insert(Key(e));
        for (const Entry& e : updated)
            after.insert(Key(e));
        for (const QString& key : after)
            if (!before.contains(key))
                problems << name + QStringLiteral(": new text, not in the file: ") + key;
        for (const QString& key : before)
            if (!after.contains(key))
                problems << name + QStringLiteral(": the sources no longer hold: ") + key;
    }

    if (problems.isEmpty())
        return 0;
    std::fprintf(stderr, "The translations are not complete. Bring the .ts files up to date with lupdate and translate "
                         "every entry (README, \"Languages and fonts\"):\n");
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    return 1;
}
