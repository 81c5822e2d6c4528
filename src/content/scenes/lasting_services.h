#pragma once

class Runtime;

namespace Content {

/// Makes the crash log, the telemetry and the ad service, which outlive every scene, on the local providers unless
/// others have been provided. Call it while the first scene is being built.
void AddLastingServices(Runtime& runtime);

} // namespace Content
