// The yardstick: one window with one label, started the same way as the program, at the size
// given as its two arguments (the main window's size at the width measured).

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
    if (argc < 3)
        return 2;
    QWidget window;
    window.setWindowTitle("Minimal");
    window.setFixedSize(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt());
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("One label", &window));
    FirstPaintProbe probe;
    if (!probe.start())
        return 2;
    probe.watch(window);
    window.show();
    return qtApp.exec();
}
