#pragma once
// The Classification page of the music section: four tabs over the lists
// of all songs, the genres, the artists and the composers of the library.
// Each tab change is a step of the section's history, so back and forward
// move between tabs; every visit and every tab click reloads the list shown
// from its first page.
#include "core/abstractpage.h"

#include <QList>
#include <QString>

class MusicLibraryFilter;
class MusicList_Group;
class MusicList_One;
class QPushButton;
class QStackedWidget;

class MusicCategory : public AbstractPage
{
    Q_OBJECT
public:
    explicit MusicCategory(QWidget *parent = nullptr);

    // Takes the code and the tab from the message ("audio" when it names
    // none) and shows that tab.
    void setDataABSPage(QJsonObject p_data) override;
    // Selects the tab of the step and reloads its list; a step that names
    // no tab leaves every tab plain and the list shown as it was.
    void changedSubTab(QString p_contentStep);
    QString getContentStep() const { return contentStep; }

    MusicList_One *getListAudio() const { return list_audio; }
    MusicList_Group *getListGroup(const QString &p_contentStep) const;

public slots:
    void slot_clickedBtnFilter();

protected:
    using AbstractPage::slot_changedSubTabUI;

protected slots:
    // A tab button was clicked.
    void slot_changedSubTabUI();

private:
    QPushButton *createTabButton(const QString &p_text, const QString &p_objectName, const QString &p_step);
    QString tabStyle(int p_index, bool p_flagSelected) const;

    MusicLibraryFilter *filter = nullptr;
    QList<QPushButton *> list_tabButton;
    QStackedWidget *stackedWidget = nullptr;
    MusicList_One *list_audio = nullptr;
    MusicList_Group *list_kind = nullptr;
    MusicList_Group *list_artist = nullptr;
    MusicList_Group *list_composer = nullptr;
};
