// A small keyed file for tests, and the stations that share it.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <ostream>

#include "platform/runtime/keyed_file.h"
#include "tests/support/temporary_folder.h"

namespace runtime {

// Provides the record, the station and the fixture that the keyed file tests share. Transfer fixes
// the layout of a stored note, and the key parts in Station point into that layout by offset, so
// the two must change together. The file reads into and writes from its station's note, which is
// how the helpers get at the names.
struct Note {
  // 100 bytes of name, 8 of rank and 4 of count.
  static constexpr std::size_t kSize = 112;

  Text<100> name;
  int rank = 0;
  int count = 0;

  void Transfer(RecordCodec& codec) {
    // The order of these calls sets the offsets: name at 0, rank at 100, count at 108. The rank is
    // stored as a real though it is an int here.
    codec.String(name);
    codec.Real(rank);
    codec.Long(count);
  }
  bool operator==(const Note&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Note& note) {
  return out << note.name.Clipped() << '/' << note.rank << '/' << note.count;
}

inline void PrintTo(Error error, std::ostream* out) { *out << ErrorText(error); }

// These are positions in the list of keys that Station passes to its file.
inline constexpr KeyNumber kByName{0};
inline constexpr KeyNumber kByRankAndCount{1};

/// One running program.
struct Station {
  Station(const pc::Files& files, std::optional<Owner> owner)
      : file(files,
             {"NOTES.dat",
              {{KeyPart::String(0, 100)}, {KeyPart::Real(100), KeyPart::Long(108)}},
              std::move(owner)},
             note) {
    // Long enough for another station to finish its work; a test that wants the wait to fail sets
    // its own limit.
    file.SetWait(std::chrono::seconds{60});
  }

  Error Add(const Note& added) {
    note = added;
    return file.Add();
  }

  /// The names from the position on.
  std::vector<std::string> Rest(Direction direction = Direction::Forward) {
    std::vector<std::string> names;
    Error error = Error::None;
    while ((error = direction == Direction::Forward ? file.Next() : file.Previous()) !=
           Error::EndOfFile) {
      names.push_back(error == Error::None ? note.name.Clipped() : std::string(ErrorText(error)));
      // A damaged record is listed by its error text and passed over. Any other error ends the
      // list, since repeating the read might never reach the end.
      if (error != Error::None && error != Error::DamagedRecord) break;
    }
    return names;
  }

  std::vector<std::string> Names(KeyNumber key = kByName) {
    file.Set(key);
    return Rest();
  }

  // Declared before the file, which is bound to it, so that it is constructed first and destroyed
  // last.
  Note note;
  RecordFile<Note> file;
};

class NoteFileTest : public testing::Test {
 protected:
  // The station is built in place in the caller's variable. A copy would have its own note while
  // its file still used the old one.
  Station NewStation() const { return {files, Owner(environment, "OWNER")}; }

  /// Leaves the file closed.
  void Given(const std::vector<Note>& notes) {
    ASSERT_EQ(here.file.Create(), Error::None);
    ASSERT_EQ(here.file.AddAll(notes), Error::None);
    here.file.Close();
  }

  /// Every file in the current directory.
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      contents[entry.path().filename()] = folder.Read(entry.path().filename());
    }
    return contents;
  }

  support::TemporaryFolder folder;
  support::TemporaryFolder shipped;
  support::TemporaryFolder home;
  pc::Files files{folder.path(), shipped.path(), {}};
  pc::Environment environment{.variables = {{"HOME", home.path()}}};
  // Needs files and environment, so it must stay below them; the folders above outlive it.
  Station here = NewStation();
  RecordFile<Note>& file = here.file;
  Note& note = here.note;
};

}  // namespace runtime
