// What is said to the promotion server, and what its answers mean.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/http_client.h"

namespace tessaly {

/// One promoted app: of the eight texts that describe it, those that the game uses. None can be trusted.
struct tagMsgContent {
  std::string imgName;
  std::string appName;
  std::string downFileLink;
};

HttpRequest listRequest(std::string_view serverUrl, std::string_view signingKey);
HttpRequest pictureRequest(const tagMsgContent& entry, std::string_view fileName, std::string_view signingKey);

/// The entries of a good answer to the list request, less those that are malformed. Nothing for a failed answer.
std::optional<std::vector<tagMsgContent>> readList(const std::string& answer);

}  // namespace tessaly
