#pragma once
// What the print utilities receive, read from a file of print records: a job of the
// spooler (the layout's header, margins and sections, then the document's records) or a
// layout file, shown as a job whose document is a sample of each of its styles.

#include "printing/enregistrement_impression.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spooler {

using Enregistrements = std::vector<Enregistrement_Impression>;

// In twips, for the page held upright.
struct Marges {
  std::int32_t gauche = 0;
  std::int32_t droite = 0;
  std::int32_t haut = 0;
  std::int32_t bas = 0;
};

struct Travail_Impression {
  std::string titre;  // the layout's title (text of its header record)
  Marges marges;
  Enregistrements haut_de_page;    // section 1, on top of every page
  Enregistrements bas_de_page;     // section 2, at the foot of every page
  Enregistrements fin_de_rapport;  // section 3, after the document, when the job kept it
  Enregistrements document;
};

// Every record of the file (Windows form), its texts without the blanks that pad them;
// false with the reason when the file is missing, unreadable, or not made of whole print
// records.
bool Enregistrements_Lire(const std::string& fichier, Enregistrements& enregistrements, std::string& erreur);

// A job: records 1 and 2 of its layout, the sections it kept and the document. The
// separator that ends the sections carries the job's break flag (every caller sets it):
// after two sections it is the second separator when that one carries the flag, else the
// third. Blank records are no part of the document. False with the reason when the
// records hold fewer than two sections. The records are moved into the job.
bool Travail_Lire(Enregistrements enregistrements, Travail_Impression& travail, std::string& erreur);

// The layout's part of a job (title, margins, sections) from its first records, as
// `Travail_Lire` reads it; the index of the document's first record, or 0 while the records
// given do not settle where that part ends. `tous`: they are all the job's records.
std::size_t Travail_Debut_Lire(const Enregistrements& premiers, bool tous, Travail_Impression& travail);

// A layout file: its three sections, and a document of one sample line per style in the
// order of the style records ("Style 1", "Style 32", "Style 16", "Style 8", "Style 4").
// False with the reason when it holds fewer than three sections.
bool Mise_en_Forme_Lire(const Enregistrements& enregistrements, Travail_Impression& travail, std::string& erreur);

}  // namespace spooler
