/*
 * Runs a function or a program in a child process under another user's number, so that a test can
 * see what that user may do. The process must start as root, which CanActAsOtherUsers tells.
 * RunAsUser waits for the result, while StartAsUser returns at once and leaves the child for the
 * caller to wait for.
 */
#include "test_support/other_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace test_support {
namespace {

// The user comes last: once root is given up, the groups can no longer be changed. Real, effective
// and saved numbers are all set, so the child cannot go back.
bool Become(uid_t user) {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(user, user, user) == 0 && ::setresuid(user, user, user) == 0;
}

}  // namespace

bool CanActAsOtherUsers() { return ::geteuid() == 0; }

int RunAsUser(uid_t user, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  // _exit skips the exit handlers and static destructors copied from the parent. 127 is kept for a
  // failed change of user, so `body` must not return it.
  if (child == 0) ::_exit(Become(user) ? body() : 127);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 127) return -1;
  return WEXITSTATUS(status);
}

pid_t StartAsUser(uid_t user, const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment) {
  // Made before the fork: the child only calls what is safe there.
  std::vector<std::string> texts = environment;
  // The given variables come first, ahead of inherited ones of the same name.
  for (char** variable = environ; *variable != nullptr; ++variable) texts.emplace_back(*variable);
  std::vector<char*> variables;
  // Pointers are taken once `texts` is complete, because a growing vector would move its strings.
  for (std::string& text : texts) variables.push_back(text.data());
  variables.push_back(nullptr);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  // 0 means that no child was made; a child that cannot change user or start the program ends with
  // 127.
  if (child < 0) return 0;
  if (child == 0) {
    if (Become(user)) ::execve(program.c_str(), argv.data(), variables.data());
    ::_exit(127);
  }
  return child;
}

}  // namespace test_support
