#pragma once
// The tags of one track of the device library: its cover and five read-only
// fields (album, title, artist, genre, composer). The title comes with the
// item that opened the page; the other four are asked of the device.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class ClickableLabel;
class CoverFetcher;
class QLabel;
class QLineEdit;
class QPushButton;

class MetaInfo : public QWidget
{
    Q_OBJECT
public:
    explicit MetaInfo(QWidget *parent = nullptr);
    // "op_albumImg" (the cover path or address) and "op_data" (items; the
    // first one is shown).
    void setData(QJsonObject p_data);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_loadImage();
    void slot_changedModeView();
    void slot_changedModeEdit();
    void slot_saveInfo();
    void slot_showPopupChangeImg();

private:
    void setupUI();
    QWidget *createCover();
    QLineEdit *addField(class QFormLayout *p_form, const QString &p_label, const QString &p_objectName);
    void requestMetaInfo();
    void showFields();
    void setFieldsEditable(bool p_flagEdit);

    QString album;
    QString coverPath;
    QString title;
    QString artist;
    QString genre;
    QString composer;
    QString trackId;
    StaleReplyGuard replyGuard; // a reply for the track shown before is dropped

    CoverFetcher *coverFetcher = nullptr;
    QPixmap pixmap_cover; // the fetched cover of the track shown
    QPixmap pixmap_default;

    QLabel *lb_cover = nullptr;
    QWidget *widget_overlay = nullptr;
    QLineEdit *le_album = nullptr;
    QLineEdit *le_title = nullptr;
    QLineEdit *le_artist = nullptr;
    QLineEdit *le_genre = nullptr;
    QLineEdit *le_composer = nullptr;
    QPushButton *btn_edit = nullptr;
    QPushButton *btn_save = nullptr;
    QPushButton *btn_cancel = nullptr;
};
