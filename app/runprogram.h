#pragma once

class Runtime;

// Runs Gemscry inside an existing QApplication: loads the start-up window,
// lives on the event loop until the exit sequence ends it, and returns the
// exit status. Windows still loaded at the end are discarded without their
// closing handlers, as the exit sequence promises.
int runProgram(Runtime &runtime);
