// Private SANE set-ups for the scanning tests: a configuration folder (SANE_CONFIG_DIR) whose
// dll.conf names one backend, either SANE's test backend with a test.conf of the test's or the
// fake backend of FakeSaneBackend.cpp, found through LD_LIBRARY_PATH. The scanning helper that the
// kit starts inherits these settings; each is put back when the set-up ends.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <string>

class SaneSetup {
public:
    SaneSetup();
    ~SaneSetup();
    SaneSetup(const SaneSetup&) = delete;
    SaneSetup& operator=(const SaneSetup&) = delete;

    // SANE's test backend with this test.conf.
    void UseTestBackend(const QByteArray& testConf);
    // The fake backend, with FAKE_SANE_PAGES, FAKE_SANE_GREYS, FAKE_SANE_HANG and FAKE_SANE_DIE as
    // given (the others unset).
    void UseFakeBackend(const std::map<std::string, QByteArray>& behaviour = {});
    // How long the kit lets its helper stay silent.
    void SetTimeLimit(int milliseconds);
    // SANE_DEFAULT_DEVICE, or unset for null.
    void SetDefaultDevice(const char* name);

private:
    void Set(const char* name, const QByteArray* value);
    void WriteDllConf(const QByteArray& backend);
    QTemporaryDir m_dir;
    std::map<std::string, std::pair<bool, QByteArray>> m_saved;  // name: (was set, old value)
};

// Processes this one has started that are still there (zombies included).
int ChildProcesses();
// True when a SANE library is mapped into this process.
bool SaneLoadedHere();
// Page files of this process that the kit left in its program folder.
QStringList PageFilesLeft();
