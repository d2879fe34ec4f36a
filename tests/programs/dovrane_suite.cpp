/*
 * Builds a suite folder in a temporary directory, serves the caller's DDE topic, then starts the
 * program there and exchanges commands with it. The constructor sets principal, from which
 * Demarrer and Hote form their paths, and Demarrer sets the task id that Attendre_Fin and the
 * destructor check. Commands sent to the caller collect in recus, which Attendre_Recus watches.
 */
#include "dovrane_suite.h"

#include "dossier_suite.h"
#include "platform/files/paths.h"
#include "platform/vb/events.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The condition is tested before the clock, so it runs once even with zero patience. DoEvents
// keeps this process handling its events during the wait.
bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto fin = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    platform::vb::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

Dovrane_Suite::Dovrane_Suite() {
  demo::Options_Suite options;
  options.dossier = temporaire_.host() / "ZOLTWIN";
  options.sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  options.programmes["DOVRANE.EXE"] = DOVRANE_PROGRAM;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  EXPECT_TRUE(rapport.reussi);
  principal = platform::files::WindowsPath(options.dossier) + "\\";
  platform::dde::Source::Handlers recepteur;
  recepteur.link_execute = [this](const std::string& commande) {
    recus.push_back(commande);
    return true;
  };
  const std::string sujet = kAppelant;
  // Splits at the bar: in "ETUDE|APPEL" it is at index 5, which gives "ETUDE" and "APPEL".
  EXPECT_TRUE(appelant_.Listen(sujet.substr(0, sujet.find('|')), sujet.substr(sujet.find('|') + 1), recepteur));
}

Dovrane_Suite::~Dovrane_Suite() {
  if (tache_ != 0 && platform::process::TaskRunning(tache_)) ::kill(static_cast<pid_t>(tache_), SIGKILL);
}

fs::path Dovrane_Suite::Hote(const std::string& relatif) const {
  return platform::files::HostPath(principal + relatif);
}

bool Dovrane_Suite::Demarrer(const std::string& ligne_commande) {
  tache_ = platform::process::Shell(principal + "DOVRANE.EXE " + ligne_commande);
  if (tache_ == 0) return false;
  // The wait also stops when the task has ended, so a failed start does not use up the 20 seconds;
  // the last TaskRunning turns that case into false.
  return Attendre(
      [this] {
        platform::dde::Conversation essai(std::chrono::milliseconds(500));
        return essai.Open("DOVRANE|PRINCIPALE") == platform::dde::Outcome::kAcknowledged ||
               !platform::process::TaskRunning(tache_);
      },
      std::chrono::seconds(20)) &&
         platform::process::TaskRunning(tache_);
}

platform::dde::Outcome Dovrane_Suite::Executer(const std::string& commande) const {
  platform::dde::Conversation conversation;
  const platform::dde::Outcome ouverte = conversation.Open("DOVRANE|PRINCIPALE");
  // A failed opening is returned as it is, and the command is not sent.
  return ouverte == platform::dde::Outcome::kAcknowledged ? conversation.Execute(commande) : ouverte;
}

bool Dovrane_Suite::Attendre_Fin(std::chrono::milliseconds patience) {
  return Attendre([this] { return !platform::process::TaskRunning(tache_); }, patience);
}

bool Dovrane_Suite::Attendre_Recus(std::size_t nombre, std::chrono::milliseconds patience) {
  // Counts everything in recus: with two commands already held, 3 waits for one more.
  return Attendre([this, nombre] { return recus.size() >= nombre; }, patience);
}
