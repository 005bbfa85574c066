// Qorvel's entry: the application, the costume manager on Windows' files and
// the main window, started in the order that the window's work needs.

#include <windows.h>

#include <optional>

#include "app/main_window.h"
#include "app/gui/application.h"
#include "app/gui/resource_text.h"
#include "app/gui/system_text.h"
#include "app/window_rules/description.h"
#include "app/window_rules/title.h"
#include "app/window_rules/window_settings.h"
#include "app/win32/win32_file_system.h"
#include "app/win32/game_folder_lock.h"
#include "app/win32/win32_game_launcher.h"
#include "app/win32/message_pump.h"
#include "app/win32/module_path.h"
#include "app/win32/running_qorvel.h"
#include "app/win32/system_library.h"
#include "app/win32/utf.h"
#include "costumes/actors_path.h"
#include "costumes/player_texts.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  using namespace qorvel;
  win32::loadDllsFromTheSystemFolderOnly();
  const std::string executable = win32::executablePath();
  const std::string gameFolder = folderOf(executable);
  gui::Application application{applicationTitle(executable, gui::lowerCase)};
  // A second Qorvel in the same game folder would back up and copy the same
  // files as the first: it says so, shows the player the first one and ends
  // before touching anything.
  std::optional<win32::GameFolderLock> lock;
  try {
    lock = win32::GameFolderLock::claim(gameFolder);
    if (!lock) {
      application.showInformation(win32::toWide(texts::AlreadyRunning));
      win32::bringRunningQorvelForward(gameFolder, win32::toWide(application.title()));
      return 0;
    }
  } catch (const std::exception& failure) {
    // No lock could be made at all, so no other Qorvel is known to run here:
    // the player is told why and goes on, as before there was a lock. Stopping
    // would leave a game folder that Qorvel cannot lock with no Qorvel at all.
    application.showException(failure, nullptr);
  }
  try {
    win32::Win32FileSystem files;
    win32::MessagePump pump;
    win32::Win32GameLauncher launcher{gameFolder};
    CostumeManager manager{files, pump, launcher};

    // The window and its controls, created hidden from the description.
    const FormSettings settings =
        readFormSettings(parseDescription(gui::resourceText(L"MAIN_WINDOW")));
    MainWindow mainWindow{application, manager, settings};
    // Then the backup; a failure is shown before the window first shows.
    mainWindow.form().create();
    mainWindow.form().showCentred(showCommand);
    return application.run(pump);
  } catch (const std::exception& failure) {
    // Only a window that could not be built ends up here.
    application.showException(failure, nullptr);
    return 1;
  }
}
