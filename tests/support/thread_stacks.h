#pragma once
// What a process that does not end is doing: the stack of each of its threads, read by gdb
// before the process is killed, so that a hang found only under load says where it stands.
#include <sys/types.h>

#include <string>

namespace testing_support {

// Every thread's stack of the running process `pid`, as gdb prints it; a line saying why
// when gdb is missing or cannot attach. Takes up to a minute.
std::string ThreadStacksOf(pid_t pid);

}  // namespace testing_support
