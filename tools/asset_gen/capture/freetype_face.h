#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A glyph rendered by FreeType: coverage 0..255 (0 or 255 when rendered
// in mono), placed by its offsets from the pen on the baseline.
struct RenderedGlyph {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int advance = 0;
  std::vector<std::uint8_t> coverage;

  int At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// One face of a font file on this machine, at one pixel size. Only the
// developer's capture tool uses fonts; the build never does.
class FontFace {
 public:
  FontFace(const std::string& path, int face_index);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool ok() const noexcept { return face_ != nullptr; }
  // Pixel size, possibly stretched: width and height of the em square.
  bool SetPixelSize(int width, int height);
  int Ascender() const;   // pixels above the baseline at the current size
  int Descender() const;  // pixels below it, positive
  bool HasChar(char32_t c) const;

  enum class Mode { kMono, kMonoAutoHinted, kGray };
  bool Render(char32_t c, Mode mode, RenderedGlyph& out);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
  void* face_ = nullptr;
};
