#pragma once
// The save file's check in the background: on a connection of its own, in a worker thread, it runs
// SQLite's quick_check over the committed state of the file and, when the file passes, copies that state
// with SQLite's online backup to the backup file (through a temporary file renamed over it, so the backup
// is always a whole good save). The game goes on writing meanwhile; a failed check leaves the backup alone.
#include <atomic>
#include <string>
#include <thread>

namespace lw {

class SaveCheck {
  public:
    enum class Result { Idle, Running, Passed, Failed };

    SaveCheck() = default;
    ~SaveCheck() { Wait(); }
    SaveCheck(const SaveCheck&) = delete;
    SaveCheck& operator=(const SaveCheck&) = delete;

    // Starts a check unless one is running.
    void Start(const std::string& file, const std::string& backup);
    // The outcome of the last check; Passed and Failed are reported once, then it reads Idle.
    Result Poll();
    // What the failed check found.
    const std::string& Finding() const { return finding_; }
    // Blocks until a running check ends.
    void Wait();

    // Checks `file` and, when it passes, writes the backup; `finding` gets what a failed check found. Runs
    // on the calling thread.
    static bool CheckAndCopy(const std::string& file, const std::string& backup, std::string& finding);

  private:
    std::thread worker_;
    std::atomic<int> state_{0};  // Result
    std::string finding_;        // written by the worker before it publishes Failed
};

}  // namespace lw
