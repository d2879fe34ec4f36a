#pragma once
// A job laid out on pages. What the records' fields mean on the page:
// - Text lines follow each other down the page; a line whose number (Y) is the one of the
//   line before stands on that same line. `X` counts from the left margin; `Mode` 2 centres
//   the text between the margins, 6 sets it flush right, any other value sets it at X.
//   `Police`, `Taille` (points), `Attributs` (1 bold, 2 italic) and `Couleur` make its font.
//   A text too long for the line goes on at the next lines.
// - A line skip moves `X` twips down; a conditional break starts a new page when less than
//   its threshold remains; a page break with its flag set starts a new page.
// - A table: `Mode` 2 of its header centres it, otherwise it stands at the header's X. The
//   X of the first row's title cells gives the columns' widths (1500 when none), widened
//   to the longest word of their titles; the table is narrowed to the margins when wider. A cell's `Mode` aligns its text like a
//   line's, the X of a data cell is its inner margin, and its `Remplissage` draws rules:
//   1 above, 2 on both sides, 4 below; a framed header (`Attributs` 999) frames every
//   cell. A table carried onto a new page repeats its title rows there.
// - Text zones and drawings stand at X, Y from the top-left corner of the margins (X −999
//   centres a zone, Y −999 puts it on the current line).
// - The layout's first section stands on top of every page, its second at the foot of
//   every page, and its third, when the job kept it, after the document.

#include "platform/print/page.h"
#include "platform/print/page_source.h"
#include "spooler/document_impression.h"
#include "spooler/travail_impression.h"

#include <memory>
#include <vector>

namespace spooler {

namespace detail {
class Compositeur;
}

// The pages of a job made a few at a time, as the outputs ask for them.
class Composition : public platform::print::PageSource {
 public:
  Composition(const Travail_Impression& travail, const platform::print::PageSize& taille);
  // The document read from `document` (a queue file's), which must outlive the composition.
  Composition(const Travail_Impression& travail, Document_Impression& document, const platform::print::PageSize& taille);
  ~Composition() override;

  bool MakeMore() override;
  std::size_t Made() const override;
  const platform::print::Page& At(std::size_t index) const override;
  double Progress() const override;
  void Release(std::size_t count) override;

 private:
  std::unique_ptr<Document_En_Memoire> document_;  // the job's own, when it holds its document
  std::unique_ptr<detail::Compositeur> compositeur_;
};

// Never empty: a job without records gives one page with its sections.
std::vector<platform::print::Page> Pages_Composer(const Travail_Impression& travail,
                                                  const platform::print::PageSize& taille);

}  // namespace spooler
