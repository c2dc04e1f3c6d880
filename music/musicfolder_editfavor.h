#pragma once
// The page on which the user deletes the device's favourite folders: one
// row per favourite (name over path) with a delete button. After a delete
// the page reloads the list from the device.
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

class QVBoxLayout;

class MusicFolder_EditFavor : public QWidget
{
    Q_OBJECT
public:
    explicit MusicFolder_EditFavor(QWidget *parent = nullptr);

    // Replaces the rows by one per favourite, in the order given.
    void setData(QJsonArray p_jsonArrFavor);

private slots:
    void slot_clickedRemoveFavorFolder();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QWidget *createRow(const QJsonObject &p_favorite);
    void requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body);

    const int HTTP_FAVORITE_DELETE = 98;
    const int HTTP_FAVORITE_LIST = 99;

    QVBoxLayout *vl_rows = nullptr;
};
