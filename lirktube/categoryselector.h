#pragma once
// Every category of one explore keyword section, reached by its "View
// All": the section's entry of the explore menu, asked again only when
// another section is shown. A click opens the category's playlists.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QList>
#include <QWidget>

struct HttpResult;
class FlowLayout;
class QPushButton;

class CategorySelector : public QWidget
{
    Q_OBJECT
public:
    explicit CategorySelector(QWidget *parent = nullptr);

    // {"index": the section's place in the menu, "type": its name}.
    void setData(QJsonObject p_jsonData);

    QList<QPushButton *> categoryButtons() const;

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

private slots:
    void slot_clickedItem();

private:
    void setUIControl();
    void applyMenu(const HttpResult &p_result);

    const int HTTP_MENU = 99;

    // Which section the buttons are (being) loaded for; none at first and
    // again after a failed load, so that the section can be asked again.
    bool flagHasSection = false;
    QString type;
    int index = -1;
    StaleReplyGuard menuGuard;
    FlowLayout *fl_categories = nullptr;
};
