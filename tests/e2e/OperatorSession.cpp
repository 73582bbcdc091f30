#include "tests/e2e/OperatorSession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "editor/ToolbarImages.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

QString TestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromUtf8(info->test_suite_name()) + u'.' + QString::fromUtf8(info->name());
    name.replace(u'/', u'_');
    return name;
}

bool LinkOrCopyTree(const QString& from, const QString& to);

// A hard link where the file system allows it (the program folder is large), else a copy; links
// stay links and folders are made anew.
bool LinkOrCopy(const QFileInfo& info, const QString& target)
{
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget().section(u'/', -1), target);
    if (info.isDir())
        return LinkOrCopyTree(info.filePath(), target);
    return ::link(QFile::encodeName(info.filePath()).constData(), QFile::encodeName(target).constData()) == 0
        || QFile::copy(info.filePath(), target);
}

bool LinkOrCopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + u'/' + info.fileName();
        if (!LinkOrCopy(info, target))
            return false;
    }
    return true;
}

// What the sessions need of the build's program folder: the editions, the link library and the
// folders of the program's files; no benchmarks, tools or installer.
bool MakeProgramFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& info : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = info.fileName();
        const bool wanted = name == QLatin1String(kStandard) || name == QLatin1String(kLV)
            || name == QLatin1String(kPVN) || name.startsWith(QStringLiteral("libHeatlink"))
            || (info.isDir() && (name == u"Lib" || name == u"Bin" || name == u"fonts"));
        if (!wanted)
            continue;
        const QString target = to + u'/' + name;
        if (!LinkOrCopy(info, target))
            return false;
    }
    return true;
}

QString Tail(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no file)");
    const QStringList all = QString::fromUtf8(file.readAll()).split(u'\n');
    return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(u'\n');
}

} // namespace

void OperatorSession::SetUp()
{
    m_name = TestName();
    m_run = QStringLiteral(GLYPHORY_E2E_RUN_DIR "/") + m_name;
    m_artifacts = QStringLiteral(GLYPHORY_E2E_RESULTS_DIR "/") + m_name;
    QDir(m_run).removeRecursively();
    QDir(m_artifacts).removeRecursively();
    QDir().mkpath(m_artifacts);
    QDir().mkpath(Home());
    QDir().mkpath(WorkFolder());
    QDir().mkpath(m_run + QStringLiteral("/runtime"));
    ::chmod(QFile::encodeName(m_run + QStringLiteral("/runtime")).constData(), 0700);

    Step(QStringLiteral("copy the program folder"));
    if (!MakeProgramFolder(QStringLiteral(GLYPHORY_PROGRAM_DIR), ProgramFolder()))
        Stop(QStringLiteral("the program folder could not be copied from " GLYPHORY_PROGRAM_DIR));

    Step(QStringLiteral("start the display and the window manager"));
    m_desktop = std::make_unique<Desktop>(m_artifacts);
    if (!m_desktop->Ok() || !m_desktop->Error().isEmpty())
        Stop(m_desktop->Error());
}

void OperatorSession::TearDown()
{
    if (HasFailure() && !m_reported)
        Report(QStringLiteral("a check failed"));
    for (auto& program : m_programs)
        program->Stop();
    m_programs.clear();
    m_desktop.reset();
    if (m_machine)
        m_machine->Stop();
    QDir(m_run).removeRecursively();
    // GLYPHORY_E2E_KEEP=1 keeps the screenshots of passing sessions too.
    if (!HasFailure() && qEnvironmentVariableIsEmpty("GLYPHORY_E2E_KEEP"))
        QDir(m_artifacts).removeRecursively();
}

QStringList OperatorSession::Environment() const
{
    QStringList env = {
        QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin"),
        QStringLiteral("HOME=") + Home(),
        QStringLiteral("LANG=C.UTF-8"),
        QStringLiteral("DISPLAY=") + m_desktop->DisplayName(),
        QStringLiteral("QT_QPA_PLATFORM=xcb"),
        QStringLiteral("XDG_CONFIG_HOME=") + Home() + QStringLiteral("/.config"),
        QStringLiteral("XDG_CACHE_HOME=") + Home() + QStringLiteral("/.cache"),
        QStringLiteral("XDG_DATA_HOME=") + Home() + QStringLiteral("/.local/share"),
        QStringLiteral("XDG_RUNTIME_DIR=") + m_run + QStringLiteral("/runtime"),
        QStringLiteral("NO_AT_BRIDGE=1"),
    };
    // The sanitizers' settings and the fonts of the test run reach the program too, so that the
    // program draws with the fonts the sessions compute with.
    for (const char* name : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "FONTCONFIG_FILE" })
        if (const char* value = std::getenv(name))
            env << QString::fromLatin1(name) + u'=' + QString::fromLocal8Bit(value);
    if (m_machine && m_usbMachine)
        env << QStringLiteral("HEATLINK_USB_PEER=") + QString::fromStdString(m_machine->UsbPeer());
    return env;
}

ChildProcess& OperatorSession::Launch(const char* executable, const QStringList& arguments)
{
    auto program = std::make_unique<ChildProcess>();
    const QString name = QString::fromLatin1(executable);
    const QString log = m_artifacts + QStringLiteral("/%1-%2.log").arg(name).arg(m_programs.size());
    if (!program->Start(ProgramFolder() + name, arguments, Environment(), WorkFolder(), log))
        Stop(QStringLiteral("%1 could not be started").arg(name));
    m_programs.push_back(std::move(program));
    return *m_programs.back();
}

int OperatorSession::Start(const char* executable, const QStringList& arguments)
{
    Step(QStringLiteral("start %1").arg(QString::fromLatin1(executable)));
    Launch(executable, arguments);
    const int index = int(m_programs.size()) - 1;
    WaitUntil(
        [&] {
            for (const ScreenWindow& w : WindowsOf(index))
                if (!w.transientFor && !w.splash && w.title.startsWith(QLatin1String(kMainTitle)))
                    return true;
            return false;
        },
        30000, QStringLiteral("the main window of %1").arg(QString::fromLatin1(executable)));
    WaitForSplashGone(index);
    return index;
}

void OperatorSession::Exit(int index)
{
    Step(QStringLiteral("File > Exit"));
    const unsigned long main = MainWindow(index).id;
    WaitUntil(
        [&] { return m_desktop->ActiveWindow() == main; }, 10000, QStringLiteral("the main window active"));
    // The first menu's last entry is Exit in every language.
    Keys(QStringLiteral("alt Down"));
    WaitForPopup();
    Keys(QStringLiteral("Up Return"));
    WaitUntil([&] { return !Program(index).Running(); }, 30000, QStringLiteral("the program to end"));
}

heatsim::Simulator& OperatorSession::StartMachine(const heatsim::MachineState& state)
{
    Step(QStringLiteral("start the simulated machine"));
    m_machine = std::make_unique<heatsim::Simulator>(state);
    if (!m_machine->Start(0))
        Stop(QStringLiteral("the simulated machine found no free port"));
    WriteFile(ProgramFolder() + QStringLiteral("IP.ini"),
        QStringLiteral("[Settings]\r\nIP1=127\r\nIP2=0\r\nIP3=0\r\nIP4=1\r\nPortNo=%1\r\n")
            .arg(m_machine->Port())
            .toLatin1());
    return *m_machine;
}

void OperatorSession::Step(const QString& name)
{
    m_step = name;
    ++m_stepNumber;
    std::printf("[session step %d] %s\n", m_stepNumber, name.toUtf8().constData());
    std::fflush(stdout);
}

void OperatorSession::WaitUntil(const std::function<bool()>& condition, int timeoutMs, const QString& what)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition())
            return;
        if (std::chrono::steady_clock::now() >= end)
            Stop(QStringLiteral("waited %1 ms for %2").arg(timeoutMs).arg(what));
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

void OperatorSession::Report(const QString& what)
{
    m_reported = true;
    QString shot = QStringLiteral("(none)");
    if (m_desktop && m_desktop->Ok()) {
        Keep(m_desktop->Screenshot(), QStringLiteral("failure"));
        shot = m_lastScreenshot;
    }
    QString text;
    text += QStringLiteral("Session %1 stopped at step %2: %3\n").arg(m_name).arg(m_stepNumber).arg(m_step);
    text += QStringLiteral("  reason: %1\n").arg(what);
    text += QStringLiteral("  last screenshot: %1\n").arg(shot);
    if (m_desktop && m_desktop->Ok()) {
        text += QStringLiteral("  windows:\n");
        const unsigned long active = m_desktop->ActiveWindow();
        for (const ScreenWindow& w : m_desktop->Windows())
            text += QStringLiteral("    %1 \"%2\" pid %3 %4x%5+%6+%7%8\n")
                        .arg(w.id, 0, 16)
                        .arg(w.title)
                        .arg(w.pid)
                        .arg(w.geometry.width())
                        .arg(w.geometry.height())
                        .arg(w.geometry.x())
                        .arg(w.geometry.y())
                        .arg(w.id == active ? QStringLiteral(" (active)") : QString());
    }
    for (const auto& program : m_programs)
        text += QStringLiteral("  program log %1 (last lines):\n%2\n")
                    .arg(program->Log(), Tail(program->Log(), 15));
    if (m_machine) {
        const QString log = m_artifacts + QStringLiteral("/heatsim.log");
        QFile file(log);
        if (file.open(QIODevice::WriteOnly))
            for (const heatsim::LoggedFrame& frame : m_machine->Log())
                file.write(QByteArray::fromStdString(frame.Describe()) + '\n');
        file.close();
        text += QStringLiteral("  simulated machine's log %1 (last lines):\n%2\n").arg(log, Tail(log, 25));
    }
    text += QStringLiteral("  files kept in %1\n").arg(m_artifacts);
    QFile report(m_artifacts + QStringLiteral("/report.txt"));
    if (report.open(QIODevice::WriteOnly))
        report.write(text.toUtf8());
    ADD_FAILURE() << text.toStdString();
}

void OperatorSession::Stop(const QString& what)
{
    Report(what);
    throw SessionStopped(
        QStringLiteral("session stopped at step %1 (%2)").arg(m_stepNumber).arg(m_step).toStdString());
}

std::vector<ScreenWindow> OperatorSession::WindowsOf(int index)
{
    std::vector<ScreenWindow> mine;
    if (index >= int(m_programs.size()))
        return mine;
    const long pid = Program(index).Pid();
    for (const ScreenWindow& w : m_desktop->Windows())
        if (w.pid == pid)
            mine.push_back(w);
    return mine;
}

ScreenWindow OperatorSession::MainWindow(int index)
{
    for (const ScreenWindow& w : WindowsOf(index))
        if (!w.transientFor && !w.splash && w.title.startsWith(QLatin1String(kMainTitle)))
            return w;
    Stop(QStringLiteral("the program has no main window"));
}

ScreenWindow OperatorSession::WaitForActiveWindow(const QString& title, int timeoutMs, int index)
{
    ScreenWindow found;
    WaitUntil(
        [&] {
            const unsigned long active = m_desktop->ActiveWindow();
            for (const ScreenWindow& w : WindowsOf(index))
                if (w.id == active && w.title == title) {
                    found = w;
                    return true;
                }
            return false;
        },
        timeoutMs, QStringLiteral("an active window titled \"%1\"").arg(title));
    return found;
}

ScreenWindow OperatorSession::WaitForActiveDialog(const QString& what, int timeoutMs, int index)
{
    ScreenWindow found;
    WaitUntil(
        [&] {
            const unsigned long active = m_desktop->ActiveWindow();
            for (const ScreenWindow& w : WindowsOf(index))
                if (w.transientFor && w.id == active) {
                    found = w;
                    return true;
                }
            return false;
        },
        timeoutMs, what);
    return found;
}

void OperatorSession::WaitForDialogsGone(int timeoutMs, int index)
{
    WaitUntil(
        [&] {
            for (const ScreenWindow& w : WindowsOf(index))
                if (w.transientFor)
                    return false;
            return true;
        },
        timeoutMs, QStringLiteral("no dialog or message box open"));
}

void OperatorSession::CloseDocument()
{
    Step(QStringLiteral("File > Close"));
    Keys(QStringLiteral("alt+f c"));
}

void OperatorSession::OpenDocument(const QString& name)
{
    Step(QStringLiteral("File > Open %1").arg(name));
    Keys(QStringLiteral("ctrl+o"));
    WaitForActiveWindow(QStringLiteral("Open"));
    Type(name + u'\n');
    WaitForMainTitle(MainTitleWith(name));
}

void OperatorSession::WaitForWindowGone(const QString& title, int timeoutMs, int index)
{
    WaitUntil(
        [&] {
            for (const ScreenWindow& w : WindowsOf(index))
                if (w.title == title)
                    return false;
            return true;
        },
        timeoutMs, QStringLiteral("no window titled \"%1\"").arg(title));
}

void OperatorSession::WaitForMainTitle(const QString& title, int timeoutMs, int index)
{
    WaitUntil(
        [&] {
            const unsigned long active = m_desktop->ActiveWindow();
            for (const ScreenWindow& w : WindowsOf(index))
                if (!w.transientFor && !w.splash && w.title == title && w.id == active)
                    return true;
            return false;
        },
        timeoutMs, QStringLiteral("the main window titled \"%1\", active").arg(title));
}

void OperatorSession::WaitForSplashGone(int index)
{
    WaitUntil(
        [&] {
            for (const ScreenWindow& w : WindowsOf(index))
                if (w.splash)
                    return false;
            return true;
        },
        20000, QStringLiteral("the splash window to close"));
}

void OperatorSession::WaitForPopup(int timeoutMs)
{
    WaitUntil([&] { return m_desktop->PopupCount() > 0; }, timeoutMs, QStringLiteral("a pop-up menu"));
}

QImage OperatorSession::Keep(const QImage& shot, const QString& name)
{
    const QString path
        = m_artifacts + QStringLiteral("/%1-%2.png").arg(m_stepNumber, 2, 10, QChar(u'0')).arg(name);
    shot.save(path);
    m_lastScreenshot = path;
    return shot;
}

QImage OperatorSession::Screenshot(const QString& name)
{
    return Keep(SteadyPicture(QRect(QPoint(0, 0), m_desktop->ScreenSize())), name);
}

QImage OperatorSession::SteadyPicture(const QRect& area, int timeoutMs)
{
    QImage previous;
    QImage current;
    WaitUntil(
        [&] {
            previous = current;
            current = m_desktop->Screenshot().copy(area);
            return !previous.isNull() && previous == current;
        },
        timeoutMs, QStringLiteral("the screen to stop changing"));
    return current;
}

void OperatorSession::ParkMouse()
{
    const QSize size = m_desktop->ScreenSize();
    m_desktop->MoveMouse(QPoint(size.width() - 2, size.height() - 2));
}

QRect OperatorSession::ViewArea(int index)
{
    return WhiteArea(m_desktop->Screenshot(), MainWindow(index).geometry);
}

FaceMap OperatorSession::WaitForFace(int width, int height, int step, int index)
{
    std::optional<FaceMap> face;
    WaitUntil(
        [&] {
            const QImage shot = m_desktop->Screenshot();
            face = FindFace(shot, WhiteArea(shot, MainWindow(index).geometry), width, height, step);
            return face.has_value();
        },
        20000, QStringLiteral("a face of %1 x %2 with its grid in the view").arg(width).arg(height));
    return *face;
}

QPoint OperatorSession::ToolbarButton(unsigned id, QSize size, int index)
{
    const QImage picture = ToolbarImage(id, size).toImage();
    std::optional<QPoint> at = FindPicture(m_desktop->Screenshot(), picture, MainWindow(index).geometry);
    if (!at) {
        const QString file = m_artifacts + QStringLiteral("/button-%1.png").arg(id);
        picture.save(file);
        Stop(QStringLiteral("no toolbar button %1 (%2) on the screen").arg(id).arg(file));
    }
    return *at;
}

void OperatorSession::Keys(const QString& chords)
{
    for (const QString& chord : chords.split(u' ', Qt::SkipEmptyParts))
        if (!m_desktop->Key(chord))
            Stop(QStringLiteral("the key %1 is not on the keyboard").arg(chord));
}

void OperatorSession::Type(const QString& text)
{
    if (!m_desktop->Type(text))
        Stop(QStringLiteral("\"%1\" cannot be typed on this keyboard").arg(text));
}

void OperatorSession::WaitForFile(const QString& path, int timeoutMs)
{
    WaitUntil([&] { return QFileInfo(path).isFile() && QFileInfo(path).size() > 0; }, timeoutMs,
        QStringLiteral("the file %1").arg(path));
}

void OperatorSession::WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Stop(QStringLiteral("%1 could not be written").arg(path));
}
