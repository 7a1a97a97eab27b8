/*
 * Turns owner pointers into ids on save and back into pointers on load, through a registry keyed
 * by type name and UUID. OnLoad looks the owner up before registering the object itself, so a role
 * has to load before its Dantian and a skill before the blocks it fills.
 */
#include "data/saveable.hpp"

#include <map>
#include <stdexcept>

#include "data/map_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

struct SaveData {
  std::map<std::pair<std::string, std::string>, ISaveable*> Datas;
};

auto& Registry() { return ProcessSlot<SaveData>::Get().Datas; }

template <class T>
T* FindOwner(std::string_view type, const std::string& uuid) {
  // An empty UUID means no owner and skips the lookup, which would log an error. An object of a
  // type other than T also yields null.
  return uuid.empty() ? nullptr : dynamic_cast<T*>(SaveManager::GetData(type, uuid));
}

int IdOf(const std::weak_ptr<MapPlayer>& owner) {
  const MapPlayerPtr role = owner.lock();
  return role ? role->Id : 0;
}

}  // namespace

void SaveManager::Save() { Registry().clear(); }

void SaveManager::SetData(ISaveable& object) {
  // try_emplace leaves an existing entry untouched, so the first object stays registered when a
  // duplicate throws.
  if (!Registry().try_emplace({std::string(object.SType()), object.UUID}, &object).second) {
    throw std::invalid_argument(Format("The {0} \"{1}\" is registered already.", object.SType(), object.UUID));
  }
}

ISaveable* SaveManager::GetData(std::string_view type, const std::string& uuid) {
  if (const auto found = Registry().find({std::string(type), uuid}); found != Registry().end()) return found->second;
  LogUtils::LogError("没有找到数据，type:{0} uuid:{1}", type, uuid);
  return nullptr;
}

void ISaveable::OnSave() {
  if (UUID.empty()) UUID = NewGuid();
}

void ISaveable::OnLoad() { SaveManager::SetData(*this); }

void SkillInstance::OnSave() {
  ISaveable::OnSave();
  OwnerId = IdOf(Owner);
}

void XinfaInstance::OnSave() {
  ISaveable::OnSave();
  OwnerId = IdOf(Owner);
}

void Dantian::OnSave() {
  ISaveable::OnSave();
  // The owner needs its UUID by now, since an empty one is stored just like having no owner.
  ownerUUID_ = Owner ? Owner->UUID : std::string();
}

void Dantian::OnLoad() {
  if (!ownerUUID_.empty()) Owner = FindOwner<MapPlayer>("MapPlayer", ownerUUID_);
  ISaveable::OnLoad();
}

void DantianBlockInstance::OnSave() {
  ISaveable::OnSave();
  ownerUUID_ = owner_ ? owner_->UUID : std::string();
}

void DantianBlockInstance::OnLoad() {
  auto* skill = FindOwner<SkillInstance>("SkillInstance", ownerUUID_);
  // shared_from_this requires the skill to be held by a shared_ptr already.
  SetOwner(skill ? skill->shared_from_this() : nullptr);
  ISaveable::OnLoad();
}

}  // namespace kalvor
