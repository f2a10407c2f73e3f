/*
 * Uploads logs to a loopback server in place of the document store and checks the requests it
 * receives, the messages logged, and the file saved on the device. Uploads take turns between
 * background work and frames, so the tests call Settle before they look at a result. The settings
 * for the address, credential and timeout are written before the upload that is to use them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Background.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Settings.h"
#include "services/log_upload/DocumentStoreHelper.h"
#include "services/log_upload/DocumentStoreLogsSender.h"
#include "services/log_upload/InGameLogViewer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using namespace Tavrolin::Scripts::HelpfulScripts::Utils;
using test::LoopbackServer;
using testing::HasSubstr;

class LogUploadTest : public test::EngineTest {
protected:
    // Claims the error lines that the sender itself logs. This body runs before the base
    // destructor, which would otherwise turn each of them into a failure.
    ~LogUploadTest() override { TookError("[DocumentStoreLogsSender]: Note = "); }

    static void Use(const LoopbackServer& server) { Service<Settings>().Set("document_store.address", server.Url()); }

    // One upload needs several rounds, because a background result is handled in a frame, and that
    // frame may start the next queued upload.
    void Settle(int frames = 20) {
        for (int frame = 0; frame < frames; ++frame) {
            WaitForBackgroundWork();
            RunFrames();
        }
    }

    static nlohmann::json BodyOf(const std::string& request) {
        // The text starts at the blank line that ends the head. The parser skips those line breaks
        // as white space.
        return nlohmann::json::parse(request.substr(request.find("\r\n\r\n")));
    }

    LoopbackServer Store{LoopbackServer::Http(200, R"({"fileName": "n", "fileId": "7", "folderName": "Logs"})")};
};

TEST_F(LogUploadTest, TheViewerUploadsAndSavesTheLogWithoutItsCredential) {
    Use(Store);
    Service<Settings>().Set("document_store.credential", "s3cret");
    // Empties the log so that the uploaded text starts with the warning below.
    Log::Clear();
    Log::Warning("low \"fuel\"");
    Make<InGameLogViewer>()->SaveLogsToDevice();
    Settle();

    ASSERT_EQ(Store.Requests().size(), 1u);
    EXPECT_THAT(Store.Requests()[0], HasSubstr("Authorization: Bearer s3cret"));
    const nlohmann::json body = BodyOf(Store.Requests()[0]);
    EXPECT_EQ(body["fileName"],
              "2030-01-01T12:00:00 | Linux | " + Engine::Version() + ": User ID = games.hairpin InGameLogViewer Logs");
    EXPECT_THAT(body["fileData"], testing::StartsWith("Warning\nlow \"fuel\"\n\nLog\nSaving logs to "));
    EXPECT_TRUE(Logged("Text file created with name n and id 7, at folder Logs."));
    // The credential belongs in the request header alone. In the log it would be uploaded and
    // saved with the rest.
    EXPECT_FALSE(Logged("s3cret"));

    std::string firstLine;
    std::getline(std::ifstream(Options.DataFolder + "/logs.txt"), firstLine);
    EXPECT_EQ(firstLine, "Warning");
}

TEST_F(LogUploadTest, TheLogIsNotSavedIntoAFolderThatTookThePlaceOfTheLockedOne) {
    const std::string moved = Options.DataFolder + "-moved";
    const DataFolderLock lock(Options.DataFolder);
    // The lock stays with the folder that was moved, while a new folder takes over its path.
    // Comparing paths would notice nothing, so the save must check the folder itself.
    std::filesystem::rename(Options.DataFolder, moved);
    std::filesystem::create_directory(Options.DataFolder);
    Make<InGameLogViewer>()->SaveLogsToDevice();
    EXPECT_TRUE(TookError("was moved or replaced while the game ran"));
    EXPECT_TRUE(std::filesystem::is_empty(Options.DataFolder));
    std::filesystem::remove(Options.DataFolder);
    std::filesystem::rename(moved, Options.DataFolder);
}

TEST_F(LogUploadTest, AnIdIsSentOnceAndForcedUploadsDoNotFreeTheQueue) {
    Use(Store);
    DocumentStoreLogsSender::SendLogs("forced", "A", true);
    DocumentStoreLogsSender::SendLogs("forced", "", true);
    // A was already sent by force and the second B repeats the first, so both are dropped. Empty
    // ids are not compared, so B and both empty ones remain: with the two forced uploads that
    // makes five requests.
    for (const char* id : {"A", "B", "B", "", ""}) DocumentStoreLogsSender::SendLogs("queued", id, false);
    DocumentStoreHelper::ResponseCallback({}, 999);

    Settle(2);
    WaitForBackgroundWork();
    EXPECT_EQ(Store.Requests().size(), 3u) << "both forced ones, and only the first of the queue";
    Settle();
    EXPECT_EQ(Store.Requests().size(), 5u);
}

TEST_F(LogUploadTest, AFailingServerDoesNotBlockLaterUploads) {
    // Keeps the wait for the silent server short.
    Service<Settings>().Set("document_store.timeout", "0.2");
    DocumentStoreLogsSender::SendLogs("without an address", "", false);
    Settle();
    EXPECT_TRUE(Logged("Upload failed: no address is set"));

    // The three failures are no answer at all, an error status, and a good status whose body is
    // not JSON. The log is cleared in each round so that an earlier message cannot satisfy the
    // check.
    for (const auto& behaviour :
         {LoopbackServer::Silent(), LoopbackServer::Http(500), LoopbackServer::Http(200, "<")}) {
        const LoopbackServer broken(behaviour);
        Use(broken);
        Log::Clear();
        DocumentStoreLogsSender::SendLogs("lost", "", false);
        Settle();
        EXPECT_TRUE(Logged("Upload failed"));
    }

    Service<Settings>().Set("document_store.timeout", "10");
    Use(Store);
    DocumentStoreLogsSender::SendLogs("found", "", false);
    Settle();
    // One request means that the lost uploads neither block the queue nor are sent again.
    EXPECT_EQ(Store.Requests().size(), 1u);
}

}  // namespace
