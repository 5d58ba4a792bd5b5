/*
 * Turns mono float samples into the bytes of a whole WAV or MP3 file, held in a string. The WAV is
 * built by hand from nested chunks; the MP3 comes from a LAME encoder opened for each call.
 */
#include "bake/sound/encode.h"

#include <lame/lame.h>

#include <mutex>

#include "bake/files.h"
#include "platform/owned.h"

namespace tessaly::bake {
namespace {

// The lowest `bytes` bytes, lowest first: 44100 in 4 bytes is 44 AC 00 00. A negative value wraps
// on its way to size_t and so comes out in two's complement.
std::string littleEndian(std::size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

// RIFF wants a pad byte after a body of odd length; the bodies built here are all even.
std::string chunk(const std::string& name, const std::string& body) {
  return name + littleEndian(body.size(), 4) + body;
}

auto openEncoder() {
  // Setting up fills tables that all of LAME's encoders share.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);

  Owned<lame_global_flags, lame_close> lame(lame_init());
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_q(lame.get(), 2);
  if (lame_init_params(lame.get()) < 0) fail("the MP3 encoder does not start");
  return lame;
}

}  // namespace

std::string encodeWav(const Samples& samples) {
  constexpr int kPcm = 1;
  constexpr int kChannels = 1;
  constexpr int kBytes = 2;
  const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kSampleRate, 4) +
                             littleEndian(kSampleRate * kBytes, 4) + littleEndian(kBytes, 2) +
                             littleEndian(8 * kBytes, 2);
  std::string data;
  // Full scale, 1, becomes 32767, so samples must stay within -1 to 1 to fit 16 bits.
  for (const float sample : samples) data += littleEndian(std::lround(sample * 32767), kBytes);
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string encodeMp3(const Samples& samples) {
  const auto lame = openEncoder();
  const int count = static_cast<int>(samples.size());
  const int room = count * 5 / 4 + 2 * 7200;  // LAME's stated worst case, for encoding and for flushing.
  std::vector<unsigned char> bytes(room);

  // The encoder has one channel, so the same samples serve as left and right.
  const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, bytes.data(), room);
  // An encoding error is passed on as `tail`, so that it never becomes an offset into the buffer
  // and one check covers both calls.
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
  if (tail < 0) fail("the MP3 encoder gave error {}", tail);

  // The first frame was left blank for the gapless header. Without it every note would sound 25 ms late.
  lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
  return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace tessaly::bake
