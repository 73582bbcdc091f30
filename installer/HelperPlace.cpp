#include "installer/HelperPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

std::string Problem(const std::string& place, const std::vector<uid_t>& owners, bool folder)
{
    struct stat st {};
    if (lstat(place.c_str(), &st) != 0)
        return place + " cannot be examined";
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return place + (folder ? " is not a folder" : " is not a regular file");
    if (std::find(owners.begin(), owners.end(), st.st_uid) == owners.end())
        return place + " is owned by user " + std::to_string(st.st_uid) + ", not root";
    if (st.st_mode & S_IWGRP)
        return place + " is writable by its group";
    if (st.st_mode & S_IWOTH)
        return place + " is writable by others";
    return {};
}

}  // namespace

std::string HelperPlaceProblem(const std::string& path, const std::vector<uid_t>& owners)
{
    if (path.empty() || path.front() != '/')
        return "the helper's own path is not known";
    if (std::string problem = Problem(path, owners, false); !problem.empty())
        return problem;
    std::string folder = path;
    while (folder != "/") {
        const std::size_t slash = folder.find_last_of('/');
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
        if (std::string problem = Problem(folder, owners, true); !problem.empty())
            return problem;
    }
    return {};
}

std::string RunningExecutable()
{
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || std::size_t(n) >= path.size())
        return {};
    path.resize(std::size_t(n));
    return path;
}
