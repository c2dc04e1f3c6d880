#pragma once
// The standby notice: shown when the device answers the play-state poll with
// "SLEEP"; its "Power On" button sends the device's power command.
#include <QDialog>
#include <QJsonObject>

class QLabel;
class QPushButton;
class Linker;

class DialogWakeUp : public QDialog {
    Q_OBJECT
public:
    // p_type 0: with close and Cancel buttons; any other value: without.
    DialogWakeUp(QWidget *parent, int p_type);

    void setTitle(QString p_title);
    void setText(QString p_text);
    void setDeviceTitle(QString p_deviceTitle);
    void setDeviceName(QString p_deviceName);
    void hideCancelButton();

public slots:
    void slot_power_on();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QWidget *createTopWidget();
    QWidget *createBodyWidget();
    QPushButton *createRoundButton(const QString &p_text, const QString &p_colourStyle);

    int type = 0;
    Linker *linker = nullptr;
    QLabel *lb_title = nullptr;
    QPushButton *btn_close = nullptr;
    QLabel *lb_text = nullptr;
    QLabel *lb_image = nullptr;
    QLabel *lb_deviceTitle = nullptr;
    QLabel *lb_deviceName = nullptr;
    QPushButton *btn_powerOn = nullptr;
    QPushButton *btn_cancel = nullptr;
};
