// What the driver sees, as lines of JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/game.h"

namespace tessaly::json {

std::string screens(const std::vector<std::string>& classNames);
std::string value(const std::optional<SettingValue>& stored);
std::string tree(std::optional<std::string_view> className, const std::vector<NodeView>& nodes);
std::string events(const Events& happened);
std::string error(std::string_view message);

}  // namespace tessaly::json
