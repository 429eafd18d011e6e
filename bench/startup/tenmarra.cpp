// The program's own start-up, with the probe on the main window.

#include "app/application.h"
#include "firstpaintprobe.h"
#include "station/ui/mainwindow.h"

int main(int argc, char *argv[])
{
    FirstPaintProbe probe;
    if (!probe.start())
        return 2;
    return RunProgram(argc, argv,
        { [&probe](TfmMain &mainWindow) { probe.watch(mainWindow); },
            [&probe] { probe.frameDone(); } });
}
