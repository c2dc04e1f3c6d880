#ifndef SUGGESTIONSBAR_H
#define SUGGESTIONSBAR_H

#include <QJsonArray>
#include <QWidget>

class Linker;
class QListWidget;
class QListWidgetItem;
class SuggestionDelegate;

/** Floating list of search suggestions under the search field. */
class SuggestionsBar : public QWidget
{
    Q_OBJECT
public:
    explicit SuggestionsBar(QWidget *parent = nullptr);

    void setSuggestions(QJsonArray suggestions);
    // The height its rows take, frame included, at most p_room.
    int fittedHeight(int p_room) const;
    QListWidget *getListWidget() const { return listWidget; }

public slots:
    void slot_suggestionClicked(QListWidgetItem *p_item);

private:
    Linker *linker = nullptr;
    SuggestionDelegate *delegate = nullptr;
    QListWidget *listWidget = nullptr;
};

#endif // SUGGESTIONSBAR_H
