/*
 * Shared helpers that build small widgets, cut and format text, load and round pictures, and dress
 * the whole application. They are free functions without state of their own: what they change lies
 * in the widgets handed in or in the application. Many new widgets come back without a parent, so
 * the caller has to place them in a layout or otherwise own them. Much of the work is done on
 * style sheet text, where a picture is swapped by its path and the keyboard's mark is a rule tied
 * to a property.
 */
#include "widget/uiutil.h"

#include "core/filedownloader.h"
#include "widget/focusringstyle.h"
#include "widget/focusfollower.h"
#include "widget/keyboardfocusmark.h"
#include "widget/outsidetext.h"
#include "widget/resourcepixmap.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextStream>
#include <QFile>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QPainterPath>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace {
const QString uiUtilStarOff = QStringLiteral(":/images/star_icon_off.png");
const QString uiUtilStarOn = QStringLiteral(":/images/star_icon_on.png");
} // namespace

namespace UiUtil {

// The scroll area takes ownership of p_content, and the page takes the area through its layout.
// p_page must not have a layout yet, as Qt refuses a second one.
QScrollArea *fillWithScrollArea(QWidget *p_page, QWidget *p_content)
{
    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidgetResizable(true);
    // This hides the bar alone; the wheel still scrolls the content.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidget(p_content);

    auto *vl_page = new QVBoxLayout(p_page);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->addWidget(scrollArea);
    return scrollArea;
}

// Deletes the widgets on the spot, so it must not run inside a signal of one of them;
// clearLayoutDeep puts that off. It does not go into nested layouts, whose widgets would stay on
// the page.
void clearLayout(QLayout *p_layout)
{
    if (!p_layout)
        return;
    while (QLayoutItem *item = p_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void clearLayoutDeep(QLayout *p_layout)
{
    if (!p_layout)
        return;
    while (QLayoutItem *item = p_layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // For a widget or a spacer layout() is null and the call returns at once. A nested layout
        // is the item itself, so it has to be emptied before the delete below.
        clearLayoutDeep(item->layout());
        delete item;
    }
}

QString formatDuration(int p_value, bool p_flagMilliseconds)
{
    // Widened to 64 bits before multiplying, since an int would overflow above 2147483 seconds. 65
    // seconds give "01:05" and 3725 give "1:02:05"; a negative value gives an empty text, and part
    // seconds are dropped.
    const qint64 ms = p_flagMilliseconds ? qint64(p_value) : qint64(p_value) * 1000;
    if (ms < 0)
        return QString();
    const qint64 seconds = ms / 1000;
    const QString minSec = QString("%1:%2")
                               .arg((seconds / 60) % 60, 2, 10, QChar('0'))
                               .arg(seconds % 60, 2, 10, QChar('0'));
    // Hours are never dropped, also past a day.
    if (ms < 3600000)
        return minSec;
    return QString("%1:%2").arg(seconds / 3600).arg(minSec);
}

// Unlike formatDuration, it does not pad the minutes when they come first: 65 gives "1:05", 3725
// gives "1:02:05". Expects zero or more.
QString formatDurationShort(int p_seconds)
{
    const int hours = p_seconds / 3600;
    const int minutes = (p_seconds % 3600) / 60;
    const QString secs = QStringLiteral("%1").arg(p_seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(secs);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secs);
}

QWidget *createLine(const QString &p_colour, int p_height)
{
    auto *line = new QWidget;
    line->setFixedHeight(p_height);
    line->setStyleSheet("background-color:" + p_colour + ";");
    return line;
}

QString elidedText(const QString &p_text, int p_width, const QFont &p_font)
{
    // Five pixels are kept free at the end. A width below 6 is used as it is, so a positive width
    // never shrinks to nothing: 6 becomes 1, 5 stays 5.
    const int width = p_width < 6 ? p_width : p_width - 5;
    // The metrics lay out the whole text: a text of megabytes would hold the window.
    return QFontMetrics(p_font).elidedText(OutsideText::cut(p_text), Qt::ElideRight, width);
}

void setElidedLabel(QLabel *p_label, const QString &p_text, int p_width)
{
    // The font of the style sheet is the label's only once it is polished.
    p_label->ensurePolished();
    OutsideText::setLabel(p_label, elidedText(p_text, p_width, p_label->font()));
}

void setElidedLabelWithTip(QLabel *p_label, const QString &p_text, int p_width)
{
    setElidedLabel(p_label, p_text, p_width);
    // A label that differs from p_text is taken as cut and gets the whole text as its tip.
    // Otherwise the tip is emptied, so a reused label does not keep an old one.
    OutsideText::setToolTip(p_label, p_label->text() == p_text ? QString() : p_text);
}

QPushButton *createImageButton(const QString &p_objectName, const QString &p_imagePath, QWidget *p_parent)
{
    auto *button = new QPushButton(p_parent);
    button->setObjectName(p_objectName);
    // The object name confines the rule to this button. The path must stand in the sheet exactly
    // as given, because swapStyleImage finds it there by its text.
    button->setStyleSheet("#" + p_objectName
                          + " { background-color:rgba(0,0,0,0); background-image: url('" + p_imagePath
                          + "'); background-repeat:no-repeat; background-position:center center; } ");
    return button;
}

QList<QPushButton *> createStarButtons(int p_count, QObject *p_receiver, const std::function<void(int)> &p_pressed)
{
    // Room round the picture for the keyboard's ring, clear of the star.
    const int side = 34;
    QList<QPushButton *> stars;
    for (int i = 0; i < p_count; ++i) {
        QPushButton *star = createImageButton(QStringLiteral("btn_star%1").arg(i + 1), uiUtilStarOff, nullptr);
        star->setFixedSize(side, side);
        star->setCursor(Qt::PointingHandCursor);
        // The star's number is copied into the handler and counts from 1, so the first button
        // reports 1. With p_receiver as context the connection ends when the receiver is
        // destroyed.
        QObject::connect(star, &QPushButton::clicked, p_receiver, [p_pressed, i] { p_pressed(i + 1); });
        stars << star;
    }
    return stars;
}

// Lights the first p_lit stars: of five with p_lit 3, indexes 0 to 2 go on and 3 and 4 go off. 0
// turns them all off, and a number above the count lights them all.
void showStars(const QList<QPushButton *> &p_stars, int p_lit)
{
    for (int i = 0; i < p_stars.size(); ++i)
        swapStyleImage(p_stars.at(i), i < p_lit, uiUtilStarOff, uiUtilStarOn);
}

// Call it after the button's own sheet is set, for a later setStyleSheet would drop the padding.
// The room is returned so that the caller can take it off its margins.
QMargins keepRingOffLabel(QAbstractButton *p_link)
{
    // Two pixels of ring and a clear gap beyond it; a label's letters come
    // nearer its line's top and bottom than its sides (Hangul fills the
    // line).
    const QMargins room(10, 4, 10, 4);
    const QString sheet = p_link->styleSheet();
    const QString rule = QStringLiteral("QAbstractButton { padding:%1px %2px; }").arg(room.top()).arg(room.left());
    // Bare declarations cannot be followed by a rule, so a sheet without a brace is wrapped first:
    // "color:red;" becomes "QAbstractButton { color:red; } QAbstractButton { padding:4px 10px; }".
    p_link->setStyleSheet(sheet.contains(QLatin1Char('{'))
                              ? sheet + QLatin1Char(' ') + rule
                              : QStringLiteral("QAbstractButton { %1 } ").arg(sheet) + rule);
    return room;
}

QWidget *createTitleRow(QLabel *p_title, QPushButton *p_button, const QMargins &p_margins)
{
    const QMargins room = keepRingOffLabel(p_button);
    auto *widget = new QWidget();
    auto *hl_title = new QHBoxLayout(widget);
    // The padding round the button counts towards the margins asked for: a right margin of 33
    // becomes 23, and the button's text still ends 33 from the edge. Margins smaller than the
    // padding stop at 0. The left one is kept whole because the title stands there.
    hl_title->setContentsMargins(p_margins.left(), qMax(0, p_margins.top() - room.top()),
                                 qMax(0, p_margins.right() - room.right()),
                                 qMax(0, p_margins.bottom() - room.bottom()));
    hl_title->addWidget(p_title);
    hl_title->addStretch(1);
    hl_title->addWidget(p_button);
    return widget;
}

QWidget *createNotice(QLabel *p_text, QPushButton *p_button, int p_spacing)
{
    auto *widget = new QWidget();
    auto *vl_notice = new QVBoxLayout(widget);
    vl_notice->setAlignment(Qt::AlignCenter);
    // An alignment keeps the text at its own size in the middle; without one the layout would
    // stretch it over the full width.
    vl_notice->addWidget(p_text, 0, Qt::AlignCenter);
    vl_notice->addSpacing(p_spacing);
    vl_notice->addWidget(p_button, 0, Qt::AlignCenter);
    return widget;
}

QPushButton *createRoundButton(const QString &p_text, const QString &p_style)
{
    auto *button = new QPushButton(p_text);
    // The shape radius below is half of this height of 40, so the two must change together.
    button->setFixedSize(140, 40);
    button->setStyleSheet(p_style);
    // A pill: the ring follows its rounded ends.
    FocusRingStyle::setShapeRadius(button, 20);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Replaces the widget's whole sheet. The leading dot matches QPushButton itself and not classes
// derived from it.
void setButtonImage(QWidget *p_button, const QString &p_imagePath)
{
    p_button->setStyleSheet(".QPushButton { background-color:rgba(0,0,0,0);background-image: url('" + p_imagePath
                            + "');background-repeat:no-repeat; background-position:center center; } ");
}

QWidget *createTitleWidget(const QString &p_title)
{
    auto *label = new QLabel(p_title);
    label->setStyleSheet("color:#E5E5E4;font-size:18px;font:bold;");

    auto *widget = new QWidget;
    widget->setObjectName("widget_title");
    widget->setContentsMargins(0, 0, 0, 0);
    // The ground is tied to the box by its name, and the label is made transparent so that it
    // shows through.
    widget->setStyleSheet("#widget_title { background-color:#333333; } QLabel { background-color:transparent; }");

    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(33, 15, 33, 15);
    row->setSpacing(0);
    row->addWidget(label);
    return widget;
}

QString readTextFile(const QString &p_path)
{
    QFile file(p_path);
    // A file that cannot be opened gives an empty text, just as an empty file does.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    // Must come before reading: Qt 5 would otherwise decode by the system's locale.
    stream.setCodec("UTF-8");
    return stream.readAll();
}

QPixmap loadPixmap(const QString &p_path)
{
    // A resource never changes while we run: it is read once and shared by
    // every caller. A file elsewhere is read each time.
    QPixmap pixmap;
    if (p_path.startsWith(QLatin1Char(':'))) {
        pixmap = ResourcePixmap::get(p_path);
    } else {
        QImage image;
        if (image.load(p_path))
            pixmap = QPixmap::fromImage(image);
    }
    if (!pixmap.isNull())
        return pixmap;
    // The path is shown as its characters.
    QMessageBox box(QMessageBox::Information, "Image load Error",
                    "Image load Error[Common]...Retry.. (p_url :" + OutsideText::cut(p_path), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // Blocks in an event loop of its own until the box is closed, so other events can reach the
    // program before the caller gets its null pixmap.
    box.exec();
    return QPixmap();
}

QLabel *createImageLabel(const QString &p_path, QWidget *p_parent)
{
    const QPixmap pixmap = loadPixmap(p_path);
    auto *label = new QLabel(p_parent);
    // A failed load still gives a label, without a picture and sized 0 by 0.
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
    return label;
}

bool fileExists(const QString &p_path)
{
    const QFileInfo info(p_path);
    // A folder of that name answers false.
    return info.exists() && info.isFile();
}

void setStyleSheetIfChanged(QWidget *p_widget, const QString &p_style)
{
    // Qt works out the styling again even for an identical sheet, so the comparison spares that.
    if (p_widget->styleSheet() != p_style)
        p_widget->setStyleSheet(p_style);
}

void showHoverLayer(QWidget *p_layer, bool p_flagShow)
{
    p_layer->setVisible(p_flagShow);
    // Siblings created later lie above the layer until it is raised.
    if (p_flagShow)
        p_layer->raise();
}

// Replaces one path by the other in the sheet's text. A widget already in the wanted state has
// nothing to replace, so its sheet is not set again. Neither path may contain the other, or a
// repeated call would replace inside its own result.
void swapStyleImage(QWidget *p_widget, bool p_flagOn, const QString &p_off, const QString &p_on)
{
    QString style = p_widget->styleSheet();
    if (p_flagOn)
        style.replace(p_off, p_on);
    else
        style.replace(p_on, p_off);
    setStyleSheetIfChanged(p_widget, style);
}

QPixmap downloadedThumbnail(const FileDownloader &p_downloader, int p_size)
{
    QImage image;
    // The data is read only once the download has succeeded. A failure, or data that is no
    // picture, gives a null pixmap and no message box, unlike loadPixmap.
    if (!p_downloader.isSucceeded() || !image.loadFromData(p_downloader.downloadedData()))
        return QPixmap();
    return QPixmap::fromImage(image.scaled(p_size, p_size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QString scrollBarStyle()
{
    // The radius of 4 is half the bar's 8 pixels and rounds the handle's ends; the minimum of 40
    // keeps the handle large enough to grab in a long list. Arrows and page areas are blanked so
    // that the handle alone is seen.
    return QStringLiteral(
        "QScrollBar:vertical { background:transparent;border:none;width:8px;margin:0px; } "
        "QScrollBar:horizontal { background:transparent;border:none;height:8px;margin:0px; } "
        "QScrollBar::handle:vertical { background:#4D4D4D;border:none;border-radius:4px;min-height:40px; } "
        "QScrollBar::handle:horizontal { background:#4D4D4D;border:none;border-radius:4px;min-width:40px; } "
        "QScrollBar::handle:hover { background:#777777; } "
        "QScrollBar::add-line, QScrollBar::sub-line { border:none;background:none;width:0px;height:0px; } "
        "QScrollBar::add-page, QScrollBar::sub-page { background:none; }");
}

namespace {

// A line edit's keyboard mark: a gold border of its own box. A widget's own
// sheet wins over the application's whatever the rules' order, so a field
// that sets its own border takes this rule into its own sheet.
QString fieldMarkRule()
{
    return QStringLiteral(" QLineEdit[%1=\"true\"] { border:2px solid #B18658; }")
        .arg(QLatin1String(KeyboardFocusMark::propertyName));
}

} // namespace

QString applicationStyle()
{
    // Tooltips in the application's dark look: a tooltip takes the sheets of
    // the widget it tells of, and a label's white text on Qt's pale yellow
    // ground is barely readable. A styled slider or line edit draws no focus
    // frame at all: its keyboard mark is a border of its own box, in the
    // shape its own sheet gives it (FocusRingStyle rings the buttons), and a
    // line edit's caret shows where the keys go.
    return scrollBarStyle()
           + QStringLiteral(" QSlider[%1=\"true\"] { border:2px solid #B18658; border-radius:4px; }")
                 .arg(QLatin1String(KeyboardFocusMark::propertyName))
           + fieldMarkRule()
           + QStringLiteral(" QToolTip { color:#E6E6E6; background-color:#333333; border:1px solid #4D4D4D; "
                            "padding:4px; }");
}

void applyApplicationStyle(QApplication *p_app)
{
    // The style first: a sheet lies over the style it finds.
    if (!p_app->styleSheet().isEmpty())
        p_app->setStyleSheet(QString());
    // While a sheet is set, QApplication::style() is Qt's own wrapper and the cast would miss a
    // FocusRingStyle beneath it, which is why the sheet is emptied above. A second call then keeps
    // the style already there. The application owns the new style.
    if (!qobject_cast<FocusRingStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusRingStyle());
    p_app->setStyleSheet(applicationStyle());
    KeyboardFocusMark::install(p_app);
    FocusFollower::install(p_app);
}

void styleScrollBars(QAbstractScrollArea *p_area)
{
    // Set on the bars themselves, these rules win over the sheets of the area and its ancestors.
    p_area->verticalScrollBar()->setStyleSheet(scrollBarStyle());
    p_area->horizontalScrollBar()->setStyleSheet(scrollBarStyle());
}

QRect freeAreaNear(const QWidget *p_near)
{
    // Without a widget, or one that has a screen, the primary screen is used; with no screen at
    // all the rectangle is empty.
    const QScreen *shown = p_near && p_near->screen() ? p_near->screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect();
}

int heightWithinScreen(const QWidget *p_near, int p_height)
{
    const QRect area = freeAreaNear(p_near);
    // An empty area gives nothing to measure against, so the height passes unchanged. Otherwise
    // 1200 on a screen with 1040 free becomes 1040.
    return area.isEmpty() ? p_height : qMin(p_height, area.height());
}

void styleInputField(QLineEdit *p_field, const QString &p_style)
{
    // p_style lands inside the braces, so it must be plain declarations ending in a semicolon. The
    // white after it overrides a colour it sets, and the grey rule shows while the text is empty.
    p_field->setStyleSheet(QStringLiteral("QLineEdit{%1color:#FFFFFF;} QLineEdit[text=\"\"]{color:#777777;}").arg(p_style)
                           + fieldMarkRule());
    // The empty-text rule is matched only when the style is applied again.
    QObject::connect(p_field, &QLineEdit::textChanged, p_field, [p_field] {
        p_field->style()->unpolish(p_field);
        p_field->style()->polish(p_field);
    });
}

QPushButton *createPlayButton(const QString &p_text, const QString &p_iconPath)
{
    const QPixmap icon = loadPixmap(p_iconPath);
    auto *button = new QPushButton(QIcon(icon), p_text);
    // Without this the icon would be drawn at the style's default size instead of the picture's
    // own.
    button->setIconSize(icon.size());
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;font-size:16px;color:#FFFFFF;"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Both out-pointers must be valid, as they are written before anything else. The returned widget
// owns the two buttons through its layout.
QWidget *createPlayButtonRow(const QString &p_playAllText, const QString &p_shuffleText, QPushButton **p_playAll,
                             QPushButton **p_shuffle, const PlayRowLayout &p_layout)
{
    *p_playAll = createPlayButton(p_playAllText, QStringLiteral(":/images/icon_list_allplay.png"));
    *p_shuffle = createPlayButton(p_shuffleText, QStringLiteral(":/images/icon_list_shuffle.png"));
    auto *widget_buttons = new QWidget();
    auto *hl_buttons = new QHBoxLayout(widget_buttons);
    hl_buttons->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hl_buttons->setSpacing(0);
    hl_buttons->setContentsMargins(p_layout.margins);
    // Added to the left margin, before the first button: a margin of 20 and a leading of 10 start
    // it at 30.
    hl_buttons->addSpacing(p_layout.leading);
    hl_buttons->addWidget(*p_playAll);
    hl_buttons->addSpacing(p_layout.spacing);
    hl_buttons->addWidget(*p_shuffle);
    return widget_buttons;
}

QPixmap roundedCover(const QPixmap &p_picture, int p_size, qreal p_radius, bool p_flagOutline)
{
    const QPixmap scaled = p_picture.scaled(p_size, p_size, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPixmap rounded(p_size, p_size);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the outline, drawRoundedRect also strokes the edge with the painter's default pen, a
    // thin black line; fillPath fills the shape and draws no edge.
    if (p_flagOutline) {
        painter.setBrush(QBrush(scaled));
        painter.drawRoundedRect(0, 0, p_size, p_size, p_radius, p_radius, Qt::AbsoluteSize);
    } else {
        QPainterPath path;
        path.addRoundedRect(0, 0, p_size, p_size, p_radius, p_radius);
        painter.fillPath(path, QBrush(scaled));
    }
    // The painter has to let go of the pixmap before it is handed out.
    painter.end();
    return rounded;
}

} // namespace UiUtil
