// The cores this process may run on, which its recording workers are sized by: the
// machine's cores that its affinity allows (taskset, a container's cpuset), fewer
// again when its control group's CPU limit allows less time than that (cgroup v2
// cpu.max in this group or a parent; v1 cpu.cfs_quota_us). The machine's count alone
// (std::thread::hardware_concurrency) puts 15 workers on 2 allowed cores.
#pragma once
#include <sched.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

// The cores a CPU limit allows, as cgroup v2's cpu.max states it ("QUOTA PERIOD",
// in microseconds, or "max PERIOD" for none): the quota in whole periods, rounded up.
inline std::optional<unsigned> CoresOfCpuMax(const std::string& text) {
  std::istringstream in(text);
  std::string quota;
  long long period = 0;
  if (!(in >> quota >> period) || quota == "max" || period <= 0) return std::nullopt;
  long long q = 0;
  try {
    q = std::stoll(quota);
  } catch (...) {
    return std::nullopt;
  }
  if (q <= 0) return std::nullopt;
  return unsigned(std::max(1LL, (q + period - 1) / period));
}

// A file's whole text, or an empty string when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// The cores of these that the process's control groups allow, their files read
// through read (a file's text, or an empty string when it is not there).
inline unsigned CoresTheCgroupsAllow(unsigned cores, const std::function<std::string(const std::string&)>& read) {
  // v2: the process's group is the line "0::/PATH" of /proc/self/cgroup; a limit
  // may stand on it or on any group above it.
  std::istringstream groups(read("/proc/self/cgroup"));
  for (std::string line; std::getline(groups, line);) {
    if (line.rfind("0::", 0) != 0) continue;
    for (std::string group = line.substr(3);; group = group.substr(0, group.rfind('/'))) {
      if (auto limit = CoresOfCpuMax(read("/sys/fs/cgroup" + group + "/cpu.max"))) cores = std::min(cores, *limit);
      if (group.empty() || group == "/") break;
    }
  }
  // v1: quota and period in two files of the cpu controller.
  const std::string quota = read("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
  const std::string period = read("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
  if (!quota.empty() && !period.empty())
    if (auto limit = CoresOfCpuMax(quota + " " + period)) cores = std::min(cores, *limit);
  return cores;
}

inline unsigned UsableCores() {
  unsigned cores = 0;
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = unsigned(CPU_COUNT(&set));
  if (cores == 0) cores = 1;
  return CoresTheCgroupsAllow(cores, ReadWholeFile);
}
