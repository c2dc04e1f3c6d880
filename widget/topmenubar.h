/*
 * A bar that its owner fills from JSON and that reports tab clicks as signals. A click on another
 * tab moves the selection first and then emits changedSubMenu; a click on the selected tab emits
 * signal_clickedSameSubMenu instead. Setting the selection through the public setters emits
 * neither.
 */
#ifndef TOPMENUBAR_H
#define TOPMENUBAR_H

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class TopMenuSubItem;

/** Title and sub-menu tab row at the top of a main content or page. */
class TopMenuBar : public QWidget
{
    Q_OBJECT
public:
    /** Kinds of bar: a section's own bar, a page's tab bar, the friend page's tab bar. */
    enum BarType { SectionBar = 0, PageTabBar = 1, FriendTabBar = 2 };

    explicit TopMenuBar(int barType, QWidget *parent = nullptr);

    // An empty p_data hides the title but keeps the stored code and name. The tabs are replaced at
    // each call, so leaving subMenus out removes them.
    void setDataTopMenuBar(QJsonObject p_data, QJsonArray subMenus = QJsonArray());
    void setSelectedSubMenu(const QString &code);
    void selectSubMenu(QString code);
    void setBGTransparent(bool flagTransparent);

    int getBarType() const { return barType; }
    int getMainMenuCode() const { return mainMenuCode; }
    QString getMenuName() const { return menuName; }
    QString getSelectedSubMenuCode() const { return selectedSubMenuCode; }
    // These pointers hold until the next setDataTopMenuBar, which schedules the tabs for deletion.
    QList<TopMenuSubItem *> getSubItems() const { return subItems; }

signals:
    // p_data carries one key, "pageCode", with the code of the tab just selected.
    void changedSubMenu(QJsonObject p_data);
    void signal_clickedSameSubMenu(QString p_subMenuCode);

public slots:
    void clickedSubMenu(QString p_subMenuCode);
    void slot_changedMenuNameText(QString p_menuName);
    void slot_changedSubMenuNameText(QString p_subMenuName);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void applySelection();
    void showElidedTitle();
    void fitFriendTabs();

    int barType = SectionBar;
    QString menuName;
    int mainMenuCode = 0;
    QString selectedSubMenuCode;
    // Tabs in the order shown. Qt's parent widget owns them, not this list.
    QList<TopMenuSubItem *> subItems;
    QWidget *widget_bg = nullptr;
    QWidget *line_first = nullptr;
    QWidget *line_second = nullptr;
    QLabel *lb_title = nullptr;
    QHBoxLayout *hl_title = nullptr;
    QHBoxLayout *hl_subMenu = nullptr;
};

#endif // TOPMENUBAR_H
