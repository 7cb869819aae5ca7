// Signals that ask the program to stop, at any moment, end it cleanly: settings written, exit code 0. A
// closed stdout (the reader of --trace went away) is a quiet end too.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// The real program, its stdout on a pipe we read, its stderr in a file, its settings in `dir`.
class Running {
public:
    Running(const std::vector<std::string>& args, const TempDir& dir) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        std::vector<std::string> words{HOUSEWORK_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables{"XDG_CONFIG_HOME=" + dir.file("config")};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) variables.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, dir.file("stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, HOUSEWORK_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        out_ = ::fdopen(pipeEnds[0], "r");
    }
    ~Running() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        closeOutput();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    bool started() const { return pid_ > 0 && out_; }
    std::string readLine() {
        char line[4096];
        return out_ && std::fgets(line, sizeof line, out_) ? line : "";
    }
    void closeOutput() {
        if (out_) std::fclose(out_);
        out_ = nullptr;
    }
    void signal(int number) const { ::kill(pid_, number); }
    // "exit N" or "killed by signal N".
    std::string wait() {
        int status = 0;
        if (::waitpid(pid_, &status, 0) != pid_) return "lost";
        pid_ = -1;
        if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

bool settingsWritten(const TempDir& dir) {
    return std::filesystem::is_regular_file(dir.file("config") + "/housework/settings");
}

constexpr const char* kReplay =
    "housework-replay 1 version=0.1.0 size=320x200 platform=linux lang=en\n60 1.000 back\n";

TEST(SignalTest, HangUpTerminateAndInterruptWhileAReplayLoadsEndCleanly) {
    for (const int number : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(number));
        TempDir dir;
        // A named pipe holds the program in the middle of reading its replay for as long as we like.
        const std::string replay = dir.file("run.replay");
        ASSERT_EQ(mkfifo(replay.c_str(), 0600), 0);
        Running run({"--headless", "--replay", replay}, dir);
        ASSERT_TRUE(run.started());
        const int writer = ::open(replay.c_str(), O_WRONLY);  // returns once the program has it open
        ASSERT_GE(writer, 0);
        run.signal(number);
        ASSERT_EQ(::write(writer, kReplay, std::strlen(kReplay)), static_cast<ssize_t>(std::strlen(kReplay)));
        ::close(writer);
        EXPECT_EQ(run.wait(), "exit 0") << readAll(dir.file("stderr.txt"));
        EXPECT_TRUE(settingsWritten(dir));
    }
}

TEST(SignalTest, HangUpAndTerminateWhilePlayingEndCleanly) {
    for (const int number : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(strsignal(number));
        TempDir dir;
        Running run({"--headless", "--trace", "--size", "320x200"}, dir);
        ASSERT_TRUE(run.started());
        ASSERT_NE(run.readLine(), "");  // the game is running
        run.signal(number);
        EXPECT_EQ(run.wait(), "exit 0") << readAll(dir.file("stderr.txt"));
        EXPECT_TRUE(settingsWritten(dir));
    }
}

TEST(SignalTest, AReaderOfTheTraceGoingAwayIsAQuietEnd) {
    TempDir dir;
    // As in: housework --autoplay --trace | head -1 (the bot goes on changing scenes, so more lines follow).
    Running run({"--headless", "--autoplay", "--trace", "--size", "320x200"}, dir);
    ASSERT_TRUE(run.started());
    ASSERT_NE(run.readLine(), "");
    run.closeOutput();
    EXPECT_EQ(run.wait(), "exit 0") << readAll(dir.file("stderr.txt"));
    EXPECT_TRUE(settingsWritten(dir));
}

}  // namespace
