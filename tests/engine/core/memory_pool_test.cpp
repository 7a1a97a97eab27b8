/*
 * Checks that a pool hands released objects out again, cleared, and that its counters record only
 * what really happened.
 */
#include "engine/core/memory_pool.hpp"

#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

using MemoryPoolTest = FreshProcessTest;

struct Note : IMemory {
  void Clear() override { text.clear(); }
  std::string text;
};

std::string Counters() {
  // Reads the first pool, so a test should use no other pooled type before calling this.
  const MemoryPoolInfo info = MemoryPool::GetAllMemoryPoolInfos().at(0);
  return Format("unused {0} using {1} acquired {2} released {3} added {4} removed {5}", info.UnusedMemoryCount,
                info.UsingMemoryCount, info.AcquireMemoryCount, info.ReleaseMemoryCount, info.AddMemoryCount,
                info.RemoveMemoryCount);
}

TEST_F(MemoryPoolTest, AReleasedObjectComesBackClearedAndOnlyOnce) {
  MemoryPool::EnableStrictCheck = true;
  const auto note = MemoryPool::Acquire<Note>();
  note->text = "used";
  MemoryPool::Release(note);
  // The strict check refuses a second release, and the counters below leave it out.
  EXPECT_THROW(MemoryPool::Release(note), std::logic_error);
  EXPECT_EQ(MemoryPool::Acquire<Note>(), note);
  EXPECT_EQ(note->text, "");
  EXPECT_EQ(Counters(), "unused 0 using 1 acquired 2 released 1 added 1 removed 0");
}

TEST_F(MemoryPoolTest, CountersFollowWhatWasReallyAddedAndRemoved) {
  MemoryPool::Add<Note>(2);
  // Negative counts change nothing, and removing 5 of 2 takes away and counts just 2.
  MemoryPool::Add<Note>(-3);
  MemoryPool::Remove<Note>(-1);
  MemoryPool::Remove<Note>(5);
  EXPECT_EQ(Counters(), "unused 0 using 0 acquired 0 released 0 added 2 removed 2");
  MemoryPool::ClearAll();
  EXPECT_EQ(MemoryPool::Count(), 0);
}

}  // namespace
}  // namespace kalvor
