/*
 * Renders the whole sine tone into memory, writes it to ALSA and drains the device, so that Tone
 * returns once the sound is out. If opening, configuring or writing fails, Tone sleeps for the
 * rest of the requested length instead.
 */
#include "platform/alsa_beeper.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kSampleRate = 48000;
constexpr unsigned kLatencyUs = 30000;

// libasound reports a missing device on stderr; that is an expected state
// here, not an error the user should see.
void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

std::vector<std::int16_t> SineSamples(int frequency_hz, int duration_ms) {
  // 50 ms gives 48000 * 50 / 1000 = 2400 frames. The length must not be negative, as the cast
  // would make it huge; Tone turns such values away first.
  const std::size_t frames = static_cast<std::size_t>(kSampleRate) * static_cast<std::size_t>(duration_ms) / 1000;
  std::vector<std::int16_t> samples(frames);
  const double step = 2.0 * std::numbers::pi * frequency_hz / kSampleRate;
  for (std::size_t i = 0; i < frames; ++i) {
    // Peaks at 8000 of 32767, about a quarter of full scale.
    samples[i] = static_cast<std::int16_t>(std::sin(step * static_cast<double>(i)) * 8000.0);
  }
  return samples;
}

bool PlayOnAlsa(int frequency_hz, int duration_ms) {
  static std::once_flag quiet;
  // The handler applies to the whole process, so one call is enough.
  std::call_once(quiet, [] { snd_lib_error_set_handler(QuietAlsaErrors); });
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
  bool played = false;
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1, kLatencyUs) >=
      0) {
    const std::vector<std::int16_t> samples = SineSamples(frequency_hz, duration_ms);
    snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
    if (written < 0) written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
    if (written >= 0) {
      snd_pcm_drain(pcm);
      played = true;
    }
  }
  snd_pcm_close(pcm);
  return played;
}

}  // namespace

void AlsaBeeper::Tone(int frequency_hz, int duration_ms) {
  if (duration_ms <= 0) return;
  const auto start = std::chrono::steady_clock::now();
  if (!PlayOnAlsa(frequency_hz, duration_ms)) {
    // Counted from before the ALSA attempt, so time spent on a failing device does not lengthen
    // the tone.
    std::this_thread::sleep_until(start + std::chrono::milliseconds(duration_ms));
  }
}

void AlsaBeeper::Silence(int duration_ms) {
  if (duration_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(duration_ms));
}
