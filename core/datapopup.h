#pragma once
// The record of one playable or actionable item of any kind (library track,
// device video, tube video, radio channel, USB or network-share entry) on its
// way from the widget that shows it to the option popup and the play bodies.
// It holds the union of the fields of all kinds; a kind leaves the others empty.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataPopup : public QObject
{
    Q_OBJECT
public:
    explicit DataPopup(QObject *parent = nullptr);

    void setJsonData(const QJsonObject &p_json);
    QJsonObject getJsonData() const;
    QJsonObject getJsonData_forNetworkFolder() const;

    void setId(const QString &p_id) { id = p_id; }
    void setTitle(const QString &p_title) { title = p_title; }
    void setAlbum(const QString &p_album) { album = p_album; }
    void setArtist(const QString &p_artist) { artist = p_artist; }
    void setData(const QString &p_data) { data = p_data; }
    void setFilePath(const QString &p_filePath) { filePath = p_filePath; }
    void setAlbum_id(int p_albumId);
    void setDuration(int p_duration) { duration = p_duration; }
    void setFavorite_id(int p_favoriteId) { favorite_id = p_favoriteId; }

    QString getId() const { return id; }
    QString getTitle() const { return title; }
    QString getAlbum() const { return album; }
    // 0 when the album id came as text; the text travels on in getJsonData().
    int getAlbum_id() const { return album_id; }
    QString getArtist() const { return artist; }
    QString getData() const { return data; }
    QString getAlbum_art() const { return album_art; }
    QString getAlbum_key() const { return album_key; }
    QString getArtist_key() const { return artist_key; }
    QString getArtist_id() const { return artist_id; }
    int getDuration() const { return duration; }
    QString getFilePath() const { return filePath; }
    QString getCountry() const { return country; }
    bool getFavorite() const { return favorite; }
    bool getIsSelect() const { return isSelect; }
    QString getRadio_thumbnail_url() const { return radio_thumbnail_url; }
    QString getChannelId() const { return channelId; }
    QString getChannelName() const { return channelName; }
    QString getThumbnailUrl() const { return thumbnailUrl; }
    QString getFolder_ext() const { return folder_ext; }
    QString getFolder_id() const { return folder_id; }
    QString getFolder_pw() const { return folder_pw; }
    QString getFolder_ip() const { return folder_ip; }
    bool getFolder_isFile() const { return folder_isFile; }
    bool getFolder_isServer() const { return folder_isServer; }
    QString getFolder_name() const { return folder_name; }
    QString getFolder_path() const { return folder_path; }
    QString getFolder_smbParamPath() const { return folder_smbParamPath; }
    QString getFolder_thumbnail() const { return folder_thumbnail; }
    int getFavorite_id() const { return favorite_id; }

private:
    void readFavorite(const QJsonObject &p_json);
    void setNetworkFolderData(const QJsonObject &p_json);

    QString id;
    QString title;
    QString album;
    int album_id = 0;
    QString artist;
    QString data;
    QString album_art;
    QString album_key;
    QString artist_key;
    QString artist_id;
    int duration = 0;
    QString filePath;
    QString country;
    bool favorite = false;
    bool isSelect = false;
    QString radio_thumbnail_url;

public:
    // The tube producers assign these in place.
    QString channelId;
    QString channelName;
    QString thumbnailUrl;

private:
    QString folder_ext;
    QString folder_id;
    QString folder_pw;
    QString folder_ip;
    bool folder_isFile = false;
    bool folder_isServer = false;
    QString folder_name;
    QString folder_path;
    QString folder_smbParamPath;
    QString folder_thumbnail;
    int favorite_id = 0;

    // An album id that arrived as text (a service's string id) is sent back as text.
    QString album_id_text;
};
