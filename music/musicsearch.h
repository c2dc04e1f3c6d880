#pragma once
// The search results of the music section: tracks, albums and artists of the
// device library holding a text. Smallest form: what the section router uses
// of it.
#include <QString>
#include <QWidget>

class MusicSearch : public QWidget
{
    Q_OBJECT
public:
    explicit MusicSearch(QWidget *parent = nullptr);
    void setSearchText(QString p_text);
    QString getSearchText() const { return searchText; }

signals:
    void signal_clickedViewAll(QString p_searchText, QString p_viewAllMode);
    void signal_changedMenuName(QString p_menuName);

private:
    QString searchText;
};
