/*
 * Checks SortedPortNames, which orders found serial device paths for listing. By these rows,
 * rfcomm comes first, then ttyUSB, ttyS, ttyACM and ttyAM, with names of any other group last.
 * Within a group the trailing number is compared as a number, so ttyUSB2 precedes ttyUSB10.
 */
#include "link/serialtransport.h"

#include <QTest>

class TestPortNames : public QObject
{
    Q_OBJECT
private slots:
    void listedInDeviceOrder_data();
    void listedInDeviceOrder();
};

void TestPortNames::listedInDeviceOrder_data()
{
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("groups") << QStringList { "/dev/ttyAM0", "/dev/ttyACM0", "/dev/ttyS0",
        "/dev/ttyUSB0", "/dev/rfcomm0" }
                            << QStringList { "/dev/rfcomm0", "/dev/ttyUSB0", "/dev/ttyS0",
                                   "/dev/ttyACM0", "/dev/ttyAM0" };
    QTest::newRow("numbers in order") << QStringList { "/dev/ttyUSB10", "/dev/ttyUSB2",
        "/dev/ttyUSB1" } << QStringList { "/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB10" };
    QTest::newRow("others last") << QStringList { "/dev/ttyAMA0", "/dev/ttyS1" }
                                 << QStringList { "/dev/ttyS1", "/dev/ttyAMA0" };
}

void TestPortNames::listedInDeviceOrder()
{
    QFETCH(QStringList, found);
    QTEST(SortedPortNames(found), "listed");
}

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_portnames.moc"
