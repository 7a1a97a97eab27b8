/*
 * Sends a POST through Qt's network classes and gives the body of the answer as a task's result.
 * HttpBody holds the content type and the bytes, MakeRequest adds the headers and limits, and
 * HttpPost waits for the reply's finished signal before ReadReply turns it into text or an
 * HttpError.
 */
#include "platform/http.hpp"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUuid>

#include "engine/core/scope_exit.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

constexpr int kSilenceLimitMs = 30'000;

QNetworkRequest MakeRequest(const std::string& url, const HttpBody& body, const std::string& authorization) {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setRawHeader("Content-Type", QByteArray::fromStdString(body.contentType));
  if (!authorization.empty()) request.setRawHeader("Authorization", QByteArray::fromStdString(authorization));
  // Redirects are not followed: a 302 comes back as the reply, and ReadReply raises on it.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // Counts the time without any transfer, so a long answer that keeps arriving is not cut off.
  request.setTransferTimeout(kSilenceLimitMs);
  return request;
}

// Qt's own error texts quote the address.
std::string ReadReply(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Checked before the error, because Qt reports an error for statuses such as 404 too. Without an
  // answer the status is 0 and the error decides.
  if (status >= 300) throw HttpError(Format("HTTP status {0}", status));
  if (reply.error() != QNetworkReply::NoError) {
    throw HttpError(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
  }
  return reply.readAll().toStdString();
}

}  // namespace

HttpBody HttpBody::JsonText(std::string text) { return {"application/json; charset=utf-8", std::move(text)}; }

HttpBody HttpBody::MultipartForm(const std::vector<FormField>& fields) {
  const std::string boundary = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  HttpBody body{.contentType = "multipart/form-data; boundary=" + boundary};
  for (const FormField& field : fields) {
    body.bytes += Format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"", boundary, field.name);
    if (field.isFile) body.bytes += Format("; filename=\"{0}\"\r\nContent-Type: application/octet-stream", field.name);
    body.bytes += "\r\n\r\n" + field.value + "\r\n";
  }
  // The two dashes at the end close the form; without fields this line is the whole body.
  body.bytes += "--" + boundary + "--\r\n";
  return body;
}

Task<std::string> HttpPost(std::string url, HttpBody body, std::string authorization) {
  if (authorization.find_first_of("\r\n") != std::string::npos) throw HttpError("Malformed authorization");

  // The task ends inside the reply's own signal, too early to delete it.
  const QPointer network = new QNetworkAccessManager(QCoreApplication::instance());
  // The manager is a child of the application, which may delete it first; the QPointer is then
  // null. The reply is the manager's child and goes with it.
  const ScopeExit dispose([network] {
    if (network) network->deleteLater();
  });
  QNetworkReply* reply = network->post(MakeRequest(url, body, authorization), QByteArray::fromStdString(body.bytes));

  const CompletionSource<> finished;
  QObject::connect(reply, &QNetworkReply::finished, [finished] { finished.SetResult(); });
  co_await finished.Wait();
  co_return ReadReply(*reply);
}

}  // namespace kalvor
