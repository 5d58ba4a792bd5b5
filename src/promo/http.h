#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/ports/http_client.h"
#include "engine/scene/node.h"
#include "promo/picture_store.h"
#include "promo/promo_servers.h"
#include "promo/rotation.h"

namespace tessaly {

/// The promotion client. It asks for the list of promoted apps, picks the one whose turn it is, downloads its picture
/// unless that was done before, and shows it over the running scene. Whatever fails, fails in silence.
///
/// A node for the sake of its timers only: it is in no scene, and outlives them all.
class Http final : public Node {
 public:
  Http(Context& context, HttpClient& client, PromoServers servers);

  /// Starts all that, unless this is the player's first launch or has had its popup already.
  void NewHouseAds();

 private:
  using OnBody = std::function<void(const std::string& body)>;
  struct Transfer {
    HttpAnswer answer;
    OnBody onBody;
  };

  void GetAppList();
  void resolveHttpResult(const std::string& body);
  void retry();
  void showPush();
  void getFile(const tagMsgContent& entry, const std::string& name);
  void onDownFileCompleted(const std::string& name, const std::string& body);
  void createImg(const std::string& name);
  void waitforReplace();

  /// `onBody` runs in a later tick, or never if the transfer fails.
  void send(HttpRequest request, OnBody onBody);
  void takeAnswers();

  HttpClient& client_;
  PromoServers servers_;
  std::string currentServerUrl_;
  Rotation rotation_;
  PictureStore pictures_;
  std::deque<Transfer> transfers_;
  std::string pictureFileName_;  ///< Of the popup that waits for a change of scene to end.
  int failedReplies_ = 0;
  bool listAwaited_ = false;  ///< Of several lists that were asked for at once, only the first counts.
  bool runOver_ = false;
};

}  // namespace tessaly
