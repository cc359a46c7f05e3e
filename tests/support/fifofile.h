#ifndef FIFOFILE_H
#define FIFOFILE_H

#include <QString>

// A named pipe at path for the test's lifetime, standing for any file that
// is not a regular one: what must never be replaced by a plain file.
class FifoFile
{
public:
    explicit FifoFile(const QString &path);
    ~FifoFile();
    FifoFile(const FifoFile &) = delete;
    FifoFile &operator=(const FifoFile &) = delete;

    bool isValid() const { return made; }
    // Whether path is still the pipe (not a link to it, nor anything that
    // replaced it).
    bool isPipe() const;
    QString path() const { return name; }

private:
    QString name;
    bool made = false;
};

#endif // FIFOFILE_H
