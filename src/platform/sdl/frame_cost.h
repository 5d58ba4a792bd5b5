#pragma once

namespace tessaly {

/// What drawing a frame asked of the renderer: the pixels that its pieces covered, however often one was drawn over.
struct FrameCost {
  long draws = 0;
  long batches = 0;  ///< Runs of draws with one texture, blend and clip, which the renderer can join.
  long pixels = 0;
  long blendedPixels = 0;      ///< Of those, the ones that read what lay under them.
  long picturesWaitedFor = 0;  ///< Decoded while the frame waited.
  long picturesLeftOut = 0;    ///< Still being decoded: a later frame shows them.

  FrameCost& operator+=(const FrameCost& more) {
    draws += more.draws;
    batches += more.batches;
    pixels += more.pixels;
    blendedPixels += more.blendedPixels;
    picturesWaitedFor += more.picturesWaitedFor;
    picturesLeftOut += more.picturesLeftOut;
    return *this;
  }
};

}  // namespace tessaly
