#pragma once
// The first page of the LirkTube section: five rows of tiles, the member's
// recently played videos, playlists and friends' playlists, then the best
// videos and the recommended playlists of the cloud's home menu. Each
// row's "View All" asks the router for the view-all list of that row.
#include <QJsonObject>
#include <QWidget>

struct HttpResult;
class LirkTubeHomeSection;
namespace LirkTubeRequests {
struct Request;
}

class LirkTubeHome : public QWidget
{
    Q_OBJECT
public:
    enum Section { Recent, MyPlaylists, Friends, Best, Recommended, SectionCount };

    explicit LirkTubeHome(QWidget *parent = nullptr);

    LirkTubeHomeSection *section(Section p_section) const { return sections[p_section]; }

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

private slots:
    void slot_clickedLogin();
    void slot_logined();
    void slot_connected();
    void slot_myPlaylistChanged();
    void slot_clickedViewAll();

private:
    void setUIControl();
    void addSection(Section p_section, const QString &p_title, const QString &p_message, const QJsonObject &p_viewAll);
    // Sends p_request when it may leave, p_waiting showing that it waits;
    // a later request of that row makes this one's reply stale.
    void sendFor(Section p_waiting, const LirkTubeRequests::Request &p_request,
                 void (LirkTubeHome::*p_apply)(const HttpResult &));
    void requestMemberSections();
    void requestRecent();
    void requestMyPlaylists();
    void requestFriends();
    void requestMenu();

    void applyRecent(const HttpResult &p_result);
    void applyMyPlaylists(const HttpResult &p_result);
    void applyFriends(const HttpResult &p_result);
    void applyMenu(const HttpResult &p_result);
    void applyBest(const QJsonObject &p_entry);
    void applyRecommended(const QJsonObject &p_entry);
    void addVideoTile(Section p_section, const QJsonObject &p_track);
    void addPlaylistTile(Section p_section, int p_opType, const QJsonObject &p_playlist);

    const int HTTP_MENU = 95;
    const int HTTP_FRIENDS = 97;
    const int HTTP_MY_PLAYLISTS = 98;
    const int HTTP_RECENT = 99;

    LirkTubeHomeSection *sections[SectionCount] = {};
};
