#pragma once
// Base of every Qobuz page, on the common sub-page base: the Qobuz login
// check and panel, the login dialog entry, the add-to-playlist flow and the
// toasts of the play objects.
#include "playback/optmorepopup.h"
#include "qobuz/dialog_chooseplaylist_forqobuz.h"
#include "widget/abstractcommonsubwidget.h"

#include <QString>
#include <QVariant>

namespace qobuz {

class ProcCommon;

class AbstractQobuzSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractQobuzSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);

    // "You can use it by logging in to your Qobuz account." over a "Log in"
    // button that opens the login dialog; the caller places it.
    QWidget *createWidget_loginNeeded();

    // Opens the chooser for a track id (int), an album or a playlist id (text).
    void showDialog_choosePlaylist(QVariant p_itemKey, Dialog_ChoosePlaylist_forQobuz::ItemType_forAddCollection p_type);

public slots:
    void slot_clickBtnLogin_toShowDialog();
    virtual void slot_acceptedDialogLogin();
    bool is_qobuz_logined();
    void showNeededLoginQobuz();
    void slot_cannotLirkPlay(QString errorMsg);
    // p_flagOk: Qobuz accepted the add.
    void slot_done_addPlaylist(bool p_flagOk);
    void slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id);
    void slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, QString album_id);
    void slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid);

protected:
    // A new client, child of the page, whose add completion comes to slot_done_addPlaylist.
    ProcCommon *newAddClient();
};

} // namespace qobuz
