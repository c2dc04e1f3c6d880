#pragma once
// One row of the LirkTube home page: a title with its "View All" button
// above a stack of a login notice (member rows only), a message and a row
// of tiles dragged sideways. Each row keeps the guard of its own request,
// so a row asked again never takes the reply of the earlier request.
#include "core/httpresult.h"
#include "lirktube/lirktuberequests.h"
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

class LirkTubeHomeSection : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString title;
        QString titleStyle = QStringLiteral("font-size:20px;color:#FFFFFF;margin-left:10px;");
        Qt::Alignment titleAlignment = Qt::AlignTop;
        QString message;       // shown until the first reply
        QString viewAllStyle;
        int messageHeight = 263;
        int loginHeight = 263; // 0: no login notice
        QString loginText;
        QString loginStyle;
        QMargins stackMargins;
    };

    LirkTubeHomeSection(const Look &p_look, QWidget *parent = nullptr);

    // Fills p_page with a borderless scroll area, without scroll bars, of
    // one column of sections p_leftMargin from the left; gives the column.
    static QVBoxLayout *fillPage(QWidget *p_page, int p_leftMargin, QScrollArea **p_scrollArea = nullptr);

    QString title() const;
    QPushButton *viewAllButton() const { return btn_viewAll; }
    QPushButton *loginButton() const { return btn_login; }
    StaleReplyGuard &guard() { return replyGuard; }

    // Sends p_request for this row, p_context holding the reply: the row
    // shows p_waitText meanwhile, and p_apply gets only the reply of the
    // row's latest request. Nothing is sent, and the row keeps what it
    // shows, when the request is not sendable (a member row while nobody
    // is logged in).
    void send(QObject *p_context, const LirkTubeRequests::Request &p_request, const QString &p_waitText,
              LirkTubeRequests::Handler p_apply);
    // The row is emptied and the message shows p_text.
    void showMessage(const QString &p_text);
    void clearTiles();
    // The widget a tile is built under before addTile: one built elsewhere
    // would have its whole tree styled again when the row takes it.
    QWidget *tileParent() const { return widget_tiles; }
    void addTile(QWidget *p_tile);
    void showTiles();
    // A friends' playlist reply ("totalcount", "playlists"): a failed or
    // empty one shows its text; true when its playlists should be shown,
    // with the tiles cleared for them.
    bool acceptFriendsReply(const HttpResult &p_result);
    // The member's playlists reply ("playlists"): the same for a failed or
    // empty one.
    bool acceptMyPlaylistsReply(const HttpResult &p_result);
    // Of a playlist record: only LirkTube's own playlists are shown here.
    static bool isTubePlaylist(const QJsonObject &p_playlist);
    // "totalcount" comes as a number or as text.
    static int countOf(const QJsonValue &p_value);

    QString message() const;
    bool isShowingLogin() const;
    bool isShowingTiles() const;
    int tileCount() const;
    QList<QWidget *> tiles() const;

private:
    QWidget *createTitleRow(const Look &p_look);
    QWidget *createLoginPane(const Look &p_look);
    QScrollArea *createTileRow();

    StaleReplyGuard replyGuard;
    QLabel *lb_title = nullptr;
    QPushButton *btn_viewAll = nullptr;
    QPushButton *btn_login = nullptr;
    QStackedWidget *stack = nullptr;
    QLabel *lb_message = nullptr;
    QWidget *widget_tiles = nullptr;
    QHBoxLayout *hl_tiles = nullptr;
    QScrollArea *scroll_tiles = nullptr;
    QWidget *widget_login = nullptr;
};
