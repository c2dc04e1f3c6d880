#pragma once
// The Qobuz my-collection tab: a menu of the user's own content, "My
// Playlists", "Favorites" and "My Purchases". The section has no purchases
// page, so that entry opens nothing.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMycollection : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMycollection(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_acceptedDialogLogin() override;
    void slot_clickBtn_specificPart();

private:
    void setUIControl_menu();
    void addMenuEntry(int p_code, const QString &p_icon, const QString &p_text);

    bool flag_built = false;
};

} // namespace qobuz
