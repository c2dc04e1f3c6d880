#include "tidal/dialog_chooseplaylist_fortidal.h"

#include "tidal/convertdata.h"
#include "tidal/listthumbnail.h"
#include "tidal/proccommon.h"
#include "widget/delegate/dlgchooseplaylistdelegate.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {
const QString CHOOSER_DEFAULT_COVER = ":images/playlist-def.png";
const QString CHOOSER_NEW_COVER = ":/images/playlist_add_ico.png";
const int CHOOSER_TITLE_HEIGHT = 70;
} // namespace

Dialog_ChoosePlaylist_forTidal::Dialog_ChoosePlaylist_forTidal(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Add to Playlist"));
    setFixedSize(DLG_WIDTH, DLG_HEIGHT);
    setStyleSheet("background-color:transparent;");
    setAutoFillBackground(false);
    setMouseTracking(true);
    setUIControl();
}

void Dialog_ChoosePlaylist_forTidal::setUIControl()
{
    auto *widget_total = new QWidget();
    widget_total->setObjectName("widget_total");
    widget_total->setStyleSheet("#widget_total {background-color:#333333;border-radius:4px;border:1px solid #4D4D4D;}");
    vl_total = new QVBoxLayout(widget_total);
    vl_total->setContentsMargins(1, 1, 1, 1);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(createTitleBar());

    delegate = new DlgChoosePlaylistDelegate(this);
    connect(delegate, &DlgChoosePlaylistDelegate::clicked, this, &Dialog_ChoosePlaylist_forTidal::slot_clickedItem_inList);
    listWidget_playlist = new QListWidget();
    listWidget_playlist->setContentsMargins(0, 0, 0, 0);
    listWidget_playlist->setItemDelegate(delegate);
    listWidget_playlist->setCursor(Qt::PointingHandCursor);
    listWidget_playlist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_playlist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_playlist->setStyleSheet("border:none;");
    listWidget_playlist->setFixedHeight(DLG_HEIGHT - 80);
    vl_total->addWidget(listWidget_playlist, 1);
    vl_total->addSpacing(10);

    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    vl_dialog->addWidget(widget_total);
}

QWidget *Dialog_ChoosePlaylist_forTidal::createTitleBar()
{
    auto *widget_top = new QWidget();
    widget_top->setObjectName("widget_top");
    widget_top->setStyleSheet("#widget_top { background-color:transparent; border-bottom:1px solid #404040; }");
    auto *hl_top = new QHBoxLayout(widget_top);
    hl_top->setContentsMargins(CHOOSER_TITLE_HEIGHT, 0, 0, 0);
    hl_top->setSpacing(0);

    auto *lb_title = new QLabel(tr("Add to Playlist"));
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet("color:#FFFFFF; font-size:22px; background-color:transparent;");
    hl_top->addWidget(lb_title, 1);

    QPushButton *btn_close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", nullptr);
    btn_close->setFixedSize(CHOOSER_TITLE_HEIGHT, CHOOSER_TITLE_HEIGHT);
    btn_close->setCursor(Qt::PointingHandCursor);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    hl_top->addWidget(btn_close);
    return widget_top;
}

void Dialog_ChoosePlaylist_forTidal::setData(QVariant p_key, ItemType_forAddCollection p_type)
{
    key = p_key;
    itemType = p_type;
}

void Dialog_ChoosePlaylist_forTidal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // One list per dialog: shown again (after a minimise) it keeps its rows.
    if (flagRequested)
        return;
    flagRequested = true;
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            &Dialog_ChoosePlaylist_forTidal::slot_applyResult_myCreatedPlaylists_forAddCollection);
    proc->request_list_myCreatedPlaylists(ProcCommon::DATE, ProcCommon::DESC, 50, 0, QJsonObject());
}

void Dialog_ChoosePlaylist_forTidal::slot_applyResult_myCreatedPlaylists_forAddCollection(
    QList<tidal::PlaylistItemData> p_list, QJsonArray, bool, QJsonObject)
{
    const int start = list_playlist.size();
    list_playlist.append(p_list);
    for (int row = start; row < list_playlist.size(); ++row) {
        const PlaylistItemData &data = list_playlist.at(row);
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, ConvertData::getObjectJson_playlistData(data));
        const bool flagHasCover = !data.image.isEmpty() || !data.uuid.isEmpty();
        item->setData(Qt::DecorationRole, QPixmap(flagHasCover ? CHOOSER_DEFAULT_COVER : CHOOSER_NEW_COVER));
        listWidget_playlist->addItem(item);
        if (!data.image.isEmpty())
            ListThumbnail::start(this, SLOT(slot_thumbnailDownloaded_fotListWidget_playlist()), row, data.image);
    }
}

QStringList Dialog_ChoosePlaylist_forTidal::imageUrls() const
{
    QStringList urls;
    for (const PlaylistItemData &data : list_playlist)
        urls << data.image;
    return urls;
}

void Dialog_ChoosePlaylist_forTidal::slot_thumbnailDownloaded_fotListWidget_playlist()
{
    ListThumbnail::apply(sender(), listWidget_playlist, imageUrls());
}

void Dialog_ChoosePlaylist_forTidal::slot_clickedItem_inList(int index)
{
    if (index < 0 || index >= list_playlist.size())
        return;
    const QString uuid = list_playlist.at(index).uuid;
    if (uuid.isEmpty())
        return;
    switch (itemType) {
    case ItemType_forAddCollection::Track:
        emit signal_choosePlaylist_forTrack(uuid, key.toInt());
        break;
    case ItemType_forAddCollection::Album:
        emit signal_choosePlaylist_forAlbum(uuid, key.toInt());
        break;
    case ItemType_forAddCollection::Playlist:
        emit signal_choosePlaylist_forPlaylist(uuid, key.toString());
        break;
    case ItemType_forAddCollection::None:
        break;
    }
    slot_completeItems();
}

void Dialog_ChoosePlaylist_forTidal::slot_completeItems()
{
    accept();
}

} // namespace tidal
