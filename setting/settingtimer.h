#pragma once
// The device's sleep timer: read on every visit, written when another entry is chosen.
#include <QJsonObject>
#include <QWidget>

class QComboBox;
class QLabel;

class SettingTimer : public QWidget
{
    Q_OBJECT
public:
    explicit SettingTimer(QWidget *parent = nullptr);

    void requestSleepTime();

    // Tests.
    QComboBox *comboBox() const { return comboBox_timer; }
    QString currentText() const;

private slots:
    void slot_changedIndexTimer(int index);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void setUIControl();

    QComboBox *comboBox_timer = nullptr;
    QLabel *lb_currentTimer = nullptr;
};
