/*
 * Paints the flags, the banner and the button pictures with QPainter instead of loading image
 * files. Each picture starts from a transparent pixmap made by Blank and is painted in layers, so
 * the order of the drawing calls decides what covers what. Most coordinates are fractions of the
 * requested size, which lets a picture be drawn at any scale, and nothing is kept between calls.
 */
#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace parlento::gui {
namespace {

// A side below 1 becomes 1, because QPainter cannot paint on a null pixmap; the fill is needed as
// a new pixmap's contents are undefined.
QPixmap Blank(int w, int h) {
  QPixmap p(qMax(w, 1), qMax(h, 1));
  p.fill(Qt::transparent);
  return p;
}

}  // namespace

QPixmap FinnishFlag(int w, int h) {
  QPixmap p = Blank(w, h);
  QPainter g(&p);
  g.fillRect(p.rect(), Qt::white);
  const QColor blue(0, 53, 128);
  // A Nordic cross: the upright stands off centre towards the hoist.
  g.fillRect(QRectF(w * 5.0 / 18, 0, w * 3.0 / 18, h), blue);
  // On an 18 by 11 flag the upright covers x 5 to 8 and this bar y 4 to 7.
  g.fillRect(QRectF(0, h * 4.0 / 11, w, h * 3.0 / 11), blue);
  g.setPen(QColor(160, 160, 160));
  // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk to keep the
  // right and bottom edges visible.
  g.drawRect(p.rect().adjusted(0, 0, -1, -1));
  return p;
}

QPixmap EnglishFlag(int w, int h) {
  QPixmap p = Blank(w, h);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.fillRect(p.rect(), QColor(1, 33, 105));
  const double d = qMax(1.0, h / 5.0);
  g.setPen(QPen(Qt::white, d));
  g.drawLine(QPointF(0, 0), QPointF(w, h));
  g.drawLine(QPointF(0, h), QPointF(w, 0));
  g.setPen(QPen(QColor(200, 16, 46), d / 2.5));
  g.drawLine(QPointF(0, 0), QPointF(w, h));
  g.drawLine(QPointF(0, h), QPointF(w, 0));
  // The straight cross gets crisp edges, and comes after the diagonals to cover their crossing.
  g.setRenderHint(QPainter::Antialiasing, false);
  g.fillRect(QRectF(w / 2.0 - h / 6.0, 0, h / 3.0, h), Qt::white);
  g.fillRect(QRectF(0, h / 3.0, w, h / 3.0), Qt::white);
  // At height 30 the white band is 10 wide and the red 6, leaving 2 of white on either side.
  g.fillRect(QRectF(w / 2.0 - h / 10.0, 0, h / 5.0, h), QColor(200, 16, 46));
  g.fillRect(QRectF(0, h * 0.4, w, h / 5.0), QColor(200, 16, 46));
  return p;
}

QPixmap BannerPicture(int w, int h) {
  QPixmap p = Blank(w, h);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(156, 205, 210));
  sky.setColorAt(1, QColor(222, 240, 242));
  g.fillRect(p.rect(), sky);
  // Two soft waves: one language flowing into the other.
  for (int k = 0; k < 2; ++k) {
    QPainterPath wave;
    double base = h * (0.62 + 0.14 * k);
    wave.moveTo(0, base);
    // The step is at least 1, or a width below 8 would loop forever.
    for (int x = 0; x <= w; x += qMax(1, w / 8)) {
      wave.quadTo(x + w / 16.0, base + (k ? -1 : 1) * h * 0.08, x + w / 8.0, base);
    }
    wave.lineTo(w, h);
    wave.lineTo(0, h);
    wave.closeSubpath();
    g.fillPath(wave, QColor(255, 255, 255, k ? 170 : 90));
  }
  return p;
}

QPixmap SearchPicture(int size) {
  QPixmap p = Blank(size, size);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0, 96, 112), qMax(2.0, size / 8.0)));
  // At size 100 the rim meets the diagonal near 63 (42 + 30 * 0.71), where the handle starts.
  double r = size * 0.3;
  g.drawEllipse(QPointF(size * 0.42, size * 0.42), r, r);
  g.drawLine(QPointF(size * 0.63, size * 0.63), QPointF(size * 0.92, size * 0.92));
  return p;
}

QPixmap SavePicture(int size) {
  QPixmap p = Blank(size, size);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 128, 96));
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
  g.setPen(QPen(Qt::white, qMax(2.0, size / 8.0), Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(size * 0.25, size * 0.52), QPointF(size * 0.43, size * 0.72));
  g.drawLine(QPointF(size * 0.43, size * 0.72), QPointF(size * 0.77, size * 0.3));
  return p;
}

QPixmap WindowIconPicture(int size) {
  QPixmap p = Blank(size, size);
  QPainter g(&p);
  // Integer arithmetic: size 48 gives a 32 by 19 flag here and a 32 by 16 one at (16, 24).
  g.drawPixmap(QRect(0, 0, size * 2 / 3, size * 2 / 3 * 11 / 18), FinnishFlag(size * 2 / 3, size * 2 / 3 * 11 / 18));
  g.drawPixmap(QRect(size / 3, size / 2, size * 2 / 3, size / 3), EnglishFlag(size * 2 / 3, size / 3));
  return p;
}

}  // namespace parlento::gui
