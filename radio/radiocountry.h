#pragma once
// The radio section's "country" page: the catalogue channels of one country
// with the device's favourites marked, and a floating country list from
// which another country is chosen (kept in the settings). Showing the page,
// "Refresh" and a choice all run one chain: the favourites first, then the
// channels, so the hearts are known before the tiles are made.
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QWidget>

class ClickableLabel;
class Linker;
class RadioChannelGrid;
class RadioTopControl;

class RadioCountry : public QWidget
{
    Q_OBJECT
public:
    // The floating bar and the country list are children of parent (the
    // section), so that they lie over the page and the menu bar.
    explicit RadioCountry(QWidget *parent = nullptr);

    // A country's name as the tab and the list show it: the catalogue's
    // English name in the interface's language, so the tab reads the same
    // before and after a choice. The stored name stays the catalogue's.
    static QString shownCountryName(const QString &p_name);

    void requestData();
    void showTopControl();
    void hideTopControl();
    void toggleCountryComboBox();
    void hideCountryComboBox();

    RadioChannelGrid *channelGrid() const { return grid; }
    RadioTopControl *topControl() const { return widget_topContrl; }
    QWidget *countryPanel() const { return widget_combobox; }
    QList<ClickableLabel *> countryLabels() const { return labels; }
    int highlightedCountryIndex() const { return highlightedIndex; }

signals:
    void signal_changedCurrSubMenuName(QString p_subMenuName);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedHoverItem(QString p_code);
    void slot_clickedCountryItem();
    void slot_clickedRefresh();
    void slot_clickedAddChannel();
    void slot_failedFavorChannel(bool p_flagChangedInFavor, QJsonObject p_fav);

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void requestCountryList();
    void requestFavoriteChannels();
    void requestChannelList();
    void setResultCountryList(const QJsonObject &p_jsonObject);
    void setResultFavoriteChannels(const QJsonObject &p_jsonObject);
    void setResultChannelList(const QJsonObject &p_jsonObject);
    void appendChannelTile(const QJsonObject &p_channel);
    void clearChannelList();
    void highlightCountryItem(int p_index);
    void placeCountryPanel();

    Linker *linker = nullptr;
    RadioChannelGrid *grid = nullptr;
    RadioTopControl *widget_topContrl = nullptr;
    QWidget *widget_combobox = nullptr;
    QWidget *widget_comboBody = nullptr;
    QList<ClickableLabel *> labels;
    QStringList favoriteUrls;
    int highlightedIndex = -1;
    int currentCountryId = 2;
    QString currentCountryName;
    bool flagCountryListOpen = false;
    bool flagCountryListAsked = false;
};
