#pragma once

#include <gmock/gmock.h>

#include "engine/ports/log.h"

namespace tessaly {

struct MockLog : Log {
  MOCK_METHOD(void, debug, (std::string_view tag, std::string_view line), (override));
  MOCK_METHOD(void, warn, (std::string_view line), (override));
};

/// Fails the test on any line that it does not expect.
using StrictLog = testing::StrictMock<MockLog>;

}  // namespace tessaly
