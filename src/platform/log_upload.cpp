/*
 * Sends a log file to a chat in three requests, each needing what the one before returned: a
 * token, then the key of the uploaded file, then the message that carries that key. The token is
 * kept in the upload object and goes with the later requests. Refusals travel as exceptions up to
 * UploadFile, which masks the credentials in their text before handing it to the callback.
 */
#include "platform/log_upload.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.hpp"
#include "engine/core/log.hpp"
#include "platform/disk.hpp"
#include "platform/http.hpp"
#include "platform/zip_archive.hpp"

namespace kalvor {
namespace {

constexpr const char* kTokenPath = "/open-apis/auth/v3/tenant_access_token/internal";
constexpr const char* kUploadPath = "/open-apis/im/v1/files";
constexpr const char* kMessagePath = "/open-apis/im/v1/messages?receive_id_type=chat_id";

std::string Quoted(const std::string& text) { return Json(text).dump(); }

// Yields empty text when the reply is not JSON, lacks the place or holds something other than a
// string there, so callers need only test for empty.
std::string TextAt(const std::string& reply, const char* pointer) {
  const Json root = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
  const Json::json_pointer place(pointer);
  return root.contains(place) && root[place].is_string() ? root[place].get<std::string>() : std::string();
}

// A refusal is reported with the whole reply, which says why.
void RequireCodeZero(const std::string& reply) {
  // Text that does not parse has no "code" either, so it counts as a refusal.
  const Json root = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
  if (!root.contains("code") || root["code"] != 0) throw std::runtime_error(reply);
}

class Upload {
 public:
  explicit Upload(LogUploadSettings settings) : settings_(std::move(settings)) {}

  // False when the platform agreed to a step without handing over what the next one needs.
  Task<bool> Run(std::string prefix, std::filesystem::path file) {
    if (settings_.Host.empty()) throw std::runtime_error("No host is set for the log upload.");
    co_await RequestToken();
    if (token_.empty()) co_return false;
    const std::string fileKey = co_await PostFile(prefix, file);
    if (fileKey.empty()) co_return false;
    co_await PostMessage(fileKey);
    co_return true;
  }

  // Replies end up in the log, and may echo what they were sent.
  std::string WithoutSecrets(std::string text) const {
    for (const auto* secret :
         {&token_, &settings_.App_Secret, &settings_.App_Id, &settings_.Group_Id, &settings_.Host}) {
      // An unset value has nothing to mask.
      if (!secret->empty()) text = ReplaceAll(text, *secret, "***");
    }
    return text;
  }

 private:
  Task<> RequestToken() {
    const std::string body =
        "{\n  \"app_id\": " + Quoted(settings_.App_Id) + ",\n  \"app_secret\": " + Quoted(settings_.App_Secret) + "\n}";
    const std::string reply = co_await HttpPost(settings_.Host + kTokenPath, HttpBody::JsonText(body));
    // Taken before the code is checked: a refusal throws the whole reply, and WithoutSecrets can
    // mask a token in it only if it is already known.
    token_ = TextAt(reply, "/tenant_access_token");
    RequireCodeZero(reply);
  }

  Task<std::string> PostFile(std::string prefix, std::filesystem::path file) {
    HttpBody form = HttpBody::MultipartForm({
        {"file_type", "stream"},
        {"file_name", prefix + file.stem().string() + ".zip"},
        {"file", ZipOneFile(file.filename(), ReadWholeFile(file)), /*isFile=*/true},
    });
    const std::string reply = co_await PostWithToken(kUploadPath, std::move(form));
    LogUtils::Log(WithoutSecrets(reply));
    co_return TextAt(reply, "/data/file_key");
  }

  Task<> PostMessage(std::string fileKey) {
    // The message's content is itself JSON held in a string, so it is quoted twice: key k gives
    // {"file_key":"k"}, which then goes into the body with its quotes escaped.
    const std::string content = R"({"file_key":)" + Quoted(fileKey) + "}";
    const std::string body = R"({"receive_id": )" + Quoted(settings_.Group_Id) + R"(,"content": )" + Quoted(content) +
                             R"(,"msg_type": "file"})";
    co_await PostWithToken(kMessagePath, HttpBody::JsonText(body));
  }

  Task<std::string> PostWithToken(const char* path, HttpBody body) {
    std::string reply = co_await HttpPost(settings_.Host + path, std::move(body), "Bearer " + token_);
    RequireCodeZero(reply);
    co_return reply;
  }

  LogUploadSettings settings_;
  std::string token_;
};

}  // namespace

Task<> UploadFile(std::string prefix, LogUploadSettings settings, std::string path, std::function<void()> success,
                  std::function<void(const std::string&)> error) {
  // Lives outside the try block, because the handler still needs its credentials to mask the
  // reason.
  Upload upload(std::move(settings));
  bool finished = false;
  try {
    finished = co_await upload.Run(prefix, path);
  } catch (const std::exception& failure) {
    error(upload.WithoutSecrets(failure.what()));
  }
  // Outside the try block, so an exception from `success` is not reported as a failed upload. A
  // missing token or file key raises nothing and brings only the second message.
  if (finished) {
    success();
  } else {
    error("未知");
  }
}

}  // namespace kalvor
