#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

#include "app/AppState.h"
#include "platform/profile.h"

TempProgramFolder::TempProgramFolder()
{
    m_savedBase = BaseFolder;
    BaseFolder = Path();
    m_profile = m_dir.path() + QStringLiteral("/profile.conf");
    Profile().SetFile(m_profile);
}

TempProgramFolder::~TempProgramFolder()
{
    BaseFolder = m_savedBase;
    Profile().SetFile(QDir::tempPath() + QStringLiteral("/glyphory-test-unused-profile.conf"));
}

QString TempProgramFolder::Path() const
{
    return m_dir.path() + u'/';
}

void TempProgramFolder::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(File(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempProgramFolder::ReadFile(const QString& name) const
{
    QFile f(File(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

RecordingSink::RecordingSink() : m_previous(SetMessageSink(this)) {}
RecordingSink::~RecordingSink() { SetMessageSink(m_previous); }

int RecordingSink::Show(const QString& text, UINT type, const QString& caption)
{
    shown.push_back({text, type, caption});
    if (answers.empty())
        return IDOK;
    int a = answers.front();
    answers.pop_front();
    return a;
}

QStringList RecordingSink::Texts() const
{
    QStringList texts;
    for (const Shown& s : shown)
        texts << s.text;
    return texts;
}

FakeSleeper::FakeSleeper() : m_previous(SetSleeper(this)) {}
FakeSleeper::~FakeSleeper() { SetSleeper(m_previous); }

FakeKeys::FakeKeys() : m_previous(SetKeyState(this)) {}
FakeKeys::~FakeKeys() { SetKeyState(m_previous); }

short FakeKeys::GetKeyState(int virtualKey)
{
    bool down = (virtualKey == VK_SHIFT && shift) || (virtualKey == VK_CONTROL && control) ||
                (virtualKey == VK_MENU && alt);
    return down ? short(-128) : short(0);
}

ScriptedDialogs::ScriptedDialogs(std::function<int(QDialog&)> answerWith)
    : answer(std::move(answerWith)), m_previous(SetDialogRunner(this))
{
}

ScriptedDialogs::~ScriptedDialogs() { SetDialogRunner(m_previous); }

int ScriptedDialogs::Run(QDialog& dialog)
{
    ++shown;
    return answer ? answer(dialog) : IDCANCEL;
}

int EndsWith(QDialog& dialog, const std::function<void()>& action)
{
    int code = -1;
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&](int result) { code = result; });
    action();
    QObject::disconnect(connection);
    return code;
}

void WheelOver(QWidget* control, int notches)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QWidget* under = window->childAt(at);
    if (!under)
        under = window;
    for (int i = 0; i < std::abs(notches); ++i) {
        const QPointF local = under->mapFrom(window, at);
        QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(under, &wheel);
    }
}
