#include "engine/services/desktop/EventLogFile.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine {

void EventLogFile::Append(const Json::Value& line) {
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out) out << Json::Dump(line) << '\n';
    out.flush();
    if (!out && !reported_) {
        reported_ = true;
        log_.Warning("Cannot write the event log " + path_.string());
    }
}

}  // namespace engine
