// Preloaded into the game by the kill tests, to stop it with SIGKILL at a chosen commit of its save: a kill between any
// two commits, and one inside each commit, lands every time, however fast the machine plays.
//
// The save keeps a rollback journal beside it, and a transaction is committed when the journal is deleted. So the
// deletions of save.db-journal count the commits (a write rolled back deletes it too, and a kill there must find the
// save as it was). Set in the environment:
//   HAIRPIN_COMMITS_LOG          a file that gets a line for each commit
//   HAIRPIN_KILL_AFTER_COMMIT    N: the process dies as soon as the Nth commit is on disk
//   HAIRPIN_KILL_BEFORE_COMMIT   N: it dies just before the Nth commit, its journal still beside the save

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Journal = "save.db-journal";

bool IsJournal(const char* path) {
    const std::string_view name(path);
    const size_t slash = name.rfind('/');
    return (slash == std::string_view::npos ? name : name.substr(slash + 1)) == Journal;
}

/// The number in the variable, or 0 when it is unset.
long Wanted(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::strtol(value, nullptr, 10) : 0;
}

void Log(long commit) {
    const char* path = std::getenv("HAIRPIN_COMMITS_LOG");
    if (!path) return;
    const int file = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return;
    const std::string line = std::to_string(commit) + "\n";
    [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    close(file);
}

long commits = 0;

}  // namespace

extern "C" int unlink(const char* path) {
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    if (!IsJournal(path)) return next(path);

    if (commits + 1 == Wanted("HAIRPIN_KILL_BEFORE_COMMIT")) raise(SIGKILL);
    const int result = next(path);
    if (result != 0) return result;
    Log(++commits);
    if (commits == Wanted("HAIRPIN_KILL_AFTER_COMMIT")) raise(SIGKILL);
    return result;
}
