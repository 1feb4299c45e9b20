// Any bytes, taken as the UTF-8 text of a number field, must read exactly as the field's rule says:
// an optional minus and ASCII decimal digits only, with a value within 32 bits; anything else
// gives the default named at the call.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "text/texts.h"

namespace {

// The rule, written apart from ReadNumber: the significant digits are compared as text with the
// bound, so no arithmetic can overflow before the range is judged.
std::optional<std::int32_t> Expected(std::u16string_view text) {
  const bool negative = !text.empty() && text.front() == u'-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  const std::size_t first = text.find_first_not_of(u'0');
  if (first == std::u16string_view::npos) return 0;
  const std::u16string_view digits = text.substr(first);
  const std::u16string_view bound = negative ? u"2147483648" : u"2147483647";
  if (digits.size() > bound.size() || (digits.size() == bound.size() && digits > bound)) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const char16_t c : digits) value = value * 10 + (c - u'0');
  return static_cast<std::int32_t>(negative ? -value : value);
}

[[noreturn]] void Fail(const QString& text, std::int32_t def, std::int32_t got,
                       std::optional<std::int32_t> want) {
  std::fprintf(stderr, "ReadNumber(text, %d) gave %d, expected %s; text in UTF-16:", def, got,
               want ? std::to_string(*want).c_str() : "the default");
  for (const QChar c : text) std::fprintf(stderr, " %04x", c.unicode());
  std::fprintf(stderr, "\n");
  std::abort();
}

void Check(const QString& text) {
  const std::optional<std::int32_t> want = Expected(text.toStdU16String());
  // The answer fields read with 9 and the secret field with 0: two defaults also tell a text that
  // converts to one of them from a text that does not convert.
  for (const std::int32_t def : {9, 0}) {
    const std::int32_t got = bulls::ReadNumber(text, def);
    if (got != want.value_or(def)) Fail(text, def, got, want);
  }
}

}  // namespace

// Before fuzzing, the oracle itself must agree with the game's own examples of the rule.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  struct Example {
    std::u16string_view text;
    std::optional<std::int32_t> value;
  };
  const Example examples[] = {
      {u"0123", 123},
      {u"5784", 5784},
      {u"", std::nullopt},
      {u"Б", std::nullopt},
      {u"К", std::nullopt},
      {u"число", std::nullopt},
      {u"-", std::nullopt},
      {u"-0", 0},
      {u"12a", std::nullopt},
      {u"2147483647", INT32_MAX},
      {u"2147483648", std::nullopt},
      {u"-2147483648", INT32_MIN},
      {u"-2147483649", std::nullopt},
      {u"000000000002147483647", INT32_MAX},
      {u"99999999999", std::nullopt},
  };
  for (const Example& e : examples) {
    if (Expected(e.text) != e.value) {
      std::fprintf(stderr, "the oracle misreads an example of the rule\n");
      std::abort();
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}
