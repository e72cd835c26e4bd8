#pragma once
#include <string>
#include <vector>

namespace engine {

// One command of an automation script: its words, quotes removed, and the line it came from.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    // Where each word starts on its line, from 1 (empty when the line was built in code).
    std::vector<int> columns;
};

// A parsed automation script: the lines that hold a command, in order.
struct Script {
    std::string name;  // the file it came from, for messages
    std::vector<ScriptLine> lines;
};

}  // namespace engine
