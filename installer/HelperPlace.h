// Whether the privileged helper's file may be trusted: root runs it, so nobody but root (and the
// owners named) may be able to change it or any folder on its path. Plain C++: the helper uses it.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Empty when path (absolute, symbolic links resolved) and every folder above it up to / are owned
// by one of owners and writable by none of group and others; else what is wrong, naming the first
// place found at fault, the file first.
std::string HelperPlaceProblem(const std::string& path, const std::vector<uid_t>& owners);

// The running executable's path from /proc/self/exe; empty when it cannot be read.
std::string RunningExecutable();
