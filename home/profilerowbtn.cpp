/*
 * Shows a member's avatar, name and an open/close arrow in one clickable row. setData() stores the
 * name and fetches the picture, which arrives later through a callback and is cut to a circle. The
 * open state lives here but is not flipped by a click: the owner listens to clicked() and calls
 * toggleOpened(). Which arrow is seen depends on that state and on whether the text part is
 * visible at all.
 */
#include "home/profilerowbtn.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "widget/coverfetcher.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const int AVATAR_SIZE = 30;

QPixmap roundAvatar(const QImage &p_image)
{
    QPixmap pixmap(AVATAR_SIZE, AVATAR_SIZE);
    // A new pixmap has undefined content, so without this fill the corners outside the circle
    // could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // A corner radius of half the side, 15 of 30, turns the square into a circle.
    path.addRoundedRect(0, 0, AVATAR_SIZE, AVATAR_SIZE, AVATAR_SIZE / 2, AVATAR_SIZE / 2);
    painter.setClipPath(path);
    // The aspect ratio is ignored so that the circle is always filled; a 60x30 picture is squeezed
    // to 30x30.
    painter.drawImage(0, 0, p_image.scaled(AVATAR_SIZE, AVATAR_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return pixmap;
}

} // namespace

ProfileRowBtn::ProfileRowBtn(QWidget *parent)
    : QPushButton(parent)
    , covers(new CoverFetcher(this))
{
    setFixedHeight(60);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet("background-color:transparent;");

    lb_avatar = new QLabel();
    lb_avatar->setFixedSize(AVATAR_SIZE, AVATAR_SIZE);
    // Shown until a picture has loaded, and kept when none does.
    lb_avatar->setPixmap(QPixmap(":images/profile_def_30.png"));
    lb_name = new QLabel();
    lb_name->setStyleSheet("font-size:14px;color:#E5E5E4;font:bold;");
    // The row gives the name what is left; a long one is elided, never
    // pushing the arrow out of the menu.
    lb_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Its width changes with the row and with the arrows shown beside it.
    lb_name->installEventFilter(this);
    // Both arrows sit in the layout and at most one is visible, so they appear in the same place.
    // The row starts closed, hence the hidden close arrow.
    btn_open = createArrowButton("btn_open", ":/images/icon_open_w_30.png", "open");
    btn_close = createArrowButton("btn_close", ":/images/icon_hide_w_30.png", "hide");
    btn_close->hide();

    auto *hl_row = new QHBoxLayout(this);
    hl_row->setContentsMargins(25, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->setAlignment(Qt::AlignLeft);
    hl_row->addWidget(lb_avatar);
    hl_row->addSpacing(10);
    hl_row->addWidget(lb_name, 1);
    hl_row->addWidget(btn_open);
    hl_row->addWidget(btn_close);
    hl_row->addSpacing(5);
}

QPushButton *ProfileRowBtn::createArrowButton(const QString &p_objectName, const QString &p_imagePath,
                                              const QString &p_arrowType)
{
    QPushButton *button = UiUtil::createImageButton(p_objectName, p_imagePath, this);
    button->setProperty("arrowType", p_arrowType);
    button->setFixedSize(30, 30);
    button->setCursor(Qt::PointingHandCursor);
    // A child button keeps the mouse click for itself, so it is passed on as the row's own
    // clicked(). Listeners need to connect to the row alone.
    connect(button, &QPushButton::clicked, this, &ProfileRowBtn::clicked);
    return button;
}

bool ProfileRowBtn::isWideWindow()
{
    // The limit itself counts as narrow: 1200 gives false, 1201 gives true.
    return global.windowGeometry.width > 1200;
}

void ProfileRowBtn::setData(QJsonObject p_data)
{
    // A record without a user name clears the old one, so a reused row does not show the former
    // member's name.
    name = p_data.contains("username") ? JsonUtil::getString(p_data, "username") : QString();
    showName();

    const QString imageUrl = JsonUtil::getString(p_data, "main_profileimg");
    if (!imageUrl.isEmpty()) {
        covers->fetch(QUrl(imageUrl), [this](const QImage &p_image) { slot_loadImageMainProfile(p_image); });
    } else {
        covers->drop(0);
        // The label may still hold the picture of an earlier profile, so the default is put back.
        lb_avatar->setPixmap(QPixmap(":images/profile_def_30.png"));
    }
    setTextInfoVisible(isWideWindow());
}

bool ProfileRowBtn::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == lb_name && p_event->type() == QEvent::Resize)
        showName();
    return QPushButton::eventFilter(p_watched, p_event);
}

void ProfileRowBtn::showName()
{
    // Until the layout gives the label its width, it has none to fit.
    if (!lb_name->testAttribute(Qt::WA_Resized)) {
        OutsideText::setLabel(lb_name, name);
        return;
    }
    // Always cut from the full name rather than from the label's text, so a label that has grown
    // gets its letters back.
    UiUtil::setElidedLabel(lb_name, name, lb_name->width());
}

void ProfileRowBtn::slot_loadImageMainProfile(const QImage &p_image)
{
    lb_avatar->setPixmap(roundAvatar(p_image));
}

// Sets the arrows without regard to the window width; a caller that hides the text part must call
// setTextInfoVisible() afterwards.
void ProfileRowBtn::toggleOpened()
{
    flagOpened = !flagOpened;
    btn_close->setVisible(flagOpened);
    btn_open->setVisible(!flagOpened);
}

// Hiding leaves flagOpened alone, so showing the row again brings back the right arrow: an open
// row gets the close arrow, a closed one the open arrow.
void ProfileRowBtn::setTextInfoVisible(bool p_flagVisible)
{
    lb_name->setVisible(p_flagVisible);
    btn_close->setVisible(p_flagVisible && flagOpened);
    btn_open->setVisible(p_flagVisible && !flagOpened);
}
