// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include <system_error>
#include <utility>

#include "ui/common/KubaroVersion.h"

namespace {

// Only a file counts: a folder or a dangling name of that name is not the file asked for.
bool HoldsFile(const std::filesystem::path& folder, const std::filesystem::path& name) {
  std::error_code ignored;
  // With an error code passed, a failed lookup answers false instead of throwing.
  return std::filesystem::is_regular_file(folder / name, ignored);
}

}  // namespace

DataFiles::DataFiles(std::filesystem::path workingDirectory, std::filesystem::path dataFolder)
    : workingDirectory_(std::move(workingDirectory)), dataFolder_(std::move(dataFolder)) {}

bool DataFiles::OnlyInDataFolder(const std::filesystem::path& name) const {
  // Joining a folder with an absolute name yields just that name, so both lookups would test the
  // same file.
  if (dataFolder_.empty() || name.empty() || name.is_absolute()) return false;
  // The working folder wins when both hold the file.
  return !HoldsFile(workingDirectory_, name) && HoldsFile(dataFolder_, name);
}

std::filesystem::path DataFiles::FolderOf(const std::filesystem::path& name) const {
  return OnlyInDataFolder(name) ? dataFolder_ : workingDirectory_;
}

std::string DataFiles::Locate(const std::string& name) const {
  // A name found in neither folder also comes back unchanged, so the failure shows when the file
  // is opened.
  return OnlyInDataFolder(name) ? (dataFolder_ / name).string() : name;
}

std::filesystem::path DataFiles::InstalledBeside(const std::filesystem::path& program) {
  // The path is tidied as text only, without touching the disk, so the folder need not exist.
  return (program.parent_path() / KubaroDataFolderFromProgram).lexically_normal();
}
