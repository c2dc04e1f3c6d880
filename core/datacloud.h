/*
 * Offers one cloud remote in two forms: parsed fields for reading and the received object for
 * passing on. Both are set together by setData, and nothing else changes them.
 */
#pragma once
// One cloud-drive remote the device knows, as its cloud list reports it.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataCloud : public QObject
{
    Q_OBJECT
public:
    explicit DataCloud(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    QJsonObject getJsonData() const { return jsonData; }
    bool getIsAlias() const { return isAlias; }
    bool getIsCache() const { return isCache; }
    bool getIsCrypt() const { return isCrypt; }
    bool getIsDrawerPinned() const { return isDrawerPinned; }
    bool getIsPinned() const { return isPinned; }
    QString getName() const { return name; }
    int getType() const { return type; }
    QString getTypeReadable() const { return typeReadable; }

private:
    // As received, not rebuilt from the fields below, so it may hold more keys than they cover.
    QJsonObject jsonData;
    bool isAlias = false;
    bool isCache = false;
    bool isCrypt = false;
    bool isDrawerPinned = false;
    bool isPinned = false;
    QString name;
    int type = 0;
    QString typeReadable;
};
