#pragma once
// One person of the friends page: picture, name and introduction, and the
// buttons of the relation the row shows. A button sends its own request;
// an accepted change asks the page to take the row out.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class CoverFetcher;
class QHBoxLayout;
class QImage;
class QLabel;
class QPushButton;

class FriendProfileItem : public QWidget
{
    Q_OBJECT
public:
    enum RowType { Type_Friend = 0, Type_Received = 1, Type_Sent = 2, Type_Stranger = 3 };
    static constexpr int ROW_HEIGHT = 80;

    explicit FriendProfileItem(int type, QWidget *parent = nullptr);

    // Fills the row from one entry of a list reply.
    void setData(QJsonObject p_entry);

    int getType() const { return type; }
    // The person's name as the reply gave it (the label may show it shortened).
    QString getName() const { return name; }

signals:
    void signal_removeItem();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedUnConnect();
    void slot_clickedReject();
    void slot_clickedAccept();
    void slot_clickedCancel();
    void slot_clickedRequest();
    void slot_loadImageMainProfile(const QImage &p_image);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void setUIControl();
    QPushButton *addButton(QHBoxLayout *p_box, const QString &p_text, void (FriendProfileItem::*p_slot)());
    void sendAction(int p_id, const QString &p_path);
    void showTexts();

    int type = Type_Friend;
    QString name;
    QString bio;
    QLabel *lb_image = nullptr;
    QLabel *lb_outline = nullptr;
    QLabel *lb_name = nullptr;
    QLabel *lb_bio = nullptr;
    QList<QPushButton *> buttons;
    CoverFetcher *covers = nullptr;
};
