// As much of SQLite as the settings need, with errors as exceptions.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/owned.h"

namespace tessaly {

struct DatabaseError : std::runtime_error {
  DatabaseError(int resultCode, const std::string& message) : std::runtime_error(message), code(resultCode) {}

  /// The file's contents are at fault, not the disk, the folder or what was asked of it.
  bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
  /// Another connection holds the file for now.
  bool isBusy() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

  int code;
};

class Statement {
 public:
  Statement(sqlite3& database, std::string_view sql);

  /// Parameters count from 1. A text must last until the statement has run.
  Statement& bind(int parameter, std::string_view text);
  Statement& bind(int parameter, std::int64_t number);
  /// True while there is a row. After the last the statement can run again.
  bool step();

  /// Columns count from 0.
  std::string text(int column) const;
  std::optional<std::int64_t> integer(int column) const;

 private:
  Owned<sqlite3_stmt, sqlite3_finalize> handle_;
};

class Database {
 public:
  enum class Access {
    ReadWrite,  ///< Creates the file if need be.
    Snapshot,   ///< Only reads, and needs no lock or journal beside the file.
  };

  Database(const std::filesystem::path& file, Access access);

  void execute(const char* sql);
  Statement prepare(std::string_view sql) { return {*handle_, sql}; }
  /// Undoes an open transaction, if there is one.
  void rollBack();
  /// Whether the last connection to the file folds the log into it on closing, as it does unless told otherwise.
  void setFoldsLogOnClose(bool folds);

 private:
  Owned<sqlite3, sqlite3_close> handle_;
};

}  // namespace tessaly
