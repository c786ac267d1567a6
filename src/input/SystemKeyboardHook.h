#pragma once

#include "GlobalKeyboardHook.h"

#include <memory>

// The one place that chooses the system-wide keyboard hook of the platform.
std::unique_ptr<GlobalKeyboardHook> createSystemKeyboardHook();
