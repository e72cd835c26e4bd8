#pragma once
#include <string>
#include <string_view>

// Which failures of a run of retried loads are worth a report: the first, then only one whose
// error differs from the last reported. A unit without fill retries for as long as the game
// runs, and the same failure written every minute says nothing new. A load that succeeds ends
// the run, so the next failure is reported again.
class LoadFailureReport {
public:
    // Whether this failure is to be reported; it is remembered when it is.
    bool ShouldReport(std::string_view error) {
        if (reported_ && error == last_) return false;
        reported_ = true;
        last_.assign(error);
        return true;
    }
    void Succeeded() { reported_ = false; }

private:
    bool reported_ = false;
    std::string last_;
};
