// Draws the game's pictures and its icon: the three slideshow pictures and the banner of the
// splash window (baseline JPEGs at the sizes the window shows them unscaled), the program icon
// (32 x 32, 16 colours, as a 4-bit ICO and as a PNG for the desktop's icon theme), and the same
// bull's head for the theme's other sizes: smooth PNGs at 16 to 256 pixels and a scalable SVG.
//
//   make_assets OUTPUT_DIR
//
// One flat, friendly style throughout: a brown bull and a white cow with black spots, navy
// lettering on white and sky, the navy of the link label that sits on the banner.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QString>
#include <QSvgGenerator>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kOutline(59, 35, 20);
const QColor kBullBrown(139, 90, 43);
const QColor kBullDark(107, 62, 31);
const QColor kMuzzle(227, 181, 135);
const QColor kHorn(255, 243, 214);
const QColor kPink(244, 166, 180);
const QColor kPinkDark(214, 120, 140);
const QColor kGold(224, 176, 32);
const QColor kGrass(143, 209, 106);
const QColor kGrassEdge(109, 184, 74);
const QColor kSky(221, 241, 255);
const QColor kGreen(46, 139, 60);

// Lines are drawn this many times their width: more than 1 only for the smallest icons, where
// a line of the usual width would be thinner than a pixel.
qreal line_scale = 1;

QPen OutlinePen(qreal width) {
  return QPen(kOutline, width * line_scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The parts of both heads are drawn in a box of 100 units centred on the head.
void Mirror(QPainter& p, const std::function<void()>& draw) {
  draw();
  p.save();
  p.scale(-1, 1);
  draw();
  p.restore();
}

void DrawEye(QPainter& p, qreal x, qreal y, bool lashes) {
  p.save();
  p.setPen(OutlinePen(2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(x, y), 8, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(x + 1, y + 1), 4.5, 5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(x + 2.5, y - 1), 1.6, 1.6);
  if (lashes) {
    p.setPen(OutlinePen(2));
    const qreal dir = x < 0 ? -1 : 1;
    p.drawLine(QPointF(x + dir * 5, y - 8), QPointF(x + dir * 8, y - 12));
    p.drawLine(QPointF(x + dir * 1, y - 9), QPointF(x + dir * 2, y - 14));
  }
  p.restore();
}

void DrawMuzzle(QPainter& p, const QColor& fill, const QColor& nostril) {
  p.setPen(OutlinePen(2.5));
  p.setBrush(fill);
  p.drawEllipse(QRectF(-28, 8, 56, 34));
  p.setPen(Qt::NoPen);
  p.setBrush(nostril);
  p.drawEllipse(QPointF(-11, 21), 3.5, 4.5);
  p.drawEllipse(QPointF(11, 21), 3.5, 4.5);
  // A smile.
  p.setPen(OutlinePen(2.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath smile;
  smile.moveTo(-9, 31);
  smile.quadTo(0, 38, 9, 31);
  p.drawPath(smile);
}

QPainterPath HeadPath() {
  QPainterPath head;
  head.addEllipse(QRectF(-36, -42, 72, 84));
  return head;
}

// The bull's left eye; the right one is its mirror image.
constexpr QPointF kBullEye(-15, -9);

void DrawBull(QPainter& p, QPointF centre, qreal size) {
  p.save();
  p.translate(centre);
  p.scale(size / 100.0, size / 100.0);
  p.setRenderHint(QPainter::Antialiasing);
  Mirror(p, [&] {
    QPainterPath horn;
    horn.moveTo(-26, -24);
    horn.cubicTo(-50, -24, -60, -40, -55, -60);
    horn.cubicTo(-46, -46, -36, -40, -18, -38);
    horn.closeSubpath();
    p.setPen(OutlinePen(2.5));
    p.setBrush(kHorn);
    p.drawPath(horn);
    p.save();
    p.translate(-42, -10);
    p.rotate(-18);
    p.setBrush(kBullBrown);
    p.drawEllipse(QPointF(0, 0), 13, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kPink);
    p.drawEllipse(QPointF(1, 0), 7.5, 3.5);
    p.restore();
  });
  p.setPen(OutlinePen(2.5));
  p.setBrush(kBullBrown);
  p.drawPath(HeadPath());
  // The curl on the forehead.
  QPainterPath tuft;
  tuft.moveTo(-14, -40);
  tuft.quadTo(-8, -28, -2, -38);
  tuft.quadTo(4, -27, 10, -38);
  tuft.quadTo(14, -32, 16, -39);
  tuft.quadTo(0, -48, -14, -40);
  p.setBrush(kBullDark);
  p.drawPath(tuft);
  Mirror(p, [&] { DrawEye(p, kBullEye.x(), kBullEye.y(), false); });
  DrawMuzzle(p, kMuzzle, kBullDark);
  // The ring in the nose.
  p.setPen(QPen(kGold, 3.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-8, 30, 16, 16), 200 * 16, 140 * 16);
  p.restore();
}

void DrawCow(QPainter& p, QPointF centre, qreal size) {
  p.save();
  p.translate(centre);
  p.scale(size / 100.0, size / 100.0);
  p.setRenderHint(QPainter::Antialiasing);
  Mirror(p, [&] {
    QPainterPath horn;
    horn.moveTo(-24, -30);
    horn.cubicTo(-30, -42, -28, -50, -22, -56);
    horn.cubicTo(-19, -48, -15, -42, -11, -39);
    horn.closeSubpath();
    p.setPen(OutlinePen(2.5));
    p.setBrush(kHorn);
    p.drawPath(horn);
    p.save();
    p.translate(-44, -6);
    p.rotate(-28);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 14, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kPink);
    p.drawEllipse(QPointF(1, 0), 8.5, 4);
    p.restore();
  });
  const QPainterPath head = HeadPath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(head);
  p.save();
  p.setClipPath(head);
  p.setBrush(QColor(35, 35, 35));
  QPainterPath spots;
  spots.addEllipse(QPointF(-24, -20), 17, 14);
  spots.addEllipse(QPointF(26, -34), 13, 10);
  spots.addEllipse(QPointF(34, 6), 8, 10);
  p.drawPath(spots);
  p.restore();
  p.setPen(OutlinePen(2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(head);
  Mirror(p, [&] { DrawEye(p, -15, -9, true); });
  DrawMuzzle(p, kPink, kPinkDark);
  p.restore();
}

QFont Lettering(int pixels, bool bold = true) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void DrawCentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                     const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

// A card holding the four digits of a number.
void DrawCard(QPainter& p, QPointF centre, const QString& digits, const QColor& ink) {
  const QRectF card(centre.x() - 72, centre.y() - 28, 144, 56);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(card.translated(3, 3), 10, 10);
  p.setPen(QPen(ink, 3));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 10, 10);
  QFont f = Lettering(36);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  DrawCentredText(p, card.adjusted(4, 0, 0, 0), digits, f, ink);
}

void DrawMeadow(QPainter& p, const QSize& size) {
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, kSky);
  sky.setColorAt(0.7, Qt::white);
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  p.setRenderHint(QPainter::Antialiasing);
  // Two small clouds.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const QPointF c : {QPointF(150, 26), QPointF(300, 18)}) {
    p.drawEllipse(c, 16, 9);
    p.drawEllipse(c + QPointF(14, 3), 12, 8);
    p.drawEllipse(c + QPointF(-14, 4), 11, 7);
  }
  QPainterPath hill;
  const qreal w = size.width();
  const qreal h = size.height();
  hill.moveTo(0, h - 52);
  hill.quadTo(w * 0.5, h - 78, w, h - 50);
  hill.lineTo(w, h);
  hill.lineTo(0, h);
  hill.closeSubpath();
  p.setBrush(kGrass);
  p.setPen(QPen(kGrassEdge, 2));
  p.drawPath(hill);
  // Daisies, always in the same places.
  QRandomGenerator rng(2108);
  for (int i = 0; i < 14; ++i) {
    const QPointF c(rng.bounded(int(w)), h - 30 + rng.bounded(24));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int k = 0; k < 5; ++k) {
      const qreal a = k * 2 * 3.14159265 / 5;
      p.drawEllipse(c + QPointF(3 * std::cos(a), 3 * std::sin(a)), 2, 2);
    }
    p.setBrush(kGold);
    p.drawEllipse(c, 1.6, 1.6);
  }
}

void DrawStar(QPainter& p, QPointF c, qreal r, const QColor& colour) {
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    const qreal a = -3.14159265 / 2 + k * 3.14159265 / 5;
    const qreal rr = k % 2 == 0 ? r : r * 0.45;
    const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
    if (k == 0) {
      star.moveTo(pt);
    } else {
      star.lineTo(pt);
    }
  }
  star.closeSubpath();
  p.setPen(QPen(colour.darker(130), 1));
  p.setBrush(colour);
  p.drawPath(star);
}

QImage NewPicture(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage Picture1() {
  QImage image = NewPicture({399, 200});
  QPainter p(&image);
  DrawMeadow(p, image.size());
  DrawCentredText(p, QRectF(100, 8, 199, 30), QStringLiteral("Задумай число"), Lettering(20),
                  kNavy);
  DrawCard(p, QPointF(200, 82), QStringLiteral("????"), kNavy);
  DrawCentredText(p, QRectF(110, 118, 180, 22), QStringLiteral("четыре разные цифры"),
                  Lettering(13, false), kNavy);
  DrawBull(p, QPointF(66, 106), 92);
  DrawCow(p, QPointF(334, 106), 92);
  return image;
}

QImage Picture2() {
  QImage image = NewPicture({399, 200});
  QPainter p(&image);
  DrawMeadow(p, image.size());
  DrawCentredText(p, QRectF(100, 8, 199, 30), QStringLiteral("Проверим число"), Lettering(20),
                  kNavy);
  DrawCard(p, QPointF(200, 82), QStringLiteral("1208"), kNavy);
  DrawCentredText(p, QRectF(100, 116, 199, 24), QStringLiteral("1 бык, 2 коровы"), Lettering(17),
                  kNavy);
  DrawBull(p, QPointF(66, 106), 92);
  DrawCow(p, QPointF(334, 106), 92);
  // The answer counted out in heads: one bull, two cows.
  DrawBull(p, QPointF(160, 164), 30);
  DrawCow(p, QPointF(214, 164), 30);
  DrawCow(p, QPointF(250, 164), 30);
  return image;
}

QImage Picture3() {
  QImage image = NewPicture({399, 200});
  QPainter p(&image);
  DrawMeadow(p, image.size());
  p.setRenderHint(QPainter::Antialiasing);
  QRandomGenerator rng(8301);
  const std::array<QColor, 4> confetti = {kGold, kPink, QColor(90, 160, 230), kGrassEdge};
  // Confetti around the card, none over the lettering.
  const QRectF lettering(120, 4, 160, 142);
  for (int i = 0; i < 60; ++i) {
    const QPointF at(100 + rng.bounded(200), 4 + rng.bounded(130));
    if (lettering.contains(at)) continue;
    p.save();
    p.translate(at);
    p.rotate(rng.bounded(180));
    p.setPen(Qt::NoPen);
    p.setBrush(confetti[i % confetti.size()]);
    p.drawRect(QRectF(-3, -1.5, 6, 3));
    p.restore();
  }
  DrawCentredText(p, QRectF(100, 8, 199, 30), QStringLiteral("Угадано!"), Lettering(22), kGreen);
  DrawCard(p, QPointF(200, 82), QStringLiteral("8301"), kGreen);
  DrawCentredText(p, QRectF(100, 116, 199, 24), QStringLiteral("4 быка"), Lettering(17), kGreen);
  DrawStar(p, QPointF(24, 30), 9, kGold);
  DrawStar(p, QPointF(112, 56), 7, kGold);
  DrawStar(p, QPointF(290, 50), 8, kGold);
  DrawStar(p, QPointF(378, 28), 9, kGold);
  DrawBull(p, QPointF(66, 106), 92);
  DrawCow(p, QPointF(334, 106), 92);
  for (int i = 0; i < 4; ++i) DrawBull(p, QPointF(146 + i * 36, 164), 30);
  return image;
}

// White, so that the link label drawn over its lower right corner sits on the same white.
QImage Banner() {
  QImage image = NewPicture({399, 100});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kSky);
  p.drawEllipse(QPointF(78, 56), 70, 40);
  DrawCow(p, QPointF(108, 54), 68);
  DrawBull(p, QPointF(50, 54), 68);
  p.setFont(Lettering(30));
  p.setPen(kNavy);
  p.drawText(QPointF(162, 46), QStringLiteral("Быки и коровы"));
  p.setPen(QPen(kGrassEdge, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(164, 56), QPointF(388, 56));
  p.setFont(Lettering(12, false));
  p.setPen(kNavy);
  p.drawText(QPointF(164, 73), QStringLiteral("отгадай число из четырёх разных цифр"));
  return image;
}

// The icon's sixteen colours; entry 0 also stands for the transparent pixels.
const std::array<QRgb, 16> kIconPalette = {
    qRgb(0, 0, 0),       kOutline.rgb(),   kBullDark.rgb(),     kBullBrown.rgb(),
    qRgb(168, 116, 63),  kMuzzle.rgb(),    qRgb(242, 211, 176), kHorn.rgb(),
    qRgb(255, 255, 255), kPink.rgb(),      kNavy.rgb(),         qRgb(20, 20, 20),
    kSky.rgb(),          kGrassEdge.rgb(), kGold.rgb(),         qRgb(200, 50, 50)};

int NearestColour(QRgb c) {
  int best = 1;
  int best_distance = 1 << 30;
  for (int i = 1; i < int(kIconPalette.size()); ++i) {
    const int dr = qRed(c) - qRed(kIconPalette[i]);
    const int dg = qGreen(c) - qGreen(kIconPalette[i]);
    const int db = qBlue(c) - qBlue(kIconPalette[i]);
    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (d < best_distance) {
      best_distance = d;
      best = i;
    }
  }
  return best;
}

// The icon's drawing: the bull's head in a square of 128 units.
constexpr int kIconUnits = 128;
constexpr QPointF kIconCentre(64, 70);
constexpr qreal kIconHead = 104;

void DrawIcon(QPainter& p) {
  DrawBull(p, kIconCentre, kIconHead);
}

// Below 32 pixels a drawn eye is a blur of white and black, so it is set by hand (as in the
// 32 x 32 icon): W white, B the pupil, at the place of the drawn eye.
constexpr const char* kEye16[] = {"WB", "BB"};
constexpr const char* kEye24[] = {"WWW", "WBW", "WWW"};

// The head drawn smooth in full colour, `pixels` wide.
QImage SmoothIcon(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const qreal scale = qreal(pixels) / kIconUnits;
  // The outline (2.5 units) stays 0.9 pixels wide at least.
  line_scale = std::max(1.0, 0.9 / (2.5 * kIconHead / 100 * scale));
  {
    QPainter p(&image);
    p.scale(scale, scale);
    DrawIcon(p);
  }
  line_scale = 1;
  const char* const* eye = pixels == 16 ? kEye16 : pixels == 24 ? kEye24 : nullptr;
  if (eye == nullptr) return image;
  const int n = int(std::strlen(eye[0]));
  const qreal top = (kIconCentre.y() + kBullEye.y() * kIconHead / 100) * scale - n / 2.0;
  for (const qreal dx : {kBullEye.x(), -kBullEye.x()}) {
    const qreal left = (kIconCentre.x() + dx * kIconHead / 100) * scale - n / 2.0;
    for (int row = 0; row < n; ++row) {
      for (int col = 0; col < n; ++col) {
        const char k = eye[row][col];
        if (k == '.') continue;
        image.setPixel(int(std::lround(left)) + col, int(std::lround(top)) + row,
                       k == 'W' ? qRgb(255, 255, 255) : qRgb(20, 20, 20));
      }
    }
  }
  return image;
}

// The same head as paths, for the theme's scalable size.
bool SaveSvgIcon(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kIconUnits, kIconUnits));
  svg.setViewBox(QRect(0, 0, kIconUnits, kIconUnits));
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Быки и коровы"));
  svg.setDescription(QStringLiteral("The bull's head of the game's icon"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  DrawIcon(p);
  return p.end() && QFile(path).size() > 0;
}

// The bull's head, drawn large and smooth, then brought down to 32 x 32 in the sixteen colours;
// index -1 marks a transparent pixel.
std::vector<int> IconPixels() {
  const QImage large = SmoothIcon(kIconUnits);
  const QImage small = large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
  std::vector<int> pixels(32 * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb c = small.pixel(x, y);
      pixels[y * 32 + x] = qAlpha(c) < 128 ? -1 : NearestColour(c);
    }
  }
  // Four pixels are too few for a smooth eye: the eyes are set by hand, white with a dark pupil.
  constexpr const char* kEye[4] = {".WW.", "WBBW", "WBBW", ".WW."};
  for (int left : {10, 18}) {
    for (int row = -1; row < 5; ++row) {
      for (int col = -1; col < 5; ++col) pixels[(13 + row) * 32 + left + col] = 3;
    }
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        const char k = kEye[row][col];
        if (k != '.') pixels[(13 + row) * 32 + left + col] = k == 'W' ? 8 : 11;
      }
    }
  }
  return pixels;
}

void Put16(QByteArray& out, quint16 v) {
  v = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&v), 2);
}

void Put32(QByteArray& out, quint32 v) {
  v = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&v), 4);
}

// One 32 x 32 image at 4 bits a pixel with its transparency mask.
QByteArray IconFile(const std::vector<int>& pixels) {
  QByteArray bitmap;
  Put32(bitmap, 40);
  Put32(bitmap, 32);
  Put32(bitmap, 64);  // the colour rows and the mask rows
  Put16(bitmap, 1);
  Put16(bitmap, 4);
  Put32(bitmap, 0);
  Put32(bitmap, 32 * 16 + 32 * 4);
  Put32(bitmap, 0);
  Put32(bitmap, 0);
  Put32(bitmap, 16);
  Put32(bitmap, 0);
  for (QRgb c : kIconPalette) {
    bitmap.append(char(qBlue(c)));
    bitmap.append(char(qGreen(c)));
    bitmap.append(char(qRed(c)));
    bitmap.append(char(0));
  }
  for (int y = 31; y >= 0; --y) {
    for (int x = 0; x < 32; x += 2) {
      const int a = std::max(pixels[y * 32 + x], 0);
      const int b = std::max(pixels[y * 32 + x + 1], 0);
      bitmap.append(char((a << 4) | b));
    }
  }
  for (int y = 31; y >= 0; --y) {
    for (int byte = 0; byte < 4; ++byte) {
      int bits = 0;
      for (int k = 0; k < 8; ++k) {
        if (pixels[y * 32 + byte * 8 + k] < 0) bits |= 0x80 >> k;
      }
      bitmap.append(char(bits));
    }
  }
  QByteArray file;
  Put16(file, 0);
  Put16(file, 1);  // an icon, not a cursor
  Put16(file, 1);
  file.append(char(32));
  file.append(char(32));
  file.append(char(16));
  file.append(char(0));
  Put16(file, 1);
  Put16(file, 4);
  Put32(file, quint32(bitmap.size()));
  Put32(file, 6 + 16);
  return file + bitmap;
}

QImage IconImage(const std::vector<int>& pixels) {
  QImage image(32, 32, QImage::Format_Indexed8);
  QList<QRgb> table(kIconPalette.begin(), kIconPalette.end());
  table[0] = qRgba(0, 0, 0, 0);
  image.setColorTable(table);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) image.setPixel(x, y, uint(std::max(pixels[y * 32 + x], 0)));
  }
  return image;
}

bool SaveJpeg(const QImage& image, const QString& path) {
  QImageWriter writer(path, "jpeg");
  writer.setQuality(92);
  writer.setOptimizedWrite(false);
  writer.setProgressiveScanWrite(false);
  return writer.write(image);
}

bool SaveFile(const QByteArray& data, const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets OUTPUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const std::vector<int> icon = IconPixels();
  bool ok = SaveJpeg(Picture1(), out.filePath(QStringLiteral("picture1.jpg"))) &&
            SaveJpeg(Picture2(), out.filePath(QStringLiteral("picture2.jpg"))) &&
            SaveJpeg(Picture3(), out.filePath(QStringLiteral("picture3.jpg"))) &&
            SaveJpeg(Banner(), out.filePath(QStringLiteral("banner.jpg"))) &&
            SaveFile(IconFile(icon), out.filePath(QStringLiteral("bulls-and-cows.ico"))) &&
            IconImage(icon).save(out.filePath(QStringLiteral("example.tovilark.BullsAndCows.png")));
  // The theme's 32 x 32 is the window icon above, so that the task bar and the menu agree;
  // every other size is drawn for itself, and the SVG serves any size beyond.
  ok = ok && out.mkpath(QStringLiteral("hicolor"));
  for (const int size : {16, 24, 48, 64, 128, 256}) {
    ok = ok && SmoothIcon(size).save(out.filePath(QStringLiteral("hicolor/%1x%1.png").arg(size)));
  }
  ok = ok && SaveSvgIcon(out.filePath(QStringLiteral("hicolor/scalable.svg")));
  if (!ok) {
    std::fprintf(stderr, "make_assets: could not write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
