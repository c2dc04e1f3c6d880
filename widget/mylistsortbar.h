#pragma once
// The sort bar of the pages that list one kind of the member's collection
// in full: one chip naming the option in use ("Date added", "A-Z"), which
// opens a popup of the options over the whole page. The page hears only
// when the user picks another option.
#include "widget/filteroptdata.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class FilterWidget;
class QVBoxLayout;
class QWidget;

namespace bugs {
class BugsChooseFilterOpt;
}

class MyListSortBar : public QObject {
    Q_OBJECT
public:
    // The bar goes into p_box (with its underline after it, the caller's);
    // the popup is a hidden child of p_page and follows its size.
    MyListSortBar(QWidget *p_page, QVBoxLayout *p_box, const QString &p_sortTitle,
                  const QList<bugs::FilterOptData> &p_options);

    // The first option again, the popup hidden; no signal.
    void reset();
    QVariant selectedCode() const { return selected_filterCode; }
    // True while the first option (the date) is in use.
    bool isFirstSelected() const;

signals:
    void signal_sortChanged();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private slots:
    void slot_filterClicked();
    void slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName);

private:
    void selectOption(const bugs::FilterOptData &p_option);

    QWidget *page = nullptr;
    QString sortTitle;
    QList<bugs::FilterOptData> list_filterOpt;
    QVariant selected_filterCode;
    FilterWidget *filterWidget = nullptr;
    bugs::BugsChooseFilterOpt *chooseFilterOpt = nullptr;
};
