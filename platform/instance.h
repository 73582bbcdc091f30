// One running copy per executable name and user: an flock on <name>.lock in the user's runtime
// folder, held until the process ends.
#pragma once

#include <QString>

namespace instance {

// TRUE when this process now holds the lock for name; FALSE when another process holds it.
// A lock that cannot be created at all is not a reason to refuse starting: TRUE then too.
bool AcquireInstanceLock(const QString& name);
// The folder that holds the lock files.
QString LockFolder();

}  // namespace instance
