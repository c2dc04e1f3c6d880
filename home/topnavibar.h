#ifndef TOPNAVIBAR_H
#define TOPNAVIBAR_H

#include <QWidget>

class QPushButton;
class SearchRemoteBar;

/** Back and forward buttons with the search field and remote button of a main content. */
class TopNaviBar : public QWidget
{
    Q_OBJECT
public:
    explicit TopNaviBar(QWidget *parent = nullptr);

    void setEnabledBtnBack(bool flagEnabled);
    void setEnabledBtnNext(bool flagEnabled);
    // The state set above, whatever the bar's own enabled state.
    bool isEnabledBtnBack() const;
    bool isEnabledBtnNext() const;
    QPushButton *getBtnBack() const { return btn_back; }
    QPushButton *getBtnNext() const { return btn_next; }

    // The main content sets the remote button's state on it directly.
    SearchRemoteBar *searchRemoteBar = nullptr;

signals:
    void clickedBack();
    void clickedNext();
    void clickedRemote(bool flagSelected);

public slots:
    void clickedBackBtn();
    void clickedNextBtn();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void setButtonState(QPushButton *p_btn, bool flagEnabled,
                               const QString &p_imgOff, const QString &p_imgOn);

    QPushButton *btn_back = nullptr;
    QPushButton *btn_next = nullptr;
};

#endif // TOPNAVIBAR_H
