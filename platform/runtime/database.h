// As much of SQLite as a data file needs. Every error is thrown as a `Failure`.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/pc/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace runtime {

/// How a file that another station holds is waited for.
struct Patience {
  std::chrono::milliseconds limit{0};
  std::function<void()> meanwhile;  ///< May throw, which ends the wait.
};

class Database {
 public:
  enum class Access { Read, ReadWrite };

  /// One run of a statement. What it gives is valid until the next row.
  class Query {
   public:
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// Moves to the first or next row; false when there is none.
    bool Next();
    std::int64_t Integer(int column) const;
    std::span<const std::uint8_t> Blob(int column) const;

   private:
    friend class Database;
    Query(Database& database, sqlite3_stmt* statement)
        : database_(database), statement_(statement) {}

    Database& database_;
    sqlite3_stmt* statement_;
  };

  /// A new one in memory, whose `Image` can become a file.
  Database();
  /// An existing file. It is never created here, so that an empty one is never a new one.
  Database(const std::filesystem::path& path, Access access);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void SetPatience(Patience patience) { patience_ = std::move(patience); }

  /// Any number of statements without parameters.
  void Script(const std::string& sql);

  /// `sql` is a literal, which is compiled only once. A parameter is an integer or bytes.
  template <typename... Parameters>
  Query Select(std::string_view sql, const Parameters&... parameters) {
    sqlite3_stmt* const statement = Compiled(sql);
    [[maybe_unused]] int place = 0;
    (Bind(statement, ++place, parameters), ...);
    return {*this, statement};
  }
  template <typename... Parameters>
  void Run(std::string_view sql, const Parameters&... parameters) {
    Select(sql, parameters...).Next();
  }
  /// The first value of the first row, which must exist.
  std::int64_t Integer(std::string_view sql);

  /// Commits what `work` does, or undoes it after any exception. With `ReadWrite`, no other station
  /// can begin to write meanwhile; with `Read`, none can finish. A damaged page met during a
  /// `ReadWrite` one makes its commit fail.
  void Transaction(Access access, const std::function<void()>& work);

  /// Differs after any station's commit. Takes no lock, and so costs a fraction of a transaction.
  std::uint32_t Edition();
  std::int64_t FileSize();
  pc::Bytes Image();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Connect(const char* name, int flags);
  sqlite3_stmt* Compiled(std::string_view sql);
  void Bind(sqlite3_stmt* statement, int place, std::int64_t value);
  void Bind(sqlite3_stmt* statement, int place, std::span<const std::uint8_t> value);
  void Check(int result);
  static int WaitAgain(void* database, int attempts);

  std::unique_ptr<sqlite3, Closer> connection_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
  Patience patience_;
  std::chrono::steady_clock::time_point waiting_since_;
  std::exception_ptr interruption_;
};

}  // namespace runtime
