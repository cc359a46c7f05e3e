#ifndef ORDINARYUSER_H
#define ORDINARYUSER_H

#include <QString>
#include <QStringList>

// The rights of an ordinary user (effective user id 65534) for a test that
// runs as root, who may read and write any file: take() gives root's rights
// up, release() (or the destructor) takes them back. For anybody but root
// the rights are ordinary already and nothing changes.
class OrdinaryUser
{
public:
    OrdinaryUser() = default;
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False when root's rights could not be given up.
    bool take();
    void release();

    // Lets anybody into folders (reading and entering; the owner may still
    // write) and makes file readable, but not writable, for anybody: a file
    // an ordinary user may read but not write.
    static bool shareReadOnly(const QStringList &folders, const QString &file);

private:
    bool wasRoot = false;
};

#endif // ORDINARYUSER_H
