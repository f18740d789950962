#pragma once

#include <QString>

// One running copy per lock file, kept by the kernel: an exclusive flock()
// on a file that no copy ever removes, renames or rewrites. The kernel drops
// the lock the moment its holder ends, however it ends, so nothing is left
// to go stale and no copy ever has to judge whether another is still alive.
// Opening and taking are separate steps, and a copy may be held up between
// them for any length of time without harm: whoever takes the lock first
// holds it, and everyone else, whenever they opened the file, is turned
// away while it lives.
//
// The file is opened close-on-exec, so a program started from this one (a
// browser) never carries the lock on past this process.
class InstanceLock
{
public:
    enum class Outcome {
        Taken, // this object holds the lock until it is destroyed
        HeldByAnotherCopy, // a live process of the same user holds it
        Unavailable, // no usable lock file (missing folder, another user's or a special file)
    };

    // Opens the file at path, creating it (mode 0600) if need be; takes
    // nothing yet. A symbolic link there is not followed.
    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Never waits. Asking again while holding the lock answers Taken.
    Outcome take();

private:
    int m_fd = -1;
};
