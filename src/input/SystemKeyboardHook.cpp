#include "SystemKeyboardHook.h"

#include "x11/X11KeyboardHook.h"

std::unique_ptr<GlobalKeyboardHook> createSystemKeyboardHook()
{
    return std::make_unique<X11KeyboardHook>();
}
