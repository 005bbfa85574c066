#pragma once
// The application object: its title, its message boxes, its default error
// handler and its message loop.

#include <windows.h>

#include <exception>
#include <string>

#include "app/win32/message_pump.h"

namespace qorvel::gui {

class Application {
 public:
  explicit Application(std::string title);

  const std::string& title() const { return title_; }

  // The default error handler: the failure's message in the error box.
  // window is the one that the box keeps from input while it is open.
  void showException(const std::exception& failure, HWND window);
  // The same box with the information icon, for what was done or kept for
  // the player with nothing left for them to do.
  void showNotice(const std::string& message, HWND window);
  // A modal box with the text, no icon and one OK button.
  void showMessage(const std::wstring& text, HWND window);
  // The same with the information icon, in front of every other window.
  void showInformation(const std::wstring& text);

  // Who asked for a close: a log-off may still be cancelled.
  enum class CloseRequest { Close, LogOff };

  // Whether a close request for window must wait because a box is open:
  // a box's own loop would otherwise carry the close out and the box would
  // vanish unread. The close is then sent to window again once the last
  // box is closed, and goes the usual way.
  bool putOffCloseWhileBoxOpen(HWND window, CloseRequest request);
  // The system cancelled the log-off: the close that it put off is owed to
  // nobody, and a close that someone else asked for stays put off.
  void logOffCancelled();

  // Ends the message loop once the running handler has returned.
  void terminate() const;
  // The message loop; answers the program's exit code. The pump is the
  // copy step's way into the queue: a quit that it took while a handler was
  // copying is posted again once that handler has returned.
  int run(win32::MessagePump& pump) const;

 private:
  void messageBox(const std::wstring& text, UINT style, HWND window);

  std::string title_;
  // Boxes open and closes put off meanwhile.
  int openBoxes_ = 0;
  HWND closePutOff_ = nullptr;
  HWND logOffPutOff_ = nullptr;
};

}  // namespace qorvel::gui
