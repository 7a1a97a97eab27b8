/*
 * Tests the listener that writes log lines into one file per day and uploads the day's file in
 * three HTTP requests: token, file, message. ChatServer plays the chat service on loopback,
 * handing out prepared replies and recording the requests. Upload points the settings at it,
 * starts SendLog and runs the event loop until the log tells how it ended. The listener takes its
 * time from the fixture's now, so a test can cross midnight at will.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <thread>

#include "engine/core/settings.hpp"
#include "platform/disk.hpp"
#include "platform/log_listener.hpp"
#include "support/fresh_process.hpp"
#include "support/screen/screen.hpp"
#include "support/temporary_folder.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Reply {
  std::string body;
  int status = 200;
};

// Answers HTTP requests on loopback with the given replies, in order.
class ChatServer {
 public:
  struct Request {
    std::string head;
    std::string body;
  };

  explicit ChatServer(std::vector<Reply> replies) : replies_(std::move(replies)) {
    // No port is given, so the system picks a free one, which Host reads back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Receive(*socket); });
    });
  }

  std::string Host() const { return Format("http://127.0.0.1:{0}", server_.serverPort()); }

  std::vector<Request> requests;

 private:
  // A request may arrive in pieces, so bytes are gathered until it is whole. There is one buffer
  // for all connections, which works because the requests come one after another.
  void Receive(QTcpSocket& socket) {
    received_ += socket.readAll().toStdString();
    const std::size_t headEnd = received_.find("\r\n\r\n");
    if (headEnd == std::string::npos) return;
    // The head keeps its last line break, so that the last header line can be matched with \r\n
    // like the others.
    const Request request{received_.substr(0, headEnd + 2), received_.substr(headEnd + 4)};
    // Complete when the body is as long as its header says: with Content-Length 20 and 12 bytes
    // received, it waits for more.
    if (!Contains(request.head, Format("Content-Length: {0}\r\n", request.body.size()))) return;
    received_.clear();

    // The number of requests so far is the index of this one's reply. A request beyond the
    // prepared replies makes at throw.
    const Reply& reply = replies_.at(requests.size());
    requests.push_back(request);
    socket.write(
        Format("HTTP/1.1 {0} Reply\r\nContent-Length: {1}\r\n\r\n{2}", reply.status, reply.body.size(), reply.body)
            .c_str());
  }

  std::vector<Reply> replies_;
  std::string received_;
  QTcpServer server_;
};

// Reads one entry of a zip held in memory, up to 4096 bytes. The archive reads from bytes without
// taking it over, so bytes must live until zip_discard, which closes without writing. A broken
// archive and a missing entry give the same text.
std::string Unzip(const std::string& bytes, const char* name) {
  zip_t* archive = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), 0, nullptr);
  zip_file_t* file = archive ? zip_fopen(archive, name, 0) : nullptr;
  if (!file) return "no such entry";
  std::string text(4096, '\0');
  text.resize(zip_fread(file, text.data(), text.size()));
  zip_fclose(file);
  zip_discard(archive);
  return text;
}

// The token t-123 must come back in the Authorization header of the two requests that follow.
const Reply kToken{R"({"code":0,"tenant_access_token":"t-123"})"};
const Reply kFileKey{R"({"code":0,"data":{"file_key":"k1"}})"};
const Reply kDone{R"({"code":0})"};

struct LogListenerTest : FreshProcessTest {
  void Upload(const std::string& host) {
    // The secret contains a quotation mark, so the request body is valid JSON only if it is
    // escaped.
    Settings::Current().logUpload = {host, "cli_1", "se\"cret", "oc_9"};
    // Drops earlier lines, so that the wait below ends on the outcome of this upload and not of
    // the one before.
    log.Clear();
    FeishuLogListener::SendLog("7", "侠");
    const auto ended = [&] { return log.Contains("发送成功") || log.Contains("未知"); };
    ASSERT_TRUE(QTest::qWaitFor(ended, 30'000));
  }

  Screen application;
  TemporaryFolder folder;
  QDateTime now{QDate(2026, 12, 18), QTime(23, 59, 59)};
  // Declared last because it uses folder and now: members are destroyed in reverse order, so the
  // listener goes before them.
  FeishuLogListener listener{folder.Path(), [this] { return now; }};
};

TEST_F(LogListenerTest, LinesGoToTheFileOfTheirDayOnTheMainThread) {
  const ExpectLoggedError expected{"boom"};
  EngineLog::Write(LogType::Exception, "boom", "trace");
  // One second takes the clock from 23:59:59 to the next day, and so to another file.
  now = now.addSecs(1);
  // The thread is joined before main is logged, yet its line comes second in the file: it waits
  // for processEvents to deliver it to the main thread.
  std::thread([] { LogUtils::LogWarning("worker"); }).join();
  LogUtils::Log("main");
  QCoreApplication::processEvents();
  EXPECT_EQ(ReadWholeFile(folder / "2026-12-18.log"), "2026-12-18 23:59:59 [Exception] boom\ntrace\n\n");
  EXPECT_EQ(ReadWholeFile(folder / "2026-12-19.log"),
            "2026-12-19 00:00:00 [Log] main\n\n\n2026-12-19 00:00:00 [Warning] worker\n\n\n");
}

TEST_F(LogListenerTest, TheDayFileIsZippedAndPostedInThreeRequests) {
  LogUtils::Log("你好");
  ChatServer server({kToken, kFileKey, kDone});
  Upload(server.Host());
  // The reply to the file upload is itself logged, ahead of the success line.
  EXPECT_THAT(log.Lines(), ElementsAre(kFileKey.body, "发送成功"));
  ASSERT_EQ(server.requests.size(), 3);
  const auto& [token, file, message] = std::tie(server.requests[0], server.requests[1], server.requests[2]);

  EXPECT_THAT(token.head, StartsWith("POST /open-apis/auth/v3/tenant_access_token/internal "));
  EXPECT_EQ(token.body, "{\n  \"app_id\": \"cli_1\",\n  \"app_secret\": \"se\\\"cret\"\n}");

  EXPECT_THAT(file.head, StartsWith("POST /open-apis/im/v1/files "));
  EXPECT_THAT(file.head, HasSubstr("Authorization: Bearer t-123\r\n"));
  EXPECT_THAT(file.body, HasSubstr("name=\"file_type\"\r\n\r\nstream\r\n"));
  EXPECT_THAT(file.body, HasSubstr("name=\"file_name\"\r\n\r\n7_侠2026-12-18.zip\r\n"));
  // Cuts the zip out of the multipart body, from its PK signature to the line break before the
  // closing boundary.
  const std::size_t zipStart = file.body.find("PK\3\4");
  EXPECT_EQ(Unzip(file.body.substr(zipStart, file.body.rfind("\r\n--") - zipStart), "2026-12-18.log"),
            "2026-12-18 23:59:59 [Log] 你好\n\n\n");

  EXPECT_THAT(message.head, StartsWith("POST /open-apis/im/v1/messages?receive_id_type=chat_id "));
  EXPECT_THAT(message.head, HasSubstr("Authorization: Bearer t-123\r\n"));
  // The content field is JSON inside a JSON string, hence the escaped quotation marks.
  EXPECT_EQ(message.body, R"({"receive_id": "oc_9","content": "{\"file_key\":\"k1\"}","msg_type": "file"})");
}

TEST_F(LogListenerTest, AFailedStepGivesItsReasonWithoutSecretsAndStopsTheRest) {
  const ExpectLoggedError expected{"未知", "ConnectionRefusedError"};
  LogUtils::Log("something to send");
  // Each list of replies ends with the one that fails: a code other than 0, a missing code, a body
  // that is not JSON, or HTTP status 500. The configured id and the received token must appear as
  // *** in the logged reason.
  const std::pair<std::vector<Reply>, std::string> cases[] = {
      {{{R"({"code":9,"msg":"bad cli_1"})"}}, R"({"code":9,"msg":"bad ***"})"},
      {{{R"({"tenant_access_token":"t-123"})"}}, R"({"tenant_access_token":"***"})"},
      {{kToken, {"<html>"}}, "<html>"},
      {{kToken, {kFileKey.body, 500}}, "HTTP status 500"},
      {{kToken, kFileKey, {R"({"code":1})"}}, R"({"code":1})"},
  };
  std::string closedHost;
  for (const auto& [replies, reason] : cases) {
    const ExpectLoggedError failed{reason};
    ChatServer server(replies);
    Upload(closedHost = server.Host());
    EXPECT_THAT(log.Errors(), ElementsAre(reason, "未知"));
    // As many requests as replies means that nothing was sent after the failing step.
    EXPECT_EQ(server.requests.size(), replies.size());
  }
  // The server of the last case was destroyed with its loop pass, so nothing listens on that port
  // any more.
  Upload(closedHost);
  EXPECT_THAT(log.Errors(), ElementsAre("ConnectionRefusedError", "未知"));
}

TEST_F(LogListenerTest, AnUnusableDayFileDropsLinesAndFailsTheUpload) {
  const ExpectLoggedError expected{"2026-12-18.log", "未知"};
  // A folder with the day file's name keeps the listener from opening the file, both for writing
  // lines and for the upload.
  std::filesystem::create_directory(folder / "2026-12-18.log");
  LogUtils::Log("dropped");
  ChatServer server({kToken});
  Upload(server.Host());
  // Upload cleared the log first, so the error naming the file comes from the upload and not from
  // the dropped line.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("2026-12-18.log"), "未知"));
}

}  // namespace
}  // namespace kalvor
