#pragma once
// The profile row of a playlist panel in the left menu: round avatar, name
// and the open/close arrow. A click anywhere on it, arrows included, is the
// row's clicked().
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>

class CoverFetcher;
class QImage;
class QLabel;

class ProfileRowBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit ProfileRowBtn(QWidget *parent = nullptr);

    void setData(QJsonObject p_data);

    bool isOpened() const { return flagOpened; }
    // Flips open and closed and shows the matching arrow.
    void toggleOpened();
    // Shows or hides the name and the current arrow.
    void setTextInfoVisible(bool p_flagVisible);
    // Names, titles and arrows are shown only in a window wider than 1200.
    static bool isWideWindow();

    QLabel *getNameLabel() const { return lb_name; }
    QLabel *getAvatarLabel() const { return lb_avatar; }

public slots:
    void slot_loadImageMainProfile(const QImage &p_image);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The name as it fits the label, ending in "…" when it does not.
    void showName();

    QPushButton *createArrowButton(const QString &p_objectName, const QString &p_imagePath,
                                   const QString &p_arrowType);

    bool flagOpened = false;
    QString name;
    QLabel *lb_avatar = nullptr;
    QLabel *lb_name = nullptr;
    QPushButton *btn_open = nullptr;
    QPushButton *btn_close = nullptr;
    // Only the picture asked for last may be shown.
    CoverFetcher *covers = nullptr;
};
