/*
 * Holds the fixed list of instruments and answers lookups from it. Listing, search and name text
 * all walk the same array, so adding an instrument there reaches all three, in array order.
 */
#include "devices/registry.h"

#include "devices/calidor/calidor_profile.h"
#include "devices/clipora/clipora_profile.h"
#include "devices/corvane/corvane_profile.h"
#include "devices/shuntex/shuntex_profile.h"
#include "devices/solvane/solvane_profile.h"
#include "devices/voltaro/voltaro_profile.h"

namespace {

// One line per instrument.
const Instrument* const kInstruments[] = {
    &voltaro::kInstrument, &shuntex::kInstrument, &clipora::kInstrument,
    &corvane::kInstrument, &solvane::kInstrument, &calidor::kInstrument,
};

}  // namespace

std::span<const Instrument* const> Instruments() { return kInstruments; }

// Compares the whole name, so a partial name finds nothing.
const Instrument* FindInstrument(std::string_view render_name) {
  for (const Instrument* instrument : kInstruments) {
    if (render_name == instrument->render_name) return instrument;
  }
  return nullptr;
}

std::string InstrumentNames() {
  std::string names;
  for (const Instrument* instrument : kInstruments) {
    // The separator goes before every name but the first, so none trails at the end.
    names += (names.empty() ? "" : ", ") + std::string(instrument->render_name);
  }
  return names;
}
