/*
 * Checks the program's width-driven sizing routines, list stepping, colour conversion, group
 * caption fitting and window placement against fixed expected values. Most cases are data-driven:
 * each row feeds one call and compares the result column by column with QTEST. Where a routine may
 * leave a value alone, the test first presets values that the listed widths do not produce, so an
 * untouched value shows up as the preset instead of passing by chance.
 */
#include "widgets/colors.h"
#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QListWidget>
#include <QTest>

class TestStyling : public QObject
{
    Q_OBJECT
private slots:
    void styleButtonSizesByWidth_data();
    void styleButtonSizesByWidth();
    void fontRoutinesByWidth_data();
    void fontRoutinesByWidth();
    void listBoxStepStopsAtBothEnds_data();
    void listBoxStepStopsAtBothEnds();
    void colourIsStoredBlueGreenRed();
    void panelButtonShadesFromEdgeToMiddle();
    void groupCaptionShrinksAndGrowsBack();
    void windowMovesOnlyAsFarAsItMustToShowWhole_data();
    void windowMovesOnlyAsFarAsItMustToShowWhole();
};

void TestStyling::styleButtonSizesByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("border");
    QTest::newRow("600") << 600 << 12 << false << 8 << 5 << 1;
    QTest::newRow("800") << 800 << 14 << true << 10 << 6 << 1;
    QTest::newRow("1024") << 1024 << 18 << true << 12 << 8 << 2;
    QTest::newRow("1280") << 1280 << 22 << true << 14 << 12 << 3;
    // Any other width changes only the colours: the values set below stay.
    QTest::newRow("480") << 480 << 30 << true << 20 << 9 << 4;
}

// The presets differ from what every sized row expects, except bold, which only the 600 row
// clears. Each sized row therefore proves the routine wrote the value, and the 480 row proves it
// did not.
void TestStyling::styleButtonSizesByWidth()
{
    QFETCH(int, width);
    PanelButton button;
    button.setCaptionPixelHeight(30);
    button.setCaptionBold(true);
    QFont font = button.font();
    font.setPointSize(20);
    button.setFont(font);
    button.setRadius(9);
    button.setBorderWidth(4);
    StyleButton(&button, GradientRed, width);
    QCOMPARE(button.gradient(), GradientRed);
    QTEST(button.captionPixelHeight(), "caption");
    QTEST(button.captionBold(), "bold");
    QTEST(button.font().pointSize(), "points");
    QTEST(button.radius(), "radius");
    QTEST(button.borderWidth(), "border");
}

void TestStyling::fontRoutinesByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("groupBox");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("small");
    QTest::newRow("600") << 600 << 8 << 8 << 7;
    QTest::newRow("800") << 800 << 10 << 10 << 10;
    QTest::newRow("1024") << 1024 << 12 << 12 << 10;
    QTest::newRow("1280") << 1280 << 14 << 14 << 12;
    QTest::newRow("700 leaves the font") << 700 << 21 << 21 << 21;
}

void TestStyling::fontRoutinesByWidth()
{
    QFETCH(int, width);
    // Each widget starts at 21 points, bold and italic, a size that no listed width sets.
    QWidget groupBox, label, smallLabel;
    for (QWidget *widget : { &groupBox, &label, &smallLabel }) {
        QFont font = widget->font();
        font.setPointSize(21);
        font.setBold(true);
        font.setItalic(true);
        widget->setFont(font);
    }
    StyleGroupBox(&groupBox, width);
    StyleFont(&label, width);
    StyleFontSmall(&smallLabel, width);
    QTEST(groupBox.font().pointSize(), "groupBox");
    QTEST(label.font().pointSize(), "normal");
    QTEST(smallLabel.font().pointSize(), "small");
    // The group box loses bold at every listed width and keeps it only at 700, while the label
    // stays bold at every width.
    QCOMPARE(groupBox.font().bold(), width == 700);
    QVERIFY(label.font().bold());
}

void TestStyling::listBoxStepStopsAtBothEnds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("up from the middle") << 3 << 1 << true << 0;
    QTest::newRow("up from the first") << 3 << 0 << true << 0;
    QTest::newRow("down from the middle") << 3 << 1 << false << 2;
    QTest::newRow("down from the last") << 3 << 2 << false << 2;
    // With no row selected, Down lands on the first row while Up leaves the list unselected; an
    // empty list stays at -1 either way.
    QTest::newRow("down with none selected") << 3 << -1 << false << 0;
    QTest::newRow("up with none selected") << 3 << -1 << true << -1;
    QTest::newRow("empty list") << 0 << -1 << false << -1;
}

void TestStyling::listBoxStepStopsAtBothEnds()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(bool, up);
    QListWidget list;
    for (int i = 0; i < count; ++i)
        list.addItem(QString::number(i));
    list.setCurrentRow(start);
    ListBoxStep(&list, up ? TStep::Up : TStep::Down);
    QTEST(list.currentRow(), "expected");
}

void TestStyling::colourIsStoredBlueGreenRed()
{
    // The low byte is red: 0xA06040 reads as red 0x40, green 0x60 and blue 0xA0.
    QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(ToQColor(0xA06040), QColor(0x40, 0x60, 0xA0));
}

void TestStyling::panelButtonShadesFromEdgeToMiddle()
{
    PanelButton button;
    button.resize(100, 100);
    StyleButton(&button, GradientBlue, 600);
    const QImage image = button.grab().toImage();
    // On a 100-pixel button, row 1 sits at the top edge and row 35 toward the middle. Each pixel
    // must be within 8 levels per channel of the gradient colour for its place.
    const QColor edge = image.pixelColor(50, 1);
    const QColor middle = image.pixelColor(50, 35);
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
            && qAbs(a.blue() - b.blue()) <= 8;
    };
    QVERIFY2(near(edge, ToQColor(GradientBlue.Color2)), qPrintable(edge.name()));
    QVERIFY2(near(middle, ToQColor(GradientBlue.Color1)), qPrintable(middle.name()));
}

// A panel takes one caption after another at each redraw; each must come out as a fresh box
// given that caption alone would show it.
void TestStyling::groupCaptionShrinksAndGrowsBack()
{
    const QString longCaption = QStringLiteral("Stacked yagis 20m to 10m, both towers");
    const QString shortCaption = QStringLiteral("Beam");
    // The box's font made smaller, step by step, until the caption fits.
    auto fresh = [](const QString &caption) {
        QGroupBox group(caption);
        group.resize(140, 80);
        StyleGroupBox(&group, 1024);
        QFont font = group.font();
        // The font starts from the size StyleGroupBox gives at width 1024, and shrinking stops at
        // 5 points even when the caption still does not fit.
        while (!GroupCaptionFits(&group) && font.pointSize() > 5) {
            font.setPointSize(font.pointSize() - 1);
            group.setFont(font);
        }
        return font;
    };
    QGroupBox panel;
    panel.resize(140, 80);
    // Alternating long and short captions on one box checks that a short caption after a long one
    // gets its full size back, rather than the shrunken font left by the previous call.
    for (const QString &caption : { longCaption, shortCaption, longCaption, shortCaption }) {
        SetGroupCaption(&panel, caption, 1024);
        QCOMPARE(panel.title(), caption);
        QCOMPARE(panel.font(), fresh(caption));
    }
    QVERIFY(fresh(longCaption).pointSize() < fresh(shortCaption).pointSize());
}

void TestStyling::windowMovesOnlyAsFarAsItMustToShowWhole_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");
    const QSize at1024(1024, 540);
    const QSize at600(593, 313);
    QTest::newRow("fits where saved")
        << QRect(0, 0, 1280, 800) << QPoint(50, 50) << at1024 << QPoint(50, 50);
    // 431 + 593 = 1024 ends exactly at the screen's edge, which counts as fitting, so nothing
    // moves.
    QTest::newRow("touches the right edge")
        << QRect(0, 0, 1024, 600) << QPoint(431, 0) << at600 << QPoint(431, 0);
    QTest::newRow("screen as wide as the window")
        << QRect(0, 0, 1024, 600) << QPoint(50, 50) << at1024 << QPoint(0, 50);
    // A 675-pixel frame leaves 720 - 675 = 45 pixels, so y drops from 50 to 45, and a 1280-wide
    // frame can only sit at x 0.
    QTest::newRow("1280 touch screen")
        << QRect(0, 0, 1280, 720) << QPoint(50, 50) << QSize(1280, 675) << QPoint(0, 45);
    // 300 + 313 = 613 passes 480, so y becomes 480 - 313 = 167; x stays where it is, since 50 +
    // 593 fits within 800.
    QTest::newRow("off the bottom")
        << QRect(0, 0, 800, 480) << QPoint(50, 300) << at600 << QPoint(50, 167);
    QTest::newRow("left of and above the screen")
        << QRect(0, 0, 800, 600) << QPoint(-30, -10) << at600 << QPoint(0, 0);
    // The clamp works from the screen's own origin: 2000 + 1024 passes 1920 + 1024, so x comes
    // back to 1920.
    QTest::newRow("second screen to the right")
        << QRect(1920, 0, 1024, 600) << QPoint(2000, 40) << at1024 << QPoint(1920, 40);
    // The usable area starts at y 32, so a wanted y of 0 is pushed down to 32.
    QTest::newRow("panel along the top")
        << QRect(0, 32, 1024, 568) << QPoint(50, 0) << at600 << QPoint(50, 32);
    // A frame larger than the screen on both axes is placed at the screen's top-left corner.
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 800, 600) << QPoint(50, 50) << QSize(1280, 675) << QPoint(0, 0);
}

void TestStyling::windowMovesOnlyAsFarAsItMustToShowWhole()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QTEST(WholeOnScreen(wanted, frame, screen), "expected");
}

QTEST_MAIN(TestStyling)
#include "tst_styling.moc"
