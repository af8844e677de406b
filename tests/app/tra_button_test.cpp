/*
 * Puts a CTraButton on a small shown page and judges it by the pixels it paints and the events it
 * answers. The fixture builds page and key anew for each test. The drawing tests load a picture
 * with LoadImages, set the key up or held down, grab it into an image and check colours there.
 * CaptionCorner reduces such a grab to the position of the dark caption, which lets two grabs be
 * subtracted.
 */
#include "pages/tra_button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "qt_app.h"
#include "support/contrast.h"

namespace {

constexpr int kMissingResource = 9999;

class TraButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_.resize(200, 100);
    // The page is the key's parent and deletes it, so key_ is a plain pointer that owns nothing.
    key_ = new CTraButton(1058, &page_);
    key_->setGeometry(10, 10, 100, 36);
    key_->setText("Fun 1");
    page_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page_));
  }

  // Leftmost column and topmost row of the caption's dark pixels.
  static std::optional<QPoint> CaptionCorner(const QImage& image) {
    int left = image.width();
    int top = image.height();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() < 200 || c.red() > 90) continue;
        left = std::min(left, x);
        // Left and top are taken separately, so the corner may be a point where no dark pixel
        // lies.
        top = std::min(top, y);
      }
    }
    // If left still equals the width, no pixel was dark enough; a black picture would count as
    // caption too.
    if (left == image.width()) return std::nullopt;
    return QPoint(left, top);
  }

  QApplication& app_ = TestApp();  // before any widget
  QWidget page_;
  CTraButton* key_ = nullptr;
};

TEST_F(TraButtonTest, HeldDownTheOneFramePictureVanishes) {
  key_->LoadImages(158, 100, 0);
  const QPoint inside_picture(12, 18);
  EXPECT_GT(key_->grab().toImage().pixelColor(inside_picture).red(), 150);
  key_->setDown(true);
  const QColor held = key_->grab().toImage().pixelColor(inside_picture);
  // A see-through pixel passes as well; what must be gone is a visible one with much red and
  // little blue.
  EXPECT_FALSE(held.alpha() > 0 && held.red() > 150 && held.blue() < 100) << "still orange";
}

TEST_F(TraButtonTest, HeldDownTheCaptionMovesOnePixelRightAndDown) {
  key_->LoadImages(kMissingResource, 100, 0);
  const std::optional<QPoint> normal = CaptionCorner(key_->grab().toImage());
  key_->setDown(true);
  const std::optional<QPoint> held = CaptionCorner(key_->grab().toImage());
  ASSERT_TRUE(normal && held);
  EXPECT_EQ(*held - *normal, QPoint(1, 1));
}

// The caption reads at 4.5:1 or better on each key picture, up and held
// down: its strongest pixel against the same pixel of the bare key.
TEST_F(TraButtonTest, TheCaptionReadsOnEveryKeyPicture) {
  struct Case {
    const char* name;
    int image;
    int frame_width;
    int frame_height;
    QSize size;
  };
  const Case cases[] = {
      {"orange function key", 158, 100, 0, {100, 36}},
      {"round black key", 182, 72, 73, {75, 78}},
      {"no picture", kMissingResource, 100, 0, {100, 36}},
  };
  for (const Case& c : cases) {
    key_->LoadImages(c.image, c.frame_width, c.frame_height);
    key_->resize(c.size);
    for (const bool down : {false, true}) {
      key_->setDown(down);
      key_->setText("");
      // The page is grabbed, not the key, so where the key is see-through the page behind it
      // counts as the background.
      const QImage bare = page_.grab(key_->geometry()).toImage();
      key_->setText("Fun 1");
      const QImage captioned = page_.grab(key_->geometry()).toImage();
      // Two equal colours have a ratio of 1, the lowest possible.
      double strongest = 1.0;
      for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
          // The mask takes the alpha byte off the pixel and leaves red, green and blue.
          strongest =
              std::max(strongest, ContrastRatio(captioned.pixel(x, y) & 0xFFFFFFu, bare.pixel(x, y) & 0xFFFFFFu));
        }
      }
      EXPECT_GE(strongest, 4.5) << c.name << (down ? ", held down" : "");
    }
  }
}

TEST_F(TraButtonTest, TheOrangeKeysKeepTheirDarkCaption) {
  key_->LoadImages(158, 100, 0);
  const std::optional<QPoint> corner = CaptionCorner(key_->grab().toImage());
  EXPECT_TRUE(corner.has_value()) << "dark grey letters on the orange key";
}

TEST_F(TraButtonTest, WithoutItsPictureItStillClicks) {
  key_->LoadImages(kMissingResource, 100, 0);
  EXPECT_FALSE(key_->has_picture(0));
  QSignalSpy clicks(key_, &QAbstractButton::clicked);
  QTest::mouseClick(key_, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TraButtonTest, PointingAtItGivesItTheFocus) {
  page_.activateWindow();
  // A widget has the focus only while its window is active, so the focus check below depends on
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page_));
  QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), key_->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(key_, &enter);
  EXPECT_TRUE(key_->hovered());
  EXPECT_TRUE(key_->hasFocus());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(key_, &leave);
  EXPECT_FALSE(key_->hovered());
}

}  // namespace
