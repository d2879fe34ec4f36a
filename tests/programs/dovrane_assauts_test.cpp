// Dovrane on a demo suite under hostile callers: floods of DDE requests, crowds of
// connections, frames left unfinished, a title of tens of kilobytes.
#include "programme_suite.h"

#include "platform/process/local_link.h"
#include "platform/process/suite_windows.h"
#include "platform/vb/events.h"
#include "test_support/wait.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::dde::Outcome;
using namespace std::chrono_literals;

// The socket of Dovrane's DDE topic "DOVRANE|PRINCIPALE".
const std::string kSujet = "dde-DOVRANE%7CPRINCIPALE";

// The resident memory of a process, in megabytes.
long Memoire(platform::process::TaskId tache) {
  std::ifstream etat("/proc/" + std::to_string(tache) + "/status");
  std::string ligne;
  while (std::getline(etat, ligne)) {
    if (ligne.rfind("VmRSS:", 0) == 0) return std::stol(ligne.substr(6)) / 1024;
  }
  return -1;
}

// The titles of the windows the program has open (its boxes), as the suite finds them.
std::vector<std::string> Fenetres(platform::process::TaskId tache) {
  platform::process::LinkClient client(test_support::kNeverHappened);
  if (client.Connect("win-" + std::to_string(tache)) != platform::process::LinkStatus::kOk) return {};
  platform::process::LinkMessage titres;
  if (client.Request({"TITLES"}, titres) != platform::process::LinkStatus::kOk) return {};
  return titres;
}

// Raw connections to the topic's socket, held open, each given whatever bytes the test sends.
class Foule {
 public:
  explicit Foule(std::size_t nombre) {
    const auto chemin = *platform::process::LinkPath(kSujet);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, chemin.c_str(), sizeof(adresse.sun_path) - 1);
    const auto fin = std::chrono::steady_clock::now() + test_support::kNeverHappened;
    while (prises_.size() < nombre && std::chrono::steady_clock::now() < fin) {
      const int prise = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (prise < 0) break;
      if (connect(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0) {
        prises_.push_back(prise);
      } else {
        close(prise);
        std::this_thread::sleep_for(1ms);  // the listening queue is full for a moment
      }
    }
  }
  ~Foule() {
    for (const int prise : prises_) close(prise);
  }
  Foule(const Foule&) = delete;
  Foule& operator=(const Foule&) = delete;

  std::size_t taille() const { return prises_.size(); }

  // Sends the bytes on every connection, as far as the program takes them.
  void Envoyer(const std::string& octets) const {
    for (const int prise : prises_) {
      std::size_t envoye = 0;
      const auto fin = std::chrono::steady_clock::now() + 200ms;
      while (envoye < octets.size() && std::chrono::steady_clock::now() < fin) {
        const ssize_t n = send(prise, octets.data() + envoye, octets.size() - envoye, MSG_NOSIGNAL);
        if (n > 0) {
          envoye += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN) {
          break;
        }
      }
    }
  }

 private:
  std::vector<int> prises_;
};

// Dovrane started with the descriptors of a usual desktop session; the test itself may hold
// more.
class Session_Ordinaire {
 public:
  Session_Ordinaire() {
    getrlimit(RLIMIT_NOFILE, &avant_);
    rlimit ordinaire = avant_;
    ordinaire.rlim_cur = std::min<rlim_t>(1024, avant_.rlim_max);
    setrlimit(RLIMIT_NOFILE, &ordinaire);
  }
  ~Session_Ordinaire() { setrlimit(RLIMIT_NOFILE, &avant_); }
  Session_Ordinaire(const Session_Ordinaire&) = delete;
  Session_Ordinaire& operator=(const Session_Ordinaire&) = delete;

 private:
  rlimit avant_{};
};

std::string Compte(std::uint32_t valeur) {
  return {static_cast<char>(valeur >> 24), static_cast<char>(valeur >> 16), static_cast<char>(valeur >> 8),
          static_cast<char>(valeur)};
}

// A flood of unknown verbs gets one box; requests wait while it is open, FERMER too.
TEST(DovraneAssauts, AFloodOfUnknownVerbsShowsOneBoxAndFermerWaitsForIt) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  const long avant = Memoire(suite.tache());
  {
    platform::dde::Conversation conversation(test_support::kNeverHappened);
    ASSERT_EQ(conversation.Open("DOVRANE|PRINCIPALE"), Outcome::kAcknowledged);
    for (int k = 0; k < 5000; ++k) {
      ASSERT_EQ(conversation.Execute("INCONNU;" + std::to_string(k)), Outcome::kRefused) << k;
    }
  }
  ASSERT_TRUE(test_support::WaitUntil([&] { return !Fenetres(suite.tache()).empty(); }));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Fenetres(suite.tache()).size(), 1U);
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(platform::process::TaskRunning(suite.tache()));
  EXPECT_LT(Memoire(suite.tache()) - avant, 100) << "megabytes taken by the flood";

  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_FALSE(suite.Attendre_Fin(1s)) << "closed while its box was open";
  const std::vector<std::string> boites = Fenetres(suite.tache());
  ASSERT_EQ(boites.size(), 1U);
  ASSERT_TRUE(platform::process::SendKeys({suite.tache(), boites[0]}, platform::process::Keystrokes::kAltF4));
  ASSERT_TRUE(suite.Attendre_Fin());
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_EQ(suite.recus.size(), 1U);
}

TEST(DovraneAssauts, ARequestIsAnsweredBehindACrowdOfIdleConnections) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  {
    const Session_Ordinaire ordinaire;
    ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  }
  const Foule foule(1100);
  ASSERT_EQ(foule.taille(), 1100U);
  for (int k = 0; k < 50; ++k) platform::vb::DoEvents();
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_TRUE(suite.Attendre_Fin());
}

TEST(DovraneAssauts, FramesLeftHalfSentTakeBoundedMemoryAndTheProgramStillAnswers) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";;DEMO;ETUDE|APPEL;SAISIE"));
  const long avant = Memoire(suite.tache());
  const std::uint32_t longueur = 1 << 20;
  const Foule foule(300);
  ASSERT_EQ(foule.taille(), 300U);
  foule.Envoyer(Compte(longueur) + std::string(longueur - 1, 'x'));
  std::this_thread::sleep_for(500ms);
  // Held whole, the frames would take 300 megabytes.
  EXPECT_LT(Memoire(suite.tache()) - avant, 200) << "megabytes held for unfinished frames";
  EXPECT_EQ(suite.Executer("RAPPEL;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  EXPECT_TRUE(suite.Attendre_Fin());
}

// The title holds ";" too: the caller in field 4 still gets its closing notice.
TEST(DovraneAssauts, ATitleOfThirtyKilobytesOpensAtOnce) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  std::string titre;
  while (titre.size() < 30000) titre += "Maisons; été ";
  ASSERT_TRUE(suite.Demarrer(suite.etude() + ";" + titre + ";DEMO;ETUDE|APPEL;SAISIE"));
  ASSERT_TRUE(test_support::WaitUntil([&] { return suite.Executer("RAPPEL;" + suite.etude()) == Outcome::kAcknowledged; }));
  EXPECT_EQ(suite.Executer("FERMER;" + suite.etude()), Outcome::kAcknowledged);
  ASSERT_TRUE(suite.Attendre_Fin());
  ASSERT_TRUE(suite.Attendre_Recus(1));
  EXPECT_NE(suite.recus[0].find(";FERMETURE_OK;"), std::string::npos);
}

}  // namespace
