#pragma once
// The channels the device keeps as subscribed, one row each: a click opens
// the channel, the row's button cancels the subscription after a question.
// Rows and records are always rebuilt together from the device, so a row's
// "index" is the position of its record.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QList>
#include <QWidget>

class Data_PC_Channel;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

class Podcast_Subscription : public QWidget
{
    Q_OBJECT
public:
    explicit Podcast_Subscription(QWidget *parent = nullptr);
    ~Podcast_Subscription() override;

    void requestData(bool force);
    void requestCancelSubscribe(int index);
    int rowCount() const;
    // The message instead of the list, or empty while the list is shown.
    QString shownMessage() const;

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private slots:
    void slot_clickedChannel();
    void slot_clickedCancelSubscribe();

private:
    void appendChannelRow(const Data_PC_Channel *p_channel);
    void sendCancel(const QJsonObject &p_channel);
    void clearChannels();
    void showMessage(const QString &p_text);
    void applyList(const QJsonObject &p_reply);

    const int HTTP_LIST = 99;
    const int HTTP_CANCEL = 98;

    QList<Data_PC_Channel *> list_channel;
    QVBoxLayout *vl_rows = nullptr;
    QLabel *lb_message = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *widget_listPage = nullptr;
    StaleReplyGuard guard;
};
