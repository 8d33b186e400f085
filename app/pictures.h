#pragma once
// The program's pictures, drawn at run time: the two flags, the banner
// across the top of the windows, and the small button pictures.
#include <QPixmap>

namespace parlento::gui {

QPixmap FinnishFlag(int width, int height);
QPixmap EnglishFlag(int width, int height);
QPixmap BannerPicture(int width, int height);
QPixmap SearchPicture(int size);
QPixmap SavePicture(int size);
QPixmap WindowIconPicture(int size);

}  // namespace parlento::gui
