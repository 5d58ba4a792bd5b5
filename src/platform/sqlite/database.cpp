/*
 * Wraps SQLite's C interface in owning objects and turns its error codes into `DatabaseError`. A
 * `Statement` is compiled from SQL, given its parameters and stepped row by row, its columns being
 * read while `step` gives true.
 */
#include "platform/sqlite/database.h"

#include <fmt/core.h>

namespace tessaly {
namespace {

[[noreturn]] void fail(sqlite3* database) { throw DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)); }

// Escapes every byte, so that a '?', '#' or '%' in a path cannot be read as part of the URI's
// syntax: "a?" becomes "%61%3F".
std::string uriOf(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
  return uri;
}

}  // namespace

Statement::Statement(sqlite3& database, std::string_view sql) {
  sqlite3_stmt* handle = nullptr;
  if (sqlite3_prepare_v2(&database, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) != SQLITE_OK) {
    fail(&database);
  }
  handle_.reset(handle);
}

Statement& Statement::bind(int parameter, std::string_view text) {
  // `SQLITE_STATIC` makes no copy: the caller's text must stay alive and unchanged while the
  // statement may still read it.
  sqlite3_bind_text(handle_.get(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  return *this;
}

Statement& Statement::bind(int parameter, std::int64_t number) {
  sqlite3_bind_int64(handle_.get(), parameter, number);
  return *this;
}

bool Statement::step() {
  if (sqlite3_step(handle_.get()) == SQLITE_ROW) return true;
  // The reset reports the error of a failed step. After the last row it succeeds and leaves the
  // statement ready to run again, its parameters still bound.
  if (sqlite3_reset(handle_.get()) != SQLITE_OK) fail(sqlite3_db_handle(handle_.get()));
  return false;
}

std::string Statement::text(int column) const {
  const unsigned char* characters = sqlite3_column_text(handle_.get(), column);
  return characters ? reinterpret_cast<const char*>(characters) : "";
}

std::optional<std::int64_t> Statement::integer(int column) const {
  // NULL, text and real values give nothing instead of being converted to a number.
  if (sqlite3_column_type(handle_.get(), column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(handle_.get(), column);
}

Database::Database(const std::filesystem::path& file, Access access) {
  const bool writes = access == Access::ReadWrite;
  // The URI's mode narrows the flags below. With `immutable=1` SQLite takes no locks and looks for
  // no changes, so nothing may write to the file meanwhile.
  const std::string uri = uriOf(file) + (writes ? "?mode=rwc" : "?mode=ro&immutable=1");
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(uri.c_str(), &handle, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the result is checked, since a failed open usually still leaves a handle that
  // holds the message and must be closed.
  handle_.reset(handle);
  if (result != SQLITE_OK) fail(handle);
}

void Database::execute(const char* sql) {
  if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(handle_.get());
}

void Database::rollBack() { sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::setFoldsLogOnClose(bool folds) {
  // SQLite's switch turns folding off, hence the inverted value.
  if (sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, folds ? 0 : 1, nullptr) != SQLITE_OK) {
    fail(handle_.get());
  }
}

}  // namespace tessaly
