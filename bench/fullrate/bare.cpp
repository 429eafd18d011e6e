// The yardstick: one window with one label, the size of the main window, and a serial port on
// the given line that reads everything and counts the lines.

#include <QApplication>
#include <QLabel>
#include <QSerialPort>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    if (argc < 2)
        return 2;
    QWidget window;
    window.resize(1024, 540);
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("One label"), &window);
    layout->addWidget(label);
    QSerialPort port;
    port.setPortName(QString::fromLocal8Bit(argv[1]));
    port.setBaudRate(57600);
    if (!port.open(QIODevice::ReadWrite))
        return 1;
    qint64 lines = 0;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { lines += port.readAll().count('\r'); });
    window.show();
    return qtApp.exec();
}
