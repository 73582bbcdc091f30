// The end of every save of the operator's files: the complete file flushed to the disk before it
// replaces the old one, and the folder after the rename, so that a power cut on a file system that
// reorders its writes leaves the old file or the new one, never an empty one.
#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writes bytes into the open save file's temporary file, flushes it, renames it over the target and
// flushes the target's folder. 0, or the system error of the step that failed (ENOSPC for a full
// disk); the target is then as it was and the temporary file goes with the save file.
int CommitDurably(QSaveFile& file, const QByteArray& bytes);
