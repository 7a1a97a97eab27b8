#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <vector>

namespace kalvor {

class IMemory {
 public:
  virtual ~IMemory() = default;
  // Returns the object to its freshly constructed state.
  virtual void Clear() = 0;
};

template <class T>
concept Poolable = std::derived_from<T, IMemory> && std::default_initializable<T>;

// A poolable class as a run-time value.
struct MemoryType {
  std::type_index id;
  std::shared_ptr<IMemory> (*create)();

  template <Poolable T>
  static MemoryType Of() {
    return {typeid(T), []() -> std::shared_ptr<IMemory> { return std::make_shared<T>(); }};
  }
};

struct MemoryPoolInfo {
  std::type_index Type;
  int UnusedMemoryCount = 0;
  int UsingMemoryCount = 0;
  int AcquireMemoryCount = 0;
  int ReleaseMemoryCount = 0;
  int AddMemoryCount = 0;
  int RemoveMemoryCount = 0;
};

// Process-wide pools of reusable objects, one for each class; usable from any thread.
class MemoryPool {
 public:
  // Makes releasing an object twice an error.
  static inline bool EnableStrictCheck = false;

  static int Count();
  static std::vector<MemoryPoolInfo> GetAllMemoryPoolInfos();
  static void ClearAll();

  // The object that has been free the longest, or a new one.
  static std::shared_ptr<IMemory> Acquire(MemoryType type);
  // Clears the object and queues it in the pool of its own class.
  static void Release(std::shared_ptr<IMemory> memory);
  static void Add(MemoryType type, int count);
  static void Remove(MemoryType type, int count);
  static void RemoveAll(MemoryType type);

  template <Poolable T>
  static std::shared_ptr<T> Acquire() {
    return std::static_pointer_cast<T>(Acquire(MemoryType::Of<T>()));
  }
  template <Poolable T>
  static void Add(int count) {
    Add(MemoryType::Of<T>(), count);
  }
  template <Poolable T>
  static void Remove(int count) {
    Remove(MemoryType::Of<T>(), count);
  }
  template <Poolable T>
  static void RemoveAll() {
    RemoveAll(MemoryType::Of<T>());
  }
};

}  // namespace kalvor
