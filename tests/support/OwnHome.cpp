// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every window test: before main() the process gets a home of its own
// (settings, recent files, caches, runtime folder), removed at exit. Tests run side
// by side, one a processor, and must neither read each other's recent files nor
// touch the developer's own; programs a test starts inherit the same home.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace {

struct OwnHome {
    std::filesystem::path folder;

    OwnHome()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "usecasepoint-test-XXXXXX").string();
        if (error || mkdtemp(pattern.data()) == nullptr) {
            std::perror("a home of the test's own");
            std::abort();
        }
        folder = pattern;
        const auto place = [this](const char *variable, const char *name) {
            const std::filesystem::path path = folder / name;
            std::filesystem::create_directories(path);
            setenv(variable, path.c_str(), 1);
            return path;
        };
        setenv("HOME", folder.c_str(), 1);
        place("XDG_CONFIG_HOME", "config");
        place("XDG_DATA_HOME", "data");
        place("XDG_CACHE_HOME", "cache");
        chmod(place("XDG_RUNTIME_DIR", "runtime").c_str(), 0700); // Qt refuses a runtime folder others can read
        // No desktop bus: nothing the window does may reach a session beside the test.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("AT_SPI_BUS_ADDRESS");
    }

    ~OwnHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;
};

const OwnHome home;

} // namespace
