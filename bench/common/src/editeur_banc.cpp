/*
 * Isolates, questions and ends an editor process; Liens_Isoler must run before the editor starts,
 * which inherits the variable.
 */
#include "bench_common/editeur_banc.h"

#include "platform/dde/conversation.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace bench {

void Liens_Isoler(const std::filesystem::path& racine) {
  const std::filesystem::path liens = racine / "liens";
  std::filesystem::create_directories(liens);
  // The XDG standard wants a runtime folder that its owner alone can access.
  std::filesystem::permissions(liens, std::filesystem::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", liens.c_str(), 1);
}

bool Pret(const std::string& sujet, const std::string& commande) {
  platform::dde::Conversation conversation(std::chrono::milliseconds(500));
  // The command is sent only once the link is open; callers may poll, since each call opens its
  // own conversation.
  return conversation.Open(sujet) == platform::dde::Outcome::kAcknowledged &&
         conversation.Execute(commande) == platform::dde::Outcome::kAcknowledged;
}

void Attendre_Fin(platform::process::TaskId tache) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (platform::process::TaskRunning(tache) && std::chrono::steady_clock::now() < fin) {
    // A short pause, because callers may time this wait: it adds about 1 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (platform::process::TaskRunning(tache)) ::kill(static_cast<pid_t>(tache), SIGKILL);
}

}  // namespace bench
