#pragma once
// Finds the devices on the PC's local network (every scan address, or one
// typed address), lists each one that answers, marks the chosen row and
// stores the chosen device as the one row of table Device.
#include "core/stalereplyguard.h"
#include "core/netutil.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class DataDevice;
class NetworkHttp;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class SearchDeviceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SearchDeviceWidget(QWidget *parent = nullptr);

    // Empty: scan the network; otherwise probe that one address.
    void searchDevice(QString ip);
    bool hasFoundDevice() const;
    bool isSelectedDevice() const;
    // False with no selection, or when the row could not be written.
    bool saveSelectedDevice();

signals:
    void signal_selectedDevice(QString p_ip);

public slots:
    void searchDeviceIP();
    void responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_selectedDevice();

private:
    void setUIControl();
    QWidget *createSearchRow();
    QWidget *createPages();
    void resetSearch();
    void sendProbe(const QString &p_ip, int p_id);
    void abortProbes();
    void finishSearch();
    void setResultDevice(const QJsonObject &p_reply, const QString &p_ip);
    void addDeviceRow(int p_index, QString p_name, QString p_ip, QString p_type);
    void setRowChosen(int p_index, bool p_flagChosen);
    void showMessage(const QString &p_text);

    NetUtil netUtil;
    QList<DataDevice *> list_device;
    QList<QLabel *> list_check;
    int selectedIndex = -1;
    bool flagSingleProbe = false;
    int countReplies = 0;
    QList<QPointer<NetworkHttp>> list_probe; // sent and not yet answered
    int countProbes = 0;     // probes of the current scan
    StaleReplyGuard probeGuard;  // which search a probe belongs to

    QLineEdit *le_ip = nullptr;
    QPushButton *btn_refresh = nullptr;
    QWidget *widget_list = nullptr;
    QVBoxLayout *box_rows = nullptr;
    QLabel *lb_msg = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QProgressBar *progressBar = nullptr;
};
