#pragma once
// Every text that Qorvel shows a player, in one place: the messages of its
// boxes, word for word, with the parts that change written as the player's
// guide writes them, in angle brackets. The program fills those parts with
// filled(); the guide's test reads this table, so a text changed here must
// change in docs/players-guide.txt too, in both languages. The window's own
// captions are part of its description, resources/main_window.txt.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qorvel::texts {

// The parts of a text that change.
inline constexpr std::string_view Path = "<path>";
inline constexpr std::string_view SystemText = "<system text>";  // see FileSystem::systemErrorText
inline constexpr std::string_view Number = "<number>";
inline constexpr std::string_view OtherPath = "<other path>";

// The costume manager's failures. The error box ends each with a period.
inline constexpr std::string_view CannotOpenFile = "Cannot open file \"<path>\". <system text>";
inline constexpr std::string_view CannotCreateFile = "Cannot create file \"<path>\". <system text>";
inline constexpr std::string_view CannotReadFile = "Cannot read file \"<path>\". <system text>";
inline constexpr std::string_view CannotWriteFile = "Cannot write file \"<path>\". <system text>";
inline constexpr std::string_view CannotDeleteFile = "Cannot delete file \"<path>\". <system text>";
inline constexpr std::string_view CannotMoveAside = "Cannot move file \"<path>\" aside. <system text>";
inline constexpr std::string_view IntegerOverflow = "Integer overflow";

// What a start or a run tells the player once it has done what it could,
// each in a paragraph of one box (reportMessage), after the failure that
// stopped it, if one did. Each ends its own sentence.
std::string reportMessage(const std::vector<std::string>& paragraphs);

// Every costume of a start that is not an original: the first line, then a
// line for each costume, then the advice.
inline constexpr std::string_view NotOriginals =
    "These costume files are not the game's originals, so no backup was made of them:";
inline constexpr std::string_view NotOriginalsCostume = "\"<path>\"";
inline constexpr std::string_view NotOriginalsAdvice =
    "Put the originals back from the game's disc or installer, then start Qorvel again.";
std::string notOriginalsMessage(const std::vector<std::string>& fullPaths);

// Every costume that a restore left as it is: the first line, then a line
// for each backup copy that could not be restored, then the advice.
inline constexpr std::string_view NotRestored =
    "These costume files were left as they are, because their backup copies cannot be restored:";
inline constexpr std::string_view BackupCopyMissing = "\"<path>\" is missing";
inline constexpr std::string_view BackupCopyDamaged = "\"<path>\" is damaged";
inline constexpr std::string_view BackupCopyIsAModel = "\"<path>\" is a character's model, not the original";
inline constexpr std::string_view NotRestoredAdvice =
    "Put those originals back from the game's disc or installer, then press \"Ok and play\" again: "
    "Qorvel keeps them anew.";
struct NotRestoredCopy {
  std::string_view why;  // one of the three lines above
  std::string fullPath;
};
std::string notRestoredMessage(const std::vector<NotRestoredCopy>& copies);

// Every file that a start or a run moved aside before it wrote there, as
// its bytes were found nowhere else: the first line, then a line for each
// file, then the advice.
inline constexpr std::string_view MovedAside =
    "These files held bytes found nowhere else in the actors folder, so Qorvel moved them aside before "
    "writing there:";
inline constexpr std::string_view MovedAsideFile = "\"<path>\" is now \"<other path>\"";
inline constexpr std::string_view MovedAsideAdvice =
    "Each may be a costume that you or another program changed, or an original: to wear one again, put it "
    "back under its old name; otherwise you may delete it.";
struct MovedFile {
  std::string fullPath;
  std::string nowAt;
};
std::string movedAsideMessage(const std::vector<MovedFile>& files);

// A costume and its backup copy that differ, neither a model's bytes, with
// no intact record to tell which one is the original.
inline constexpr std::string_view CopiesDisagree =
    "The costume \"<path>\" and its backup copy \"<other path>\" differ, and no intact record of the "
    "originals tells which one is the original, so Qorvel keeps both.";

// A backup copy that failed an intact record, made again from the original
// in place.
inline constexpr std::string_view BackupCopyMadeAgain =
    "The backup copy \"<path>\" no longer matched the record of the originals, so it was made again from the "
    "original in place. Another program may write in the backup folder, or the disk may be failing.";

// A record of the originals that did not check itself against its own
// digest, or was missing beside copies, and was made again from them.
inline constexpr std::string_view RecordMadeAgain =
    "The record of the originals \"<path>\" was missing or damaged, so it was made again from "
    "the backup copies beside it.";
// A record that did not check itself, or was missing, made again from its
// second copy in the other hero's backup folder.
inline constexpr std::string_view RecordMadeAgainFromItsCopy =
    "The record of the originals \"<path>\" was missing or damaged, so it was made again from its second copy "
    "\"<other path>\".";
// A record that could not be written: the failure's message, then this.
inline constexpr std::string_view RecordNotSaved =
    "The record of the originals was not saved: the backup copies were judged without it, and "
    "Qorvel tries again each time it starts or dresses a hero.";
// The last paragraph of a run's box, where the run went to its end.
inline constexpr std::string_view GameStartsNext = "The game starts once you close this box.";

// An unfinished copy still there after its removal was tried again for
// as long as a held file is waited for.
inline constexpr std::string_view LeftoverCopy =
    "The unfinished copy \"<path>\" could not be removed. <system text>. It does no harm: the next copy of "
    "that file replaces it, or you may delete it.";

// A failed step of writing a marker file, by its code: the system's number,
// or the runtime's own 101 for a write that stored fewer bytes than asked.
struct InOutErrorText {
  std::uint32_t code;
  std::string_view text;
};
inline constexpr std::uint32_t ShortWriteCode = 101;
inline constexpr std::array InOutErrors = {
    InOutErrorText{2, "File not found"},      InOutErrorText{3, "Invalid filename"},
    InOutErrorText{4, "Too many open files"}, InOutErrorText{5, "File access denied"},
    InOutErrorText{ShortWriteCode, "Disk full"},
};
inline constexpr std::string_view OtherInOutError = "I/O error <number>";
// The second line of a marker's failure: what refused, in full. A folder
// missing on the path is the actors folder where that has no file, else
// the backup folder that could not be made.
inline constexpr std::string_view NoActorsFolder =
    "There is no folder \"<path>\" with the game's files: Qorvel belongs in the game's folder, beside matrix.exe.";
inline constexpr std::string_view BackupFolderNotMade = "The folder \"<path>\" could not be made.";
inline constexpr std::string_view MarkerNotWritten = "The file \"<path>\" could not be written.";
inline constexpr std::array MarkerFailureLines = {NoActorsFolder, BackupFolderNotMade, MarkerNotWritten};

// The lock on the game folder, the second start, and the game's start.
inline constexpr std::string_view CannotLockTheGameFolder =
    "Cannot lock the game folder \"<path>\". <system text>";
inline constexpr std::string_view AlreadyRunning = "Qorvel is already running in this game folder.";
inline constexpr std::string_view CannotStartTheGame = "Cannot start the game \"<path>\". <system text>";
// A game set to run as an administrator cannot be started by a program
// that is not, and would read the game folder's own files rather than the
// player's redirected copies that Qorvel dressed.
inline constexpr std::uint32_t ElevationRequiredCode = 740;
inline constexpr std::string_view GameRunsAsAdministrator =
    "Cannot start the game \"<path>\". It is set to run as an administrator: clear \"Run this program as an "
    "administrator\" on the Compatibility tab of its Properties, for all users too";

// Every text above that is a box's whole message. With the marker's texts
// (InOutErrors), the report's paragraphs (notOriginalsMessage,
// notRestoredMessage, movedAsideMessage, ReportParagraphs) and withFullStop, every message of
// a box.
inline constexpr std::array SingleMessages = {
    CannotOpenFile, CannotCreateFile, CannotReadFile, CannotWriteFile,
    CannotDeleteFile, CannotMoveAside, IntegerOverflow,
    OtherInOutError, CannotLockTheGameFolder, AlreadyRunning, CannotStartTheGame, GameRunsAsAdministrator,
};

inline constexpr std::array ReportParagraphs = {RecordMadeAgain, RecordMadeAgainFromItsCopy, RecordNotSaved,
                                                LeftoverCopy,    CopiesDisagree,             BackupCopyMadeAgain,
                                                GameStartsNext};

// The message as a sentence: a period added unless it ends with a full
// stop of its own (endsWithFullStop) or with a character that sorts before
// "." (a closing quote or bracket). The error box shows every message so.
std::string withFullStop(std::string_view message);

// Where the system has no text for an error code, a message ends with this.
inline constexpr std::string_view SystemErrorWithoutText = "System error <number>";

// The help box: five lines in Russian as the program keeps them,
// Windows-1251 bytes with a lone carriage return between lines. Shown
// through a conversion to UTF-16, it reads the same on every Windows
// language.
extern const std::string_view HelpText1251;
inline constexpr unsigned Windows1251 = 1251;  // the code page's number in Windows
// The same five lines in English, which the box shows after the Russian
// ones, a blank line between: the third is the one fact a player needs.
inline constexpr std::string_view HelpTextEnglish =
    "The program changes only the outward look of the game's heroes,\r"
    "everything else is as before... :-)\r"
    "It has no effect on the levels in which a car is driven!!!\r"
    "The program was made by Arvenol\r"
    "To report a problem: the last section of readme.txt in Qorvel's zip";
inline constexpr std::string_view HelpTextsBetween = "\r\r";

// The text with each part in angle brackets replaced by its value. One pass
// over the text: what a value holds is never taken for a part.
struct Part {
  std::string_view name;
  std::string_view value;
};
std::string filled(std::string_view text, std::initializer_list<Part> parts);

}  // namespace qorvel::texts
