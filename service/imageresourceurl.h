#pragma once
// The address of a picture on TIDAL's image server, which also serves the
// pictures of the videos Qobuz hands on in TIDAL's form.
#include <QString>

class ImageResourceUrl {
public:
    ImageResourceUrl() = delete;

    // "<base>/<id with every '-' as '/'>/<width>x<height>.jpg"; empty for an
    // empty id.
    static QString make(const QString &p_imageId, int p_width, int p_height);
};
