#pragma once
// The floating remote control of the device: the connected device, a picker
// of other devices, the device's remote keys, the sleep timer, the output
// resolution and the volume. Every key is one request to the device.
#include "core/httpresult.h"
#include "home/volumebox.h"

#include <QJsonObject>
#include <QWidget>

class DeviceReadBack;
class Linker;
class QLabel;
class QHBoxLayout;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class RemoteBtnItem;
class SearchDeviceWidget;
class VolumeBoxSync;

class RemoteWidget : public QWidget {
    Q_OBJECT
public:
    explicit RemoteWidget(QWidget *parent = nullptr);

signals:
    void clickedVolumnSlide(int pvalue);
    void connectNewDevice(QString p_ip);
    void clickedRemoteVU();
    void clickedRemoteEXTE();
    void clickedRemoteEXTH();
    void clickedRemoteEXTT();
    // Escape: the shell closes the panel.
    void signal_escaped();

public slots:
    void clickedRemoteItem();
    void setValueVolumn();
    void setTextVolumn(int p_value);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_connectedDevice();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QScrollArea *createScrollArea(QLayout *p_columns);
    QLayout *createDeviceColumn();
    QWidget *createDeviceBox();
    QLayout *createKeyColumn();
    QLayout *createVolumeColumn();
    RemoteBtnItem *createKey(int p_httpId);
    QLayout *createKeyRow(std::initializer_list<int> p_httpIds);
    void sendRemoteBarOrder(int p_httpId, const QString &p_code);
    void sendPlayState(int p_httpId, const QString &p_state);
    void requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body);
    void responseDevice(const HttpResult &p_result);
    // What the panel shows of the device beside its volume: resolution and timer.
    void requestInformation();
    void hideAndEmit(void (RemoteWidget::*p_signal)());

    Linker *linker = nullptr;
    QHBoxLayout *box_columns = nullptr;
    QScrollArea *scrollArea = nullptr;
    QLabel *lb_deviceImg = nullptr;
    QLabel *lb_deviceName = nullptr;
    QLabel *lb_deviceType = nullptr;
    QLabel *lb_deviceIP = nullptr;
    SearchDeviceWidget *searchDeviceWidget = nullptr;
    VolumeBox::Parts volume; // value label, slider, plus and minus
    VolumeBoxSync *volumeSync = nullptr; // its requests and what the device took
    DeviceReadBack *informationReadBack = nullptr; // the timer and resolution asked while held back
    RemoteBtnItem *btn_timer = nullptr;
    RemoteBtnItem *btn_resolution = nullptr;
};
