/*
 * Shows the radio channels of one country and lets the user pick another from a floating panel.
 * Requests go out through RadioRequests::send and return to slot_responseHttp, which tells them
 * apart by id. The favourites answer fills favoriteUrls and starts the channel request, whose
 * answer becomes tiles in grid; the grid's guard tells answers of a replaced chain from current
 * ones. The country list travels outside that chain. A choice passes through the settings:
 * slot_clickedCountryItem writes them and requestChannelList reads them back.
 */
#include "radio/radiocountry.h"

#include "core/constants.h"
#include "core/dataradio.h"
#include "core/global.h"
#include "core/linker.h"
#include "radio/radiochannelgrid.h"
#include "radio/radiopage.h"
#include "radio/radiorequests.h"
#include "radio/radiotopcontrol.h"
#include "widget/clickablelabel.h"
#include "widget/imagelabelradio.h"
#include "widget/outsidetext.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Request ids, matched in slot_responseHttp. They have a meaning only within this page: RadioEdit
// uses 99 and 98 for other requests.
const int HTTP_COUNTRY_CHANNELS = 99;
const int HTTP_COUNTRY_LIST = 98;
const int HTTP_COUNTRY_FAVORITES = 96;
// The panel's corner in its parent's coordinates. The height below stands in only while there are
// no labels to measure.
const int COUNTRY_PANEL_X = 250;
const int COUNTRY_PANEL_Y = 128;
const int COUNTRY_PANEL_HEIGHT = 600;
const int COUNTRY_TOP_CONTROL_Y = 71;

// The catalogue's country names that have a text of their own.
const char *const COUNTRY_NAMES[] = {
    QT_TRANSLATE_NOOP("RadioCountry", "KOREA"),  QT_TRANSLATE_NOOP("RadioCountry", "USA"),
    QT_TRANSLATE_NOOP("RadioCountry", "JAPAN"),  QT_TRANSLATE_NOOP("RadioCountry", "FRANCE"),
    QT_TRANSLATE_NOOP("RadioCountry", "ITALY"),  QT_TRANSLATE_NOOP("RadioCountry", "CZECH"),
    QT_TRANSLATE_NOOP("RadioCountry", "SLOVAKIA"),
};

QString countryLabelStyle(bool p_flagHighlighted)
{
    return QStringLiteral("#lb_comboItem { font-size:18px;color:#FFFFFF;background-color:%1; }"
                          "#lb_comboItem:hover { background-color:#4D4D4D; }")
        .arg(p_flagHighlighted ? QStringLiteral("#B18658") : QStringLiteral("transparent"));
}

} // namespace

RadioCountry::RadioCountry(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , grid(new RadioChannelGrid(20, 0, this))
    , currentCountryId(RadioRequests::storedCountryId())
    , currentCountryName(RadioRequests::storedCountryName())
{
    RadioPage::fillWithGrid(this, grid, QMargins(33, 42, 28, 0), true);

    widget_topContrl = new RadioTopControl(parent);
    connect(widget_topContrl, &RadioTopControl::signal_clickedRefresh, this, &RadioCountry::slot_clickedRefresh);
    connect(widget_topContrl, &RadioTopControl::signal_clickedAddChannel, this, &RadioCountry::slot_clickedAddChannel);

    widget_combobox = new QWidget(parent);
    widget_combobox->setObjectName(QStringLiteral("widget_combobox"));
    widget_combobox->setAttribute(Qt::WA_StyledBackground);
    widget_combobox->setStyleSheet(QStringLiteral(
        "#widget_combobox { background-color:#333333; border:1px solid #4D4D4D; border-radius:3px; } "));
    widget_combobox->hide();
    widget_comboBody = new QWidget();

}

QString RadioCountry::shownCountryName(const QString &p_name)
{
    for (const char *name : COUNTRY_NAMES)
        if (p_name == QLatin1String(name))
            return QCoreApplication::translate("RadioCountry", name);
    return p_name;
}

void RadioCountry::requestData()
{
    requestCountryList();
    requestFavoriteChannels();
}

void RadioCountry::requestCountryList()
{
    // The list is asked for once: while it is missing and not already asked.
    if (!labels.isEmpty() || flagCountryListAsked)
        return;
    // Set before sending, so a second call while the answer is under way sends nothing.
    flagCountryListAsked = true;
    RadioRequests::send(this, HTTP_COUNTRY_LIST, RadioRequests::countryList());
}

void RadioCountry::requestFavoriteChannels()
{
    if (!global.flagConnected)
        return;
    // Emptied first because setResultFavoriteChannels skips a refused answer; the channels then
    // come without hearts instead of with those of an earlier answer.
    favoriteUrls.clear();
    // Answers to an earlier chain stop being current here, so two quick country choices cannot mix
    // their tiles.
    grid->guard().begin();
    RadioRequests::send(this, HTTP_COUNTRY_FAVORITES, RadioRequests::userChannels(RadioRequests::filterFavorites),
                        &grid->guard());
}

void RadioCountry::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_COUNTRY_LIST) {
        // Lowered for a refused answer too, so the list can be asked for again. This branch stands
        // ahead of the guard check because the list request is sent without the guard.
        flagCountryListAsked = false;
        setResultCountryList(p_jsonObject);
        return;
    }
    // Only the chain started last fills the grid.
    if (!grid->guard().isCurrent(sender()))
        return;
    if (p_id == HTTP_COUNTRY_CHANNELS) {
        setResultChannelList(p_jsonObject);
    } else if (p_id == HTTP_COUNTRY_FAVORITES) {
        setResultFavoriteChannels(p_jsonObject);
        // Requested even when the favourites were refused, so the page can still fill.
        requestChannelList();
    }
}

void RadioCountry::setResultFavoriteChannels(const QJsonObject &p_jsonObject)
{
    if (RadioRequests::isChannelListAccepted(p_jsonObject))
        favoriteUrls = RadioRequests::favoriteUrlsOf(p_jsonObject);
}

// Second step of the chain. The country is read from the settings here, so what counts is the
// choice stored when the favourites answer arrives.
void RadioCountry::requestChannelList()
{
    const int countryId = RadioRequests::storedCountryId();
    const QString countryName = RadioRequests::storedCountryName();
    emit signal_changedCurrSubMenuName(QStringLiteral("%1▼").arg(shownCountryName(countryName)));
    // The old tiles go before the token check, so without a token the page stays empty under the
    // new country's name.
    clearChannelList();
    currentCountryId = countryId;
    currentCountryName = countryName;
    if (global.device.getDeviceLirkToken().isEmpty())
        return;
    grid->guard().begin();
    RadioRequests::send(this, HTTP_COUNTRY_CHANNELS, RadioRequests::countryChannels(countryId), &grid->guard());
}

void RadioCountry::setResultChannelList(const QJsonObject &p_jsonObject)
{
    if (!RadioRequests::isCatalogueAccepted(p_jsonObject))
        return;
    for (const QJsonValue &channel : RadioRequests::countryChannelsOf(p_jsonObject))
        appendChannelTile(channel.toObject());
}

void RadioCountry::appendChannelTile(const QJsonObject &p_channel)
{
    const QString url = p_channel.value(QLatin1String("radio_url")).toString();
    const int favorite = RadioRequests::isFavoriteUrl(url, favoriteUrls) ? 1 : 0;
    grid->append<ImageLabelRadio>(grid->makeRecord(p_channel, true, favorite), 0, true, this);
}

void RadioCountry::clearChannelList()
{
    grid->clear();
}

void RadioCountry::setResultCountryList(const QJsonObject &p_jsonObject)
{
    // Built once: a further answer finds the labels made.
    if (!labels.isEmpty() || !RadioRequests::isCatalogueAccepted(p_jsonObject))
        return;
    auto *vl_labels = new QVBoxLayout();
    vl_labels->setContentsMargins(0, 0, 0, 0);
    vl_labels->setSpacing(0);
    const QList<RadioRequests::Country> countries = RadioRequests::countriesOf(p_jsonObject);
    for (int i = 0; i < countries.size(); ++i) {
        const bool flagHighlighted = countries.at(i).id == currentCountryId;
        if (flagHighlighted)
            highlightedIndex = i;
        auto *label = new ClickableLabel();
        label->setObjectName(QStringLiteral("lb_comboItem"));
        OutsideText::setLabel(label, shownCountryName(countries.at(i).name));
        label->setContentsMargins(25, 0, 0, 0);
        label->setFixedSize(200, 40);
        // Read back from the sender in slot_clickedCountryItem. The name is the catalogue's, not
        // the shown text, so the stored value does not depend on the interface language.
        label->setProperty("countryId", countries.at(i).id);
        label->setProperty("countryName", countries.at(i).name);
        label->setProperty("countryIndex", i);
        label->setStyleSheet(countryLabelStyle(flagHighlighted));
        labels.append(label);
        vl_labels->addWidget(label);
        connect(label, &ClickableLabel::signal_clicked, this, &RadioCountry::slot_clickedCountryItem);
    }
    // Makes the labels children of the body. The layout has to be set before
    // scrollArea->setWidget, as Qt does not show a body whose layout is added later.
    widget_comboBody->setLayout(vl_labels);

    auto *scrollArea = new QScrollArea();
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;background-color:transparent;"));
    scrollArea->setWidget(widget_comboBody);
    auto *vl_panel = new QVBoxLayout(widget_combobox);
    vl_panel->setAlignment(Qt::AlignTop);
    vl_panel->setContentsMargins(0, 0, 0, 0);
    vl_panel->setSpacing(0);
    vl_panel->addWidget(scrollArea);
    // The panel may already be open, so it takes its real size now: 12 countries ask for 12 x 40 =
    // 480 pixels in height and 200 in width.
    placeCountryPanel();
}

// Inside the section: a long list scrolls rather than run past its bottom.
void RadioCountry::placeCountryPanel()
{
    const QSize hint = widget_comboBody->sizeHint();
    int height = labels.isEmpty() ? COUNTRY_PANEL_HEIGHT : hint.height();
    // Before the page is visible its height may not be the laid-out one, so it sets no limit.
    if (isVisible())
        height = qMin(height, this->height());
    int width = hint.width();
    if (const QWidget *owner = widget_combobox->parentWidget()) {
        // Keeps to the room below and right of the corner. In a parent 400 wide and 700 high, 12
        // rows keep their 480 because 572 are free, but the width drops from 200 to 150. qMax
        // prevents a negative size in a very small parent.
        height = qMin(height, qMax(0, owner->height() - COUNTRY_PANEL_Y));
        width = qMin(width, qMax(0, owner->width() - COUNTRY_PANEL_X));
    }
    widget_combobox->setGeometry(COUNTRY_PANEL_X, COUNTRY_PANEL_Y, width, height);
    widget_combobox->raise();
}

void RadioCountry::toggleCountryComboBox()
{
    // The flag decides, not the widget's visibility, so closing has to go through
    // hideCountryComboBox to keep the two in step.
    if (flagCountryListOpen) {
        hideCountryComboBox();
        return;
    }
    placeCountryPanel();
    widget_combobox->show();
    widget_combobox->raise();
    flagCountryListOpen = true;
}

void RadioCountry::hideCountryComboBox()
{
    flagCountryListOpen = false;
    widget_combobox->hide();
}

void RadioCountry::slot_clickedCountryItem()
{
    const QObject *label = sender();
    if (!label)
        return;
    highlightCountryItem(label->property("countryIndex").toInt());
    // Stored before the chain starts, because requestChannelList takes the country from the
    // settings and not from an argument.
    RadioRequests::storeCountry(label->property("countryId").toInt(), label->property("countryName").toString());
    hideCountryComboBox();
    requestCountryList();
    requestFavoriteChannels();
}

// With row 3 highlighted and row 5 clicked, 5 gets the colour, 3 loses it and 5 is remembered.
// Clicking 3 again keeps it coloured, since the second condition skips an unchanged index.
void RadioCountry::highlightCountryItem(int p_index)
{
    if (p_index >= 0 && p_index < labels.size())
        labels.at(p_index)->setStyleSheet(countryLabelStyle(true));
    if (highlightedIndex >= 0 && highlightedIndex < labels.size() && highlightedIndex != p_index)
        labels.at(highlightedIndex)->setStyleSheet(countryLabelStyle(false));
    highlightedIndex = p_index;
}

void RadioCountry::slot_clickedRefresh()
{
    clearChannelList();
    requestCountryList();
    requestFavoriteChannels();
}

void RadioCountry::slot_clickedAddChannel()
{
    RadioPage::runAddChannelDialog(this);
}

void RadioCountry::slot_clickedHoverItem(QString p_code)
{
    QJsonObject data;
    if (grid->takeHoverData(sender(), p_code, RadioRequests::HoverPage::Country, data))
        emit linker->signal_clickedHoverItem(p_code, data);
}

void RadioCountry::slot_failedFavorChannel(bool p_flagChangedInFavor, QJsonObject p_fav)
{
    // A refused change that was made among the favourites is left to RadioHome, which tests the
    // same flag the other way round.
    if (!p_flagChangedInFavor && grid->restoreFavorite(p_fav))
        RadioPage::toastFavoriteFailed(this);
}

void RadioCountry::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // The panel belongs to the parent and lies outside this page's layout, so it has to be
    // refitted by hand.
    placeCountryPanel();
}

void RadioCountry::showTopControl()
{
    widget_topContrl->placeAt(COUNTRY_TOP_CONTROL_Y);
    widget_topContrl->show();
}

void RadioCountry::hideTopControl()
{
    widget_topContrl->hide();
}
