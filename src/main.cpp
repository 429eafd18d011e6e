/*
 * Starts the Qt application, builds the station and the application around it, shows the main
 * window and runs the event loop.
 */
#include "app/application.h"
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
    app.fmMain().show();
    return qtApp.exec();
}
