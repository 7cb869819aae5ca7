#pragma once
// What the desktop tests need of a run of the real program: its output and the files it left.
//
// runProgram runs the real program (HOUSEWORK_BINARY) with shell words `args`, with a settings directory of
// its own
// (`dir`/`settings`, as XDG_CONFIG_HOME), capturing its exit code, stdout and stderr.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/TempDir.h"

struct ProgramRun {
    int code = -1;
    std::string out;
    std::string err;
};

inline ProgramRun runProgram(const std::string& args, const TempDir& dir,
                             const std::string& settings = "config") {
    const std::string errFile = dir.file(settings + "-stderr.txt");
    const std::string command = "XDG_CONFIG_HOME=" + dir.file(settings) + " " +
                                std::string(HOUSEWORK_BINARY) + " " + args + " 2>" + errFile;
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

// A whole file as bytes (empty when it cannot be read).
inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The PNG files of a folder (a storyboard), by file name, with their bytes.
inline std::map<std::string, std::string> picturesIn(const std::string& dir) {
    std::map<std::string, std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".png")
            pictures[entry.path().filename().string()] = readAll(entry.path());
    }
    return pictures;
}
