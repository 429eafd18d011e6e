// The whole start-up as the executable runs it, with the program's own application object.

#include "app/application.h"
#include "paintcounter.h"
#include "station/ui/mainwindow.h"
#include "widgets/groupframestyle.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class TestRunProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsTheMainWindowAndRunsUntilTheEnd();
};

// The main window is shown and painted once, in the program's own style, before the event
// loop runs; the loop then runs until the program ends.
void TestRunProgram::showsTheMainWindowAndRunsUntilTheEnd()
{
    int argc = 1;
    char name[] = "tst_runprogram";
    char *argv[] = { name, nullptr };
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

QTEST_APPLESS_MAIN(TestRunProgram)
#include "tst_runprogram.moc"
