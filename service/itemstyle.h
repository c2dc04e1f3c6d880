#pragma once
// Text styles of the tile lines, shared by the tiles of every service.

namespace tidal {
namespace ItemStyle {

constexpr const char *TITLE = "font-size:16px; color:#FFFFFF;";
constexpr const char *SUB = "font-size:16px; color: #999999;";
constexpr const char *ARTIST_NAME = "font-size:16px; color: #e5e5e4;";

} // namespace ItemStyle
} // namespace tidal
