#pragma once
// The costume manager: the state that the main window's handlers share and
// the work of those handlers, apart from the window itself.

#include <exception>
#include <string>
#include <string_view>

#include "costumes/backup.h"
#include "costumes/catalogue.h"
#include "costumes/copy_step.h"
#include "costumes/errors.h"
#include "costumes/file_system.h"
#include "costumes/game_launcher.h"
#include "costumes/message_step.h"
#include "costumes/report.h"
#include "costumes/set_aside.h"

namespace qorvel {

// What a run needs of the main window.
class CostumeWindow {
 public:
  virtual ~CostumeWindow() = default;
  // The selected item of the hero's list: -1 for none, else 0 to 10.
  virtual int itemIndex(Hero hero) = 0;
  // Tells the application to end once the running handler has returned.
  virtual void endApplication() = 0;
  // Shows a failure in the error box and returns once the player closed it.
  virtual void showError(const std::exception& failure) = 0;
  // The same for a report: in the error box where anything failed, else in
  // a box for information.
  virtual void showReport(const EReport& report) = 0;
};

class CostumeManager {
 public:
  CostumeManager(FileSystem& files, MessageStep& messages, GameLauncher& launcher);

  // The start-up backup, while the window is created: keeps the heroes'
  // original costumes in their backup folders.
  void backUpOriginals(std::string_view executablePath);
  // "Ok and play", one run: dresses both heroes as their lists say, then
  // closes the window, once the player has read its box if it has one; a
  // failure that stopped it, or costumes left as they are, keep the window
  // open instead.
  void okAndPlay(CostumeWindow& window);
  // Every way of closing the window comes here ("Exit", the end of a run,
  // the system's close command); starts the game when a run chose it.
  void close(CostumeWindow& window);

  const std::string& actorsPath() const { return actorsPath_; }
  // Set once a run has dressed a hero in a model, or put back any original:
  // every close then starts the game.
  bool playGame() const { return playGame_; }

 private:
  void startGameIfChosen();
  void dressHero(Hero hero, int itemIndex, ModelFingerprints& models, Report& report);
  void swap(HeroBackup& backup, const HeroFiles& hero, const std::string& model);
  void restore(HeroBackup& backup, const HeroFiles& hero, Report& report);

  CopyStep copyStep_;
  SetAside setAside_;
  FileSystem& files_;
  GameLauncher& launcher_;
  std::string actorsPath_;
  bool playGame_ = false;
  bool runInProgress_ = false;
  bool closeAfterRun_ = false;
  bool closed_ = false;
};

}  // namespace qorvel
