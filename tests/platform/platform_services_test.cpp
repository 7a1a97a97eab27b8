/*
 * Checks PlatformServices by its traces: saves, preferences and log files in a temporary folder,
 * and the raw bytes that SDL's disk driver writes in place of sound. Both tests set their
 * environment variables first and construct the services afterwards, so that the audio device is
 * opened under the chosen driver.
 */
#include "platform/platform_services.hpp"

#include <QTest>
#include <nlohmann/json.hpp>

#include "engine/core/audio_manager.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/save_store.hpp"
#include "platform/disk.hpp"
#include "support/fresh_process.hpp"
#include "support/screen/screen.hpp"
#include "support/temporary_folder.hpp"

namespace kalvor {
namespace {

// A tenth of a second of one sample value, in the format of the device so that nothing is converted.
std::string ConstantWave(std::int16_t sample) {
  // 4410 frames of two 16-bit channels, so 4 bytes a frame and 17640 bytes in all.
  constexpr std::uint32_t kRate = 44100, kBytes = kRate / 10 * 4;
  const auto raw = [](auto... values) {
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
  };
  using Short = std::uint16_t;
  // The RIFF size leaves out its own 8 bytes of header: 4 for "WAVE", 24 for the format chunk and
  // 8 for the head of the data chunk make 36.
  std::string wave = "RIFF" + raw(36 + kBytes) + "WAVEfmt " +
                     raw(16u, Short{1}, Short{2}, kRate, kRate * 4, Short{4}, Short{16}) + "data" + raw(kBytes);
  for (std::uint32_t i = 0; i < kBytes / 2; ++i) wave += raw(sample);
  return wave;
}

struct PlatformServicesTest : FreshProcessTest {
  void SetVariable(const char* name, const std::string& value) {
    // A null old value means the variable was unset, so it is removed again and not left behind
    // empty.
    OnProcessReset([name, old = qgetenv(name)] { old.isNull() ? qunsetenv(name) : qputenv(name, old); });
    qputenv(name, value.c_str());
  }

  Screen application;
  TemporaryFolder folder;
  UserFolders folders{folder / "saves", folder / "logs", folder / "config"};
};

TEST_F(PlatformServicesTest, SavesPreferencesAndLogsOutliveTheGameEvenWithoutASoundDevice) {
  SetVariable("SDL_AUDIODRIVER", "none");
  {
    const PlatformServices services(folders);
    SaveStore::Save("run", 7);
    Preferences::SetString("LastSelectedSkillBags", "拳, 剑,@\"x\"");
    AudioManager::Instance().PlayEffect("hit.wav");
  }
  // With the first services gone the store finds no file, so what is loaded below must come from
  // the folder.
  EXPECT_FALSE(SaveStore::FileExists());

  const PlatformServices services(folders);
  EXPECT_FALSE(services.IsSecondCopy());
  EXPECT_EQ(SaveStore::Load("run"), 7);
  EXPECT_EQ(Preferences::GetString("LastSelectedSkillBags"), "拳, 剑,@\"x\"");
  EXPECT_TRUE(log.Contains("No sound device"));
  qWarning("from Qt");
  std::string written;
  for (const auto& day : std::filesystem::directory_iterator(folders.logs)) written += ReadWholeFile(day.path());
  EXPECT_THAT(written, testing::HasSubstr("[Warning] from Qt"));
}

TEST_F(PlatformServicesTest, EffectsAndMusicReachTheDeviceAtTheirVolumes) {
  SetVariable("SDL_AUDIODRIVER", "disk");
  SetVariable("SDL_DISKAUDIOFILE", folder / "heard.raw");
  SetVariable("KALVOR_ASSETS", folder.Path());
  folder.Write("tone.wav", ConstantWave(0x4040));
  const PlatformServices services(folders);
  // Both bytes of 0x4040 are equal, so a scaled sample is a run of one byte at any alignment: half
  // volume gives 0x20, a quarter 0x10. The file keeps what was heard earlier, so the two sounds
  // need different bytes.
  const auto hears = [&](char byte) {
    return QTest::qWaitFor([&] { return Contains(ReadWholeFile(folder / "heard.raw"), std::string(400, byte)); },
                           30'000);
  };

  AudioManager& audio = AudioManager::Instance();
  const ExpectLoggedError expected{"missing.wav:"};
  audio.PlayEffect("missing.wav");
  audio.PlayEffect("missing.wav");
  EXPECT_EQ(log.Count("missing.wav:"), 1);
  audio.PlayEffectClip("Assets/tone.wav");
  EXPECT_TRUE(hears(0x20));
  audio.SetBGMVolume(25, 0);
  audio.PlayBGM("Assets/tone.wav", 0, true);
  EXPECT_TRUE(hears(0x10));
}

}  // namespace
}  // namespace kalvor
