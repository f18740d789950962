#include "ui/instancelock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &path)
{
    if (path.isEmpty())
        return;
    const QByteArray name = QFile::encodeName(path);
    // Read-only is all a lock needs. O_NONBLOCK keeps a FIFO planted at the
    // name from holding up the start; O_NOCTTY keeps a terminal there from
    // becoming ours.
    do {
        m_fd = ::open(name.constData(),
                      O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return;
    // Only a plain file of the user's own can stand for one of the user's
    // copies: a lock that another user holds on a file of theirs says
    // nothing about ours, and must not keep this copy from starting.
    struct stat info;
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(m_fd);
        m_fd = -1;
    }
}

InstanceLock::~InstanceLock()
{
    // Closing the last descriptor of the open file releases the lock. The
    // file stays: removing it would let a copy that opened it a moment ago
    // lock the removed file while the next one locks a new file of the same
    // name, and both would run.
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::Outcome InstanceLock::take()
{
    if (m_fd < 0)
        return Outcome::Unavailable;
    int result;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return Outcome::Taken;
    // Anything but "held elsewhere" (no lock support on this file system,
    // no memory for one) leaves the copy to start without a lock.
    return errno == EWOULDBLOCK ? Outcome::HeldByAnotherCopy : Outcome::Unavailable;
}
