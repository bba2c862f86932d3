#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

// A new empty folder of its own in the system's temporary folder, named from the prefix; empty
// when none can be made, which fails the test.
inline std::filesystem::path NewTemporaryFolder(const std::string& prefix)
{
    std::string folder = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder in " << std::filesystem::temp_directory_path();
        return {};
    }
    return folder;
}
