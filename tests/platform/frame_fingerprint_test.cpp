/*
 * Draws small frames into a `FrameFingerprint`, which takes the place of a real canvas, and
 * compares the resulting values. Equal frames have to agree, and a change in any one detail tried
 * here, or in the order of calls, has to show.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/sdl/frame_fingerprint.h"

namespace tessaly {
namespace {

std::uint64_t fingerprintOf(const std::function<void(Canvas&)>& draw) {
  FrameFingerprint fingerprint;
  draw(fingerprint);
  return fingerprint.value();
}

TEST(FrameFingerprint, OnlyAFrameThatLooksTheSameHasTheSameFingerprint) {
  const Texture tile{3, {10, 10}};
  const auto frame = [&](Vec2 at, Rgba color, std::string_view text, int texture) {
    return fingerprintOf([=](Canvas& canvas) {
      canvas.fill(Affine::translation(at), {10, 10}, color);
      canvas.drawTexture({}, {texture, tile.size}, {{}, tile.size}, kWhite, Blend::Normal);
      canvas.drawText({}, text, {"arial", 20}, kBlack);
    });
  };
  const std::uint64_t shown = frame({1, 2}, kBlack, "12", 3);
  EXPECT_EQ(frame({1, 2}, kBlack, "12", 3), shown);
  // Each of these differs from `shown` in one thing: half a unit of height, one step of alpha, one
  // character of text, or the texture's id with its size unchanged.
  for (const std::uint64_t other : {frame({1, 2.5f}, kBlack, "12", 3), frame({1, 2}, {kBlack, 254}, "12", 3),
                                    frame({1, 2}, kBlack, "13", 3), frame({1, 2}, kBlack, "12", 4)}) {
    EXPECT_NE(other, shown);
  }
  // The same calls in another order draw another picture.
  EXPECT_NE(fingerprintOf([](Canvas& canvas) {
              canvas.fill({}, {1, 1}, kBlack);
              canvas.fill({}, {1, 1}, kWhite);
            }),
            fingerprintOf([](Canvas& canvas) {
              canvas.fill({}, {1, 1}, kWhite);
              canvas.fill({}, {1, 1}, kBlack);
            }));
}

}  // namespace
}  // namespace tessaly
