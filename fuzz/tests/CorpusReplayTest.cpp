#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzEntries.h"

namespace qvfuzz {

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

// Every seed and every input that once broke a reader goes through the entry of its target again,
// so that a fault once found stays found.
class CorpusReplayTest : public ::testing::TestWithParam<Target> {};

std::vector<std::filesystem::path> CorpusOf(const Target& target) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QV_FUZZ_CORPUS) / target.name)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST_P(CorpusReplayTest, OnlyTheProjectsOwnErrorsEscapeNoInput) {
    const Target& target = GetParam();
    const auto files = CorpusOf(target);
    EXPECT_FALSE(files.empty()) << "no seeds for " << target.name;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            target.run(input);
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.filename().string() << ": " << error.what();
        }
    }
}

// Each input starts from an empty data folder: the copies earlier inputs kept aside are gone, so the
// thousandth input costs what the first did.
TEST(FuzzStateTest, EachInputStartsFromAnEmptyDataFolder) {
    const std::filesystem::path folder = FreshState();
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.name);
        for (int run = 0; run < 3; ++run) target.run("{");
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt") != std::string::npos) copies.push_back(name);
        }
        EXPECT_LE(copies.size(), 1u) << copies.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplayTest, ::testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qvfuzz
