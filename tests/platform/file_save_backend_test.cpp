/*
 * Tests that a save survives failing disk steps, a killed process, damaged files, a file of a
 * newer version and a second copy of the game. Tests write through the static SaveStore, and
 * Restart puts a fresh FileSaveBackend behind it, so what is loaded afterwards comes from the
 * folder and not from memory. FailingDisk sits between the backend and the real disk to break a
 * chosen step. The kill test uses a forked child instead, stopped at a random moment.
 */
#include "platform/file_save_backend.hpp"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/scope_exit.hpp"
#include "support/fresh_process.hpp"
#include "support/temporary_folder.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fails one chosen step; a failing write leaves half of its bytes, as on a full disk.
struct FailingDisk : Disk {
  // Half the bytes are on disk before Step may throw: ten bytes leave five. Without a failure the
  // whole text is written over them, unless the loss is to go unreported.
  void Write(const std::string& path, std::string_view bytes) override {
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    Step();
    if (!losesBytesSilently) Disk::Write(path, bytes);
  }
  // Fails before the real call, as Rename does, so a failed step has had no effect on the file.
  void Sync(const std::string& path) override {
    Step();
    Disk::Sync(path);
  }
  void Rename(const std::string& from, const std::string& to) override {
    Step();
    Disk::Rename(from, to);
  }
  // Counts down before comparing: 1 fails the very next step, 3 the third. Starting from 0 the
  // counter goes negative and nothing fails, which also lets the steps after a failure succeed.
  void Step() {
    if (--stepsToFailure == 0) throw std::system_error(ENOSPC, std::generic_category());
  }

  int stepsToFailure = 0;
  bool losesBytesSilently = false;
};

struct FileSaveBackendTest : FreshProcessTest {
  void Quit() { SaveStore::Install(nullptr); }
  void Restart() {
    // The old backend has to let go of the folder first. The new one is built before Install is
    // entered, and would otherwise find the folder owned by another copy.
    Quit();
    SaveStore::Install(std::make_shared<FileSaveBackend>(folder.Path(), disk));
  }
  std::string Content(std::string_view name) const { return ReadWholeFile(folder / name); }

  TemporaryFolder folder;
  std::shared_ptr<FailingDisk> disk = std::make_shared<FailingDisk>();
};

TEST_F(FileSaveBackendTest, EveryFailedStepIsReportedAndLeavesTheOldOrTheNewSave) {
  Restart();
  SaveStore::Save("global", "kept");
  int failingStep = 1;
  // Fails step 1, then step 2 and so on, until a save finishes before its failing step is reached.
  for (;; ++failingStep) {
    SCOPED_TRACE(failingStep);
    SaveStore::Save("run", "old");
    disk->stepsToFailure = failingStep;
    try {
      SaveStore::Save("run", "new");
      break;
    } catch (const SaveError&) {
    }
    // After a failure either value is allowed, but what the running game believes must be what a
    // restart finds.
    const Json believed = SaveStore::Load("run");
    Restart();
    EXPECT_EQ(SaveStore::Load("run"), believed);
    EXPECT_EQ(SaveStore::Load("global"), "kept");
  }
  // The counter is still positive if the chosen step never came. Zero or less would mean that it
  // failed and Save returned normally.
  EXPECT_GT(disk->stepsToFailure, 0) << "a failure was reported as success";
  // Leaving the loop at 6 or more means that at least five separate steps were made to fail.
  EXPECT_GT(failingStep, 5);
}

TEST_F(FileSaveBackendTest, AWriteThatSilentlyLosesBytesIsNoticed) {
  Restart();
  SaveStore::Save("run", 1);
  disk->losesBytesSilently = true;
  // The disk reports no error here, so the backend itself has to find out that bytes are missing.
  EXPECT_THROW(SaveStore::Save("run", 2), SaveError);
  Restart();
  EXPECT_EQ(SaveStore::Load("run"), 1);
}

// KALVOR_SAVE_KILLS raises the number of kills.
TEST_F(FileSaveBackendTest, AKillWhileSavingLeavesTheOldOrTheNewSave) {
  const char* chosen = std::getenv("KALVOR_SAVE_KILLS");
  const int kills = chosen ? ParseInt(chosen) : 25;
  // Shared memory lets the parent see the child's count. An ordinary variable would be copied by
  // fork and stay at its old value.
  void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  const ScopeExit unmap([&] { munmap(shared, sizeof(std::atomic_int)); });
  auto& confirmed = *new (shared) std::atomic_int(0);

  Restart();
  // The long text makes each save write more, which gives the kill more chance to land inside one.
  SaveStore::SaveAll({{"global", std::string(20'000, 'g')}, {"run", 0}});
  for (int round = 0; round < kills; ++round) {
    // Quit comes before fork so that the child does not inherit an open backend and can install
    // its own.
    Quit();
    const int before = confirmed;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Ends the child if the parent dies first; its loop has no end of its own.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      try {
        // Counts a save after it has returned, so the file is at the count or one ahead of it.
        for (Restart();; ++confirmed) SaveStore::Save("run", confirmed + 1);
      } catch (...) {
        // Leaves at once, without running the test program's exit handlers a second time in the
        // child.
        _exit(1);
      }
    }
    // Waits for at least one save of this round. waitpid with WNOHANG gives 0 while the child
    // runs, so anything else means that it has ended.
    while (confirmed == before) {
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child could not save";
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(EngineRandom::Range(0, 3000)));
    kill(child, SIGKILL);
    // Waits until the child is really gone; before that the count and the files could still
    // change.
    waitpid(child, nullptr, 0);

    Restart();
    const int found = SaveStore::Load("run");
    // With 7 confirmed, 7 and 8 are both right: the kill may fall between the finished save and
    // its count.
    ASSERT_TRUE(found == confirmed || found == confirmed + 1) << found << " after " << confirmed;
    ASSERT_TRUE(SaveStore::KeyExists("global"));
  }
  EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(FileSaveBackendTest, DamagedFilesAreSetAsideAndThePreviousOneIsUsed) {
  const ExpectLoggedError expected{"SaveFile.json is damaged", "SaveFile.previous.json is damaged"};
  Restart();
  SaveStore::Save("run", 1);
  // The second save moves the value 1 into the previous file, which the damage below makes the
  // game fall back on.
  SaveStore::Save("run", 2);
  folder.Write("SaveFile.json", "first damage");
  Restart();
  EXPECT_EQ(SaveStore::Load("run"), 1);
  EXPECT_TRUE(log.Contains("SaveFile.json is damaged"));
  EXPECT_TRUE(log.Contains("Using the previous save file"));
  EXPECT_THAT(SaveStore::TakeSetAsideFiles(), ElementsAre("SaveFile.damaged-1.json"));
  // The list is handed out once; a second call finds it empty.
  EXPECT_THAT(SaveStore::TakeSetAsideFiles(), IsEmpty());
  EXPECT_TRUE(SaveStore::ReadsPreviousCopy());

  SaveStore::Save("run", 3);
  folder.Write("SaveFile.json", "second damage");
  folder.Write("SaveFile.previous.json", "third damage");
  Restart();
  // With both files damaged the game starts without a save instead of failing, and saving works
  // again.
  EXPECT_FALSE(SaveStore::FileExists());
  EXPECT_FALSE(SaveStore::ReadsPreviousCopy());
  SaveStore::Save("run", 4);
  // Numbering goes on after the file already set aside, and the current file comes before the
  // previous one.
  EXPECT_THAT(SaveStore::TakeSetAsideFiles(), ElementsAre("SaveFile.damaged-2.json", "SaveFile.damaged-3.json"));
  EXPECT_EQ(Content("SaveFile.damaged-1.json"), "first damage");
  EXPECT_EQ(Content("SaveFile.damaged-2.json"), "second damage");
  EXPECT_EQ(Content("SaveFile.damaged-3.json"), "third damage");
}

TEST_F(FileSaveBackendTest, AFileOfANewerVersionIsRefusedUntouched) {
  const ExpectLoggedError expected{"newer version"};
  const std::string future = R"({"version":2,"slots":[]})";
  folder.Write("SaveFile.json", future);
  Restart();
  EXPECT_FALSE(SaveStore::KeyExists("run"));
  EXPECT_THROW(SaveStore::Load("run"), SaveError);
  // Saving is refused as well as loading, since it would replace what the newer version wrote.
  EXPECT_THROW(SaveStore::Save("run", 1), SaveError);
  EXPECT_EQ(Content("SaveFile.json"), future);
  // Several calls were refused, but the log names the cause once.
  EXPECT_EQ(log.Count("newer version"), 1);
}

TEST_F(FileSaveBackendTest, ASecondCopyReadsButNeverWrites) {
  Restart();
  SaveStore::Save("run", 1);
  FileSaveBackend second(folder.Path());
  EXPECT_TRUE(second.IsOwnedByAnotherCopy());
  // Read gives the stored JSON text, hence the string "1" and not a number.
  EXPECT_EQ(second.Read(SaveStore::kDefaultFile)->at("run"), "1");
  SaveStore::Save("run", 2);
  Quit();
  // The second copy stays barred even after the owner has quit. It was opened when run was 1, and
  // the owner has saved 2 since.
  EXPECT_THROW(second.Write(SaveStore::kDefaultFile, {{"global", "0"}}), SaveError);
  Restart();
  EXPECT_EQ(SaveStore::Load("run"), 2);
}

}  // namespace
}  // namespace kalvor
