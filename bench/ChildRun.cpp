/*
 * Runs a program as a child process and measures the run. The child gets a copy of this process's
 * environment with the given entries laid over it, and its output goes to a file. The clock runs
 * from just before the spawn until the wait returns, and the memory peak comes from the resource
 * usage that the same wait delivers.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace rovezizi::bench {
namespace {

std::string nameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// This process's environment with `changes` laid over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool replaced = false;
        for (const std::string& change : changes) {
            replaced = replaced || nameOf(change) == nameOf(*entry);
        }
        if (!replaced) entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), changes.begin(), changes.end());
    return entries;
}

// The pointers lead into `texts`, which must outlive them unchanged; the null at the end tells
// posix_spawn where the array stops.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
              const std::string& outputFile, ChildCost& cost, std::string& problem) {
    std::vector<std::string> arguments = argv;
    std::vector<std::string> entries = environmentWith(environment);
    std::vector<char*> argumentPointers = pointersTo(arguments);
    std::vector<char*> entryPointers = pointersTo(entries);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must come after the open, so that standard error joins the file already on descriptor 1.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr,
                                    argumentPointers.data(), entryPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // posix_spawn returns its error number, so `errno` is not consulted here.
        problem = "cannot start " + arguments[0] + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait while the child still runs; only other errors end it.
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            problem = "cannot wait for " + arguments[0] + ": " + std::strerror(errno);
            return false;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    cost.seconds = std::chrono::duration<double>(end - start).count();
    cost.peakKiB = usage.ru_maxrss;
    // A child ended by a signal has no exit status and gives -1.
    cost.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

}  // namespace rovezizi::bench
