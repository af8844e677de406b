#include "pages/host_art.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "pages/host_art_pixels.h"
#include "qt_app.h"

namespace {

// The build packs the pictures the program shows; each must be its PNG,
// pixel for pixel, as the PNG decoder would have given it.
TEST(HostArt, EveryPictureIsItsPngPixelForPixel) {
  const QDir folder(QStringLiteral(KORVANTIS_SOURCE_DIR "/resources/host"));
  const QStringList pngs = folder.entryList({QStringLiteral("*.png")});
  ASSERT_FALSE(pngs.isEmpty());
  EXPECT_EQ(HostArtTable().size(), static_cast<std::size_t>(pngs.size()));
  for (const QString& name : pngs) {
    const QImage packed = LoadHostArt(QFileInfo(name).completeBaseName().toInt());
    EXPECT_EQ(packed, QImage(folder.filePath(name)).convertToFormat(QImage::Format_ARGB32)) << name.toStdString();
  }
}

TEST(HostArt, AResourceThatIsNotThereGivesNothing) {
  TestApp();
  EXPECT_TRUE(LoadHostArt(1).isNull());
  EXPECT_TRUE(HostIcon(1).isNull());
  EXPECT_FALSE(HostIcon(kAppIcon).isNull());
}

}  // namespace
