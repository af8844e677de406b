#include "tools/render/render_options.h"

#include <charconv>
#include <string_view>

namespace {

std::optional<int> Number(std::string_view text, int low, int high) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
  return v;
}

bool ParseKeys(std::string_view list, std::vector<int>& keys) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const auto key = Number(list.substr(0, comma), 1, 255);
    if (!key) return false;
    keys.push_back(*key);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
  }
  return !keys.empty();
}

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(int argc, const char* const* argv, std::string& error) {
  RenderOptions options;
  if (argc < 2) {
    error = "which device, or gallery?";
    return std::nullopt;
  }
  options.device = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) {
      error = std::string(flag) + " needs a value";
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    std::optional<int> n;
    if (flag == "--out") {
      options.out = value;
      continue;
    } else if (flag == "--keys") {
      if (ParseKeys(value, options.keys)) continue;
      error = "--keys takes key codes such as 7,24,24";
      return std::nullopt;
    } else if (flag == "--screen" && (n = Number(value, 0, 65535))) {
      options.screen = *n;
    } else if (flag == "--turns" && (n = Number(value, 0, 100000))) {
      options.turns = *n;
    } else if (flag == "--zoom" && (n = Number(value, 1, 16))) {
      options.zoom = *n;
    } else {
      error = "bad option " + std::string(flag) + " " + std::string(value);
      return std::nullopt;
    }
  }
  if (options.out.empty()) {
    error = "--out FILE.png is required";
    return std::nullopt;
  }
  return options;
}
