// What a save does on the disk, seen where the program meets the C library: this test program
// defines write, fsync and rename itself, passes them on, and while a DiskSeam lives records those
// that touch its folder, and can play a full disk there.
#pragma once

#include <QString>
#include <QStringList>

class DiskSeam {
public:
    explicit DiskSeam(const QString& folder);
    ~DiskSeam();
    DiskSeam(const DiskSeam&) = delete;
    DiskSeam& operator=(const DiskSeam&) = delete;

    // Writes into files of the folder fail with ENOSPC once room more bytes have gone in, the last
    // write short as a file system's is.
    void FillAfter(long long room);
    // In order: "write" (a file of the folder), "fsync file", "fsync folder", "rename <to>" (the
    // name renamed to, in the folder).
    QStringList Events() const;
};
