#pragma once
// The device's media library: the PC's copy of its database fetched again,
// the database reset on the device, the way to add locations, and the list
// of locations it scans, each with its scan state and a menu to rescan or
// remove it.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QList>
#include <QWidget>

class Data_Media_Library;
class Linker;
class QVBoxLayout;
struct HttpResult;

class SettingLib : public QWidget
{
    Q_OBJECT
public:
    explicit SettingLib(QWidget *parent = nullptr);
    ~SettingLib() override;

    // Empties the list and asks the device for it; called on each visit.
    void requestLibraryList();

    // "smb:<name>/<path>" for a share whose name is not its path, else the path.
    static QString displayPath(bool isServer, const QString &name, const QString &path);

    // Tests.
    int libraryCount() const { return list_library.size(); }
    QWidget *libraryRow(int p_index) const;

signals:
    void changedSubMenu(QJsonObject p_data);

private slots:
    void slot_clickedBtn();
    void slot_clickedMediaLibraryMore();
    void slot_responseHttp(const HttpResult &p_result);

private:
    void setUIControl();
    QWidget *createButtonRow(int index, const QString &label, const QString &buttonTextOrIcon, bool isIcon);
    QWidget *createLibraryRow(int index);
    void requestDbInit();
    void requestAddDelete(const QJsonObject &p_location, bool isDelete);
    void handleLibraryReply(const QJsonObject &p_reply);
    void clearLibraryList();
    void sendLibrary(int p_id, const QString &p_endpoint, QJsonObject p_json);
    bool confirm(const QString &p_title, const QString &p_text);

    Linker *linker = nullptr;
    QList<Data_Media_Library *> list_library;
    QVBoxLayout *vl_libraryList = nullptr;
    StaleReplyGuard guard_list;
};
