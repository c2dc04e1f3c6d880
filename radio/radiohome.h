#pragma once
// The radio section's "Favorites": the channels marked as favourite on the
// device. Loaded once and kept; a heart pressed here takes the tile away at
// once, a favourite changed on another page empties the list for the next
// visit.
#include <QJsonObject>
#include <QWidget>

class Linker;
class RadioChannelGrid;
class RadioTopControl;

class RadioHome : public QWidget
{
    Q_OBJECT
public:
    // p_topParent holds the floating "Refresh" bar (the section's menu bar).
    explicit RadioHome(QWidget *p_topParent, QWidget *parent = nullptr);

    // Loads only while the list is empty.
    void requestData();
    void showTopControl();
    void hideTopControl();

    RadioChannelGrid *channelGrid() const { return grid; }
    RadioTopControl *topControl() const { return widget_topContrl; }

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedHoverItem(QString p_code);
    void slot_changedFavorChannel(bool p_flagChangedInFavor);
    void slot_failedFavorChannel(bool p_flagChangedInFavor, QJsonObject p_fav);
    void slot_clickedRefresh();
    void slot_clickedAddChannel();

private:
    void setResultChannelList(const QJsonObject &p_jsonObject);
    void appendChannelTile(const QJsonObject &p_channel);

    Linker *linker = nullptr;
    RadioChannelGrid *grid = nullptr;
    RadioTopControl *widget_topContrl = nullptr;
};
