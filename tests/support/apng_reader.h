/*
 * Walks the chunks once from front to back, collecting a frame's compressed bytes after its fcTL
 * and decoding them only when the next fcTL or IEND shows that they are complete. Frames are
 * painted onto one canvas kept through the whole read, so pixels outside a frame's rectangle keep
 * what earlier frames left there. The first problem found ends the read with its reason in the
 * error text, beside the frames finished until then.
 */
#pragma once

// Reads back an animated PNG as a viewer would show it, checking what a
// viewer checks on the way (signature, chunk CRCs, frame sequence numbers,
// frames inside the picture), so tests can look at what a recording plays.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tools/render/png_writer.h"

struct ApngShownFrame {
  RgbImage picture;  // the whole picture while this frame shows
  int delay_ms = 0;
};

struct ApngPlayback {
  // Stays -1 when no acTL chunk was read.
  int plays = -1;  // 0: forever
  std::vector<ApngShownFrame> frames;
  std::string error;  // empty when the file read cleanly
};

namespace apng_reader_detail {

// Big-endian, as PNG stores its numbers: 00 00 01 2C gives 300. The bytes are widened before the
// shift so that a high first byte cannot run into the sign bit of an int.
inline std::uint32_t U32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks the neighbour nearest to a + b - c: for 10, 20, 12 the estimate is 18, the distances are
// 8, 2 and 6, and b wins. Ties go to a, then b, an order PNG fixes for writer and reader alike.
inline int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Unfilters `height` rows of `width` RGB pixels into `into` at (x, y).
inline bool PaintRows(const std::vector<std::uint8_t>& zdata, int x, int y, int width, int height, RgbImage& into) {
  const std::size_t span = static_cast<std::size_t>(width) * 3;
  // Each row carries one filter byte ahead of its pixels, so 2 by 3 pixels need (6 + 1) * 3 = 21
  // bytes.
  std::vector<std::uint8_t> raw((span + 1) * height);
  uLongf size = raw.size();
  // uncompress sets size to the bytes it wrote. Data too long for the buffer fails there, and data
  // too short is caught by comparing the sizes.
  if (uncompress(raw.data(), &size, zdata.data(), zdata.size()) != Z_OK || size != raw.size()) return false;
  std::vector<std::uint8_t> prev(span, 0), row(span);
  for (int r = 0; r < height; ++r) {
    const std::uint8_t filter = raw[r * (span + 1)];
    const std::uint8_t* in = &raw[r * (span + 1) + 1];
    for (std::size_t i = 0; i < span; ++i) {
      // The left neighbour is the same colour channel three bytes back, already unfiltered, so a
      // row must be worked from left to right. Neighbours outside the frame count as 0.
      const int a = i >= 3 ? row[i - 3] : 0, b = prev[i], c = i >= 3 ? prev[i - 3] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = Paeth(a, b, c); break;
        default: return false;
      }
      // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
      row[i] = static_cast<std::uint8_t>(in[i] + predicted);
    }
    for (int px = 0; px < width; ++px) {
      into.Set(x + px, y + r, (std::uint32_t{row[px * 3]} << 16) | (row[px * 3 + 1] << 8) | row[px * 3 + 2]);
    }
    prev = row;
  }
  return true;
}

}  // namespace apng_reader_detail

inline ApngPlayback ReadApng(const std::vector<std::uint8_t>& file) {
  using namespace apng_reader_detail;
  ApngPlayback playback;
  auto fail = [&](std::string why) {
    playback.error = std::move(why);
    return playback;
  };
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) return fail("no PNG signature");
  RgbImage canvas;
  std::uint32_t expected_sequence = 0;
  // Without an acTL this stays -1, which no frame count equals, so a plain still PNG is refused at
  // IEND.
  int declared_frames = -1;
  struct Pending {
    int x, y, width, height, delay_ms;
    std::vector<std::uint8_t> data;
  };
  std::optional<Pending> pending;
  // Finishes the collected frame, if there is one; the first fcTL finds none and passes.
  auto show = [&]() -> bool {
    if (!pending) return true;
    if (pending->x + pending->width > canvas.width || pending->y + pending->height > canvas.height) return false;
    if (!PaintRows(pending->data, pending->x, pending->y, pending->width, pending->height, canvas)) return false;
    playback.frames.push_back({canvas, pending->delay_ms});
    pending.reset();
    return true;
  };
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = U32(&file[at]);
    if (at + 12 + length > file.size()) return fail("chunk runs past the end");
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    const std::uint8_t* data = &file[at + 8];
    // The CRC covers the four type bytes and the data, but not the length field.
    if (crc32(0, &file[at + 4], length + 4) != U32(data + length)) return fail(type + " has a bad CRC");
    at += 12 + length;
    if (type == "IHDR") {
      canvas = RgbImage(static_cast<int>(U32(data)), static_cast<int>(U32(data + 4)), 0);
    } else if (type == "acTL") {
      declared_frames = static_cast<int>(U32(data));
      playback.plays = static_cast<int>(U32(data + 4));
    } else if (type == "fcTL") {
      if (!show()) return fail("a frame does not decode or lies outside the picture");
      if (U32(data) != expected_sequence++) return fail("fcTL out of sequence");
      const int numerator = (data[20] << 8) | data[21];
      // A denominator of 0 stands for 100, so 5/0 lasts 5 * 1000 / 100 = 50 ms.
      const int denominator = ((data[22] << 8) | data[23]) == 0 ? 100 : ((data[22] << 8) | data[23]);
      pending =
          Pending{static_cast<int>(U32(data + 12)), static_cast<int>(U32(data + 16)), static_cast<int>(U32(data + 4)),
                  static_cast<int>(U32(data + 8)),  numerator * 1000 / denominator,   {}};
    } else if (type == "IDAT") {
      // An IDAT ahead of any fcTL is a still picture outside the animation and is left out.
      if (pending) pending->data.insert(pending->data.end(), data, data + length);
    } else if (type == "fdAT") {
      if (U32(data) != expected_sequence++) return fail("fdAT out of sequence");
      if (!pending) return fail("fdAT without fcTL");
      pending->data.insert(pending->data.end(), data + 4, data + length);
    } else if (type == "IEND") {
      if (!show()) return fail("a frame does not decode or lies outside the picture");
      if (declared_frames != static_cast<int>(playback.frames.size())) return fail("acTL frame count is wrong");
      return playback;
    }
  }
  return fail("no IEND");
}
