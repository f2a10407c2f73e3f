#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <new>

#include "engine/render/Picture.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

std::string PngOf(const Picture& picture) {
    const std::string path = ::testing::TempDir() + "picture.png";
    picture.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

Picture Decode(const std::string& png) {
    return Picture::FromPng({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
}

/// Exit statuses of the decoding child.
enum Outcome { Decoded = 2, OutOfMemory = 3, Refused = 4 };

/// Decodes with 16 MiB of address space to spare.
Outcome DecodeWithLittleMemory(const std::string& png) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(16) << 20);
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
    try {
        Decode(png);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (const std::exception&) {
        return Refused;
    }
    return Decoded;
}

TEST(PictureTest, DamageIsRefusedAndMemoryThatRunsOutIsNotTakenForDamage) {
    // 8192 by 2048 pixels, within what a picture may be, need 64 MiB once decoded and compress to very little.
    const std::string png = PngOf({8192, 2048, std::vector<uint8_t>(std::size_t(8192) * 2048 * 4, 40)});
    EXPECT_EQ(Decode(png).At(100, 100), Decode(png).At(8000, 2000));

    std::string cut = png.substr(0, png.size() / 2);
    EXPECT_THROW(Decode(cut), std::runtime_error);

    // Out of memory ends the game with its own word; a picture said to be damaged would be left out and play go on.
    if (Sanitized) GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
    EXPECT_EXIT(_exit(DecodeWithLittleMemory(png)), testing::ExitedWithCode(OutOfMemory), "");
}

}  // namespace
}  // namespace engine
