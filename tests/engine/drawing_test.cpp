#include "engine/nodes/label.h"
#include "engine/nodes/particles.h"
#include "engine/nodes/polygon.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/trail.h"
#include "support/shot.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::Field;

/// Over black, where everything that is drawn shows.
class Drawing : public Stage {
 protected:
  Drawing() { scene().add<ColorLayer>({.z = -10}, kBlack); }

  std::optional<NodeView> viewOf(std::string_view kind) const {
    for (const NodeView& view : game.tree()) {
      if (view.kind == kind) return view;
    }
    return std::nullopt;
  }
};

int brightness(Rgb color) { return color.r + color.g + color.b; }

TEST_F(Drawing, APolygonFillsWhatItsCornersEncloseAndItsBorderRunsAlongTheEdges) {
  // A U, clockwise, with its notch open at the top; placed by its lower left corner.
  const std::vector<Vec2> corners{{0, 0},     {0, 400},   {100, 400}, {100, 100},
                                  {300, 100}, {300, 400}, {400, 400}, {400, 0}};
  scene().add<Polygon>({.at = Vec2{100, 300}}, corners, Rgba{kRed}, Border{20, kGreen});
  const Shot shot(game);
  EXPECT_EQ(shot.at({150, 600}), kRed);    // in the left arm
  EXPECT_EQ(shot.at({450, 600}), kRed);    // in the right arm
  EXPECT_EQ(shot.at({300, 350}), kRed);    // in the bottom
  EXPECT_EQ(shot.at({300, 600}), kBlack);  // in the notch
  EXPECT_EQ(shot.at({300, 400}), kGreen);  // on the notch's floor
  EXPECT_EQ(shot.at({95, 500}), kGreen);   // just outside the left edge
  EXPECT_EQ(shot.at({80, 500}), kBlack);   // beyond the border
  EXPECT_EQ(shot.at({92, 292}), kGreen);   // in the mitred corner

  const NodeView view = viewOf("polygon").value();
  EXPECT_EQ(view.box, (Rect{{100, 300}, {400, 400}}));
  EXPECT_EQ(view.corners.at(2), (Vec2{200, 700}));
}

TEST_F(Drawing, ATrailFollowsItsNodeAndFadesOutBehindIt) {
  auto& blade = scene().add<Trail>({.at = Vec2{100, 500}}, Trail::Style{.fade = 0.2s, .step = 0.01f, .width = 30});
  for (int x = 100; x <= 500; x += 40) {
    blade.setPosition({static_cast<float>(x), 500});
    game.tick();
  }
  {
    const Shot shot(game);
    EXPECT_GT(brightness(shot.at({480, 500})), brightness(shot.at({160, 500})));
    EXPECT_GT(brightness(shot.at({160, 500})), 0);
    EXPECT_EQ(shot.at({300, 520}), kBlack);  // beyond its width
    EXPECT_EQ(shot.at({540, 500}), kBlack);  // ahead of it
  }
  EXPECT_EQ(viewOf("trail").value().box, (Rect{{85, 485}, {430, 30}}));

  // Standing still, it is gone once the fade time is over.
  game.wait(0.2s);
  EXPECT_EQ(brightness(Shot(game).at({480, 500})), 0);
  EXPECT_EQ(viewOf("trail").value().size, Size{});

  // A cleared trail starts again where the node is, without a stroke back to where it was.
  blade.setPosition({100, 800});
  game.tick(2);
  blade.clear();
  blade.setPosition({500, 800});
  game.tick();
  blade.setPosition({540, 800});
  game.tick();
  const Shot shot(game);
  EXPECT_EQ(shot.at({300, 800}), kBlack);
  EXPECT_GT(brightness(shot.at({520, 800})), 0);
}

TEST_F(Drawing, FreeParticlesStayBehindAMovingEmitterAndGroupedOnesGoWithIt) {
  const auto brightestIn = [](const Shot& shot, Rect area) {
    int most = 0;
    for (float x = area.origin.x; x < area.right(); x += 3) {
      for (float y = area.origin.y; y < area.top(); y += 3) most = std::max(most, brightness(shot.at({x, y})));
    }
    return most;
  };
  for (const auto positions : {Particles::Positions::Free, Particles::Positions::Grouped}) {
    auto& tail = scene().add<Particles>({.at = Vec2{100, 500}}, "ballTailParticle1.plist");
    tail.setPositions(positions);
    for (int x = 100; x <= 500; x += 40) {
      tail.setPosition({static_cast<float>(x), 500});
      game.tick();
    }
    const Shot shot(game);
    EXPECT_GT(brightestIn(shot, {{470, 420}, {60, 90}}), 0);
    EXPECT_EQ(brightestIn(shot, {{200, 420}, {100, 90}}) > 0, positions == Particles::Positions::Free);
    tail.remove();
    game.tick();
  }
}

TEST_F(Drawing, ParticlesTakeTheColoursTheyAreGiven) {
  scene().add<Particles>({.at = kCenter}, "tileparticleWhite.plist").setColors(Rgb{0, 145, 229}, Rgb{0, 145, 229});
  game.tick(3);
  const Shot shot(game);
  Rgb brightest = kBlack;
  for (float x = kCenter.x - 60; x < kCenter.x + 60; x += 2) {
    for (float y = kCenter.y - 60; y < kCenter.y + 60; y += 2) {
      if (brightness(shot.at({x, y})) > brightness(brightest)) brightest = shot.at({x, y});
    }
  }
  EXPECT_GT(brightest.b, 150);
  EXPECT_LT(brightest.r, 40) << "white particles, painted blue";
}

TEST_F(Drawing, ASpriteShowsThePartOfItsPictureThatItIsGivenAndTakesItsSize) {
  auto& whole = scene().add<Sprite>({.at = Vec2{100, 100}, .anchor = anchor::kBottomLeft}, "numBgCandle2.png");
  auto& bar = scene().add<Sprite>({.at = Vec2{100, 300}, .anchor = anchor::kBottomLeft}, "numBgCandle2.png");
  const Size full = whole.size();
  bar.showPart({{full.width - 80, 0}, {80, full.height}});
  EXPECT_EQ(bar.size(), (Size{80, full.height}));
  {
    const Shot shot(game);
    for (const Vec2 at : {Vec2{2, 20}, Vec2{40, 5}, Vec2{78, 30}}) {
      EXPECT_EQ(shot.at(Vec2{100, 300} + at), shot.at(Vec2{100 + full.width - 80, 100} + at)) << at.x;
    }
    EXPECT_EQ(shot.at({190, 320}), kBlack);
  }
  EXPECT_EQ(viewOf("sprite").value().part, std::nullopt);
  EXPECT_THAT(game.tree(), Contains(Field(&NodeView::part, Rect{{full.width - 80, 0}, {80, full.height}})));

  // What lies outside the picture is cut off, and a part of no size shows nothing.
  bar.showPart({{full.width - 10, 0}, {100, full.height}});
  EXPECT_EQ(bar.width(), 10);
  bar.showPart({{full.width, 0}, {0, full.height}});
  EXPECT_EQ(Shot(game).at({101, 320}), kBlack);
}

TEST_F(Drawing, ALabelOfTwoLinesIsTallerAndCentresEachLine) {
  const Font font{"ComixHeavy", 60};
  auto& one = scene().add<Label>({.at = Vec2{320, 900}}, "CRITICAL", font);
  auto& two = scene().add<Label>({.at = Vec2{320, 500}}, "CRITICAL\n+10", font);
  EXPECT_EQ(two.width(), one.width());
  EXPECT_EQ(two.height(), 2 * one.height());

  // The short line is drawn under the middle of the long one.
  const Shot shot(game);
  const auto inkInRow = [&](float y, float from, float to) {
    int ink = 0;
    for (int x = static_cast<int>(from); x < static_cast<int>(to); ++x) {
      ink += brightness(shot.at({static_cast<float>(x), y})) > 300 ? 1 : 0;
    }
    return ink;
  };
  const Rect box = two.boundingBox();
  const float lowerLine = box.bottom() + box.size.height / 4;
  EXPECT_GT(inkInRow(lowerLine, 290, 350), 0);
  EXPECT_EQ(inkInRow(lowerLine, box.left(), 260), 0);
  EXPECT_GT(inkInRow(box.top() - box.size.height / 4, box.left(), 260), 0);
  EXPECT_THAT(game.texts(), Contains("CRITICAL\n+10"));
}

}  // namespace
}  // namespace tessaly
