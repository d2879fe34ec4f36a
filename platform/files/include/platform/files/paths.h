#pragma once
// Paths keep their Windows form inside the program ("D:\VESTRALON\ZOLTWIN\TMP\"): "\"
// separates components and names are compared without regard to case. This maps them to
// the host file system.

#include <filesystem>
#include <string>

namespace platform::files {

// The path as the platform the suite was made for reads it: the last component without its
// trailing "." and " " ("\E\X.CAT. " names "\E\X.CAT"), a folder's without one final ".".
// "." and "..", a component of nothing but dots and spaces, and a last one with wildcards
// are kept as written. Every path this layer is given is read so, so that all the
// spellings of a name reach one file and none makes a second one.
std::string NormalPath(const std::string& windows_path);

// The host path of a Windows-form path, read by NormalPath:
// - "\" becomes "/"; "\home\u\x.cat" is "/home/u/x.cat";
// - a drive "D:\" maps to the host folder set for that drive (SetDriveFolder, else the
//   environment variable CATALOGUE_DRIVE_D); an unmapped drive gives a path that does not
//   exist, so that using it fails with "path not found";
// - a relative path is relative to the current folder;
// - each component that is absent under its exact name is looked up without regard to
//   case in its parent folder, so "STATIONS_std.cat" finds "STATIONS_STD.CAT" (the exact
//   name first, else the first by name); a component found in neither way is kept as
//   written (a file about to be created);
// - "/" separates components too; "." and ".." are taken as the names they stand for.
std::filesystem::path HostPath(const std::string& windows_path);

// The file that a path names: where a symbolic link stands under its name, the file the
// link names, link after link, as a whole Windows-form path ("\home\u\x.cat"); the path
// as given when it names no link, or links that never end in a file's name.
std::string LinkTarget(const std::string& windows_path);

// The Windows form of a host path ("/home/u/x.cat" gives "\home\u\x.cat").
std::string WindowsPath(const std::filesystem::path& host_path);

// The host folder of a drive letter (either case); an empty folder removes the setting.
void SetDriveFolder(char drive, const std::filesystem::path& host_folder);

// A path that names its place whole: it starts with a drive ("d:") or with "\".
bool IsFullPath(const std::string& path);

// The current folder in Windows form, without final "\" (CurDir).
std::string CurDir();
// Makes the folder the current one (ChDir); 76 when it is no folder.
void ChDir(const std::string& folder);

}  // namespace platform::files
