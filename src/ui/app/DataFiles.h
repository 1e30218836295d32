// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// Where the program finds its own files (the About clip, the read-me, the sample sounds): in the
// working folder first, as it always has, then in the data folder installed with the program, so
// that a program started from any folder still finds them.
class DataFiles {
 public:
  // An empty data folder: only the working folder is looked in.
  DataFiles(std::filesystem::path workingDirectory, std::filesystem::path dataFolder);

  // The folder to open `name` from: the data folder when only that one holds the file, the
  // working folder otherwise.
  std::filesystem::path FolderOf(const std::filesystem::path& name) const;
  // A relative name that only the data folder holds becomes that file's full path; any other
  // name is kept as given, to be looked up in the working folder as before.
  std::string Locate(const std::string& name) const;

  // The data folder of the program installed at `program`, placed beside the program's folder
  // as the install rules put it.
  static std::filesystem::path InstalledBeside(const std::filesystem::path& program);

 private:
  bool OnlyInDataFolder(const std::filesystem::path& name) const;

  std::filesystem::path workingDirectory_;
  std::filesystem::path dataFolder_;
};
