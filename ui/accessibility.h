#pragma once

// Screen readers meet the program's own widgets as what they act like: the
// crystal picture as a button and the link labels as links, each with a
// press action that does what a click does; a window that is neither a
// main window nor a dialog as a window; and a hidden control not at all.
// Call install() before the first window is shown.
namespace Accessibility {

void install();

} // namespace Accessibility
