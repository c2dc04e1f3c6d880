#pragma once
// The user's own radio channels as checkable tiles, for deleting: "Select
// All", "Delete" for the checked ones and a delete button on each tile,
// each asked first.
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

class ImageRadioCheckable;
class Linker;
class QCheckBox;
class QPushButton;
class RadioChannelGrid;

class RadioEdit : public QWidget
{
    Q_OBJECT
public:
    explicit RadioEdit(QWidget *parent = nullptr);

    // Loads while the list is empty, or always with p_flagForce.
    void requestData(bool p_flagForce);

    int tileCount() const;
    ImageRadioCheckable *tileAt(int p_index) const;
    QCheckBox *selectAllBox() const { return checkBox; }
    QPushButton *deleteButton() const { return btn_delete; }

public slots:
    void slot_checkedChanged(int p_state);
    void slot_clickedDel();
    void slot_clickedHoverItem(QString p_code);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QWidget *createCheckBar();
    void appendChannelTile(const QJsonObject &p_channel);
    void setResultChannelList(const QJsonObject &p_jsonObject);
    void showDeleteConfirm(int p_index);
    // The channel objects a delete at p_index stands for: that channel, or
    // the checked ones for an index outside the list.
    QJsonArray channelsToDelete(int p_index) const;
    void requestDelete(const QJsonArray &p_channels);
    void setResultDelete(const QJsonObject &p_jsonObject);

    Linker *linker = nullptr;
    RadioChannelGrid *grid = nullptr;
    QCheckBox *checkBox = nullptr;
    QPushButton *btn_delete = nullptr;
};
