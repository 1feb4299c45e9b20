// The embedded pictures and the program icon: the JPEGs are baseline, 8 bits, three components,
// at the sizes the splash window shows them unscaled; the icon is 32 x 32 in at most 16 colours.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <optional>

#include "support/pages.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"

namespace {

// What the frame header of a JPEG says. Only the first frame header counts: it names the
// coding process (0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...).
struct JpegFrame {
  int marker = 0;
  int precision = 0;
  int width = 0;
  int height = 0;
  int components = 0;
};

// Walks the segments after the two-byte start marker 0xFF 0xD8 until the first frame header and
// copies its fields out. Yields nullopt when the start marker is missing, a segment does not begin
// with 0xFF, the data ends too early, or scan data comes first; jpegFrames fails on that before it
// reads any field.
std::optional<JpegFrame> ReadJpegFrame(const QByteArray& data) {
  // QByteArray holds plain char, which may be signed: without the cast 0xFF could read as -1 and
  // the marker comparisons would fail.
  auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
  if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  qsizetype i = 2;
  // Two marker bytes and two length bytes must be readable before the body looks at them.
  while (i + 4 <= data.size()) {
    if (byte(i) != 0xFF) return std::nullopt;
    const int marker = byte(i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // Big-endian, and it counts its own two bytes but not the marker's two.
    const int length = (byte(i + 2) << 8) | byte(i + 3);
    // 0xC4, 0xC8 and 0xCC lie in the frame range but do not start a frame: 0xC4 defines Huffman
    // tables, for example, and often precedes the scan.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The last field read is at i + 9: marker 2, length 2, precision 1, height 2, width 2,
      // components 1, ten bytes in all.
      if (i + 10 > data.size()) return std::nullopt;
      JpegFrame f;
      f.marker = marker;
      f.precision = byte(i + 4);
      // Height is stored before width.
      f.height = (byte(i + 5) << 8) | byte(i + 6);
      f.width = (byte(i + 7) << 8) | byte(i + 8);
      f.components = byte(i + 9);
      return f;
    }
    if (marker == 0xDA) return std::nullopt;  // scan data before any frame header
    // With length bytes 00 10 (16) the next marker is 18 bytes on. The step is at least 2, so the
    // loop ends even on a zero length.
    i += 2 + length;
  }
  return std::nullopt;
}

// A missing resource gives an empty array, which the callers reject by checking the size first.
QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray WrittenJpeg(const QImage& image, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

// Partly transparent pixels count by their full ARGB value, so the same RGB at two alphas is two
// colours.
int ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb c = argb.pixel(x, y);
      colours.insert(qAlpha(c) == 0 ? 0 : c);  // all transparent pixels are one colour
    }
  }
  return int(colours.size());
}

}  // namespace

// There is no shared state: each test builds its own windows and images, so they can run in any
// order or singly.
class TestBannerPictures : public QObject {
  Q_OBJECT

 private slots:
  void jpegFrames_data();
  void jpegFrames();
  void splashShowsTheEmbeddedPictures();
  void iconHasSixteenColoursAt32();
  void windowsCarryTheIcon();
};

// The embedded files, and two files made here that the check has to refuse.
void TestBannerPictures::jpegFrames_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("acceptable");
  QTest::addColumn<QSize>("size");
  const QSize slide(399, 200);
  QTest::newRow("picture 1") << ResourceBytes(":/assets/picture1.jpg") << true << slide;
  QTest::newRow("picture 2") << ResourceBytes(":/assets/picture2.jpg") << true << slide;
  QTest::newRow("picture 3") << ResourceBytes(":/assets/picture3.jpg") << true << slide;
  QTest::newRow("banner") << ResourceBytes(":/assets/banner.jpg") << true << QSize(399, 100);

  QImage colour(40, 20, QImage::Format_RGB32);
  colour.fill(QColor(200, 80, 40));
  // Fails on the marker alone, since a progressive file has 0xC2 where baseline has 0xC0. The size
  // must still match, because jpegFrames checks it for refused rows too.
  QTest::newRow("progressive fixture") << WrittenJpeg(colour, true) << false << QSize(40, 20);
  // Baseline, but with one component instead of three.
  QTest::newRow("grey fixture") << WrittenJpeg(colour.convertToFormat(QImage::Format_Grayscale8),
                                               false)
                                << false << QSize(40, 20);
}

void TestBannerPictures::jpegFrames() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, acceptable);
  QFETCH(QSize, size);
  QVERIFY(!bytes.isEmpty());
  const std::optional<JpegFrame> frame = ReadJpegFrame(bytes);
  QVERIFY(frame.has_value());
  QCOMPARE(QSize(frame->width, frame->height), size);
  const bool baseline_rgb =
      frame->marker == 0xC0 && frame->precision == 8 && frame->components == 3;
  QCOMPARE(baseline_rgb, acceptable);
  // Decoding as well shows that the image data is readable and agrees with the header's size.
  const QImage decoded = QImage::fromData(bytes, "JPEG");
  QCOMPARE(decoded.size(), size);
}

void TestBannerPictures::splashShowsTheEmbeddedPictures() {
  TForm2 f;
  const uitest::SplashControls c(f);
  QVERIFY(c.Complete());
  const struct {
    QLabel* label;
    const char* path;
  } shown[] = {{c.picture1, ":/assets/picture1.jpg"},
               {c.picture2, ":/assets/picture2.jpg"},
               {c.picture3, ":/assets/picture3.jpg"},
               {c.banner, ":/assets/banner.jpg"}};
  for (const auto& s : shown) {
    const QImage expected(QString::fromLatin1(s.path));
    QVERIFY(!expected.isNull());
    // Both sides go to one format, so that pixels are compared and not the way each image is
    // stored.
    QCOMPARE(s.label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
  }
}

void TestBannerPictures::iconHasSixteenColoursAt32() {
  const QByteArray ico = ResourceBytes(":/assets/bulls-and-cows.ico");
  // A 6-byte header and one 16-byte directory entry make 22 bytes, so the fixed offsets below are
  // in range and some image data follows.
  QVERIFY(ico.size() > 22);
  // The directory: one image, 32 x 32, 16 colours at 4 bits a pixel.
  QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 4), quint16(1));
  QCOMPARE(static_cast<unsigned char>(ico.at(6)), 32);
  QCOMPARE(static_cast<unsigned char>(ico.at(7)), 32);
  QCOMPARE(static_cast<unsigned char>(ico.at(8)), 16);
  // The entry starts at offset 6 and its bit depth is 6 bytes in, hence 12.
  QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 12), quint16(4));

  const QImage icon = QImage::fromData(ico, "ICO");
  QCOMPARE(icon.size(), QSize(32, 32));
  QVERIFY(ColourCount(icon) <= 16);
  QVERIFY(icon.hasAlphaChannel());

  // The copy for the desktop's icon theme shows the same pixels.
  const QImage themed(QFINDTESTDATA("../../assets/example.tovilark.BullsAndCows.png"));
  // If the file is not found the image is null, and its empty size fails here.
  QCOMPARE(themed.size(), QSize(32, 32));
  QCOMPARE(themed.convertToFormat(QImage::Format_ARGB32),
           icon.convertToFormat(QImage::Format_ARGB32));

  // The counting itself tells a 17-colour image from a 16-colour one.
  QImage seventeen(32, 32, QImage::Format_ARGB32);
  seventeen.fill(Qt::transparent);
  // Sixteen opaque reds from 0 to 150, plus the transparent background, make 17. The first is
  // opaque black, which stays distinct from transparent because its alpha is 255.
  for (int i = 0; i < 16; ++i) seventeen.setPixel(i, 0, qRgb(i * 10, 0, 0));
  QCOMPARE(ColourCount(seventeen), 17);
}

void TestBannerPictures::windowsCarryTheIcon() {
  const QImage icon(QStringLiteral(":/assets/bulls-and-cows.ico"));
  TForm2 splash;
  TForm1 game;
  for (QWidget* w : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&game)}) {
    QCOMPARE(w->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
  }
}

// Creates the QApplication that the widgets and pixmaps in these tests need.
QTEST_MAIN(TestBannerPictures)
#include "tst_banner_pictures.moc"
