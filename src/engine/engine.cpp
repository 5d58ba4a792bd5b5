/*
 * Joins the platform's parts into one running game and drives it. Touches and wheel turns go
 * straight to the input router, while tilt waits for the tick. Each tick moves actions and timers
 * on, then the director, and ends by committing settings and reporting how the store fares. Parts
 * reach one another through the shared `context_`.
 */
#include "engine/engine.h"

#include <string>
#include <utility>

#include "engine/nodes/message_box.h"
#include "engine/nodes/notice.h"

namespace tessaly {
namespace {

constexpr Text kNotKept{"Progress cannot be saved in", "进度无法保存到"};
constexpr Text kKeptAgain{"Progress is saved again in", "进度已恢复保存到"};
constexpr Text kNewer{"Progress is not saved: a newer version of the game keeps its own in",
                      "进度不会保存：较新版本的游戏把进度保存在"};
constexpr Text kDamaged{"The saved progress is damaged. The game starts afresh and keeps the old file as",
                        "存档已损坏，游戏重新开始。\n旧文件保留为"};
constexpr Text kNotTheGames{
    "The file of saved progress is not the game's. The game starts afresh and keeps that file as",
    "存档不是本游戏的，重新开始。\n该文件保留为"};

}  // namespace

// Members are built in the order of their declaration, so `context_` names `director_` before that
// is constructed, and nothing may be called on it until then. The twister's 32-bit seed folds both
// halves of the platform's: 0x100000002 gives 2 ^ 1 = 3.
Engine::Engine(const Platform& platform, const SceneSource& scenes)
    : audio_(platform.audio),
      store_(platform.store),
      settings_(platform.store),
      assets_(platform.assetFolder, platform.graphics, platform.audio, platform.log),
      random_(platform.seed),
      twister_(static_cast<std::uint32_t>(platform.seed ^ (platform.seed >> 32))),
      context_{settings_,         assets_,       director_,    random_,           twister_,
               platform.clock,    platform.host, platform.log, platform.language, platform.dataFolder,
               platform.graphics, animator_,     scheduler_,   graveyard_},
      director_(context_, scenes) {
  director_.onMessage = [this](std::string_view title, std::string_view text) {
    director_.overlay().add<MessageBox>({}, title, text);
  };
  // Named by its text, so that one that no longer holds can be taken back.
  director_.onNotice = [this](std::string_view text) { director_.overlay().add<Notice>({.name = text}, text); };
}

Engine::~Engine() {
  // Cleared before the commit, so that a setting written meanwhile is still handed to the store.
  graveyard_.clear();
  settings_.commit();
}

void Engine::touch(TouchPhase phase, std::span<const Finger> fingers) {
  if (!inBackground_) input_.touch(director_, phase, fingers);
}

void Engine::wheel(Vec2 at, Vec2 notches) {
  if (!inBackground_) input_.wheel(director_, at, notches);
}

void Engine::tick() {
  if (inBackground_) return;
  // A pause holds back tilt, actions and timers only; the director still ticks and settings are
  // still committed.
  if (!director_.isPaused()) {
    input_.tilt(director_, tilt_);
    animator_.tick();
    scheduler_.tick();
  }
  assets_.noteUnreadable();
  // Kept only to be compared after the director's tick, never followed, since the scene may be
  // gone by then.
  const Scene* shown = director_.scene();
  director_.tick();
  graveyard_.clear();
  settings_.commit();
  // Comes after the commit, so that the checkpoint follows the last settings of the scene that was
  // left.
  if (director_.scene() != shown) store_.checkpoint();
  tellWhetherKept();
}

void Engine::tellWhetherKept() {
  for (const SetAside& aside : store_.takeSetAside()) {
    const Text said = aside.because == SetAside::Because::Damaged ? kDamaged : kNotTheGames;
    director_.showNotice(std::string(said.in(context_.language)) + '\n' + aside.keptAs);
  }
  const SettingsStore::Keeping keeping = store_.keeping();
  // Only a change is announced. `told_` starts as `All`, so a store that keeps everything from the
  // start causes no notice.
  if (keeping == told_) return;
  const auto said = [this](const Text& text) {
    return std::string(text.in(context_.language)) + '\n' + context_.dataFolder;
  };
  if (told_ == SettingsStore::Keeping::NotAll) {
    // A notice is named by its whole text, so `said` must build the very string that was shown. If
    // the notice has already gone, there is nothing to remove.
    if (Node* notice = director_.overlay().childByName(said(kNotKept))) notice->remove();
  }
  switch (keeping) {
    case SettingsStore::Keeping::All: director_.showNotice(said(kKeptAgain)); break;
    case SettingsStore::Keeping::NotAll: director_.showNotice(said(kNotKept)); break;
    case SettingsStore::Keeping::NoneIntoNewer: director_.showNotice(said(kNewer)); break;
  }
  told_ = keeping;
}

void Engine::draw(Canvas& canvas) { director_.draw(canvas); }

void Engine::setInBackground(bool inBackground) {
  // A repeated call must not cancel input or switch the sound again.
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  // The end of a finger would go unheard, and leave its button or list held for good.
  if (inBackground) input_.cancelAll(director_);
  audio_.setInBackground(inBackground);
  // No tick will do it, and a program in the background may never be woken again.
  settings_.commit();
}

}  // namespace tessaly
