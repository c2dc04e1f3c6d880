/*
 * Keeps what places a tile: its index and section are fixed here and have no setter.
 */
#include "tidal/abstractitem.h"

namespace tidal {

AbstractItem::AbstractItem(int p_index, int p_section, ImageSizeMode p_imageSizeMode, QWidget *parent)
    : QWidget(parent), imageSizeMode(p_imageSizeMode), index(p_index), m_section(p_section)
{
}

} // namespace tidal
