#pragma once
// Albums of the local copy of the device's library whose name or a video's
// title holds the searched text; each tile asks the device for its videos.
#include <QJsonArray>
#include <QString>
#include <QWidget>

class FlowLayout;
class QScrollArea;

class VideoSearch : public QWidget
{
    Q_OBJECT
public:
    explicit VideoSearch(QWidget *parent = nullptr);

    void setData(QString text);
    // At most 30 distinct albums by name ({"album": ...}); none when the
    // library copy does not open.
    QJsonArray selectAlbums() const;
    int tileCount() const;

signals:
    void signal_changedMenuName(QString p_menuName);

private:
    void setUIControl();

    QString searchText;
    FlowLayout *flowLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *widget_noResult = nullptr;
};
