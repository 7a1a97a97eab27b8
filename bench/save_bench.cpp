#include <benchmark/benchmark.h>

#include "autoplay/autoplay.hpp"
#include "data/game_runtime_data.hpp"
#include "platform/file_save_backend.hpp"
#include "support/temporary_folder.hpp"

namespace kalvor {
namespace {

// Plays on to the last lap, where a save is at its largest, and measures there.
void MeasureLateInARun(benchmark::State& state, const std::function<void(const TemporaryFolder&)>& operation) {
  constexpr int kLateRound = 100;
  const Autoplay autoplay;
  bool measured = false;
  PlayOptions options;
  options.atWait = [&] {
    if (measured || GameRuntimeData::Instance().CurrentRound < kLateRound) return;
    const TemporaryFolder folder;
    SaveStore::Install(std::make_shared<FileSaveBackend>(folder.Path()));
    GameRuntimeData::Instance().Save(0);
    for (auto _ : state) operation(folder);
    state.counters["bytes"] = static_cast<double>(Autoplay::SaveText().size());
    measured = true;
  };
  while (!measured) {
    autoplay.Play(options);
    ++options.seed;
  }
}

void SaveRun(benchmark::State& state) {
  MeasureLateInARun(state, [](const TemporaryFolder&) { GameRuntimeData::Instance().Save(0); });
}
BENCHMARK(SaveRun)->Name("Run/Save")->Unit(benchmark::kMillisecond)->UseRealTime();

// A new backend each time, so that the file is read and parsed as after a start.
void LoadRun(benchmark::State& state) {
  MeasureLateInARun(state, [](const TemporaryFolder& folder) {
    SaveStore::Install(std::make_shared<FileSaveBackend>(folder.Path()));
    benchmark::DoNotOptimize(GameRuntimeData::Load(0));
  });
}
BENCHMARK(LoadRun)->Name("Run/Load")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kalvor
