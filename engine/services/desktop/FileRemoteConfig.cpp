/*
 * Serves a fetch from a local file: Serve starts from a successful result with no values, then
 * either copies the file's numbers into serverValues or calls Fail, which logs the reason and
 * turns the result into an error.
 */
#include "engine/services/desktop/FileRemoteConfig.h"

#include <cmath>

#include "engine/core/BoundedFile.h"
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
    // Values of the last fetch go first, so a setting removed from the file does not linger.
    serverValues.clear();
    std::string text;
    std::string why;
    switch (BoundedFile::Read(file_, BoundedFile::kSettingsLimit, text, why)) {
        case BoundedFile::Result::Ok:
            break;
        case BoundedFile::Result::Missing:
            return;
        default:
            return Fail(why);
    }
    auto json = Json::TryParse(text);
    if (!json || !json->is_object()) return Fail("is not a JSON object");
    for (auto it = json->begin(); it != json->end(); ++it) {
        // A bad member costs only itself: {"a": 1, "b": "x"} gives a = 1 and a warning for b.
        if (it.value().is_number() && std::isfinite(it.value().get<double>()))
            serverValues[it.key()] = it.value().get<double>();
        else
            engine_.log().Warning("Remote setting " + it.key() + " is not a number; ignored");
    }
}

}  // namespace engine
