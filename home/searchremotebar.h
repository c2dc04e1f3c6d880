/*
 * Declares a search bar whose remote button changes state in two ways: a click toggles it and
 * emits clickedRemote, while the two setters change it silently.
 */
#ifndef SEARCHREMOTEBAR_H
#define SEARCHREMOTEBAR_H

#include "core/stalereplyguard.h"
#include <QJsonObject>
#include <QString>
#include <QWidget>

class CustomLineEdit;
class Linker;
class QPushButton;

/** Search field with web suggestions, and the button that opens the remote panel. */
class SearchRemoteBar : public QWidget
{
    Q_OBJECT
public:
    explicit SearchRemoteBar(QWidget *parent = nullptr);

    void setSelectedRemoteBtn();
    void setUnselectedRemoteBtn();
    void setBarWidth(int width);

    bool isSelectedRemote() const { return flagSelectedRemote; }
    CustomLineEdit *getSearchField() const { return le_search; }
    QPushButton *getRemoteBtn() const { return btn_remote; }

signals:
    // Sent by a click only, with the state after the toggle.
    void clickedRemote(bool flagSelected);

public slots:
    void clickedRemoteBtn();
    void slot_textChanged(QString p_text);
    void slot_returnPressed(QString p_text);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void requestSuggestions(const QString &p_text);
    void setRemoteIcon(bool flagGold);

    Linker *linker = nullptr;
    // Changes together with the icon; while false, setUnselectedRemoteBtn returns at once.
    bool flagSelectedRemote = false;
    CustomLineEdit *le_search = nullptr;
    QPushButton *btn_remote = nullptr;
    // Lets slot_responseHttp drop replies to texts changed since.
    StaleReplyGuard suggestionGuard; // bumped by every change of the typed text
};

#endif // SEARCHREMOTEBAR_H
