/*
 * Lays out the back and forward arrows on the left and the search field with the remote button on
 * the right, and passes their clicks on as the bar's own signals. The owner decides when an arrow
 * is usable through setEnabledBtnBack and setEnabledBtnNext; image, enabled state and cursor then
 * change together in setButtonState. Both arrows start disabled. The enabled state of the button
 * is the only record of this, and the click slots check it before they emit.
 */
#include "home/topnavibar.h"

#include "home/searchremotebar.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>

namespace {
const char *const IMG_BACK_OFF = "/images/icon_back_g.png";
const char *const IMG_BACK_ON = "/images/icon_back_w.png";
const char *const IMG_NEXT_OFF = "/images/icon_next_g.png";
const char *const IMG_NEXT_ON = "/images/icon_next_w.png";

QPushButton *createArrowButton(const QString &p_name, const QString &p_image)
{
    QPushButton *btn = UiUtil::createImageButton(p_name, ":" + p_image, nullptr);
    btn->setFixedSize(80, 70);
    return btn;
}
}

TopNaviBar::TopNaviBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(70);

    btn_back = createArrowButton("btn_back", IMG_BACK_OFF);
    btn_next = createArrowButton("btn_next", IMG_NEXT_OFF);
    setEnabledBtnBack(false);
    setEnabledBtnNext(false);
    searchRemoteBar = new SearchRemoteBar;

    auto *hl = new QHBoxLayout;
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    hl->addWidget(btn_back, 0, Qt::AlignLeft);
    hl->addWidget(btn_next, 0, Qt::AlignLeft);
    hl->addStretch(10);
    hl->addWidget(searchRemoteBar, 8, Qt::AlignRight);

    auto *widget_topNaviBar = new QWidget;
    widget_topNaviBar->setObjectName("topNaviBar");
    // The selector names the container alone, so the border and background are not inherited by
    // the buttons and the search field inside it.
    widget_topNaviBar->setStyleSheet(
        "#topNaviBar { background-color:transparent;border-bottom:1px solid transparent; }");
    // The buttons and the search bar were made without a parent; setting the layout gives them to
    // the container, which the outer layout in turn gives to this bar. Qt then deletes them with
    // it.
    widget_topNaviBar->setLayout(hl);

    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addWidget(widget_topNaviBar);

    connect(btn_back, &QPushButton::clicked, this, &TopNaviBar::clickedBackBtn);
    connect(btn_next, &QPushButton::clicked, this, &TopNaviBar::clickedNextBtn);
    connect(searchRemoteBar, &SearchRemoteBar::clickedRemote, this, &TopNaviBar::clickedRemote);
}

void TopNaviBar::setButtonState(QPushButton *p_btn, bool flagEnabled, const QString &p_imgOff,
                                const QString &p_imgOn)
{
    UiUtil::swapStyleImage(p_btn, flagEnabled, p_imgOff, p_imgOn);
    // A greyed arrow has no page to go to: no Tab stop, and a focus it held
    // moves on to the next stop.
    p_btn->setEnabled(flagEnabled);
    p_btn->setCursor(flagEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TopNaviBar::setEnabledBtnBack(bool flagEnabled)
{
    setButtonState(btn_back, flagEnabled, IMG_BACK_OFF, IMG_BACK_ON);
}

void TopNaviBar::setEnabledBtnNext(bool flagEnabled)
{
    setButtonState(btn_next, flagEnabled, IMG_NEXT_OFF, IMG_NEXT_ON);
}

bool TopNaviBar::isEnabledBtnBack() const
{
    // isEnabled() would give false for both arrows while the bar or a parent of it is disabled.
    // isEnabledTo looks only at widgets below the bar, so the answer stays what the setter left.
    return btn_back->isEnabledTo(this);
}

bool TopNaviBar::isEnabledBtnNext() const
{
    return btn_next->isEnabledTo(this);
}

void TopNaviBar::clickedBackBtn()
{
    // A disabled button emits no click, but this slot is public and can be called directly, so the
    // state is checked here too.
    if (isEnabledBtnBack())
        emit clickedBack();
}

void TopNaviBar::clickedNextBtn()
{
    if (isEnabledBtnNext())
        emit clickedNext();
}

void TopNaviBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width comes in two steps: a bar of 1150 gives 450, one of 1151 gives 600.
    searchRemoteBar->setBarWidth(event->size().width() <= 1150 ? 450 : 600);
}
