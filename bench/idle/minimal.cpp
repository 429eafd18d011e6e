// The yardstick: one window with one label, the size of the main window, and the program's two
// timers (the main tick every 60 ms, the link tick every 50 ms) doing nothing.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    QWidget window;
    window.resize(1024, 540);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("One label"), &window));
    int ticks = 0;
    QTimer mainTick;
    mainTick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mainTick, &QTimer::timeout, [&ticks] { ++ticks; });
    mainTick.start(60);
    QTimer linkTick;
    QObject::connect(&linkTick, &QTimer::timeout, [&ticks] { ++ticks; });
    linkTick.start(50);
    window.show();
    return qtApp.exec();
}
