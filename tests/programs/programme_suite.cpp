/*
 * Builds a temporary demo suite around one editor and plays the caller that the editor reports to.
 * The constructor prepares the folder and opens the listening DDE source before any editor runs,
 * so no early message is missed. Demarrer() then sets the task number on which the waits and the
 * destructor depend, Executer() sends commands, and what the editor sends back gathers in recus.
 * Relire() opens a catalogue in the test's own process, which is meaningful once the editor has
 * saved it.
 */
#include "programme_suite.h"

#include "dossier_suite.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/files/paths.h"
#include "test_support/wait.h"

#include <gtest/gtest.h>

#include <csignal>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Any name other than the two tested, "DOVRANE" included, gets DEPARTEMENTS.
std::string Code_Catalogue(const std::string& programme) {
  if (programme == "HEXOLAR") return "PAC";
  if (programme == "MISTREL") return "STATIONS";
  return "DEPARTEMENTS";
}

}  // namespace

Suite_Programme::Suite_Programme(std::string nom, const std::string& binaire)
    : nom_(std::move(nom)), catalogue_(Code_Catalogue(nom_)) {
  demo::Options_Suite options;
  options.dossier = temporaire_.host() / "ZOLTWIN";
  options.sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  options.programmes[nom_ + ".EXE"] = binaire;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
  // constructor. The steps below therefore run even when the build of the suite has failed.
  EXPECT_TRUE(rapport.reussi) << testing::PrintToString(rapport.erreurs);
  // Ends with a backslash, which Hote(), Demarrer() and Relire() count on when they append a
  // relative path.
  principal = platform::files::WindowsPath(options.dossier) + "\\";
  platform::dde::Source::Handlers recepteur;
  // The handler keeps this object's address, so the object must stay in place while the source
  // listens. Messages are kept in order of arrival and all accepted.
  recepteur.link_execute = [this](const std::string& commande) {
    recus.push_back(commande);
    return true;
  };
  const std::string sujet = kAppelant;
  // kAppelant is cut at its bar: the part before it is the application name, the part after it the
  // topic.
  EXPECT_TRUE(appelant_.Listen(sujet.substr(0, sujet.find('|')), sujet.substr(sujet.find('|') + 1), recepteur));
}

Suite_Programme::~Suite_Programme() {
  if (tache_ != 0 && platform::process::TaskRunning(tache_)) ::kill(static_cast<pid_t>(tache_), SIGKILL);
}

fs::path Suite_Programme::Hote(const std::string& relatif) const {
  return platform::files::HostPath(principal + relatif);
}

// Replaces the first occurrence of each mark. "<etude>;;DEMO" becomes the study's path followed by
// ";;DEMO"; a form without marks, such as "RIEN", comes back unchanged.
std::string Suite_Programme::Ligne(std::string forme) const {
  const std::pair<std::string, std::string> chemins[] = {{"<etude>", etude()}, {"<standard>", standard()}};
  for (const auto& [quoi, par] : chemins) {
    const std::size_t position = forme.find(quoi);
    if (position != std::string::npos) forme.replace(position, quoi.size(), par);
  }
  return forme;
}

bool Suite_Programme::Demarrer(const std::string& ligne_commande) {
  tache_ = platform::process::Shell(principal + nom_ + ".EXE " + ligne_commande);
  if (tache_ == 0) return false;
  // The wait ends as soon as the link opens or the process dies, so an editor that fails at once
  // does not use up the whole patience. The last TaskRunning tells the two apart.
  return test_support::WaitUntil(
      [this] {
        platform::dde::Conversation essai(std::chrono::milliseconds(500));
        return essai.Open(nom_ + "|PRINCIPALE") == platform::dde::Outcome::kAcknowledged ||
               !platform::process::TaskRunning(tache_);
      },
      test_support::kNeverHappened) &&
         platform::process::TaskRunning(tache_);
}

platform::dde::Outcome Suite_Programme::Executer(const std::string& commande) const {
  platform::dde::Conversation conversation(test_support::kNeverHappened);
  const platform::dde::Outcome ouverte = conversation.Open(nom_ + "|PRINCIPALE");
  // When the link does not open, its outcome is returned and the command is not sent.
  return ouverte == platform::dde::Outcome::kAcknowledged ? conversation.Execute(commande) : ouverte;
}

bool Suite_Programme::Attendre_Fin(std::chrono::milliseconds patience) {
  return test_support::WaitUntil([this] { return !platform::process::TaskRunning(tache_); }, patience);
}

bool Suite_Programme::Attendre_Recus(std::size_t nombre, std::chrono::milliseconds patience) {
  // More messages than asked for also satisfy the wait; a test that needs an exact number checks
  // the size of recus itself.
  return test_support::WaitUntil([this, nombre] { return recus.size() >= nombre; }, patience);
}

std::vector<std::string> Suite_Programme::Relire(const std::string& catalogue, const Dialecte_Catalogue& dialecte,
                                                 std::int16_t code,
                                                 const std::vector<std::int16_t>& proprietes) const {
  // The identity belongs to the whole process. It is pointed at the suite's folders for the
  // reading and put back afterwards, so later code finds its own.
  const platform::app::ProgramIdentity avant = platform::app::Identity();
  platform::app::ProgramIdentity identite = avant;
  identite.temp_folder = principal + "TMP\\";
  identite.settings_folder = principal + "PARAMETR\\";
  platform::app::SetIdentity(identite);
  // The block destroys the catalogue object while the suite's identity is still in force.
  std::vector<std::string> relues;
  {
    CLS_Bib_ouverture relu(dialecte);
    std::string chemin = catalogue;
    EXPECT_TRUE(relu.Fichier_base_ouvre(chemin, "", false));
    for (const std::int16_t propriete : proprietes) {
      // Starts from 0 for every property, so no record number carries over from one reading to the
      // next. Results keep the order of proprietes, one for each.
      std::int32_t enregistrement = 0;
      relues.push_back(platform::vb::Trim(
          platform::vb::CStr(relu.Element_Charge(propriete, platform::vb::Variant(code), enregistrement))));
    }
  }
  platform::app::SetIdentity(avant);
  return relues;
}
