// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target over the files given, or over every file in the folders given, once
// each: the committed corpus becomes a plain test in builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
std::size_t g_runs = 0;

void runFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++g_runs;
}
}  // namespace

int main(int argc, char** argv)
{
    for (int n = 1; n < argc; ++n) {
        const std::filesystem::path path(argv[n]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                    runFile(entry.path());
        } else {
            runFile(path);
        }
    }
    std::printf("replayed %zu inputs\n", g_runs);
    return g_runs > 0 ? 0 : 1;
}
