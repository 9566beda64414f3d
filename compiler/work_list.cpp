/*
 * Keeps the queue of boxes waiting for code as a 1-based array of box numbers, where 0 marks an
 * empty position, and grows it five positions at a time. OpenLevel moves the live positions into a
 * copy for the new level and CloseLevel puts that copy back, so the two calls must pair up,
 * innermost level first. NoOtherReady and EntriesWritten decide readiness from the box table and
 * the written set that the compile fills. When the queue grows, every saved copy grows with it.
 */
#include "compiler/work_list.h"

#include <algorithm>

namespace quorvin {

namespace {
constexpr int16_t kGrowth = 5;
}

void WorkList::reset() {
  workLen = 5;
  // Positions 1..5 plus side slot 0, so the vector holds six elements.
  workList.assign(static_cast<std::size_t>(workLen) + 1, 0);
  nestLevel = 0;
  written.clear();
  // Copies of an earlier compile are never read again: each level rewrites
  // its copy when it opens.
  savedWorkLists.assign(1, {});
  openBlocks.assign(1, {});
}

void WorkList::WorkListAdd(int idx) {
  if (idx < 0) return;  // an absent slot
  // A box already queued is never added a second time; this check runs before any free position is
  // taken.
  for (int i = 1; i <= workLen; ++i)
    if (workList[i] == idx) return;
  // Takes the first zero position, so gaps left by removals or by OpenLevel are reused before the
  // list grows.
  for (int i = 1; i <= workLen; ++i) {
    if (workList[i] == 0) {
      workList[i] = static_cast<int16_t>(idx);
      return;
    }
  }
  // Full: every list, live and saved, grows by the same five positions so
  // that a restored copy always fits the live length.
  workLen = static_cast<int16_t>(workLen + kGrowth);
  const std::size_t size = static_cast<std::size_t>(workLen) + 1;
  workList.resize(size, 0);
  for (auto& copy : savedWorkLists)
    if (!copy.empty()) copy.resize(size, 0);
  // The box goes into the first of the five new positions: when workLen grows from 5 to 10, that
  // is position 6.
  workList[workLen - kGrowth + 1] = static_cast<int16_t>(idx);
}

void WorkList::WorkListRemoveAt(int pos) {
  if (pos < 1 || pos > workLen) return;
  // Shifts later positions down by one, so queue order is kept: removing position 2 of [a,b,c,0,0]
  // leaves [a,c,0,0,0].
  for (int i = pos + 1; i <= workLen; ++i) workList[i - 1] = workList[i];
  workList[workLen] = 0;
}

bool WorkList::WorkListIsEmpty() const {
  for (int i = 1; i <= workLen; ++i)
    if (workList[i] != 0) return false;
  return true;
}

bool WorkList::NoOtherReady(int cur, const BoxTable& table,
                            const std::function<bool(int, int)>& waitsToo) const {
  for (int i = 1; i <= workLen; ++i) {
    const int e = workList[i];
    // Empty positions, cur itself and boxes still waiting on an unwritten source are skipped; only
    // a ready box can make the answer false.
    if (e == 0 || e == cur || !EntriesWritten(e, table)) continue;
    if (!waitsToo || !waitsToo(i, e)) return false;
  }
  return true;
}

bool WorkList::EntriesWritten(int box, const BoxTable& table) const {
  const BoxRecord* record = table.box(box);
  if (record == nullptr) return false;
  // Entries are numbered 1..kEntries; an InLink of zero or less means that entry has no source.
  for (int k = 1; k <= kEntries; ++k) {
    const int src = record->InLink[k];
    if (src <= 0) continue;
    // A source counts only while the table still links it to this box and its code is written.
    if (table.linked(box, src) == nullptr || !written.contains(src)) return false;
  }
  return true;
}

void WorkList::OpenLevel(const OpenBlock& block, int keepPos) {
  nestLevel = static_cast<int16_t>(nestLevel + 1);
  const auto level = static_cast<std::size_t>(nestLevel);
  if (savedWorkLists.size() <= level) savedWorkLists.resize(level + 1);
  if (openBlocks.size() <= level) openBlocks.resize(level + 1);
  std::vector<int16_t>& copy = savedWorkLists[level];
  copy.assign(workList.size(), 0);
  // The loop starts at 0, so the side slot moves into the copy as well.
  for (int k = 0; k <= workLen; ++k) {
    // The kept box stays live and its element in the copy stays 0, so closing this level later
    // drops it from the restored list.
    if (k == keepPos) continue;
    copy[k] = workList[k];
    workList[k] = 0;
  }
  openBlocks[level] = block;
}

std::optional<OpenBlock> WorkList::CloseLevel() {
  if (nestLevel <= 0) return std::nullopt;
  const auto level = static_cast<std::size_t>(nestLevel);
  std::vector<int16_t>& copy = savedWorkLists[level];
  // workLen is not restored, so a length grown inside the block is kept; padding the copy keeps
  // every position up to workLen valid.
  copy.resize(workList.size(), 0);
  workList = copy;
  nestLevel = static_cast<int16_t>(nestLevel - 1);
  // The block stays stored in openBlocks; the next OpenLevel at this depth overwrites it.
  return openBlocks[level];
}

const OpenBlock* WorkList::innermost() const {
  return nestLevel > 0 ? &openBlocks[static_cast<std::size_t>(nestLevel)] : nullptr;
}

int WorkList::positionOf(int box) const {
  for (int i = 1; i <= workLen; ++i)
    if (workList[i] == box) return i;
  return 0;
}

}  // namespace quorvin
