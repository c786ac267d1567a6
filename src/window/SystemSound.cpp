#include "window/SystemSound.h"

#include "input/x11/X11Desktop.h"

void SystemSound::beep()
{
    X11Desktop::bell();
    emit beeped();
}
