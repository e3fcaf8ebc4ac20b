#pragma once

#include <filesystem>

// The tools are built beside the tests: <build>/tools/NAME for <build>/tests/test_tools.
inline std::filesystem::path ToolPath(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / name;
}
