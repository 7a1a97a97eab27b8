/*
 * Lists retained singletons by plain pointer and releases them in the order they were retained.
 */
#include "engine/core/singleton.hpp"

#include <algorithm>
#include <vector>

namespace kalvor {
namespace {

struct Retained {
  std::vector<ISingleton*> list;
};

}  // namespace

void SingletonManager::Retain(ISingleton& singleton) { ProcessSlot<Retained>::Get().list.push_back(&singleton); }

void SingletonManager::Release(ISingleton& singleton) {
  if (auto* retained = ProcessSlot<Retained>::Find()) std::erase(retained->list, &singleton);
}

void SingletonManager::Release() {
  auto& list = ProcessSlot<Retained>::Get().list;
  // Walks a copy because a release may change the list. A pointer no longer in the real list is
  // not followed, as its object may be gone.
  for (ISingleton* singleton : std::vector(list)) {
    // One singleton may have released another.
    if (std::erase(list, singleton) > 0) singleton->Release();
  }
  list.clear();
}

}  // namespace kalvor
