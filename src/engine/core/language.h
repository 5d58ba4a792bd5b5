#pragma once

#include <concepts>
#include <string_view>

namespace tessaly {

/// Every language but Chinese gets the English texts.
enum class Language { English, Chinese };

/// A value and its counterpart for Chinese: a text, a font size, an offset.
template <class T>
struct Localized {
  constexpr Localized() = default;
  constexpr Localized(T both) : english(both), chinese(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Localized(T inEnglish, T inChinese) : english(inEnglish), chinese(inChinese) {}

  template <class Other>
  requires std::constructible_from<T, Other>
  constexpr Localized(const Localized<Other>& other)  // NOLINT(google-explicit-constructor)
      : english(other.english), chinese(other.chinese) {}

  constexpr const T& in(Language language) const { return language == Language::Chinese ? chinese : english; }

  T english{};
  T chinese{};
};

/// Views of literals: a text travels with its translation, `{"Start", "开始"}`.
using Text = Localized<std::string_view>;

}  // namespace tessaly
