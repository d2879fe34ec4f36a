// The yardstick of bench_startup: one empty window, which answers a DDE execute once it is
// shown, as Dovrane answers once its tree is filled. The bench ends it.
#include "platform/app/program_identity.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

int main(int argc, char** argv) {
  platform::ui::StartApplication(argc, argv);
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.file_name = "MINIMAL";
  platform::app::SetIdentity(identite);
  platform::ui::Form fenetre("principale");
  bool montree = false;
  fenetre.OnActivate = [&] { montree = true; };
  fenetre.OnLinkExecute = [&](const std::string&, std::int16_t& cancel) { cancel = montree ? 0 : 1; };
  fenetre.LinkTopic("PRINCIPALE");
  fenetre.LinkMode(platform::ui::vbLinkSource);
  fenetre.Show();
  return platform::ui::RunEventLoop();
}
