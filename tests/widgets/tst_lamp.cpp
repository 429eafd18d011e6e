#include "widgets/colors.h"
#include "widgets/lamp.h"

#include <QTest>

namespace {

// What a lamp must look like: a sunken panel label with the lamp's colour as its background.
QImage labelLike(const Lamp &lamp, uint32_t bbggrr)
{
    QLabel label(lamp.text());
    label.resize(lamp.size());
    label.setAlignment(Qt::AlignCenter);
    label.setFrameShape(QFrame::Panel);
    label.setFrameShadow(QFrame::Sunken);
    label.setEnabled(lamp.isEnabled());
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Window, ToQColor(bbggrr));
    label.setPalette(colours);
    label.setAutoFillBackground(true);
    return label.grab().toImage();
}

} // namespace

class TestLamp : public QObject
{
    Q_OBJECT
private slots:
    void looksLikeASunkenLabel_data();
    void looksLikeASunkenLabel();
};

void TestLamp::looksLikeASunkenLabel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("caption") << "Switch" << true;
    QTest::newRow("no caption") << "" << true;
    QTest::newRow("disabled") << "TX" << false;
    QTest::newRow("caption wider than the lamp") << "Relay Unit Network Controller" << true;
}

// Each colour in turn, and back to the first, which the lamp has kept drawn.
void TestLamp::looksLikeASunkenLabel()
{
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    Lamp lamp(caption);
    lamp.resize(90, 24);
    lamp.setEnabled(enabled);
    for (uint32_t colour : { 0x00FF00u, 0x0000FFu, 0x00FF00u }) {
        lamp.setColor(colour);
        QCOMPARE(lamp.grab().toImage(), labelLike(lamp, colour));
    }
}

QTEST_MAIN(TestLamp)
#include "tst_lamp.moc"
