/*
 * Stores JSON values on buttons as properties and turns a clicked button back into the JSON
 * request for its page. setProperties() and createCategory() do the writing, and viewAllOf() and
 * categoryOf() read the keys by name later, so a key renamed on one side must be renamed on the
 * other. A property that was not set reads as an empty string or 0.
 */
#include "lirktube/lirktubemenubuttons.h"
#include "widget/focusringstyle.h"
#include "widget/outsidetext.h"

#include <QPushButton>
#include <QVariant>

namespace LirkTubeMenuButtons {

int numberOf(const QJsonValue &p_value)
{
    // 7 and "7" both give 7; "x", null and a fraction such as 7.5 give 0.
    return p_value.isString() ? p_value.toString().toInt() : p_value.toInt();
}

void setProperties(QObject *p_button, const QJsonObject &p_values)
{
    for (auto it = p_values.begin(); it != p_values.end(); ++it)
        p_button->setProperty(it.key().toUtf8().constData(), it.value().toVariant());
}

QJsonObject viewAllOf(const QObject *p_button)
{
    return QJsonObject{{"viewAllMode", p_button->property("viewAllMode").toString()},
                       {"index", p_button->property("index").toInt()},
                       {"type", p_button->property("type").toString()},
                       {"title", p_button->property("title").toString()}};
}

QPushButton *createCategory(const QJsonObject &p_category, const QString &p_style)
{
    const QString name = p_category.value(QLatin1String("nm")).toString();
    // A "&" of the name is shown, not taken as a shortcut mark.
    auto *button = new QPushButton;
    OutsideText::setButtonText(button, name);
    button->setProperty("menu_id", numberOf(p_category.value(QLatin1String("id"))));
    // The name is kept apart from the button's text, so categoryOf() does not depend on how the
    // text is displayed.
    button->setProperty("nm", name);
    button->setProperty("title", name);
    button->setStyleSheet(p_style);
    FocusRingStyle::setShapeRadius(button, 20);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QJsonObject categoryOf(const QObject *p_button, const QString &p_type)
{
    return QJsonObject{{"viewAllMode", MODE_CATEGORY_DETAIL},
                       {"menu_id", p_button->property("menu_id").toInt()},
                       {"nm", p_button->property("nm").toString()},
                       {"title", p_button->property("title").toString()},
                       {"type", p_type}};
}

} // namespace LirkTubeMenuButtons
