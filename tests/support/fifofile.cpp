/*
 * Creates a named pipe with mkfifo when constructed and unlinks it on destruction only if this
 * object made it; isPipe checks the path with lstat.
 */
#include "fifofile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

FifoFile::FifoFile(const QString &path)
    : name(path)
{
    made = mkfifo(QFile::encodeName(name).constData(), 0666) == 0;
}

FifoFile::~FifoFile()
{
    if (made)
        unlink(QFile::encodeName(name).constData());
}

bool FifoFile::isPipe() const
{
    struct stat st;
    return lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}
