/*
 * Gives the program one QObject whose signals any part may emit and any other may connect to, so
 * sender and receiver need share only this header. It keeps no state of its own: a signal emitted
 * while nobody is connected is lost, and a receiver made later has to fetch the current state
 * itself.
 */
#pragma once
// Process-wide signal hub between parts that do not know each other.
// Signals only; receivers connect in their constructors.
#include <QJsonObject>
#include <QObject>
#include <QPixmap>
#include <QString>

class Linker : public QObject {
    Q_OBJECT
public:
    static Linker *getInstance()
    {
        // Built once, on the first call, even if two threads make it together; callers get a
        // borrowed pointer and must not delete it.
        static Linker instance;
        return &instance;
    }

signals:
    void signal_connected();
    void signal_logined();
    void signal_devicePowerChanged();
    void signal_finishedViewToTable();
    void signal_clickedHoverItem(QString p_code, QJsonObject p_jsonData);
    void signal_changeLirkTubeBG(QPixmap p_pixmap);
    void signal_showPodcastBG(QPixmap pixmap);
    void signal_showPlayScreenBG(QPixmap pixmap);
    void signal_clickedMovePage(QJsonObject p_jsonData);
    void signal_changedRadioFavorChannel(bool flagChangedInFavor);
    void signal_changedRadioUserChannel();
    void signal_search(QString p_text);
    void signal_searchBarFocusChanged(bool p_flagHasFocus);
    void signal_searchSuggestionsChanged(QJsonObject p_jsonObject);
    void signal_myPlaylistChanged();
    void signal_myPlaylistTrackChanged();
    void signal_favoriteTrackChanged();
    void signal_networkFolderAdded();
    void signal_favoriteFolderChanged();
    void signal_requestDownloadDB();
    void signal_change_device_state();

private:
    Linker() = default;
};
