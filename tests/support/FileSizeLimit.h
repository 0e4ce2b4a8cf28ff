// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stops every write past `bytes` for as long as it lives, as a full disk does, even
// for root (tests run as root, so permissions cannot make a save fail).

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) // the write fails instead of killing the test
    {
        rlimit limit {};
        if (getrlimit(RLIMIT_FSIZE, &restore) != 0)
            return;
        limit = restore;
        limit.rlim_cur = bytes;
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (set)
            setrlimit(RLIMIT_FSIZE, &restore);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return set; }

private:
    rlimit restore {};
    void (*previousHandler)(int);
    bool set = false;
};
