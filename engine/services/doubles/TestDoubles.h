#pragma once

namespace engine {

class Engine;

// Puts the recording doubles (analytics, attribution, toast, Wi-Fi settings, review, links,
// haptics, local notifications) in place of the engine's offline services, for a test to
// assert on: engine.Get<Services>().Find<TestToast>().
void InstallTestDoubles(Engine& engine);

}  // namespace engine
