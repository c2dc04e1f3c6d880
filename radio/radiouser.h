#pragma once
// The radio section's "UserChannel": the channels the user added to the
// device, played from their tiles, with the way to the edit page. Loaded on
// every visit.
#include <QJsonObject>
#include <QWidget>

class Linker;
class QPushButton;
class RadioChannelGrid;
class RadioTopControl;

class RadioUser : public QWidget
{
    Q_OBJECT
public:
    // p_topParent holds the floating "Refresh" bar (the section's menu bar).
    explicit RadioUser(QWidget *p_topParent, QWidget *parent = nullptr);

    // Loads while the list is empty, or always with p_flagForce.
    void requestData(bool p_flagForce);
    void showTopControl();
    void hideTopControl();

    RadioChannelGrid *channelGrid() const { return grid; }
    RadioTopControl *topControl() const { return widget_topContrl; }
    QWidget *editBar() const { return widget_top; }

signals:
    void signal_clickedEdit(QJsonObject p_jsonObject);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedHoverItem(QString p_code);
    void slot_clickedModify();
    void slot_clickedRefresh();
    void slot_clickedAddChannel();
    void slot_changedUserChannelList();
    void slot_changedFavorChannel(bool flagChangedInFavor);

private:
    QWidget *createEditBar();
    void setResultChannelList(const QJsonObject &p_jsonObject);
    void appendChannelTile(const QJsonObject &p_channel);

    Linker *linker = nullptr;
    RadioChannelGrid *grid = nullptr;
    RadioTopControl *widget_topContrl = nullptr;
    QWidget *widget_top = nullptr;
    QJsonObject lastReply;
};
