#pragma once
// Base of the edit-mode track rows (check column, cover, texts, trash
// button). This holds the row record and its JSON form that the pages fill
// and read, the click kinds, and the click signal.
#include <QJsonObject>
#include <QString>
#include <QStyledItemDelegate>

class AbstractEditListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum ClickMode {
        CheckBox = 1,
        TrashBtn = 2,
    };
    Q_ENUM(ClickMode)

    struct ItemEditData {
        bool flagChecked = false;
        QString album_image;
        QString track_title;
        QString artist_name;
        QString album_title;
    };

    explicit AbstractEditListDelegate(QObject *parent = nullptr);

    // The row record under the keys of its field names, and back (missing
    // keys give empty texts and false).
    static QJsonObject getObjectJson_itemEditData(const ItemEditData &p_data);
    static ItemEditData convertData_itemEditData(const QJsonObject &p_json);

signals:
    void clicked(int index, AbstractEditListDelegate::ClickMode clickMode);
};
