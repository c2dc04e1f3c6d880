/*
 * Builds one person's row with buttons chosen by the row type, fills it from a JSON entry and
 * turns a press into a friend request. setData keeps the full name and introduction, and showTexts
 * cuts them to the labels' widths again at each resize. A press goes through sendAction, which
 * locks the buttons and posts the name, and the answer comes back to slot_responseHttp, which
 * unlocks them and picks the message. setData has to run before a press, since the stored name is
 * what the request is about.
 */
#include "setting/friendprofileitem.h"

#include "core/networkhttp.h"
#include "setting/friendapi.h"
#include "widget/coverfetcher.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const int PROFILEITEM_PICTURE = 60;
// Two pixels more than the picture: centred in the same cell, the outline stands out by 1 px on
// each side.
const int PROFILEITEM_OUTLINE = 62;
const int PROFILEITEM_BUTTON_WIDTH = 74;
const int PROFILEITEM_BUTTON_HEIGHT = 34;
// Room beside a caption inside the rounded border.
const int PROFILEITEM_BUTTON_PADDING = 28;

const int PROFILEITEM_HTTP_REQUEST_CANCEL = 93;
const int PROFILEITEM_HTTP_REQUEST = 94;
const int PROFILEITEM_HTTP_ACCEPT = 95;
const int PROFILEITEM_HTTP_DENY = 96;
const int PROFILEITEM_HTTP_DELETE = 97;

// The radius of 17 is half the 34 px button height and gives round ends. addButton hands the same
// radius and hover colour to FocusRingStyle, so change them together. The border line is tied to
// the object name, which keeps it off the labels.
const QString PROFILEITEM_STYLE = QStringLiteral(
    "#widget_friendProfileItem { border-bottom:1px solid #2A2A2A; } "
    "QPushButton { font-size:15px;color:#E6E6E6;border:2px solid #666666;border-radius:17px; } "
    "QPushButton:hover { border:2px solid #B18658;background-color:#B18658;color:#FFFFFF; } ");

} // namespace

// The type must be set before setUIControl runs, as the buttons are chosen there once and not
// changed later.
FriendProfileItem::FriendProfileItem(int type, QWidget *parent)
    : QWidget(parent)
    , type(type)
    , covers(new CoverFetcher(this))
{
    setFixedHeight(ROW_HEIGHT);
    setUIControl();
}

void FriendProfileItem::setUIControl()
{
    lb_image = new QLabel();
    lb_image->setObjectName(QStringLiteral("lb_image"));
    lb_image->setFixedSize(PROFILEITEM_PICTURE, PROFILEITEM_PICTURE);
    lb_outline = new QLabel();
    lb_outline->setFixedSize(PROFILEITEM_OUTLINE, PROFILEITEM_OUTLINE);
    auto *gl_picture = new QGridLayout();
    gl_picture->setContentsMargins(0, 0, 0, 0);
    gl_picture->setSpacing(0);
    gl_picture->addWidget(lb_image, 0, 0, Qt::AlignCenter);
    gl_picture->addWidget(lb_outline, 0, 0, Qt::AlignCenter);

    lb_name = new QLabel();
    lb_name->setObjectName(QStringLiteral("lb_name"));
    lb_name->setStyleSheet(QStringLiteral("font-size:18px;color:#E6E6E6;"));
    lb_bio = new QLabel();
    lb_bio->setObjectName(QStringLiteral("lb_bio"));
    lb_bio->setStyleSheet(QStringLiteral("font-size:14px;color:#999999;"));
    // Long names and introductions are shortened, never pushing the buttons
    // out; each again whenever its label gets its width, which the row's own
    // size does not tell (the row is laid out before its labels are).
    for (QLabel *label : {lb_name, lb_bio}) {
        // Ignored takes the text's own width out of the layout, so setting a shortened text does
        // not resize the label and call showTexts again.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->installEventFilter(this);
    }
    auto *vl_text = new QVBoxLayout();
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setSpacing(0);
    vl_text->addStretch(1);
    vl_text->addWidget(lb_name);
    vl_text->addWidget(lb_bio);
    vl_text->addStretch(1);

    auto *widget_row = new QWidget();
    widget_row->setObjectName(QStringLiteral("widget_friendProfileItem"));
    widget_row->setStyleSheet(PROFILEITEM_STYLE);
    auto *hl_row = new QHBoxLayout(widget_row);
    hl_row->setContentsMargins(33, 10, 50, 10);
    hl_row->setSpacing(0);
    hl_row->addLayout(gl_picture);
    hl_row->addSpacing(15);
    hl_row->addLayout(vl_text, 1);
    // Both labels lie in one grid cell, so the outline has to be on top or the picture would cover
    // part of it.
    lb_outline->raise();

    switch (type) {
    case Type_Friend:
        addButton(hl_row, tr("Unconnect"), &FriendProfileItem::slot_clickedUnConnect);
        break;
    case Type_Received:
        addButton(hl_row, tr("Reject"), &FriendProfileItem::slot_clickedReject);
        hl_row->addSpacing(22);
        addButton(hl_row, tr("Accept"), &FriendProfileItem::slot_clickedAccept);
        break;
    case Type_Sent:
        addButton(hl_row, tr("Cancel"), &FriendProfileItem::slot_clickedCancel);
        break;
    case Type_Stranger:
        addButton(hl_row, tr("Request"), &FriendProfileItem::slot_clickedRequest);
        break;
    default:
        break;
    }

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_row);
}

QPushButton *FriendProfileItem::addButton(QHBoxLayout *p_box, const QString &p_text,
                                          void (FriendProfileItem::*p_slot)())
{
    // Created as a child of the row widget, which already has its style sheet; without that parent
    // ensurePolished would give the caption another font and a wrong width.
    auto *button = new QPushButton(p_text, p_box->parentWidget());
    button->setCursor(Qt::PointingHandCursor);
    // The row's style gives the caption its size; a longer caption (or a
    // translation) widens the button instead of being cut.
    button->ensurePolished();
    // A caption 40 px wide gives 40 + 28 = 68, so the button keeps the minimum of 74; one of 60 px
    // gives 88.
    const int captionWidth = button->fontMetrics().horizontalAdvance(p_text) + PROFILEITEM_BUTTON_PADDING;
    button->setFixedSize(qMax(PROFILEITEM_BUTTON_WIDTH, captionWidth), PROFILEITEM_BUTTON_HEIGHT);
    FocusRingStyle::setShapeRadius(button, 17);
    FocusRingStyle::setHoverGround(button, QColor(0xB1, 0x86, 0x58));
    connect(button, &QPushButton::clicked, this, p_slot);
    p_box->addWidget(button);
    buttons << button;
    return button;
}

void FriendProfileItem::setData(QJsonObject p_entry)
{
    // Received and sent entries name the other person under their own key; "username" is the
    // fallback when that key is absent. The choice matters beyond the label, as sendAction posts
    // this name.
    name = p_entry.value("username").toString();
    const QString nameKey = type == Type_Received ? QStringLiteral("stranger")
                            : type == Type_Sent   ? QStringLiteral("friendname")
                                                  : QString();
    if (!nameKey.isEmpty() && p_entry.contains(nameKey))
        name = p_entry.value(nameKey).toString();
    bio = p_entry.value("bio").toString();
    lb_bio->setVisible(!bio.isEmpty());
    // Needed here too: a row already laid out gets no resize when only its texts change.
    showTexts();

    // The default picture goes in first, so a row filled a second time does not keep the former
    // person's, and it stays when the entry has none.
    lb_image->setPixmap(UiUtil::loadPixmap(QStringLiteral(":/images/setting/LV_VIP_image_2.png")));
    lb_outline->setPixmap(UiUtil::loadPixmap(QStringLiteral(":/images/setting/LV_VIP_outline_2.png")));
    const QString picture = p_entry.value("main_profileimg").toString();
    if (picture.isEmpty())
        covers->dropAll();
    else
        covers->fetch(QUrl(picture), [this](const QImage &p_image) { slot_loadImageMainProfile(p_image); });
}

void FriendProfileItem::showTexts()
{
    OutsideText::setLabel(lb_name, UiUtil::elidedText(name, lb_name->width(), lb_name->font()));
    OutsideText::setLabel(lb_bio, UiUtil::elidedText(bio, lb_bio->width(), lb_bio->font()));
}

bool FriendProfileItem::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() == QEvent::Resize && (p_watched == lb_name || p_watched == lb_bio))
        showTexts();
    return QWidget::eventFilter(p_watched, p_event);
}

void FriendProfileItem::slot_loadImageMainProfile(const QImage &p_image)
{
    // The picture is squeezed to a square, not cropped; a radius of 60 / 2 = 30 then makes it a
    // circle.
    const QPixmap scaled = QPixmap::fromImage(
        p_image.scaled(PROFILEITEM_PICTURE, PROFILEITEM_PICTURE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    lb_image->setPixmap(UiUtil::roundedCover(scaled, PROFILEITEM_PICTURE, PROFILEITEM_PICTURE / 2));
}

void FriendProfileItem::sendAction(int p_id, const QString &p_path)
{
    // One change at a time: a second press would only be refused.
    for (QPushButton *button : qAsConst(buttons))
        button->setEnabled(false);
    // The request is the row's child: a row dropped with its list takes its
    // answer with it.
    NetworkHttp *http = NetworkHttp::create(this, [this](const HttpResult &p_result) {
        slot_responseHttp(p_result.id, p_result.json);
    });
    FriendApi::post(http, p_id, p_path, FriendApi::memberForm(QStringLiteral("friendname"), name));
}

void FriendProfileItem::slot_clickedUnConnect()
{
    sendAction(PROFILEITEM_HTTP_DELETE, FriendApi::path_delete);
}

void FriendProfileItem::slot_clickedReject()
{
    sendAction(PROFILEITEM_HTTP_DENY, FriendApi::path_deny);
}

void FriendProfileItem::slot_clickedAccept()
{
    sendAction(PROFILEITEM_HTTP_ACCEPT, FriendApi::path_accept);
}

void FriendProfileItem::slot_clickedCancel()
{
    sendAction(PROFILEITEM_HTTP_REQUEST_CANCEL, FriendApi::path_requestCancel);
}

void FriendProfileItem::slot_clickedRequest()
{
    sendAction(PROFILEITEM_HTTP_REQUEST, FriendApi::path_request);
}

void FriendProfileItem::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Unlocked before the answer is looked at, so a failed change can be tried again.
    for (QPushButton *button : qAsConst(buttons))
        button->setEnabled(true);
    // A sent request is judged by its own flag and may bring its own text, and the row stays. A
    // missing flag counts as false and shows nothing.
    if (p_id == PROFILEITEM_HTTP_REQUEST) {
        if (!p_jsonObject.value("flagOk").toBool())
            return;
        const QString message = p_jsonObject.value("msg").toString();
        ToastMsg::show(this, QString(), message.isEmpty() ? tr("Friend Request sent.") : message);
        return;
    }
    QString message;
    switch (p_id) {
    case PROFILEITEM_HTTP_REQUEST_CANCEL:
        message = tr("Friend Request canceled.");
        break;
    case PROFILEITEM_HTTP_ACCEPT:
        message = tr("The person has accepted your friend request.");
        break;
    case PROFILEITEM_HTTP_DENY:
        message = tr("The person has denied your friend request.");
        break;
    case PROFILEITEM_HTTP_DELETE:
        message = tr("You have canceled a friend.");
        break;
    default:
        return;
    }
    // A reply without this status, an empty one included, leaves the row as it is and shows no
    // message.
    if (p_jsonObject.value("status").toString() != QLatin1String("OK"))
        return;
    ToastMsg::show(this, QString(), message);
    // Kept last, as the receiver may remove this row.
    emit signal_removeItem();
}
