#pragma once
// The device's HDMI output resolution: read on every visit, written when another entry is chosen.
#include <QJsonObject>
#include <QWidget>

class QComboBox;
class QLabel;

class SettingHDMI : public QWidget
{
    Q_OBJECT
public:
    explicit SettingHDMI(QWidget *parent = nullptr);

    void requestControlInfo();

    // Tests.
    QComboBox *comboBox() const { return comboBox_hdmi; }
    QString currentText() const;

private slots:
    void slot_changedIndexHDMI(int index);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void setUIControl();

    QComboBox *comboBox_hdmi = nullptr;
    QLabel *lb_currentHDMI = nullptr;
};
