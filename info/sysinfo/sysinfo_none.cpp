// SPDX-License-Identifier: GPL-3.0-or-later
// Systems without a registry have no system-information tool to find: every
// lookup fails as a missing key would, so the About box shows its message.
#include "info/sysinfo/sysinfo.h"

namespace sysinfo {

namespace {

constexpr long kFileNotFound = 2;  // the registry's code for a missing key

class NoRegistryPlatform final : public RegistryPlatform
{
public:
    long RegOpenKeyExW(std::int32_t, const Text&, std::uint32_t, std::uint32_t, KeyHandle*) override
    {
        return kFileNotFound;
    }

    long RegQueryValueExW(KeyHandle, const Text&, std::uint32_t*, std::uint32_t*, unsigned char*,
                          std::uint32_t*) override
    {
        return kFileNotFound;
    }

    long RegCloseKey(KeyHandle) override { return kSuccess; }

    std::optional<Text> expandEnvironment(const Text&) override { return std::nullopt; }

    bool isOrdinaryFile(const Text&) override { return false; }

    bool startProgram(const Text&) override { return false; }
};

}  // namespace

std::unique_ptr<RegistryPlatform> makeSystemRegistryPlatform()
{
    return std::make_unique<NoRegistryPlatform>();
}

}  // namespace sysinfo
