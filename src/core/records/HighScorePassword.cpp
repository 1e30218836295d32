// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/HighScorePassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"

namespace kubaro {

namespace {

using Bytes = std::vector<unsigned char>;

// Salts and hashes are short; anything longer is a damaged value.
constexpr std::size_t MaxEncodedLength = 256;

// ParseHashed fills this only when the whole value is well formed: Iterations is at least 1, Salt
// is not empty and Hash is exactly PasswordHashBytes long.
struct HashedPassword {
  long Iterations = 0;
  Bytes Salt;
  Bytes Hash;
};

// The count of a value written by a later version may be far beyond what this one checks; any
// count that is digits only is kept (saturated) so that it is told apart from a damaged one.
constexpr long UncheckableIterations = std::numeric_limits<long>::max();

std::string Base64Encode(const Bytes& bytes) {
  // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock writes
  // after the text. 16 bytes need 4 * 6 + 1 = 25, and the resize below drops the NUL to leave 24.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Accepts only the text that Base64Encode gives, so no stray characters or lax padding.
std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0 || text.size() > MaxEncodedLength) return std::nullopt;
  Bytes bytes(text.size() / 4 * 3);
  const int length =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes, so "QQ==" gives length 3 and the 2 padding
  // characters are taken off to leave 1 byte. For text of "=" alone, npos wraps round and padding
  // becomes the full size, which the next check refuses before the subtraction.
  const auto padding = text.size() - text.find_last_not_of('=') - 1;
  if (padding > 2) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(length) - padding);
  // The decoder ignores unused low bits and outer whitespace: "QR==" gives the same byte as
  // "QQ==", but encodes back as "QQ==" and is refused.
  if (Base64Encode(bytes) != text) return std::nullopt;
  return bytes;
}

std::optional<long> ParseIterations(std::string_view text) {
  long iterations = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), iterations);
  // On overflow from_chars still moves end past all the digits, so this check must come before the
  // range check: "12x" and a huge negative number are refused here, and only pure digits can
  // saturate. Empty text passes here and fails below as an invalid argument.
  if (end != text.data() + text.size() || text.starts_with('-')) return std::nullopt;
  if (error == std::errc::result_out_of_range) return UncheckableIterations;
  if (error != std::errc() || iterations < 1) return std::nullopt;
  return iterations;
}

// "<iterations>$<salt>$<hash>" after the marker.
std::optional<HashedPassword> ParseHashed(std::string_view fields) {
  const auto first = fields.find('$');
  // With no first "$" the search starts at npos and finds nothing, so one test covers both
  // separators. A third "$" would fall into the hash field, where Base64Decode refuses it.
  const auto second = fields.find('$', first == std::string_view::npos ? first : first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto iterations = ParseIterations(fields.substr(0, first));
  const auto salt = Base64Decode(fields.substr(first + 1, second - first - 1));
  const auto hash = Base64Decode(fields.substr(second + 1));
  if (!iterations || !salt || !hash || hash->size() != PasswordHashBytes) return std::nullopt;
  return HashedPassword{*iterations, *salt, *hash};
}

std::optional<Bytes> Derive(std::string_view password, const Bytes& salt, int iterations) {
  Bytes hash(PasswordHashBytes);
  // An empty view may hold a null pointer, so the library is given a real empty string.
  const char* text = password.empty() ? "" : password.data();
  if (password.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      PKCS5_PBKDF2_HMAC(text, static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()), iterations,
                        EVP_sha256(), PasswordHashBytes, hash.data()) != 1) {
    return std::nullopt;
  }
  return hash;
}

// Takes as long for a near miss as for a far one.
bool SameBytes(const void* a, std::size_t aSize, const void* b, std::size_t bSize) {
  return aSize == bSize && CRYPTO_memcmp(a, b, aSize) == 0;
}

PasswordCheck CheckHashed(std::string_view typed, std::string_view fields) {
  const auto stored = ParseHashed(fields);
  if (!stored) return PasswordCheck::NoMatch;
  // Must precede the cast to int below, which a saturated count may not fit. CannotCheck keeps
  // such a value apart from a wrong password.
  if (stored->Iterations > MaxPasswordHashIterations) return PasswordCheck::CannotCheck;
  auto derived = Derive(typed, stored->Salt, static_cast<int>(stored->Iterations));
  if (!derived) return PasswordCheck::NoMatch;
  const bool same = SameBytes(derived->data(), derived->size(), stored->Hash.data(), stored->Hash.size());
  // The result is already in same, so the derived bytes can be wiped; OPENSSL_cleanse is not
  // optimised away as a plain memset could be.
  OPENSSL_cleanse(derived->data(), derived->size());
  return same ? PasswordCheck::Match : PasswordCheck::NoMatch;
}

}  // namespace

// The marker alone decides how stored is read: with it, damaged fields give NoMatch and are never
// compared as plain text; without it, the bytes must equal what was typed.
PasswordCheck CheckHighScorePassword(std::string_view typed, std::string_view stored) {
  if (stored.starts_with(PasswordHashMarker)) {
    return CheckHashed(typed, stored.substr(PasswordHashMarker.size()));
  }
  return SameBytes(typed.data(), typed.size(), stored.data(), stored.size()) ? PasswordCheck::Match
                                                                             : PasswordCheck::NoMatch;
}

bool VerifyHighScorePassword(std::string_view typed, std::string_view stored) {
  return CheckHighScorePassword(typed, stored) == PasswordCheck::Match;
}

// Each call draws a new salt, so hashing one password twice gives different text. The count and
// salt are written beside the hash because CheckHashed needs both to derive it again.
std::string HashHighScorePassword(std::string_view password, int iterations) {
  Bytes salt(PasswordSaltBytes);
  if (RAND_bytes(salt.data(), PasswordSaltBytes) != 1) {
    throw StoreError("No random source is available to protect the password");
  }
  const auto hash = Derive(password, salt, iterations);
  if (!hash) throw StoreError("The password could not be protected");
  return std::string(PasswordHashMarker) + std::to_string(iterations) + "$" + Base64Encode(salt) + "$" +
         Base64Encode(*hash);
}

SaveFailure StoreHighScorePassword(const std::filesystem::path& storeFile, std::string_view newPassword) {
  // Hashing comes before the store is opened, so a StoreError thrown here leaves the store
  // untouched. It passes to the caller, while a failed Open is returned instead.
  const auto value = newPassword.empty() ? std::string() : HashHighScorePassword(newPassword);
  SettingsStore settings(storeFile);
  if (!settings.Open(store::RegularTableKey)) return settings.LastError();
  settings.WriteText(store::Password, value);
  return std::nullopt;
}

}  // namespace kubaro
