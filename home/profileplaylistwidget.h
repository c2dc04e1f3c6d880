#pragma once
// A collapsible panel of the left menu: a member's profile row and, while
// open, that member's cloud playlists, ten at a time with a "more" button.
// Kind 0 lists the logged-in member's own playlists, kind 1 a friend's.
#include "core/stalereplyguard.h"
#include <QJsonObject>
#include <QList>
#include <QWidget>

class PlayListRowBtn;
class ProfileRowBtn;
class QPushButton;
class QVBoxLayout;

class ProfilePlayListWidget : public QWidget
{
    Q_OBJECT
public:
    enum PanelType { Own = 0, Friend = 1 };

    explicit ProfilePlayListWidget(int type, QWidget *parent = nullptr);

    void setDataProfile(QJsonObject p_profile);
    void showTextInfo();
    void hideTextInfo();

    int getType() const { return type; }
    int getOwnerNo() const { return ownerNo; }
    int getTotalCount() const { return totalCount; }
    QList<PlayListRowBtn *> getRows() const { return list_rows; }
    ProfileRowBtn *getProfileRow() const { return profileRowBtn; }
    QPushButton *getMoreButton() const { return btn_more; }

signals:
    void signal_clickedPlayListTitle(QJsonObject p_jsonObject);

public slots:
    void slot_clickedProfileRowBtn();
    void slot_clickedPlayListRowBtn();
    void slot_clickedMore();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void requestPage(int p_page, bool p_flagMore);
    void applyPage(const QJsonObject &p_jsonObject);
    void setTextInfoVisible(bool p_flagVisible);

    int type = Own;
    int ownerNo = 0;
    int totalCount = 0;
    int page = 0;
    // Replies of requests sent before the panel was last opened or closed
    // are dropped; one page request runs at a time.
    StaleReplyGuard replyGuard;
    bool flagRequesting = false;
    ProfileRowBtn *profileRowBtn = nullptr;
    QVBoxLayout *vl_rows = nullptr;
    QPushButton *btn_more = nullptr;
    QList<PlayListRowBtn *> list_rows;
};
