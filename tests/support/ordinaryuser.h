#ifndef ORDINARYUSER_H
#define ORDINARYUSER_H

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

private:
    bool wasRoot = false;
};

#endif // ORDINARYUSER_H
