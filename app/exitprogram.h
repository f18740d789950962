#pragma once

class Runtime;

// The one way the program ends: close every loaded window (each runs its
// closing handler once), then end the process with status 0. A closing
// handler may call ExitProgram again; the nested run closes what is still
// loaded and ends the process too, so no handler runs twice.
void ExitProgram(Runtime &runtime);
