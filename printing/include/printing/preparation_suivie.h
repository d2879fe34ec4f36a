#pragma once
// The status bar and the gauge of the main window following the preparation of a document
// made of many parts (the rows of a table): each percent shown once, the gauge hidden when
// the preparation ends.

#include <cstddef>

class Preparation_Suivie {
 public:
  explicit Preparation_Suivie(std::size_t parties);
  ~Preparation_Suivie();
  Preparation_Suivie(const Preparation_Suivie&) = delete;
  Preparation_Suivie& operator=(const Preparation_Suivie&) = delete;

  // `faites` parts of the document are ready.
  void Avancer(std::size_t faites);

 private:
  std::size_t parties_;
  int montre_ = 0;
};
