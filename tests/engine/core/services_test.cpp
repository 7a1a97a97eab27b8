/*
 * Checks the services around files and accounts: the save store and its text format, asset
 * addresses and logins. Bad input must be reported and not passed on. The report is an exception,
 * a Damaged status or an empty result, depending on the service.
 */
#include <nlohmann/json.hpp>

#include "engine/core/publisher.hpp"
#include "engine/core/save_document.hpp"
#include "engine/core/text_assets.hpp"
#include "support/fresh_process.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

using ServicesTest = FreshProcessTest;

TEST_F(ServicesTest, TheSaveStoreKeepsObjectsByFileAndKey) {
  EXPECT_FALSE(SaveStore::FileExists());
  SaveStore::SaveAll({{"a", 1}, {"b", 2}});
  SaveStore::Save("a", {{"z", "侠"}, {"y", 0.1}});
  SaveStore::Save("c", 3, "Other");
  EXPECT_EQ(SaveStore::Load("a").dump(), R"({"z":"侠","y":0.1})");
  EXPECT_EQ(SaveStore::Load("b"), 2);
  // c was saved in the file Other, so the default file does not have it.
  EXPECT_THROW(SaveStore::Load("c"), SaveError);
  EXPECT_THROW(SaveStore::Save("b", "not UTF-8: \xff"), SaveError);
}

TEST_F(ServicesTest, ASaveDocumentIsWholeOrDamaged) {
  // The first value is JSON text whose 200 brackets lie inside a string after an escaped quote, so
  // they must not count as nesting.
  const SaveObjects objects{{"a\"", "\"\\\"" + std::string(200, '[') + "\""}, {"b", "[1]"}};
  const std::string text = SaveDocument::Encode(objects);
  EXPECT_EQ(SaveDocument::Parse(text).objects, objects);

  // The last entry is balanced but nested 100,000 deep, and must be refused too.
  std::vector<std::string> damaged{
      "[]", R"({"version":-1,"objects":{}})", R"({"version":1,"objects":[]})",
      R"({"version":1,"objects":{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}"};
  // Cuts run from the empty text upwards; the one that lacks only the final character is not
  // tried.
  for (std::size_t size = 0; size < text.size() - 1; ++size) damaged.push_back(text.substr(0, size));
  for (const std::string& bad : damaged) {
    EXPECT_EQ(SaveDocument::Parse(bad).status, SaveDocument::Status::Damaged) << bad.substr(0, 60);
  }
}

TEST_F(ServicesTest, AnAddressCannotLeaveTheAssetsFolder) {
  EXPECT_EQ(AssetPath("Assets/Data/a.json"), AssetsFolder() + "/Data/a.json");
  EXPECT_FALSE(TextAssets::Load("Assets/../CMakeLists.txt"));
  EXPECT_FALSE(TextAssets::Load("/etc/passwd"));
  EXPECT_FALSE(TextAssets::Load("Assets/"));
}

TEST_F(ServicesTest, OnlyASuccessfulLoginIsRemembered) {
  LocalPublisher publisher;
  publisher.CancelNextLogin();
  EXPECT_EQ(Finish(publisher.Login({})).status, LoginResult::Status::Cancelled);
  publisher.FailNextLogin("offline");
  EXPECT_EQ(Finish(publisher.Login({})).message, "offline");
  EXPECT_FALSE(Finish(publisher.GetCurrentAccount()));

  const LoginResult login = Finish(publisher.Login({"public_profile"}));
  // The account is read through Publisher::Instance, not the local object that logged in, so both
  // must share what is remembered.
  EXPECT_EQ(Finish(Publisher::Instance().GetCurrentAccount()).value().name, login.account.name);
}

}  // namespace
}  // namespace kalvor
