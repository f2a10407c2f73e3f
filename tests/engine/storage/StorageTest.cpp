/*
 * Checks what the data folder keeps across runs, killed processes and competing programs: the
 * SQLite save, the lock on the folder and the settings laid over those of the content. The store
 * answers from memory and writes its changes at the end of a frame or on quitting, so a test sets
 * values, runs frames or relaunches, and then looks at the file through a second KeyValueStore or
 * a plain SQLite connection. Another program is played by a connection with an open exclusive
 * transaction, which closing it ends. TookError and TakeErrors remove the errors they report, so
 * later checks see only newer ones.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/math/Random.h"
#include "engine/services/EventJournal.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SettingKeys.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

// Reaches the files of the data folder directly, beside the engine, so that tests can damage, lock
// or compare them byte by byte.
class StorageTest : public test::EngineTest {
protected:
    std::string DataPath(const std::string& name) const { return Options.DataFolder + "/" + name; }
    std::string SavePath() const { return DataPath("save.db"); }

    void WriteData(const std::string& name, const std::string& bytes) const {
        // A test may write before anything else has made the folder.
        std::filesystem::create_directories(Options.DataFolder);
        std::ofstream(DataPath(name), std::ios::binary) << bytes;
    }

    std::string ReadData(const std::string& name) const {
        std::ifstream stream(DataPath(name), std::ios::binary);
        // A file that cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Another program's connection to the save, which has run some SQL.
    auto Connect(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(SavePath().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        // Closing rolls back an open transaction. A result that is kept therefore holds its lock
        // until reset, while one that is dropped at once just runs its SQL.
        return std::unique_ptr<sqlite3, int (*)(sqlite3*)>(database, sqlite3_close);
    }

    // Looked up at each use, so after a Relaunch it gives the store of the new run.
    static KeyValueStore& Store() { return Service<KeyValueStore>(); }

    /// A save that another program holds is waited for, which the game handles: that is a warning that says so, and
    /// no error.
    bool WaitedForTheSave() {
        // The error is ruled out as well, so a save that was treated as broken does not count as
        // one waited for.
        return !TookError("cannot be saved") && std::ranges::any_of(Log::Entries(), [](const LogEntry& entry) {
            return entry.Level == LogLevel::Warning &&
                   entry.Text.find("another program is using the save") != std::string::npos;
        });
    }
};

TEST_F(StorageTest, AFramesWritesReachTheDiskAtItsEndAndOutliveTheRun) {
    // The length is given because the text contains a zero byte: 26 characters, the zero, and two
    // bytes for the accented letter make 29. It tries quoting and embedded zeros in both key and
    // value.
    const std::string awkward("'); DROP TABLE entries; --\0é", 29);
    Store().SetInt("coins", -7);
    Store().SetFloat("volume", 0.1f);
    Store().SetString(awkward, awkward);
    Store().SetInt("gone", 1);
    // A second store on the same file finds nothing yet, as the frame has not ended.
    EXPECT_FALSE(KeyValueStore(SavePath()).HasKey("coins"));

    RunFrames();
    EXPECT_EQ(KeyValueStore(SavePath()).GetInt("coins"), -7);

    // No frame runs between this and the relaunch, so it is quitting that must save the deletion.
    Store().DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Store().GetFloat("volume"), 0.1f);
    EXPECT_EQ(Store().GetString(awkward), awkward);
    EXPECT_FALSE(Store().HasKey("gone"));

    Store().DeleteAll();
    Relaunch();
    EXPECT_FALSE(Store().HasKey("coins"));
}

TEST_F(StorageTest, AValueOfAnotherKindReadsAsTheFallback) {
    Store().SetString("text", "12");
    Store().SetFloat("float", 3);
    Store().SetInt("int", 4);
    // The table has to be on disk before the other program can insert into it.
    RunFrames();
    // 1 << 40 does not fit a 32-bit int. The relaunch that follows makes the store read these
    // rows, which it did not write itself.
    Connect("INSERT INTO entries VALUES ('huge', 1 << 40), ('blob', x'00'), ('null', NULL)");
    Relaunch();

    // The keys exist, but nothing is converted: the text "12" and the float 3 both read as the
    // fallback 9.
    for (const char* key : {"text", "float", "huge", "blob", "null"}) {
        EXPECT_TRUE(Store().HasKey(key)) << key;
        EXPECT_EQ(Store().GetInt(key, 9), 9) << key;
    }
    EXPECT_EQ(Store().GetFloat("int", 9), 9);
    EXPECT_EQ(Store().GetString("int", "none"), "none");
}

TEST_F(StorageTest, EveryDamagedFileIsKeptAsideAndANewSaveBegins) {
    // 500 values of 100 bytes make over 50,000 bytes, enough for the page at 3 * 4096 = 12288 to
    // exist when it is overwritten below.
    for (int i = 0; i < 500; ++i) Store().SetString(std::to_string(i), std::string(100, 'x'));
    Relaunch();
    const std::string whole = ReadData("save.db");
    // Three kinds of damage: no database at all, a file cut in half, and one whose start is intact
    // but with a page of junk inside. The names count up, so the order of the cases matters.
    const std::pair<std::string, std::string> cases[] = {
        {"save.db.damaged", "this is not a database, whatever its name says"},
        {"save.db.damaged-2", whole.substr(0, whole.size() / 2)},
        {"save.db.damaged-3", std::string(whole).replace(3 * 4096, 4096, 4096, '\x55')},
    };

    for (const auto& [aside, bytes] : cases) {
        // The store reads its file at first use, so bytes put here after a relaunch are what
        // HasKey meets.
        WriteData("save.db", bytes);
        EXPECT_FALSE(Store().HasKey("0")) << aside;
        Store().SetString("after", aside);
        Relaunch();
        EXPECT_EQ(KeyValueStore(SavePath()).GetString("after"), aside);
    }
    // Compared after the last case, so a later file set aside over an earlier one would show.
    // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure's output.
    for (const auto& [aside, bytes] : cases) EXPECT_TRUE(ReadData(aside) == bytes) << aside;
}

TEST_F(StorageTest, AFullDiskLosesNothingAndSavingResumes) {
    Store().SetInt("coins", 100);
    RunFrames();

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit is lowered, so it can be raised again without privileges.
    const rlimit full{64 * 1024, normal.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; once ignored, the write
    // fails with an error instead, much as on a full disk.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Both changes belong to one frame, and the 200,000 bytes do not fit in 65,536. The coins must
    // not reach the disk without the purchase they paid for.
    Store().SetInt("coins", 0);
    Store().SetString("purchase", std::string(200'000, 'x'));
    RunFrames(300);
    // Limit and handler belong to the whole process, so both are put back before the checks and
    // the tests that follow.
    setrlimit(RLIMIT_FSIZE, &normal);
    signal(SIGXFSZ, previousHandler);

    // Failing over 300 frames is told once. The run sees its new value while the file still has
    // the old frame.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Store().GetInt("coins"), 0);
    EXPECT_EQ(KeyValueStore(SavePath()).GetInt("coins"), 100);

    RunFrames(300);
    const KeyValueStore saved(SavePath());
    // The fallback of -1 tells a saved 0 from a missing key.
    EXPECT_EQ(saved.GetInt("coins", -1), 0);
    EXPECT_TRUE(saved.HasKey("purchase"));
}

TEST_F(StorageTest, AReadOnlySaveIsStillReadAndQuittingSaysWhatIsLost) {
    Store().SetInt("coins", 100);
    Relaunch();
    // SQLite opens a file with a later write version read-only. Unlike a permission, that also binds the superuser.
    constexpr size_t WriteVersionOffset = 18;
    // The rest of the file is untouched, so it still reads as a sound save with 100 coins.
    const std::string readOnly = ReadData("save.db").replace(WriteVersionOffset, 1, "\x03");
    WriteData("save.db", readOnly);

    Store().SetInt("coins", Store().GetInt("coins") + 1);
    RunFrames();
    EXPECT_TRUE(TookError("cannot be saved"));
    EXPECT_TRUE(Store().IsFailing());
    EXPECT_EQ(Store().GetInt("coins"), 101);

    StopEngine();
    // One key was changed, hence one entry lost.
    EXPECT_TRUE(TookError("could not be saved and is lost (1 entries)"));
    EXPECT_TRUE(ReadData("save.db") == readOnly);
}

TEST_F(StorageTest, ASaveLockedDuringPlayStallsNoFrameAndGetsEveryChangeOnceFree) {
    Store().SetInt("coins", 100);
    RunFrames();
    auto lock = Connect("BEGIN EXCLUSIVE");
    Store().SetInt("coins", 40);
    Store().SetInt("car", 1);

    double slowest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const auto begun = std::chrono::steady_clock::now();
        // Timed one frame at a time, since an average over 300 would hide a single long wait for
        // the lock.
        RunFrames();
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
    EXPECT_LT(slowest, 0.1);
    EXPECT_TRUE(WaitedForTheSave());
    EXPECT_TRUE(Store().IsFailing());

    lock.reset();
    // The store tries again by itself; the test just runs frames until it stops failing, within
    // the given limit.
    EXPECT_TRUE(RunUntil([] { return !Store().IsFailing(); }, 30));
    const KeyValueStore saved(SavePath());
    EXPECT_EQ(saved.GetInt("coins"), 40);
    EXPECT_EQ(saved.GetInt("car"), 1);
}

/// Every entry of the save as another program reads it, one line each.
std::string SavedRows(const std::string& path) {
    std::string rows;
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // quote() shows the kind of a value too, so the number 20 and the text '20' give different
    // lines. The callback captures nothing, as a C function pointer requires, and gets the string
    // through the void pointer; returning 0 asks for the next row.
    sqlite3_exec(
        database, "SELECT key || ' = ' || quote(value) FROM entries ORDER BY key",
        [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) += std::string(values[0] ? values[0] : "") + "\n";
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(database);
    return rows;
}

// A run that used the store without seeing its save may have built on wrong values, such as 0
// coins, so what it writes later must not replace the real ones.
TEST_F(StorageTest, ARunThatUsedTheStoreBeforeItsSaveWasReadNeverWritesIntoIt) {
    // Each way a run may use the store while the save is held, as a component that reads its value at start and
    // writes it back later does.
    struct Case {
        const char* What;
        std::function<void()> Use;
    };
    const Case cases[] = {
        {"a read", [] { EXPECT_EQ(Store().GetInt("coins"), 0); }},
        {"a look for a key", [] { EXPECT_FALSE(Store().HasKey("level")); }},
        {"a write of a new key", [] { Store().SetInt("new", 1); }},
        {"a write of a saved key", [] { Store().SetInt("coins", 20); }},
        {"a deletion", [] { Store().DeleteKey("cycle"); }},
        {"a deletion of all", [] { Store().DeleteAll(); }},
    };
    for (const auto& [what, use] : cases) {
        // The engine stops before its folder is removed, and each case then starts from a save
        // with coins 100 and cycle 7.
        StopEngine();
        std::filesystem::remove_all(Options.DataFolder);
        Relaunch();
        Store().SetInt("coins", 100);
        Store().SetInt("cycle", 7);
        Relaunch();
        const std::string before = SavedRows(SavePath());
        auto lock = Connect("BEGIN EXCLUSIVE");
        // The first use of the store in this run, which finds the save held.
        use();
        EXPECT_TRUE(Store().IsHeld()) << what;
        RunFrames(100);
        EXPECT_TRUE(WaitedForTheSave()) << what;

        lock.reset();
        // The lock is gone, yet reading is refused, because the store has already been used.
        EXPECT_FALSE(Store().TryRead()) << what;
        EXPECT_TRUE(TookError("the run has gone on without it since")) << what;
        // The run goes on as one that is not saved, with what it had, and says so.
        const int had = Store().GetInt("coins");
        // After the read this is 0 + 5, after the write of a saved key 20 + 5; the run keeps
        // counting from what it had.
        Store().SetInt("coins", had + 5);
        // Many frames, to give retries time to come round and wrongly write.
        RunFrames(700);
        EXPECT_TRUE(Store().IsFailing()) << what;
        EXPECT_TRUE(Store().IsDetached()) << what;
        EXPECT_FALSE(Store().IsHeld()) << what;
        EXPECT_EQ(Store().GetInt("coins"), had + 5) << what;
        StopEngine();
        // Compared after the engine has stopped, so what quitting writes would show as well.
        EXPECT_EQ(SavedRows(SavePath()), before) << what;
    }
}

TEST_F(StorageTest, ASaveReadLateIsTheRunsOwnWhenNothingUsedTheStoreBeforeOrItIsEmpty) {
    Store().SetInt("coins", 100);
    Relaunch();
    auto lock = Connect("BEGIN EXCLUSIVE");
    // Trying to read does not count as using the store, so the same call can succeed once the lock
    // is gone.
    EXPECT_FALSE(Store().TryRead());
    EXPECT_TRUE(Store().IsHeld());
    EXPECT_TRUE(WaitedForTheSave());
    lock.reset();
    EXPECT_TRUE(Store().TryRead());
    EXPECT_FALSE(Store().IsFailing());
    EXPECT_EQ(Store().GetInt("coins"), 100);
    Store().SetInt("coins", 150);
    Relaunch();
    EXPECT_EQ(Store().GetInt("coins"), 150);

    // A save with no entries holds nothing to write over, so what the run set goes in.
    Store().DeleteAll();
    Relaunch();
    lock = Connect("BEGIN EXCLUSIVE");
    // A write before the save was read, as in the test above, but accepted here because the file
    // turns out to be empty.
    Store().SetInt("coins", 30);
    RunFrames();
    EXPECT_TRUE(WaitedForTheSave());
    lock.reset();
    EXPECT_TRUE(RunUntil([] { return !Store().IsFailing(); }, 30));
    Relaunch();
    EXPECT_EQ(Store().GetInt("coins"), 30);
}

TEST_F(StorageTest, ARunPlayedWithoutItsSaveLeavesItAsItWas) {
    Store().SetInt("coins", 100);
    Relaunch();
    const std::string before = SavedRows(SavePath());
    auto lock = Connect("BEGIN EXCLUSIVE");
    EXPECT_FALSE(Store().TryRead());
    EXPECT_TRUE(WaitedForTheSave());
    // Gives the save up for the rest of the run: it no longer counts as held, and TryRead keeps
    // refusing after the lock is released.
    Store().Detach();
    EXPECT_FALSE(Store().IsHeld());
    Store().SetInt("coins", 5);
    lock.reset();
    EXPECT_FALSE(Store().TryRead());
    RunFrames(700);
    // A detached run goes on reporting failure, since its changes are not being saved.
    EXPECT_TRUE(Store().IsFailing());
    StopEngine();
    EXPECT_EQ(SavedRows(SavePath()), before);
}

TEST_F(StorageTest, ALaunchWaitsAMomentForAnotherProgramToLetGoOfTheSave) {
    Store().SetInt("coins", 100);
    StopEngine();
    auto lock = Connect("BEGIN EXCLUSIVE");
    // Once started, the thread is the one that touches the lock, and it is joined before the
    // pointer goes out of scope.
    std::thread releaser([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        lock.reset();
    });
    Relaunch();
    // The value can only come from the file, so either the launch or this first read must have
    // waited out the lock.
    EXPECT_EQ(Store().GetInt("coins"), 100);
    releaser.join();
    EXPECT_FALSE(Store().IsFailing());
}

TEST_F(StorageTest, OnlyAnotherProgramsLockMakesTheSaveHeld) {
    // A folder at the save's own path cannot be opened as a database, which is an error and not a
    // lock that will go away.
    std::filesystem::create_directories(SavePath());
    EXPECT_FALSE(Store().TryRead());
    EXPECT_TRUE(TookError("cannot be saved"));
    EXPECT_FALSE(Store().IsHeld());
}

TEST_F(StorageTest, QuittingWaitsAMomentForALockToGo) {
    Store().SetInt("coins", 100);
    RunFrames();
    auto lock = Connect("BEGIN EXCLUSIVE");
    Store().SetInt("coins", 40);
    // The frame meets the lock first, so quitting begins with a change that is still unsaved.
    RunFrames();
    EXPECT_TRUE(WaitedForTheSave());

    std::thread releaser([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        lock.reset();
    });
    StopEngine();
    releaser.join();
    EXPECT_EQ(KeyValueStore(SavePath()).GetInt("coins"), 40);
}

TEST_F(StorageTest, ASaveThatCannotBeWrittenNamesTheFileInTheWay) {
    Store().SetInt("coins", 100);
    Relaunch();
    // Read first: a save that cannot be read at all is left alone, as a save held at launch is.
    EXPECT_EQ(Store().GetInt("coins"), 100);
    // SQLite keeps its rollback journal in a file of this name beside the database, so a folder
    // there makes the write fail while reading still works.
    std::filesystem::create_directory(SavePath() + "-journal");
    Store().SetInt("coins", 200);
    RunFrames();
    EXPECT_TRUE(TookError(SavePath() + "-journal is a folder, not a file (disk I/O error)"));
    std::filesystem::remove(SavePath() + "-journal");  // so that quitting saves what changed
}

// At 600 bytes a value, a frame fills about 24,000 bytes, several pages of the database, so a
// half-written frame would mix payloads.
constexpr int KeysPerFrame = 40;

// Begins with the frame's number, so a value left from another frame is told apart.
std::string FramePayload(int frame) {
    return std::to_string(frame) + std::string(600, '.');
}

/// Reports each frame down the pipe once it is committed.
[[noreturn]] void SaveForEver(const std::string& path, int pipe) {
    KeyValueStore store(path);
    // Continues after the last saved frame; a new save gives 0, so the first frame is 1.
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.SetInt("frame", frame);
        for (int key = 0; key < KeysPerFrame; ++key) store.SetString(std::to_string(key), FramePayload(frame));
        // The report follows the commit, so a number in the pipe stands for a frame that must be
        // on disk. _exit skips the exit handlers that the child copied from the test process.
        if (!store.Commit() || write(pipe, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesAWholeFrame) {
    // The fixed seed gives the same delays on each run of the test.
    Random random(5);
    for (int round = 0; round < 30; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Does not return, so the child never goes on into the parent's code.
        if (child == 0) SaveForEver(SavePath(), ends[1]);
        // While the parent kept a writing end open, the draining loop below would never see the
        // end of the pipe.
        close(ends[1]);

        int reported = 0;
        // Waits for a first commit, so the kill falls among saves and not in the child's start.
        ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
        // Up to 8 milliseconds, so that over the rounds the kill lands at different points of a
        // commit.
        usleep(static_cast<useconds_t>(random.Range(0, 8000)));
        kill(child, SIGKILL);
        // With the child gone, the pipe is read to its end; a read of nothing leaves the last
        // frame's number in the variable.
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);

        const KeyValueStore store(SavePath());
        const int frame = store.GetInt("frame");
        // The kill may fall between a commit and its report: after a last report of 12, the save
        // may hold 12 or 13, but nothing older and no mixture.
        ASSERT_THAT(frame, ::testing::AnyOf(reported, reported + 1));
        for (int key = 0; key < KeysPerFrame; ++key)
            ASSERT_EQ(store.GetString(std::to_string(key)), FramePayload(frame));
    }
}

TEST_F(StorageTest, TheFolderItselfIsLockedSoNothingInItLetsASecondCopyIn) {
    const DataFolderLock first(Options.DataFolder);
    // The names stand for changes inside the folder: none, a file called lock, a folder called
    // lock, and a save. The lock must depend on none of them.
    for (const char* change : {"", "lock", "lock/", "save.db"}) {
        std::filesystem::remove_all(DataPath("lock"));
        if (std::string_view(change).ends_with('/'))
            std::filesystem::create_directory(DataPath("lock"));
        else if (*change)
            WriteData(change, "");
        EXPECT_THROW(DataFolderLock second(Options.DataFolder), DataFolderInUse) << change;
        // The same folder with a trailing slash must not pass for another one.
        EXPECT_THROW(DataFolderLock second(Options.DataFolder + "/"), DataFolderInUse) << change;
    }
    WriteData("file", "");
    // A path that is not a folder gives a different exception, so it is not mistaken for a second
    // copy running.
    EXPECT_THROW(DataFolderLock unusable(DataPath("file")), DataFolderUnavailable);
}

TEST_F(StorageTest, AFileOfTheFolderReachedThroughALinkFromAnotherFolderIsLockedToo) {
    Store().SetInt("coins", 100);
    RunFrames();
    const DataFolderLock first(Options.DataFolder);
    // Written now so that there is a journal to link to.
    EventJournal::Write("launch");
    const std::string other = Options.DataFolder + "-other";
    using MakeLink = void (*)(const std::filesystem::path&, const std::filesystem::path&);
    // A symbolic link can be resolved to its target's path, a hard link cannot, so the second
    // needs the file itself to be recognised. The cast picks one overload of each function.
    for (const MakeLink makeLink :
         {MakeLink(std::filesystem::create_symlink), MakeLink(std::filesystem::create_hard_link)}) {
        std::filesystem::remove_all(other);
        std::filesystem::create_directory(other);
        makeLink(SavePath(), other + "/save.db");
        EXPECT_THROW(DataFolderLock second(other), DataFolderInUse);

        // A folder with a save of its own runs, but the journal that it shares is not written through the link.
        std::filesystem::remove(other + "/save.db");
        makeLink(DataPath(EventJournal::FileName), other + "/" + EventJournal::FileName);
        const DataFolderLock second(other);
        // Hold answers with the reason for a refusal, or with an empty string when the file may be
        // used.
        EXPECT_THAT(DataFolderLock::Hold(other + "/" + EventJournal::FileName), ::testing::HasSubstr("another copy"));
        EXPECT_EQ(DataFolderLock::Hold(other + "/save.db"), "");
        // Refusing the linked name must not cost the first folder its own journal.
        EXPECT_EQ(DataFolderLock::Hold(DataPath(EventJournal::FileName)), "");
    }
    std::filesystem::remove_all(other);
    EXPECT_EQ(KeyValueStore(SavePath()).GetInt("coins"), 100);
}

TEST_F(StorageTest, NothingIsWrittenWhileTheLockedFolderIsNotTheOneAtItsPath) {
    const std::string moved = Options.DataFolder + "-moved";
    Store().SetInt("coins", 100);
    RunFrames();
    {
        // The lock stays with the folder it was taken on, so after the rename the path names a
        // folder that is not locked.
        const DataFolderLock lock(Options.DataFolder);
        // Another copy that finds the path free makes a folder of its own there, beside which this one's journal
        // would otherwise be made.
        std::filesystem::rename(Options.DataFolder, moved);
        std::filesystem::create_directory(Options.DataFolder);
        Store().SetInt("coins", 40);
        RunFrames(100);
        // Nor the journal that lies beside the save.
        EventJournal::Write("launch");
        EXPECT_TRUE(TookError("was moved or replaced while the game ran"));
        EXPECT_TRUE(Store().IsFailing());
        // Neither a save nor a journal was made in the folder that took the path.
        EXPECT_TRUE(std::filesystem::is_empty(Options.DataFolder));

        // The original folder comes back to its path, and the change made meanwhile is then saved
        // without being set again.
        std::filesystem::remove(Options.DataFolder);
        std::filesystem::rename(moved, Options.DataFolder);
        EXPECT_TRUE(RunUntil([] { return !Store().IsFailing(); }, 30));
    }
    EXPECT_EQ(KeyValueStore(SavePath()).GetInt("coins"), 40);
}

TEST_F(StorageTest, SettingsOfTheDataFolderLieOverThoseOfTheContent) {
    WriteContent("settings.yaml", "probe: {sites: [a, b], key: first, wait: 2.5, on: true, id: x}");
    // Names missing here, such as wait and on, show through from the content, while a list
    // replaces the one beneath it whole.
    WriteData("settings.yaml", "probe:\n  sites: [c]\n  key: second\n  id:\n  late: soon\n");
    const Settings& settings = Service<Settings>();

    EXPECT_THAT(settings.List("probe.sites"), ElementsAre("c"));
    EXPECT_EQ(settings.Section("probe").at("key"), "second");
    EXPECT_EQ(settings.Number("probe.wait"), 2.5f);
    EXPECT_TRUE(settings.Flag("probe.on"));
    // The key is present without a value, so it reads as empty text and not as the fallback, which
    // is for absent keys.
    EXPECT_EQ(settings.Text("probe.id", "fallback"), "");
    EXPECT_EQ(settings.Text("probe.absent", "fallback"), "fallback");
    EXPECT_EQ(settings.Number("probe.late", 3), 3);
    EXPECT_TRUE(TookError("settings.yaml:5: probe.late must be a number"));
}

TEST_F(StorageTest, EachBadValueOfTheGamesSettingsIsToldWhenTheFilesAreReadAndTheValueBeneathStands) {
    using namespace engine::settings;
    const std::string content =
        "language: en\nnetwork: {time_timeout: 10, probe_sites: [a]}\n"
        "adverts: {enabled: true, card: services/advert_card, rewarded_seconds: 3}\n"
        "remote_config: {inter_cd: 180}\n";
    struct Case {
        std::string Content;  ///< the content's file, when not the sound one; the shipped one lies beneath it
        std::string Data;     ///< the data folder's
        std::string Error;
        std::function<bool(const Settings&)> Stands;
    };
    // Builds a check that the setting still has the sound value from beneath, 3 in the cases
    // below.
    const auto rewarded = [](float seconds) {
        return [seconds](const Settings& settings) { return settings.Read(RewardedSeconds) == seconds; };
    };
    const auto card = [](const Settings& settings) { return settings.Read(AdvertCard) == "services/advert_card"; };
    const auto english = [](const Settings& settings) { return settings.Read(Language) == "en"; };
    // An empty first text means that the sound content is used. Where the content itself is bad,
    // as with .nan, the value comes from the shipped file beneath it.
    const Case cases[] = {
        {"", "adverts: {rewarded_seconds: .inf}",
         "settings.yaml:1: adverts.rewarded_seconds must be a number from 0 to 60; the value of", rewarded(3)},
        {"", "adverts: {rewarded_seconds: 61}", "adverts.rewarded_seconds must be a number from 0 to 60", rewarded(3)},
        {"adverts: {rewarded_seconds: .nan}", "",
         "content/settings.yaml:1: adverts.rewarded_seconds must be a number from 0 to 60; the value of", rewarded(3)},
        {"", "adverts:\n  card: [services/advert_card]", "settings.yaml:2: adverts.card must be a single text", card},
        {"", "adverts: {card: {a: b}}", "settings.yaml:1: adverts.card must be a single text", card},
        {"", "adverts: {card: nowhere/card}", "adverts.card must name a file of the content", card},
        {"", "adverts: {card: plain}", "adverts.card must name an advert card", card},
        {"", "adverts: {banner: plain}", "adverts.banner must name an advert card", card},
        {"", "language: xx", "settings.yaml:1: language must be a language of the game", english},
        {"", "language: ../strings/en", "language must be a language of the game", english},
        {"language: [en, de]", "", "language must be a single text", english},
        {"", "adverts: {enabled: maybe}", "adverts.enabled must be true or false",
         [](const Settings& settings) { return settings.Read(AdvertsEnabled); }},
        {"", "remote_config: {inter_cd: 1.5}", "remote_config.inter_cd must be a whole number from 0 to 86400",
         [](const Settings& settings) { return settings.Text("remote_config.inter_cd") == "180"; }},
        {"", "network: {probe_sites: {a: b}}", "network.probe_sites must be a list of texts",
         [](const Settings& settings) { return settings.Read(ProbeSites) == std::vector<std::string>{"a"}; }},
        {"", "network: {time_timeout: 0}", "network.time_timeout must be a number from 0.1 to 60",
         [](const Settings& settings) { return settings.Read(TimeTimeout) == 10; }},
    };
    // A content file that exists but is no advert card, so "plain" fails for another reason than
    // "nowhere/card".
    WriteContent("plain.yaml", "name: Plain");
    for (const auto& [ownContent, data, error, stands] : cases) {
        WriteContent("settings.yaml", ownContent.empty() ? content : ownContent);
        WriteData("settings.yaml", data);
        // Constructing it reads and checks the files, so the error is there before a setting is
        // asked for.
        const Settings settings;
        EXPECT_TRUE(TookError(error)) << ownContent << data;
        // The check has dropped what is bad, so nothing is left for a reader to find.
        EXPECT_TRUE(stands(settings)) << ownContent << data;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << ownContent << data;
    }

    // A name that nothing reads is told of once, at its outermost, and kept for the content check.
    WriteContent("settings.yaml", content);
    WriteData("settings.yaml", "adverts: {rewarded_secs: 4}\nnetwrok: {time_timeout: 1}\nlanguage: en");
    const Settings settings;
    // adverts is a known section, so the unknown key in it is named; netwrok is unknown itself, so
    // its time_timeout is not listed too.
    EXPECT_THAT(settings.Undeclared(),
                ElementsAre(EndsWith("settings.yaml:1: adverts.rewarded_secs"), EndsWith("settings.yaml:2: netwrok")));
    EXPECT_TRUE(Logged("settings.yaml:1: no part of the game reads the setting adverts.rewarded_secs"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StorageTest, AMalformedSettingsFileIsReportedAndLeftOutWhole) {
    WriteContent("settings.yaml", "key: first");
    for (const char* fault : {"list: [{a: b}]", "loop: &self {again: *self}", "a: b: c"}) {
        WriteData("settings.yaml", std::string("key: second\n") + fault);
        // The key on the first line is sound, but a file with a malformed second line gives none
        // of its values.
        EXPECT_EQ(Settings().Text("key"), "first") << fault;
        EXPECT_TRUE(TookError("settings.yaml:2:")) << fault;
    }
}

TEST_F(StorageTest, AFileOfTheDataFolderThatIsAPipeIsLeftAloneRatherThanWaitedOn) {
    WriteContent("settings.yaml", "key: first");
    // Opening a pipe to read blocks until something opens it to write, so without a check of the
    // file's kind this test would hang.
    ASSERT_EQ(mkfifo(DataPath("settings.yaml").c_str(), 0600), 0);
    EXPECT_EQ(Settings().Text("key"), "first");
    EXPECT_TRUE(TookError("settings.yaml: not a plain file, so its settings are left out"));

    ASSERT_EQ(mkfifo(DataPath("events.jsonl").c_str(), 0600), 0);
    // Returning at all is the check: opening the journal's pipe to write would wait for a reader.
    EventJournal::Write("launch");
}

TEST_F(StorageTest, AHostileSettingsFileFallsBackToTheContentsValuesAndNamesTheKey) {
    // Nine levels of nine aliases each: a tree of 9^9 values if every copy were made.
    std::string bomb = "a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level <= 9; ++level) {
        const std::string below = fmt::format("*a{}", level - 1);
        // Level 1 becomes "a1: &a1 [*a0, *a0, ...]" with nine aliases, and later levels refer to
        // the one before.
        bomb += fmt::format("a{}: &a{} [{}]\n", level, level, fmt::join(std::vector(9, below), ", "));
    }
    WriteContent("settings.yaml", "wait: 2\non: true\nname: first\nsites: [a]");
    struct Case {
        std::string Text;
        std::string Error;
    };
    const Case cases[] = {
        {bomb + "wait: 5", "settings.yaml:"},
        {"name: second\nwait: .nan", "settings.yaml:2: wait must be a number from 0.1 to 10"},
        {"name: second\nwait: .inf", "settings.yaml:2: wait must be a number from 0.1 to 10"},
        {"name: second\nwait: -1", "settings.yaml:2: wait must be a number from 0.1 to 10"},
        {"name: second\nwait: 1e300", "settings.yaml:2: wait must be a number from 0.1 to 10"},
        {"name: second\nwait: [1, 2]", "settings.yaml:2: wait must be a number from 0.1 to 10"},
        {"name: second\non: maybe", "settings.yaml:2: on must be true or false"},
        {"name: second\nwait: {deeper: 1}", "settings.yaml:2: wait must be a number from 0.1 to 10"},
    };
    for (const auto& [text, error] : cases) {
        WriteData("settings.yaml", text);
        const auto started = std::chrono::steady_clock::now();
        const Settings settings;
        // In the cases with a bad wait the content's 2 is found, not the fallback 7, which would
        // mean that the key was lost altogether.
        EXPECT_EQ(settings.Number("wait", 7, {.Least = 0.1f, .Most = 10}), 2) << text;
        EXPECT_TRUE(settings.Flag("on")) << text;
        // A bad value costs only itself; a file that cannot be read is left out whole.
        EXPECT_EQ(settings.Text("name"), text.starts_with("name:") ? "second" : "first") << text;
        // Writing out the aliases in full would take far longer than this, so the bound shows that
        // they are not expanded.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << text;
        EXPECT_TRUE(error.empty() || TookError(error)) << text;
    }
    WriteContent("settings.yaml", "wait: 2\non: true\nname: first\nsites: [a]\nnet: {wait: 3}");
    // The three names have the wrong shape: a list for a text, names for a list, and a list for a
    // section. The values beneath still stand.
    WriteData("settings.yaml", "name: [second, third]\nsites: {b: c}\nnet: [x]");
    const Settings settings;
    EXPECT_EQ(settings.Text("name"), "first");
    EXPECT_THAT(settings.List("sites"), ElementsAre("a"));
    EXPECT_EQ(settings.Number("net.wait"), 3);
    EXPECT_TRUE(TookError("settings.yaml:1: name must be a single text"));
    EXPECT_TRUE(TookError("settings.yaml:2: sites must be a list of texts"));
    EXPECT_TRUE(TookError("settings.yaml:3: net must be names with values"));

    WriteData("settings.yaml", "wait: 0.1");
    // 0.1f is slightly greater than 0.1 as a double, so the value counts as within range only when
    // compared at float precision.
    EXPECT_EQ(Settings().Number("wait", 7, {.Least = 0.1f, .Most = 10}), 0.1f) << "the ends are in the range";
}

}  // namespace
}  // namespace engine
