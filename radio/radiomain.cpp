/*
 * Switches between the pages of the radio section and keeps the top menu bar in step with the page
 * shown. Searches and page requests are turned into a page code with optional data for
 * goToMoveNewOrderPage, and movePageOnly does the switching: it hides what floats, sets the menu,
 * makes the page if needed, then loads and shows it. Page pointers stay null until first use, so
 * code outside the switch has to test them or make the page.
 */
#include "radio/radiomain.h"

#include "core/appsettings.h"
#include "core/constants.h"
#include "core/linker.h"
#include "radio/radiocountry.h"
#include "radio/radioedit.h"
#include "radio/radiohome.h"
#include "radio/radiosearch.h"
#include "radio/radiouser.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"

#include <QJsonArray>
#include <QSettings>
#include <QStackedWidget>

namespace {

const int RADIO_MAINMENU_CODE = 5;

} // namespace

RadioMain::RadioMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = RADIO_MAINMENU_CODE;
    connect(linker, &Linker::signal_search, this, &RadioMain::slot_search);
    settings = new QSettings(AppSettings::organizationName, AppSettings::applicationName);
    createPageOnFirstUse(radioHome, topMenuBar);
    // A click on the tab already selected opens or closes the country list.
    connect(topMenuBar, &TopMenuBar::signal_clickedSameSubMenu, this, &RadioMain::slot_showRadioCountryComboBox);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_R_FAVORITE}});
}

RadioMain::~RadioMain()
{
    // The settings object was made without a parent, so nothing else deletes it.
    delete settings;
}

QJsonObject RadioMain::titleData() const
{
    return QJsonObject{{"name", tr("Radio")}, {KEY_MAIN_CODE, RADIO_MAINMENU_CODE}};
}

void RadioMain::hideFloatingWidgets()
{
    if (radioHome)
        radioHome->hideTopControl();
    if (radioCountry) {
        radioCountry->hideCountryComboBox();
        radioCountry->hideTopControl();
    }
    if (radioUser)
        radioUser->hideTopControl();
}

void RadioMain::makeCountryPage()
{
    // createPageOnFirstUse returns true only when it has just made the page. Connecting on each
    // call would run the handler several times for one signal.
    if (!createPageOnFirstUse(radioCountry, this))
        return;
    // The country name goes to the country tab only, whenever the answer comes.
    connect(radioCountry, &RadioCountry::signal_changedCurrSubMenuName, this, [this](QString p_subMenuName) {
        if (topMenuBar->getSelectedSubMenuCode() == PAGECODE_R_COUNTRY)
            topMenuBar->slot_changedSubMenuNameText(p_subMenuName);
    });
}

void RadioMain::movePageOnly(QString pageCode, QJsonObject data)
{
    // Done before the page is chosen, so the branch below can show its own bar again. It also
    // closes an open country list.
    hideFloatingWidgets();

    QJsonObject title = titleData();
    // Built anew on each switch, so the country tab carries the name now in the settings, or KOREA
    // if none is stored.
    const QJsonArray subMenus{
        QJsonObject{{"name", tr("Favorites")}, {"code", PAGECODE_R_FAVORITE}},
        QJsonObject{{"name", RadioCountry::shownCountryName(
                                 settings->value(AppSettings::key_countryName, QStringLiteral("KOREA")).toString())},
                    {"code", PAGECODE_R_COUNTRY}},
        QJsonObject{{"name", tr("UserChannel")}, {"code", PAGECODE_R_USER}},
    };
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    // The full-screen page shows no section menu.
    if (pageCode == PAGECODE_PLAYFULLSCREEN)
        return;
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(title, subMenus);

    if (pageCode == PAGECODE_R_FAVORITE) {
        createPageOnFirstUse(radioHome, topMenuBar);
        stackedWidget_content->setCurrentWidget(radioHome);
        radioHome->requestData();
        radioHome->showTopControl();
    } else if (pageCode == PAGECODE_R_COUNTRY) {
        makeCountryPage();
        stackedWidget_content->setCurrentWidget(radioCountry);
        radioCountry->requestData();
        radioCountry->showTopControl();
    } else if (pageCode == PAGECODE_R_USER) {
        if (createPageOnFirstUse(radioUser, topMenuBar))
            connect(radioUser, &RadioUser::signal_clickedEdit, this, &RadioMain::slot_reqNewPage);
        stackedWidget_content->setCurrentWidget(radioUser);
        // The user's channels are loaded afresh on every visit, while the edit page below keeps a
        // list it already has.
        radioUser->requestData(true);
        radioUser->showTopControl();
    } else if (pageCode == PAGECODE_R_EDIT) {
        createPageOnFirstUse(radioEdit, topMenuBar);
        if (data.contains("title"))
            title.insert("name", data.value("title").toString());
        // Replaces the menu set above: the edit page has no tabs, and its heading can come from
        // the caller's data.
        topMenuBar->setDataTopMenuBar(title, QJsonArray());
        stackedWidget_content->setCurrentWidget(radioEdit);
        radioEdit->requestData(false);
    } else if (pageCode == PAGECODE_R_SEARCH) {
        if (createPageOnFirstUse(radioSearch))
            connect(radioSearch, &RadioSearch::signal_changedMenuName, topMenuBar,
                    &TopMenuBar::slot_changedMenuNameText);
        // The plain title is set before the search text is handed over, so a name the page signals
        // afterwards is not overwritten by it.
        topMenuBar->setDataTopMenuBar(title, QJsonArray());
        radioSearch->setSearchText(data.value(KEY_DATA).toString());
        stackedWidget_content->setCurrentWidget(radioSearch);
    }
}

void RadioMain::slot_search(QString p_text)
{
    // "a" is turned down with a message, "ab" goes on to the search page.
    if (p_text.size() < 2) {
        ToastMsg::show(this, QString(), tr("Please enter at least 2 characters for the search term."));
        return;
    }
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_R_SEARCH}, {KEY_DATA, p_text}});
}

void RadioMain::slot_showRadioCountryComboBox(QString p_subMenuCode)
{
    if (p_subMenuCode != PAGECODE_R_COUNTRY)
        return;
    // Guarantees the pointer used on the next line, even if the country page has not been shown
    // yet.
    makeCountryPage();
    radioCountry->toggleCountryComboBox();
}

void RadioMain::slot_reqNewPage(QJsonObject p_jsonData)
{
    goToMoveNewOrderPage(p_jsonData);
}

void RadioMain::radioFavoriteRefused(bool p_flagChangedInFavor, QJsonObject p_fav)
{
    // Each page that exists hears of the refusal and decides by the flag whether it is concerned:
    // RadioHome acts on true, RadioCountry on false.
    if (radioHome)
        radioHome->slot_failedFavorChannel(p_flagChangedInFavor, p_fav);
    if (radioCountry)
        radioCountry->slot_failedFavorChannel(p_flagChangedInFavor, p_fav);
    if (radioSearch)
        radioSearch->slot_failedFavorChannel(p_flagChangedInFavor, p_fav);
}
