#include "engine/services/desktop/FileRemoteConfig.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/prefs/Json.h"

namespace engine {

void FileRemoteConfig::Fail(const std::string& why) {
    engine_.log().Warning("Remote settings file " + file_.string() + ": " + why);
    outcome = FetchTaskOutcome::Faulted;
    status = LastFetchStatus::Failure;
    failureReason = FetchFailureReason::Error;
}

void FileRemoteConfig::Serve() {
    outcome = FetchTaskOutcome::Completed;
    status = LastFetchStatus::Success;
    failureReason = FetchFailureReason::Unknown;
    serverValues.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return Fail("cannot be read");
    auto json = Json::TryParse(text.str());
    if (!json || !json->is_object()) return Fail("is not a JSON object");
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.value().is_number() && std::isfinite(it.value().get<double>()))
            serverValues[it.key()] = it.value().get<double>();
        else
            engine_.log().Warning("Remote setting " + it.key() + " is not a number; ignored");
    }
}

}  // namespace engine
