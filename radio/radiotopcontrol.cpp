/*
 * Lays two buttons in a bar that floats over its parent and sets its own geometry there. It starts
 * hidden: the owning page calls placeAt() and then show(), and an event filter on the parent
 * repeats the placement whenever the parent is resized. Clicks are passed on as signals, so the
 * bar knows nothing of what they set off.
 */
#include "radio/radiotopcontrol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>

namespace {

QPushButton *createTopControlButton(const QString &p_text, const QString &p_icon, const QSize &p_iconSize)
{
    auto *button = new QPushButton(QIcon(p_icon), p_text);
    button->setIconSize(p_iconSize);
    button->setStyleSheet(QStringLiteral("font-size:18px;color:#CCCCCC;background-color:transparent;border:0px;"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

RadioTopControl::RadioTopControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widget_topContrl"));
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#widget_topContrl { background-color:#171717; } "));
    setContentsMargins(0, 15, 77, 0);

    const QString refreshIcon = QStringLiteral(":/images/icon_refresh_gray_onbd.png");
    const QSize iconSize = QPixmap(refreshIcon).size();
    btn_refresh = createTopControlButton(tr("Refresh"), refreshIcon, iconSize);
    btn_add = createTopControlButton(tr("Add Broadcast Channel"), QStringLiteral(":/images/icon_add_ch.png"), iconSize);
    connect(btn_refresh, &QPushButton::clicked, this, &RadioTopControl::signal_clickedRefresh);
    connect(btn_add, &QPushButton::clicked, this, &RadioTopControl::signal_clickedAddChannel);

    auto *hl_buttons = new QHBoxLayout(this);
    hl_buttons->setContentsMargins(0, 0, 0, 0);
    hl_buttons->setSpacing(0);
    hl_buttons->setAlignment(Qt::AlignVCenter);
    hl_buttons->addWidget(btn_refresh);
    hl_buttons->addSpacing(50);
    hl_buttons->addWidget(btn_add);
    hide();
    if (parent)
        parent->installEventFilter(this);
}

void RadioTopControl::placeAt(int p_y)
{
    // The wanted position is stored before it is clamped, so a bar pushed up in a low parent
    // returns to its place when the parent grows.
    placeY = p_y;
    const QSize size = sizeHint();
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    // With a parent 60 high, a bar 40 high and p_y 30, the bar lands at 20. A parent lower than
    // the bar gives 0, which keeps the upper bound from falling below the lower one.
    const int y = qBound(0, p_y, qMax(0, owner->height() - size.height()));
    setGeometry(qMax(0, owner->width() - size.width()), y, size.width(), size.height());
    raise();
}

bool RadioTopControl::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == parentWidget() && p_event->type() == QEvent::Resize)
        placeAt(placeY);
    // The event is only observed; the parent still has to handle its own resize.
    return QWidget::eventFilter(p_watched, p_event);
}
