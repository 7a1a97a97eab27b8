#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.hpp"

namespace kalvor {

// Its text names neither the address nor anything that was sent.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HttpBody {
  struct FormField {
    std::string name;
    std::string value;
    bool isFile = false;
  };

  static HttpBody JsonText(std::string text);
  static HttpBody MultipartForm(const std::vector<FormField>& fields);

  std::string contentType;
  std::string bytes;
};

// Yields the body of the reply. Raises HttpError when there is none or its status is not a success; a redirection is
// not followed, as it would carry the credentials elsewhere. Cancelling the task drops the request.
Task<std::string> HttpPost(std::string url, HttpBody body, std::string authorization = {});

}  // namespace kalvor
