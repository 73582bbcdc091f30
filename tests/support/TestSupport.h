// Helpers shared by the test programs.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/providers.h"
#include "platform/sink.h"

// A temporary program folder (BaseFolder) with its own profile file; both are restored when the
// fixture ends.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString Path() const;  // ends in '/'
    QString File(const QString& name) const { return Path() + name; }
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;
    QString ProfileFile() const { return m_profile; }

private:
    QTemporaryDir m_dir;
    QString m_savedBase;
    QString m_profile;
};

// Records every message box and answers from a queue (IDOK when the queue is empty).
class RecordingSink : public MessageSink {
public:
    RecordingSink();
    ~RecordingSink() override;
    int Show(const QString& text, UINT type, const QString& caption) override;

    struct Shown {
        QString text;
        UINT type;
        QString caption;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;
    QStringList Texts() const;

private:
    MessageSink* m_previous;
};

// A clock that only moves when the code sleeps.
class FakeSleeper : public Sleeper {
public:
    FakeSleeper();
    ~FakeSleeper() override;
    void Sleep(DWORD milliseconds) override { now += milliseconds; slept += milliseconds; ++calls; }
    DWORD GetTickCount() override { return now; }
    DWORD now = 1000;
    DWORD slept = 0;
    int calls = 0;

private:
    Sleeper* m_previous;
};

// Keys held down for a test.
class FakeKeys : public KeyState {
public:
    FakeKeys();
    ~FakeKeys() override;
    short GetKeyState(int virtualKey) override;
    bool shift = false;
    bool control = false;
    bool alt = false;

private:
    KeyState* m_previous;
};
