/*
 * Carries the outcome of an export back from the spooler to the program that asked for it, over a
 * DDE topic, and holds both ends of the exchange. The asking program calls Exportation_Ecouter
 * first, then Exportation_Attendre with the started task and a callback; Reponse_Prendre later
 * matches the incoming answer to that callback. The spooler's end is Exportation_Repondre, which
 * names itself by its own task number. The source stays open while a start or an answer is still
 * expected, and Fermer_Si_Personne closes it otherwise.
 */
#include "printing/reponse_exportation.h"

#include "framework/gestfich.h"
#include "platform/app/procedure.h"
#include "platform/dde/conversation.h"
#include "platform/dde/source.h"
#include "platform/process/shell.h"
#include "platform/ui/idle.h"

#include <charconv>
#include <chrono>
#include <map>
#include <memory>

namespace impression {
namespace {

constexpr const char* kApplication = "ZOLT_SPL";
constexpr const char* kSujet = "EXPORTATION";
// The sender may be busy with another document for a while before it takes the answer.
constexpr std::chrono::seconds kDelai_Reponse{60};

struct Attente {
  std::map<std::int64_t, std::function<void(bool)>> exportations;
  std::unique_ptr<platform::dde::Source> source;
  bool en_attente = false;  // listening for a spooler not started yet
};

// Never destroyed: a source may still listen when the program ends, after its application.
Attente& Etat() {
  static auto* etat = new Attente;
  return *etat;
}

// "<task>;<file>".
bool Reponse_Lire(const std::string& commande, std::int64_t& tache, std::string& fichier) {
  const std::size_t separateur = commande.find(';');
  if (separateur == std::string::npos) return false;
  // The whole text before the first semicolon must be a number: "412;C:\A.TXT" gives task 412 and
  // "C:\A.TXT", while "41x;C:\A.TXT" is refused. An empty file name is accepted here and reported
  // as a failure later.
  const auto [fin, erreur] = std::from_chars(commande.data(), commande.data() + separateur, tache);
  if (erreur != std::errc() || fin != commande.data() + separateur) return false;
  fichier = commande.substr(separateur + 1);
  return true;
}

void Fermer_Si_Personne() {
  Attente& etat = Etat();
  if (etat.exportations.empty() && !etat.en_attente) etat.source.reset();
}

bool Reponse_Prendre(const std::string& commande) {
  std::int64_t tache = 0;
  std::string fichier;
  if (!Reponse_Lire(commande, tache, fichier)) return false;
  Attente& etat = Etat();
  const auto attendue = etat.exportations.find(tache);
  if (attendue == etat.exportations.end()) return false;
  const std::function<void(bool)> fin = std::move(attendue->second);
  // The entry goes before the callback runs, so the callback may register another export, and a
  // second answer from the same task is refused.
  etat.exportations.erase(attendue);
  // The source that serves this answer goes once it is given.
  platform::ui::CallWhenIdle(Fermer_Si_Personne);
  fin(!fichier.empty() && !GESTFICH::Fichier_Existe(fichier).empty());
  return true;
}

}  // namespace

bool Exportation_Ecouter() {
  Attente& etat = Etat();
  // A spooler that ended without answering answers no more.
  std::erase_if(etat.exportations, [](const auto& attendue) { return !platform::process::TaskRunning(attendue.first); });
  Fermer_Si_Personne();
  etat.en_attente = true;
  if (etat.source) return true;
  auto source = std::make_unique<platform::dde::Source>();
  platform::dde::Source::Handlers handlers;
  handlers.link_execute = [](const std::string& commande) {
    return platform::app::Procedure(false, [&] { return Reponse_Prendre(commande); });
  };
  if (!source->Listen(kApplication, kSujet, std::move(handlers))) return false;
  etat.source = std::move(source);
  return true;
}

void Exportation_Attendre(std::int64_t tache, std::function<void(bool)> fin) {
  Attente& etat = Etat();
  etat.en_attente = false;
  // With a zero task or no source nothing is registered, and `fin` is dropped without being
  // called.
  if (tache != 0 && etat.source) etat.exportations[tache] = std::move(fin);
  Fermer_Si_Personne();
}

void Exportation_Repondre(const std::string& fichier) {
  platform::dde::Conversation conversation(kDelai_Reponse);
  if (conversation.Open(std::string(kApplication) + "|" + kSujet) != platform::dde::Outcome::kAcknowledged) return;
  conversation.Execute(std::to_string(platform::process::CurrentTask()) + ";" + fichier);
}

}  // namespace impression
