// As much of SQLite as a data file needs. Every error is thrown as a `Failure`.
#include "platform/runtime/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "platform/runtime/failure.h"

namespace runtime {
namespace {

constexpr std::chrono::milliseconds kPause{2};

/// Where SQLite's file format keeps its count of commits.
constexpr int kChangeCounterOffset = 24;

Error ErrorFor(int result, int extended, int host_reason) {
  // The file that is open is no longer the one of its name, and a write would be lost.
  if (extended == SQLITE_READONLY_DBMOVED) return Error::FileMoved;
  if (extended == SQLITE_CANTOPEN_SYMLINK) return Error::SharedLink;
  switch (result) {
    case SQLITE_BUSY: return Error::FileHeld;
    case SQLITE_FULL: return Error::DiskFull;
    case SQLITE_NOMEM: return Error::OutOfMemory;
    case SQLITE_PERM:
    case SQLITE_READONLY: return Error::AccessDenied;
    case SQLITE_CANTOPEN:
      // SQLite tries again for reading only, which hides why a journal could not be made.
      if (host_reason == ENOENT) return Error::AccessDenied;
      // The data file itself is open, and SQLite follows no link to its journal.
      if (host_reason == ELOOP) return Error::LinkedJournal;
      [[fallthrough]];
    case SQLITE_IOERR: return ErrorOf({host_reason, std::generic_category()});
    default: return Error::InvalidDataFile;
  }
}

/// SQLite's own handle: closing a second one would drop this process's locks on the file.
sqlite3_file* FileOf(sqlite3* connection) {
  sqlite3_file* file = nullptr;
  sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file));
  return file;
}

/// SQLite follows every link. So only the user's own are followed, here, and in a folder that
/// others may write to SQLite is told to refuse what is left: a link that someone may have planted,
/// also one that takes the file's place meanwhile. The folder is named without links, which SQLite
/// would refuse as well.
std::pair<std::filesystem::path, int> PlaceToWrite(const std::filesystem::path& path) {
  const std::filesystem::path target = pc::Resolved(path);
  std::error_code no_folder;
  const std::filesystem::path folder = std::filesystem::canonical(target.parent_path(), no_folder);
  if (no_folder) return {target, 0};
  return {folder / target.filename(), pc::OthersMayWrite(folder) ? SQLITE_OPEN_NOFOLLOW : 0};
}

}  // namespace

Database::Query::~Query() { sqlite3_reset(statement_); }

bool Database::Query::Next() {
  const int result = sqlite3_step(statement_);
  if (result != SQLITE_ROW && result != SQLITE_DONE) database_.Check(result);
  return result == SQLITE_ROW;
}

std::int64_t Database::Query::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::span<const std::uint8_t> Database::Query::Blob(int column) const {
  const auto* const bytes =
      static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database() { Connect(":memory:", SQLITE_OPEN_READWRITE); }

Database::Database(const std::filesystem::path& path, Access access) {
  if (access == Access::Read) {
    Connect(path.c_str(), SQLITE_OPEN_READONLY);
  } else {
    const auto [place, nofollow] = PlaceToWrite(path);
    // SQLite follows no link to the journal, but would find out only at the first write.
    std::error_code no_journal;
    if (nofollow != 0 && std::filesystem::is_symlink(place.string() + "-journal", no_journal)) {
      throw Failure(Error::LinkedJournal);
    }
    Connect(place.c_str(), SQLITE_OPEN_READWRITE | nofollow);
  }
}

Database::~Database() = default;

void Database::Connect(const char* name, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(name, &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  Check(result);
  sqlite3_busy_handler(connection, WaitAgain, this);
  // The file may come from anywhere, so no code in it is run.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

void Database::Script(const std::string& sql) {
  Check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::Integer(std::string_view sql) {
  Query query = Select(sql);
  if (!query.Next()) throw Failure(Error::InvalidDataFile);
  return query.Integer(0);
}

void Database::Transaction(Access access, const std::function<void()>& work) {
  Run(access == Access::Read ? "BEGIN" : "BEGIN IMMEDIATE");
  const auto roll_back = [&] {
    // This fails only if the error has ended the transaction already.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  };
  try {
    work();
  } catch (...) {
    roll_back();
    throw;
  }
  try {
    Run("COMMIT");
  } catch (const Failure&) {
    roll_back();
    // Reading commits nothing, so what was read stands, although a damaged page that SQLite met
    // meanwhile makes it refuse the commit.
    if (access == Access::ReadWrite) throw;
  }
}

std::uint32_t Database::Edition() {
  sqlite3_file* const file = FileOf(connection_.get());
  std::uint32_t counter = 0;
  if (file->pMethods->xRead(file, &counter, sizeof counter, kChangeCounterOffset) != SQLITE_OK) {
    throw Failure(Error::DiskFault);
  }
  return counter;
}

std::int64_t Database::FileSize() {
  sqlite3_file* const file = FileOf(connection_.get());
  sqlite3_int64 size = 0;
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) throw Failure(Error::DiskFault);
  return size;
}

pc::Bytes Database::Image() {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> image(
      sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
  if (!image) throw Failure(Error::OutOfMemory);
  return {image.get(), image.get() + size};
}

sqlite3_stmt* Database::Compiled(std::string_view sql) {
  auto& kept = statements_[sql.data()];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), sql.size(), &statement, nullptr));
    kept.reset(statement);
  }
  return kept.get();
}

void Database::Bind(sqlite3_stmt* statement, int place, std::int64_t value) {
  Check(sqlite3_bind_int64(statement, place, value));
}

void Database::Bind(sqlite3_stmt* statement, int place, std::span<const std::uint8_t> value) {
  Check(sqlite3_bind_blob(statement, place, value.data(), value.size(), SQLITE_TRANSIENT));
}

void Database::Check(int result) {
  if (result == SQLITE_OK) return;
  if (interruption_) std::rethrow_exception(std::exchange(interruption_, nullptr));
  sqlite3* const connection = connection_.get();
  throw Failure(
      ErrorFor(result, sqlite3_extended_errcode(connection), sqlite3_system_errno(connection)));
}

/// An exception cannot pass through SQLite, so it is kept until the call has failed.
int Database::WaitAgain(void* database, int attempts) {
  Database& self = *static_cast<Database*>(database);
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) self.waiting_since_ = now;
  if (self.interruption_ || now - self.waiting_since_ >= self.patience_.limit) return 0;
  try {
    if (self.patience_.meanwhile) self.patience_.meanwhile();
  } catch (...) {
    self.interruption_ = std::current_exception();
    return 0;
  }
  std::this_thread::sleep_for(kPause);
  return 1;
}

}  // namespace runtime
