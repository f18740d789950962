/*
 * Builds the Runtime interface's header as a translation unit of its own.
 */
#include "ui/runtime.h"

Runtime::~Runtime() = default;
