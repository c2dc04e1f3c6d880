#pragma once
// The library filter of the album grid and the classification page: the
// five option lists of the settings keys "filter/fileType", "filter/bitDepth",
// "filter/sampling", "filter/order" and "filter/star", the fixed values both
// pages store on creation, the bar that names the stored choices and the
// panel of option buttons. No list reads the keys yet, so the bar is built
// but never placed and the panel's buttons choose nothing.
#include <QList>
#include <QObject>
#include <QStringList>

class QSettings;
class QWidget;

class MusicLibraryFilter : public QObject
{
    Q_OBJECT
public:
    // Stores the fixed values. The bar and the panel become children of
    // p_page, hidden; p_orderColumn replaces the order options in the panel
    // (empty: the order list itself).
    explicit MusicLibraryFilter(QWidget *p_page, const QStringList &p_orderColumn = QStringList());

    QWidget *filterBar() const { return widget_btnFilter; }
    QWidget *filterPanel() const { return widget_filter; }
    const QList<QStringList> &options() const { return list_filterOptions; }
    // Shows the panel when it is hidden and hides it when it is shown.
    void togglePanel();

signals:
    // The bar's filter button was clicked.
    void signal_clickedBtnFilter();

private:
    void storeFilterSettings();
    QWidget *createFilterBar(QWidget *p_page);
    QWidget *createFilterPanel(QWidget *p_page, const QStringList &p_orderColumn);

    QSettings *settings = nullptr;
    QList<QStringList> list_filterOptions;
    QWidget *widget_btnFilter = nullptr;
    QWidget *widget_filter = nullptr;
};
