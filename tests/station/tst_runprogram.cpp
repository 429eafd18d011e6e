// The whole start-up as the executable runs it, with the program's own application object.

#include "app/application.h"
#include "paintcounter.h"
#include "station/ui/mainwindow.h"
#include "widgets/framepacer.h"
#include "widgets/groupframestyle.h"
#include "widgets/panelbutton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class TestRunProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsTheMainWindowAndRunsUntilTheEnd();
    void paintsEachButtonOnceUntilTheLoopIsIdle();
};

namespace {

int argc = 1;
char name[] = "tst_runprogram";
char *argv[] = { name, nullptr };

} // namespace

// The main window is shown and painted once, in the program's own style, before the event
// loop runs; the loop then runs until the program ends.
void TestRunProgram::showsTheMainWindowAndRunsUntilTheEnd()
{
    TfmMain *mainWindow = nullptr;
    PaintCounter counter;
    bool shownBeforeTheLoop = false;
    int paintsBeforeTheLoop = 0;
    bool ownStyle = false;
    const int result = RunProgram(argc, argv,
        { [&](TfmMain &window) {
             mainWindow = &window;
             window.installEventFilter(&counter);
         },
            [&] {
                shownBeforeTheLoop = mainWindow && mainWindow->isVisible();
                paintsBeforeTheLoop = counter.paints.value(mainWindow);
                mainWindow->removeEventFilter(&counter);
                ownStyle = dynamic_cast<GroupFrameStyle *>(QApplication::style()) != nullptr;
                QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
            } });
    QCOMPARE(result, 7);
    QVERIFY(shownBeforeTheLoop);
    QCOMPARE(paintsBeforeTheLoop, 1);
    QVERIFY(ownStyle);
}

// The restyles made while the main window is built ask for repaints at the end of their frame.
// On a fast machine the window's first frame comes before that end and already shows those
// looks: once the frame has ended and the loop has done what it was asked, each button has been
// painted once. However slow the build, the test has the window shown within such a frame: it
// lets the frames of the build end, then asks for each button's repaint again.
void TestRunProgram::paintsEachButtonOnceUntilTheLoopIsIdle()
{
    PaintCounter counter;
    QList<PanelButton *> buttons;
    QList<int> paints;
    const int result = RunProgram(argc, argv,
        { [&](TfmMain &window) {
             QTest::qWait(3 * FramePacer::FrameMs);
             for (PanelButton *button : window.findChildren<PanelButton *>()) {
                 if (button->isVisibleTo(&window)) {
                     buttons.append(button);
                     button->installEventFilter(&counter);
                     FramePacer::requestRepaint(button);
                 }
             }
         },
            [&] {
                // Due after the end of the frame the requests opened.
                QTimer::singleShot(2 * FramePacer::FrameMs, [&] {
                    QCoreApplication::sendPostedEvents();
                    for (PanelButton *button : std::as_const(buttons))
                        paints.append(counter.paints.value(button));
                    QCoreApplication::exit(7);
                });
            } });
    QCOMPARE(result, 7);
    QVERIFY(!buttons.isEmpty());
    QCOMPARE(paints, QList<int>(buttons.size(), 1));
}

QTEST_APPLESS_MAIN(TestRunProgram)
#include "tst_runprogram.moc"
