/*
 * Fetches a list of promoted apps, picks the next entry in rotation and shows its picture over the
 * current scene. A picture found on disk is shown directly; otherwise it is downloaded, saved and
 * then shown. Requests wait in a queue that takeAnswers looks at on each tick, and their callbacks
 * run from there in the order of sending. runOver_ keeps NewHouseAds from asking for another list
 * once a popup has been shown.
 */
#include "promo/http.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/settings.h"
#include "engine/ports/clock.h"
#include "engine/ports/log.h"
#include "engine/scene/director.h"
#include "promo/promo_popup.h"

namespace tessaly {
namespace {

constexpr std::string_view kFirstLaunchKey = "isFirstPlaying";
constexpr int kRepeatsToPrimary = 10;
constexpr int kMostRepeats = 20;
/// Anything shorter is taken for the server's excuse.
constexpr std::size_t kSmallestPicture = 1024;

}  // namespace

Http::Http(Context& context, HttpClient& client, PromoServers servers)
    : Node(context),
      client_(client),
      servers_(std::move(servers)),
      currentServerUrl_(servers_.primaryServerUrl),
      rotation_(context.settings, context.clock.localTime().tm_yday),
      pictures_(context) {
  enterStage();
  everyTick(&Http::takeAnswers);
}

void Http::NewHouseAds() {
  if (settings().takeOnce(kFirstLaunchKey)) runOver_ = true;
  if (!runOver_) GetAppList();
}

void Http::GetAppList() {
  // An empty address or key sends nothing, which also ends the repeats if the fallback address is
  // empty.
  if (currentServerUrl_.empty() || servers_.signingKey.empty()) return;
  listAwaited_ = true;
  send(listRequest(currentServerUrl_, servers_.signingKey), std::bind_front(&Http::resolveHttpResult, this));
}

void Http::resolveHttpResult(const std::string& body) {
  // After one good list, answers to other list requests still under way are dropped.
  if (!listAwaited_) return;
  const auto entries = readList(body);
  if (!entries) return retry();
  listAwaited_ = false;
  failedReplies_ = 0;
  rotation_.add(*entries);
  showPush();
}

// Counting from 0, failures 1 to 10 repeat the request to the current server, 11 to 20 go to the
// fallback, and the next one sends nothing more. Only an answer that readList rejects comes here;
// a transfer without a body is not repeated.
void Http::retry() {
  if (failedReplies_ >= kMostRepeats) return;
  if (++failedReplies_ > kRepeatsToPrimary) currentServerUrl_ = servers_.fallbackServerUrl;
  GetAppList();
}

void Http::showPush() {
  const tagMsgContent* entry = rotation_.advance();
  if (!entry) return;
  const std::optional<std::string> name = pictures_.getName(entry->imgName);
  if (name && pictures_.has(*name)) return createImg(*name);

  // An entry has had its turn only once its picture was found on disk.
  rotation_.stepBack();
  ++failedReplies_;
  if (name) getFile(*entry, *name);
}

void Http::getFile(const tagMsgContent& entry, const std::string& name) {
  // bind_front stores its own copy of the name, so the callback does not depend on the caller's
  // string.
  send(pictureRequest(entry, name, servers_.signingKey), std::bind_front(&Http::onDownFileCompleted, this, name));
}

void Http::onDownFileCompleted(const std::string& name, const std::string& body) {
  if (body.size() >= kSmallestPicture && pictures_.SaveFile(name, body)) createImg(name);
}

void Http::createImg(const std::string& name) {
  const Director& director = context().director;
  Scene* scene = director.scene();
  if (!scene) return;
  context().log.debug(kAdLogTag, fmt::format("!!!!!!!!!!! {} !!!!!!!!!!!!!", scene->name()));
  // During a scene change the name is kept and createImg is tried again each tick until the change
  // is over.
  if (director.isChanging()) {
    pictureFileName_ = name;
    return everyTick(&Http::waitforReplace);
  }
  // Done before loading, so that a picture that cannot be loaded ends the wait too.
  unschedule(&Http::waitforReplace);

  std::optional<Picture> picture = pictures_.load(name);
  if (!picture) return;
  failedReplies_ = 0;
  runOver_ = true;
  PromoPopup::showOver(*scene, std::move(*picture));
}

void Http::waitforReplace() { createImg(pictureFileName_); }

void Http::send(HttpRequest request, OnBody onBody) {
  transfers_.push_back({client_.send(std::move(request)), std::move(onBody)});
}

void Http::takeAnswers() {
  // One a tick: what an answer sends is never answered within the same tick, however quick the server.
  if (transfers_.empty() || transfers_.front().answer.wait_for(0s) != std::future_status::ready) return;
  // Taken off the queue before its callback runs, since that may send a new request and so add to
  // the queue. Only the front is polled: a slow answer holds back those behind it.
  const Transfer done = std::move(transfers_.front());
  transfers_.pop_front();
  if (const auto& body = done.answer.get()) done.onBody(*body);
}

}  // namespace tessaly
