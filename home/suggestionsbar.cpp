/*
 * Turns an array of suggestions into list rows and sends the text of a clicked row out through
 * Linker's signal_search. Each row keeps its index and text under Qt::UserRole, and the click
 * handler reads the text back from there. A height from fittedHeight holds until setSuggestions
 * next replaces the rows.
 */
#include "home/suggestionsbar.h"

#include "core/linker.h"
#include "widget/delegate/suggestiondelegate.h"

#include <QJsonObject>
#include <QListWidget>
#include <QVBoxLayout>

SuggestionsBar::SuggestionsBar(QWidget *parent) : QWidget(parent)
{
    linker = Linker::getInstance();
    delegate = new SuggestionDelegate(this);

    listWidget = new QListWidget;
    listWidget->setItemDelegate(delegate);
    listWidget->setContentsMargins(0, 0, 0, 0);
    listWidget->setFixedWidth(500);
    listWidget->setStyleSheet("background-color:#333333;border:none;border-radius:20px;");
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->addWidget(listWidget);

    connect(listWidget, &QListWidget::itemClicked, this, &SuggestionsBar::slot_suggestionClicked);
}

void SuggestionsBar::setSuggestions(QJsonArray suggestions)
{
    listWidget->clear();
    for (int i = 0; i < suggestions.size(); ++i) {
        auto *item = new QListWidgetItem;
        // Going through QVariant turns a number into text as well: 12 becomes "12", where
        // QJsonValue's own toString would give an empty string.
        item->setData(Qt::UserRole, QJsonObject{{"index", i}, {"suggestion", suggestions.at(i).toVariant().toString()}});
        listWidget->addItem(item);
    }
}

int SuggestionsBar::fittedHeight(int p_room) const
{
    int height = 2 * listWidget->frameWidth();
    // Counting stops once the room is used up, so a long list is not measured to its end. With no
    // frame, rows of 40 and room for 100, the sum runs 40, 80, 120 and the result is 100.
    for (int row = 0; row < listWidget->count() && height < p_room; ++row)
        height += listWidget->sizeHintForRow(row);
    return qMin(height, p_room);
}

void SuggestionsBar::slot_suggestionClicked(QListWidgetItem *p_item)
{
    const QString text = p_item ? p_item->data(Qt::UserRole).toMap().value("suggestion").toString() : QString();
    emit linker->signal_search(text);
}
