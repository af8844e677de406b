/*
 * Loads a Netpbm picture into memory and decodes it into one byte per sample. ReadNetpbm drives a
 * Reader, whose position carries over from call to call, so the order matters: Magic, then width,
 * height and maximum value, then SkipHeaderEnd for raw kinds only, then the samples. Plain and raw
 * pictures differ only in how a sample is fetched.
 */
#include "tools/asset_gen/netpbm.h"

#include <fstream>
#include <iterator>

namespace {

class Reader {
 public:
  explicit Reader(std::vector<char> bytes) : bytes_(std::move(bytes)) {}

  // A header or plain-format number, skipping whitespace and # comments.
  std::optional<int> Number() {
    // Loops because a comment may be followed by more whitespace and further comments before the
    // digits.
    for (;;) {
      while (pos_ < bytes_.size() && IsSpace(bytes_[pos_])) ++pos_;
      if (pos_ < bytes_.size() && bytes_[pos_] == '#') {
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
        continue;
      }
      break;
    }
    long value = 0;
    const std::size_t start = pos_;
    // The bound stops reading after at most seven significant digits, so value cannot overflow.
    // 12345678 yields 1234567, which is still above the limits ReadNetpbm sets and is refused
    // there.
    while (pos_ < bytes_.size() && bytes_[pos_] >= '0' && bytes_[pos_] <= '9' && value < 1000000) {
      value = value * 10 + (bytes_[pos_++] - '0');
    }
    // No digit at this position, which includes the end of the data.
    if (pos_ == start) return std::nullopt;
    return static_cast<int>(value);
  }
  std::optional<std::uint8_t> RawByte() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    // char may be signed, so the cast is what keeps a byte such as 0xFF at 255 instead of -1.
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  // The single whitespace byte between a raw format's header and its samples.
  void SkipHeaderEnd() { ++pos_; }
  // Must come first, as it sets the position just behind the two magic bytes; which kinds are
  // accepted is left to the caller.
  bool Magic(char& kind) {
    if (bytes_.size() < 2 || bytes_[0] != 'P') return false;
    kind = bytes_[1];
    pos_ = 2;
    return true;
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  std::vector<char> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<NetpbmImage> ReadNetpbm(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the picture";
    return std::nullopt;
  }
  Reader reader(std::vector<char>(std::istreambuf_iterator<char>(in), {}));
  char kind = 0;
  if (!reader.Magic(kind) || (kind != '2' && kind != '3' && kind != '5' && kind != '6')) {
    error = "not a PGM or PPM picture (P2, P3, P5 or P6)";
    return std::nullopt;
  }
  NetpbmImage image;
  image.channels = kind == '3' || kind == '6' ? 3 : 1;
  const auto w = reader.Number();
  const auto h = reader.Number();
  const auto maxval = reader.Number();
  if (!w || !h || !maxval || *w < 1 || *w > 65535 || *h < 1 || *h > 65535 || *maxval < 1 || *maxval > 255) {
    error = "bad picture header (sizes up to 65535, maximum value up to 255)";
    return std::nullopt;
  }
  image.width = *w;
  image.height = *h;
  image.maxval = *maxval;
  const bool raw = kind == '5' || kind == '6';
  // Number stops right at the byte after the maximum value. Only that one byte may be skipped,
  // because a sample can itself have the value of a space or newline.
  if (raw) reader.SkipHeaderEnd();
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height * image.channels;
  image.samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<int> v;
    if (raw) {
      if (const auto b = reader.RawByte()) v = *b;
    } else {
      v = reader.Number();
    }
    // Covers missing and oversized samples alike. Holding samples to maxval keeps Scale in the
    // image manifest code within its target range.
    if (!v || *v > image.maxval) {
      error = "the picture's samples are cut short or above its maximum value";
      return std::nullopt;
    }
    image.samples.push_back(static_cast<std::uint8_t>(*v));
  }
  return image;
}
