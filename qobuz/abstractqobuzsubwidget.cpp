#include "qobuz/abstractqobuzsubwidget.h"

#include "core/global.h"
#include "qobuz/dialoglogin_forqobuz.h"
#include "qobuz/proccommon.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qobuz {

AbstractQobuzSubWidget::AbstractQobuzSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

bool AbstractQobuzSubWidget::is_qobuz_logined()
{
    return global.user_forQobuz.isLogined();
}

void AbstractQobuzSubWidget::showNeededLoginQobuz()
{
    showToastMsg(tr("     QOBUZ account login required.     "));
}

void AbstractQobuzSubWidget::slot_cannotLirkPlay(QString errorMsg)
{
    showToastMsg(errorMsg);
}

// ---- login ----------------------------------------------------------------

QWidget *AbstractQobuzSubWidget::createWidget_loginNeeded()
{
    auto *widget = new QWidget();
    widget->setContentsMargins(0, 0, 0, 0);
    auto *vl_login = new QVBoxLayout(widget);
    vl_login->setSpacing(0);
    vl_login->setContentsMargins(0, 0, 0, 0);
    vl_login->setAlignment(Qt::AlignCenter);
    auto *lb_text = new QLabel(tr("You can use it by logging in to your Qobuz account."));
    lb_text->setStyleSheet("font-size: 18px; color: #ffffff;");
    lb_text->setAlignment(Qt::AlignCenter);
    vl_login->addWidget(lb_text, 0, Qt::AlignCenter);
    vl_login->addSpacing(30);
    auto *btn_login = new QPushButton(tr("Log in"));
    btn_login->setObjectName("btn_qobuzLogin");
    btn_login->setFixedHeight(40);
    btn_login->setStyleSheet("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                             "padding-left:44px; padding-right:44px;");
    btn_login->setCursor(Qt::PointingHandCursor);
    connect(btn_login, &QPushButton::clicked, this, &AbstractQobuzSubWidget::slot_clickBtnLogin_toShowDialog);
    vl_login->addWidget(btn_login, 0, Qt::AlignCenter);
    return widget;
}

void AbstractQobuzSubWidget::slot_clickBtnLogin_toShowDialog()
{
    auto *dialog = new DialogLogin_forQobuz(this);
    connect(dialog, &DialogLogin_forQobuz::successLogin, this, &AbstractQobuzSubWidget::slot_acceptedDialogLogin);
    dialog->exec();
}

void AbstractQobuzSubWidget::slot_acceptedDialogLogin()
{
    showToastMsg(tr("QOBUZ service login was successful."));
}

// ---- add to playlist ------------------------------------------------------

void AbstractQobuzSubWidget::showDialog_choosePlaylist(QVariant p_itemKey,
                                                       Dialog_ChoosePlaylist_forQobuz::ItemType_forAddCollection p_type)
{
    auto *dialog = new Dialog_ChoosePlaylist_forQobuz(this);
    dialog->setData(p_itemKey, p_type);
    connect(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forTrack, this,
            &AbstractQobuzSubWidget::slot_add_choosePlaylist_forTrack);
    connect(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forAlbum, this,
            &AbstractQobuzSubWidget::slot_add_choosePlaylist_forAlbum);
    connect(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forPlaylist, this,
            &AbstractQobuzSubWidget::slot_add_choosePlaylist_forPlaylist);
    dialog->exec();
}

ProcCommon *AbstractQobuzSubWidget::newAddClient()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_add_items_in_myPlaylist, this,
            &AbstractQobuzSubWidget::slot_done_addPlaylist);
    return proc;
}

void AbstractQobuzSubWidget::slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id)
{
    newAddClient()->request_add_track_in_myPlaylist(playlist_uuid_target, track_id);
}

void AbstractQobuzSubWidget::slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, QString album_id)
{
    newAddClient()->request_add_album_in_myPlaylist(playlist_uuid_target, album_id);
}

void AbstractQobuzSubWidget::slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid)
{
    newAddClient()->request_add_playlist_in_myPlaylist(playlist_uuid_target, playlist_uuid);
}

void AbstractQobuzSubWidget::slot_done_addPlaylist(bool p_flagOk)
{
    showToastMsg(p_flagOk ? tr("Added to playlist.") : tr("Could not add to the playlist."));
}

} // namespace qobuz
