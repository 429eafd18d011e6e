/*
 * Renders the main window at four widths in Direct mode with a four-square and a TQ-2 controller
 * panel, and saves each grab as screens/main-<width>.png beside the test binary. Each grab is
 * checked against the 1024 by 540 design, scaled by the row's percent. Geometry is compared by
 * mapping widgets into window coordinates and allowing one pixel of rounding. Colours are sampled
 * from the grabbed image with a per-channel tolerance. The station is set directly and applied
 * through RefreshDisplay and applyDisplay before a controller report lights one button, so the
 * image shows both the layout and the report's effect.
 */
#include "fakedialogs.h"
#include "mainwindowparts.h"
#include "recordingsender.h"
#include "settingsfixture.h"
#include "station/controllerpanels.h"
#include "station/display.h"
#include "station/station.h"
#include "station/ui/controllerpanelwidgets.h"
#include "station/ui/mainwindow.h"
#include "widgets/colors.h"
#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QTest>

namespace {

// Colours are compared with room for antialiasing and gradient steps.
bool near(QColor actual, uint32_t bbggrr, int tolerance = 12)
{
    // Each channel is compared on its own; with the default tolerance of 12, an actual red of 245
    // matches an expected 255, but 240 does not.
    const QColor expected = ToQColor(bbggrr);
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QString describe(QColor colour)
{
    // Gives failure messages the colour as #rrggbb text.
    return colour.name();
}

// Where a widget lies in the window.
QRect windowRect(const QWidget &window, const QWidget &widget)
{
    // mapTo gives the widget's top-left in window coordinates, so nesting inside group boxes and
    // panels does not shift the comparison.
    return { widget.mapTo(&window, QPoint(0, 0)), widget.size() };
}

// The colour at 35 % of a button's height, where its gradient shows Color1, left of the
// caption.
QColor buttonMiddle(const QImage &image, const QWidget &window, const QWidget &button)
{
    // For a 150 by 30 button the sample falls at (18, 10) inside it: 150 / 8 and 30 * 35 / 100 in
    // integer arithmetic.
    const QPoint at = button.mapTo(&window, QPoint(button.width() / 8, button.height() * 35 / 100));
    return image.pixelColor(at);
}

} // namespace

class TestMainWindowScreens : public QObject
{
    Q_OBJECT
private slots:
    void rendersAtEachWidth_data();
    void rendersAtEachWidth();
};

void TestMainWindowScreens::rendersAtEachWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("percent");
    // Percent is the scale used at that width relative to the 1024 design, so the 1024 row is
    // unscaled.
    QTest::newRow("600") << 600 << 58;
    QTest::newRow("800") << 800 << 78;
    QTest::newRow("1024") << 1024 << 100;
    QTest::newRow("1280") << 1280 << 125;
}

// Direct mode, antenna 1 of switch 1 assigned a four-square (unit 1) and a TQ-2 (unit 2); the
// four-square reports NE.
void TestMainWindowScreens::rendersAtEachWidth()
{
    QFETCH(int, width);
    QFETCH(int, percent);
    SettingsFixture fixture;
    // Only AppWidth is written; it chooses the scale the window is built at.
    fixture.write("[Main]\nAppWidth=" + QByteArray::number(width) + "\n");
    Station station;
    station.IniFileName = fixture.path();
    station.AppRunning = true;
    RecordingSender sender;
    FakeDialogs mainDialogs;
    MainWindowParts parts(station, sender, mainDialogs);
    TfmMain &window = parts.window;
    // Radio 1 has antenna 1 selected, both by number and by mask bit 0.
    station.Radios[1].SelNum = 1;
    station.Radios[1].SelMask = 1;
    // Its unit numbers match the panel titles checked below, Four Square #1 and Kelvane II #2.
    station.MacroTable[1][1] = { QStringLiteral("Array"), ctQZFourSquare, ctQZKelvaneII, 1, 2 };
    window.applyDisplay(RefreshDisplay(station, window.controllerPanels()));
    window.controllerPanels().HandleReport(TNetPacket { 0x41, 0, 0x71, 0, QByteArray("\x03") });

    const QImage image = window.grab().toImage();
    // The images are kept under screens/ next to the test executable for inspection; mkpath
    // succeeds when the folder already exists.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(folder);
    QVERIFY(image.save(folder + QStringLiteral("/main-%1.png").arg(width)));

    // Every row expects the whole 1024 by 540 design scaled; the rows differ only in percent.
    QCOMPARE(image.size(), QSize(scaled(1024, percent), scaled(540, percent)));
    // The strip, the three columns with the panels placed in them and the bottom row, each
    // at its design place in the window's scale (within a pixel of rounding).
    const auto compareDesign = [&](const QWidget &widget, const QRect &design) {
        const QRect actual = windowRect(window, widget);
        const QRect expected(scaled(design.x(), percent), scaled(design.y(), percent),
            scaled(design.width(), percent), scaled(design.height(), percent));
        // Each coordinate may be one pixel off; on failure, the message prints the actual
        // rectangle.
        QVERIFY2(qAbs(actual.x() - expected.x()) <= 1 && qAbs(actual.y() - expected.y()) <= 1
                && qAbs(actual.width() - expected.width()) <= 1
                && qAbs(actual.height() - expected.height()) <= 1,
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(actual.x())
                           .arg(actual.y())
                           .arg(actual.width())
                           .arg(actual.height())));
    };
    compareDesign(*window.TopPanel, { 0, 0, 1024, 165 });
    compareDesign(*window.gbAntennas, { 8, 172, 330, 314 });
    compareDesign(*window.FourSquarePanel, { 348, 172, 330, 314 });
    compareDesign(*window.TQ2Panel, { 688, 172, 330, 314 });
    compareDesign(*window.btnSwitchAddr, { 8, 494, 150, 30 });
    // Only the two assigned controller types get visible panels; the others stay hidden.
    QVERIFY(!window.FourSquarePanel->isHidden() && !window.TQ2Panel->isHidden());
    QVERIFY(window.TQ3Panel->isHidden() && window.DVPanel->isHidden());
    QCOMPARE(window.FourSquarePanel->title(), QStringLiteral("Four Square #1"));
    QCOMPARE(window.TQ2Panel->title(), QStringLiteral("Kelvane II #2"));

    ControllerPanelWidgets &widgets = window.controllerPanelWidgets();
    // Design x 343 lies in the gap between the antennas group (8 + 330 = 338) and the four-square
    // panel at 348, so that point must show the window background.
    const QColor background = image.pixelColor(scaled(343, percent), scaled(300, percent));
    QVERIFY2(near(background, ColorWindow), qPrintable(describe(background)));
    // The report lights NE and leaves SW off; each is sampled where its gradient shows Color1.
    const QColor lit
        = buttonMiddle(image, window, *widgets.button(ctQZFourSquare, PanelButtons::FourSquareNE));
    QVERIFY2(near(lit, GradientWhiteDeepBlue.Color1), qPrintable(describe(lit)));
    const QColor off
        = buttonMiddle(image, window, *widgets.button(ctQZFourSquare, PanelButtons::FourSquareSW));
    QVERIFY2(near(off, GradientGrey.Color1), qPrintable(describe(off)));
}

QTEST_MAIN(TestMainWindowScreens)
#include "tst_mainwindow_screens.moc"
