// Turns the host art PNGs into a C++ source that holds their pixels as the
// PNG decoder gives them (straight ARGB32, one 32-bit word a pixel), so the
// program shows its keys and icons without decoding anything. Run by the
// build:
//
//   korvantis_pack_host_art OUT.cpp NUMBER.png...
//
// Fails, writing nothing, when a picture cannot be read.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <map>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: korvantis_pack_host_art OUT.cpp NUMBER.png...\n");
    return 2;
  }
  std::map<int, QImage> pictures;
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    bool numbered = false;
    const int number = QFileInfo(path).completeBaseName().toInt(&numbered);
    const QImage picture(path);
    if (!numbered || picture.isNull()) {
      std::fprintf(stderr, "korvantis_pack_host_art: cannot read %s as numbered host art\n", argv[i]);
      return 1;
    }
    pictures[number] = picture.convertToFormat(QImage::Format_ARGB32);
  }
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "korvantis_pack_host_art: cannot write %s\n", argv[1]);
    return 1;
  }
  QTextStream text(&out);
  text << "// Made by korvantis_pack_host_art from resources/host; do not edit.\n"
          "#include \"pages/host_art_pixels.h\"\n\nnamespace {\n";
  for (const auto& [number, picture] : pictures) {
    text << "const std::uint32_t k" << number << "[] = {";
    for (int y = 0; y < picture.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      text << "\n";
      for (int x = 0; x < picture.width(); ++x) text << "0x" << QString::number(row[x], 16) << "u,";
    }
    text << "};\n";
  }
  text << "const HostArtPixels kTable[] = {\n";
  for (const auto& [number, picture] : pictures) {
    text << "    {" << number << ", " << picture.width() << ", " << picture.height() << ", k" << number << "},\n";
  }
  text << "};\n\n}  // namespace\n\nstd::span<const HostArtPixels> HostArtTable() { return kTable; }\n";
  text.flush();
  return out.error() == QFileDevice::NoError ? 0 : 1;
}
