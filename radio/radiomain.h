#pragma once
// Section of main-menu code 5: internet radio. Its pages ("favorite",
// "country", "user", "edit", "search") are made on first use and kept;
// the floating bars three of them lay over the menu row are hidden on every
// switch but the one of the page shown.
#include "core/abstractmaincontent.h"

class QSettings;
class RadioCountry;
class RadioEdit;
class RadioHome;
class RadioSearch;
class RadioUser;

class RadioMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit RadioMain(QWidget *parent = nullptr);
    ~RadioMain() override;

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
    void radioFavoriteRefused(bool p_flagChangedInFavor, QJsonObject p_fav) override;

    RadioHome *radioHome = nullptr;
    RadioCountry *radioCountry = nullptr;
    RadioUser *radioUser = nullptr;
    RadioEdit *radioEdit = nullptr;
    RadioSearch *radioSearch = nullptr;

private slots:
    void slot_reqNewPage(QJsonObject p_jsonData);
    void slot_search(QString p_text);
    void slot_showRadioCountryComboBox(QString p_subMenuCode);

private:
    void hideFloatingWidgets();
    void makeCountryPage();
    QJsonObject titleData() const;

    QSettings *settings = nullptr;
};
