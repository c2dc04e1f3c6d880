#pragma once
// The cloud drives the device mounts itself (FTP and WebDAV servers): the
// list the device reports, registering a new drive through the kind choice
// and the account form, and removing one after a confirmation. Drives are
// not browsed from here.
#include <QJsonObject>
#include <QList>
#include <QWidget>

class DataCloud;
class QVBoxLayout;

class MusicFolder_Colud : public QWidget
{
    Q_OBJECT
public:
    explicit MusicFolder_Colud(QWidget *parent = nullptr);
    ~MusicFolder_Colud() override;

    // Asks the device for its drives when none are shown or p_flagForce.
    void requestCloudList(bool p_flagForce);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedRow();
    void slot_clickedRemove();

private:
    void setUIControl();
    void clearCloudList();
    void setCloudList(const QJsonObject &p_reply);
    void showAddCloudDialog(const QString &p_type);
    void requestDeleteCloud(const QJsonObject &p_cloud);
    void send(int p_id, const QString &p_endpoint, const QJsonObject &p_body);

    const int HTTP_CLOUD_LIST = 99;
    const int HTTP_CLOUD_DELETE = 98;

    QVBoxLayout *vl_cloudList = nullptr;
    QList<DataCloud *> list_cloud;
};
