#include "services/device_facts.h"

#include "engine/core/files.h"
#include "services/build_settings.h"
#include "services/characters.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

constexpr long BytesPerMb = 1024L * 1024;
/// OpenGL ES cannot be asked for its memory. On a phone it is the system's, of which it may have about this share.
constexpr int GraphicsShareDivisor = 3;

} // namespace

DeviceFacts::DeviceFacts()
    : engineVersion(fmt::format("{} engine {}", ThisBuild().company, ThisBuild().version)),
      systemMemoryMb(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMb)),
      graphicsMemoryMb(systemMemoryMb / GraphicsShareDivisor) {
    utsname system{};
    uname(&system);
    platform = system.sysname;
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    model = Trimmed(ReadFile("/sys/class/dmi/id/product_name").value_or(system.machine));
}
