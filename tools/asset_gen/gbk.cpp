/*
 * Splits UTF-8 text into characters and finds the GBK pair of each one outside ASCII through
 * iconv. ToGbk converts one character at a time, so that an error can name the one that failed. A
 * lead byte of 0 marks ASCII, and GbkBytes depends on it to choose between the source byte and the
 * pair.
 */
#include "tools/asset_gen/gbk.h"

#include <iconv.h>

#include <cstdio>

namespace {

// Length of the UTF-8 sequence that starts with `b`, or 0 when `b` cannot start one.
std::size_t SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

// Owns the iconv descriptor. Convert may be called only when ok() holds.
class Converter {
 public:
  Converter() : cd_(iconv_open("GBK", "UTF-8")) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> Convert(const std::string& utf8) {
    // Returns the descriptor to its initial state, so a failed call cannot affect the next one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // iconv takes a pointer to non-const input, hence the copy.
    std::string in = utf8;
    char out[8];
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out;
    std::size_t out_left = sizeof out;
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) {
      return std::nullopt;
    }
    return std::string(out, sizeof out - out_left);
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::vector<GbkChar>> ToGbk(const std::string& utf8, std::string& error) {
  Converter converter;
  if (!converter.ok()) {
    error = "this system's iconv has no GBK converter";
    return std::nullopt;
  }
  std::vector<GbkChar> chars;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(utf8[i]));
    // Also catches a sequence cut off by the end of the text. Bad continuation bytes get past this
    // test and fail in iconv instead.
    if (n == 0 || i + n > utf8.size()) {
      error = "the text is not valid UTF-8";
      return std::nullopt;
    }
    const std::string one = utf8.substr(i, n);
    i += n;
    if (n == 1) {
      chars.push_back({one, 0, 0});
      continue;
    }
    const auto gbk = converter.Convert(one);
    if (!gbk) {
      error = "\"" + one + "\" has no GBK code";
      return std::nullopt;
    }
    // An empty result would read as 0 here, the string's terminator, and be turned down by the
    // size test.
    const auto lead = static_cast<std::uint8_t>((*gbk)[0]);
    if (gbk->size() != 2 || lead < 0xA1 || lead > 0xF7) {
      error = "\"" + one + "\" is outside the GBK rows the screens can print (lead bytes A1 to F7)";
      return std::nullopt;
    }
    chars.push_back({one, lead, static_cast<std::uint8_t>((*gbk)[1])});
  }
  return chars;
}

std::string GbkBytes(const std::vector<GbkChar>& chars) {
  std::string bytes;
  for (const GbkChar& c : chars) {
    if (c.lead == 0) {
      bytes += c.utf8;
    } else {
      bytes += static_cast<char>(c.lead);
      bytes += static_cast<char>(c.trail);
    }
  }
  return bytes;
}

std::string GbkHex(const GbkChar& c) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X", c.lead, c.trail);
  return text;
}
