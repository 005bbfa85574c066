// Times the costume manager's swaps on a game folder, a run of both heroes
// (14 costumes) at a time, against CopyFileW of the model over the same 14
// files, and prints the medians and their ratio:
// - a swap between two characters, where no costume is an original and
//   nothing but the model is read;
// - a swap from the originals, where each costume may be its original, so
//   that its backup copy is read through and checked against the record
//   before the costume is overwritten.
// Rounds of the two alternate, so that other work on the machine weighs on
// both alike.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/win32/win32_file_system.h"
#include "app/win32/message_pump.h"
#include "app/win32/utf.h"
#include "bench/bench_clock.h"
#include "bench/scratch.h"
#include "costumes/catalogue.h"
#include "costumes/costume_manager.h"
#include "tests/core/test_window.h"

namespace {

using qorvel::bench::median;
using qorvel::bench::now;

constexpr int Rounds = 5;
constexpr int Restore = 0;
constexpr int Neo = 1;
constexpr int Morpheus = 2;

void writeFile(const std::wstring& path, std::size_t size, int seed) {
  std::vector<char> content(size);
  for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 31 + static_cast<std::size_t>(seed));
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

class NoGame final : public qorvel::GameLauncher {
 public:
  void startGame() override {}
};

class Game {
 public:
  Game(const std::wstring& folder, std::size_t costumeSize) : folder_(folder), actors_(folder + L"actors\\") {
    CreateDirectoryW(folder_.c_str(), nullptr);
    CreateDirectoryW(actors_.c_str(), nullptr);
    int seed = 1;
    for (const auto& hero : {qorvel::GhostFiles, qorvel::NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) writeFile(actor(hero.costume(i)), costumeSize, seed++);
    }
    // Models of another size than the originals, as the game's are.
    for (std::size_t k = 1; k < qorvel::ModelFiles.size(); ++k) {
      writeFile(actor(qorvel::ModelFiles[k]), costumeSize + 4096, seed++);
    }
    manager_.backUpOriginals(qorvel::win32::toUtf8(folder_ + L"Qorvel.exe"));
  }

  // Both heroes alike.
  void run(int item) {
    qorvel::testing::TestWindow choice{item, item};
    choice.onShown = [](const qorvel::testing::TestWindow::Shown& shown) {
      if (shown.what != qorvel::testing::TestWindow::Shown::What::End) std::fprintf(stderr, "%s\n", shown.text.c_str());
    };
    manager_.okAndPlay(choice);
  }

  double timeRun(int item) {
    const double start = now();
    run(item);
    return now() - start;
  }

  double timeCopyFileW(std::string_view model) {
    const double start = now();
    for (const auto& hero : {qorvel::GhostFiles, qorvel::NiobeFiles}) {
      for (int i = 1; i <= hero.costumeCount; ++i) CopyFileW(actor(model).c_str(), actor(hero.costume(i)).c_str(), FALSE);
    }
    return now() - start;
  }

 private:
  std::wstring actor(std::string_view name) const { return actors_ + qorvel::win32::toWide(name); }

  std::wstring folder_;
  std::wstring actors_;
  qorvel::win32::Win32FileSystem files_;
  qorvel::win32::MessagePump pump_;
  NoGame game_;
  qorvel::CostumeManager manager_{files_, pump_, game_};
};

}  // namespace

int wmain() {
  const qorvel::bench::QueueWindow queue;
  std::printf("build %s, a run of 14 costumes, median of %d runs\n", qorvel::bench::buildName(), Rounds);
  std::printf("%-9s %-26s %10s %10s %7s\n", "costumes", "swap", "Qorvel", "CopyFileW", "ratio");
  for (const std::size_t mebibytes : {8u, 64u}) {
    const std::wstring folder = qorvel::bench::scratchFolder(L"qorvel-swap-bench");
    qorvel::bench::removeTree(folder);
    Game game{folder, mebibytes << 20};
    const std::string size = "14x" + std::to_string(mebibytes) + "MiB";

    game.run(Neo);  // warms the cache
    std::vector<double> between, system;
    for (int round = 0; round < Rounds; ++round) {
      between.push_back(game.timeRun(round % 2 == 0 ? Morpheus : Neo));
      system.push_back(game.timeCopyFileW(qorvel::ModelFiles[Neo]));
    }
    std::printf("%-9s %-26s %8.3f s %8.3f s %6.2fx\n", size.c_str(), "between two characters", median(between),
                median(system), median(between) / median(system));

    std::vector<double> fromOriginals;
    system.clear();
    for (int round = 0; round < Rounds; ++round) {
      game.run(Restore);
      fromOriginals.push_back(game.timeRun(Neo));
      system.push_back(game.timeCopyFileW(qorvel::ModelFiles[Neo]));
    }
    std::printf("%-9s %-26s %8.3f s %8.3f s %6.2fx\n", size.c_str(), "from the originals", median(fromOriginals),
                median(system), median(fromOriginals) / median(system));
    qorvel::bench::removeTree(folder);
  }
  std::printf("goal: between two characters at most 1.3x; from the originals each backup copy is read once more\n");
  return 0;
}
