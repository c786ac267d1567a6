#include "SystemSound.h"

#include "X11Desktop.h"

void SystemSound::beep()
{
    X11Desktop::bell();
    emit beeped();
}
