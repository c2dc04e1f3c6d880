#pragma once
// The "sub" tab: the YouTube channels the member follows, one row each
// with its avatar, its name and a button that cancels the subscription. A
// row click asks the router for the channel page.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

struct HttpResult;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class LirkTube_Subscription : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_Subscription(QWidget *parent = nullptr);

    // Empties the list and asks the cloud for it again.
    void requestSubscriptions();

    QList<QPushButton *> rows() const;
    QString message() const;
    bool isShowingList() const;

signals:
    void signal_clickedChannel(QJsonObject p_jsonObject);

private slots:
    void slot_clickedChannel();
    void slot_clickedCancelSubscribe();

private:
    void setUIControl();
    void applySubscriptions(const HttpResult &p_result);
    void applyCancel(const HttpResult &p_result);
    void showMessage(const QString &p_text);
    void appendRow(const QJsonObject &p_channel);

    const int HTTP_CANCEL = 98;
    const int HTTP_LIST = 99;

    StaleReplyGuard listGuard;
    QVBoxLayout *layout_list = nullptr;
    QLabel *label_empty = nullptr;
    QStackedWidget *stackedWidget = nullptr;
};
