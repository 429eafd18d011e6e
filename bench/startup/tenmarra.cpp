// The program's own start-up, as its main() does it, with the probe on the main window.

#include "app/application.h"
#include "firstpaintprobe.h"
#include "station/station.h"
#include "station/ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qtApp(argc, argv);
    Station station;
    Application app(station);
    FirstPaintProbe probe;
    if (!probe.watch(app.fmMain()))
        return 2;
    app.fmMain().show();
    return qtApp.exec();
}
