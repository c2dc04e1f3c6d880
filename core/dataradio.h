#pragma once
// One internet radio channel, from the device's channel lists or the maker's
// radio catalogue.
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

class DataRadio : public QObject
{
    Q_OBJECT
public:
    explicit DataRadio(QObject *parent = nullptr);

    // From the device's favourite and user channel lists.
    void setData(const QJsonObject &p_json);
    // From the maker's radio catalogue.
    void setData_forREST(const QJsonObject &p_json);
    // The device form of the channel.
    QJsonObject getJsonData() const;
    // The body of the favourite toggle: asks for the state the channel does not have.
    QJsonObject getJsonData_fav() const;

    int getFavorite() const { return favorite; }
    bool getIsSelect() const { return isSelect; }
    void setFavorite(const int &p_favorite) { favorite = p_favorite; }

    QString getRadio_key() const { return radio_key; }
    QString getRadio_cate() const { return radio_cate; }
    QString getRadio_type() const { return radio_type; }
    // A numeric device id as decimal text.
    QString get_id() const;
    QString getCountry() const { return country; }
    QString getRadio_nm() const { return radio_nm; }
    QString getRadio_url() const { return radio_url; }
    QString getRadio_thumbnail_url() const { return radio_thumbnail_url; }

private:
    QString radio_key;
    QString radio_cate;
    QString radio_type;
    // Kept as the device sent it (text or number), so that it goes back unchanged.
    QJsonValue _id = QString();
    int favorite = 0;
    bool isSelect = false;
    QString country;
    QString radio_nm;
    QString radio_url;
    QString radio_thumbnail_url;
};
