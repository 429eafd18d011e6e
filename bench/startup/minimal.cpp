// The yardstick: one window with one label, the same size as the main window, started the
// same way as the program.

#include "firstpaintprobe.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qtApp(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(1024, 540);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("One label", &window));
    FirstPaintProbe probe;
    if (!probe.watch(window))
        return 2;
    window.show();
    return qtApp.exec();
}
