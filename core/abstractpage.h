#pragma once
// Base of the pages with their own row of sub-tabs. The page keeps its code
// and its current sub-tab, so that a tab change becomes a step of the
// section's back and forward history.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class AbstractPage : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractPage(QWidget *parent = nullptr);

    // Takes the page code and the sub-tab from a navigation message.
    virtual void setDataABSPage(QJsonObject p_data);

signals:
    // The user switched the sub-tab; carries the page's navigation message.
    void clickedSubTab(QJsonObject p_data);

protected slots:
    // The page switches its own sub-tab.
    virtual void slot_changedSubTabUI(QJsonObject p_data);

public:
    // The page's navigation message as it stands.
    virtual QJsonObject getDataJson();

protected:
    QString pageCode;
    QString contentStep;
};
