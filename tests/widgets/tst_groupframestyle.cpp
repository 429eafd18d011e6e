#include "imagedifference.h"
#include "widgets/groupframestyle.h"

#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// A group on a window, both in the given style, as the window shows it.
QImage shownGroup(QStyle *style, const QString &caption, bool checkable)
{
    QWidget window;
    window.setStyle(style);
    window.resize(240, 150);
    auto *group = new QGroupBox(caption, &window);
    group->setStyle(style);
    group->setCheckable(checkable);
    group->setGeometry(10, 10, 220, 130);
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    return image;
}

} // namespace

class TestGroupFrameStyle : public QObject
{
    Q_OBJECT
private slots:
    void framesLookAsFusionDrawsThem_data();
    void framesLookAsFusionDrawsThem();
};

void TestGroupFrameStyle::framesLookAsFusionDrawsThem_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("caption") << QStringLiteral("Antennas") << false;
    QTest::newRow("no caption") << QString() << false;
    QTest::newRow("checkable, no caption") << QString() << true;
}

// Fusion's frame, within the few levels of its faint inner shade and its cut corners; an
// outline missing or a line off by a pixel differs by far more.
void TestGroupFrameStyle::framesLookAsFusionDrawsThem()
{
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    GroupFrameStyle ours;
    const QImage expected = shownGroup(fusion.get(), caption, checkable);
    const QImage image = shownGroup(&ours, caption, checkable);
    QVERIFY(LargestChannelDifference(image, expected) <= 8);
}

QTEST_MAIN(TestGroupFrameStyle)
#include "tst_groupframestyle.moc"
