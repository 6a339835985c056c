// The kill test: the headless game writes saved data every frame and is killed at random moments; after
// each kill the save must pass SQLite's integrity check, its values must all come from one commit, and no
// commit the game had confirmed may be missing.
//
// Each frame the game is told to write three keys of one generation g ("KillGen" = g, "KillTriple" = 3g,
// "KillTag" = "g<g>") and to print an object; once the printout arrives that frame, and the commit at its
// end, are done, so generation g is confirmed. The kill comes at a random moment: during start-up, between
// frames or in the middle of one. The next run goes on from the save the kill left.
//
// Usage: lw_kill_test LOTWRIGHT WORKDIR [KILLS [SEED]]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::uint64_t g_rng = 0x9e3779b97f4a7c15ull;
std::uint32_t Next() {
    g_rng ^= g_rng << 13;
    g_rng ^= g_rng >> 7;
    g_rng ^= g_rng << 17;
    return static_cast<std::uint32_t>(g_rng >> 11);
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct SaveState {
    bool ok = false;      // integrity check passed
    bool agrees = false;  // the three keys come from one commit
    long gen = 0;         // 0 when never written
    std::string problem;
};

long ReadInt(sqlite3* db, const char* key, bool& present) {
    sqlite3_stmt* st = nullptr;
    present = false;
    long v = 0;
    if (sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = ?1 AND type = 1", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) {
            present = true;
            v = static_cast<long>(sqlite3_column_int64(st, 0));
        }
    }
    sqlite3_finalize(st);
    return v;
}

std::string ReadText(sqlite3* db, const char* key, bool& present) {
    sqlite3_stmt* st = nullptr;
    present = false;
    std::string v;
    if (sqlite3_prepare_v2(db, "SELECT svalue FROM prefs WHERE key = ?1 AND type = 3", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) {
            present = true;
            const unsigned char* t = sqlite3_column_text(st, 0);
            v = t ? reinterpret_cast<const char*>(t) : "";
        }
    }
    sqlite3_finalize(st);
    return v;
}

SaveState Inspect(const std::string& file) {
    SaveState s;
    if (!std::filesystem::exists(file)) {
        s.ok = s.agrees = true;  // killed before the save was created
        return s;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        s.problem = "cannot open";
        sqlite3_close(db);
        return s;
    }
    sqlite3_stmt* st = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    s.ok = verdict == "ok";
    if (!s.ok) s.problem = "integrity check: " + verdict;
    // A killed start may leave an empty file (no table yet): that holds no generation.
    bool hasTable = false;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", -1, &st, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        hasTable = sqlite3_column_int(st, 0) == 1;
    sqlite3_finalize(st);
    if (s.ok && hasTable) {
        bool pg = false, pt = false, ps = false;
        s.gen = ReadInt(db, "KillGen", pg);
        const long triple = ReadInt(db, "KillTriple", pt);
        const std::string tag = ReadText(db, "KillTag", ps);
        s.agrees = (!pg && !pt && !ps) ||
                   (pg && pt && ps && triple == 3 * s.gen && tag == "g" + std::to_string(s.gen));
        if (!s.agrees)
            s.problem = "keys from different commits: gen " + std::to_string(s.gen) + ", triple " +
                        std::to_string(triple) + ", tag " + tag;
    } else if (s.ok) {
        s.agrees = true;
    }
    sqlite3_close(db);
    return s;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LOTWRIGHT WORKDIR [KILLS [SEED]]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string work = argv[2];
    const int kills = argc > 3 ? std::atoi(argv[3]) : 200;
    if (argc > 4) g_rng = std::strtoull(argv[4], nullptr, 10) | 1;
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const std::string save = work + "/save.db";
    signal(SIGPIPE, SIG_IGN);

    int corrupt = 0, mixed = 0, lost = 0;
    long confirmedTotal = 0;
    long gen = 0;  // the last generation asked for
    const double started = Now();
    for (int k = 0; k < kills; ++k) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return 2;
        const pid_t pid = fork();
        if (pid < 0) return 2;
        if (pid == 0) {
            dup2(toGame[0], 0);
            dup2(fromGame[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            close(toGame[1]);
            close(fromGame[0]);
            execl(game.c_str(), game.c_str(), "--headless", "--data-dir", work.c_str(), "--scene", "1",
                  "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        fcntl(fromGame[0], F_SETFL, O_NONBLOCK);

        // Killed at a random moment: three runs in ten during start-up (the first play writes its keys
        // then), the others up to 50 ms after the first confirmed frame.
        const bool duringStart = Next() % 10 < 3;
        const double launched = Now();
        double killAt = launched + (duringStart ? (Next() % 100) * 0.001 : 5.0);
        long confirmed = -1;  // this run has confirmed nothing yet
        long asked = 0;
        std::string pending;
        bool waiting = false;
        while (Now() < killAt) {
            if (!waiting) {
                asked = ++gen;
                const std::string g = std::to_string(asked);
                std::string batch = "pref set int KillGen " + g + "\npref set int KillTriple " +
                                    std::to_string(3 * asked) + "\npref set string KillTag g" + g +
                                    "\nframes 1\nprint MenuController\n";
                if (!WriteAll(toGame[1], batch)) break;
                waiting = true;
            }
            pollfd p{fromGame[0], POLLIN, 0};
            const int left = static_cast<int>((killAt - Now()) * 1000);
            if (poll(&p, 1, left > 0 ? left : 0) <= 0) continue;
            char buf[4096];
            ssize_t n = read(fromGame[0], buf, sizeof buf);
            if (n <= 0) break;
            pending.append(buf, static_cast<size_t>(n));
            // One printout per frame: its first line names the object.
            size_t at;
            while ((at = pending.find("name MenuController")) != std::string::npos) {
                pending.erase(0, at + 10);
                if (confirmed < 0 && !duringStart) killAt = Now() + (Next() % 50) * 0.001;
                confirmed = asked;
                waiting = false;
            }
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(toGame[1]);
        close(fromGame[0]);

        const SaveState s = Inspect(save);
        if (!s.ok) {
            ++corrupt;
            std::fprintf(stderr, "kill %d: corrupt save: %s\n", k, s.problem.c_str());
            std::filesystem::remove(save);
            std::filesystem::remove(save + "-wal");
            std::filesystem::remove(save + "-shm");
            continue;
        }
        if (!s.agrees) {
            ++mixed;
            std::fprintf(stderr, "kill %d: %s\n", k, s.problem.c_str());
        }
        if (confirmed > 0 && s.gen < confirmed) {
            ++lost;
            std::fprintf(stderr, "kill %d: generation %ld was confirmed but the save holds %ld\n", k,
                         confirmed, s.gen);
        }
        if (confirmed > 0) confirmedTotal += 1;
        gen = s.gen > gen ? s.gen : gen;
    }
    std::printf(
        "kill test: %d kills in %.1f s, %ld runs confirmed writes; corrupt saves %d, mixed commits %d, lost "
        "confirmed writes %d; last generation %ld\n",
        kills, Now() - started, confirmedTotal, corrupt, mixed, lost, gen);
    return corrupt == 0 && mixed == 0 && lost == 0 ? 0 : 1;
}
