#include "player/files/output_file.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <string.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "png/png_file.h"

namespace {
constexpr const char* kTemporarySuffix = ".part";
// The unique part of a temporary name: this many letters and digits, drawn anew
// while a file of the name is there.
constexpr size_t kUniqueLength = 6;
constexpr char kUniqueLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kNameAttempts = 100;
// The file in a folder of frames that says a recording holds it.
constexpr const char* kFolderLock = ".dotwave-recording";
volatile sig_atomic_t caught_signal = 0;
// The exit status of a program ended by a signal, as shells report it: what is
// left when the signal is held back from ending it.
constexpr int kSignalStatusBase = 128;

void Catch(int signal) { caught_signal = signal; }

// Every signal whose default action ends the program, the real-time ones too,
// but those of a fault in the program itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGTRAP, SIGSYS, SIGABRT), which it cannot go on from.
const std::vector<int>& WatchedSignals() {
  static const std::vector<int> signals = [] {
    std::vector<int> s = {SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE, SIGALRM, SIGTERM,   SIGUSR1,
                          SIGUSR2, SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR, SIGSTKFLT};
    for (int r = SIGRTMIN; r <= SIGRTMAX; ++r) s.push_back(r);
    return s;
  }();
  return signals;
}

// The lock, or a lock being made under its own name for a moment (the lock's name,
// a dot and a unique part).
bool IsFolderLock(const char* name) {
  const size_t lock = strlen(kFolderLock);
  if (strncmp(name, kFolderLock, lock) != 0) return false;
  const char* rest = name + lock;
  return *rest == 0 || (*rest == '.' && strlen(rest + 1) == kUniqueLength &&
                        strspn(rest + 1, kUniqueLetters) == kUniqueLength);
}

std::string AnotherRecordingIn(const std::string& path, const std::string& lock) {
  return "another recording is writing into " + path + " (its lock: " + lock + ")";
}

// The folder part of a path ("" for the current folder) and the name in it.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Holds the watched signals back while it lives: the check for one and the
// rename after it are then one step.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : WatchedSignals()) sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};
}  // namespace

std::string RandomUniquePart() {
  unsigned char bytes[kUniqueLength];
  if (getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
    for (size_t i = 0; i < kUniqueLength; ++i) bytes[i] = (unsigned char)(rand());
  std::string part;
  for (unsigned char b : bytes) part += kUniqueLetters[b % (sizeof kUniqueLetters - 1)];
  return part;
}

size_t LongestNameBeside(const std::string& path) {
  std::string folder = FolderOf(path);
  long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? size_t(longest) : NAME_MAX;
}

std::string TemporaryNameFor(const std::string& path, const std::string& unique) {
  const std::string folder = FolderOf(path);
  const std::string suffix = "." + unique + kTemporarySuffix;
  std::string name = path.substr(folder.size());
  const size_t longest = LongestNameBeside(path);
  if (name.size() + suffix.size() > longest) name.resize(longest > suffix.size() ? longest - suffix.size() : 0);
  return folder + name + suffix;
}

PendingFile::PendingFile(std::string path, std::function<std::string()> unique_part)
    : path_(std::move(path)), unique_part_(std::move(unique_part)) {}

PendingFile::~PendingFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty() && !finished_) unlink(temporary_.c_str());
}

std::string PendingFile::Open() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = TemporaryNameFor(path_, unique_part_());
    fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd_ >= 0) {
      temporary_ = name;
      return "";
    }
    if (errno != EEXIST) return path_ + ": " + strerror(errno);
  }
  return path_ + ": no free temporary name beside it";
}

std::string PendingFile::Finish() {
  int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && close(fd) != 0) return path_ + ": " + strerror(errno);
  SignalsHeld held;
  StopIfInterrupted();
  if (rename(temporary_.c_str(), path_.c_str()) != 0) return path_ + ": " + strerror(errno);
  finished_ = true;
  return "";
}

std::string PendingFile::Named(const std::string& error) const {
  if (temporary_.empty() || error.compare(0, temporary_.size(), temporary_) != 0) return error;
  return path_ + error.substr(temporary_.size());
}

// A trailing slash names the same folder; it must not put the temporary one inside.
PendingFolder::PendingFolder(std::string path) : path_(std::move(path)) {
  while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
}

PendingFolder::~PendingFolder() {
  if (temporary_.empty() || finished_) return;
  // Only files that the caller wrote are in it, and PendingFile's temporaries.
  if (DIR* dir = opendir(temporary_.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
        unlink((temporary_ + "/" + entry->d_name).c_str());
    closedir(dir);
  }
  rmdir(temporary_.c_str());
}

std::string PendingFolder::Open() {
  // The current folder and the one above cannot be renamed over: the folder made
  // needs a name of its own.
  const std::string name = path_.substr(FolderOf(path_).size());
  if (name == "." || name == "..")
    return path_ + ": names a folder by " + name + "; make into a new or empty folder by its own name";
  struct stat st;
  if (lstat(path_.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return path_ + ": is there already and is no folder; make into a new or empty folder";
    std::string error;
    if (FolderHoldsFiles(path_, error)) return "the folder " + path_ + " already holds files; make into a new or empty folder";
    if (!error.empty()) return error;
  } else if (errno != ENOENT) {
    return path_ + ": cannot create the folder: " + strerror(errno);
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = TemporaryNameFor(path_, RandomUniquePart());
    if (mkdir(name.c_str(), kNewFolderMode) == 0) {
      temporary_ = name;
      return "";
    }
    if (errno != EEXIST) return path_ + ": cannot create the folder: " + strerror(errno);
  }
  return path_ + ": no free temporary name beside it";
}

std::string PendingFolder::Finish() {
  SignalsHeld held;
  StopIfInterrupted();
  // Over an empty folder of the name, as rename does; one that meanwhile holds
  // files stays as it is.
  if (rename(temporary_.c_str(), path_.c_str()) != 0) {
    if (errno == ENOTEMPTY || errno == EEXIST)
      return "the folder " + path_ + " took files while it was made; they are left as they were";
    return path_ + ": " + strerror(errno);
  }
  finished_ = true;
  return "";
}

std::string PendingFolder::Named(const std::string& error) const {
  if (temporary_.empty() || error.compare(0, temporary_.size(), temporary_) != 0) return error;
  return path_ + error.substr(temporary_.size());
}

std::string TryTemporaryFile(const std::string& path) {
  SignalsHeld held;
  PendingFile probe(path);
  return probe.Open();
}

std::string WriteThroughStream(PendingFile& file, const std::function<std::string(FILE* stream)>& write) {
  const std::string& path = file.path();
  // The stream writes through its own copy of the descriptor, which it closes.
  int fd = dup(file.fd());
  FILE* stream = fd >= 0 ? fdopen(fd, "wb") : nullptr;
  if (!stream) {
    if (fd >= 0) close(fd);
    return path + ": " + strerror(errno);
  }
  errno = 0;
  std::string error = write(stream);
  // A writer that found the stream failing (libpng says only "Write Error") is
  // told of with the system's reason.
  const int write_error = errno;
  if (!error.empty() && ferror(stream) && write_error != 0) error = path + ": " + strerror(write_error);
  bool flushed = fflush(stream) == 0 && !ferror(stream);
  int flush_error = errno;
  bool closed = fclose(stream) == 0;
  if (error.empty() && !(flushed && closed)) error = path + ": " + strerror(flushed ? errno : flush_error);
  return error;
}

std::string WriteWholeFile(const std::string& path, const std::function<std::string(FILE* stream)>& write) {
  PendingFile file(path);
  std::string error = file.Open();
  if (error.empty()) error = WriteThroughStream(file, write);
  return error.empty() ? file.Finish() : error;
}

std::string WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  return WriteWholeFile(path, [&](FILE* stream) { return WritePng(stream, path, width, height, rgb); });
}

std::string WriteIndexedPngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<uint8_t>& palette) {
  return WriteWholeFile(path,
                        [&](FILE* stream) { return WriteIndexedPng(stream, path, width, height, indices, palette); });
}

bool FolderHoldsFiles(const std::string& path, std::string& error) {
  DIR* dir = opendir(path.c_str());
  if (!dir) {
    error = "cannot read the folder " + path + ": " + strerror(errno);
    return false;
  }
  bool holds = false;
  while (const dirent* entry = readdir(dir))
    if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0 && !IsFolderLock(entry->d_name))
      holds = true;
  closedir(dir);
  return holds;
}

std::string TryWritingInto(const std::string& folder) {
  // Under a name that a recording's claim takes for a lock being made, so that a
  // recording meeting it in the folder does not count it as a file.
  const std::string probe = folder + kFolderLock + "." + RandomUniquePart();
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return "cannot write into the folder " + folder + ": " + strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return "";
}

std::string FolderClaimedByAnother(const std::string& path) {
  const std::string lock = path + kFolderLock;
  int fd = open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return "";
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held ? AnotherRecordingIn(path, lock) : "";
}

ClaimedFolder::ClaimedFolder(std::string path) : path_(std::move(path)), lock_(path_ + kFolderLock) {}

ClaimedFolder::~ClaimedFolder() { Release(); }

// The lock is a file locked with flock while its recording lives, so that the
// lock of a recording that was killed or lost its machine is known for what it is
// and taken over. It is made and locked under a name of its own and only then
// linked in as the lock: a lock file that is there is always locked from the start.
std::string ClaimedFolder::TakeLock() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    int fd = open(lock_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      std::string fresh = lock_ + "." + RandomUniquePart();
      fd = open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd >= 0) {
        flock(fd, LOCK_EX);
        const bool linked = link(fresh.c_str(), lock_.c_str()) == 0;
        const int link_error = errno;
        unlink(fresh.c_str());
        if (linked) {
          lock_fd_ = fd;
          return "";
        }
        close(fd);
        if (link_error == EEXIST) continue;
        errno = link_error;
        fd = -1;
      }
    }
    if (fd < 0) return path_ + ": cannot record into the folder: " + strerror(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      return AnotherRecordingIn(path_, lock_);
    }
    // A lock left behind; it is ours if it is still the one under the name.
    struct stat held, named;
    if (fstat(fd, &held) == 0 && lstat(lock_.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      lock_fd_ = fd;
      return "";
    }
    close(fd);
  }
  return path_ + ": cannot record into the folder: its lock keeps changing";
}

std::string ClaimedFolder::Claim() {
  if (mkdir(path_.c_str(), kNewFolderMode) == 0) made_ = true;
  else if (errno != EEXIST) return path_ + ": cannot create the folder: " + strerror(errno);
  std::string error = TakeLock();
  if (error.empty() && FolderHoldsFiles(path_, error))
    error = "the folder " + path_ + " already holds files; record into a new or empty folder";
  return error;
}

void ClaimedFolder::Release() {
  // Unlinked while still locked: a recording that opens it meanwhile finds it
  // locked, and one that comes later makes a new one.
  if (lock_fd_ >= 0) {
    unlink(lock_.c_str());
    close(lock_fd_);
  }
  lock_fd_ = -1;
  if (made_) rmdir(path_.c_str());  // only while empty
  made_ = false;
}

InterruptWatch::InterruptWatch() {
  caught_signal = 0;
  // A signal that the program was started to ignore (nohup, a background job)
  // stays ignored.
  for (int s : WatchedSignals())
    if (signal(s, Catch) == SIG_IGN) signal(s, SIG_IGN);
}

InterruptWatch::~InterruptWatch() {
  for (int s : WatchedSignals())
    if (signal(s, SIG_DFL) == SIG_IGN) signal(s, SIG_IGN);
}

int InterruptWatch::Signal() { return caught_signal; }

void InterruptWatch::Reraise() {
  // What the program printed goes out first, as at any end.
  fflush(stdout);
  int s = caught_signal;
  signal(s, SIG_DFL);
  raise(s);
  _exit(kSignalStatusBase + s);
}

void StopIfInterrupted() {
  if (caught_signal) throw Interrupted{};
}
