#pragma once
// The fake device's file server: every path answers a cover picture (a
// plain coloured square, different for every path).
#include "fakehttpserver.h"

// A JPEG cover drawn for the path.
QByteArray fakeCoverPicture(const QString &p_path);
// Makes every request to the server answer fakeCoverPicture of its path.
void installCoverFiles(FakeHttpServer &p_server);
