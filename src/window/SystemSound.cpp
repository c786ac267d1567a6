#include "SystemSound.h"

#include "x11/X11Desktop.h"

void SystemSound::beep()
{
    X11Desktop::bell();
    emit beeped();
}
