/*
 * Sizes fonts, buttons and group-box captions by the configured window width, and offers small
 * helpers for placing windows and controls. The two width tables answer only for 600, 800, 1024
 * and 1280; for any other width the styling calls leave fonts and sizes as they are, though
 * StyleButton still sets the gradient. Group captions are fitted by lowering the point size until
 * the style's label rectangle lies inside the box, and each fit is remembered in one table shared
 * by every call. Pixel-size fitting steps down from a given maximum to a fixed floor.
 */
#include "widgets/styling.h"

#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <optional>
#include <utility>

namespace {

struct ButtonSizes
{
    int captionPixels;
    bool bold;
    int fontPoints;
    int radius;
    int border;
};

// Any width but the four listed gives nullopt, and callers then keep the control's current sizes;
// 1024, for example, gives bold 18-pixel captions, a 12-point font, radius 8 and a 2-pixel border.
std::optional<ButtonSizes> buttonSizesFor(int appWidth)
{
    switch (appWidth) {
    case 600:
        return ButtonSizes { 12, false, 8, 5, 1 };
    case 800:
        return ButtonSizes { 14, true, 10, 6, 1 };
    case 1024:
        return ButtonSizes { 18, true, 12, 8, 2 };
    case 1280:
        return ButtonSizes { 22, true, 14, 12, 3 };
    default:
        return std::nullopt;
    }
}

struct FontSizes
{
    int groupBox;
    int normal;
    int small;
};

std::optional<FontSizes> fontSizesFor(int appWidth)
{
    switch (appWidth) {
    case 600:
        return FontSizes { 8, 8, 7 };
    case 800:
        return FontSizes { 10, 10, 10 };
    case 1024:
        return FontSizes { 12, 12, 10 };
    case 1280:
        return FontSizes { 14, 14, 12 };
    default:
        return std::nullopt;
    }
}

void setPointSize(QWidget *control, int points)
{
    QFont font = control->font();
    font.setPointSize(points);
    control->setFont(font);
}

} // namespace

void StyleButton(PanelButton *button, TGradient gradient, int appWidth)
{
    button->setGradient(gradient);
    const auto sizes = buttonSizesFor(appWidth);
    // With an unknown width only the gradient set above changes.
    if (!sizes)
        return;
    button->setCaptionPixelHeight(sizes->captionPixels);
    button->setCaptionBold(sizes->bold);
    // Restyling follows every change of look; a new font is built only when the width's differs.
    const QFont &current = button->font();
    if (current.pointSize() != sizes->fontPoints || current.bold() != sizes->bold) {
        QFont font = current;
        font.setPointSize(sizes->fontPoints);
        font.setBold(sizes->bold);
        button->setFont(font);
    }
    button->setRadius(sizes->radius);
    button->setBorderWidth(sizes->border);
}

void StyleGroupBox(QWidget *control, int appWidth)
{
    const auto sizes = fontSizesFor(appWidth);
    if (!sizes)
        return;
    QFont font = control->font();
    font.setPointSize(sizes->groupBox);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    control->setFont(font);
}

// Below this a caption is no longer legible; it is left to clip instead.
constexpr int SmallestPoints = 5;
constexpr int SmallestPixels = 7;

namespace {

// Everything the fit of a group caption depends on.
struct TCaptionFit
{
    QString caption;
    int appWidth = 0;
    QSize size;
    int alignment = 0;
    QFont font;
    bool operator==(const TCaptionFit &) const = default;
};

// Hashes every field that operator== compares, with the size split into width and height, so equal
// keys always hash alike.
size_t qHash(const TCaptionFit &fit, size_t seed = 0)
{
    return qHashMulti(seed, fit.caption, fit.appWidth, fit.size.width(), fit.size.height(),
        fit.alignment, fit.font);
}

} // namespace

// Fitting measures the caption in the style at each smaller size, and panels take their
// captions again at every redraw, as often as devices report: a fit already made for the same
// caption, font, box and width is reused, and a box that already shows it is left alone.
void SetGroupCaption(QGroupBox *group, const QString &caption, int appWidth)
{
    // Static, so every group box in the program shares these fits for the program's whole life.
    static QHash<TCaptionFit, QFont> fitted;
    constexpr qsizetype MostFitsKept = 256;
    TCaptionFit fit { caption, appWidth, group->size(), static_cast<int>(group->alignment()),
        group->font() };
    // The key holds the box's font before styling. A box already fitted forms its key from the
    // fitted font: its first such call misses, refits to the same font and stores that key too,
    // and from then on its calls hit.
    if (const auto known = fitted.constFind(fit); known != fitted.constEnd()) {
        group->setTitle(caption);
        if (group->font() != *known)
            group->setFont(*known);
        return;
    }
    StyleGroupBox(group, appWidth);
    group->setTitle(caption);
    QFont font = group->font();
    // For example, a caption that is clipped at 12 and 11 points but fits at 10 stops at 10. At 5
    // points the loop stops even when the caption still clips.
    while (!GroupCaptionFits(group) && font.pointSize() > SmallestPoints) {
        font.setPointSize(font.pointSize() - 1);
        group->setFont(font);
    }
    // Emptying the whole table at 256 entries bounds its size; later calls simply fit again.
    if (fitted.size() >= MostFitsKept)
        fitted.clear();
    fitted.insert(std::move(fit), group->font());
}

bool GroupCaptionFits(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    // The style places the label for this title and alignment; a title wider than the box puts
    // part of that rectangle outside and so fails the test.
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return group->rect().contains(label);
}

namespace {

// Gives the control the largest pixel size from maxPixels down at which its text fits.
template <typename Fits> void shrinkPixelFont(QWidget *control, int maxPixels, const Fits &fits)
{
    QFont font = control->font();
    // From maxPixels down, the first size that fits wins, and 7 pixels is kept whether it fits or
    // not. A maxPixels of 7 or less is used as given, because the first pass already breaks.
    for (int pixels = maxPixels;; --pixels) {
        font.setPixelSize(pixels);
        if (pixels <= SmallestPixels || fits(QFontMetrics(font)))
            break;
    }
    control->setFont(font);
}

} // namespace

void FitPixelFont(QWidget *control, const QString &text, int maxPixels)
{
    // The width is read once, and the text is measured as a single line against it.
    const int room = control->contentsRect().width();
    shrinkPixelFont(control, maxPixels,
        [&](const QFontMetrics &metrics) { return metrics.horizontalAdvance(text) <= room; });
}

// A path has no spaces, but the line breaker breaks it after its slashes and hyphens.
void ShowWhole(QLabel *label, const QString &text, int maxPixels)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
    shrinkPixelFont(label, maxPixels, [&](const QFontMetrics &metrics) {
        // boundingRect lays the text out wrapped to the label's width, so it fits only when the
        // wrapped block's height stays inside as well.
        return room.contains(metrics.boundingRect(room, flags, text));
    });
}

void StyleFont(QWidget *control, int appWidth)
{
    if (const auto sizes = fontSizesFor(appWidth))
        setPointSize(control, sizes->normal);
}

void StyleFontSmall(QWidget *control, int appWidth)
{
    if (const auto sizes = fontSizesFor(appWidth))
        setPointSize(control, sizes->small);
}

void ListBoxStep(QListWidget *list, TStep step)
{
    const int index = list->currentRow();
    const int stepped = StepIndex(index, list->count(), step);
    // Setting the row only when it changes avoids selecting the same row again.
    if (stepped != index)
        list->setCurrentRow(stepped);
}

void CentreOver(QWidget *dialog, const QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    // Integer halves: a main frame at x 100 and 800 wide with a dialog 300 wide gives 100 + 400 -
    // 150 = 350.
    dialog->move(main.left() + main.width() / 2 - dialog->width() / 2,
        main.top() + main.height() / 2 - dialog->height() / 2);
}

QPoint WholeOnScreen(QPoint wanted, QSize frameSize, const QRect &screen)
{
    const auto along = [](int want, int length, int screenStart, int screenLength) {
        // Clamps want to between screenStart and screenStart + screenLength - length, with qMax
        // applied last so a window larger than the screen starts at the screen's edge. On a
        // 1920-wide screen, a 500-wide window wanted at 1600 goes to 1420.
        return qMax(screenStart, qMin(want, screenStart + screenLength - length));
    };
    return { along(wanted.x(), frameSize.width(), screen.left(), screen.width()),
        along(wanted.y(), frameSize.height(), screen.top(), screen.height()) };
}

int scaled(int designValue, int scalePercent)
{
    // Multiplying before dividing keeps precision, and the division truncates: 75 at 133 % is 9975
    // / 100 = 99.
    return designValue * scalePercent / 100;
}

void PlaceScaled(QWidget *control, int left, int top, int width, int height, int scalePercent)
{
    // Each value is scaled on its own, so the scaled right edge can differ by one from scaling
    // left + width together.
    control->setGeometry(scaled(left, scalePercent), scaled(top, scalePercent),
        scaled(width, scalePercent), scaled(height, scalePercent));
}
