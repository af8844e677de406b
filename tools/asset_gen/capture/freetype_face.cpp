/*
 * Wraps a FreeType face so that callers need none of its headers. The constructor opens the
 * library and then the face; a pixel size must be set before metrics are read or glyphs rendered.
 * Render copies each result out, because FreeType reuses the glyph slot on the next load.
 */
#include "tools/asset_gen/capture/freetype_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

struct FontFace::Library {
  FT_Library handle = nullptr;
  ~Library() {
    if (handle != nullptr) FT_Done_FreeType(handle);
  }
};

namespace {
FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }
}  // namespace

FontFace::FontFace(const std::string& path, int face_index) : library_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&library_->handle) != 0) return;
  FT_Face face = nullptr;
  if (FT_New_Face(library_->handle, path.c_str(), face_index, &face) == 0) face_ = face;
}

FontFace::~FontFace() {
  // The face goes first: library_ is destroyed after this body, and it must outlive its faces.
  if (face_ != nullptr) FT_Done_Face(AsFace(face_));
}

bool FontFace::SetPixelSize(int width, int height) {
  return FT_Set_Pixel_Sizes(AsFace(face_), static_cast<FT_UInt>(width), static_cast<FT_UInt>(height)) == 0;
}

// FreeType gives 26.6 fixed point, so 1216 >> 6 is 19 pixels.
int FontFace::Ascender() const { return static_cast<int>(AsFace(face_)->size->metrics.ascender >> 6); }

// Descenders are negative in FreeType; -320 becomes 5.
int FontFace::Descender() const { return static_cast<int>(-(AsFace(face_)->size->metrics.descender >> 6)); }

bool FontFace::HasChar(char32_t c) const { return FT_Get_Char_Index(AsFace(face_), c) != 0; }

bool FontFace::Render(char32_t c, Mode mode, RenderedGlyph& out) {
  FT_Int32 flags = FT_LOAD_RENDER;
  if (mode != Mode::kGray) flags |= FT_LOAD_TARGET_MONO;
  if (mode == Mode::kMonoAutoHinted) flags |= FT_LOAD_FORCE_AUTOHINT;
  FT_Face face = AsFace(face_);
  // Checked first, since FT_Load_Char would otherwise succeed with the missing-glyph picture.
  if (!HasChar(c) || FT_Load_Char(face, c, flags) != 0) return false;
  const FT_Bitmap& b = face->glyph->bitmap;
  out.width = static_cast<int>(b.width);
  out.height = static_cast<int>(b.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.advance = static_cast<int>(face->glyph->advance.x >> 6);
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = b.buffer + y * b.pitch;
    for (int x = 0; x < out.width; ++x) {
      // Mono rows pack eight pixels a byte, leftmost in the top bit: x = 10 is byte 1, shifted by
      // 5. Scaling to 0 or 255 matches the grey range.
      const int v = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
      out.coverage[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>(v);
    }
  }
  return true;
}
