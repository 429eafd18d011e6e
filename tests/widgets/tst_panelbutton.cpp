#include "imagedifference.h"
#include "paintcounter.h"
#include "widgets/colors.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QHash>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr QRect ButtonPlace { 20, 40, 100, 40 };

// A parent that fills its own background, as every window and group box of the program does.
std::unique_ptr<QWidget> filledParent(bool groupBox, const QColor &colour)
{
    std::unique_ptr<QWidget> parent;
    if (groupBox)
        parent = std::make_unique<QGroupBox>(QStringLiteral("Antennas"));
    else
        parent = std::make_unique<QWidget>();
    parent->resize(160, 100);
    QPalette colours = parent->palette();
    colours.setColor(QPalette::Window, colour);
    parent->setPalette(colours);
    parent->setAutoFillBackground(true);
    return parent;
}

// Over a group box's title and frame too.
const QList<QRect> PlacesInAGroup { { 4, 2, 60, 30 }, { 100, 4, 60, 30 }, { 30, 60, 70, 40 } };

std::unique_ptr<QWidget> groupWithButtons()
{
    auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    for (const QRect &place : PlacesInAGroup) {
        auto *button = new PanelButton(QStringLiteral("Beam"), parent.get());
        button->setGeometry(place);
        StyleButton(button, GradientBlue, 600);
    }
    return parent;
}

PanelButton *placedButton(QWidget *parent)
{
    auto *button = new PanelButton(QStringLiteral("Beam"), parent);
    button->setGeometry(ButtonPlace);
    StyleButton(button, GradientBlue, 600);
    return button;
}

// The parent alone, as it paints without its children.
QImage parentAlone(QWidget *parent)
{
    QPixmap alone(parent->size());
    parent->render(&alone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return alone.toImage();
}

// The parent with its children, painted twice: the second paint is the one a running window
// makes after its first.
QImage painted(QWidget *parent)
{
    parent->grab();
    return parent->grab().toImage();
}

QList<QPoint> corners()
{
    return { ButtonPlace.topLeft(), ButtonPlace.topRight(), ButtonPlace.bottomLeft(),
        ButtonPlace.bottomRight() };
}

} // namespace

class TestPanelButton : public QObject
{
    Q_OBJECT
private slots:
    void cornersShowTheParent_data();
    void cornersShowTheParent();
    void cornersFollowTheParentsColour();
    void buttonsAnywhereInAGroupShowItAtTheirCorners();
    void lookChangeRepaintsTheButtonAlone();
    void lookChangedBackWithinAFrameRepaintsNothing();
    void anyPartOfTheStyleChangedWithinAFrameIsPainted_data();
    void anyPartOfTheStyleChangedWithinAFrameIsPainted();
    void aPaintSinceTheRequestAnswersIt_data();
    void aPaintSinceTheRequestAnswersIt();
    void firstPaintRendersTheParentOnceAndLooksAsLaterPaints();
    void pressAndReleaseRepaintTheShading();
};

void TestPanelButton::cornersShowTheParent_data()
{
    QTest::addColumn<bool>("groupBox");
    QTest::newRow("window") << false;
    QTest::newRow("group box") << true;
}

void TestPanelButton::cornersShowTheParent()
{
    QFETCH(bool, groupBox);
    const auto parent = filledParent(groupBox, QColor(0x20, 0x80, 0x40));
    placedButton(parent.get());
    const QImage expected = parentAlone(parent.get());
    const QImage image = painted(parent.get());
    for (const QPoint &corner : corners())
        QCOMPARE(image.pixelColor(corner), expected.pixelColor(corner));
    QVERIFY(image.pixelColor(ButtonPlace.center()) != expected.pixelColor(ButtonPlace.center()));
}

void TestPanelButton::cornersFollowTheParentsColour()
{
    const auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    placedButton(parent.get());
    painted(parent.get());
    QPalette colours = parent->palette();
    colours.setColor(QPalette::Window, QColor(0xC0, 0x30, 0x30));
    parent->setPalette(colours);
    const QImage expected = parentAlone(parent.get());
    const QImage image = painted(parent.get());
    for (const QPoint &corner : corners())
        QCOMPARE(image.pixelColor(corner), expected.pixelColor(corner));
}

// Buttons anywhere in a group box, over its title and frame too, show the group's own pixels
// at their corners.
void TestPanelButton::buttonsAnywhereInAGroupShowItAtTheirCorners()
{
    const auto parent = groupWithButtons();
    const QImage expected = parentAlone(parent.get());
    const QImage image = painted(parent.get());
    for (const QRect &place : PlacesInAGroup) {
        for (const QPoint &corner :
            { place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight() })
            QCOMPARE(image.pixelColor(corner), expected.pixelColor(corner));
    }
}

// The first change after the window's first frame takes the parent's pixels under the button
// once; from then on a change paints the button alone.
void TestPanelButton::lookChangeRepaintsTheButtonAlone()
{
    const auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    PanelButton *button = placedButton(parent.get());
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QTRY_VERIFY(button->testAttribute(Qt::WA_WState_Visible));
    PaintCounter counter;
    parent->installEventFilter(&counter);
    button->installEventFilter(&counter);
    StyleButton(button, GradientGrey, 600);
    QTRY_VERIFY(counter.paints.value(button) > 0);
    QTest::qWait(100);
    QCOMPARE(counter.paints.value(parent.get()), 1);
    counter.paints.clear();
    StyleButton(button, GradientOrange2, 600);
    QTRY_VERIFY(counter.paints.value(button) > 0);
    QCOMPARE(counter.paints.value(parent.get()), 0);
}

// Reports restyle a row to grey and then colour its choice: a control that comes back to the
// look it shows before the frame ends is not painted again.
void TestPanelButton::lookChangedBackWithinAFrameRepaintsNothing()
{
    const auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    PanelButton *opener = placedButton(parent.get());
    auto *button = new PanelButton(QStringLiteral("Loop"), parent.get());
    button->setGeometry(20, 4, 60, 30);
    StyleButton(button, GradientBlue, 600);
    auto *lamp = new Lamp(QStringLiteral("1"), parent.get());
    lamp->setGeometry(130, 4, 20, 20);
    lamp->setColor(ColorLampOff);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QTest::qWait(100);
    PaintCounter counter;
    for (QWidget *control : std::initializer_list<QWidget *> { opener, button, lamp })
        control->installEventFilter(&counter);

    // The first change of a quiet frame is painted at once and opens the frame.
    StyleButton(opener, GradientOrange2, 600);
    StyleButton(button, GradientGrey, 600);
    StyleButton(button, GradientBlue, 600);
    lamp->setColor(ColorRed);
    lamp->setColor(ColorLampOff);
    QTRY_VERIFY(counter.paints.value(opener) > 0);
    QTest::qWait(100);
    QCOMPARE(counter.paints.value(button), 0);
    QCOMPARE(counter.paints.value(lamp), 0);
}

void TestPanelButton::anyPartOfTheStyleChangedWithinAFrameIsPainted_data()
{
    QTest::addColumn<std::function<void(PanelButton &)>>("restyle");
    QTest::newRow("caption height")
        << std::function([](PanelButton &button) { button.setCaptionPixelHeight(20); });
    QTest::newRow("bold caption") << std::function(
        [](PanelButton &button) { button.setCaptionBold(true); });
    QTest::newRow("radius") << std::function([](PanelButton &button) { button.setRadius(9); });
    QTest::newRow("border") << std::function([](PanelButton &button) { button.setBorderWidth(4); });
}

// A restyle that comes back within the frame to the gradient on the screen is still painted
// when another part of its style has changed meanwhile.
void TestPanelButton::anyPartOfTheStyleChangedWithinAFrameIsPainted()
{
    QFETCH(std::function<void(PanelButton &)>, restyle);
    const auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    PanelButton *opener = placedButton(parent.get());
    auto *button = new PanelButton(QStringLiteral("Loop"), parent.get());
    button->setGeometry(20, 4, 60, 30);
    StyleButton(button, GradientBlue, 600);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QTest::qWait(100);
    PaintCounter counter;
    button->installEventFilter(&counter);

    StyleButton(opener, GradientOrange2, 600);
    restyle(*button);
    button->setGradient(GradientGrey);
    button->setGradient(GradientBlue);
    QTest::qWait(100);
    QCOMPARE(counter.paints.value(button), 1);
}

void TestPanelButton::aPaintSinceTheRequestAnswersIt_data()
{
    QTest::addColumn<bool>("lamp");
    QTest::newRow("button") << false;
    QTest::newRow("lamp") << true;
}

// A control restyled within a frame waits for the frame's end to be repainted; a paint of the
// whole control before then, as a window's first frame makes, shows its new look already.
void TestPanelButton::aPaintSinceTheRequestAnswersIt()
{
    QFETCH(bool, lamp);
    const auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    PanelButton *opener = placedButton(parent.get());
    QWidget *control = nullptr;
    if (lamp)
        control = new Lamp(QStringLiteral("1"), parent.get());
    else
        control = new PanelButton(QStringLiteral("Loop"), parent.get());
    control->setGeometry(130, 4, 20, 20);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QTest::qWait(100);
    PaintCounter counter;
    control->installEventFilter(&counter);

    StyleButton(opener, GradientOrange2, 600);
    if (lamp)
        static_cast<Lamp *>(control)->setColor(ColorRed);
    else
        StyleButton(static_cast<PanelButton *>(control), GradientOrange2, 600);
    control->repaint();
    QTest::qWait(100);
    QCOMPARE(counter.paints.value(control), 1);
}

// A window's first frame paints the parent under its buttons anyway: no button renders the
// parent again for itself, and what the first frame shows is what later paints show. The
// shading may round a level apart: the first frame interpolates it from the window's corner,
// later paints from the button's.
void TestPanelButton::firstPaintRendersTheParentOnceAndLooksAsLaterPaints()
{
    const auto parent = groupWithButtons();
    PaintCounter counter;
    parent->installEventFilter(&counter);
    const QImage first = parent->grab().toImage();
    QCOMPARE(counter.paints.value(parent.get()), 1);
    QVERIFY(LargestChannelDifference(parent->grab().toImage(), first) <= 1);
}

// A pressed button is shaded darker while the finger is down.
void TestPanelButton::pressAndReleaseRepaintTheShading()
{
    const auto parent = filledParent(true, QColor(0x20, 0x80, 0x40));
    PanelButton *button = placedButton(parent.get());
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QTest::qWait(100);
    const QColor released = button->grab().toImage().pixelColor(button->rect().center());
    PaintCounter counter;
    button->installEventFilter(&counter);

    QTest::mousePress(button, Qt::LeftButton);
    QTRY_COMPARE(counter.paints.value(button), 1);
    QVERIFY(
        button->grab().toImage().pixelColor(button->rect().center()).value() < released.value());
    QTest::mouseRelease(button, Qt::LeftButton);
    QTRY_COMPARE(counter.paints.value(button), 3); // the grab above painted once
    QCOMPARE(button->grab().toImage().pixelColor(button->rect().center()), released);
}

QTEST_MAIN(TestPanelButton)
#include "tst_panelbutton.moc"
