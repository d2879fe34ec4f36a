// The utilities' command lines: what they take from the queue and the layouts, where the
// pages go, and the lines and files they refuse, each with its box.

#include "impression_essai.h"
#include "platform/files/paths.h"
#include "platform/process/shell.h"
#include "printing/reponse_exportation.h"
#include "spooler/commandes.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
namespace print = platform::print;
using impression_essai::Enregistrement;

// One call to an output, as noted by Sorties_Relevees. `fichier` stays empty for a preview or a
// print, which have no destination file.
struct Appel {
  std::string sortie;  // "visualiser", "imprimer", "exporter"
  std::string titre;
  std::string fichier;
  std::vector<std::string> textes;  // of the first page
};

// Stands in for the window, the printer and the PDF writer. Each output notes its call in
// `appels`, in order, and the two flags decide whether printing and exporting succeed, so a test
// reads what was sent where without a device.
class Sorties_Relevees : public spooler::Sorties {
 public:
  print::PageSize Page() override { return {}; }
  void Visualiser(spooler::Pages& pages, const print::PageSize&, const std::string& titre) override {
    Relever("visualiser", pages, titre, "");
  }
  bool Imprimer(spooler::Pages& pages, const print::PageSize&, const std::string& titre,
                std::string& erreur) override {
    Relever("imprimer", pages, titre, "");
    // The reason is filled in whatever the result; the test without a printer finds this wording
    // again at the end of the box.
    erreur = "aucune imprimante n'est installée";
    return imprimante;
  }
  bool Exporter(spooler::Pages& pages, const print::PageSize&, const std::string& fichier,
                const std::string& titre, std::string& erreur) override {
    Relever("exporter", pages, titre, fichier);
    // The failing disk returns before the file is created, but after the call was noted, so a test
    // can still see that the export was tried.
    if (!disque) {
      erreur = "le disque est plein";
      return false;
    }
    // Leaves a small real file at the chosen place. The temporary stream is closed at the end of
    // the statement, so the file is complete before the function returns.
    std::ofstream(platform::files::HostPath(fichier)) << "%PDF";
    return true;
  }

  std::vector<Appel> appels;
  bool imprimante = true;
  bool disque = true;

 private:
  void Relever(const std::string& sortie, spooler::Pages& pages, const std::string& titre,
               const std::string& fichier) {
    Appel appel{sortie, titre, fichier, {}};
    // Pages are made on demand, so they are all made here before page 0 is read.
    while (pages.MakeMore()) {
    }
    for (const print::Drawing& d : pages.At(0).drawings) {
      if (const auto* t = std::get_if<print::Text>(&d)) appel.textes.push_back(t->text);
    }
    appels.push_back(std::move(appel));
  }
};

// A job of two sections and one line, as the print document hands it over.
std::string Travail_Octets() {
  // Two opening records, then the section "Haut" and the section "Bas", each closed by a
  // Nature_Saut, then the body line "Ain". The three texts come out on the first page in that
  // order.
  std::vector<Enregistrement_Impression> e = {Enregistrement(0, 0, "Mise en forme"), Enregistrement(0, 0),
                                              Enregistrement(Nature_Ligne, 0, "Haut"), Enregistrement(Nature_Saut, 0),
                                              Enregistrement(Nature_Ligne, 0, "Bas"), Enregistrement(Nature_Saut, 0),
                                              Enregistrement(Nature_Ligne, 0, "Ain")};
  // Index 5 is the second Nature_Saut, the one that closes "Bas".
  e[5].Attributs = 1;
  return impression_essai::Octets(e);
}

class UtilityCommands : public ::testing::Test {
 protected:
  // The queue folder is made first, so each test starts with an empty queue in a temporary folder
  // of its own.
  UtilityCommands() { fs::create_directories(principal.host() / "TMP"); }

  // Gives a path relative to the temporary folder, with "/" for the host's file functions; the
  // boxes show the same file through `principal.windows` with "\\".
  std::string File(const std::string& nom = "~~IMPA1.TMP") const { return "TMP/" + nom; }
  bool Existe(const std::string& relatif) const { return fs::exists(principal.host() / relatif); }
  // Runs the command inside the test process. It returns 0 when the request is done or the user
  // gives it up, 1 when it fails with a box, and 2 when the line is not understood.
  int Spooler(const std::string& ligne) { return spooler::Spooler_Executer(ligne, principal.windows(), sorties); }
  int Pagination(const std::string& ligne) {
    return spooler::Pagination_Executer(ligne, principal.windows(), sorties);
  }

  test_support::TempFolder principal;
  test_support::ScriptedInteraction boxes;
  Sorties_Relevees sorties;
};

// `nom` becomes the end of the test's name, where gtest accepts letters and digits but no spaces
// or punctuation.
struct Ligne_Refusee {
  std::string nom;
  std::string ligne;
};

class RefusedSpoolerLine : public UtilityCommands, public ::testing::WithParamInterface<Ligne_Refusee> {};

// A valid job waits under A and 1, so the refusal can come from the line alone and not from a
// missing file. The job must still be there afterwards, as a line that is not understood gives no
// right to remove one.
TEST_P(RefusedSpoolerLine, IsToldInABoxAndTouchesNoFile) {
  principal.Write(File(), Travail_Octets());
  boxes.ExpectBox("Le gestionnaire d'impression ne comprend pas sa ligne de commande : \"" + GetParam().ligne + "\".");
  EXPECT_EQ(Spooler(GetParam().ligne), 2);
  EXPECT_TRUE(sorties.appels.empty());
  EXPECT_TRUE(Existe(File()));
  EXPECT_EQ(boxes.Shown().at(0).title, "Gestionnaire d'impression ZOLT_WIN");
}

// Each line spoils one field of an accepted one such as "A;1;V;3;T; 1;1.223;": the queue letter,
// the instance or the mode. Letter and instance are part of a file name, so folder separators and
// dots there must be refused before a path is built.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedSpoolerLine,
    ::testing::Values(Ligne_Refusee{"Empty", ""}, Ligne_Refusee{"LetterThatClimbsFolders", "..\\..\\A;1;V;3;T; 1;1.223;"},
                      Ligne_Refusee{"TwoLetters", "AB;1;V;3;T; 1;1.223;"},
                      Ligne_Refusee{"InstanceZero", "A;0;V;3;T; 1;1.223;"},
                      Ligne_Refusee{"InstanceNotANumber", "A;1\\..;V;3;T; 1;1.223;"},
                      Ligne_Refusee{"UnknownMode", "A;1;X;3;T; 1;1.223;"}),
    [](const ::testing::TestParamInfo<Ligne_Refusee>& cas) { return cas.param.nom; });

// Letter and instance make up the queue file's name: "A;1" gives ~~IMPA1.TMP.
TEST_F(UtilityCommands, AMissingQueueFileIsToldInABox) {
  boxes.ExpectBox("Aucune donnée à imprimer : le fichier " + principal.windows("TMP\\~~IMPA1.TMP") +
                  " est absent ou illisible.");
  EXPECT_EQ(Spooler("A;1;V;3;Essai; 1;1.223;"), 1);
  EXPECT_TRUE(sorties.appels.empty());
}

// A hundred "x" bytes do not decode into print records. Unlike a refused line, a damaged job is
// removed, since it could never be printed and would keep its letter and instance taken.
TEST_F(UtilityCommands, ADamagedQueueFileIsToldInABoxAndLeavesTheQueue) {
  principal.Write(File("~~IMPC2.TMP"), std::string(100, 'x'));
  boxes.ExpectBox("Aucune donnée à imprimer : le fichier " + principal.windows("TMP\\~~IMPC2.TMP") +
                  " n'est pas fait d'enregistrements d'impression.");
  EXPECT_EQ(Spooler("C;2;I;3;Essai; 1;1.223;"), 1);
  EXPECT_TRUE(sorties.appels.empty());
  EXPECT_FALSE(Existe(File("~~IMPC2.TMP")));
}

TEST_F(UtilityCommands, APreviewShowsTheJobInTheWindowTheSuiteLooksForAndFreesTheQueueLetter) {
  principal.Write(File(), Travail_Octets());
  EXPECT_EQ(Spooler("A;1;V;3;Liste des Départements; 1;1.223;"), 0);
  ASSERT_EQ(sorties.appels.size(), 1u);
  EXPECT_EQ(sorties.appels[0].sortie, "visualiser");
  // "Visualisation " is put before the job's title, and the suite looks for the window by that
  // whole text.
  EXPECT_EQ(sorties.appels[0].titre, "Visualisation Liste des Départements");
  EXPECT_EQ(sorties.appels[0].textes, (std::vector<std::string>{"Haut", "Bas", "Ain"}));
  EXPECT_FALSE(Existe(File()));
}

TEST_F(UtilityCommands, APrintThatNoPrinterTakesIsToldInABox) {
  principal.Write(File(), Travail_Octets());
  // The job is still handed to Imprimer, which returns false; the box then joins the title and the
  // reason it gave.
  sorties.imprimante = false;
  boxes.ExpectBox("L'impression de \"Essai\" est impossible : aucune imprimante n'est installée.");
  EXPECT_EQ(Spooler("A;1;I;3;Essai; 1;1.223;"), 1);
  ASSERT_EQ(sorties.appels.size(), 1u);
  EXPECT_EQ(sorties.appels[0].sortie, "imprimer");
}

TEST_F(UtilityCommands, AnExportGoesToThePdfFileTheUserChoosesAndNowhereWhenHeChoosesNone) {
  principal.Write(File(), Travail_Octets());
  boxes.ExpectSaveFile(principal.windows("rapport.pdf"));
  EXPECT_EQ(Spooler("A;1;E;3;Etude : A/B; 1;1.223;"), 0);
  ASSERT_EQ(sorties.appels.size(), 1u);
  EXPECT_EQ(sorties.appels[0].fichier, principal.windows("rapport.pdf"));
  ASSERT_EQ(boxes.FileRequests().size(), 1u);
  // The proposed name comes from the title with ":" and "/" each turned into "_", so "Etude : A/B"
  // becomes "Etude _ A_B.pdf" with its spaces kept.
  EXPECT_EQ(boxes.FileRequests()[0].file_name, "Etude _ A_B.pdf") << "no folder reached through the title";

  // The job is written again for the second run, so that it ends at the user's choice and not at a
  // missing file.
  principal.Write(File(), Travail_Octets());
  boxes.ExpectSaveFile("");
  EXPECT_EQ(Spooler("A;1;E;3;Essai; 1;1.223;"), 0);
  // Still one call: with no file chosen Exporter is not reached, yet the command returns 0,
  // because giving up is not a failure.
  EXPECT_EQ(sorties.appels.size(), 1u);
}

// A file must be both old and named like a queue file to be removed. ~~IMPA1.TMP is both;
// ~~IMPB1.TMP was just written and may belong to a job in progress; AUTRE.TMP is old but has
// another name. Hence the count of 1 in the box.
TEST_F(UtilityCommands, TheQueueRefreshRemovesOnlyTheQueueFilesLeftBehind) {
  principal.Write(File("~~IMPA1.TMP"), Travail_Octets());
  principal.Write(File("~~IMPB1.TMP"), Travail_Octets());
  principal.Write(File("AUTRE.TMP"), "x");
  // The age is set through the file clock because last_write_time takes its time points, which are
  // not those of the system clock.
  const auto ancien = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  fs::last_write_time(principal.host() / File("~~IMPA1.TMP"), ancien);
  fs::last_write_time(principal.host() / File("AUTRE.TMP"), ancien);
  boxes.ExpectBox("La file d'attente du gestionnaire est à jour : 1 demande(s) abandonnée(s) retirée(s).");
  EXPECT_EQ(Spooler("0;0;0;Mise à jour du gestionnaire...;"), 0);
  EXPECT_FALSE(Existe(File("~~IMPA1.TMP")));
  EXPECT_TRUE(Existe(File("~~IMPB1.TMP")));
  EXPECT_TRUE(Existe(File("AUTRE.TMP")));
}

TEST_F(UtilityCommands, TheLayoutUtilityShowsTheStandardLayoutOrTheOneItIsGiven) {
  // An empty first field stands for PARAMETR\\IMP_STD.DAT, as the path in this box shows while
  // that file does not exist yet.
  boxes.ExpectBox("La mise en forme ne peut pas être montrée : le fichier " +
                  principal.windows("PARAMETR\\IMP_STD.DAT") + " est absent ou illisible.");
  EXPECT_EQ(Pagination(";Mise en Forme Standard Ventelia;0;STD;1.0;"), 1);
  EXPECT_TRUE(sorties.appels.empty());

  principal.Write("PARAMETR/IMP_STD.DAT", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard()));
  EXPECT_EQ(Pagination(";Mise en Forme Standard Ventelia;0;STD;1.0;"), 0);
  principal.Write("ETUDE.DAT", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard("Etude")));
  EXPECT_EQ(Pagination(principal.windows("ETUDE.DAT") + ";Personaliser le rapport;0;DEP;1.0;"), 0);
  ASSERT_EQ(sorties.appels.size(), 2u);
  EXPECT_EQ(sorties.appels[0].titre, "Gestionnaire de Rapports :  Mise en Forme Standard Ventelia");
  EXPECT_EQ(sorties.appels[1].titre, "Gestionnaire de Rapports :  Personaliser le rapport");
  // The first text drawn is the one given to Mise_en_Forme_Standard, which proves that the named
  // file was shown and not the standard one.
  EXPECT_EQ(sorties.appels[1].textes.front(), "Etude");
}

// The program that handed over an export hears how it ended: here this very program, which
// runs the spooler's command.
struct Fin_Export {
  const char* nom;
  const char* choisi;  // the file chosen, "" for none
  bool disque;         // whether the file can be written
  bool ecrit;          // what the program hears
};

class ExportEnd : public UtilityCommands, public ::testing::WithParamInterface<Fin_Export> {};

// Listening starts and the callback is registered before the command runs, since the end of the
// export is announced during that run. The waiting task is the current one because the same
// process plays both sides.
TEST_P(ExportEnd, IsToldToTheProgramThatHandedItOver) {
  const Fin_Export& cas = GetParam();
  principal.Write(File(), Travail_Octets());
  sorties.disque = cas.disque;
  // An empty choice is passed as it is; going through `principal.windows` would make a path of it,
  // and no longer "nothing chosen".
  boxes.ExpectSaveFile(*cas.choisi == '\0' ? "" : principal.windows(cas.choisi));
  if (!cas.disque) boxes.ExpectBox("L'exportation de \"Essai\" est impossible : le disque est plein.");
  // The optional separates "never told" from "told false", which a plain bool starting at false
  // would confuse.
  std::optional<bool> entendu;
  ASSERT_TRUE(impression::Exportation_Ecouter());
  impression::Exportation_Attendre(platform::process::CurrentTask(), [&](bool ecrit) { entendu = ecrit; });
  Spooler("A;1;E;3;Essai; 1;1.223;");
  ASSERT_TRUE(entendu.has_value());
  EXPECT_EQ(*entendu, cas.ecrit);
}

// Giving up and failing to write are both heard as false; true means that the file was written.
INSTANTIATE_TEST_SUITE_P(Ends, ExportEnd,
                         ::testing::Values(Fin_Export{"Written", "rapport.pdf", true, true},
                                           Fin_Export{"NoFileChosen", "", true, false},
                                           Fin_Export{"NotWritten", "rapport.pdf", false, false}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
