// Helpers shared by the test programs.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Dialog.h"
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

// Answers each modal dialog with answer (IDCANCEL without one) in place of the operator.
class ScriptedDialogs : public DialogRunner {
public:
    explicit ScriptedDialogs(std::function<int(QDialog&)> answerWith = {});
    ~ScriptedDialogs() override;
    int Run(QDialog& dialog) override;
    std::function<int(QDialog&)> answer;
    int shown = 0;

private:
    DialogRunner* m_previous;
};

// Does action to the dialog; the code the dialog then ended with, or -1 when it stayed open.
int EndsWith(QDialog& dialog, const std::function<void()>& action);

// Notches of the wheel with the pointer over the middle of control, as the window system delivers
// them: to the widget under the pointer, spontaneous, so that Qt's own focus rules and the passing
// on to the parents apply. Negative notches turn the wheel towards the operator.
void WheelOver(QWidget* control, int notches);
