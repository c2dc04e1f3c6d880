#pragma once
// Shared builders of the user interface: image buttons and labels styled
// through style sheets, titles, separators, text elision, duration texts and
// emptying layouts. Stateless.
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class FileDownloader;
class QAbstractButton;
class QAbstractScrollArea;
class QApplication;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QScrollArea;
class QWidget;

namespace UiUtil {

// Fills p_page with one borderless vertical scroll area, no margins, holding
// p_content; the scroll bar stays hidden (pages scroll by the wheel).
QScrollArea *fillWithScrollArea(QWidget *p_page, QWidget *p_content);

void clearLayout(QLayout *p_layout);
void clearLayoutDeep(QLayout *p_layout);

QString formatDuration(int p_value, bool p_flagMilliseconds);
// Seconds as "m:ss", or "h:mm:ss" from one hour on.
QString formatDurationShort(int p_seconds);

QWidget *createLine(const QString &p_colour, int p_height);
QString elidedText(const QString &p_text, int p_width, const QFont &p_font);
// p_label shows p_text, an outside text, cut at the right to fit p_width in
// the font of its style sheet.
void setElidedLabel(QLabel *p_label, const QString &p_text, int p_width);
// The same, with the whole text as the label's tooltip where it was cut.
void setElidedLabelWithTip(QLabel *p_label, const QString &p_text, int p_width);

QPushButton *createImageButton(const QString &p_objectName, const QString &p_imagePath, QWidget *p_parent);
// The p_count stars of a rating, as buttons like a track row's heart: Tab
// reaches each, Space presses it, the style rings it. p_pressed hears the
// press of star n (1 to p_count).
QList<QPushButton *> createStarButtons(int p_count, QObject *p_receiver, const std::function<void(int)> &p_pressed);
// Lights the first p_lit of p_stars.
void showStars(const QList<QPushButton *> &p_stars, int p_lit);
void setButtonImage(QWidget *p_button, const QString &p_imagePath);
QWidget *createTitleWidget(const QString &p_title);
// A text link (a label and nothing round it) made room for the keyboard's
// ring, which would otherwise sit on its letters: padding on every side of
// its label. The room it takes, for a layout to take off its margins.
QMargins keepRingOffLabel(QAbstractButton *p_link);
// A section's title row: p_title at the left, p_button at the right, the
// row's margins p_margins (the button's label ends where they say).
QWidget *createTitleRow(QLabel *p_title, QPushButton *p_button, const QMargins &p_margins);
// A notice: p_text above p_button, both centred, p_spacing apart.
QWidget *createNotice(QLabel *p_text, QPushButton *p_button, int p_spacing);
// The 140 by 40 rounded text button of the dialogs.
QPushButton *createRoundButton(const QString &p_text, const QString &p_style);

// One button of the "Play all" / "Shuffle play" row: its picture at full
// size beside white 16-pixel text, nothing drawn behind or around it (a
// style-sheet background without a border leaves the platform's bevel,
// drawn as a black box on the dark pages), pointing-hand cursor.
QPushButton *createPlayButton(const QString &p_text, const QString &p_iconPath);

// Where the row puts its two buttons: the row's margins, the space before
// the first button and between the two. Left-aligned, vertically centred.
struct PlayRowLayout {
    QMargins margins = QMargins(0, 10, 0, 10);
    int leading = 0;
    int spacing = 30;
};

// The "Play all" and "Shuffle play" row above a track or file list: the two
// buttons of createPlayButton with ":/images/icon_list_allplay.png" and
// ":/images/icon_list_shuffle.png". The buttons come back through p_playAll
// and p_shuffle for the caller to connect.
QWidget *createPlayButtonRow(const QString &p_playAllText, const QString &p_shuffleText, QPushButton **p_playAll,
                             QPushButton **p_shuffle, const PlayRowLayout &p_layout = PlayRowLayout());

// The one look of every list's and grid's scroll bars: a slim rounded
// handle on a clear groove, no arrows. A list's own style sheet ("border:none;
// background-color:…") would otherwise reach its bars and leave the
// platform's bevelled bar.
QString scrollBarStyle();
// The application's own style sheet: those bars, readable tooltips, and
// the keyboard's mark on sliders and line edits.
QString applicationStyle();
// Gives p_app that style sheet over the style that draws the keyboard's
// focus mark (FocusRingStyle), and the filter that tells it where the
// keyboard's focus is (KeyboardFocusMark), and the one that brings it
// into view in every scroll area (FocusFollower).
void applyApplicationStyle(QApplication *p_app);
// Gives both scroll bars of p_area that look.
void styleScrollBars(QAbstractScrollArea *p_area);

// What the screen of p_near (or the primary screen) leaves free of task
// bars; empty without a screen.
QRect freeAreaNear(const QWidget *p_near);
// p_height, or less where that free area has less room, so that a dialog's
// buttons stay within reach.
int heightWithinScreen(const QWidget *p_near, int p_height);
// A text field in p_style whose typed text is white and whose empty field
// shows its placeholder in grey, so the two are never mistaken.
void styleInputField(QLineEdit *p_field, const QString &p_style);

// The picture at p_path, a resource's read once and shared; a message box
// and a null pixmap where there is none.
QPixmap loadPixmap(const QString &p_path);
// The whole UTF-8 text of a file or resource; empty when it cannot be opened.
QString readTextFile(const QString &p_path);
QLabel *createImageLabel(const QString &p_path, QWidget *p_parent);
bool fileExists(const QString &p_path);

// Sets the style sheet only when its text changes: each set repolishes.
void setStyleSheetIfChanged(QWidget *p_widget, const QString &p_style);
// A tile's hover layer: shown above the picture, or hidden; the
// pointer over it is the tile's to set.
void showHoverLayer(QWidget *p_layer, bool p_flagShow);
// States live as picture paths in the style sheet text: shows p_on there when
// p_flagOn, else p_off.
void swapStyleImage(QWidget *p_widget, bool p_flagOn, const QString &p_off, const QString &p_on);

// What a finished download brought as a list row's thumbnail: p_size by
// p_size, aspect ignored, fast. Null when the fetch failed or its bytes
// are no picture (the row keeps its default then).
QPixmap downloadedThumbnail(const FileDownloader &p_downloader, int p_size);
// A page cover: p_picture scaled into p_size by p_size (aspect kept, fast)
// and painted, antialiased, into a rounded square of corner radius p_radius
// on a transparent ground (half the side gives a circle); with
// p_flagOutline the painter's default outline is drawn round it.
QPixmap roundedCover(const QPixmap &p_picture, int p_size, qreal p_radius, bool p_flagOutline = false);

} // namespace UiUtil
