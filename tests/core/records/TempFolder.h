// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kubaro::testing_support {

// A private folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  // mkdtemp overwrites the six X in place, so it needs a writable buffer, and path_ is taken from
  // that buffer only after the folder exists.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kubaro-records-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  // The overload with an error code does not throw on a failed removal, which in a destructor
  // would end the program.
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  // A copy would remove the same folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Replaces what the file held; an empty vector leaves an empty file. The parent folder must exist
// already.
inline void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Buffer iterators skip no whitespace, so each byte arrives. A file that cannot be opened gives an
// empty vector.
inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kubaro::testing_support
