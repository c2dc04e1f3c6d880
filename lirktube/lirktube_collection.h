#pragma once
// The "myCollection" tab: the member's favourite videos, own playlists and
// friends' playlists, the first ten of each in one row, each with its
// "View All". Without a member only a login prompt shows.
#include <QJsonObject>
#include <QWidget>

struct HttpResult;
class LirkTubeHomeSection;
class QScrollArea;
namespace LirkTubeRequests {
struct Request;
}

class LirkTube_Collection : public QWidget
{
    Q_OBJECT
public:
    enum Section { Favorites, MyPlaylists, Friends, SectionCount };

    explicit LirkTube_Collection(QWidget *parent = nullptr);

    // Called whenever the tab is shown.
    void refreshData();

    LirkTubeHomeSection *section(Section p_section) const { return sections[p_section]; }
    bool isShowingLoginPrompt() const;

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

public slots:
    void slot_requestData();

private slots:
    void slot_clickedViewAll();
    void slot_myPlaylistChanged();
    void slot_favoriteTrackChanged();
    void slot_clickedLogin();

private:
    void setUIControl();
    QWidget *createLoginPrompt();
    void addSection(Section p_section, const QString &p_title, const QString &p_type, const QString &p_empty);
    // A later request of the same row makes this one's reply stale.
    void sendFor(Section p_section, const LirkTubeRequests::Request &p_request,
                 void (LirkTube_Collection::*p_apply)(const HttpResult &));
    void requestFavorites();
    void requestMyPlaylists();
    void requestFriends();
    void applyFavorites(const HttpResult &p_result);
    void applyMyPlaylists(const HttpResult &p_result);
    void applyFriends(const HttpResult &p_result);

    const int HTTP_FAVORITES = 97;
    const int HTTP_FRIENDS = 98;
    const int HTTP_MY_PLAYLISTS = 99;

    LirkTubeHomeSection *sections[SectionCount] = {};
    QScrollArea *scrollArea = nullptr;
    QWidget *widget_login = nullptr;
};
