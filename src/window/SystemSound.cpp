#include "window/SystemSound.h"

#include "desktop/Desktop.h"

void SystemSound::beep()
{
    Desktop::bell();
    emit beeped();
}
