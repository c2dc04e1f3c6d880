#pragma once
// The look of the device's VU meter screen (six themes) and whether the
// device stays in VU mode. Neither can change while the device plays video.
#include <QJsonObject>
#include <QList>
#include <QWidget>

class OnOffWidget;
class QLabel;
class QPushButton;

class SettingVU : public QWidget
{
    Q_OBJECT
public:
    explicit SettingVU(QWidget *parent = nullptr);

    void requestVuMode();

    // Tests.
    QList<QPushButton *> themeButtons() const { return list_themes; }
    OnOffWidget *staySwitch() const { return onOff_stay; }
    // The theme marked as chosen, 0 when none is.
    int markedTheme() const;
    QString pictureOf(int p_vuMode) const;

private slots:
    void slot_changedThema();
    void slot_modeOnOff(bool flagOn);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void setUIControl();
    QWidget *createThemeFlow();
    QPushButton *createThemeButton(int p_vuMode, const QString &p_caption);
    void setAllThemesOff();
    void setSelectedTheme(int p_vuMode);
    bool isRefusedInVideo();
    bool canSend() const;
    void sendVuMode(int p_id, const QString &p_endpoint, const QJsonObject &p_json);

    int vuMode = 0;
    QList<QPushButton *> list_themes;
    QList<QLabel *> list_pictures;
    QStringList list_picturePaths;
    OnOffWidget *onOff_stay = nullptr;
};
