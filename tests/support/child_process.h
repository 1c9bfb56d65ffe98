// Running part of a test in a forked child, for file-system cases that need
// another user or a private mount: the child has a copy of the whole program
// state, runs the function and hands its text back through a pipe.
#pragma once
#include <functional>
#include <string>

// Runs fn in a child process and returns its text; when the child dies
// without answering, "child died: ..." describing how.
std::string run_in_child(const std::function<std::string()>& fn);
// In a child: gives up root for the user nobody. false when the process is
// not root or the switch fails.
bool become_nobody();
// In a child: a private mount namespace (through a user namespace when not
// root) with a tmpfs of `bytes` mounted at dir. false when the system allows
// neither.
bool mount_small_tmpfs(const std::string& dir, long bytes);
