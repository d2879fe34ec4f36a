// The drive, folder and file lists of the image chooser: setting them from code raises
// the events the user's choice raises; the file list filters by its patterns.

#include "platform/files/paths.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/error.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using namespace platform::ui;

// Builds a small real folder tree for the lists: DESSINS with two subfolders and four files whose
// names mix letter case and extensions.
class FileLists : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.host() / "DESSINS" / "MURS");
    std::filesystem::create_directories(folder.host() / "DESSINS" / "TOITS");
    for (const char* name : {"mur.bmp", "TOIT.BMP", "plan.dxf", "notes.txt"}) folder.Write(std::string("DESSINS\\") + name, "x");
  }
  struct Window : Form {
    Window() : Form("feuil_image_select") {}
    DriveListBox Drive1{*this, "Drive1"};
    DirListBox Dir1{*this, "Dir1"};
    FileListBox File1{*this, "File1"};
  };
  test_support::TempFolder folder;
  Window window;
};

TEST_F(FileLists, TheFolderListRaisesChangeWhenItsPathIsSet) {
  int changes = 0;
  window.Dir1.OnChange = [&] { ++changes; };
  const std::string dessins = folder.windows("DESSINS");
  // The trailing backslash is dropped when the path is read back.
  window.Dir1.Path(dessins + "\\");
  EXPECT_EQ(window.Dir1.Path(), dessins);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(window.Dir1.ListCount(), 2);
  EXPECT_EQ(window.Dir1.List(0), dessins + "\\MURS");
  window.Dir1.Path(dessins);  // the same folder: no change
  EXPECT_EQ(changes, 1);
  try {
    // A missing folder raises Visual Basic's error 76, path not found. FAIL catches the case where
    // nothing is thrown.
    window.Dir1.Path(folder.windows("ABSENT"));
    FAIL() << "no error";
  } catch (const platform::vb::Error& error) {
    EXPECT_EQ(error.number(), 76);
  }
}

TEST_F(FileLists, TheUsersDoubleClickOnAFolderOpensIt) {
  window.Show();
  // Set before the handler is attached, so that opened can only be filled by the double click.
  window.Dir1.Path(folder.windows("DESSINS"));
  std::string opened;
  window.Dir1.OnChange = [&] { opened = window.Dir1.Path(); };
  // Entries count from 0 in name order: MURS is 0, TOITS is 1.
  simulated_user::DoubleClickFolder(window.Dir1, 1);
  EXPECT_EQ(opened, folder.windows("DESSINS\\TOITS"));
}

TEST_F(FileLists, TheFileListShowsTheFilesOfItsPatternsSortedByName) {
  window.File1.Path(folder.windows("DESSINS"));
  window.File1.Pattern("*.BMP;*.DXF");
  std::vector<std::string> listed;
  for (std::int16_t i = 0; i < window.File1.ListCount(); ++i) listed.push_back(window.File1.List(i));
  // notes.txt matches neither pattern. Both the matching and the sorting ignore letter case: a
  // plain byte order would put TOIT.BMP first.
  EXPECT_EQ(listed, (std::vector<std::string>{"mur.bmp", "plan.dxf", "TOIT.BMP"}));
  EXPECT_EQ(window.File1.ListIndex(), -1);
  EXPECT_EQ(window.File1.FileName(), "");
}

TEST_F(FileLists, ChoosingAFileFromCodeRaisesClick) {
  window.File1.Path(folder.windows("DESSINS"));
  window.File1.Pattern("*.BMP");
  std::vector<std::string> clicked;
  window.File1.OnClick = [&] { clicked.push_back(window.File1.FileName()); };
  // With *.BMP the list is mur.bmp at 0 and TOIT.BMP at 1. The name selects entry 1, the index
  // then selects entry 0, and each raises one click reporting the name as listed.
  window.File1.FileName("toit.bmp");  // letter case ignored
  window.File1.ListIndex(0);
  // An unknown name raises no click and no error; it clears the selection, so ListIndex ends at
  // -1.
  window.File1.FileName("absent.bmp");
  EXPECT_EQ(clicked, (std::vector<std::string>{"TOIT.BMP", "mur.bmp"}));
  EXPECT_EQ(window.File1.ListIndex(), -1);
}

TEST_F(FileLists, TheDriveListOffersTheMappedDrivesAndRaisesChange) {
  platform::files::SetDriveFolder('P', folder.host() / "DESSINS");
  platform::files::SetDriveFolder('Q', folder.host());
  // A new window, because the fixture's own was built before these drives were mapped.
  Window with_drives;
  DriveListBox& drives = with_drives.Drive1;
  int changes = 0;
  drives.OnChange = [&] { ++changes; };
  drives.Drive("p:");
  // The move to p: only gives a known start, so its event is not counted.
  changes = 0;
  // Only the drive letter of a path counts. This is the one change; the "q:" after it names the
  // drive already chosen.
  drives.Drive("Q:\\DESSINS");
  drives.Drive("q:");
  EXPECT_EQ(drives.Drive(), "q:");
  EXPECT_EQ(changes, 1);
  try {
    // No folder is mapped to K, which gives error 68, device unavailable.
    drives.Drive("k:");
    FAIL() << "no error";
  } catch (const platform::vb::Error& error) {
    EXPECT_EQ(error.number(), 68);
  }
}

}  // namespace
