// Every file the player writes, as the user finds it: written under a temporary
// name of its own beside the one asked for and renamed over it only when complete,
// so that a failed or interrupted write never leaves a file that looks finished
// and never touches the file that was there; folders of frames claimed by one
// recording at a time; and Ctrl+C turned into an orderly stop.
#pragma once
#include <stdint.h>
#include <stdio.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

// Thrown where a signal stops the writing: the run is left, nothing more is named.
struct Interrupted {};

// Letters and digits drawn at random, anew each time: what makes a temporary name
// unique.
std::string RandomUniquePart();

// A file being written. Open makes a temporary file of a unique name in the same
// folder, exclusively (never a file or link that is there already); Finish renames
// it over the name asked for. Unless finished, it is removed again. A name that is
// a symbolic link is replaced by the file, as mv replaces it: the link's target is
// never written.
class PendingFile {
 public:
  // unique_part draws the part of each temporary name that makes it unique: at
  // random, unless a test gives names of its own.
  explicit PendingFile(std::string path, std::function<std::string()> unique_part = RandomUniquePart);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // Returns an error text, or an empty string.
  std::string Open();
  const std::string& path() const { return path_; }
  const std::string& temporary() const { return temporary_; }
  // The open temporary file, written by the caller and left open for Finish.
  int fd() const { return fd_; }
  // Closes the file and gives it its name; throws Interrupted, leaving the old file
  // as it was, when a watched signal has come first. Returns an error text, or an
  // empty string.
  std::string Finish();
  // An error text about the temporary file, told of the file asked for.
  std::string Named(const std::string& error) const;

 private:
  std::string path_, temporary_;
  std::function<std::string()> unique_part_;
  int fd_ = -1;
  bool finished_ = false;
};

// A folder of files written whole or not at all, as PendingFile writes a file:
// made under a temporary name of its own beside the one asked for, filled by the
// caller (its files written with WriteWholeFile at Inside), and renamed to its
// name only when complete. The name may be an empty folder, which it replaces; a
// folder that holds anything, or any other file, is refused, and so is a name
// that ends in . or .. (which a rename cannot replace). Unless finished, it is
// removed again with every file in it.
class PendingFolder {
 public:
  explicit PendingFolder(std::string path);
  ~PendingFolder();
  PendingFolder(const PendingFolder&) = delete;
  PendingFolder& operator=(const PendingFolder&) = delete;
  // Returns an error text, or an empty string.
  std::string Open();
  const std::string& path() const { return path_; }
  // Where the file of this name is written until the folder takes its name.
  std::string Inside(const std::string& name) const { return temporary_ + "/" + name; }
  // Gives the folder its name; throws Interrupted, leaving nothing, when a
  // watched signal has come first. Returns an error text, or an empty string.
  std::string Finish();
  // An error text about a file inside, told of the folder asked for.
  std::string Named(const std::string& error) const;

 private:
  std::string path_, temporary_;
  bool finished_ = false;
};

// Makes the temporary file beside path and removes it again, with signals held
// back in between so that none can leave it behind: whether the folder takes it.
// An error text, or an empty string.
std::string TryTemporaryFile(const std::string& path);

// The temporary name PendingFile writes path under, with these characters for the
// part that makes it unique: the name asked for (shortened if need be, so that it
// fits the folder's longest name) and ".part".
std::string TemporaryNameFor(const std::string& path, const std::string& unique);
// The longest file name the folder that holds path takes.
size_t LongestNameBeside(const std::string& path);

// Writes an open PendingFile through a stream of its own: write returns an error
// text, or an empty string; returns the same, or the stream's error.
std::string WriteThroughStream(PendingFile& file, const std::function<std::string(FILE* stream)>& write);
// Writes a whole file that way and gives it its name.
std::string WriteWholeFile(const std::string& path, const std::function<std::string(FILE* stream)>& write);
// PNG files of RGB pictures and of palette indices written that way.
std::string WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
std::string WriteIndexedPngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<uint8_t>& palette);

// Read and write (and search, for folders) for all, less what the umask takes, as
// the shell's own new files and mkdir's folders get.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr mode_t kNewFolderMode = S_IRWXU | S_IRWXG | S_IRWXO;

// A folder of frames that one recording holds: made (one level, as mkdir makes
// it) unless it exists, and claimed by a lock file in it, so that a second
// recording into the same folder is refused. The lock goes when the recording
// ends, and one left by a recording that was killed is taken over; a folder it
// made and left empty goes too.
class ClaimedFolder {
 public:
  explicit ClaimedFolder(std::string path);
  ~ClaimedFolder();
  ClaimedFolder(const ClaimedFolder&) = delete;
  ClaimedFolder& operator=(const ClaimedFolder&) = delete;
  // Returns an error text, or an empty string; refuses a folder that holds files.
  std::string Claim();
  // Ends the claim.
  void Release();

 private:
  std::string TakeLock();
  std::string path_, lock_;
  bool made_ = false;
  int lock_fd_ = -1;
};

// Whether the folder holds anything but the lock of a recording's claim.
bool FolderHoldsFiles(const std::string& path, std::string& error);
// Makes a file in the folder and removes it again: whether the folder takes files.
// An error text, or an empty string.
std::string TryWritingInto(const std::string& folder);
// What a folder that a recording holds now is told of (naming that recording's
// lock), or an empty string.
std::string FolderClaimedByAnother(const std::string& path);

// While one lives, every signal that would end the program (SIGINT, SIGTERM,
// SIGHUP, SIGPIPE, SIGXFSZ, SIGUSR1, ...; not those of a fault in the program)
// only raises a flag that the recorder checks between frames and before each
// rename; the signal's usual end follows once the files are cleared away.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;
  // The signal that came, or 0.
  static int Signal();
  // Ends the program as the signal would have.
  [[noreturn]] static void Reraise();
};

// Throws Interrupted when a watched signal has come.
void StopIfInterrupted();
