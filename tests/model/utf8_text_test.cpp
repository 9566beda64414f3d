/*
 * Checks two helpers against tables of named byte cases. ReadableText must leave well-formed UTF-8
 * unchanged and turn every other byte into the UTF-8 of its Windows Latin character.
 * UnfinishedUtf8Tail must count only the trailing bytes that a later piece of output could still
 * complete into a valid character. Each failed check prints the case name.
 */
#include "model/utf8_text.h"

#include <gtest/gtest.h>

namespace quorvin {
namespace {

// Rejected sequences (overlong, surrogate, past U+10FFFF, cut short) are shown one byte at a time,
// so their lead byte also becomes a Latin character rather than being dropped or joined to what
// follows.
TEST(ReadableText, KeepsUtf8AndShowsEveryOtherByteAsItsWindowsLatinCharacter) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"ASCII", "/m/elfun/acosd.m", "/m/elfun/acosd.m"},
      {"UTF-8 of two, three and four bytes", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
       "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"a Latin-1 letter", "caf\xe9.m", "caf\xc3\xa9.m"},
      {"Latin-1 letters side by side", "\xe9\xe8", "\xc3\xa9\xc3\xa8"},
      {"the Windows euro and quotes", "\x80\x93x\x94", "\xe2\x82\xac\xe2\x80\x9cx\xe2\x80\x9d"},
      {"a byte Windows leaves unnamed", "a\x81z", "a\xef\xbf\xbdz"},
      {"a lead byte cut short", "caf\xc3", "caf\xc3\x83"},
      {"a lead byte before ASCII", "\xc3x", "\xc3\x83x"},
      {"an overlong slash", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\xc3\xb4\xef\xbf\xbd\xe2\x82\xac\xe2\x82\xac"},
      {"a stray continuation byte", "a\xa9", "a\xc2\xa9"},
      {"nothing", "", ""},
  };
  // The streamed name tells which row failed, and EXPECT_EQ lets the loop go on to the other rows.
  for (const Case& c : cases) EXPECT_EQ(ReadableText(c.bytes), c.shown) << c.name;
}

// Output that arrives in pieces: the bytes a later piece may still make a
// character of are read again with it; any other end is read at once.
TEST(UnfinishedUtf8Tail, CountsOnlyTheStartOfACharacterStillToCome) {
  struct Case {
    const char* name;
    std::string bytes;
    // How many bytes at the end to hold back and read again with the next piece.
    std::size_t tail;
  };
  // A byte is held back only while it and what follows could still start a valid sequence. A
  // Latin-1 letter at the very end counts 1, but the same letter followed by a space counts 0.
  const std::vector<Case> cases = {
      {"ASCII", "disp(1)", 0},
      {"nothing", "", 0},
      {"a whole character of two bytes", "caf\xc3\xa9", 0},
      {"a whole character of four bytes", "\xf0\x9f\x98\x80", 0},
      {"the lead of two", "caf\xc3", 1},
      {"the lead of three", "5 \xe2", 1},
      {"two of three", "5 \xe2\x82", 2},
      {"three of four", "\xf0\x9f\x98", 3},
      {"a Latin-1 letter that could start three", "caf\xe9", 1},
      {"a Latin-1 letter before ASCII", "caf\xe9 ", 0},
      {"a Latin-1 sign that starts nothing", "5 \xb0", 0},
      {"a lead no sequence has", "\xc0", 0},
      {"the start of a surrogate", "\xed\xa0", 0},
      {"the start of an overlong form", "\xe0\x80", 0},
      {"the start past U+10FFFF", "\xf4\x90", 0},
      {"continuation bytes alone", "\x80\x80\x80", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(UnfinishedUtf8Tail(c.bytes), c.tail) << c.name;
}

}  // namespace
}  // namespace quorvin
