// Files named from outside are read only when they are regular files of a bounded size: a pipe or a
// device would block the start for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileText.h"

namespace {

namespace fs = std::filesystem;

TEST(FileText, ReadsOnlyBoundedRegularFiles) {
    const fs::path dir = fs::temp_directory_path() / ("filetext-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "small.txt") << "0.5 move 0 1\n";
    std::ofstream(dir / "big.txt") << std::string(2000, 'x');
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);

    struct Case {
        fs::path file;
        const char* why;  // nullptr: read
    } cases[] = {
        {dir / "small.txt", nullptr},
        {dir / "pipe", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir, "not a regular file"},
        {dir / "big.txt", "larger than 1000 bytes"},
        {dir / "missing.txt", "No such file"},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto text = engine::FileText::Read(c.file, why, 1000);
        if (!c.why) {
            EXPECT_EQ(text, std::optional<std::string>("0.5 move 0 1\n"));
        } else {
            EXPECT_FALSE(text) << c.file;
            EXPECT_NE(why.find(c.why), std::string::npos) << c.file << ": " << why;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
