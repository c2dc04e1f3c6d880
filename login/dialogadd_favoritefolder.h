#pragma once
// Adds a folder to the device's favourite folders under a name the user
// types. The opener passes the folder, then runs the dialog with exec(),
// which gives 1 once the device has taken the favourite.
#include "widget/abstractdialog.h"

#include <QJsonObject>

class Linker;
class QLabel;
class QLineEdit;

namespace Dialog {

class DialogAdd_FavoriteFolder : public AbstractDialog
{
    Q_OBJECT
public:
    explicit DialogAdd_FavoriteFolder(QWidget *parent = nullptr);

    void setData(QString p_name, QString p_path);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void slot_ok();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    QLabel *createCaption(const QString &p_text);

    const int HTTP_FAVORITE_ADD = 99;

    QLineEdit *le_name = nullptr;
    QLabel *lb_path = nullptr;
    Linker *linker = nullptr;
    bool flagRequesting = false;
};

} // namespace Dialog
