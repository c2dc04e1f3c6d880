/*
 * Holds a podcast channel's texts and two flags, filled through setData or the JSON constructor
 * and handed back through getJsonData. There are no setters for single fields, so a change goes in
 * as a JSON object.
 */
#pragma once
// One podcast channel; its JSON form is the "channel" object of the device's
// podcast commands.
#include <QJsonObject>
#include <QObject>
#include <QString>

class Data_PC_Channel : public QObject
{
    Q_OBJECT
public:
    explicit Data_PC_Channel(QObject *parent = nullptr);
    Data_PC_Channel(const QJsonObject &json, QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);
    QJsonObject getJsonData() const;

    QString getArtistName() const { return artistName; }
    QString getCollectionName() const { return collectionName; }
    QString getFeedUrl() const { return feedUrl; }
    QString getArtworkUrl100() const { return artworkUrl100; }
    QString getArtworkUrl600() const { return artworkUrl600; }
    QString getCollectionViewUrl() const { return collectionViewUrl; }
    QString getCollectionId() const { return collectionId; }
    bool getIsInit() const { return isInit; }
    bool getIsSubScribe() const { return isSubScribe; }

private:
    QString artistName;
    QString collectionName;
    QString feedUrl;
    QString artworkUrl100;
    QString artworkUrl600;
    QString collectionViewUrl;
    // Kept as text although one source sends a number, so both sources end up in one form and can
    // be compared.
    QString collectionId;
    bool isInit = false;
    bool isSubScribe = false;
};
