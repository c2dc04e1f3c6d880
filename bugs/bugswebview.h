#pragma once
// The web view of the Bugs login dialog; every page of the login, new
// windows included, shows in it.
#include "login/tidalwebview.h"

namespace bugs {

class BugsWebView : public tidal::TidalWebView {
    Q_OBJECT
public:
    explicit BugsWebView(QWidget *parent) : tidal::TidalWebView(parent) {}
};

} // namespace bugs
