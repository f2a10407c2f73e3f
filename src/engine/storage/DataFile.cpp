/*
 * Finds its path under the data folder once, then opens and closes the file anew for each write.
 * Both writers return early without a folder and ask `Trouble` before they touch the file.
 */
#include "engine/storage/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/runtime/Engine.h"
#include "engine/storage/DataFolderLock.h"

namespace engine {

DataFile::DataFile(std::string_view name) : _folder(Engine::Options().DataFolder) {
    if (!_folder.empty()) _path = (std::filesystem::path(_folder) / name).string();
}

// The folder is checked first because `Hold` may create the file. A missing file passes, as the
// write makes it.
std::string DataFile::Trouble() const {
    if (std::string trouble = DataFolderLock::Trouble(_folder); !trouble.empty()) return trouble;
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(_path, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
        return "it is not a plain file";
    // Another copy may reach the same file through a link from its own folder.
    return DataFolderLock::Hold(_path);
}

std::string DataFile::Append(std::string_view text, std::uintmax_t mostBytes) const {
    if (_path.empty()) return {};
    if (std::string trouble = Trouble(); !trouble.empty()) return trouble;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // With a limit of 262144, a file of 262000 bytes and a text of 200 would reach 262200, so the
    // file is renamed and the text starts a new one.
    if (!error && size + text.size() > mostBytes) std::filesystem::rename(_path, _path + ".old", error);
    // Flushing before the test also catches a write that fails after opening, as on a full disk.
    if (!(std::ofstream(_path, std::ios::app) << text << std::flush)) return "it cannot be opened for writing";
    return {};
}

std::string DataFile::Replace(std::string_view text) const {
    if (_path.empty()) return {};
    if (std::string trouble = Trouble(); !trouble.empty()) return trouble;
    // Opening empties the file, so every refusal has to come before this.
    if (!(std::ofstream(_path, std::ios::trunc) << text << std::flush)) return "it cannot be opened for writing";
    return {};
}

}  // namespace engine
