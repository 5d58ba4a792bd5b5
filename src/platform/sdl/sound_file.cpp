/*
 * Decodes a sound file to floats with libsndfile, then has SDL turn them into mono 16-bit samples
 * at the mixer's rate. A file that does not open, a format SDL cannot convert and a failed
 * conversion all give an empty vector.
 */
#include "platform/sdl/sound_file.h"

#include <SDL.h>
#include <sndfile.h>

#include <array>
#include <cstring>

#include "platform/owned.h"
#include "platform/sdl/mixer.h"

namespace tessaly {
namespace {

/// To the end of the data, since a header's count may be wrong or missing.
std::vector<float> readAll(SNDFILE& file, int channels) {
  std::vector<float> samples;
  std::array<float, 8192> block{};
  // Only whole frames are asked for: with two channels 8192 / 2 = 4096 a read. Zero frames end the
  // loop.
  while (const sf_count_t frames = sf_readf_float(&file, block.data(), std::ssize(block) / channels)) {
    samples.insert(samples.end(), block.begin(), block.begin() + frames * channels);
  }
  return samples;
}

}  // namespace

std::vector<std::int16_t> decodeSound(const std::string& path) {
  SF_INFO format{};
  const Owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_READ, &format));
  SDL_AudioCVT conversion{};
  if (!file || SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, static_cast<Uint8>(format.channels), format.samplerate,
                                 AUDIO_S16SYS, 1, Mixer::kSampleRate) < 0) {
    return {};
  }

  std::vector<float> buffer = readAll(*file, format.channels);
  // Taken before the buffer grows, so that only decoded samples count as input and not the room
  // added behind them.
  conversion.len = static_cast<int>(buffer.size() * sizeof(float));
  buffer.resize(buffer.size() * conversion.len_mult);  // It converts in place.
  conversion.buf = reinterpret_cast<Uint8*>(buffer.data());
  if (buffer.empty() || SDL_ConvertAudio(&conversion) != 0 || conversion.len_cvt == 0) return {};

  std::vector<std::int16_t> samples(conversion.len_cvt / sizeof(std::int16_t));
  std::memcpy(samples.data(), conversion.buf, samples.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace tessaly
