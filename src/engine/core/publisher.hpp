#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.hpp"

namespace kalvor {

struct PublisherOptions {
  enum class Region { China, Overseas };
  enum class Language { Automatic, SimplifiedChinese };

  Region region = Region::China;
  Language preferredLanguage = Language::Automatic;
  bool enableLog = false;
  std::string clientId;
  std::string clientToken;
};

struct PublisherAccount {
  std::string name;
};

struct LoginResult {
  enum class Status { Success, Cancelled, Failed };

  Status status = Status::Success;
  PublisherAccount account;  // On success.
  std::string message;       // On failure.
};

// The publisher's platform: player login and event reporting.
class IPublisher {
 public:
  virtual ~IPublisher() = default;

  // May be called more than once.
  virtual void Init(const PublisherOptions& options) = 0;
  virtual Task<std::optional<PublisherAccount>> GetCurrentAccount() = 0;
  virtual Task<LoginResult> Login(std::vector<std::string> scopes) = 0;
  virtual void SetUserId(std::string userId) = 0;
  // `properties` is the text of a JSON object.
  virtual void ReportEvent(const std::string& name, const std::string& properties) = 0;
};

// Stands in for the platform without any network: the one local account logs in at once and is
// remembered in the preferences, and events go to the log.
class LocalPublisher : public IPublisher {
 public:
  void Init(const PublisherOptions& options) override;
  Task<std::optional<PublisherAccount>> GetCurrentAccount() override;
  Task<LoginResult> Login(std::vector<std::string> scopes) override;
  void SetUserId(std::string userId) override;
  void ReportEvent(const std::string& name, const std::string& properties) override;

  // Makes the next login, and only that one, end otherwise.
  void CancelNextLogin();
  void FailNextLogin(std::string message);

 private:
  std::string userId_;
  std::optional<LoginResult> nextLogin_;
};

namespace Publisher {

// A LocalPublisher until another is installed.
IPublisher& Instance();
void Install(std::shared_ptr<IPublisher> publisher);

}  // namespace Publisher

}  // namespace kalvor
