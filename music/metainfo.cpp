/*
 * Fills one page with the tags of a single track. setData() empties everything kept for the
 * previous track, takes the title and id from the first item, then starts two independent loads:
 * the cover through coverFetcher and the other tags through requestMetaInfo(). Text lands in the
 * string members first, and showFields() copies those members into the line edits; nothing reads
 * the edits back. That one-way path lets slot_changedModeView() discard typing by showing the
 * members again. Both loads can be outrun by the next setData(), which drops whatever is still
 * under way.
 */
#include "music/metainfo.h"

#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "music/musiclibraryquery.h"
#include "widget/clickablelabel.h"
#include "widget/coverfetcher.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Sent with the request and compared again in slot_responseHttp(), which ignores a reply carrying
// another id.
const int HTTP_META_INFO = 99;
const int META_COVER_SIDE = 300;
const QString META_IMG_DEFAULT = QStringLiteral(":/images/def_mus_300.png");
const QString META_STYLE_VIEW = QStringLiteral(
    "font-size:20px;color:#FFFFFF;border:1px solid #4D4D4D;background-color:transparent;border-radius:2px;");
const QString META_STYLE_EDIT = QStringLiteral(
    "font-size:20px;color:#FFFFFF;border:1px solid #4D4D4D;background-color:#333333;border-radius:2px;");
const QString META_STYLE_BUTTON =
    QStringLiteral("font-size:18px;color:#FFFFFF;background-color:#B18658;border-radius:20px;");

// The button comes back without a parent; adding it to a layout in setupUI() hands it to the
// page's content widget.
QPushButton *metaButton(const QString &p_text, const QSize &p_size, const QString &p_style, const QString &p_name)
{
    auto *btn = new QPushButton(p_text);
    btn->setObjectName(p_name);
    btn->setFixedSize(p_size);
    btn->setStyleSheet(p_style);
    // Half the height matches the border-radius in the style sheets: a 40 px button gets a ring
    // radius of 20. A change of height needs both changed.
    FocusRingStyle::setShapeRadius(btn, p_size.height() / 2);
    btn->setCursor(Qt::PointingHandCursor);
    return btn;
}

} // namespace

MetaInfo::MetaInfo(QWidget *parent)
    : QWidget(parent)
{
    // The order matters: createCover(), called from setupUI(), puts pixmap_default on the label,
    // and slot_changedModeView() uses the fields, overlay and buttons that setupUI() creates.
    pixmap_default = UiUtil::loadPixmap(META_IMG_DEFAULT);
    coverFetcher = new CoverFetcher(this);
    setupUI();
    slot_changedModeView();
}

void MetaInfo::setupUI()
{
    auto *form = new QFormLayout();
    form->setContentsMargins(33, 40, 33, 40);
    form->setVerticalSpacing(15);
    form->setHorizontalSpacing(30);
    form->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    le_album = addField(form, tr("Album name"), QStringLiteral("le_album"));
    le_title = addField(form, tr("title"), QStringLiteral("le_title"));
    le_artist = addField(form, tr("artist"), QStringLiteral("le_artist"));
    le_genre = addField(form, tr("genre"), QStringLiteral("le_genre"));
    le_composer = addField(form, tr("composer"), QStringLiteral("le_composer"));

    btn_edit = metaButton(tr("Meta information editing"), QSize(210, 40), META_STYLE_BUTTON,
                          QStringLiteral("btn_metaEdit"));
    btn_save = metaButton(tr("Save"), QSize(140, 40), META_STYLE_BUTTON, QStringLiteral("btn_metaSave"));
    btn_cancel = metaButton(tr("Cancel"), QSize(140, 40),
                            QStringLiteral("font-size:18px;color:#777777;background-color:transparent;"
                                           "border-radius:20px;border:1px solid #777777;"),
                            QStringLiteral("btn_metaCancel"));
    connect(btn_edit, &QPushButton::clicked, this, &MetaInfo::slot_changedModeEdit);
    connect(btn_save, &QPushButton::clicked, this, &MetaInfo::slot_saveInfo);
    connect(btn_cancel, &QPushButton::clicked, this, &MetaInfo::slot_changedModeView);

    auto *hl_buttons = new QHBoxLayout();
    hl_buttons->setAlignment(Qt::AlignCenter);
    hl_buttons->addWidget(btn_save);
    hl_buttons->addSpacing(30);
    hl_buttons->addWidget(btn_cancel);

    auto *widget_content = new QWidget();
    auto *vl_content = new QVBoxLayout(widget_content);
    vl_content->setContentsMargins(0, 10, 0, 0);
    vl_content->setSpacing(0);
    vl_content->addWidget(createCover(), 0, Qt::AlignHCenter);
    vl_content->addLayout(form);
    vl_content->addWidget(btn_edit, 0, Qt::AlignHCenter);
    vl_content->addLayout(hl_buttons);
    vl_content->addStretch(1);

    UiUtil::fillWithScrollArea(this, widget_content);
}

QWidget *MetaInfo::createCover()
{
    lb_cover = new QLabel();
    lb_cover->setObjectName(QStringLiteral("lb_metaCover"));
    lb_cover->setFixedSize(META_COVER_SIDE, META_COVER_SIDE);
    lb_cover->setPixmap(pixmap_default);

    // A child of the cover label, so it lies on top of the picture and moves with it. No layout of
    // the label sizes it, hence the same fixed side.
    widget_overlay = new QWidget(lb_cover);
    widget_overlay->setObjectName(QStringLiteral("widget_metaCoverOverlay"));
    widget_overlay->setFixedSize(META_COVER_SIDE, META_COVER_SIDE);
    // The first pair of digits is the alpha: 0x88 is 136 of 255, so about 53 % black. A sheet
    // without a selector also reaches child widgets, which is why the text label below sets a
    // transparent background of its own.
    widget_overlay->setStyleSheet(QStringLiteral("background-color:#88000000;"));
    auto *lb_icon = UiUtil::createImageLabel(QStringLiteral(":/images/thum_edit.png"), widget_overlay);
    auto *lb_change = new ClickableLabel(widget_overlay);
    lb_change->setText(tr("Image change"));
    lb_change->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;background-color:transparent;"));
    connect(lb_change, &ClickableLabel::signal_clicked, this, &MetaInfo::slot_showPopupChangeImg);
    auto *vl_overlay = new QVBoxLayout(widget_overlay);
    vl_overlay->setAlignment(Qt::AlignCenter);
    vl_overlay->addWidget(lb_icon, 0, Qt::AlignCenter);
    vl_overlay->addWidget(lb_change, 0, Qt::AlignCenter);
    return lb_cover;
}

QLineEdit *MetaInfo::addField(QFormLayout *p_form, const QString &p_label, const QString &p_objectName)
{
    auto *label = new QLabel(p_label);
    label->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    label->setFixedHeight(50);
    auto *edit = new QLineEdit();
    edit->setObjectName(p_objectName);
    edit->setFixedHeight(50);
    edit->setMaximumWidth(1137);
    // Of the 50 px height, 14 px above and below leave 22 px for the 20 px text and its border, so
    // a larger font needs smaller margins or a taller field.
    edit->setTextMargins(22, 14, 22, 14);
    p_form->addRow(label, edit);
    return edit;
}

// With no item in "op_data", the title and trackId stay empty; with no "op_albumImg", the default
// cover stays.
void MetaInfo::setData(QJsonObject p_data)
{
    replyGuard.dropAll(); // a reply for the track shown before is dropped
    // Needed apart from a new fetch: a track without a cover path starts none, so nothing else
    // would supersede the previous track's cover.
    coverFetcher->dropAll();
    pixmap_cover = QPixmap();
    // The device's reply overwrites only the tags it contains, so a string left uncleared could
    // show the previous track's value under the new title.
    for (QString *text : {&album, &coverPath, &title, &artist, &genre, &composer, &trackId})
        text->clear();
    coverPath = JsonUtil::getString(p_data, "op_albumImg");
    const QJsonArray items = JsonUtil::getJsonArray(p_data, "op_data");
    if (!items.isEmpty()) {
        DataPopup item;
        item.setJsonData(items.first().toObject());
        title = item.getTitle();
        trackId = item.getId();
    }

    // Set before any fetch, because slot_loadImage() leaves the label alone when it has no usable
    // picture.
    lb_cover->setPixmap(pixmap_default);
    if (!coverPath.isEmpty()) {
        // An address is fetched as it is, a device path from the device's file server.
        // A later track's cover supersedes this one, however late this answers.
        coverFetcher->fetch(MusicLibraryQuery::coverUrl(coverPath), [this](const QImage &p_image) {
            pixmap_cover = QPixmap::fromImage(p_image);
            slot_loadImage();
        });
    }
    // Without a device address nothing is asked, and the album, artist, genre and composer stay
    // empty beside the title.
    if (!global.device.getDeviceIP().isEmpty())
        requestMetaInfo();
    // Shows the title at once and ends an edit mode left open on the previous track; the device's
    // reply refreshes the fields again through showFields().
    slot_changedModeView();
}

void MetaInfo::requestMetaInfo()
{
    const QJsonObject body{
        {"musicData", QJsonObject{{"isDirect", false}, {"mMusicSongInfo", QJsonObject{{"id", trackId}}}}},
        {"type", "MUSIC"},
        {"lirkToken", global.device.getDeviceLirkToken()}};
    // The callback keeps its own copy of the token. If track A is still being asked for when
    // setData() brings track B, dropAll() outdates A's token, and A's late reply fails isCurrent()
    // instead of writing its tags over B's.
    const StaleReplyGuard::Token token = replyGuard.begin();
    auto *http = NetworkHttp::create(this, [this, token](int p_id, QJsonObject p_json) {
        if (replyGuard.isCurrent(token))
            slot_responseHttp(p_id, p_json);
    });
    http->request(HTTP_META_INFO, DeviceApi::controlUrl("meta_info_get").toString(), body, true, false);
}

void MetaInfo::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_META_INFO)
        return;
    // Pairs each key with the member it fills. The title is not among them, so the item's title
    // survives the reply. A reply holding only "artist" changes that one string and leaves the
    // other three as setData() cleared them.
    const QList<QPair<QString, QString *>> tags{
        {"album", &album}, {"artist", &artist}, {"genre", &genre}, {"composer", &composer}};
    for (const auto &tag : tags)
        if (p_jsonObject.contains(tag.first))
            *tag.second = JsonUtil::getString(p_jsonObject, tag.first);
    showFields();
}

void MetaInfo::slot_loadImage()
{
    // pixmap_cover must be assigned before this slot is called, as the fetch callback in setData()
    // does.
    if (pixmap_cover.isNull())
        return; // the default cover stays
    const QPixmap rounded = UiUtil::roundedCover(pixmap_cover, META_COVER_SIDE, 4.0, true);
    if (rounded.isNull())
        return; // the default cover stays
    lb_cover->setPixmap(rounded);
}

void MetaInfo::showFields()
{
    le_album->setText(album);
    le_title->setText(title);
    le_artist->setText(artist);
    le_genre->setText(genre);
    le_composer->setText(composer);
}

void MetaInfo::setFieldsEditable(bool p_flagEdit)
{
    for (QLineEdit *edit : {le_album, le_title, le_artist, le_genre, le_composer}) {
        // A read-only line edit still lets its text be selected and copied, which disabling it
        // would prevent. The filled background of the edit style is what marks a field as open for
        // typing.
        edit->setReadOnly(!p_flagEdit);
        edit->setStyleSheet(p_flagEdit ? META_STYLE_EDIT : META_STYLE_VIEW);
    }
}

void MetaInfo::slot_changedModeView()
{
    showFields(); // typing in edit mode is undone
    setFieldsEditable(false);
    widget_overlay->hide();
    btn_save->hide();
    btn_cancel->hide();
    // No control saves edited tags, so the editing button stays hidden.
    btn_edit->hide();
}

void MetaInfo::slot_changedModeEdit()
{
    // The text is left as it is, so typing starts from the values shown; Cancel leads back through
    // slot_changedModeView().
    setFieldsEditable(true);
    widget_overlay->show();
    btn_save->show();
    btn_cancel->show();
    btn_edit->hide();
}

void MetaInfo::slot_saveInfo()
{
    // Only the message appears: the members keep their values, and the page stays in edit mode
    // with the typed text.
    ToastMsg::show(this, QString(), tr("Editing the track information is not available."));
}

void MetaInfo::slot_showPopupChangeImg()
{
    ToastMsg::show(this, QString(), tr("Changing the cover is not available."));
}
