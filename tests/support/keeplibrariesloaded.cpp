// Linked into the program in the sanitizer build only.
//
// LeakSanitizer looks for leaks at exit, after the libraries that were
// loaded at run time have been closed again: Mesa's software driver, which
// Qt's Wayland client loads for EGL, is closed by its loader as the process
// ends. A block that only such a library's own data pointed to then looks
// leaked, and the frames that allocated it can no longer be named, so no
// suppression can judge it. Keeping every library loaded to the end leaves
// those blocks reachable, as they are in the shipped program. Gemscry's own
// code is never unloaded, so no leak of ours can hide behind this.
extern "C" int dlclose(void *)
{
    return 0;
}
