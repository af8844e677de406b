/*
 * Translates between key names and key codes by walking one table in both directions, so a name
 * that can be read can also be written in a message. The table's order is also the order in which
 * the names are listed.
 */
#include "tools/scenario/key_names.h"

#include "runtime/key_codes.h"

namespace {

struct NamedKey {
  const char* name;
  std::uint8_t code;
};

// A new key needs only a row here; the first row that matches wins, so names and codes should each
// stay unique.
constexpr NamedKey kKeys[] = {
    {"FUN1", KEY_FUN1},
    {"FUN1_LONG", KEY_FUN1_LONG},
    {"FUN2", KEY_FUN2},
    {"FUN2_LONG", KEY_FUN2_LONG},
    {"FUN3", KEY_FUN3},
    {"FUN3_LONG", KEY_FUN3_LONG},
    {"FUN4", KEY_FUN4},
    {"FUN4_LONG", KEY_FUN4_LONG},
    {"FUN5", KEY_FUN5},
    {"FUN5_LONG", KEY_FUN5_LONG},
    {"FUN6", KEY_FUN6},
    {"FUN6_LONG", KEY_FUN6_LONG},
    {"KNOB1_PRESS", KEY_KNOB1_PRESS},
    {"KNOB1_LONG", KEY_KNOB1_LONG},
    {"KNOB1_RIGHT", KEY_KNOB1_RIGHT},
    {"KNOB1_LEFT", KEY_KNOB1_LEFT},
    {"KNOB2_RIGHT", KEY_KNOB2_RIGHT},
    {"KNOB2_LEFT", KEY_KNOB2_LEFT},
    {"KNOB2_PRESS", KEY_KNOB2_PRESS},
    {"KNOB2_LONG", KEY_KNOB2_LONG},
};

}  // namespace

std::optional<std::uint8_t> KeyCodeNamed(std::string_view name) {
  for (const NamedKey& key : kKeys) {
    if (name == key.name) return key.code;
  }
  return std::nullopt;
}

// Gives a printable text for any code: one without a row comes back as its decimal number.
std::string KeyCodeName(std::uint8_t code) {
  for (const NamedKey& key : kKeys) {
    if (code == key.code) return key.name;
  }
  return std::to_string(code);
}

std::string KeyCodeNames() {
  std::string names;
  for (const NamedKey& key : kKeys) names += (names.empty() ? "" : ", ") + std::string(key.name);
  return names;
}
