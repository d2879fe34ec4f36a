// Hexolar's cut and paste are the template's, but for the cut's undo snapshot, which waits for
// the copy into the clipboard, and the paste's question on a duplicate, worded its own way.
#include "heatpumps/principale_hexolar.h"

std::string principale_hexolar::Collage_Doublon_Question() const {
  return std::string("L'élément à coller est déjà visible par cette famille. ") + "\r" +
         "Demander de l'ajouter à nouveau créera un nouvel élément dans le fichier..." + "\r" + "Voulez-vous l'ajouter ?";
}
