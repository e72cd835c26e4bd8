// Window start to the first drawn frame: the game (`--frames 1 --stats`) beside an empty SDL2
// window (create the window and a renderer, clear, present once), launched the same way in
// the same run, alternately, several times. Prints the medians of the time from launch to the
// first present, the time from launch to exit, and the memory at the first present and at peak.
//
//   first_frame GAME [RUNS]        (needs a display: scripts/measure.sh --first-frame)
#include <SDL.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

long long ResidentKib() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::atoll(line + 6);
    std::fclose(f);
    return kib;
}

// The empty window, in a process of its own; prints the line the game prints with --stats.
int EmptyWindow(bool software) {
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // The game's own default window size, so the two frames cost the same to hold and present.
    SDL_Window* w = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    long long at = NowUs();
    std::printf("first frame: 0 ms after start, %.1f MiB resident (steady clock %lld us)\n",
                double(ResidentKib()) / 1024.0, at);
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

struct Run {
    double firstMs = -1, exitMs = 0, firstMib = 0, peakMib = 0;
};

Run Launch(const std::vector<std::string>& args) {
    int out[2];
    Run run;
    if (pipe(out) != 0) return run;
    long long t0 = NowUs();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, 2);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    run.exitMs = double(NowUs() - t0) / 1000.0;
    run.peakMib = double(use.ru_maxrss) / 1024.0;
    if (size_t at = text.find("first frame:"); at != std::string::npos) {
        double ms = 0, mib = 0;
        long long clock = 0;
        if (std::sscanf(text.c_str() + at,
                        "first frame: %lf ms after start, %lf MiB resident (steady clock %lld us)",
                        &ms, &mib, &clock) == 3) {
            run.firstMs = double(clock - t0) / 1000.0;
            run.firstMib = mib;
        }
    }
    return run;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Print(const char* name, const std::vector<Run>& runs) {
    std::vector<double> first, exit, fmib, peak;
    for (const Run& r : runs) {
        if (r.firstMs < 0) continue;
        first.push_back(r.firstMs);
        exit.push_back(r.exitMs);
        fmib.push_back(r.firstMib);
        peak.push_back(r.peakMib);
    }
    std::printf(
        "%-14s first frame %7.1f ms  (exit %7.1f ms)  memory at first frame %6.1f MiB  peak %6.1f "
        "MiB  [%zu runs]\n",
        name, Median(first), Median(exit), Median(fmib), Median(peak), first.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--empty") == 0) return EmptyWindow(false);
    if (argc >= 2 && std::strcmp(argv[1], "--empty-software") == 0) return EmptyWindow(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame GAME [RUNS]\n");
        return 2;
    }
    int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 7;
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::string game = std::filesystem::absolute(argv[1]).string();
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("first_frame." + std::to_string(getpid()));
    std::vector<Run> empty, software, played;
    for (int i = 0; i < runs; ++i) {
        // A fresh data folder every time, as on a first launch.
        std::filesystem::remove_all(data);
        played.push_back(
            Launch({game, "--data-dir", data.string(), "--frames", "1", "--stats", "--no-ads"}));
        empty.push_back(Launch({self, "--empty"}));
        software.push_back(Launch({self, "--empty-software"}));
    }
    std::filesystem::remove_all(data);
    // The empty window with SDL's own pick of renderer, and with the software renderer the
    // game picks on a machine without a GPU.
    Print("empty window", empty);
    Print("empty software", software);
    Print("game", played);
    // Medians of the launches that drew a frame, of the time and of the memory then.
    auto median = [](const std::vector<Run>& runs, double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs)
            if (r.firstMs >= 0) v.push_back(r.*field);
        return Median(v);
    };
    for (auto [name, runs] :
         {std::pair{"empty window", &empty}, std::pair{"empty software", &software}}) {
        double e = median(*runs, &Run::firstMs), m = median(*runs, &Run::firstMib);
        if (e > 0 && m > 0)
            std::printf("game / %s, first frame: %.2fx time, %.2fx memory\n", name,
                        median(played, &Run::firstMs) / e, median(played, &Run::firstMib) / m);
    }
    return 0;
}
