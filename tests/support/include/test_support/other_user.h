#pragma once
// Other users of the machine as the kernel knows them: user ids without an account (none is
// made or left behind), taken by a forked child that gives up root's rights. Only a test
// run by root can do it; the others skip.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// Two users that are neither root nor each other; each one's group is its own.
inline constexpr uid_t kUserA = 47101;
inline constexpr uid_t kUserB = 47102;

// Whether this process may act as another user.
bool CanActAsOtherUsers();

// Runs `body` in a child process as `user`; the child's exit status is what `body`
// returns, -1 when the child could not become that user or ended otherwise.
int RunAsUser(uid_t user, const std::function<int()>& body);

// Starts the program `program` (host path) with `arguments` as `user`, in the environment
// of this process with `environment` ("NAME=value") added; its process id, 0 on failure.
pid_t StartAsUser(uid_t user, const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {});

}  // namespace test_support
