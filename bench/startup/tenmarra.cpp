// The program's own start-up, with the probe on the main window.

#include "app/application.h"
#include "firstpaintprobe.h"
#include "station/ui/mainwindow.h"

int main(int argc, char *argv[])
{
    FirstPaintProbe probe;
    return RunProgram(argc, argv, [&probe](Application &app) { return probe.watch(app.fmMain()); });
}
