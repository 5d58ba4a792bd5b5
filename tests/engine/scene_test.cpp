/*
 * Builds small node trees on the stage that the fixture supplies and checks what they report:
 * placement, order of children, lookup by name, missing content and the life of a particle burst.
 * The last test needs no stage and drives settings over a store in memory.
 */
#include "engine/nodes/particles.h"
#include "engine/nodes/sprite.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using Nodes = Stage;

TEST_F(Nodes, ALayerIsPlacedByItsCornerButScalesAndTurnsAboutItsCentre) {
  // The centre is (120, 210). Doubled to 80 by 40 and turned a quarter, the layer covers 40 by 80
  // about it, so its box starts at (100, 170).
  auto& layer = scene().add<Layer>({.at = Vec2{100, 200}, .scale = 2, .rotation = 90}, Size{40, 20});
  EXPECT_EQ(layer.boundingBox(), (Rect{{100, 170}, {40, 80}}));
  // Clockwise: the lower left corner goes to the upper left.
  EXPECT_EQ(layer.toScreen()({0, 0}), (Vec2{100, 250}));
}

TEST_F(Nodes, EqualDepthsKeepTheOrderInWhichTheyWereAdded) {
  auto& first = scene().add<Node>({.z = 5, .tag = 1});
  scene().add<Node>({.z = 1, .tag = 2});
  scene().add<Node>({.z = -1, .tag = 3});
  // Now tags 1 and 2 are both at depth 1, and the one added earlier goes first, although its depth
  // was set last.
  first.setZ(1);
  std::vector<int> tags;
  for (const auto& child : scene().children()) tags.push_back(child->tag());
  EXPECT_THAT(tags, ElementsAre(3, 1, 2));
}

TEST_F(Nodes, ChildrenAreFoundByNameAmongTheDirectOnes) {
  auto& panel = scene().add<Layer>({.name = "panel"});
  auto& blade = panel.add<Node>({.name = "blade"});
  EXPECT_EQ(scene().childByName("panel"), &panel);
  EXPECT_EQ(scene().childByName("blade"), nullptr);
  EXPECT_EQ(panel.childByName("blade"), &blade);
  blade.setName("edge");
  EXPECT_EQ(panel.childByName("blade"), nullptr);
  EXPECT_THAT(game.tree(), testing::Contains(testing::Field(&NodeView::name, "edge")));
}

TEST_F(Nodes, WhatIsMissingIsReportedAndSkipped) {
  EXPECT_EQ(scene().add<Sprite>({}, "absent.png").size(), Size{});
  scene().add<Sprite>({}, PictureName{"noFrame.png", "helpFingers.plist"});
  scene().add<Particles>({}, "absent.plist");
  game.tick(2);
  EXPECT_THAT(game.events().missing, ElementsAre("absent.png", "noFrame.png", "absent.plist"));
}

TEST_F(Nodes, ABurstRemovesItselfAndLeavesTheGamesDrawsAlone) {
  // A copy, so its next draw is what the game must still give after the burst.
  Random expected = game.context().random;
  scene().add<Particles>({}, "star_hit_particle.plist");
  game.tick(10);
  EXPECT_EQ(scene().children().size(), 1);
  game.wait(5s);
  EXPECT_EQ(scene().children().size(), 0);
  EXPECT_EQ(game.context().random.next(), expected.next());
}

TEST(Settings, AreTypedAndCommittedTogether) {
  MemoryStore store;
  Settings settings(store);
  settings.set("price", 5);
  settings.set("item", true);
  // The 5 was stored as an int, so asking for a float gives the fallback.
  EXPECT_EQ(settings.get("price", 0.5f), 0.5f);
  EXPECT_THAT(store.committed, testing::IsEmpty());
  settings.commit();
  EXPECT_EQ(store.committed, (SettingValues{{"price", 5}, {"item", true}}));
}

}  // namespace
}  // namespace tessaly
