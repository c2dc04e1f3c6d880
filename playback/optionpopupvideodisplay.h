#pragma once
// The display-size menu of a video the device plays in its VLC player:
// best fit, 16:9, 4:3 or centred, sent to the device as chosen. The device's
// current size is not shown.
#include <QDialog>
#include <QJsonObject>

class QMenu;

class OptionPopupVideoDisplay : public QDialog
{
    Q_OBJECT
public:
    explicit OptionPopupVideoDisplay(QWidget *parent = nullptr);

    QMenu *getMenu() const { return menu; }

private slots:
    void slot_setSettingValue();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QMenu *menu = nullptr;
};
