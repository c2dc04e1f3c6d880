#pragma once
// Whether the device plays video with the VLC app: the switch is usable
// only when the device reports the app installed, and a change is asked
// about first.
#include <QJsonObject>
#include <QWidget>

class OnOffWidget;
class QPushButton;

class SettingVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SettingVideo(QWidget *parent = nullptr);

    void requestVideoSetting();

    // Tests.
    OnOffWidget *vlcSwitch() const { return onOff_vlc; }
    QPushButton *switchButton() const { return btn_onOff; }

private slots:
    void slot_modeOnOff();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void setUIControl();
    void sendVideo(int p_id, const QString &p_endpoint, const QJsonObject &p_json);

    OnOffWidget *onOff_vlc = nullptr;
    QPushButton *btn_onOff = nullptr;
};
