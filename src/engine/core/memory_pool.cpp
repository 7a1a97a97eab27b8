/*
 * Keeps a queue of idle objects and a set of counters for each class, behind one process-wide
 * lock. Acquire takes from the front, and Release clears an object and puts it at the back; Add
 * and Remove fill and drain the queue without touching the count of objects in use. A pool comes
 * into being when its class is first named, even by Remove.
 */
#include "engine/core/memory_pool.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

struct Pool {
  // UnusedMemoryCount stays 0 in here; GetAllMemoryPoolInfos fills it in on its copy, from the
  // length of the queue.
  MemoryPoolInfo counters;
  std::deque<std::shared_ptr<IMemory>> unused;
};

struct Pools {
  ~Pools() { MemoryPool::EnableStrictCheck = false; }

  // A deque, because constructing an object may add a pool while a caller holds a Pool&, and
  // growth at the end leaves such references valid.
  std::deque<Pool> list;
};

// Recursive, because constructing or destroying a pooled object may use the pools.
std::recursive_mutex gMutex;

std::deque<Pool>& AllPools() { return ProcessSlot<Pools>::Get().list; }

Pool& PoolOf(std::type_index type) {
  for (Pool& pool : AllPools()) {
    if (pool.counters.Type == type) return pool;
  }
  return AllPools().emplace_back(Pool{{.Type = type}, {}});
}

}  // namespace

int MemoryPool::Count() {
  const std::scoped_lock lock(gMutex);
  return static_cast<int>(AllPools().size());
}

std::vector<MemoryPoolInfo> MemoryPool::GetAllMemoryPoolInfos() {
  const std::scoped_lock lock(gMutex);
  std::vector<MemoryPoolInfo> infos;
  for (const Pool& pool : AllPools()) {
    infos.emplace_back(pool.counters).UnusedMemoryCount = static_cast<int>(pool.unused.size());
  }
  return infos;
}

void MemoryPool::ClearAll() {
  const std::scoped_lock lock(gMutex);
  // Declared after the lock and so destroyed before it opens: destructors that use the pools find
  // the list already empty. The counters go with the objects.
  const auto dropped = std::exchange(AllPools(), {});
}

std::shared_ptr<IMemory> MemoryPool::Acquire(MemoryType type) {
  const std::scoped_lock lock(gMutex);
  Pool& pool = PoolOf(type.id);
  // A new object passes through the queue and counts as added: the first Acquire of a class leaves
  // added, acquired and in use at 1, and the queue empty.
  if (pool.unused.empty()) Add(type, 1);
  ++pool.counters.UsingMemoryCount;
  ++pool.counters.AcquireMemoryCount;
  auto memory = std::move(pool.unused.front());
  pool.unused.pop_front();
  return memory;
}

void MemoryPool::Release(std::shared_ptr<IMemory> memory) {
  if (!memory) throw std::invalid_argument("Memory is invalid.");
  IMemory& object = *memory;
  object.Clear();

  const std::scoped_lock lock(gMutex);
  // For a polymorphic object typeid gives the actual class, so a release through a base pointer
  // still finds the right pool.
  Pool& pool = PoolOf(typeid(object));
  if (EnableStrictCheck && std::ranges::count(pool.unused, memory) > 0) {
    throw std::logic_error("The memory has been released.");
  }
  pool.unused.push_back(std::move(memory));
  ++pool.counters.ReleaseMemoryCount;
  --pool.counters.UsingMemoryCount;
}

void MemoryPool::Add(MemoryType type, int count) {
  const std::scoped_lock lock(gMutex);
  Pool& pool = PoolOf(type.id);
  for (; count > 0; --count) {
    pool.unused.push_back(type.create());
    ++pool.counters.AddMemoryCount;
  }
}

void MemoryPool::Remove(MemoryType type, int count) {
  const std::scoped_lock lock(gMutex);
  Pool& pool = PoolOf(type.id);
  for (; count > 0 && !pool.unused.empty(); --count) {
    pool.unused.pop_front();
    ++pool.counters.RemoveMemoryCount;
  }
}

void MemoryPool::RemoveAll(MemoryType type) { Remove(type, std::numeric_limits<int>::max()); }

}  // namespace kalvor
