#pragma once
// The application's version with today's date, the connected device's
// name and version, and the open-source licence texts behind a show/hide
// row. Filled once, when the page is built.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

class SettingAppInfo : public QWidget
{
    Q_OBJECT
public:
    explicit SettingAppInfo(QWidget *parent = nullptr);

    // Tests.
    QLabel *licenseLabel() const { return lb_license; }
    QPushButton *licenseButton() const { return btn_license; }
    bool showsHideArrow() const { return flagHideArrow; }

private slots:
    void slot_showHideLicese();

private:
    QWidget *createInfoRow(const QString &label, const QString &value);
    QPushButton *createLicenseButton(const QString &label);
    void setArrow(bool p_flagHide);

    QPushButton *btn_license = nullptr;
    QPixmap pixmap_open;
    QPixmap pixmap_hide;
    QLabel *lb_arrow = nullptr;
    QLabel *lb_license = nullptr;
    bool flagHideArrow = false;
};
