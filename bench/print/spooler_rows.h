#pragma once
// The spooler's rows: the preview of a long list until its first page is shown, and a list
// of stations made a PDF file, against Qt painting the same pages into a PDF file.

#include "printing/cls_imprime.h"

#include <filesystem>
#include <string>

namespace bench_print {

// `document` holds the list (its print data file is read as the spooler reads its queue
// file), `mise_en_forme` the layout it was started on; `figure` names the row, `quoi` what
// the document holds.
void Print_Preview_Row(const CLS_Imprime& document, const std::filesystem::path& mise_en_forme, int elements,
                       const std::string& figure, const std::string& quoi);
void Print_Pdf_Row(const std::filesystem::path& racine, const std::filesystem::path& mise_en_forme, int elements);

}  // namespace bench_print
