#pragma once

// Screen readers meet the program's own widgets as what they act like: the
// crystal picture as a button and the link labels as links, each with a
// press action that does what a click does; a window that is neither a
// main window nor a dialog as a window; an Announcer as a notification; a
// one-line text field with its whole text readable (LineEditAccessible);
// and a hidden control not at all. Call install() before the first window
// is shown.
class QObject;

namespace Accessibility {

void install();

// While it lives, nothing that happens to one object reaches a screen
// reader; notices about everything else go out as usual. For a change that
// a screen reader is about to read afresh anyway, and that would only
// mislead it if it heard of it first. One at a time.
class Unannounced
{
public:
    explicit Unannounced(const QObject *object);
    ~Unannounced();
    Unannounced(const Unannounced &) = delete;
    Unannounced &operator=(const Unannounced &) = delete;
};

} // namespace Accessibility
