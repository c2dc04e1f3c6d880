#pragma once
// The user's own radio channels as checkable tiles, for deleting: "Select
// All", "Delete" for the checked ones and a delete button on each tile,
// each asked first.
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
    void requestDelete(int p_index);
    void setResultDelete(const QJsonObject &p_jsonObject);

    Linker *linker = nullptr;
    RadioChannelGrid *grid = nullptr;
    QCheckBox *checkBox = nullptr;
    QPushButton *btn_delete = nullptr;
};
