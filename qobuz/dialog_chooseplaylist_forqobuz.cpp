#include "qobuz/dialog_chooseplaylist_forqobuz.h"

#include "qobuz/convertdata.h"
#include "qobuz/dlgchooseplaylistdelegate.h"
#include "qobuz/proccommon.h"
#include "tidal/listthumbnail.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qobuz {

namespace {

const QString kQobuzChooserCover = QStringLiteral(":images/playlist-def.png");
constexpr int kQobuzChooserWidth = 600;
constexpr int kQobuzChooserHeight = 500;
constexpr int kQobuzChooserTitle = 70;
// The chooser offers one page of the user's playlists.
constexpr int kQobuzChooserPage = 99;

} // namespace

Dialog_ChoosePlaylist_forQobuz::Dialog_ChoosePlaylist_forQobuz(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Add to Playlist"));
    setFixedSize(kQobuzChooserWidth, kQobuzChooserHeight);
    setStyleSheet("background-color:transparent;");
    setAutoFillBackground(false);
    setMouseTracking(true);

    auto *widget_total = new QWidget();
    widget_total->setObjectName("widget_total");
    widget_total->setStyleSheet("#widget_total {background-color:#333333;border-radius:4px;border:1px solid #4D4D4D;}");
    auto *vl_total = new QVBoxLayout(widget_total);
    vl_total->setContentsMargins(1, 1, 1, 1);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(createTitleBar());

    auto *delegate = new DlgChoosePlaylistDelegate(this);
    connect(delegate, &DlgChoosePlaylistDelegate::clicked, this,
            &Dialog_ChoosePlaylist_forQobuz::slot_clickedItem_inList);
    listWidget_playlist = new QListWidget();
    listWidget_playlist->setItemDelegate(delegate);
    listWidget_playlist->setCursor(Qt::PointingHandCursor);
    listWidget_playlist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_playlist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_playlist->setStyleSheet("border:none;");
    listWidget_playlist->setFixedHeight(kQobuzChooserHeight - 80);
    vl_total->addWidget(listWidget_playlist, 1);
    vl_total->addSpacing(10);

    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    vl_dialog->addWidget(widget_total);
}

QWidget *Dialog_ChoosePlaylist_forQobuz::createTitleBar()
{
    auto *widget_top = new QWidget();
    widget_top->setObjectName("widget_top");
    widget_top->setStyleSheet("#widget_top { background-color:transparent; border-bottom:1px solid #404040; }");
    auto *hl_top = new QHBoxLayout(widget_top);
    // As wide as the close button, so that the title stays centred.
    hl_top->setContentsMargins(kQobuzChooserTitle, 0, 0, 0);
    hl_top->setSpacing(0);
    auto *lb_title = new QLabel(tr("Add to Playlist"));
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet("color:#FFFFFF; font-size:22px; background-color:transparent;");
    hl_top->addWidget(lb_title, 1);
    QPushButton *btn_close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", nullptr);
    btn_close->setFixedSize(kQobuzChooserTitle, kQobuzChooserTitle);
    btn_close->setCursor(Qt::PointingHandCursor);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    hl_top->addWidget(btn_close);
    return widget_top;
}

void Dialog_ChoosePlaylist_forQobuz::setData(QVariant p_itemKey, ItemType_forAddCollection p_type)
{
    itemKey = p_itemKey;
    itemType = p_type;
}

void Dialog_ChoosePlaylist_forQobuz::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // One list per dialog: shown again it keeps its rows.
    if (flagRequested)
        return;
    flagRequested = true;
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            &Dialog_ChoosePlaylist_forQobuz::slot_applyResult_myCreatedPlaylists_forAddCollection);
    proc->request_getList_myCreatedPlaylists(ProcCommon::DATE, ProcCommon::DESC, kQobuzChooserPage, 0, QJsonObject());
}

void Dialog_ChoosePlaylist_forQobuz::slot_applyResult_myCreatedPlaylists_forAddCollection(
    QList<qobuz::PlaylistItemData> p_list, QJsonArray, bool, QJsonObject)
{
    const int start = list_playlist.size();
    list_playlist.append(p_list.mid(0, qMax(0, kQobuzChooserPage - start)));
    for (int row = start; row < list_playlist.size(); ++row) {
        const PlaylistItemData &data = list_playlist.at(row);
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, ConvertData::getObjectJson_playlistData(data));
        item->setData(Qt::DecorationRole, QPixmap(kQobuzChooserCover));
        listWidget_playlist->addItem(item);
        // The marker word stands for "no picture": nothing to fetch.
        if (!data.image.isEmpty() && data.image != QLatin1String("qobuz_playlist"))
            tidal::ListThumbnail::start(this, SLOT(slot_thumbnailDownloaded_fotListWidget_playlist()), row, data.image);
    }
}

QStringList Dialog_ChoosePlaylist_forQobuz::imageUrls() const
{
    QStringList urls;
    for (const PlaylistItemData &data : list_playlist)
        urls << data.image;
    return urls;
}

void Dialog_ChoosePlaylist_forQobuz::slot_thumbnailDownloaded_fotListWidget_playlist()
{
    tidal::ListThumbnail::apply(sender(), listWidget_playlist, imageUrls());
}

void Dialog_ChoosePlaylist_forQobuz::slot_clickedItem_inList(int index)
{
    if (index < 0 || index >= list_playlist.size())
        return;
    const QString playlistId = list_playlist.at(index).id;
    switch (itemType) {
    case Track:
        emit signal_choosePlaylist_forTrack(playlistId, itemKey.toInt());
        break;
    case Album:
        emit signal_choosePlaylist_forAlbum(playlistId, itemKey.toString());
        break;
    case Playlist:
        emit signal_choosePlaylist_forPlaylist(playlistId, itemKey.toString());
        break;
    case None:
        break;
    }
    slot_completeItems();
}

void Dialog_ChoosePlaylist_forQobuz::slot_completeItems()
{
    accept();
}

} // namespace qobuz
