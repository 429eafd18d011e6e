/*
 * Tests the name prompt of DialogWindows. AskName shows an on-screen keyboard when the station is
 * a touchscreen, and otherwise a plain prompt. It returns mrOk or mrCancel and writes the name
 * only on OK. Because AskName waits for an answer, each test first registers a WhenShown callback
 * that inspects the shown dialog and presses its keys, then reads the outcome once AskName
 * returns. Other tests check the Shift key's glyph for each width, the 20-character limit, and
 * that the prompt text fits.
 */
#include "controls.h"
#include "dialogwindows.h"
#include "whenshown.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only Touchscreen and AppWidth are set; every other field keeps its Station default.
Station stationWith(bool touchscreen, int appWidth)
{
    Station station;
    station.Touchscreen = touchscreen;
    station.AppWidth = appWidth;
    return station;
}

struct NameEntry : DialogWindows
{
    explicit NameEntry(bool touchscreen, int appWidth = 1024)
        : DialogWindows(stationWith(touchscreen, appWidth))
    { }

    // The window that takes the name: the keyboard on a touch screen, else the prompt.
    QDialog &window() { return station.Touchscreen ? static_cast<QDialog &>(keyboard) : input; }
};

// The picture on the Shift key, at the size it was given.
QImage glyphOnShift(const TfmKeyboard &keyboard)
{
    const QIcon icon = child(keyboard, "btnShift")->icon();
    const QList<QSize> sizes = icon.availableSizes();
    // Uses the icon's first available size; an icon without pixmaps yields a null image, whose
    // size then fails the comparison.
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage();
}

// Runs the test body in a fresh working directory and goes back afterwards.
class WorkingDirectory
{
public:
    // m_dir is declared first, so it exists before the body switches into it. The destructor
    // restores the old directory before m_dir is destroyed and its folder removed.
    WorkingDirectory()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void promptAndAnswer_data();
    void promptAndAnswer();
    void promptTakesAtMostTwentyCharacters_data();
    void promptTakesAtMostTwentyCharacters();
    void keySequenceAndShiftPersisting();
    void hardwareTypingIsKept();
    void nameOpensUnhighlighted();
    void promptFitsAtEveryWidth_data();
    void promptFitsAtEveryWidth();
    void shiftGlyph_data();
    void shiftGlyph();
    void glyphFileOrEmbedded_data();
    void glyphFileOrEmbedded();
};

void TestKeyboard::promptAndAnswer_data()
{
    QTest::addColumn<bool>("touchscreen");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    // Each answer runs against both windows, and Escape must count as Cancel.
    for (const bool touchscreen : { true, false }) {
        const char *window = touchscreen ? "keyboard" : "prompt";
        QTest::addRow("%s OK", window) << touchscreen << "OK" << int(mrOk);
        QTest::addRow("%s Cancel", window) << touchscreen << "Cancel" << int(mrCancel);
        QTest::addRow("%s Escape", window) << touchscreen << "Escape" << int(mrCancel);
    }
}

void TestKeyboard::promptAndAnswer()
{
    QFETCH(bool, touchscreen);
    QFETCH(QString, answer);
    QFETCH(int, expected);
    NameEntry entry(touchscreen);
    QDialog &window = entry.window();
    QString shownPrompt;
    QString shownValue;
    WhenShown answerer(window, [&] {
        shownPrompt = child<QLabel>(window, "lblPrompt")->text();
        shownValue = child<QLineEdit>(window, "edEntry")->text();
        if (answer == "Escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            press(window, answer == "OK" ? "btnOk" : "btnCancel");
    });
    QString name = "untouched";

    const int result = entry.dialogs.AskName("Antenna 3", "Beam", &name);

    QCOMPARE(result, expected);
    QCOMPARE(shownPrompt, QString("Enter name for Antenna 3:"));
    QCOMPARE(shownValue, QString("Beam"));
    QCOMPARE(name, QString(expected == mrOk ? "Beam" : "untouched"));
    // The keyboard's result must equal the answer in both modes, including when the prompt window
    // was used, and neither window may stay visible.
    QCOMPARE(entry.keyboard.result(), expected);
    QVERIFY(!entry.keyboard.isVisible() && !entry.input.isVisible());
}

// The 20-character limit applies to typing only. A 25-character value is shown whole and not cut,
// and cannot grow. Deleting one character leaves 24, still above the limit, so "yz" is refused.
void TestKeyboard::promptTakesAtMostTwentyCharacters_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typing stops at 20") << "" << 0 << "abcdefghijklmnopqrstuvwxyz"
                                        << "abcdefghijklmnopqrst";
    QTest::newRow("long value shown whole") << QString(25, 'x') << 0 << "" << QString(25, 'x');
    QTest::newRow("long value cannot grow") << QString(25, 'x') << 0 << "y" << QString(25, 'x');
    QTest::newRow("shortened long value cannot grow back")
        << QString(25, 'x') << 1 << "yz" << QString(24, 'x');
}

void TestKeyboard::promptTakesAtMostTwentyCharacters()
{
    QFETCH(QString, value);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    NameEntry entry(false);
    WhenShown answerer(entry.input, [&] {
        auto *field = child<QLineEdit>(entry.input, "edEntry");
        // End puts the cursor after the value, so the backspaces remove its last characters.
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        press(entry.input, "btnOk");
    });
    QString name;

    QCOMPARE(entry.dialogs.AskName("Relay 1", value, &name), int(mrOk));
    QCOMPARE(name, expected);
}

void TestKeyboard::keySequenceAndShiftPersisting()
{
    NameEntry entry(true);
    WhenShown first(entry.keyboard, [&] {
        // Shift affects the letters after it, giving "aB"; then space and 1 are added, and delete
        // removes the 1, leaving "aB ".
        for (const char *key :
            { "btnLetterA", "btnShift", "btnLetterB", "btnSpace", "btnDigit1", "btnDelete" })
            press(entry.keyboard, key);
        press(entry.keyboard, "btnOk");
    });
    QString name;
    QCOMPARE(entry.dialogs.AskName("Macro 1", "", &name), int(mrOk));
    QCOMPARE(name, QString("aB "));

    // Shift is still on for the next name, which starts from its own value.
    QString captionAtStart;
    WhenShown second(entry.keyboard, [&] {
        captionAtStart = child(entry.keyboard, "btnLetterA")->text();
        press(entry.keyboard, "btnLetterA");
        press(entry.keyboard, "btnHyphen");
        press(entry.keyboard, "btnOk");
    });
    QCOMPARE(entry.dialogs.AskName("Macro 2", "Dipole", &name), int(mrOk));
    QCOMPARE(captionAtStart, QString("A"));
    QCOMPARE(name, QString("DipoleA-"));
}

void TestKeyboard::hardwareTypingIsKept()
{
    NameEntry entry(true);
    WhenShown answerer(entry.keyboard, [&] {
        // Text typed on a physical keyboard stays, and the tapped digit goes after it.
        QTest::keyClicks(child<QLineEdit>(entry.keyboard, "edEntry"), "Yagi");
        press(entry.keyboard, "btnDigit2");
        press(entry.keyboard, "btnOk");
    });
    QString name;
    QCOMPARE(entry.dialogs.AskName("Antenna 1", "", &name), int(mrOk));
    QCOMPARE(name, QString("Yagi2"));
}

// Taps append to the name, so the name must not look selected as if the next key replaced it.
void TestKeyboard::nameOpensUnhighlighted()
{
    NameEntry entry(true);
    bool selected = true;
    int cursor = -1;
    WhenShown answerer(entry.keyboard, [&] {
        auto *field = child<QLineEdit>(entry.keyboard, "edEntry");
        selected = field->hasSelectedText();
        cursor = field->cursorPosition();
        QTest::keyClicks(field, "s");
        press(entry.keyboard, "btnOk");
    });
    QString name;
    QCOMPARE(entry.dialogs.AskName("switch #1 - Antenna #3", "Beam", &name), int(mrOk));
    QVERIFY(!selected);
    // The cursor stands after the four letters of "Beam", so the typed s is appended.
    QCOMPARE(cursor, 4);
    QCOMPARE(name, QString("Beams"));
}

void TestKeyboard::promptFitsAtEveryWidth_data()
{
    QTest::addColumn<int>("appWidth");
    for (const int width : { 600, 800, 1024, 1280 })
        QTest::addRow("%d", width) << width;
}

void TestKeyboard::promptFitsAtEveryWidth()
{
    QFETCH(int, appWidth);
    Station settings = stationWith(true, appWidth);
    // The scale for the width is set explicitly, as the real program would size the window, before
    // the prompt is measured.
    settings.ScalePercent = ScaleForWidth(appWidth);
    DialogWindows windows(settings);
    int room = 0;
    int needed = 0;
    WhenShown answerer(windows.keyboard, [&] {
        const auto *prompt = child<QLabel>(windows.keyboard, "lblPrompt");
        room = prompt->contentsRect().width();
        needed = prompt->fontMetrics().horizontalAdvance(prompt->text());
        press(windows.keyboard, "btnCancel");
    });
    QString name;
    windows.dialogs.AskName("switch #1 - Antenna #3", "Beam", &name);
    // A positive width shows the prompt text was actually set; the answer itself is Cancel and is
    // ignored.
    QVERIFY(needed > 0);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(room)));
}

// Widths 1024 and 600 use 32x32 green arrows, and 480 uses 16x16 small ones; with Shift on, the
// down arrow is shown.
void TestKeyboard::shiftGlyph_data()
{
    QTest::addColumn<int>("appWidth");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 lower case") << 1024 << false << "GreenUpArrow.bmp" << QSize(32, 32);
    QTest::newRow("1024 upper case") << 1024 << true << "GreenDownArrow.bmp" << QSize(32, 32);
    QTest::newRow("600 upper case") << 600 << true << "GreenDownArrow.bmp" << QSize(32, 32);
    QTest::newRow("480 lower case") << 480 << false << "SmallUpArrow.bmp" << QSize(16, 16);
    QTest::newRow("480 upper case") << 480 << true << "SmallDownArrow.bmp" << QSize(16, 16);
}

void TestKeyboard::shiftGlyph()
{
    QFETCH(int, appWidth);
    QFETCH(bool, shift);
    QFETCH(QString, glyph);
    QFETCH(QSize, size);
    NameEntry entry(true, appWidth);
    if (shift)
        press(entry.keyboard, "btnShift");

    QCOMPARE(entry.keyboard.shiftOn(), shift);
    const QImage shown = glyphOnShift(entry.keyboard);
    QCOMPARE(shown.size(), size);
    // Both images are converted to RGB32 so that only pixels, not storage formats, are compared.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
        QImage(":/" + glyph).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(child(entry.keyboard, "btnLetterQ")->text(), QString(shift ? "Q" : "q"));
    QCOMPARE(child(entry.keyboard, "btnPeriod")->text(), QString("."));
}

// A readable GreenUpArrow.bmp in the working directory replaces the embedded glyph; its 5x7 size
// tells it apart from the embedded 32x32. An unreadable file falls back to the embedded one.
void TestKeyboard::glyphFileOrEmbedded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("no file: embedded") << "" << QSize(32, 32);
    QTest::newRow("file in working directory") << "bitmap" << QSize(5, 7);
    QTest::newRow("unreadable file: embedded") << "garbage" << QSize(32, 32);
}

void TestKeyboard::glyphFileOrEmbedded()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // The file must exist in the current directory before NameEntry builds the keyboard, which is
    // when the glyph is loaded.
    WorkingDirectory here;
    if (file == "bitmap") {
        QImage own(5, 7, QImage::Format_RGB32);
        own.fill(Qt::red);
        QVERIFY(own.save("GreenUpArrow.bmp"));
    } else if (file == "garbage") {
        QFile broken("GreenUpArrow.bmp");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a bitmap");
    }

    NameEntry entry(true);

    QCOMPARE(glyphOnShift(entry.keyboard).size(), size);
}

// QTEST_MAIN rather than the guiless variant, because the dialogs are widgets and need a
// QApplication.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
