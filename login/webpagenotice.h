#pragma once
// What a web page shows in its place where web pages cannot run here
// (WebEngineStart::canRunPages): to start the application as a normal user,
// or with the variable that turns the web engine's sandbox off.
class QLabel;
class QString;
class QWidget;

namespace WebPageNotice {

QString text();
// A centred, wrapping label of the text, named "webPageNotice".
QLabel *create(QWidget *p_parent);

} // namespace WebPageNotice
