// Keyed files: records of one size, read by number or in the order of a key.
#include "platform/runtime/keyed_file.h"

#include "platform/runtime/failure.h"
#include "platform/runtime/new_file.h"
#include "platform/runtime/open_file.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

/// Why a name that is taken gives no file to open.
Error NoFileAt(const fs::path& path) {
  std::error_code reason;
  // Only a link can be there and lead to nothing.
  if (fs::status(path, reason).type() == fs::file_type::not_found) return Error::BrokenLink;
  // What is there but is no regular file, such as a directory, ends as `NotAFile`.
  return reason ? ErrorOf(reason) : Error::NotAFile;
}

}  // namespace

/// What lasts from one opening of the file to the next, and the file while it is open.
struct KeyedFile::State {
  // The cipher is made from the member, since the parameter has been moved from by then. So
  // `declaration` must stay declared ahead of `cipher`.
  State(const pc::Files& files_in, FileDeclaration declared, std::size_t size)
      : files(files_in),
        declaration(std::move(declared)),
        record_size(size),
        cipher(declaration.owner) {}

  fs::path OwnPlace() const { return files.PathOf(declaration.name); }

  /// Nothing if the file is neither in its own place nor shipped.
  std::optional<fs::path> Place() const {
    // A file in its own place hides a shipped one of the same name. With an owner the shipped
    // files are not searched at all.
    if (!IsMissing(OwnPlace())) return OwnPlace();
    return declaration.owner ? std::nullopt : files.Find(declaration.name);
  }

  /// The file is open afterwards only if `prepare_keys` succeeds.
  void OpenWith(const std::function<void(OpenFile&)>& prepare_keys) {
    const std::optional<fs::path> place = Place();
    if (!place) throw Failure(Error::FileNotFound);
    std::error_code reason;
    if (!fs::is_regular_file(*place, reason)) throw Failure(NoFileAt(*place));
    // A shipped file is opened for reading only; just the one in its own place may be written.
    const auto access = place == OwnPlace() ? Database::Access::ReadWrite : Database::Access::Read;
    auto opened =
        std::make_unique<OpenFile>(*place, access, record_size, declaration.keys, cipher, patience);
    prepare_keys(*opened);
    open = std::move(opened);
  }

  // Operations report failure by throwing, and `Attempt` turns that into an `Error`. Without an
  // open file the operation does not run, so whatever the caller meant to set in it keeps its
  // first value.
  template <typename Operation>
  Error WhileOpen(const Operation& operation) {
    return open ? Attempt([&] { operation(*open); }) : Error::FileNotOpen;
  }

  const pc::Files files;
  const FileDeclaration declaration;
  const std::size_t record_size;
  // Kept here rather than made for each opening, so that one `Cipher` serves them all.
  Cipher cipher;
  Patience patience;
  std::unique_ptr<OpenFile> open;
  pc::Bytes as_seen;  ///< The current record as this station last read or wrote it.
};

KeyedFile::KeyedFile(const pc::Files& files, FileDeclaration declaration, std::size_t record_size)
    : state_(std::make_unique<State>(files, std::move(declaration), record_size)) {}

// `Close` calls none of the virtual methods, which matters here: the derived part with the buffer
// is already gone.
KeyedFile::~KeyedFile() { Close(); }

Error KeyedFile::Open() {
  if (IsOpen()) return Error::FileAlreadyOpen;
  return Attempt([&] { state_->OpenWith(&OpenFile::LoadKeys); });
}

Error KeyedFile::Create() {
  if (IsOpen()) return Error::FileAlreadyOpen;
  return Attempt([&] {
    // A shipped file counts as being there too, so no empty one is then made in its own place.
    // Keys are built and not loaded, since a new file has no key files yet.
    if (!state_->Place()) DataFile::Create(state_->OwnPlace(), state_->record_size, state_->cipher);
    state_->OpenWith(&OpenFile::BuildKeys);
  });
}

Error KeyedFile::Build() {
  unreadable_ = 0;
  const auto build = [this](OpenFile& file) { unreadable_ = file.BuildKeys(); };
  // On a closed file, building takes the place of loading, so missing or damaged key files do not
  // stand in the way.
  if (!IsOpen()) return Attempt([&] { state_->OpenWith(build); });
  return state_->WhileOpen(build);
}

Error KeyedFile::Pack() {
  unreadable_ = 0;
  const Error error = state_->WhileOpen([&](OpenFile& file) { unreadable_ = file.Pack(); });
  // An error of the operation itself goes before the damaged records, whose count is in
  // `unreadable_` either way.
  return error == Error::None && unreadable_ > 0 ? Error::DamagedRecord : error;
}

std::vector<std::string> KeyedFile::Close() {
  std::vector<std::string> unsaved;
  // Saving needs the open file, so it comes before the reset. A second `Close` finds nothing open
  // and names no files.
  if (IsOpen()) unsaved = state_->open->SaveKeysBeforeClosing();
  state_->open.reset();
  Forget();
  return unsaved;
}

bool KeyedFile::IsOpen() const { return state_->open != nullptr; }

void KeyedFile::SetWait(std::chrono::milliseconds limit, std::function<void()> meanwhile) {
  // Stored for later openings, and handed to the file at once if it is already open.
  state_->patience = {limit, std::move(meanwhile)};
  if (IsOpen()) state_->open->data().SetPatience(state_->patience);
}

void KeyedFile::Set() {
  if (IsOpen()) state_->open->sequence().Set(std::nullopt, Sequence::Start(), Sequence::End());
}

void KeyedFile::Set(KeyNumber key) {
  if (IsOpen()) state_->open->sequence().Set(key, Sequence::Start(), Sequence::End());
}

void KeyedFile::SetAt(RecordNumber number) {
  // Both directions start at the same place, so either read meets that record first.
  if (IsOpen()) state_->open->sequence().Set(std::nullopt, {.number = number}, {.number = number});
}

// Places with equal values are ordered by number, so these limits take in all of them. If records
// 3 and 7 have the buffer's value, `Next` starts before 3 and `Previous` after 7.
void KeyedFile::SetAt(KeyNumber key) { SetAmong(key, 0, std::numeric_limits<RecordNumber>::max()); }

void KeyedFile::SetAt(KeyNumber key, RecordNumber number) { SetAmong(key, number, number); }

void KeyedFile::SetAmong(KeyNumber key, RecordNumber forward_from, RecordNumber backward_from) {
  if (!IsOpen()) return;
  const std::string value = state_->open->ValueOf(key, SaveBuffer());
  state_->open->sequence().Set(key, {value, forward_from}, {value, backward_from});
}

Error KeyedFile::Next() { return Step(Direction::Forward); }

Error KeyedFile::Previous() { return Step(Direction::Backward); }

Error KeyedFile::Step(Direction direction) {
  return state_->WhileOpen([&](OpenFile& file) {
    std::optional<Sequence::Entry> entry = file.sequence().Step(direction);
    // Thrown before `MakeCurrent`, so the buffer and the current record stay as they were.
    if (!entry) throw Failure(Error::EndOfFile);
    MakeCurrent(entry->number, std::move(entry->record));
  });
}

// Forgets first and sets `current_` last, so that no record is current if this one is damaged or
// cannot be put into the buffer. `as_seen` must be copied before the bytes are moved away.
void KeyedFile::MakeCurrent(RecordNumber number, pc::Bytes record) {
  Forget();
  damaged_ = record.empty() ? number : 0;
  if (record.empty()) throw Failure(Error::DamagedRecord);
  state_->as_seen = record;
  RestoreBuffer(std::move(record));
  current_ = number;
}

void KeyedFile::Skip(int count) {
  state_->WhileOpen([&](OpenFile& file) { file.sequence().Skip(count); });
}

bool KeyedFile::AtEnd() { return IsExhausted(Direction::Forward); }

bool KeyedFile::AtBeginning() { return IsExhausted(Direction::Backward); }

/// An error is no end: the read that follows is to report it.
bool KeyedFile::IsExhausted(Direction direction) {
  // A closed file counts as exhausted, so a loop that runs until `AtEnd` stops at once.
  bool exhausted = !IsOpen();
  state_->WhileOpen([&](OpenFile& file) { exhausted = !file.sequence().HasMore(direction); });
  return exhausted;
}

Error KeyedFile::Get(RecordNumber number) {
  // Needed although `MakeCurrent` forgets too: a read that throws does not get that far.
  Forget();
  return state_->WhileOpen([&](OpenFile& file) { MakeCurrent(number, file.Read(number)); });
}

Error KeyedFile::Get(KeyNumber key) {
  Forget();
  return state_->WhileOpen([&](OpenFile& file) {
    // The buffer supplies the value to look for, and is overwritten only once a record is found.
    Sequence::Entry entry = file.Find(key, SaveBuffer());
    MakeCurrent(entry.number, std::move(entry.record));
  });
}

int KeyedFile::Records() {
  int count = 0;
  state_->WhileOpen(
      [&](OpenFile& file) { file.data().Reading([&] { count = file.data().count(); }); });
  return count;
}

Error KeyedFile::Add() {
  return state_->WhileOpen([&](OpenFile& file) {
    RecordNumber number = 0;
    file.data().Writing([&] { number = file.data().Add(SaveBuffer()); });
    // Set only after the transaction succeeded. A `Put` straight afterwards with the same buffer
    // thus writes nothing.
    state_->as_seen = SaveBuffer();
    current_ = number;
  });
}

/// A record that was only looked at is not written back, as that would undo another station's edit.
Error KeyedFile::Put() {
  return state_->WhileOpen([&](OpenFile& file) {
    pc::Bytes record = SaveBuffer();
    // Even with nothing to write, the record must still exist: if another station has deleted it
    // since, the caller is told so.
    if (record == state_->as_seen) return file.RequirePresent(current_);
    file.Put(current_, record);
    // Updated only after the write, so that a `Put` repeated after a failure still sees a
    // difference and writes.
    state_->as_seen = std::move(record);
  });
}

Error KeyedFile::Delete() {
  return state_->WhileOpen([&](OpenFile& file) {
    file.Delete(current_);
    // Only after success; a failed deletion leaves the record current.
    Forget();
  });
}

// `as_seen` is not refreshed. A later `Put` with an untouched buffer therefore leaves what the
// pass wrote for the current record in place.
Error KeyedFile::StreamBytes(const Reviser& revise) {
  unreadable_ = 0;
  const Error error =
      state_->WhileOpen([&](OpenFile& file) { unreadable_ = file.ReviseAll(revise); });
  return error == Error::None && unreadable_ > 0 ? Error::DamagedRecord : error;
}

Error KeyedFile::AddAllBytes(RecordBytes records) {
  const std::size_t size = state_->record_size;
  return state_->WhileOpen([&](OpenFile& file) {
    // One transaction around the whole loop makes it all or none. The length must be a multiple of
    // `size`: 120 bytes at 40 a record shrink to 80, 40 and 0.
    file.data().Writing([&] {
      for (; !records.empty(); records = records.subspan(size))
        file.data().Add(records.first(size));
    });
  });
}

const std::string& KeyedFile::name() const { return state_->declaration.name; }

std::vector<fs::path> KeyedFile::OwnPaths() const {
  const FileDeclaration& declaration = state_->declaration;
  const fs::path data_file = state_->OwnPlace();
  std::vector<fs::path> paths{data_file, DataFile::JournalOf(data_file)};
  for (int key = 0; key < std::ssize(declaration.keys); ++key) {
    paths.push_back(KeyFile::PathOf(data_file, KeyNumber{key}));
  }
  if (declaration.owner) paths.push_back(declaration.owner->path());
  const std::optional<fs::path> found = state_->files.Find(declaration.name);
  // The shipped file is listed even if one in its own place hides it, but the same path is not
  // listed twice.
  if (found && found != data_file) paths.push_back(*found);
  return paths;
}

}  // namespace runtime
