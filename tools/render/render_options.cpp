/*
 * Turns the command line into a RenderOptions, or into nullopt with a message in `error`. The
 * first argument picks the path: --scenario goes to a parser of its own with fixed positions,
 * while a device name starts a loop over flags in free order. Each flag but --sheet consumes the
 * argument after it, and small helpers check numbers, key lists and held readings. Rules that span
 * several flags are tested once the loop is over.
 */
#include "tools/render/render_options.h"

#include <charconv>
#include <string_view>

#include "tools/render/time_of_day.h"

namespace {

// The whole text must be a number: from_chars stops at the first character it can't use, so "7x"
// leaves `end` short of the text's end and is refused, as are an empty text and a value too big
// for int.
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
    // Without a comma, comma + 1 would wrap from npos to 0 and hand back the same list for ever,
    // so the last item empties the list instead.
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
  }
  return !keys.empty();
}

// "NAME=VALUE": the reading is checked when the instrument is at hand.
bool ParseHold(std::string_view text, std::vector<ReadingHold>& holds) {
  // Only the first = splits, so a value may itself contain one: A=B=C gives the name A and the
  // value B=C.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0 || equals + 1 == text.size()) return false;
  holds.push_back({std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))});
  return true;
}

// --scenario FILE [--out-dir DIR], and nothing else.
std::optional<RenderOptions> ScenarioOptions(int argc, const char* const* argv, std::string& error) {
  RenderOptions options;
  if (argc < 3) {
    error = "--scenario needs a file";
    return std::nullopt;
  }
  options.scenario = argv[2];
  if (argc == 5 && std::string_view(argv[3]) == "--out-dir") {
    options.out_dir = argv[4];
  } else if (argc != 3) {
    error = "--scenario FILE takes only --out-dir DIR";
    return std::nullopt;
  }
  return options;
}

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(int argc, const char* const* argv, std::string& error) {
  RenderOptions options;
  options.clock_runs = true;
  if (argc < 2) {
    error = "which device, or gallery?";
    return std::nullopt;
  }
  if (std::string_view(argv[1]) == "--scenario") return ScenarioOptions(argc, argv, error);
  options.device = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--sheet") {
      options.sheet = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = std::string(flag) + " needs a value";
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    // The numeric flags set n inside their conditions, so a value out of range, such as --zoom 17,
    // falls through to the final else and is reported there.
    std::optional<int> n;
    if (flag == "--out") {
      options.out = value;
      continue;
    } else if (flag == "--keys") {
      if (ParseKeys(value, options.keys)) continue;
      error = "--keys takes key codes such as 7,24,24";
      return std::nullopt;
    } else if (flag == "--hold") {
      if (ParseHold(value, options.holds)) continue;
      error = "--hold takes NAME=VALUE, VALUE a number, min or max";
      return std::nullopt;
    } else if (flag == "--screen" && (n = Number(value, 0, 65535))) {
      options.screen = *n;
    } else if (flag == "--turns" && (n = Number(value, 0, 100000))) {
      options.turns = *n;
    } else if (flag == "--zoom" && (n = Number(value, 1, 16))) {
      options.zoom = *n;
    } else if (flag == "--language" && (value == "en" || value == "zh")) {
      options.language = value == "en" ? 0 : 1;
    } else if (flag == "--clock" && (n = TimeOfDaySeconds(value))) {
      options.clock_seconds = *n;
    } else {
      error = "bad option " + std::string(flag) + " " + std::string(value);
      return std::nullopt;
    }
  }
  if (options.sheet && options.device == "gallery") {
    error = "--sheet is for an instrument";
    return std::nullopt;
  }
  if (options.out.empty()) {
    error = "--out FILE.png is required";
    return std::nullopt;
  }
  return options;
}
