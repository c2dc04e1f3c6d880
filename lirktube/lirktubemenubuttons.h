#pragma once
// The buttons of the LirkTube menu pages and what their clicks send: a
// "View All" button and a category button keep what they stand for in
// dynamic properties, read back from the clicked button.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class QObject;
class QPushButton;

namespace LirkTubeMenuButtons {

// The page code of an explore category's playlists.
const QString MODE_CATEGORY_DETAIL = QStringLiteral("viewAll_category_detials");

// A number the cloud gives as a number or as its text; 0 for anything else.
int numberOf(const QJsonValue &p_value);

// Every key of p_values becomes a dynamic property of p_button.
void setProperties(QObject *p_button, const QJsonObject &p_values);
// What a "View All" click asks for: {"viewAllMode", "index" (0 when the
// button has none), "type", "title"}.
QJsonObject viewAllOf(const QObject *p_button);

// A button of the category {"id", "nm"}, styled p_style: its "menu_id"
// (0 when the category has no id), "nm" and "title".
QPushButton *createCategory(const QJsonObject &p_category, const QString &p_style);
// What a category click asks for: its detail page of section p_type.
QJsonObject categoryOf(const QObject *p_button, const QString &p_type);

} // namespace LirkTubeMenuButtons
