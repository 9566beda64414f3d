#include "model/utf8_text.h"

#include <array>

namespace quorvin {

void AppendUtf8(std::string& text, char32_t c) {
  const auto byte = [](char32_t bits) {
    return static_cast<char>(static_cast<unsigned char>(bits));
  };
  if (c < 0x80) {
    text += byte(c);
  } else if (c < 0x800) {
    text += byte(0xC0 | (c >> 6));
    text += byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += byte(0xE0 | (c >> 12));
    text += byte(0x80 | ((c >> 6) & 0x3F));
    text += byte(0x80 | (c & 0x3F));
  } else {
    text += byte(0xF0 | (c >> 18));
    text += byte(0x80 | ((c >> 12) & 0x3F));
    text += byte(0x80 | ((c >> 6) & 0x3F));
    text += byte(0x80 | (c & 0x3F));
  }
}

std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u;
    if (!continuation && characters++ == count) return text.substr(0, i);
  }
  return text;
}

namespace {

// What Windows-1252 puts at 0x80 to 0x9F, where Latin-1 has control
// characters; 0 where it has nothing.
constexpr std::array<char32_t, 32> kWindowsLatinHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

// What a lead byte promises: the length of its sequence and the range of
// the byte after it (narrower than 0x80 to 0xBF where a wider one would
// give an overlong form, a surrogate or a character past U+10FFFF).
struct Utf8Lead {
  std::size_t length = 0;  // 0: no lead byte of a sequence of two or more
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

Utf8Lead LeadOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2};
  if (lead >= 0xE0 && lead <= 0xEF)
    return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
  if (lead >= 0xF0 && lead <= 0xF4)
    return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
  return {};
}

// Whether the bytes after a lead byte, as many as there are up to its
// sequence's length, are those the sequence allows.
bool FollowsLead(std::string_view bytes, const Utf8Lead& lead) {
  for (std::size_t i = 1; i < bytes.size() && i < lead.length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < (i == 1 ? lead.low : 0x80) || byte > (i == 1 ? lead.high : 0xBF)) return false;
  }
  return true;
}

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0
// when it starts with none (an overlong form, a surrogate, a character past
// U+10FFFF, a cut or stray byte).
std::size_t Utf8SequenceAt(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < 0x80) return 1;
  const Utf8Lead lead = LeadOf(first);
  if (lead.length == 0 || bytes.size() < lead.length || !FollowsLead(bytes, lead)) return 0;
  return lead.length;
}

}  // namespace

std::string ReadableText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceAt(bytes);
    if (length > 0) {
      text.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    const char32_t c = byte >= 0xA0 ? byte : kWindowsLatinHigh[byte - 0x80u];
    AppendUtf8(text, c != 0 ? c : kReplacement);
  }
  return text;
}

std::size_t UnfinishedUtf8Tail(std::string_view bytes) {
  for (std::size_t tail = 1; tail <= 3 && tail <= bytes.size(); ++tail) {
    const std::string_view cut = bytes.substr(bytes.size() - tail);
    const auto first = static_cast<unsigned char>(cut[0]);
    if (first >= 0x80 && first <= 0xBF) continue;  // its lead stands further back
    const Utf8Lead lead = LeadOf(first);
    return lead.length > tail && FollowsLead(cut, lead) ? tail : 0;
  }
  return 0;
}

}  // namespace quorvin
