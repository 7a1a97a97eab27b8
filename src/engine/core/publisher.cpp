/*
 * Acts as a publisher platform on this machine alone. Login stores a fixed account name in the
 * preferences, and GetCurrentAccount reads it back from there rather than from the object. The
 * publisher in use sits in a process-wide slot, reached through Publisher::Instance.
 */
#include "engine/core/publisher.hpp"

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("LocalPublisher");
constexpr std::string_view kAccountKey = "PublisherAccount";
constexpr const char* kAccountName = "本地玩家";

struct Installed {
  std::shared_ptr<IPublisher> publisher = std::make_shared<LocalPublisher>();
};

}  // namespace

void LocalPublisher::Init(const PublisherOptions& options) {
  if (options.enableLog) kLogger.Info("Ready; accounts and events stay on this machine.");
}

Task<std::optional<PublisherAccount>> LocalPublisher::GetCurrentAccount() {
  if (!Preferences::HasKey(kAccountKey)) co_return std::nullopt;
  co_return PublisherAccount{Preferences::GetString(kAccountKey)};
}

Task<LoginResult> LocalPublisher::Login(std::vector<std::string> /*scopes*/) {
  // The prepared result is cleared as it is taken, so it serves one login. It returns before the
  // preferences are touched, so an account remembered earlier stays.
  if (nextLogin_) co_return *std::exchange(nextLogin_, std::nullopt);
  Preferences::SetString(kAccountKey, kAccountName);
  Preferences::Save();
  co_return LoginResult{LoginResult::Status::Success, {kAccountName}, {}};
}

void LocalPublisher::SetUserId(std::string userId) { userId_ = std::move(userId); }

void LocalPublisher::ReportEvent(const std::string& name, const std::string& properties) {
  kLogger.Info("Event {0} of user \"{1}\": {2}", name, userId_, properties);
}

void LocalPublisher::CancelNextLogin() { nextLogin_ = LoginResult{LoginResult::Status::Cancelled, {}, {}}; }

// Replaces an outcome still waiting, so the last call before a login decides how it ends.
void LocalPublisher::FailNextLogin(std::string message) {
  nextLogin_ = LoginResult{LoginResult::Status::Failed, {}, std::move(message)};
}

IPublisher& Publisher::Instance() { return *ProcessSlot<Installed>::Get().publisher; }

void Publisher::Install(std::shared_ptr<IPublisher> publisher) {
  // Must not be null: there is no fallback here, and Instance() dereferences the pointer.
  ProcessSlot<Installed>::Get().publisher = std::move(publisher);
}

}  // namespace kalvor
