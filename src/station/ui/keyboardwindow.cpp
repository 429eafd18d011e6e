#include "station/ui/keyboardwindow.h"

#include "station/dialogs.h"
#include "station/looks.h"
#include "station/station.h"
#include "station/ui/inputwindow.h"
#include "widgets/colors.h"
#include "widgets/styling.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <tuple>

namespace {

const QString LowerLetters = QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
const QString UpperLetters = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
constexpr int KeyPitch = 70;
constexpr int KeySize = 64;
constexpr int SmallGlyphWidth = 480;
constexpr int EntryMaxLength = 20;
// The prompt's largest text height at design size; a long prompt gets smaller text.
constexpr int PromptPixels = 16;

// Sky-blue keys, with Shift and Delete black. One sheet for the whole panel: a sheet of its own
// on each key would be parsed once per key.
const QString KeyLooks = QStringLiteral(
    "QPushButton { background: #a6caf0; color: black; border: 1px solid #202020;"
    " border-radius: 4px; } QPushButton:pressed { background: #7fa6d0; }"
    " QPushButton#btnShift, QPushButton#btnDelete { background: black; color: white;"
    " border: 1px solid #606060; }"
    " QPushButton#btnShift:pressed, QPushButton#btnDelete:pressed { background: #303030; }");

// A left-pointing arrow with a cross: the Delete key's glyph.
QPixmap deleteGlyph(int size)
{
    QPixmap glyph(size, size);
    glyph.fill(Qt::black);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, qMax(1, size / 12)));
    const qreal s = size;
    const QPolygonF outline { { s * 0.05, s * 0.5 }, { s * 0.35, s * 0.2 }, { s * 0.95, s * 0.2 },
        { s * 0.95, s * 0.8 }, { s * 0.35, s * 0.8 } };
    painter.drawPolygon(outline);
    painter.drawLine(QPointF(s * 0.5, s * 0.35), QPointF(s * 0.8, s * 0.65));
    painter.drawLine(QPointF(s * 0.8, s * 0.35), QPointF(s * 0.5, s * 0.65));
    return glyph;
}

// The glyph file of the Shift key: an arrow pointing to the case the next press gives.
QString ShiftGlyphName(bool shiftOn, int appWidth)
{
    const bool small = appWidth == SmallGlyphWidth;
    if (shiftOn)
        return small ? QStringLiteral("SmallDownArrow.bmp") : QStringLiteral("GreenDownArrow.bmp");
    return small ? QStringLiteral("SmallUpArrow.bmp") : QStringLiteral("GreenUpArrow.bmp");
}

} // namespace

// The glyphs live in a static library, whose resource registration the linker would drop.
static void registerGlyphResources()
{
    Q_INIT_RESOURCE(resources);
}

// The glyph from the working directory when a readable file of that name is there, else the
// one built into the program.
static QPixmap LoadGlyph(const QString &fileName)
{
    static const bool registered = (registerGlyphResources(), true);
    Q_UNUSED(registered);
    QPixmap glyph;
    if (QFile::exists(fileName))
        glyph.load(fileName);
    if (glyph.isNull())
        glyph.load(QStringLiteral(":/") + fileName);
    return glyph;
}

TfmKeyboard::TfmKeyboard(Station &station, QWidget *parent)
    : DesignWindow(QStringLiteral("Keyboard"), { 818, 430 }, 0x422222, station.ScalePercent, parent)
    , m_station(station)
{
    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    place(lblPrompt, 10, 14, 330, 32);
    lblPrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette cream = lblPrompt->palette();
    cream.setColor(QPalette::WindowText, ToQColor(ColorCream));
    lblPrompt->setPalette(cream);

    edEntry = new QLineEdit(this);
    edEntry->setObjectName(QStringLiteral("edEntry"));
    place(edEntry, 350, 12, 458, 36);
    QFont entryFont = edEntry->font();
    entryFont.setPixelSize(scaled(20));
    edEntry->setFont(entryFont);

    pnlKeys = new QWidget(this);
    pnlKeys->setObjectName(QStringLiteral("pnlKeys"));
    place(pnlKeys, 10, 60, 798, 362);
    pnlKeys->setAutoFillBackground(true);
    QPalette panelColours = pnlKeys->palette();
    panelColours.setColor(QPalette::Window, ToQColor(0x400000));
    pnlKeys->setPalette(panelColours);
    pnlKeys->setStyleSheet(KeyLooks);

    createKeys();
    RefreshKeys();
}

// Keys sit on a grid of KeyPitch; the home row is indented by half a key.
QPoint TfmKeyboard::keyPlace(int row, qreal column)
{
    return { 14 + qRound(column * KeyPitch), 6 + row * KeyPitch };
}

void TfmKeyboard::createKeys()
{
    const QString digits = QStringLiteral("1234567890");
    for (int i = 0; i < digits.size(); ++i)
        addCharacterKey(
            digits.mid(i, 1), QStringLiteral("btnDigit") + digits.at(i), keyPlace(0, i));
    // Letter rows: first letter index (1-based), last letter index, first column.
    const std::array<std::tuple<int, int, qreal>, 3> letterRows { { { 1, 10, 0.0 }, { 11, 19, 0.5 },
        { 20, 26, 1.0 } } };
    for (int row = 0; row < 3; ++row) {
        const auto [first, last, column] = letterRows[row];
        for (int i = first; i <= last; ++i)
            LetterKeys[i] = addCharacterKey(LowerLetters.mid(i - 1, 1),
                QStringLiteral("btnLetter") + UpperLetters.at(i - 1),
                keyPlace(row + 1, column + i - first));
    }
    addCharacterKey(QStringLiteral("-"), QStringLiteral("btnHyphen"), keyPlace(2, 9.5));
    addCharacterKey(QStringLiteral("/"), QStringLiteral("btnSlash"), keyPlace(3, 8));
    addCharacterKey(QStringLiteral("."), QStringLiteral("btnPeriod"), keyPlace(3, 9));

    btnShift = addKey(QString(), QStringLiteral("btnShift"), keyPlace(3, 0));
    connect(btnShift, &QPushButton::clicked, this, &TfmKeyboard::btnShiftClick);

    btnDelete = addKey(QString(), QStringLiteral("btnDelete"), keyPlace(3, 10));
    btnDelete->setIcon(deleteGlyph(scaled(40)));
    btnDelete->setIconSize(QSize(scaled(40), scaled(40)));
    connect(btnDelete, &QPushButton::clicked, this, &TfmKeyboard::btnDeleteClick);

    btnOk = addKey(QStringLiteral("OK"), QStringLiteral("btnOk"), keyPlace(4, 0), 2);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    btnSpace = addKey(QStringLiteral("Space"), QStringLiteral("btnSpace"), keyPlace(4, 2), 7);
    connect(btnSpace, &QPushButton::clicked, this, &TfmKeyboard::btnSpaceClick);
    btnCancel = addKey(QStringLiteral("Cancel"), QStringLiteral("btnCancel"), keyPlace(4, 9), 2);
    connect(btnCancel, &QPushButton::clicked, this, &TfmKeyboard::reject);
}

QPushButton *TfmKeyboard::addKey(
    const QString &caption, const QString &name, QPoint designPlace, int widthInKeys)
{
    auto *key = new QPushButton(caption, pnlKeys);
    key->setObjectName(name);
    place(key, designPlace.x(), designPlace.y(), widthInKeys * KeyPitch - (KeyPitch - KeySize),
        KeySize);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    QFont font = key->font();
    font.setPixelSize(scaled(caption.size() > 1 ? 24 : 32));
    key->setFont(font);
    return key;
}

QPushButton *TfmKeyboard::addCharacterKey(
    const QString &caption, const QString &name, QPoint designPlace)
{
    QPushButton *key = addKey(caption, name, designPlace);
    connect(key, &QPushButton::clicked, this, [this, key] { btn1Click(key); });
    return key;
}

int TfmKeyboard::AskName(const QString &prompt, const QString &value)
{
    const QString promptText = QStringLiteral("Enter name for ") + prompt + QStringLiteral(":");
    if (!m_station.Touchscreen && m_input) {
        const int result = m_input->Execute(promptText, value, EntryMaxLength);
        edEntry->setText(m_input->GetEntry());
        setResult(result);
        return result;
    }
    lblPrompt->setText(promptText);
    FitPixelFont(lblPrompt, promptText, scaled(PromptPixels));
    edEntry->setText(value);
    return exec();
}

QString TfmKeyboard::GetEntry() const
{
    return edEntry->text();
}

void TfmKeyboard::reject()
{
    done(mrCancel);
}

void TfmKeyboard::showEvent(QShowEvent *event)
{
    DesignWindow::showEvent(event);
    edEntry->setFocus();
}

// The dialog gives the entry its focus as a tab would, which selects the whole name, after
// the show event. Key taps append to the name, so it must not look as if a tap replaced it.
void TfmKeyboard::setVisible(bool visible)
{
    DesignWindow::setVisible(visible);
    if (visible) {
        edEntry->deselect();
        edEntry->end(false);
    }
}

// The keys edit the text shown, so letters typed on a hardware keyboard are kept.
void TfmKeyboard::btn1Click(const QPushButton *key)
{
    edEntry->setText(edEntry->text() + key->text());
}

void TfmKeyboard::btnSpaceClick()
{
    edEntry->setText(edEntry->text() + QLatin1Char(' '));
}

void TfmKeyboard::btnDeleteClick()
{
    QString text = edEntry->text();
    if (text.isEmpty())
        return;
    text.chop(1);
    edEntry->setText(text);
}

void TfmKeyboard::btnShiftClick()
{
    ShiftOn = !ShiftOn;
    RefreshKeys();
}

void TfmKeyboard::RefreshKeys()
{
    const QString &letters = ShiftOn ? UpperLetters : LowerLetters;
    for (int i = 1; i <= 26; ++i)
        LetterKeys[i]->setText(letters.mid(i - 1, 1));
    const QPixmap glyph = LoadGlyph(ShiftGlyphName(ShiftOn, m_station.AppWidth));
    btnShift->setIcon(glyph);
    btnShift->setIconSize(glyph.size());
}
