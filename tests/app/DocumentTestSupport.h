// Stand-ins for the document tests: a file dialog that answers from a script, and a scope in which
// file permissions hold even for root.
#pragma once

#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <sys/fsuid.h>
#include <unistd.h>
#include <vector>

#include "app/FileDialog.h"
#include "platform/sink.h"

// Answers each file dialog with the next path of the queue (an empty one, or none, cancels) and
// keeps what the dialogs proposed.
class ScriptedFileDialogs : public FileDialogRunner {
public:
    ScriptedFileDialogs() : m_previous(SetFileDialogRunner(this)) {}
    ~ScriptedFileDialogs() override { SetFileDialogRunner(m_previous); }
    int Run(CFileDialog& dialog) override
    {
        shown.push_back(dialog);
        QString answer = answers.empty() ? QString() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (answer.isEmpty())
            return IDCANCEL;
        dialog.m_strPathName = answer;
        return IDOK;
    }
    std::deque<QString> answers;
    std::vector<CFileDialog> shown;

private:
    FileDialogRunner* m_previous;
};

// File access is checked as the user "nobody" while this lives, so that a read-only folder is
// read-only for a test that runs as root as well. The folders used must be kReachable: the
// process keeps root's groups.
inline constexpr QFileDevice::Permissions kReachable =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

// A temporary folder of documents, reachable for UnprivilegedFiles.
class DocumentFolder {
public:
    DocumentFolder() { QFile::setPermissions(m_dir.path(), kReachable | QFileDevice::WriteOwner); }
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.path() + u'/' + name; }
    bool Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(File(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(File(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

private:
    QTemporaryDir m_dir;
};

class UnprivilegedFiles {
public:
    UnprivilegedFiles() : m_switched(geteuid() == 0) { if (m_switched) setfsuid(65534); }
    ~UnprivilegedFiles() { if (m_switched) setfsuid(0); }
    UnprivilegedFiles(const UnprivilegedFiles&) = delete;
    UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

private:
    bool m_switched;
};

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (const QString& s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}
